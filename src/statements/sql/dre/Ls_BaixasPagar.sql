-- BAIXA CANCELAMENTO - FORNECEDORES: cada baixa do periodo, por um tipo que nao e de valor, de um
-- titulo com rateio na conta 57, exceto conversoes e devolucoes: o valor bruto baixado pela parte
-- do rateio no titulo, arredondado a 2 casas
select t.codigo_empresa,
       pg.data,
       'TITULO A PAGAR' documento,
       t.numero_titulo numero,
       f.razao_social contraparte,
       tb.descricao tipo_baixa,
       pg.valor_bruto,
       ctp.valor / nullif(t.valor,0) parte,
       round(pg.valor_bruto * (ctp.valor / nullif(t.valor,0) ),2) valor
  from orvex_fin.pagamento_fatura pg
  join orvex_fin.titulo_pagar t on t.sequencial_titulo_pagar = pg.sequencial_titulo_pagar
  join orvex_fin.custo_titulo_pagar ctp on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  join orvex_fis.conta_contabil cb on cb.conta = ctp.codigo_empenho
  join orvex_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor
  join orvex_fin.tipo_baixa tb on tb.codigo_tipo_baixa = pg.codigo_tipo_baixa
 where ctp.codigo_empenho = 57
   and tb.tipo <> 'V'
   and not exists (select 1
                     from orvex_mat.nota_devolucao_abatimento nda
                    where nda.id_pagamento_fatura = pg.id_pagamento_fatura)
   and t.origem <> 'A'
   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
   and pg.data between :data_inicial and :data_final
