-- ESTOQUES: cada material de tipo P de um almoxarifado da chave 2, no dia anterior ao inicio e no
-- fim do periodo: a quantidade, o peso (estoque do almoxarifado) e o valor, peso vezes o custo
-- medio da empresa do almoxarifado arredondado a 6 casas
select g.codigo_grupo,
       g.nome nome_grupo,
       f.codigo_familia,
       al.codigo_empresa,
       al.codigo_almoxarifado,
       al.nome almoxarifado,
       'MATERIAL' documento,
       m.codigo_material numero,
       m.descricao contraparte,
       to_date(:data_inicial)-1 data_estoque_inicial,
       (select s.quantidade
          from table(orvex_mat.pkg_saldo_estoque.ppl_saldo_estoque_atual(al.codigo_empresa, al.codigo_almoxarifado, m.codigo_material, to_date(:data_inicial)-1)) s) quantidade_estoque_inicial,
       nvl(orvex_mat.estoque_atual_almoxarifado(m.codigo_material, al.codigo_almoxarifado, to_date(:data_inicial)-1),0) peso_estoque_inicial,
       orvex_mat.custo_medio(m.codigo_material, to_date(:data_inicial)-1, al.codigo_empresa) custo_medio_inicial,
       round(nvl(orvex_mat.custo_medio(m.codigo_material, to_date(:data_inicial)-1, al.codigo_empresa) *
                 orvex_mat.estoque_atual_almoxarifado(m.codigo_material, al.codigo_almoxarifado, to_date(:data_inicial)-1),0),6) valor_estoque_inicial,
       to_date(:data_final) data_estoque_final,
       (select s.quantidade
          from table(orvex_mat.pkg_saldo_estoque.ppl_saldo_estoque_atual(al.codigo_empresa, al.codigo_almoxarifado, m.codigo_material, to_date(:data_final))) s) quantidade_estoque_final,
       nvl(orvex_mat.estoque_atual_almoxarifado(m.codigo_material, al.codigo_almoxarifado, to_date(:data_final)),0) peso_estoque_final,
       orvex_mat.custo_medio(m.codigo_material, to_date(:data_final), al.codigo_empresa) custo_medio_final,
       round(nvl(orvex_mat.custo_medio(m.codigo_material, to_date(:data_final), al.codigo_empresa) *
                 orvex_mat.estoque_atual_almoxarifado(m.codigo_material, al.codigo_almoxarifado, to_date(:data_final)),0),6) valor_estoque_final
  from orvex_mat.almoxarifado al
  join orvex_mat.estoque es on es.codigo_almoxarifado = al.codigo_almoxarifado
  join orvex_mat.material m on m.codigo_material = es.codigo_material
  left join orvex_ven.produto pr on pr.codigo_material = m.codigo_material
  join orvex_mat.familia f on f.codigo_familia = m.codigo_familia
  join orvex_mat.grupo g on g.codigo_grupo = m.codigo_grupo
                        and g.codigo_familia = f.codigo_familia
 where al.codigo_almoxarifado in (select numero from orvex.clausula_in c where c.chave = 2)
   and m.tipo_material = 'P'
   and m.aplicacao_direta <> 1
