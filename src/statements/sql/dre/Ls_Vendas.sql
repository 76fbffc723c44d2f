-- VENDAS: cada item da nota de saida impressa de titulos de faturamento emitidos no periodo, pela
-- parte do item nos titulos da nota (titulos vezes total do item sobre o valor da nota), e cada
-- titulo sem nota pelo seu valor
-- os titulos de cada nota somados antes de ratear pelos itens: cada nota e seus itens sao lidos
-- uma vez, e nao uma vez por parcela (soma de t.valor * x = soma de t.valor vezes x)
-- empresa_titulos e data_titulos: a empresa e a emissao dos titulos, que decidem a que periodo e
-- empresa a linha pertence (os titulos de uma nota somados por elas)
select nvl(ns.codigo_empresa, ta.codigo_empresa) codigo_empresa,
       nvl(ns.data_emissao, ta.data_emissao) data,
       decode(ns.nota_saida, null, 'TITULO A RECEBER', 'NOTA DE SAIDA') documento,
       decode(ns.nota_saida, null, ta.numero_titulo, ns.nota_saida) numero,
       nvl(ns.codigo_cliente, ta.codigo_cliente) codigo_cliente,
       inf.codigo_material,
       tit.valor titulos,
       ns.valor_total valor_nota,
       inf.total_item,
       tit.valor / nullif(ns.valor_total,0) parte,
       inf.quantidade_volumes * (tit.valor / nullif(ns.valor_total,0)) venda_quantidade,
       inf.quantidade * (tit.valor / nullif(ns.valor_total,0)) venda_peso,
       decode(ns.nota_saida,NULL,tit.valor, (tit.valor * (inf.total_item / nullif(ns.valor_total,0))) ) venda_valor,
       ns.sequencial_nota_saida,
       tit.codigo_empresa empresa_titulos,
       tit.data data_titulos
  from (select tv.sequencial_nota_saida,
               -- um titulo sem nota e a sua propria linha
               decode(tv.sequencial_nota_saida, null, tv.sequencial_titulo_receber) sequencial_titulo_receber,
               tv.codigo_empresa,
               tv.data,
               sum(tv.valor) valor
          from (
                -- @linhas Ls_TitulosVendas
               ) tv
         group by tv.sequencial_nota_saida, decode(tv.sequencial_nota_saida, null, tv.sequencial_titulo_receber),
                  tv.codigo_empresa, tv.data) tit
  left join orvex_fin.titulo_receber ta on ta.sequencial_titulo_receber = tit.sequencial_titulo_receber
  left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = tit.sequencial_nota_saida
  left join orvex_nfe.nota_fiscal nfe on nfe.sequencial_nota_saida = ns.sequencial_nota_saida
  left join orvex_nfe.item_nota inf on inf.id_nota_fiscal = nfe.id_nota_fiscal
 where nvl(ns.situacao,'I') = 'I'
