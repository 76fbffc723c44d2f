-- ESTOQUES: cada material de um almoxarifado da chave 2 pela quantidade na data base vezes o
-- custo medio da empresa do almoxarifado: o saldo do almoxarifado e a soma arredondada a 2 casas
select est.codigo_subgrupo,
       est.descricao_subgrupo,
       est.codigo_empresa,
       est.data,
       est.documento,
       est.numero,
       est.contraparte,
       est.quantidade,
       est.custo_medio,
       round(nvl(est.quantidade * est.custo_medio,0),6) valor
  from (select al.codigo_almoxarifado codigo_subgrupo,
               al.nome descricao_subgrupo,
               al.codigo_empresa,
               :data_base data,
               'MATERIAL' documento,
               m.codigo_material numero,
               m.descricao contraparte,
               orvex_mat.estoque_atual_almoxarifado(m.codigo_material, al.codigo_almoxarifado, :data_base) quantidade,
               orvex_mat.custo_medio(m.codigo_material, :data_base, al.codigo_empresa) custo_medio
          from orvex_mat.material m
          join orvex_ven.produto pr on pr.codigo_material = m.codigo_material
          join orvex_mat.grupo g on g.codigo_grupo = m.codigo_grupo
          join orvex_mat.familia f on f.codigo_familia = m.codigo_familia and g.codigo_familia = f.codigo_familia
          join orvex_mat.estoque es on es.codigo_material = m.codigo_material
          join orvex_mat.almoxarifado al on al.codigo_almoxarifado = es.codigo_almoxarifado
         where al.codigo_almoxarifado in (select numero from orvex.clausula_in c where c.chave = 2)
           and m.aplicacao_direta <> 1) est
