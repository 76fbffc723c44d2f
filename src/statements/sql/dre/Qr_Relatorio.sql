-- CLAUSULA IN
-- 1 = EMPRESA
-- 2 = ALMOXARIFADO
select mov.codigo_familia,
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
       sum(mov.venda_valor) over() receitas_vendas,
       sum(mov.compra_valor) over() compras,
       sum(mov.valor_estoque_inicial) over() estoque_inicial,
       sum(mov.valor_estoque_final) over() estoque_final
  from (select u.codigo_familia,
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
                select est.codigo_grupo,
                       est.nome_grupo,
                       est.codigo_familia,
                       sum(est.quantidade_estoque_inicial) quantidade_estoque_inicial,
                       sum(est.peso_estoque_inicial) peso_estoque_inicial,
                       sum(est.valor_estoque_inicial) valor_estoque_inicial,
                       0 compra_quantidade,
                       0 compra_peso,
                       0 compra_valor,
                       0 venda_quantidade,
                       0 venda_peso,
                       0 venda_valor,
                       sum(est.quantidade_estoque_final) quantidade_estoque_final,
                       sum(est.peso_estoque_final) peso_estoque_final,
                       sum(est.valor_estoque_final) valor_estoque_final
                  from (
                        -- @linhas Ls_Estoques
                       ) est
                 group by est.codigo_grupo, est.nome_grupo, est.codigo_familia
                having sum(est.quantidade_estoque_inicial) <> 0
                    or sum(est.peso_estoque_inicial) <> 0
                    or sum(est.valor_estoque_inicial) <> 0
                    or sum(est.quantidade_estoque_final) <> 0
                    or sum(est.peso_estoque_final) <> 0
                    or sum(est.valor_estoque_final) <> 0

                union all

                -- COMPRAS
                select cp.codigo_grupo,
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
                  from (
                        -- @linhas Ls_Compras
                       ) cp
                 group by cp.codigo_familia, cp.codigo_grupo, cp.nome_grupo
                having sum(cp.compra_quantidade) <> 0
                    or sum(cp.compra_peso) <> 0
                    or sum(cp.compra_valor) <> 0

                union all

                -- VENDAS
                select g.codigo_grupo,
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
                  -- os itens somados por material antes de buscar grupo e familia: o agrupamento dos
                  -- itens ordena uma chave inteira, e material e grupo sao lidos uma vez por material
                  from (select vd.codigo_material,
                               sum(vd.venda_quantidade) venda_quantidade,
                               sum(vd.venda_peso) venda_peso,
                               sum(vd.venda_valor) venda_valor
                          from (
                                -- @linhas Ls_Vendas
                               ) vd
                         group by vd.codigo_material) vm
                  left join orvex_mat.material m on m.codigo_material = vm.codigo_material
                  left join orvex_mat.grupo g on g.codigo_grupo = m.codigo_grupo
                 group by g.codigo_familia, g.codigo_grupo, g.nome
                having sum(vm.venda_quantidade) <> 0
                    or sum(vm.venda_peso) <> 0
                    or sum(vm.venda_valor) <> 0
               ) u
         group by u.codigo_familia, u.codigo_grupo, u.nome_grupo) mov
 order by mov.codigo_familia nulls last, mov.codigo_grupo nulls last
