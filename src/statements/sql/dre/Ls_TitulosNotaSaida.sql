-- OS TITULOS DE UMA NOTA DE SAIDA de que a venda de cada item tira a sua parte
select tv.codigo_empresa,
       tv.data,
       tv.documento,
       tv.numero,
       tv.data_vencimento,
       tv.valor
  from (
        -- @linhas Ls_TitulosVendas
       ) tv
 where tv.sequencial_nota_saida = :nota
 order by tv.data, tv.sequencial_titulo_receber
