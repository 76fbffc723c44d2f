-- LIQUIDACOES - RECEBER: cada recebimento do periodo com desconto ou acrescimo, fora os de
-- creditos identificados, pelos descontos concedidos e pelos juros cobrados
select t.codigo_empresa,
       r.data,
       'TITULO A RECEBER' documento,
       t.numero_titulo numero,
       c.razao_social contraparte,
       r.desconto1 + r.desconto2 descontos_concedidos,
       r.acrescimo1 + r.acrescimo2 juros_cobrados
  -- juncoes internas em cross join com a condicao no where (as mesmas linhas): a ordem
  -- fica a escrita, recebimentos do periodo por fora, e com as tabelas pequenas por fora o
  -- otimizador chegava a percorrer os recebimentos uma vez por combinacao delas
  from orvex_fin.recebimento_titulo r
 cross join orvex_fin.titulo_receber t
 cross join orvex_fin.cliente c
 cross join orvex_fin.especie_cobranca es
 cross join orvex_fis.conta_contabil e
  left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
  left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
 cross join orvex_fin.tipo_baixa tb
 cross join orvex_fin.movimento_bancario m
 cross join orvex_fin.conta_corrente cc
 where t.sequencial_titulo_receber = r.sequencial_titulo_receber
   and c.codigo_cliente = t.codigo_cliente
   and es.id_especie_cobranca = t.id_especie_cobranca
   and e.conta = t.codigo_empenho
   and tb.codigo_tipo_baixa = r.codigo_tipo_baixa
   and m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
   and cc.sequencial_conta_corrente = m.sequencial_conta_corrente
   and t.origem in ('F','O','D','T')
   -- especie do titulo em exists (chave primaria, mesma condicao da juncao): com
   -- tantas tabelas o otimizador tendia a varrer as especies antes dos recebimentos
   and exists (select 1
                 from orvex_fin.especie_titulo et
                where et.codigo_especie_titulo = t.codigo_especie_titulo)
   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
   and nvl(ns.situacao,'I') = 'I'
   and r.data between :data_inicial and :data_final
   -- so descontos e acrescimos somam aqui: um recebimento sem eles soma zero, e deixa-lo de
   -- fora evita as buscas das juncoes para a maioria dos recebimentos (mesmas somas)
   and (r.desconto1 + r.desconto2 <> 0 or r.acrescimo1 + r.acrescimo2 <> 0)
   and not exists (select 1
                     from orvex_fin.credito_identificado cid
                    where cid.id_recebimento_titulo = r.id_recebimento_titulo)
