-- O RATEIO DE UMA NOTA DE ENTRADA: os rateios dos seus titulos de que cada item tira a sua parte
select rc.codigo_empresa,
       rc.data,
       rc.documento,
       rc.numero,
       rc.valor_titulo,
       rc.valor_nota,
       rc.valor_rateio,
       rc.rateio
  from (
        -- @linhas Ls_RateioCompras
       ) rc
 where rc.sequencial_nota_entrada = :nota
 order by rc.data, rc.numero
