select c.chave,
       c.numero,
       c.data,
       c.caracter
  from orvex.clausula_in c
 where c.chave in (1, 2)
