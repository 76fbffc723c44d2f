-- ADIANTAMENTOS A FORNECEDORES: cada adiantamento a fornecedor pago ate a data base e ainda nao
-- compensado nem ressarcido por inteiro pelos documentos ate ela: o valor do adiantamento menos o
-- compensado e o ressarcido
SELECT 1 CODIGO_SUBGRUPO,
       ADF.CODIGO_EMPRESA,
       ADF.DATA,
       'ADIANTAMENTO' DOCUMENTO,
       ADF.NUMERO_TITULO NUMERO,
       ADF.RAZAO_SOCIAL CONTRAPARTE,
       ADF.VALOR_ADIANTAMENTO,
       ADF.T_COMPENSADO VALOR_COMPENSADO,
       ADF.T_RESARCIDO VALOR_RESSARCIDO,
       ADF.VALOR_ADIANTAMENTO - ADF.T_COMPENSADO - ADF.T_RESARCIDO VALOR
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
         WHERE ROUND(TMP2.T_COMPENSADO + TMP2.T_RESARCIDO, 6) < ROUND(TMP2.VALOR_ADIANTAMENTO, 6)) ADF
