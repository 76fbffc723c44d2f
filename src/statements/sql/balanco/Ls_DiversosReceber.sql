-- DIVERSOS A RECEBER: cada titulo a receber de origem D em aberto na data base que nao e de uma
-- devolucao de compra, pelo valor em aberto, na conta do titulo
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
  join orvex_fin.especie_titulo et on et.codigo_especie_titulo = t.codigo_especie_titulo
  left join orvex_fis.conta_contabil cc on cc.conta = t.codigo_empenho
  left join orvex_fin.cliente cl on cl.codigo_cliente = t.codigo_cliente
 where t.origem = 'D'
   and (t.data_baixa is null or t.data_baixa > :data_base)
   and t.data_emissao <= :data_base
   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
   and not exists (select 1
                     from orvex_fin.relacionamento_titulo_receber rt
                     join orvex_mat.nota_devolucao nd on nd.sequencial_nota_saida = rt.sequencial_nota_saida
                    where rt.sequencial_titulo_receber = t.sequencial_titulo_receber)
