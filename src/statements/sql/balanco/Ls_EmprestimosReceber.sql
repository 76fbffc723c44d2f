-- EMPRESTIMOS A RECEBER: cada titulo a receber de contrato de emprestimo concedido em aberto na
-- data base, pelo valor em aberto, na conta do titulo
select t.codigo_empenho codigo_subgrupo,
       cc.descricao descricao_subgrupo,
       t.codigo_empresa,
       t.data_emissao data,
       'TITULO A RECEBER' documento,
       t.numero_titulo numero,
       cl.razao_social contraparte,
       orvex_fin.pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, :data_base) valor,
       t.sequencial_titulo_receber
  from orvex_fin.titulo_receber t
  join orvex_fin.contrato ct on ct.sequencial_contrato = t.sequencial_contrato
  join orvex_fin.tipo_contrato tc on tc.codigo_tipo_contrato = ct.codigo_tipo_contrato
  join orvex_fin.especie_titulo et on et.codigo_especie_titulo = t.codigo_especie_titulo
  left join orvex_fis.conta_contabil cc on cc.conta = t.codigo_empenho
  left join orvex_fin.cliente cl on cl.codigo_cliente = t.codigo_cliente
 where t.origem = 'T'
   and tc.tipo = 'CL'
   and (t.data_baixa is null or t.data_baixa > :data_base)
   and t.data_emissao <= :data_base
   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
