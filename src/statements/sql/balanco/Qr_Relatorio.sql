-- O balanco de uma lista de empresas: a unica coluna de Qr_RelatorioColunas, com todas elas
select r.codigo_grande_grupo,
       r.descricao_grande_grupo,
       r.codigo_grupo,
       r.descricao_grupo,
       r.codigo_subgrupo,
       r.descricao_subgrupo,
       r.detalhes_1,
       r.saldo,
       r.saldo_computado,
       r.rowcontrol_count,
       r.rowcontrol_num
  from (
        -- @linhas Qr_RelatorioColunas
       ) r
 order by r.codigo_grupo, r.codigo_subgrupo nulls last, r.detalhes_1 nulls last, r.rowcontrol_num
