insert into orvex.clausula_in (chave, numero, caracter)
values (:chave, :numero, :coluna)
