-- DEVOLUCAO VENDAS: cada nota de entrada do periodo que um boletim de ocorrencia de devolucao de
-- cliente aponta, pelo seu valor total
select ne.codigo_empresa,
       ne.data_entrada data,
       'NOTA DE ENTRADA' documento,
       ne.numero_nota numero,
       cl.razao_social contraparte,
       ne.valor_total valor
  from orvex_mat.nota_entrada ne
  left join orvex_fin.cliente cl on cl.codigo_cliente = ne.codigo_cliente
 where exists (select 1
                 from orvex_ven.boletim_ocorrencia_dev bo
                 join orvex_fin.cliente c on c.codigo_cliente = bo.codigo_cliente
                where bo.sequencial_nota_entrada = ne.sequencial_nota_entrada)
   and ne.data_entrada between :data_inicial and :data_final
   and ne.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
