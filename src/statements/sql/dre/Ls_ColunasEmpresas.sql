-- COLUNAS POR EMPRESA: cada empresa de cada coluna n (chave 1000 + n) que le os movimentos (parte
-- de si mesma), com o periodo da coluna (distinct: uma tabela pequena, lida uma vez e procurada
-- por linha)
select distinct ce.coluna,
       ce.codigo_empresa,
       per.inicio,
       per.fim
  from (select distinct c.chave - 1000 coluna, c.numero codigo_empresa from orvex.clausula_in c where c.chave between 1000 and 1999) ce
  join (
        -- @linhas Ls_Colunas
       ) per on per.coluna = ce.coluna
 where ce.coluna in (select pt.coluna
                       from (
                             -- @linhas Ls_ColunasPartes
                            ) pt
                      where pt.parte = pt.coluna)
