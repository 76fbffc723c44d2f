-- ESTOQUES: cada material de tipo P de um almoxarifado da chave 2, no dia anterior ao inicio e no
-- fim do periodo, lado a lado: a quantidade, o peso, o custo medio e o valor de cada data
select e.codigo_grupo,
       e.nome_grupo,
       e.codigo_familia,
       e.codigo_empresa,
       e.codigo_almoxarifado,
       e.almoxarifado,
       e.documento,
       e.numero,
       e.contraparte,
       to_date(:data_inicial)-1 data_estoque_inicial,
       sum(case when e.data = to_date(:data_inicial)-1 then e.quantidade end) quantidade_estoque_inicial,
       sum(case when e.data = to_date(:data_inicial)-1 then e.peso end) peso_estoque_inicial,
       max(case when e.data = to_date(:data_inicial)-1 then e.custo_medio end) custo_medio_inicial,
       sum(case when e.data = to_date(:data_inicial)-1 then e.valor end) valor_estoque_inicial,
       to_date(:data_final) data_estoque_final,
       sum(case when e.data = to_date(:data_final) then e.quantidade end) quantidade_estoque_final,
       sum(case when e.data = to_date(:data_final) then e.peso end) peso_estoque_final,
       max(case when e.data = to_date(:data_final) then e.custo_medio end) custo_medio_final,
       sum(case when e.data = to_date(:data_final) then e.valor end) valor_estoque_final
  from (
        -- @linhas Ls_EstoqueNaData
       ) e
 where e.data = to_date(:data_inicial)-1
    or e.data = to_date(:data_final)
 group by e.codigo_grupo, e.nome_grupo, e.codigo_familia, e.codigo_empresa, e.codigo_almoxarifado,
          e.almoxarifado, e.documento, e.numero, e.contraparte
