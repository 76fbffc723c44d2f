-- ABATIMENTOS: cada instrucao de abatimento do periodo num titulo a receber, pelo valor do
-- complemento, em abatimento_acordo quando a instrucao e a do acordo comercial (36) e em
-- abatimento_concedido nas demais (a 12 nao conta)
select t.codigo_empresa,
       i.data,
       'TITULO A RECEBER' documento,
       t.numero_titulo numero,
       c.razao_social contraparte,
       ic.codigo_instrucao_cobranca instrucao,
       case when ic.codigo_instrucao_cobranca <> 36 then to_number(i.complemento) end abatimento_concedido,
       case when ic.codigo_instrucao_cobranca = 36 then to_number(i.complemento) end abatimento_acordo
  from orvex_fin.instrucao_titulo i
  join orvex_fin.instrucao_cobranca ic on ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
  join orvex_fin.titulo_receber t on t.sequencial_titulo_receber = i.sequencial_titulo_receber
  join orvex_fin.cliente c on c.codigo_cliente = t.codigo_cliente
  join orvex_fin.especie_cobranca es on es.id_especie_cobranca = t.id_especie_cobranca
  join orvex_fis.conta_contabil e on e.conta = t.codigo_empenho
  left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
  left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
 where t.origem in ('F','O','D')
   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
   and nvl(ns.situacao,'I') = 'I'
   and ic.campo_modificacao = 'A'
   and ic.tipo_modificacao = 'A'
   and ic.codigo_instrucao_cobranca <> 12
   and i.data between :data_inicial and :data_final
