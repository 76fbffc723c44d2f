-- CLAUSULA IN
-- 1 = EMPRESA
-- 2 = ALMOXARIFADO
-- O demonstrativo de um periodo e uma lista de empresas: a unica coluna de Qr_RelatorioColunas
select r.codigo_familia,
       r.codigo_grupo,
       r.nome_grupo,
       r.quantidade_estoque_inicial,
       r.peso_estoque_inicial,
       r.valor_estoque_inicial,
       r.compra_quantidade,
       r.compra_peso,
       r.compra_valor,
       r.venda_quantidade,
       r.venda_peso,
       r.venda_valor,
       r.quantidade_estoque_final,
       r.peso_estoque_final,
       r.valor_estoque_final,
       r.receitas_vendas,
       r.compras,
       r.estoque_inicial,
       r.estoque_final
  from (
        -- @linhas Qr_RelatorioColunas
       ) r
 order by r.codigo_familia nulls last, r.codigo_grupo nulls last
