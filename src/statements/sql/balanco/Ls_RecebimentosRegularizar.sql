-- RECEBIMENTOS A REGULARIZAR: cada recebimento do mes da data base, ate ela, cujo movimento
-- bancario e posterior a data base, pelo valor liquido
select 9998 codigo_subgrupo,
       t.codigo_empresa,
       r.data,
       'RECEBIMENTO' documento,
       t.numero_titulo numero,
       cl.razao_social contraparte,
       m.data data_movimento,
       r.valor_liquido valor
  -- juncoes internas em cross join com a condicao no where (as mesmas linhas): a ordem fica a
  -- escrita, recebimentos do mes por fora, e com as tabelas pequenas por fora o otimizador
  -- chegava a percorrer os recebimentos do mes uma vez por combinacao delas. O movimento logo
  -- apos o recebimento: a data do movimento depois da data base descarta quase todos
  from orvex_fin.recebimento_titulo r
 cross join orvex_fin.movimento_bancario m
 cross join orvex_fin.titulo_receber t
 cross join orvex_fin.especie_titulo et
 cross join orvex_fin.cliente cl
 cross join orvex_fis.conta_contabil cc
 cross join orvex_fin.especie_cobranca e
  left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
  left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
 cross join orvex_fin.tipo_baixa tb
 cross join orvex_fin.conta_corrente c
 where t.sequencial_titulo_receber = r.sequencial_titulo_receber
   and et.codigo_especie_titulo = t.codigo_especie_titulo
   and cl.codigo_cliente = t.codigo_cliente
   and cc.conta = t.codigo_empenho
   and e.id_especie_cobranca = t.id_especie_cobranca
   and tb.codigo_tipo_baixa = r.codigo_tipo_baixa
   and m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
   and c.sequencial_conta_corrente = m.sequencial_conta_corrente
   and t.origem in ('F','O')
   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
   and nvl(ns.situacao,'I') = 'I'
   and m.data > :data_base
   and r.data between trunc(:data_base, 'MM') and :data_base
   and not exists (select 1
                     from orvex_fin.credito_identificado ci
                    where ci.id_recebimento_titulo = r.id_recebimento_titulo)
