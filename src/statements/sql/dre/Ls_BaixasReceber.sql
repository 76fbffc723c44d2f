-- BAIXA TIPO CANCELAMENTO: cada baixa do periodo de um titulo a receber por um tipo de baixa que
-- nao e de valor, pelo valor bruto baixado
select t.codigo_empresa,
       r.data,
       'TITULO A RECEBER' documento,
       t.numero_titulo numero,
       c.razao_social contraparte,
       tb.descricao tipo_baixa,
       r.valor_bruto valor
  from orvex_fin.titulo_receber t
  join orvex_fin.especie_titulo et on et.codigo_especie_titulo = t.codigo_especie_titulo
  join orvex_fin.cliente c on c.codigo_cliente = t.codigo_cliente
  join orvex_fin.especie_cobranca es on es.id_especie_cobranca = t.id_especie_cobranca
  join orvex_fis.conta_contabil e on e.conta = t.codigo_empenho
  left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
  left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
  join orvex_fin.recebimento_fatura r on r.sequencial_titulo_receber = t.sequencial_titulo_receber
  join orvex_fin.tipo_baixa tb on tb.codigo_tipo_baixa = r.codigo_tipo_baixa
 where t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
   and t.origem in ('F','O','D')
   and nvl(ns.situacao,'I') = 'I'
   and tb.tipo <> 'V'
   and r.data between :data_inicial and :data_final
