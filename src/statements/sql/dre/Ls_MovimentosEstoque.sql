-- MOVIMENTOS DE ESTOQUE de um material ate o fim do dia :data: os do almoxarifado, de todas as
-- empresas, dao o peso em estoque (entrada +, saida -), e as entradas da empresa, em todos os
-- almoxarifados, o custo medio (valor das entradas sobre o peso delas). A suite mantem destes
-- movimentos os saldos corridos que o estoque le (saldo_estoque_almoxarifado e
-- custo_entrada_acumulado)
select m.data,
       m.origem documento,
       m.documento numero,
       m.codigo_empresa,
       m.codigo_almoxarifado,
       m.tipo,
       decode(m.codigo_almoxarifado, :almoxarifado, decode(m.tipo, 'E', m.peso, -m.peso), 0) peso,
       decode(m.tipo, 'E', decode(m.codigo_empresa, :empresa, m.peso, 0), 0) peso_entrada,
       decode(m.tipo, 'E', decode(m.codigo_empresa, :empresa, m.valor, 0), 0) valor_entrada
  from orvex_mat.movimento_estoque m
 where m.codigo_material = :material
   and m.data < trunc(to_date(:data)) + 1
   and (m.codigo_almoxarifado = :almoxarifado or (m.tipo = 'E' and m.codigo_empresa = :empresa))
   and :almoxarifado in (select numero from orvex.clausula_in c where c.chave = 2)
 order by m.data, m.id_movimento_estoque
