-- CLIENTES: os titulos faturados em aberto na data base com o valor em aberto: a especie de
-- cobranca e buscada depois de somar (ver o balanco)
select ab.codigo_subgrupo,
       ab.codigo_empresa,
       ab.data,
       ab.documento,
       ab.numero,
       ab.contraparte,
       ab.valor,
       ab.sequencial_titulo_receber
  from (select t.id_especie_cobranca codigo_subgrupo,
               t.codigo_empresa,
               t.data_emissao data,
               'TITULO A RECEBER' documento,
               t.numero_titulo numero,
               cl.razao_social contraparte,
               orvex_fin.pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, :data_base) valor,
               t.sequencial_titulo_receber
          from orvex_fin.titulo_receber t
          left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
          left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
          left join orvex_fin.cliente cl on cl.codigo_cliente = t.codigo_cliente
         where t.origem = 'F'
           and (t.data_baixa is null or t.data_baixa > :data_base)
           and t.data_emissao <= :data_base
           and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
           and nvl(ns.situacao,'I') = 'I') ab
 where round(ab.valor, 6) <> 0
