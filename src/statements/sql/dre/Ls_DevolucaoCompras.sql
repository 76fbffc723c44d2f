-- DEVOLUCAO COMPRAS: cada nota de saida impressa do periodo por devolucao a fornecedor, pelo seu
-- valor total (uma linha por registro de devolucao da nota)
select ns.codigo_empresa,
       ns.data_emissao data,
       'NOTA DE SAIDA' documento,
       ns.nota_saida numero,
       f.razao_social contraparte,
       ns.valor_total valor
  from orvex_mat.nota_saida ns
  join orvex_mat.nota_devolucao d on d.sequencial_nota_saida = ns.sequencial_nota_saida
  left join orvex_mat.fornecedor f on f.codigo_fornecedor = ns.codigo_fornecedor
 where ns.situacao = 'I'
   and ns.data_emissao between :data_inicial and :data_final
   and ns.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
