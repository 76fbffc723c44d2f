-- RENEGOCIACOES (TITULOS CONVERTIDOS): cada titulo a receber de origem O em aberto na data base,
-- pelo valor em aberto, os de valor em aberto zero fora
select rr.codigo_subgrupo,
       rr.codigo_empresa,
       rr.data,
       rr.documento,
       rr.numero,
       rr.contraparte,
       rr.valor,
       rr.sequencial_titulo_receber
  from (select 9997 codigo_subgrupo,
               t.codigo_empresa,
               t.data_emissao data,
               'TITULO A RECEBER' documento,
               t.numero_titulo numero,
               cl.razao_social contraparte,
               orvex_fin.pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, :data_base) valor,
               t.sequencial_titulo_receber
          from orvex_fin.titulo_receber t
          join orvex_fin.especie_cobranca e on e.id_especie_cobranca = t.id_especie_cobranca
          left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
          left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
          left join orvex_fin.cliente cl on cl.codigo_cliente = t.codigo_cliente
         where t.origem = 'O'
           and (t.data_baixa is null or t.data_baixa > :data_base)
           and t.data_emissao <= :data_base
           and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
           and nvl(ns.situacao,'I') = 'I') rr
 where round(rr.valor, 6) <> 0
