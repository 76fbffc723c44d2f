-- COLUNAS POR ALMOXARIFADO: cada almoxarifado de cada coluna n (chave 2000 + n) com o periodo da
-- coluna (distinct: uma tabela pequena, lida uma vez e procurada por linha)
select distinct ca.coluna,
       ca.codigo_almoxarifado,
       per.inicio,
       per.fim
  from (select distinct c.chave - 2000 coluna, c.numero codigo_almoxarifado from orvex.clausula_in c where c.chave between 2000 and 2999) ca
  join (
        -- @linhas Ls_Colunas
       ) per on per.coluna = ca.coluna
