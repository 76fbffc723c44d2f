-- CLAUSULA IN
-- 1 = EMPRESA
-- 2 = ALMOXARIFADO
-- 1000 + n = EMPRESAS DA COLUNA n
-- 2000 + n = ALMOXARIFADOS DA COLUNA n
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
          join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col on col.codigo_empresa = bco.codigo_empresa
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
                  join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col on col.codigo_empresa = emp.codigo_empresa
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
          join (select distinct c.numero codigo_almoxarifado, c.chave - 2000 coluna from orvex.clausula_in c where c.chave between 2000 and 2999) col on col.codigo_almoxarifado = alm.codigo_subgrupo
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
          FROM (SELECT DISTINCT C.CHAVE - 1000 COLUNA FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE BETWEEN 1000 AND 1999) COL
          LEFT JOIN (SELECT CE.COLUNA,
                            (SUM(EMP.VALOR_ADIANTAMENTO) - SUM(EMP.T_COMPENSADO) - SUM(EMP.T_RESARCIDO)) SALDO
                       FROM (SELECT TMP3.CODIGO_EMPRESA,
                                    SUM(TMP3.VALOR_ADIANTAMENTO) VALOR_ADIANTAMENTO,
                                    SUM(TMP3.VALOR_COMPENSADO) T_COMPENSADO,
                                    SUM(TMP3.VALOR_RESSARCIDO) T_RESARCIDO
                               FROM (
                                     -- @linhas Ls_AdiantamentosFornecedores
                                    ) TMP3
                              GROUP BY TMP3.CODIGO_EMPRESA) EMP
                       JOIN (SELECT DISTINCT C.NUMERO CODIGO_EMPRESA, C.CHAVE - 1000 COLUNA FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE BETWEEN 1000 AND 1999) CE ON CE.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA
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
          from (select distinct c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col
          left join (select ce.coluna,
                            sum(dt.valor) saldo
                       from (
                             -- @linhas Ls_DevolucoesCompras
                            ) dt
                      cross join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) ce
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
          from (select distinct c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col
          left join (select ce.coluna,
                            sum(rr.valor) saldo
                       from (
                             -- @linhas Ls_RecebimentosRegularizar
                            ) rr
                      cross join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) ce
                      where ce.codigo_empresa = rr.codigo_empresa
                      group by ce.coluna) rar on rar.coluna = col.coluna

        union all

        -- EMPRESTIMOS A RECEBER
        select col.coluna,
               1 codigo_grande_grupo,
               'ATIVO' descricao_grande_grupo,
               180 codigo_grupo,
               'EMPRESTIMOS A RECEBER' descricao_grupo,
               emp.codigo_subgrupo codigo_subgrupo,
               emp.descricao_subgrupo descricao_subgrupo,
               null detalhes_1,
               sum(emp.valor) saldo,
               sum(emp.valor) saldo_computado
          from (select emr.codigo_subgrupo,
                       emr.descricao_subgrupo,
                       emr.codigo_empresa,
                       sum(emr.valor) valor
                  from (
                        -- @linhas Ls_EmprestimosReceber
                       ) emr
                 group by emr.codigo_subgrupo, emr.descricao_subgrupo, emr.codigo_empresa) emp
          join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col on col.codigo_empresa = emp.codigo_empresa
         group by col.coluna, emp.codigo_subgrupo, emp.descricao_subgrupo
        having round(sum(emp.valor), 6) <> 0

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
          from (select distinct c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col
          left join (select ce.coluna,
                            sum(ren.valor) saldo
                       from (
                             -- @linhas Ls_RenegociacoesReceber
                            ) ren
                      cross join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) ce
                      where ce.codigo_empresa = ren.codigo_empresa
                      group by ce.coluna) rnr on rnr.coluna = col.coluna

        union all

        -- DIVERSOS A RECEBER
        select col.coluna,
               1 codigo_grande_grupo,
               'ATIVO' descricao_grande_grupo,
               199 codigo_grupo,
               'DIVERSOS' descricao_grupo,
               emp.codigo_subgrupo codigo_subgrupo,
               emp.descricao_subgrupo descricao_subgrupo,
               null detalhes_1,
               sum(emp.valor) saldo,
               sum(emp.valor) saldo_computado
          from (select div.codigo_subgrupo,
                       div.descricao_subgrupo,
                       div.codigo_empresa,
                       sum(div.valor) valor
                  from (
                        -- @linhas Ls_DiversosReceber
                       ) div
                 group by div.codigo_subgrupo, div.descricao_subgrupo, div.codigo_empresa) emp
          join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col on col.codigo_empresa = emp.codigo_empresa
         group by col.coluna, emp.codigo_subgrupo, emp.descricao_subgrupo
        having round(sum(emp.valor), 6) <> 0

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
          join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col on col.codigo_empresa = emp.codigo_empresa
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
          FROM (SELECT DISTINCT C.CHAVE - 1000 COLUNA FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE BETWEEN 1000 AND 1999) COL
          LEFT JOIN (SELECT CE.COLUNA,
                            SUM(EMP.SALDO) SALDO
                       FROM (SELECT ADC.CODIGO_EMPRESA,
                                    SUM(ADC.VALOR) SALDO
                               FROM (
                                     -- @linhas Ls_AdiantamentoClientes
                                    ) ADC
                              GROUP BY ADC.CODIGO_EMPRESA) EMP
                       JOIN (SELECT DISTINCT C.NUMERO CODIGO_EMPRESA, C.CHAVE - 1000 COLUNA FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE BETWEEN 1000 AND 1999) CE ON CE.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA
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
          from (select distinct c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col
          left join (select ce.coluna,
                            sum(emp.saldo_credito) saldo
                       from (select cni.codigo_empresa,
                                    sum(cni.valor) saldo_credito
                               from (
                                     -- @linhas Ls_CreditosNaoIdentificados
                                    ) cni
                              group by cni.codigo_empresa) emp
                       join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) ce on ce.codigo_empresa = emp.codigo_empresa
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
          from (select distinct c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col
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
                                     -- @linhas Ls_DevolucoesVendas
                                    ) dev
                              group by dev.codigo_empresa) emp
                       join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) ce on ce.codigo_empresa = emp.codigo_empresa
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
          join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col on col.codigo_empresa = emp.codigo_empresa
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
          join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col on col.codigo_empresa = emp.codigo_empresa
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
          join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col on col.codigo_empresa = emp.codigo_empresa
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
          join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col on col.codigo_empresa = r66.codigo_empresa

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
          join (select distinct c.numero codigo_empresa, c.chave - 1000 coluna from orvex.clausula_in c where c.chave between 1000 and 1999) col on col.codigo_empresa = r76.codigo_empresa
       ) tmp
 order by tmp.coluna, tmp.codigo_grupo, tmp.codigo_subgrupo nulls last, tmp.detalhes_1 nulls last, rowcontrol_num
