-- COLUNAS de uma leitura em colunas: o periodo de cada coluna n, das chaves 3000 + n (inicio) e
-- 4000 + n (fim)
select ci.coluna,
       ci.data inicio,
       cf.data fim
  from (select c.chave - 3000 coluna, c.data from orvex.clausula_in c where c.chave between 3000 and 3999) ci
  join (select c.chave - 4000 coluna, c.data from orvex.clausula_in c where c.chave between 4000 and 4999) cf on cf.coluna = ci.coluna
