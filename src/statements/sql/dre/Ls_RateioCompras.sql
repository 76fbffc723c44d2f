-- RATEIO DAS COMPRAS: cada rateio na conta 57 (fornecedores de mercadoria) de um titulo de uma
-- nota de entrada fechada do periodo, com a parte da nota que ele leva: a parte do titulo no valor
-- da nota vezes a parte do rateio no titulo. A parte da nota nas compras e a soma destas
select n.sequencial_nota_entrada,
       n.codigo_empresa,
       n.data_entrada,
       n.numero_nota,
       t.data_emissao data,
       'TITULO A PAGAR' documento,
       t.numero_titulo numero,
       t.valor valor_titulo,
       n.valor_total valor_nota,
       ctp.valor valor_rateio,
       -- nota ou titulo de valor zero nao tem rateio (nullif evita a divisao por zero)
       (t.valor / nullif(n.valor_total,0)) * (ctp.valor / nullif(t.valor,0)) rateio
  from orvex_mat.nota_entrada n
  join orvex_mat.categoria_nota_entrada c on c.codigo_categoria_nota_entrada = n.codigo_categoria_nota_entrada
  join orvex_fin.titulo_pagar t on t.sequencial_nota_entrada = n.sequencial_nota_entrada
  join orvex_fin.custo_titulo_pagar ctp on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
 where ctp.codigo_empenho = 57 -- fornecedores de mercadoria: fixo ate a definicao do grupo financeiro do passivo
   and n.situacao = 'F'
   and n.data_entrada between :data_inicial and :data_final
   and n.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
