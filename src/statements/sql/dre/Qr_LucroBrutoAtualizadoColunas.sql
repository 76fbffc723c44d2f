-- Os acertos do lucro bruto por coluna (as chaves de Qr_RelatorioColunas): devolucoes,
-- descontos, juros, abatimentos, baixas, outras receitas e creditos indefinidos. Cada linha de
-- origem lida uma vez para a coluna de sua empresa e periodo (a coluna por fora, em cross join) e
-- somada nas colunas de que ela e parte. Uma coluna sem nenhuma linha nao aparece
select pt.coluna,
       sum(b.devolucao_vendas) devolucao_vendas,
       sum(b.devolucao_compras) devolucao_compras,
       sum(b.descontos_concedidos) descontos_concedidos,
       sum(b.juros_cobrados) juros_cobrados,
       sum(b.abatimento_concedido) abatimento_concedido,
       sum(b.abatimento_acordo) abatimento_acordo,
       sum(b.baixa_cancelamento) baixa_cancelamento,
       sum(b.baixa_cancelamento_pagar) baixa_cancelamento_pagar,
       sum(b.descontos_obtidos) descontos_obtidos,
       sum(b.juros_pagos) juros_pagos,
       sum(b.receitas_diversas) receitas_diversas,
       sum(b.ajustes_cc) ajustes_cc
  from (select x.coluna,
               sum(x.devolucao_vendas) devolucao_vendas,
               sum(x.devolucao_compras) devolucao_compras,
               sum(x.descontos_concedidos) descontos_concedidos,
               sum(x.juros_cobrados) juros_cobrados,
               sum(x.abatimento_concedido) abatimento_concedido,
               sum(x.abatimento_acordo) abatimento_acordo,
               sum(x.baixa_cancelamento) baixa_cancelamento,
               sum(x.baixa_cancelamento_pagar) baixa_cancelamento_pagar,
               sum(x.descontos_obtidos) descontos_obtidos,
               sum(x.juros_pagos) juros_pagos,
               sum(x.receitas_diversas) receitas_diversas,
               sum(x.ajustes_cc) ajustes_cc
          from (
                -- DEVOLUCAO VENDAS
                select col.coluna,
                       sum(dv.valor) devolucao_vendas,
                       to_number(null) devolucao_compras,
                       to_number(null) descontos_concedidos,
                       to_number(null) juros_cobrados,
                       to_number(null) abatimento_concedido,
                       to_number(null) abatimento_acordo,
                       to_number(null) baixa_cancelamento,
                       to_number(null) baixa_cancelamento_pagar,
                       to_number(null) descontos_obtidos,
                       to_number(null) juros_pagos,
                       to_number(null) receitas_diversas,
                       to_number(null) ajustes_cc
                  from (
                        -- @linhas Ls_DevolucaoVendas
                       ) dv
                 cross join (
                        -- @linhas Ls_ColunasEmpresas
                       ) col
                 where col.codigo_empresa = dv.codigo_empresa
                   and dv.data between col.inicio and col.fim
                 group by col.coluna

                union all

                -- DEVOLUCAO COMPRAS
                select col.coluna,
                       to_number(null) devolucao_vendas,
                       sum(dc.valor) devolucao_compras,
                       to_number(null) descontos_concedidos,
                       to_number(null) juros_cobrados,
                       to_number(null) abatimento_concedido,
                       to_number(null) abatimento_acordo,
                       to_number(null) baixa_cancelamento,
                       to_number(null) baixa_cancelamento_pagar,
                       to_number(null) descontos_obtidos,
                       to_number(null) juros_pagos,
                       to_number(null) receitas_diversas,
                       to_number(null) ajustes_cc
                  from (
                        -- @linhas Ls_DevolucaoCompras
                       ) dc
                 cross join (
                        -- @linhas Ls_ColunasEmpresas
                       ) col
                 where col.codigo_empresa = dc.codigo_empresa
                   and dc.data between col.inicio and col.fim
                 group by col.coluna

                union all

                -- BAIXA TIPO CANCELAMENTO
                select col.coluna,
                       to_number(null) devolucao_vendas,
                       to_number(null) devolucao_compras,
                       to_number(null) descontos_concedidos,
                       to_number(null) juros_cobrados,
                       to_number(null) abatimento_concedido,
                       to_number(null) abatimento_acordo,
                       sum(br.valor) baixa_cancelamento,
                       to_number(null) baixa_cancelamento_pagar,
                       to_number(null) descontos_obtidos,
                       to_number(null) juros_pagos,
                       to_number(null) receitas_diversas,
                       to_number(null) ajustes_cc
                  from (
                        -- @linhas Ls_BaixasReceber
                       ) br
                 cross join (
                        -- @linhas Ls_ColunasEmpresas
                       ) col
                 where col.codigo_empresa = br.codigo_empresa
                   and br.data between col.inicio and col.fim
                 group by col.coluna

                union all

                -- ABATIMENTOS E ABATIMENTOS - ACORDO COMERCIAL
                select col.coluna,
                       to_number(null) devolucao_vendas,
                       to_number(null) devolucao_compras,
                       to_number(null) descontos_concedidos,
                       to_number(null) juros_cobrados,
                       sum(ab.abatimento_concedido) abatimento_concedido,
                       sum(ab.abatimento_acordo) abatimento_acordo,
                       to_number(null) baixa_cancelamento,
                       to_number(null) baixa_cancelamento_pagar,
                       to_number(null) descontos_obtidos,
                       to_number(null) juros_pagos,
                       to_number(null) receitas_diversas,
                       to_number(null) ajustes_cc
                  from (
                        -- @linhas Ls_Abatimentos
                       ) ab
                 cross join (
                        -- @linhas Ls_ColunasEmpresas
                       ) col
                 where col.codigo_empresa = ab.codigo_empresa
                   and ab.data between col.inicio and col.fim
                 group by col.coluna

                union all

                -- LIQUIDACOES - RECEBER
                select col.coluna,
                       to_number(null) devolucao_vendas,
                       to_number(null) devolucao_compras,
                       sum(lr.descontos_concedidos) descontos_concedidos,
                       sum(lr.juros_cobrados) juros_cobrados,
                       to_number(null) abatimento_concedido,
                       to_number(null) abatimento_acordo,
                       to_number(null) baixa_cancelamento,
                       to_number(null) baixa_cancelamento_pagar,
                       to_number(null) descontos_obtidos,
                       to_number(null) juros_pagos,
                       to_number(null) receitas_diversas,
                       to_number(null) ajustes_cc
                  from (
                        -- @linhas Ls_LiquidacoesReceber
                       ) lr
                 cross join (
                        -- @linhas Ls_ColunasEmpresas
                       ) col
                 where col.codigo_empresa = lr.codigo_empresa
                   and lr.data between col.inicio and col.fim
                 group by col.coluna

                union all

                -- OUTRAS RECEITAS
                select col.coluna,
                       to_number(null) devolucao_vendas,
                       to_number(null) devolucao_compras,
                       to_number(null) descontos_concedidos,
                       to_number(null) juros_cobrados,
                       to_number(null) abatimento_concedido,
                       to_number(null) abatimento_acordo,
                       to_number(null) baixa_cancelamento,
                       to_number(null) baixa_cancelamento_pagar,
                       to_number(null) descontos_obtidos,
                       to_number(null) juros_pagos,
                       sum(rd.valor) receitas_diversas,
                       to_number(null) ajustes_cc
                  from (
                        -- @linhas Ls_ReceitasDiversas
                       ) rd
                 cross join (
                        -- @linhas Ls_ColunasEmpresas
                       ) col
                 where col.codigo_empresa = rd.codigo_empresa
                   and rd.data between col.inicio and col.fim
                 group by col.coluna

                union all

                -- LIQUIDACOES FORNECEDORES
                select col.coluna,
                       to_number(null) devolucao_vendas,
                       to_number(null) devolucao_compras,
                       to_number(null) descontos_concedidos,
                       to_number(null) juros_cobrados,
                       to_number(null) abatimento_concedido,
                       to_number(null) abatimento_acordo,
                       to_number(null) baixa_cancelamento,
                       to_number(null) baixa_cancelamento_pagar,
                       sum(lp.descontos_obtidos) descontos_obtidos,
                       sum(lp.juros_pagos) juros_pagos,
                       to_number(null) receitas_diversas,
                       to_number(null) ajustes_cc
                  from (
                        -- @linhas Ls_LiquidacoesPagar
                       ) lp
                 cross join (
                        -- @linhas Ls_ColunasEmpresas
                       ) col
                 where col.codigo_empresa = lp.codigo_empresa
                   and lp.data between col.inicio and col.fim
                 group by col.coluna

                union all

                -- LIQUIDACOES - ADTO CLIENTES E CREDITOS INDEFINIDOS
                select col.coluna,
                       to_number(null) devolucao_vendas,
                       to_number(null) devolucao_compras,
                       to_number(null) descontos_concedidos,
                       sum(ci.acrescimo) - sum(ci.desconto) juros_cobrados,
                       to_number(null) abatimento_concedido,
                       to_number(null) abatimento_acordo,
                       to_number(null) baixa_cancelamento,
                       to_number(null) baixa_cancelamento_pagar,
                       to_number(null) descontos_obtidos,
                       to_number(null) juros_pagos,
                       to_number(null) receitas_diversas,
                       to_number(null) ajustes_cc
                  from (
                        -- @linhas Ls_CreditosIdentificados
                       ) ci
                 cross join (
                        -- @linhas Ls_ColunasEmpresas
                       ) col
                 where col.codigo_empresa = ci.codigo_empresa
                   and ci.data between col.inicio and col.fim
                 group by col.coluna

                union all

                -- BAIXA CANCELAMENTO - FORNECEDORES (exceto conversoes e devolucoes)
                select col.coluna,
                       to_number(null) devolucao_vendas,
                       to_number(null) devolucao_compras,
                       to_number(null) descontos_concedidos,
                       to_number(null) juros_cobrados,
                       to_number(null) abatimento_concedido,
                       to_number(null) abatimento_acordo,
                       to_number(null) baixa_cancelamento,
                       sum(bp.valor) baixa_cancelamento_pagar,
                       to_number(null) descontos_obtidos,
                       to_number(null) juros_pagos,
                       to_number(null) receitas_diversas,
                       to_number(null) ajustes_cc
                  from (
                        -- @linhas Ls_BaixasPagar
                       ) bp
                 cross join (
                        -- @linhas Ls_ColunasEmpresas
                       ) col
                 where col.codigo_empresa = bp.codigo_empresa
                   and bp.data between col.inicio and col.fim
                 group by col.coluna

                union all

                -- ABATIMENTOS - FORNECEDORES
                select col.coluna,
                       to_number(null) devolucao_vendas,
                       to_number(null) devolucao_compras,
                       to_number(null) descontos_concedidos,
                       to_number(null) juros_cobrados,
                       to_number(null) abatimento_concedido,
                       to_number(null) abatimento_acordo,
                       to_number(null) baixa_cancelamento,
                       to_number(null) baixa_cancelamento_pagar,
                       sum(ap.descontos_obtidos) descontos_obtidos,
                       to_number(null) juros_pagos,
                       to_number(null) receitas_diversas,
                       to_number(null) ajustes_cc
                  from (
                        -- @linhas Ls_AbatimentosPagar
                       ) ap
                 cross join (
                        -- @linhas Ls_ColunasEmpresas
                       ) col
                 where col.codigo_empresa = ap.codigo_empresa
                   and ap.data between col.inicio and col.fim
                 group by col.coluna

                union all

                -- CREDITOS INDEFINIDOS - DIFERENCA
                select col.coluna,
                       to_number(null) devolucao_vendas,
                       to_number(null) devolucao_compras,
                       to_number(null) descontos_concedidos,
                       to_number(null) juros_cobrados,
                       to_number(null) abatimento_concedido,
                       to_number(null) abatimento_acordo,
                       to_number(null) baixa_cancelamento,
                       to_number(null) baixa_cancelamento_pagar,
                       to_number(null) descontos_obtidos,
                       to_number(null) juros_pagos,
                       to_number(null) receitas_diversas,
                       sum(ac.valor) ajustes_cc
                  from (
                        -- @linhas Ls_AjustesCC
                       ) ac
                 cross join (
                        -- @linhas Ls_ColunasEmpresas
                       ) col
                 where col.codigo_empresa = ac.codigo_empresa
                   and ac.data between col.inicio and col.fim
                 group by col.coluna
               ) x
         group by x.coluna) b
  join (
        -- @linhas Ls_ColunasPartes
       ) pt on pt.parte = b.coluna
 group by pt.coluna
 order by pt.coluna
