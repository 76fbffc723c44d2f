-- PARTES DAS COLUNAS: as colunas cujas linhas formam a coluna n (chave 5000 + n): ela mesma, ou os
-- meses do periodo ou as empresas da lista de uma coluna total. Os movimentos sao lidos para as
-- colunas que sao partes de si mesmas e somados nas colunas que formam
select distinct c.chave - 5000 coluna,
       c.numero parte
  from orvex.clausula_in c
 where c.chave between 5000 and 5999
