-- DIVERSOS A PAGAR: cada rateio (ou o titulo inteiro, sem rateio) de um titulo de origem D em
-- aberto na data base, numa conta de grupo do passivo, pela parte do rateio, arredondada a 2 casas
select dvp.codigo_subgrupo,
       dvp.descricao_subgrupo,
       dvp.codigo_empresa,
       dvp.data,
       dvp.documento,
       dvp.numero,
       dvp.contraparte,
       dvp.valor_aberto,
       dvp.parte,
       round(dvp.valor_aberto * dvp.parte, 2) valor,
       dvp.sequencial_titulo_pagar
  from (select c.conta codigo_subgrupo,
               c.descricao descricao_subgrupo,
               t.codigo_empresa,
               t.data_emissao data,
               'TITULO A PAGAR' documento,
               t.numero_titulo numero,
               f.razao_social contraparte,
               orvex_fin.pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, :data_base) valor_aberto,
               decode(ctp.id_custo_titulo_pagar, null, 1, nvl(ctp.valor / nullif(t.valor, 0), 0)) parte,
               t.sequencial_titulo_pagar
          from orvex_fin.titulo_pagar t
          left join orvex_fin.custo_titulo_pagar ctp on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
          left join orvex_ger.empenho em on em.codigo_empenho = ctp.codigo_empenho
          left join orvex_fis.conta_contabil c on c.codigo_conta_contabil = em.codigo_conta_contabil
          left join orvex_ger.grupo_empenho ge on ge.codigo_grupo_empenho = c.codigo_grupo_empenho
          left join orvex_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor
         where t.origem = 'D'
           and nvl(ge.tipo, 'R') = 'P'
           and (t.data_baixa is null or t.data_baixa > :data_base)
           and t.data_emissao <= :data_base
           and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)) dvp
