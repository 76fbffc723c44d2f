-- ESTOQUE NA DATA: cada material de tipo P de um almoxarifado da chave 2 em cada data de estoque
-- (o dia anterior ao inicio e o fim do periodo e, numa leitura em colunas, os de cada coluna): a
-- quantidade, o peso (estoque do almoxarifado) e o valor, peso vezes o custo medio da empresa do
-- almoxarifado arredondado a 6 casas. Cada data uma vez: o fim de um mes e a vespera do seguinte
select g.codigo_grupo,
       g.nome nome_grupo,
       f.codigo_familia,
       al.codigo_empresa,
       al.codigo_almoxarifado,
       al.nome almoxarifado,
       'MATERIAL' documento,
       m.codigo_material numero,
       m.descricao contraparte,
       d.data,
       (select s.quantidade
          from table(orvex_mat.pkg_saldo_estoque.ppl_saldo_estoque_atual(al.codigo_empresa, al.codigo_almoxarifado, m.codigo_material, d.data)) s) quantidade,
       nvl(orvex_mat.estoque_atual_almoxarifado(m.codigo_material, al.codigo_almoxarifado, d.data),0) peso,
       orvex_mat.custo_medio(m.codigo_material, d.data, al.codigo_empresa) custo_medio,
       round(nvl(orvex_mat.custo_medio(m.codigo_material, d.data, al.codigo_empresa) *
                 orvex_mat.estoque_atual_almoxarifado(m.codigo_material, al.codigo_almoxarifado, d.data),0),6) valor
  from (select to_date(:data_inicial)-1 data from orvex.dual
        union
        select to_date(:data_final) data from orvex.dual
        union
        select per.inicio - 1 data from (
                                         -- @linhas Ls_Colunas
                                        ) per
        union
        select per.fim data from (
                                  -- @linhas Ls_Colunas
                                 ) per) d
 cross join orvex_mat.almoxarifado al
  join orvex_mat.estoque es on es.codigo_almoxarifado = al.codigo_almoxarifado
  join orvex_mat.material m on m.codigo_material = es.codigo_material
  left join orvex_ven.produto pr on pr.codigo_material = m.codigo_material
  join orvex_mat.familia f on f.codigo_familia = m.codigo_familia
  join orvex_mat.grupo g on g.codigo_grupo = m.codigo_grupo
                        and g.codigo_familia = f.codigo_familia
 where al.codigo_almoxarifado in (select numero from orvex.clausula_in c where c.chave = 2)
   and m.tipo_material = 'P'
   and m.aplicacao_direta <> 1
