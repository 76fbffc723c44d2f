-- BANCOS: as contas correntes, menos as do resultado do periodo
select cc.*
  from (
        -- @linhas Ls_ContasCorrentes
       ) cc
 where cc.numero not in (66, 76)
