-- FORNECEDORES: cada rateio na conta 57 de um titulo de mercadorias em aberto na data base, pela
-- parte do rateio no valor do titulo, arredondada a 2 casas
select frn.codigo_subgrupo,
       frn.descricao_subgrupo,
       frn.codigo_empresa,
       frn.data,
       frn.documento,
       frn.numero,
       frn.contraparte,
       frn.valor_aberto,
       frn.parte,
       round(frn.valor_aberto * frn.parte, 2) valor,
       frn.sequencial_titulo_pagar
  from (select cc.conta codigo_subgrupo,
               cc.descricao descricao_subgrupo,
               tit.codigo_empresa,
               tit.data_emissao data,
               'TITULO A PAGAR' documento,
               tit.numero_titulo numero,
               f.razao_social contraparte,
               orvex_fin.pkg_titulo_pagar.valor_aberto(tit.sequencial_titulo_pagar, :data_base) valor_aberto,
               nvl(ctp.valor / nullif(tit.valor, 0), 0) parte,
               tit.sequencial_titulo_pagar
          from orvex_fin.titulo_pagar tit
          join orvex_fin.custo_titulo_pagar ctp on ctp.sequencial_titulo_pagar = tit.sequencial_titulo_pagar
          join orvex_fis.conta_contabil cc on cc.conta = ctp.codigo_empenho
          join orvex_ger.grupo_empenho ge on ge.codigo_grupo_empenho = cc.codigo_grupo_empenho
          left join orvex_mat.fornecedor f on f.codigo_fornecedor = tit.codigo_fornecedor
         where tit.origem = 'M'
           and cc.conta = 57 -- fornecedores de mercadorias
           and (tit.data_baixa is null or tit.data_baixa > :data_base)
           and tit.data_emissao <= :data_base
           and tit.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)) frn
