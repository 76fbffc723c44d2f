delete from orvex.clausula_in
 where chave between 1000 and 5999
