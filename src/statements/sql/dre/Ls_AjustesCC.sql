-- CREDITOS INDEFINIDOS - DIFERENCA: cada credito indefinido, de adiantamento ou indefinido, de um
-- movimento do periodo, pela diferenca entre o valor do movimento e o do credito
select cc.codigo_empresa,
       m.data,
       'MOVIMENTO BANCARIO' documento,
       m.numero_documento numero,
       cc.nome contraparte,
       m.valor valor_movimento,
       ci.valor valor_credito,
       m.valor - ci.valor valor
  from orvex_fin.movimento_bancario m
  join orvex_fin.especie_movimento e on e.codigo_especie_movimento = m.codigo_especie_movimento
  join orvex_fin.historico_bancario h on h.codigo_historico = m.codigo_historico
  join orvex_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  join orvex_fin.credito_indefinido ci on ci.sequencial_movimento_bancario = m.sequencial_movimento_bancario
 where ci.tipo in ('A','I')
   and cc.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
   and m.data between :data_inicial and :data_final
