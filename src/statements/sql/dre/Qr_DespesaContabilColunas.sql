-- As contas de despesa do demonstrativo por coluna (as chaves de Qr_RelatorioColunas): cada
-- lancamento lido uma vez para a coluna de sua empresa e periodo e somado nas colunas de que ela
-- e parte
select tot.coluna,
       tot.codigo_conta codigo_empenho,
       tot.descricao_conta conta_contabil,
       tot.codigo_objeto_custo,
       nvl(tot.descricao_objeto_custo, 'SEM OBJETO DE CUSTO') descricao_objeto_custo,
       tot.credito,
       tot.debito,
       tot.saldo,
       tot.valor_total,
       -- sem percentual quando creditos e debitos se anulam (total zero ate a 6a casa decimal)
       case when round(tot.valor_total, 6) <> 0 then round(tot.saldo / tot.valor_total * 100, 5) end percentual,
       tot.linha_objeto_custo
  from (select lin.coluna,
               lin.codigo_conta,
               lin.descricao_conta,
               lin.codigo_objeto_custo,
               lin.descricao_objeto_custo,
               lin.credito,
               lin.debito,
               nvl(lin.credito,0) - nvl(lin.debito,0) saldo,
               nvl(sum(lin.credito) over(partition by lin.coluna),0) - nvl(sum(lin.debito) over(partition by lin.coluna),0) valor_total,
               row_number() over(partition by lin.coluna, lin.codigo_objeto_custo
                                 order by lin.codigo_conta, lin.descricao_conta) linha_objeto_custo
          from (select pt.coluna,
                       b.codigo_conta,
                       b.descricao_conta,
                       b.codigo_objeto_custo,
                       b.descricao_objeto_custo,
                       sum(b.credito) credito,
                       sum(b.debito) debito
                  from (select col.coluna,
                               u.codigo_conta,
                               u.descricao_conta,
                               u.codigo_objeto_custo,
                               u.descricao_objeto_custo,
                               sum(u.valor_credito) credito,
                               sum(u.valor_debito) debito
                          from (
                                -- @linhas Ls_Despesas
                               ) u
                         cross join (
                                -- @linhas Ls_ColunasEmpresas
                               ) col
                         where col.codigo_empresa = u.codigo_empresa
                           and u.data between col.inicio and col.fim
                         group by col.coluna, u.codigo_objeto_custo, u.descricao_objeto_custo, u.codigo_conta, u.descricao_conta) b
                  join (
                        -- @linhas Ls_ColunasPartes
                       ) pt on pt.parte = b.coluna
                 group by pt.coluna, b.codigo_objeto_custo, b.descricao_objeto_custo, b.codigo_conta, b.descricao_conta) lin) tot
 order by tot.coluna, tot.codigo_objeto_custo nulls last, tot.descricao_objeto_custo nulls last, tot.codigo_conta, tot.descricao_conta
