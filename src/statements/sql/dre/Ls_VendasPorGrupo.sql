-- VENDAS com o grupo e a familia do material de cada linha, como o demonstrativo os agrupa, e o
-- cliente
select g.codigo_familia,
       g.codigo_grupo,
       NVL(g.nome, 'TITULOS AVULSOS') nome_grupo,
       vd.codigo_empresa,
       vd.data,
       vd.documento,
       vd.numero,
       cl.razao_social contraparte,
       vd.codigo_material,
       m.descricao material,
       vd.titulos,
       vd.valor_nota,
       vd.total_item,
       vd.parte,
       vd.venda_quantidade,
       vd.venda_peso,
       vd.venda_valor,
       vd.sequencial_nota_saida
  from (
        -- @linhas Ls_Vendas
       ) vd
  left join orvex_fin.cliente cl on cl.codigo_cliente = vd.codigo_cliente
  left join orvex_mat.material m on m.codigo_material = vd.codigo_material
  left join orvex_mat.grupo g on g.codigo_grupo = m.codigo_grupo
