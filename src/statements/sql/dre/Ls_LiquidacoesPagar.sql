-- LIQUIDACOES FORNECEDORES: cada pagamento do periodo com desconto ou acrescimo de um titulo com
-- rateio na conta 57, por rateio: o desconto pela parte do rateio no titulo, arredondado a 2
-- casas, e o acrescimo inteiro
select t.codigo_empresa,
       pg.data,
       'TITULO A PAGAR' documento,
       t.numero_titulo numero,
       f.razao_social contraparte,
       pg.desconto1 + pg.desconto2 desconto,
       -- titulo de valor zero nao tem rateio (nullif evita a divisao por zero)
       ctp.valor / nullif(t.valor,0) parte,
       round((pg.desconto1 + pg.desconto2) * (ctp.valor / nullif(t.valor,0) ),2) descontos_obtidos,
       pg.acrescimo1 + pg.acrescimo2 juros_pagos
  from orvex_fin.pagamento_titulo pg
  join orvex_fin.titulo_pagar t on t.sequencial_titulo_pagar = pg.sequencial_titulo_pagar
  join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = pg.sequencial_movimento_bancario
  join orvex_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  join orvex_fin.tipo_baixa tb on tb.codigo_tipo_baixa = pg.codigo_tipo_baixa
  join orvex_fin.custo_titulo_pagar ctp on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  join orvex_fis.conta_contabil cb on cb.conta = ctp.codigo_empenho
  join orvex_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor
 where ctp.codigo_empenho = 57 -- fixo ate a definicao do grupo financeiro do passivo
   and t.origem <> 'A'
   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
   and pg.data between :data_inicial and :data_final
   -- pagamentos sem desconto nem acrescimo somam zero: fora, como nas liquidacoes a receber
   and (pg.desconto1 + pg.desconto2 <> 0 or pg.acrescimo1 + pg.acrescimo2 <> 0)
