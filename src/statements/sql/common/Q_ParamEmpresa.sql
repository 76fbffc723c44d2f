select *
  from orvex_ger.param_balanco_empresa
 where codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
