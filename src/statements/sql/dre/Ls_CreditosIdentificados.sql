-- LIQUIDACOES - ADTO CLIENTES E CREDITOS INDEFINIDOS: cada recebimento do periodo feito com um
-- credito identificado, pelos juros cobrados (acrescimos menos descontos)
select t.codigo_empresa,
       r.data,
       'TITULO A RECEBER' documento,
       t.numero_titulo numero,
       c.razao_social contraparte,
       r.acrescimo1 + r.acrescimo2 acrescimo,
       r.desconto1 + r.desconto2 desconto,
       (r.acrescimo1 + r.acrescimo2) - (r.desconto1 + r.desconto2) juros_cobrados
  from orvex_fin.recebimento_titulo r
  join orvex_fin.credito_identificado cid on cid.id_recebimento_titulo = r.id_recebimento_titulo
  join orvex_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber
  join orvex_fin.cliente c on c.codigo_cliente = t.codigo_cliente
  join orvex_fis.conta_contabil e on e.conta = t.codigo_empenho
  left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
  left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
  join orvex_fin.credito_indefinido ci on ci.id_credito_indefinido = cid.id_credito_indefinido
  join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
  join orvex_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
 where t.origem in ('F','O','D')
   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
   and nvl(ns.situacao,'I') = 'I'
   -- os recebimentos de creditos identificados sao poucos: partir deles, e nao do
   -- periodo (+r.data), e conferir especie de cobranca e tipo de baixa em exists
   -- (chaves primarias, mesma condicao da juncao)
   and +r.data between :data_inicial and :data_final
   and exists (select 1
                 from orvex_fin.especie_cobranca es
                where es.id_especie_cobranca = t.id_especie_cobranca)
   and exists (select 1
                 from orvex_fin.tipo_baixa tb
                where tb.codigo_tipo_baixa = r.codigo_tipo_baixa)
