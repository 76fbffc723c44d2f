-- RESULTADO DO PERIODO - CONTA 66: o saldo da conta na data base, como o dos bancos
select cc.*
  from (
        -- @linhas Ls_ContasCorrentes
       ) cc
 where cc.numero = 66
