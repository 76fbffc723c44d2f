-- COMPRAS: cada item de uma nota de entrada fechada do periodo paga por titulos de fornecedores
-- de mercadoria, pela parte da nota nesses titulos (rateio): quantidade, peso e valor do item vezes
-- o rateio
-- a parte de cada nota somada antes de ratear pelos itens: cada item e lido (e convertido) uma
-- vez, e nao uma vez por titulo (soma de x * rateio de cada titulo = x vezes a soma dos rateios)
select g.codigo_grupo,
       g.nome nome_grupo,
       f.codigo_familia,
       tn.codigo_empresa,
       tn.data_entrada data,
       'NOTA DE ENTRADA' documento,
       tn.numero_nota numero,
       m.codigo_material,
       m.descricao contraparte,
       i.quantidade,
       (nvl(i.valor_mercadoria,0) + nvl(i.valor_ipi,0) + nvl(i.valor_icms_st,0) + nvl(i.valor_frete,0) + nvl(i.despesas_acessorias,0) - nvl(i.desconto_nota,0) ) valor_item,
       tn.rateio,
       i.quantidade * tn.rateio compra_quantidade,
       orvex_mat.pkg_conta_corrente_estoque.quantidade_convertida(i.codigo_material, i.quantidade, i.unidade_entrada) * tn.rateio compra_peso,
       (nvl(i.valor_mercadoria,0) + nvl(i.valor_ipi,0) + nvl(i.valor_icms_st,0) + nvl(i.valor_frete,0) + nvl(i.despesas_acessorias,0) - nvl(i.desconto_nota,0) ) * tn.rateio compra_valor,
       tn.sequencial_nota_entrada
  from (select rc.sequencial_nota_entrada,
               rc.codigo_empresa,
               rc.data_entrada,
               rc.numero_nota,
               sum(rc.rateio) rateio
          from (
                -- @linhas Ls_RateioCompras
               ) rc
         group by rc.sequencial_nota_entrada, rc.codigo_empresa, rc.data_entrada, rc.numero_nota) tn
  join orvex_mat.item_entrada i on i.sequencial_nota_entrada = tn.sequencial_nota_entrada
  join orvex_mat.material m on m.codigo_material = i.codigo_material
  join orvex_mat.grupo g on g.codigo_grupo = m.codigo_grupo
  join orvex_mat.familia f on f.codigo_familia = g.codigo_familia
