-- As contas de despesa de um periodo e uma lista de empresas: a unica coluna de
-- Qr_DespesaContabilColunas
select d.codigo_empenho,
       d.conta_contabil,
       d.codigo_objeto_custo,
       d.descricao_objeto_custo,
       d.credito,
       d.debito,
       d.saldo,
       d.valor_total,
       d.percentual,
       d.linha_objeto_custo
  from (
        -- @linhas Qr_DespesaContabilColunas
       ) d
 order by d.codigo_objeto_custo nulls last, d.descricao_objeto_custo nulls last, d.codigo_empenho, d.conta_contabil
