-- CLAUSULA IN
-- 1 = EMPRESA
-- 2 = ALMOXARIFADO
-- 1000 + n = EMPRESAS DA COLUNA n
-- 2000 + n = ALMOXARIFADOS DA COLUNA n
-- 3000 + n, 4000 + n = INICIO E FIM DO PERIODO DA COLUNA n
-- 5000 + n = COLUNAS QUE FORMAM A COLUNA n
-- As familias e grupos do demonstrativo por coluna: o demonstrativo sozinho e uma coluna, a
-- comparacao mes a mes uma coluna por mes e a do periodo inteiro, a por empresa uma por empresa e a
-- consolidada, numa so leitura. Os periodos e as chaves 1 e 2 cobrem os de todas as colunas: cada
-- movimento e lido uma vez para a coluna de sua empresa e periodo e somado nas colunas de que ela
-- e parte (5000 + n), e o estoque e lido uma vez por almoxarifado, material e data
select mov.coluna,
       mov.codigo_familia,
       mov.codigo_grupo,
       mov.nome_grupo,
       mov.quantidade_estoque_inicial,
       mov.peso_estoque_inicial,
       mov.valor_estoque_inicial,
       mov.compra_quantidade,
       mov.compra_peso,
       mov.compra_valor,
       mov.venda_quantidade,
       mov.venda_peso,
       mov.venda_valor,
       mov.quantidade_estoque_final,
       mov.peso_estoque_final,
       mov.valor_estoque_final,
       sum(mov.venda_valor) over(partition by mov.coluna) receitas_vendas,
       sum(mov.compra_valor) over(partition by mov.coluna) compras,
       sum(mov.valor_estoque_inicial) over(partition by mov.coluna) estoque_inicial,
       sum(mov.valor_estoque_final) over(partition by mov.coluna) estoque_final
  from (select u.coluna,
               u.codigo_familia,
               u.codigo_grupo,
               u.nome_grupo,
               sum(u.quantidade_estoque_inicial) quantidade_estoque_inicial,
               sum(u.peso_estoque_inicial) peso_estoque_inicial,
               sum(u.valor_estoque_inicial) valor_estoque_inicial,
               sum(u.compra_quantidade) compra_quantidade,
               sum(u.compra_peso) compra_peso,
               sum(u.compra_valor) compra_valor,
               sum(u.venda_quantidade) venda_quantidade,
               sum(u.venda_peso) venda_peso,
               sum(u.venda_valor) venda_valor,
               sum(u.quantidade_estoque_final) quantidade_estoque_final,
               sum(u.peso_estoque_final) peso_estoque_final,
               sum(u.valor_estoque_final) valor_estoque_final
          from (
                -- ESTOQUES
                select col.coluna,
                       est.codigo_grupo,
                       est.nome_grupo,
                       est.codigo_familia,
                       sum(case when est.data = col.inicio - 1 then est.quantidade end) quantidade_estoque_inicial,
                       sum(case when est.data = col.inicio - 1 then est.peso end) peso_estoque_inicial,
                       sum(case when est.data = col.inicio - 1 then est.valor end) valor_estoque_inicial,
                       0 compra_quantidade,
                       0 compra_peso,
                       0 compra_valor,
                       0 venda_quantidade,
                       0 venda_peso,
                       0 venda_valor,
                       sum(case when est.data = col.fim then est.quantidade end) quantidade_estoque_final,
                       sum(case when est.data = col.fim then est.peso end) peso_estoque_final,
                       sum(case when est.data = col.fim then est.valor end) valor_estoque_final
                  -- somados por almoxarifado, grupo e data antes das colunas: cada almoxarifado entra nas
                  -- colunas das empresas que o listam, na vespera do inicio e no fim de cada uma
                  from (select e.codigo_almoxarifado,
                               e.codigo_grupo,
                               e.nome_grupo,
                               e.codigo_familia,
                               e.data,
                               sum(e.quantidade) quantidade,
                               sum(e.peso) peso,
                               sum(e.valor) valor
                          from (
                                -- @linhas Ls_EstoqueNaData
                               ) e
                         group by e.codigo_almoxarifado, e.codigo_grupo, e.nome_grupo, e.codigo_familia, e.data) est
                  join (
                        -- @linhas Ls_ColunasAlmoxarifados
                       ) col on col.codigo_almoxarifado = est.codigo_almoxarifado
                            and (est.data = col.inicio - 1 or est.data = col.fim)
                 group by col.coluna, est.codigo_grupo, est.nome_grupo, est.codigo_familia
                having sum(case when est.data = col.inicio - 1 then est.quantidade end) <> 0
                    or sum(case when est.data = col.inicio - 1 then est.peso end) <> 0
                    or sum(case when est.data = col.inicio - 1 then est.valor end) <> 0
                    or sum(case when est.data = col.fim then est.quantidade end) <> 0
                    or sum(case when est.data = col.fim then est.peso end) <> 0
                    or sum(case when est.data = col.fim then est.valor end) <> 0

                union all

                -- COMPRAS
                select pt.coluna,
                       cp.codigo_grupo,
                       cp.nome_grupo,
                       cp.codigo_familia,
                       0 quantidade_estoque_inicial,
                       0 peso_estoque_inicial,
                       0 valor_estoque_inicial,
                       sum(cp.compra_quantidade) compra_quantidade,
                       sum(cp.compra_peso) compra_peso,
                       sum(cp.compra_valor) compra_valor,
                       0 venda_quantidade,
                       0 venda_peso,
                       0 venda_valor,
                       0 quantidade_estoque_final,
                       0 peso_estoque_final,
                       0 valor_estoque_final
                  -- cada linha de origem lida uma vez e levada a coluna de sua empresa e periodo (a
                  -- coluna por fora, em cross join), e somada nas colunas de que essa e parte
                  from (select col.coluna,
                               cp.codigo_grupo,
                               cp.nome_grupo,
                               cp.codigo_familia,
                               sum(cp.compra_quantidade) compra_quantidade,
                               sum(cp.compra_peso) compra_peso,
                               sum(cp.compra_valor) compra_valor
                          from (
                                -- @linhas Ls_Compras
                               ) cp
                         cross join (
                                -- @linhas Ls_ColunasEmpresas
                               ) col
                         where col.codigo_empresa = cp.codigo_empresa
                           and cp.data between col.inicio and col.fim
                         group by col.coluna, cp.codigo_familia, cp.codigo_grupo, cp.nome_grupo) cp
                  join (
                        -- @linhas Ls_ColunasPartes
                       ) pt on pt.parte = cp.coluna
                 group by pt.coluna, cp.codigo_familia, cp.codigo_grupo, cp.nome_grupo
                having sum(cp.compra_quantidade) <> 0
                    or sum(cp.compra_peso) <> 0
                    or sum(cp.compra_valor) <> 0

                union all

                -- VENDAS
                select pt.coluna,
                       g.codigo_grupo,
                       NVL(g.nome, 'TITULOS AVULSOS') nome_grupo,
                       g.codigo_familia,
                       0 quantidade_estoque_inicial,
                       0 peso_estoque_inicial,
                       0 valor_estoque_inicial,
                       0 compra_quantidade,
                       0 compra_peso,
                       0 compra_valor,
                       sum(vm.venda_quantidade) venda_quantidade,
                       sum(vm.venda_peso) venda_peso,
                       sum(vm.venda_valor) venda_valor,
                       0 quantidade_estoque_final,
                       0 peso_estoque_final,
                       0 valor_estoque_final
                  -- os itens somados por coluna e material antes de buscar grupo e familia: o agrupamento
                  -- dos itens ordena uma chave inteira, e material e grupo sao lidos uma vez por material
                  -- e coluna, e cada coluna somada nas colunas de que e parte
                  from (select col.coluna,
                               vd.codigo_material,
                               sum(vd.venda_quantidade) venda_quantidade,
                               sum(vd.venda_peso) venda_peso,
                               sum(vd.venda_valor) venda_valor
                          from (
                                -- @linhas Ls_Vendas
                               ) vd
                         cross join (
                                -- @linhas Ls_ColunasEmpresas
                               ) col
                         where col.codigo_empresa = vd.empresa_titulos
                           and vd.data_titulos between col.inicio and col.fim
                         group by col.coluna, vd.codigo_material) vm
                  join (
                        -- @linhas Ls_ColunasPartes
                       ) pt on pt.parte = vm.coluna
                  left join orvex_mat.material m on m.codigo_material = vm.codigo_material
                  left join orvex_mat.grupo g on g.codigo_grupo = m.codigo_grupo
                 group by pt.coluna, g.codigo_familia, g.codigo_grupo, g.nome
                having sum(vm.venda_quantidade) <> 0
                    or sum(vm.venda_peso) <> 0
                    or sum(vm.venda_valor) <> 0
               ) u
         group by u.coluna, u.codigo_familia, u.codigo_grupo, u.nome_grupo) mov
 order by mov.coluna, mov.codigo_familia nulls last, mov.codigo_grupo nulls last
