-- RESULTADO DO PERIODO - CONTA 76: cada movimento da conta ate a data base, credito positivo e
-- debito negativo: cada movimento e uma linha do balanco
select null codigo_subgrupo,
       m.complemento descricao_subgrupo,
       null detalhes_1,
       c.codigo_empresa,
       m.data,
       'MOVIMENTO BANCARIO' documento,
       m.sequencial_movimento_bancario numero,
       e.descricao contraparte,
       decode(e.tipo,'C', m.valor, m.valor * -1) valor
  from orvex_fin.movimento_bancario m
  join orvex_fin.especie_movimento e on e.codigo_especie_movimento = m.codigo_especie_movimento
  join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
 where c.ativa = 'S'
   and c.incide_fluxo = 1
   and c.sequencial_conta_corrente = 76
   and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
   and m.data <= :data_base
