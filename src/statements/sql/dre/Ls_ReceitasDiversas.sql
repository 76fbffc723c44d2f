-- OUTRAS RECEITAS: cada titulo a receber de origem D emitido no periodo, pelo seu valor
select t.codigo_empresa,
       t.data_emissao data,
       'TITULO A RECEBER' documento,
       t.numero_titulo numero,
       c.razao_social contraparte,
       t.valor
  from orvex_fin.titulo_receber t
  join orvex_fin.cliente c on c.codigo_cliente = t.codigo_cliente
  join orvex_fin.especie_cobranca es on es.id_especie_cobranca = t.id_especie_cobranca
  join orvex_fis.conta_contabil e on e.conta = t.codigo_empenho
  left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
  left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
 where t.origem = 'D'
   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
   and nvl(ns.situacao,'I') = 'I'
   and t.data_emissao between :data_inicial and :data_final
