-- CLAUSULA IN
-- 1 = EMPRESA
-- 2 = ALMOXARIFADO
-- 3 = EMPRESA DE CADA COLUNA (CARACTER = a coluna)
-- 4 = ALMOXARIFADO DE CADA COLUNA (CARACTER = a coluna)
-- Uma linha do balanco por coluna: o balanco sozinho e uma coluna com todas as empresas, a
-- comparacao por empresa uma coluna por empresa e a consolidada, numa so leitura. Cada bloco
-- soma por empresa e depois por coluna, de modo que cada linha de origem e lida uma vez. A
-- empresa vem por ultimo no agrupamento por empresa: primeiro, o otimizador percorria os
-- titulos pelo indice da empresa (todos, e nao so os em aberto) para ter a ordem do grupo. Os
-- blocos de uma linha sem outra chave juntam as colunas linha a linha, em cross join para
-- que os titulos fiquem por fora
select tmp.coluna,
       tmp.codigo_grande_grupo,
       tmp.descricao_grande_grupo,
       tmp.codigo_grupo,
       tmp.descricao_grupo,
       tmp.codigo_subgrupo,
       tmp.descricao_subgrupo,
       tmp.detalhes_1,
       tmp.saldo,
       tmp.saldo_computado,
       COUNT(*) OVER(PARTITION BY tmp.coluna, codigo_grupo) AS rowcontrol_count,
       ROW_NUMBER() OVER(PARTITION BY tmp.coluna, codigo_grupo order by codigo_grupo, codigo_subgrupo nulls last, detalhes_1 nulls last) AS rowcontrol_num
  from (
        -- BANCOS
        select col.coluna,
               1 codigo_grande_grupo,
               'ATIVO' descricao_grande_grupo,
               101 codigo_grupo,
               'BANCOS' descricao_grupo,
               bco.codigo_subgrupo codigo_subgrupo,
               bco.descricao_subgrupo descricao_subgrupo,
               bco.detalhes_1 detalhes_1,
               bco.valor saldo,
               bco.valor saldo_computado
          from (
                -- @linhas Ls_Bancos
               ) bco
          join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) col on col.codigo_empresa = bco.codigo_empresa
         where round(bco.valor, 6) <> 0

        union all

        -- CLIENTES
        -- os titulos em aberto somados por empresa e especie antes de buscar a especie: com a especie
        -- na juncao o otimizador percorria os titulos em aberto uma vez por especie
        select cli.coluna,
               1 codigo_grande_grupo,
               'ATIVO' descricao_grande_grupo,
               102 codigo_grupo,
               'CLIENTES' descricao_grupo,
               e.id_especie_cobranca codigo_subgrupo,
               e.descricao descricao_subgrupo,
               null detalhes_1,
               cli.saldo saldo,
               cli.saldo saldo_computado
          from (select col.coluna,
                       emp.codigo_subgrupo,
                       sum(emp.saldo) saldo
                  from (select ab.codigo_empresa,
                               ab.codigo_subgrupo,
                               sum(ab.valor) saldo
                          from (
                                -- @linhas Ls_Clientes
                               ) ab
                         group by ab.codigo_subgrupo, ab.codigo_empresa) emp
                  join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) col on col.codigo_empresa = emp.codigo_empresa
                 group by col.coluna, emp.codigo_subgrupo) cli
          join orvex_fin.especie_cobranca e on e.id_especie_cobranca = cli.codigo_subgrupo

        union all

        -- ESTOQUES
        -- somados por almoxarifado e depois por coluna: cada almoxarifado entra nas colunas das empresas
        -- que o listam nos parametros do balanco
        select col.coluna,
               1 codigo_grande_grupo,
               'ATIVO' descricao_grande_grupo,
               103 codigo_grupo,
               'ESTOQUES' descricao_grupo,
               alm.codigo_subgrupo codigo_subgrupo,
               alm.descricao_subgrupo descricao_subgrupo,
               null detalhes_1,
               round(sum(alm.valor),2) saldo,
               round(sum(alm.valor),2) saldo_computado
          from (select est.codigo_subgrupo,
                       est.descricao_subgrupo,
                       sum(est.valor) valor
                  from (
                        -- @linhas Ls_Estoques
                       ) est
                 group by est.codigo_subgrupo, est.descricao_subgrupo) alm
          join (select distinct c.numero codigo_almoxarifado, c.caracter coluna from orvex.clausula_in c where c.chave = 4) col on col.codigo_almoxarifado = alm.codigo_subgrupo
         group by col.coluna, alm.codigo_subgrupo, alm.descricao_subgrupo

        union all

        -- ADIANTAMENTOS A FORNECEDORES
        SELECT COL.COLUNA,
               1 CODIGO_GRANDE_GRUPO,
               'ATIVO' DESCRICAO_GRANDE_GRUPO,
               104 CODIGO_GRUPO,
               'ADIANTAMENTOS' DESCRICAO_GRUPO,
               1 CODIGO_SUBGRUPO,
               'ANDIANTAMENTO FORNECEDORES' DESCRICAO_SUBGRUPO,
               NULL DETALHES_1,
               ADF.SALDO SALDO,
               ADF.SALDO SALDO_COMPUTADO
          FROM (SELECT DISTINCT C.CARACTER COLUNA FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 3) COL
          LEFT JOIN (SELECT CE.COLUNA,
                            (SUM(EMP.VALOR_ADIANTAMENTO) - SUM(EMP.T_COMPENSADO) - SUM(EMP.T_RESARCIDO)) SALDO
                       FROM (SELECT TMP3.CODIGO_EMPRESA,
                                    SUM(TMP3.VALOR_ADIANTAMENTO) VALOR_ADIANTAMENTO,
                                    SUM(TMP3.T_COMPENSADO) T_COMPENSADO,
                                    SUM(TMP3.T_RESARCIDO) T_RESARCIDO
                               FROM (SELECT TMP2.*
                                       FROM (SELECT TMP.CODIGO_FORNECEDOR,
                                                    TMP.RAZAO_SOCIAL,
                                                    TMP.CODIGO_EMPRESA,
                                                    TMP.NOME_EMPRESA,
                                                    TMP.CHAVE,
                                                    TMP.NUMERO_TITULO,
                                                    TMP.DATA,
                                                    TMP.VALOR_ADIANTAMENTO,
                                                    SUM(CASE WHEN TMP.DATA_DOC <= :DATA_BASE THEN NVL(TMP.COMPENSADO, 0) ELSE 0 END) T_COMPENSADO,
                                                    SUM(CASE WHEN TMP.DATA_DOC <= :DATA_BASE THEN NVL(TMP.RESARCIDO, 0) ELSE 0 END) T_RESARCIDO
                                               FROM (
                                                     -- TITULOS RESARCIDOS
                                                     SELECT TP.SEQUENCIAL_TITULO_PAGAR CHAVE,
                                                            TP.NUMERO_TITULO,
                                                            TP.CODIGO_FORNECEDOR,
                                                            F.RAZAO_SOCIAL,
                                                            TP.CODIGO_EMPRESA,
                                                            EMP.RAZAO_SOCIAL NOME_EMPRESA,
                                                            TP.DATA_BAIXA DATA,
                                                            CASE WHEN NVL(TP.CODIGO_INDICE, CFG.MOEDA_NACIONAL) <> CFG.MOEDA_NACIONAL
                                                                 THEN AF.VALOR_ADIANTAMENTO * DECODE(NVL(TP.VALOR_FECHAMENTO_CAMBIO, 0), 0, ORVEX_FIN.VALOR_INDICE(TP.CODIGO_INDICE, TP.DATA_EMISSAO), TP.VALOR_FECHAMENTO_CAMBIO)
                                                                 ELSE AF.VALOR_ADIANTAMENTO END VALOR_ADIANTAMENTO,
                                                            0 COMPENSADO,
                                                            CASE WHEN NVL(TR.CODIGO_INDICE, CFG.MOEDA_NACIONAL) <> CFG.MOEDA_NACIONAL
                                                                 THEN (TR.VALOR - ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE))
                                                                      * DECODE(NVL(TR.VALOR_FECHAMENTO_CAMBIO, 0), 0, ORVEX_FIN.VALOR_INDICE(TR.CODIGO_INDICE, TR.DATA_EMISSAO), TR.VALOR_FECHAMENTO_CAMBIO)
                                                                 ELSE TR.VALOR - ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) END RESARCIDO,
                                                            TR.DATA_EMISSAO DATA_DOC
                                                       FROM ORVEX_FIN.TITULO_PAGAR TP
                                                       JOIN ORVEX_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR
                                                       JOIN ORVEX_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR
                                                       JOIN ORVEX_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER
                                                       LEFT JOIN ORVEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR
                                                       LEFT JOIN ORVEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = TP.CODIGO_EMPRESA
                                                      CROSS JOIN ORVEX.CONFIG_ORVEX CFG
                                                      WHERE TP.ORIGEM = 'A'
                                                        AND TP.SITUACAO_APROVACAO <> 'R'
                                                        AND TP.CODIGO_EMPRESA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1)
                                                        AND TP.DATA_BAIXA <= :DATA_BASE
                                                        AND NOT EXISTS (SELECT 1
                                                                          FROM ORVEX_VEN.ADIANTAMENTO_VIAGEM AV
                                                                         WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR)

                                                     UNION ALL

                                                     -- COMPENSADOS
                                                     SELECT TP.SEQUENCIAL_TITULO_PAGAR CHAVE,
                                                            TP.NUMERO_TITULO,
                                                            TP.CODIGO_FORNECEDOR,
                                                            F.RAZAO_SOCIAL,
                                                            TP.CODIGO_EMPRESA,
                                                            EMP.RAZAO_SOCIAL NOME_EMPRESA,
                                                            TP.DATA_BAIXA DATA,
                                                            CASE WHEN NVL(TP.CODIGO_INDICE, CFG.MOEDA_NACIONAL) <> CFG.MOEDA_NACIONAL
                                                                 THEN TP.VALOR * DECODE(NVL(TP.VALOR_FECHAMENTO_CAMBIO, 0), 0, ORVEX_FIN.VALOR_INDICE(TP.CODIGO_INDICE, TP.DATA_EMISSAO), TP.VALOR_FECHAMENTO_CAMBIO)
                                                                 ELSE TP.VALOR END VALOR_ADIANTAMENTO,
                                                            VN.VALOR_PAGO COMPENSADO,
                                                            0 RESARCIDO,
                                                            NE.DATA_ENTRADA DATA_DOC
                                                       FROM ORVEX_FIN.TITULO_PAGAR TP
                                                       JOIN ORVEX_MAT.VENCIMENTOS_NOTA VN ON VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR
                                                       JOIN ORVEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = VN.SEQUENCIAL_NOTA_ENTRADA
                                                       LEFT JOIN ORVEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR
                                                       LEFT JOIN ORVEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = TP.CODIGO_EMPRESA
                                                      CROSS JOIN ORVEX.CONFIG_ORVEX CFG
                                                      WHERE TP.ORIGEM = 'A'
                                                        AND TP.SITUACAO_APROVACAO <> 'R'
                                                        AND TP.CODIGO_EMPRESA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1)
                                                        AND TP.DATA_BAIXA <= :DATA_BASE
                                                        AND NOT EXISTS (SELECT 1
                                                                          FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR AV_AF
                                                                          JOIN ORVEX_VEN.ADIANTAMENTO_VIAGEM AV ON AV.ID_ADIANTAMENTO_FORNECEDOR = AV_AF.ID_ADIANTAMENTO_FORNECEDOR
                                                                         WHERE AV_AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)

                                                     UNION ALL

                                                     -- COMPENSADOS COM OUTRO TITULO DE ADIANTAMENTO
                                                     SELECT PT.CHAVE,
                                                            PT.NUMERO_TITULO,
                                                            PT.CODIGO_FORNECEDOR,
                                                            PT.RAZAO_SOCIAL,
                                                            PT.CODIGO_EMPRESA,
                                                            PT.NOME_EMPRESA,
                                                            PT.DATA,
                                                            PT.VALOR_ADIANTAMENTO,
                                                            SUM(PT.VALOR_PAGO) COMPENSADO,
                                                            0 RESARCIDO,
                                                            PT.DATA_DOC
                                                       FROM (SELECT TP.SEQUENCIAL_TITULO_PAGAR CHAVE,
                                                                    TP.NUMERO_TITULO,
                                                                    TP.CODIGO_FORNECEDOR,
                                                                    F.RAZAO_SOCIAL,
                                                                    TP.CODIGO_EMPRESA,
                                                                    EMP.RAZAO_SOCIAL NOME_EMPRESA,
                                                                    TP.DATA_BAIXA DATA,
                                                                    CASE WHEN NVL(TP.CODIGO_INDICE, CFG.MOEDA_NACIONAL) <> CFG.MOEDA_NACIONAL
                                                                         THEN NVL(ADF.VALOR_ADIANTAMENTO, TP.VALOR) * DECODE(NVL(TP.VALOR_FECHAMENTO_CAMBIO, 0), 0, ORVEX_FIN.VALOR_INDICE(TP.CODIGO_INDICE, TP.DATA_EMISSAO), TP.VALOR_FECHAMENTO_CAMBIO)
                                                                         ELSE NVL(ADF.VALOR_ADIANTAMENTO, TP.VALOR) END VALOR_ADIANTAMENTO,
                                                                    PTA.VALOR_PAGO,
                                                                    NVL(ORVEX_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(ADF.ID_ADIANTAMENTO_FORNECEDOR, :DATA_BASE), 0) VALOR_RESSARCIMENTO,
                                                                    NVL((SELECT SUM(VN.VALOR_PAGO)
                                                                           FROM ORVEX_MAT.VENCIMENTOS_NOTA VN
                                                                          WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR), 0) PARCELAS_PAGAS,
                                                                    TPA.SEQUENCIAL_TITULO_PAGAR TITULO_PAGO,
                                                                    TRTP.DATA DATA_DOC
                                                               FROM ORVEX_FIN.TITULO_PAGAR TP
                                                               JOIN ORVEX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PTA ON PTA.SEQUENCIAL_TITULO_ADIANTAMENTO = TP.SEQUENCIAL_TITULO_PAGAR
                                                               JOIN ORVEX_FIN.TITULO_PAGAR TPA ON TPA.SEQUENCIAL_TITULO_PAGAR = PTA.SEQUENCIAL_TITULO_PAGAR
                                                               JOIN ORVEX_FIN.TRANSACAO_TITULO_PAGAR TRTP ON TRTP.ID_TRANSACAO_TITULO_PAGAR = PTA.ID_TRANSACAO_TITULO_PAGAR
                                                               LEFT JOIN ORVEX_FIN.ADIANTAMENTO_FORNECEDOR ADF ON ADF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR
                                                               LEFT JOIN ORVEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR
                                                               LEFT JOIN ORVEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = TP.CODIGO_EMPRESA
                                                              CROSS JOIN ORVEX.CONFIG_ORVEX CFG
                                                              WHERE TP.ORIGEM = 'A'
                                                                AND TP.SITUACAO_APROVACAO <> 'R'
                                                                AND TP.CODIGO_EMPRESA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1)
                                                                AND TP.DATA_BAIXA <= :DATA_BASE
                                                                AND NOT EXISTS (SELECT 1
                                                                                  FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR AV_AF
                                                                                  JOIN ORVEX_VEN.ADIANTAMENTO_VIAGEM AV ON AV.ID_ADIANTAMENTO_FORNECEDOR = AV_AF.ID_ADIANTAMENTO_FORNECEDOR
                                                                                 WHERE AV_AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)
                                                                AND NOT EXISTS (SELECT 1
                                                                                  FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR AR_AF
                                                                                  JOIN ORVEX_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AR_AF.ID_ADIANTAMENTO_FORNECEDOR
                                                                                 WHERE AR_AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)) PT
                                                      GROUP BY PT.CHAVE, PT.NUMERO_TITULO, PT.CODIGO_FORNECEDOR, PT.RAZAO_SOCIAL, PT.CODIGO_EMPRESA,
                                                               PT.NOME_EMPRESA, PT.DATA, PT.VALOR_ADIANTAMENTO, PT.PARCELAS_PAGAS, PT.TITULO_PAGO, PT.DATA_DOC
                                                     HAVING ROUND(PT.PARCELAS_PAGAS + SUM(PT.VALOR_PAGO + PT.VALOR_RESSARCIMENTO), 6) <= ROUND(PT.VALOR_ADIANTAMENTO, 6)

                                                     UNION ALL

                                                     -- COMPENSADO COM OCORRENCIA
                                                     SELECT TP.SEQUENCIAL_TITULO_PAGAR CHAVE,
                                                            TP.NUMERO_TITULO,
                                                            TP.CODIGO_FORNECEDOR,
                                                            F.RAZAO_SOCIAL,
                                                            TP.CODIGO_EMPRESA,
                                                            EMP.RAZAO_SOCIAL NOME_EMPRESA,
                                                            TP.DATA_BAIXA DATA,
                                                            CASE WHEN NVL(TP.CODIGO_INDICE, CFG.MOEDA_NACIONAL) <> CFG.MOEDA_NACIONAL
                                                                 THEN TP.VALOR * DECODE(NVL(TP.VALOR_FECHAMENTO_CAMBIO, 0), 0, ORVEX_FIN.VALOR_INDICE(TP.CODIGO_INDICE, TP.DATA_EMISSAO), TP.VALOR_FECHAMENTO_CAMBIO)
                                                                 ELSE TP.VALOR END VALOR_ADIANTAMENTO,
                                                            CASE WHEN NVL(TP.CODIGO_INDICE, CFG.MOEDA_NACIONAL) <> CFG.MOEDA_NACIONAL
                                                                 THEN TP.VALOR * DECODE(NVL(TP.VALOR_FECHAMENTO_CAMBIO, 0), 0, ORVEX_FIN.VALOR_INDICE(TP.CODIGO_INDICE, TP.DATA_EMISSAO), TP.VALOR_FECHAMENTO_CAMBIO)
                                                                 ELSE TP.VALOR END
                                                            - NVL(ORVEX_FIN.PKG_TITULO_PAGAR.ValorCompensacaoAdiantamento(TP.SEQUENCIAL_TITULO_PAGAR, :DATA_BASE), 0)
                                                            - NVL((SELECT SUM(VN.VALOR_PAGO)
                                                                     FROM ORVEX_MAT.VENCIMENTOS_NOTA VN
                                                                    WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR), 0) COMPENSADO,
                                                            0 RESARCIDO,
                                                            TO_DATE(REPLACE(HO.COMPLEMENTO, '.', ''), 'DD/MM/YYYY') DATA_DOC
                                                       FROM ORVEX_FIN.TITULO_PAGAR TP
                                                       JOIN ORVEX_FIN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = TP.CODIGO_EMPRESA
                                                       JOIN ORVEX_FIN.HISTORICO_OCORRENCIA HO ON HO.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR
                                                                                             AND HO.ID_OCORRENCIA_PAGAR = PAR.OCORRENCIA_ADIANTAMENTO
                                                       LEFT JOIN ORVEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR
                                                       LEFT JOIN ORVEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = TP.CODIGO_EMPRESA
                                                      CROSS JOIN ORVEX.CONFIG_ORVEX CFG
                                                      WHERE TP.ORIGEM = 'A'
                                                        AND TP.SITUACAO_APROVACAO <> 'R'
                                                        AND TP.CODIGO_EMPRESA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1)
                                                        AND TP.DATA_BAIXA <= :DATA_BASE
                                                        AND NOT EXISTS (SELECT 1
                                                                          FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR AV_AF
                                                                          JOIN ORVEX_VEN.ADIANTAMENTO_VIAGEM AV ON AV.ID_ADIANTAMENTO_FORNECEDOR = AV_AF.ID_ADIANTAMENTO_FORNECEDOR
                                                                         WHERE AV_AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)

                                                     UNION ALL

                                                     -- COMPENSADOS COM UMA NOTA
                                                     SELECT TP.SEQUENCIAL_TITULO_PAGAR CHAVE,
                                                            TP.NUMERO_TITULO,
                                                            TP.CODIGO_FORNECEDOR,
                                                            F.RAZAO_SOCIAL,
                                                            TP.CODIGO_EMPRESA,
                                                            EMP.RAZAO_SOCIAL NOME_EMPRESA,
                                                            TP.DATA_BAIXA DATA,
                                                            CASE WHEN NVL(TP.CODIGO_INDICE, CFG.MOEDA_NACIONAL) <> CFG.MOEDA_NACIONAL
                                                                 THEN TP.VALOR * DECODE(NVL(TP.VALOR_FECHAMENTO_CAMBIO, 0), 0, ORVEX_FIN.VALOR_INDICE(TP.CODIGO_INDICE, TP.DATA_EMISSAO), TP.VALOR_FECHAMENTO_CAMBIO)
                                                                 ELSE TP.VALOR END VALOR_ADIANTAMENTO,
                                                            CASE WHEN (NE.VALOR_TOTAL > TP.VALOR) THEN TP.VALOR ELSE NE.VALOR_TOTAL END COMPENSADO,
                                                            0 RESARCIDO,
                                                            NE.DATA_EMISSAO DATA_DOC
                                                       FROM ORVEX_FIN.TITULO_PAGAR TP
                                                       JOIN ORVEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = TP.SEQUENCIAL_NOTA_ENTRADA
                                                       LEFT JOIN ORVEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR
                                                       LEFT JOIN ORVEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = TP.CODIGO_EMPRESA
                                                      CROSS JOIN ORVEX.CONFIG_ORVEX CFG
                                                      WHERE TP.ORIGEM = 'A'
                                                        AND TP.SITUACAO_APROVACAO <> 'R'
                                                        AND TP.CODIGO_EMPRESA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1)
                                                        AND TP.DATA_BAIXA <= :DATA_BASE
                                                        AND TP.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL
                                                        AND NOT EXISTS (SELECT 1
                                                                          FROM ORVEX_MAT.VENCIMENTOS_NOTA VN
                                                                         WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)
                                                        AND NOT EXISTS (SELECT 1
                                                                          FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR AV_AF
                                                                          JOIN ORVEX_VEN.ADIANTAMENTO_VIAGEM AV ON AV.ID_ADIANTAMENTO_FORNECEDOR = AV_AF.ID_ADIANTAMENTO_FORNECEDOR
                                                                         WHERE AV_AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)

                                                     UNION ALL

                                                     SELECT AD.CHAVE,
                                                            AD.NUMERO_TITULO,
                                                            AD.CODIGO_FORNECEDOR,
                                                            AD.RAZAO_SOCIAL,
                                                            AD.CODIGO_EMPRESA,
                                                            AD.NOME_EMPRESA,
                                                            AD.DATA,
                                                            AD.VALOR_ADIANTAMENTO,
                                                            AD.COMPENSADO,
                                                            0 RESARCIDO,
                                                            AD.DATA_DOC
                                                       FROM (SELECT TP.SEQUENCIAL_TITULO_PAGAR CHAVE,
                                                                    TP.NUMERO_TITULO,
                                                                    TP.CODIGO_FORNECEDOR,
                                                                    F.RAZAO_SOCIAL,
                                                                    TP.CODIGO_EMPRESA,
                                                                    EMP.RAZAO_SOCIAL NOME_EMPRESA,
                                                                    TP.DATA_BAIXA DATA,
                                                                    CASE WHEN NVL(TP.CODIGO_INDICE, CFG.MOEDA_NACIONAL) <> CFG.MOEDA_NACIONAL
                                                                         THEN TP.VALOR * DECODE(NVL(TP.VALOR_FECHAMENTO_CAMBIO, 0), 0, ORVEX_FIN.VALOR_INDICE(TP.CODIGO_INDICE, TP.DATA_EMISSAO), TP.VALOR_FECHAMENTO_CAMBIO)
                                                                         ELSE TP.VALOR END VALOR_ADIANTAMENTO,
                                                                    (SELECT SUM(NVL(ORVEX_FIN.PKG_TITULO_PAGAR.ValorCompensacaoAdiantamento(AF.SEQUENCIAL_TITULO_PAGAR, :DATA_BASE), 0))
                                                                       FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR AF
                                                                      WHERE AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR) COMPENSADO,
                                                                    (SELECT SUM(AF.VALOR_ADIANTAMENTO)
                                                                       FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR AF
                                                                      WHERE AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR) VALOR_REGISTROS,
                                                                    NVL((SELECT SUM(VN.VALOR_PAGO)
                                                                           FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR AF
                                                                           JOIN ORVEX_MAT.VENCIMENTOS_NOTA VN ON VN.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR
                                                                          WHERE AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR), 0) PARCELAS_PAGAS,
                                                                    CASE WHEN EXISTS (SELECT 1
                                                                                        FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR AR_AF
                                                                                        JOIN ORVEX_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AR_AF.ID_ADIANTAMENTO_FORNECEDOR
                                                                                       WHERE AR_AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR) THEN 1 ELSE 0 END RESSARCIDO,
                                                                    TP.DATA_EMISSAO DATA_DOC
                                                               FROM ORVEX_FIN.TITULO_PAGAR TP
                                                               LEFT JOIN ORVEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR
                                                               LEFT JOIN ORVEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = TP.CODIGO_EMPRESA
                                                              CROSS JOIN ORVEX.CONFIG_ORVEX CFG
                                                              WHERE TP.ORIGEM = 'A'
                                                                AND TP.SITUACAO_APROVACAO <> 'R'
                                                                AND TP.CODIGO_EMPRESA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1)
                                                                AND TP.DATA_BAIXA <= :DATA_BASE
                                                                AND NOT EXISTS (SELECT 1
                                                                                  FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR AV_AF
                                                                                  JOIN ORVEX_VEN.ADIANTAMENTO_VIAGEM AV ON AV.ID_ADIANTAMENTO_FORNECEDOR = AV_AF.ID_ADIANTAMENTO_FORNECEDOR
                                                                                 WHERE AV_AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)) AD
                                                      WHERE ROUND(DECODE(NVL(AD.VALOR_REGISTROS, 0), 0, AD.VALOR_ADIANTAMENTO, AD.VALOR_REGISTROS), 6) <> ROUND(AD.PARCELAS_PAGAS + NVL(AD.COMPENSADO, 0), 6)
                                                        AND (AD.COMPENSADO = 0 OR (AD.COMPENSADO > 0 AND AD.RESSARCIDO = 1))
                                                    ) TMP
                                              GROUP BY TMP.CODIGO_FORNECEDOR, TMP.RAZAO_SOCIAL, TMP.CODIGO_EMPRESA, TMP.NOME_EMPRESA,
                                                       TMP.CHAVE, TMP.NUMERO_TITULO, TMP.DATA, TMP.VALOR_ADIANTAMENTO) TMP2
                                      WHERE ROUND(TMP2.T_COMPENSADO + TMP2.T_RESARCIDO, 6) < ROUND(TMP2.VALOR_ADIANTAMENTO, 6)) TMP3
                              GROUP BY TMP3.CODIGO_EMPRESA) EMP
                       JOIN (SELECT DISTINCT C.NUMERO CODIGO_EMPRESA, C.CARACTER COLUNA FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 3) CE ON CE.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA
                      GROUP BY CE.COLUNA) ADF ON ADF.COLUNA = COL.COLUNA

        union all

        -- DEVOLUCOES DE COMPRAS
        select col.coluna,
               1 codigo_grande_grupo,
               'ATIVO' descricao_grande_grupo,
               105 codigo_grupo,
               'COMPENSAÇÕES' descricao_grupo,
               9999 codigo_subgrupo,
               'DEVOLUÇÕES DE COMPRAS' descricao_subgrupo,
               null detalhes_1,
               dcp.saldo saldo,
               dcp.saldo saldo_computado
          from (select distinct c.caracter coluna from orvex.clausula_in c where c.chave = 3) col
          left join (select ce.coluna,
                            sum(dt.valor_aberto) saldo
                       from (select t.codigo_empresa,
                                    orvex_fin.pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, :data_base) valor_aberto
                               from orvex_fin.titulo_receber t
                               join orvex_fin.especie_titulo et on et.codigo_especie_titulo = t.codigo_especie_titulo
                              where t.origem = 'D'
                                and (t.data_baixa is null or t.data_baixa > :data_base)
                                and t.data_emissao <= :data_base
                                and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                                and exists (select 1
                                              from orvex_fin.relacionamento_titulo_receber rt
                                              join orvex_mat.nota_devolucao nd on nd.sequencial_nota_saida = rt.sequencial_nota_saida
                                             where rt.sequencial_titulo_receber = t.sequencial_titulo_receber)) dt
                      cross join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) ce
                      where ce.codigo_empresa = dt.codigo_empresa
                      group by ce.coluna) dcp on dcp.coluna = col.coluna

        union all

        -- RECEBIMENTOS A REGULARIZAR
        select col.coluna,
               1 codigo_grande_grupo,
               'ATIVO' descricao_grande_grupo,
               105 codigo_grupo,
               'COMPENSAÇÕES' descricao_grupo,
               9998 codigo_subgrupo,
               'RECEBIMENTOS A REGULARIZAR' descricao_subgrupo,
               null detalhes_1,
               rar.saldo saldo,
               rar.saldo saldo_computado
          from (select distinct c.caracter coluna from orvex.clausula_in c where c.chave = 3) col
          left join (select ce.coluna,
                            sum(emp.saldo) saldo
                       from (select t.codigo_empresa,
                                    sum(r.valor_liquido) saldo
                               -- juncoes internas em cross join com a condicao no where (as mesmas linhas): a ordem fica a
                               -- escrita, recebimentos do mes por fora, e com as tabelas pequenas por fora o otimizador
                               -- chegava a percorrer os recebimentos do mes uma vez por combinacao delas. O movimento logo
                               -- apos o recebimento: a data do movimento depois da data base descarta quase todos
                               from orvex_fin.recebimento_titulo r
                              cross join orvex_fin.movimento_bancario m
                              cross join orvex_fin.titulo_receber t
                              cross join orvex_fin.especie_titulo et
                              cross join orvex_fin.cliente cl
                              cross join orvex_fis.conta_contabil cc
                              cross join orvex_fin.especie_cobranca e
                               left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
                               left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
                              cross join orvex_fin.tipo_baixa tb
                              cross join orvex_fin.conta_corrente c
                              where t.sequencial_titulo_receber = r.sequencial_titulo_receber
                                and et.codigo_especie_titulo = t.codigo_especie_titulo
                                and cl.codigo_cliente = t.codigo_cliente
                                and cc.conta = t.codigo_empenho
                                and e.id_especie_cobranca = t.id_especie_cobranca
                                and tb.codigo_tipo_baixa = r.codigo_tipo_baixa
                                and m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
                                and c.sequencial_conta_corrente = m.sequencial_conta_corrente
                                and t.origem in ('F','O')
                                and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                                and nvl(ns.situacao,'I') = 'I'
                                and m.data > :data_base
                                and r.data between trunc(:data_base, 'MM') and :data_base
                                and not exists (select 1
                                                  from orvex_fin.credito_identificado ci
                                                 where ci.id_recebimento_titulo = r.id_recebimento_titulo)
                              group by t.codigo_empresa) emp
                       join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) ce on ce.codigo_empresa = emp.codigo_empresa
                      group by ce.coluna) rar on rar.coluna = col.coluna

        union all

        -- EMPRESTIMOS A RECEBER
        select col.coluna,
               1 codigo_grande_grupo,
               'ATIVO' descricao_grande_grupo,
               180 codigo_grupo,
               'EMPRESTIMOS A RECEBER' descricao_grupo,
               emp.codigo_empenho codigo_subgrupo,
               emp.descricao descricao_subgrupo,
               null detalhes_1,
               sum(emp.valor_aberto) saldo,
               sum(emp.valor_aberto) saldo_computado
          from (select emr.codigo_empresa,
                       emr.codigo_empenho,
                       emr.descricao,
                       sum(emr.valor_aberto) valor_aberto
                          from (select t.codigo_empresa,
                                     t.codigo_empenho,
                                       cc.descricao,
                                       orvex_fin.pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, :data_base) valor_aberto
                                  from orvex_fin.titulo_receber t
                                  join orvex_fin.contrato ct on ct.sequencial_contrato = t.sequencial_contrato
                                  join orvex_fin.tipo_contrato tc on tc.codigo_tipo_contrato = ct.codigo_tipo_contrato
                                  join orvex_fin.especie_titulo et on et.codigo_especie_titulo = t.codigo_especie_titulo
                                  left join orvex_fis.conta_contabil cc on cc.conta = t.codigo_empenho
                                 where t.origem = 'T'
                                   and tc.tipo = 'CL'
                                   and (t.data_baixa is null or t.data_baixa > :data_base)
                                   and t.data_emissao <= :data_base
                                   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)) emr
                 group by emr.codigo_empenho, emr.descricao, emr.codigo_empresa) emp
          join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) col on col.codigo_empresa = emp.codigo_empresa
         group by col.coluna, emp.codigo_empenho, emp.descricao
        having round(sum(emp.valor_aberto), 6) <> 0

        union all

        -- RENEGOCIACOES (TITULOS CONVERTIDOS)
        select col.coluna,
               1 codigo_grande_grupo,
               'ATIVO' descricao_grande_grupo,
               199 codigo_grupo,
               'DIVERSOS' descricao_grupo,
               9997 codigo_subgrupo,
               'RENEGOCIACOES (TITULOS CONVERTIDOS)' descricao_subgrupo,
               null detalhes_1,
               rnr.saldo saldo,
               rnr.saldo saldo_computado
          from (select distinct c.caracter coluna from orvex.clausula_in c where c.chave = 3) col
          left join (select ce.coluna,
                            sum(ren.valor_aberto) saldo
                       from (select t.codigo_empresa,
                                    orvex_fin.pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, :data_base) valor_aberto
                               from orvex_fin.titulo_receber t
                               join orvex_fin.especie_cobranca e on e.id_especie_cobranca = t.id_especie_cobranca
                               left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
                               left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
                              where t.origem = 'O'
                                and (t.data_baixa is null or t.data_baixa > :data_base)
                                and t.data_emissao <= :data_base
                                and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                                and nvl(ns.situacao,'I') = 'I') ren
                      cross join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) ce
                      where ce.codigo_empresa = ren.codigo_empresa
                        and round(ren.valor_aberto, 6) <> 0
                      group by ce.coluna) rnr on rnr.coluna = col.coluna

        union all

        -- DIVERSOS A RECEBER
        select col.coluna,
               1 codigo_grande_grupo,
               'ATIVO' descricao_grande_grupo,
               199 codigo_grupo,
               'DIVERSOS' descricao_grupo,
               emp.codigo_empenho codigo_subgrupo,
               emp.descricao descricao_subgrupo,
               null detalhes_1,
               sum(emp.valor_aberto) saldo,
               sum(emp.valor_aberto) saldo_computado
          from (select div.codigo_empresa,
                       div.codigo_empenho,
                       div.descricao,
                       sum(div.valor_aberto) valor_aberto
                          from (select t.codigo_empresa,
                                     t.codigo_empenho,
                                       cc.descricao,
                                       orvex_fin.pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, :data_base) valor_aberto
                                  from orvex_fin.titulo_receber t
                                  join orvex_fin.especie_titulo et on et.codigo_especie_titulo = t.codigo_especie_titulo
                                  left join orvex_fis.conta_contabil cc on cc.conta = t.codigo_empenho
                                 where t.origem = 'D'
                                   and (t.data_baixa is null or t.data_baixa > :data_base)
                                   and t.data_emissao <= :data_base
                                   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                                   and not exists (select 1
                                                     from orvex_fin.relacionamento_titulo_receber rt
                                                     join orvex_mat.nota_devolucao nd on nd.sequencial_nota_saida = rt.sequencial_nota_saida
                                                    where rt.sequencial_titulo_receber = t.sequencial_titulo_receber)) div
                 group by div.codigo_empenho, div.descricao, div.codigo_empresa) emp
          join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) col on col.codigo_empresa = emp.codigo_empresa
         group by col.coluna, emp.codigo_empenho, emp.descricao
        having round(sum(emp.valor_aberto), 6) <> 0

        union all

        -- FORNECEDORES
        select col.coluna,
               2 codigo_grande_grupo,
               'PASSIVO' descricao_grande_grupo,
               201 codigo_grupo,
               'FORNECEDORES' descricao_grupo,
               emp.codigo_subgrupo codigo_subgrupo,
               emp.descricao_subgrupo descricao_subgrupo,
               null detalhes_1,
               sum(emp.valor) saldo,
               sum(emp.valor) * -1 saldo_computado
          from (select frn.codigo_empresa,
                       frn.codigo_subgrupo,
                       frn.descricao_subgrupo,
                       sum(frn.valor) valor
                  from (
                        -- @linhas Ls_Fornecedores
                       ) frn
                 group by frn.codigo_subgrupo, frn.descricao_subgrupo, frn.codigo_empresa) emp
          join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) col on col.codigo_empresa = emp.codigo_empresa
         group by col.coluna, emp.codigo_subgrupo, emp.descricao_subgrupo

        union all

        -- ADIANTAMENTO CLIENTES
        SELECT COL.COLUNA,
               2 CODIGO_GRANDE_GRUPO,
               'PASSIVO' DESCRICAO_GRANDE_GRUPO,
               202 CODIGO_GRUPO,
               'ADIANTAMENTOS' DESCRICAO_GRUPO,
               1 CODIGO_SUBGRUPO,
               'ADIANTAMENTO CLIENTES' DESCRICAO_SUBGRUPO,
               NULL DETALHES_1,
               ACL.SALDO SALDO,
               ACL.SALDO * -1 SALDO_COMPUTADO
          FROM (SELECT DISTINCT C.CARACTER COLUNA FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 3) COL
          LEFT JOIN (SELECT CE.COLUNA,
                            SUM(EMP.SALDO) SALDO
                       FROM (SELECT ADC.CODIGO_EMPRESA,
                                    SUM(ADC.VALOR - ADC.IDENTIFICADO) SALDO
                               FROM (SELECT C.CODIGO_EMPRESA,
                                           I.VALOR,
                                            NVL((SELECT SUM(R.VALOR_LIQUIDO)
                                                   FROM ORVEX_FIN.RECEBIMENTO_TITULO R
                                                  WHERE R.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
                                                    AND R.DATA <= :DATA_BASE), 0)
                                          + NVL((SELECT SUM(CP.VALOR_LIQUIDO)
                                                   FROM ORVEX_FIN.MOVIMENTO_CHEQUE_PRE CP
                                                  WHERE CP.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO
                                                    AND M.DATA <= :DATA_BASE), 0)
                                          + NVL((SELECT SUM(MD.VALOR)
                                                   FROM ORVEX_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO D
                                                   JOIN ORVEX_FIN.MOVIMENTO_BANCARIO MD ON MD.SEQUENCIAL_MOVIMENTO_BANCARIO = D.SEQUENCIAL_MOVIMENTO_BANCARIO
                                                  WHERE D.ID_CREDITO_INDEFINIDO = I.ID_CREDITO_INDEFINIDO
                                                    AND MD.DATA <= :DATA_BASE), 0) IDENTIFICADO
                                       FROM ORVEX_FIN.CREDITO_INDEFINIDO I
                                       JOIN ORVEX_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = I.SEQUENCIAL_MOVIMENTO_BANCARIO
                                       JOIN ORVEX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE
                                       JOIN ORVEX_FIN.AGENCIA A ON A.CODIGO_AGENCIA = C.CODIGO_AGENCIA
                                       JOIN ORVEX_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = C.CODIGO_EMPRESA
                                       LEFT JOIN ORVEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = I.CODIGO_CLIENTE
                                      WHERE I.TIPO = 'A'
                                        AND M.DATA <= :DATA_BASE
                                        AND C.CODIGO_EMPRESA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 1)
                                        AND ((I.DATA_IDENTIFICACAO IS NULL AND I.USUARIO_ESTORNO IS NULL)
                                             OR (I.DATA_IDENTIFICACAO > :DATA_BASE))) ADC
                              GROUP BY ADC.CODIGO_EMPRESA) EMP
                       JOIN (SELECT DISTINCT C.NUMERO CODIGO_EMPRESA, C.CARACTER COLUNA FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 3) CE ON CE.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA
                      GROUP BY CE.COLUNA) ACL ON ACL.COLUNA = COL.COLUNA

        union all

        -- CREDITOS NAO IDENTIFICADOS
        select col.coluna,
               2 codigo_grande_grupo,
               'PASSIVO' descricao_grande_grupo,
               202 codigo_grupo,
               'ADIANTAMENTOS' descricao_grupo,
               2 codigo_subgrupo,
               'CREDITOS NÃO IDENTIFICADOS' descricao_subgrupo,
               null detalhes_1,
               cre.saldo saldo,
               cre.saldo * -1 saldo_computado
          from (select distinct c.caracter coluna from orvex.clausula_in c where c.chave = 3) col
          left join (select ce.coluna,
                            sum(emp.saldo_credito) saldo
                       from (select cni.codigo_empresa,
                                    sum(cni.saldo_credito) saldo_credito
                               from (select idt.codigo_empresa,
                                            idt.id_credito_indefinido,
                                            idt.usuario_estorno,
                                            idt.valor - sum(idt.identificado) saldo_credito
                                       from (select 'Titulo' tipo_identificacao,
                                                    c.codigo_empresa,
                                                    ci.id_credito_indefinido,
                                                    ci.valor,
                                                    ci.usuario_estorno,
                                                    nvl(r.valor_liquido, 0) identificado
                                               from orvex_fin.credito_indefinido ci
                                               join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                                               join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
                                               left join orvex_fin.credito_identificado cid on cid.id_credito_indefinido = ci.id_credito_indefinido
                                               left join orvex_fin.recebimento_titulo r on r.id_recebimento_titulo = cid.id_recebimento_titulo
                                                                                       and r.data <= :data_base
                                              where ci.tipo = 'I'
                                                and m.data <= :data_base
                                                and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

                                             union all

                                             select 'Cheque' tipo_identificacao,
                                                    c.codigo_empresa,
                                                    ci.id_credito_indefinido,
                                                    ci.valor,
                                                    ci.usuario_estorno,
                                                    cp.valor_liquido identificado
                                               from orvex_fin.credito_indefinido ci
                                               join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                                               join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
                                               join orvex_fin.movimento_cheque_pre cp on cp.sequencial_movimento_bancario = m.sequencial_movimento_bancario
                                              where ci.tipo = 'I'
                                                and m.data <= :data_base
                                                and nvl(cp.data, m.data) <= :data_base
                                                and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

                                             union all

                                             select 'Devolucao' tipo_identificacao,
                                                    c.codigo_empresa,
                                                    ci.id_credito_indefinido,
                                                    ci.valor,
                                                    ci.usuario_estorno,
                                                    md.valor identificado
                                               from orvex_fin.credito_indefinido ci
                                               join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                                               join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
                                               join orvex_fin.credito_identificado_devolucao d on d.id_credito_indefinido = ci.id_credito_indefinido
                                               join orvex_fin.movimento_bancario md on md.sequencial_movimento_bancario = d.sequencial_movimento_bancario
                                              where ci.tipo = 'I'
                                                and m.data <= :data_base
                                                and md.data <= :data_base
                                                and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

                                             union all

                                             select 'Pendente' tipo_identificacao,
                                                    c.codigo_empresa,
                                                    ci.id_credito_indefinido,
                                                    ci.valor,
                                                    ci.usuario_estorno,
                                                    0 identificado
                                               from orvex_fin.credito_indefinido ci
                                               join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                                               join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
                                              where ci.tipo = 'I'
                                                and m.data <= :data_base
                                                and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                                                and not exists (select 1
                                                                  from orvex_fin.credito_identificado cid
                                                                  join orvex_fin.recebimento_titulo r on r.id_recebimento_titulo = cid.id_recebimento_titulo
                                                                 where cid.id_credito_indefinido = ci.id_credito_indefinido
                                                                   and r.data <= :data_base)
                                                and not exists (select 1
                                                                  from orvex_fin.movimento_cheque_pre cp
                                                                 where cp.sequencial_movimento_bancario = m.sequencial_movimento_bancario
                                                                   and nvl(cp.data, m.data) <= :data_base)
                                                and not exists (select 1
                                                                  from orvex_fin.credito_identificado_devolucao d
                                                                  join orvex_fin.movimento_bancario md on md.sequencial_movimento_bancario = d.sequencial_movimento_bancario
                                                                 where d.id_credito_indefinido = ci.id_credito_indefinido
                                                                   and md.data <= :data_base)

                                             union all

                                             select 'Pendente Indevido' tipo_identificacao,
                                                    c.codigo_empresa,
                                                    ci.id_credito_indefinido,
                                                    ci.valor,
                                                    ci.usuario_estorno,
                                                    0 identificado
                                               from orvex_fin.credito_indefinido ci
                                               join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                                               join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
                                              where ci.tipo = 'V'
                                                and m.data <= :data_base
                                                and (ci.data_devolucao is null or ci.data_devolucao >= :data_base)
                                                and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

                                             union all

                                             select 'Devolucao Indevido' tipo_identificacao,
                                                    c.codigo_empresa,
                                                    ci.id_credito_indefinido,
                                                    ci.valor,
                                                    ci.usuario_estorno,
                                                    ci.valor identificado
                                               from orvex_fin.credito_indefinido ci
                                               join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                                               join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
                                              where ci.tipo = 'V'
                                                and ci.data_devolucao <= :data_base
                                                and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)) idt
                                      group by idt.codigo_empresa, idt.id_credito_indefinido, idt.valor, idt.usuario_estorno) cni
                              where round(cni.saldo_credito, 6) > 0
                                and cni.usuario_estorno is null
                              group by cni.codigo_empresa) emp
                       join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) ce on ce.codigo_empresa = emp.codigo_empresa
                      group by ce.coluna) cre on cre.coluna = col.coluna

        union all

        -- DEVOLUCOES DE VENDAS
        select col.coluna,
               2 codigo_grande_grupo,
               'PASSIVO' descricao_grande_grupo,
               203 codigo_grupo,
               'COMPENSAÇÕES' descricao_grupo,
               1 codigo_subgrupo,
               'DEVOLUCOES DE VENDAS' descricao_subgrupo,
               null detalhes_1,
               dvv.saldo saldo,
               dvv.saldo * -1 saldo_computado
          from (select distinct c.caracter coluna from orvex.clausula_in c where c.chave = 3) col
          left join (select ce.coluna,
                            nvl(sum(emp.devolucao),0) - nvl(sum(emp.abatimento),0) + nvl(sum(emp.estorno),0)
                            - nvl(sum(emp.compensado),0) - nvl(sum(emp.ressarcido),0) - nvl(sum(emp.ressarcido_manual),0) saldo
                       from (select dev.codigo_empresa,
                                    sum(dev.devolucao) devolucao,
                                    sum(dev.abatimento) abatimento,
                                    sum(dev.estorno) estorno,
                                    sum(dev.compensado) compensado,
                                    sum(dev.ressarcido) ressarcido,
                                    sum(dev.ressarcido_manual) ressarcido_manual
                               from (
                                     -- DEVOLUCOES
                                     select ne.codigo_empresa,
                                            ne.valor_total devolucao,
                                            null abatimento,
                                            null estorno,
                                            null compensado,
                                            null ressarcido,
                                            null ressarcido_manual
                                       from orvex_mat.nota_entrada ne
                                       join (select distinct b.sequencial_nota_entrada, b.codigo_cliente
                                               from orvex_ven.boletim_ocorrencia_dev b) bo on bo.sequencial_nota_entrada = ne.sequencial_nota_entrada
                                      where ne.data_entrada <= :data_base
                                        and ne.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

                                     union all

                                     -- CONTRA PARTIDA - INSTRUCAO ABATIMENTO (DENTRO DO PERIODO)
                                     select ne.codigo_empresa,
                                            null devolucao,
                                            to_number(i.complemento) abatimento,
                                            null estorno,
                                            null compensado,
                                            null ressarcido,
                                            null ressarcido_manual
                                       from orvex_fin.instrucao_titulo i
                                       join orvex_fin.instrucao_cobranca ic on ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
                                       join orvex_ven.boletim_ocorrencia_dev b on b.id_boletim_ocorrencia_dev = i.id_boletim_ocorrencia_dev
                                       join orvex_mat.nota_entrada ne on ne.sequencial_nota_entrada = b.sequencial_nota_entrada
                                      where ic.tipo_modificacao = 'A'
                                        and i.data <= :data_base
                                        and ne.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

                                     union all

                                     -- CONTRA PARTIDA - INSTRUCAO ESTORNO
                                     select ne.codigo_empresa,
                                            null devolucao,
                                            null abatimento,
                                            to_number(i.complemento) estorno,
                                            null compensado,
                                            null ressarcido,
                                            null ressarcido_manual
                                       from orvex_fin.instrucao_titulo i
                                       join orvex_fin.instrucao_cobranca ic on ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
                                       join orvex_ven.boletim_ocorrencia_dev b on b.id_boletim_ocorrencia_dev = i.id_boletim_ocorrencia_dev
                                       join orvex_mat.nota_entrada ne on ne.sequencial_nota_entrada = b.sequencial_nota_entrada
                                      where ic.tipo_modificacao = 'S'
                                        and i.data <= :data_base
                                        and ne.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

                                     union all

                                     -- CONTRA PARTIDA - TITULOS A PAGAR (COMPENSADO)
                                     select ne.codigo_empresa,
                                            null devolucao,
                                            null abatimento,
                                            null estorno,
                                            p.valor_bruto compensado,
                                            null ressarcido,
                                            null ressarcido_manual
                                       from orvex_mat.nota_entrada ne
                                       join (select distinct trp.sequencial_nota_entrada, tpe.id_pagamento_fatura
                                               from orvex_fin.transacao_receber_pagar trp
                                               join orvex_fin.transacao_pagar_efetuada tpe on tpe.id_transacao_pagamento = trp.id_transacao_pagamento) tx
                                         on tx.sequencial_nota_entrada = ne.sequencial_nota_entrada
                                       join orvex_fin.pagamento_fatura p on p.id_pagamento_fatura = tx.id_pagamento_fatura
                                      where ne.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                                        and exists (select 1
                                                      from orvex_ven.boletim_ocorrencia_dev b
                                                      join orvex_fin.cliente cl on cl.codigo_cliente = b.codigo_cliente
                                                     where b.sequencial_nota_entrada = ne.sequencial_nota_entrada)
                                        and p.data <= :data_base

                                     union all

                                     -- CONTRA PARTIDA - TITULOS A PAGAR (RESSARCIDO)
                                     select t.codigo_empresa,
                                            null devolucao,
                                            null abatimento,
                                            null estorno,
                                            null compensado,
                                            p.valor_bruto ressarcido,
                                            null ressarcido_manual
                                       from orvex_fin.pagamento_titulo p
                                       join orvex_fin.titulo_pagar t on t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
                                      where t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                                        -- titulos das notas de devolucao em in, e nao em exists por pagamento: os pagamentos
                                        -- sao lidos so desses titulos, e nao todos os ate a data base
                                        and t.sequencial_titulo_pagar in (select vn.sequencial_titulo_pagar
                                                                            from orvex_mat.vencimentos_nota vn
                                                                            join orvex_ven.boletim_ocorrencia_dev b on b.sequencial_nota_entrada = vn.sequencial_nota_entrada)
                                        and p.data <= :data_base

                                     union all

                                     -- CONTRA PARTIDA - MOVIMENTO BANCARIO RESSARCIMENTO DEV
                                     select cc.codigo_empresa,
                                            null devolucao,
                                            null abatimento,
                                            null estorno,
                                            null compensado,
                                            null ressarcido,
                                            m.valor ressarcido_manual
                                       from orvex_fin.movimento_bancario m
                                       join orvex_fin.especie_movimento e on e.codigo_especie_movimento = m.codigo_especie_movimento
                                       join orvex_fin.historico_bancario h on h.codigo_historico = m.codigo_historico
                                       join orvex_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
                                       join orvex_fis.conta_contabil c on c.conta = NVL(m.codigo_empenho,h.codigo_empenho)
                                      where m.codigo_historico = 453
                                        and e.tipo in ('C','D')
                                        and h.transferencia = 0
                                        and cc.sequencial_conta_corrente not in (66, 76)
                                        and cc.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                                        and m.data <= :data_base
                                        and m.origem not in ('P','R')) dev
                              group by dev.codigo_empresa) emp
                       join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) ce on ce.codigo_empresa = emp.codigo_empresa
                      group by ce.coluna) dvv on dvv.coluna = col.coluna

        union all

        -- EMPRESTIMOS A PAGAR
        select col.coluna,
               2 codigo_grande_grupo,
               'PASSIVO' descricao_grande_grupo,
               280 codigo_grupo,
               'EMPRESTIMOS A PAGAR' descricao_grupo,
               emp.codigo_subgrupo codigo_subgrupo,
               emp.descricao_subgrupo descricao_subgrupo,
               null detalhes_1,
               sum(emp.valor) saldo,
               sum(emp.valor) * -1 saldo_computado
          from (select epg.codigo_empresa,
                       epg.codigo_subgrupo,
                       epg.descricao_subgrupo,
                       sum(epg.valor) valor
                  from (
                        -- @linhas Ls_EmprestimosPagar
                       ) epg
                 group by epg.codigo_subgrupo, epg.descricao_subgrupo, epg.codigo_empresa) emp
          join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) col on col.codigo_empresa = emp.codigo_empresa
         group by col.coluna, emp.codigo_subgrupo, emp.descricao_subgrupo

        union all

        -- DIVERSOS A PAGAR
        select col.coluna,
               2 codigo_grande_grupo,
               'PASSIVO' descricao_grande_grupo,
               299 codigo_grupo,
               'DIVERSOS' descricao_grupo,
               emp.codigo_subgrupo codigo_subgrupo,
               emp.descricao_subgrupo descricao_subgrupo,
               null detalhes_1,
               sum(emp.valor) saldo,
               sum(emp.valor) * -1 saldo_computado
          from (select dvp.codigo_empresa,
                       dvp.codigo_subgrupo,
                       dvp.descricao_subgrupo,
                       sum(dvp.valor) valor
                  from (
                        -- @linhas Ls_DiversosPagar
                       ) dvp
                 group by dvp.codigo_subgrupo, dvp.descricao_subgrupo, dvp.codigo_empresa) emp
          join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) col on col.codigo_empresa = emp.codigo_empresa
         group by col.coluna, emp.codigo_subgrupo, emp.descricao_subgrupo

        union all

        -- RENEGOCIACOES (TITULOS CONVERTIDOS) A PAGAR
        select col.coluna,
               2 codigo_grande_grupo,
               'PASSIVO' descricao_grande_grupo,
               299 codigo_grupo,
               'DIVERSOS' descricao_grupo,
               9996 codigo_subgrupo,
               'RENEGOCIACOES (TITULOS CONVERTIDOS)' descricao_subgrupo,
               null detalhes_1,
               sum(emp.valor) saldo,
               sum(emp.valor) * -1 saldo_computado
          from (select rnp.codigo_empresa,
                       rnp.conta,
                       rnp.descricao,
                       sum(rnp.valor) valor
                  from (
                        -- @linhas Ls_RenegociacoesPagar
                       ) rnp
                 group by rnp.conta, rnp.descricao, rnp.codigo_empresa) emp
          join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) col on col.codigo_empresa = emp.codigo_empresa
         group by col.coluna, emp.conta, emp.descricao

        union all

        -- RESULTADO DO PERIODO - CONTA 66
        select col.coluna,
               2 codigo_grande_grupo,
               'PASSIVO' descricao_grande_grupo,
               900 codigo_grupo,
               'RESULTADO DO PERIODO' descricao_grupo,
               r66.codigo_subgrupo codigo_subgrupo,
               r66.descricao_subgrupo descricao_subgrupo,
               r66.detalhes_1 detalhes_1,
               r66.valor saldo,
               r66.valor * -1 saldo_computado
          from (
                -- @linhas Ls_Resultado66
               ) r66
          join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) col on col.codigo_empresa = r66.codigo_empresa

        union all

        -- RESULTADO DO PERIODO - CONTA 76
        select col.coluna,
               2 codigo_grande_grupo,
               'PASSIVO' descricao_grande_grupo,
               900 codigo_grupo,
               'RESULTADO DO PERIODO' descricao_grupo,
               r76.codigo_subgrupo codigo_subgrupo,
               r76.descricao_subgrupo descricao_subgrupo,
               r76.detalhes_1 detalhes_1,
               r76.valor saldo,
               r76.valor * -1 saldo_computado
          from (
                -- @linhas Ls_Resultado76
               ) r76
          join (select distinct c.numero codigo_empresa, c.caracter coluna from orvex.clausula_in c where c.chave = 3) col on col.codigo_empresa = r76.codigo_empresa
       ) tmp
 order by tmp.coluna, tmp.codigo_grupo, tmp.codigo_subgrupo nulls last, tmp.detalhes_1 nulls last, rowcontrol_num
