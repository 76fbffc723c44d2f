-- TITULOS DE FATURAMENTO emitidos no periodo, cada um com a nota de saida que fatura (nenhuma
-- para um titulo avulso): as vendas somam por nota o valor destes titulos
select t.sequencial_titulo_receber,
       rt.sequencial_nota_saida,
       t.codigo_empresa,
       t.data_emissao data,
       'TITULO A RECEBER' documento,
       t.numero_titulo numero,
       t.data_vencimento,
       t.valor
  from orvex_fin.titulo_receber t
  left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
 where t.origem = 'F'
   and t.data_emissao between :data_inicial and :data_final
   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
