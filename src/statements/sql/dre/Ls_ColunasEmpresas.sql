-- COLUNAS POR EMPRESA: cada empresa de cada coluna n (chave 1000 + n) com o periodo da coluna
select ce.coluna,
       ce.codigo_empresa,
       per.inicio,
       per.fim
  from (select distinct c.chave - 1000 coluna, c.numero codigo_empresa from orvex.clausula_in c where c.chave between 1000 and 1999) ce
  join (
        -- @linhas Ls_Colunas
       ) per on per.coluna = ce.coluna
