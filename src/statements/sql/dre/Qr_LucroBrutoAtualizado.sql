select fig.receitas_vendas,
       fig.devolucao_vendas,
       fig.estoque_inicial,
       fig.compras,
       fig.devolucao_compras,
       fig.estoque_final,
       fig.receita_liquida,
       fig.cmv,
       fig.receita_liquida - fig.cmv lucro_bruto,
       fig.descontos_concedidos,
       fig.juros_cobrados,
       fig.abatimento_concedido,
       fig.abatimento_acordo,
       fig.baixa_cancelamento,
       fig.baixa_cancelamento_pagar,
       fig.descontos_obtidos,
       fig.juros_pagos,
       fig.receitas_diversas,
       fig.ajustes_cc,
       fig.receita_liquida - fig.cmv
       - fig.descontos_concedidos
       + fig.juros_cobrados
       - fig.abatimento_concedido
       - fig.abatimento_acordo
       - fig.baixa_cancelamento
       + fig.baixa_cancelamento_pagar
       + fig.descontos_obtidos
       - fig.juros_pagos
       + fig.receitas_diversas
       + fig.ajustes_cc lucro_bruto_atualizado
  from (select tot.receitas_vendas,
               tot.devolucao_vendas,
               tot.estoque_inicial,
               tot.compras,
               tot.devolucao_compras,
               tot.estoque_final,
               nvl(tot.receitas_vendas,0) - nvl(tot.devolucao_vendas,0) receita_liquida,
               nvl(tot.estoque_inicial,0) + nvl(tot.compras,0) - nvl(tot.devolucao_compras,0) - nvl(tot.estoque_final,0) cmv,
               nvl(tot.descontos_concedidos,0) descontos_concedidos,
               nvl(tot.juros_cobrados,0) juros_cobrados,
               nvl(tot.abatimento_concedido,0) abatimento_concedido,
               nvl(tot.abatimento_acordo,0) abatimento_acordo,
               nvl(tot.baixa_cancelamento,0) baixa_cancelamento,
               nvl(tot.baixa_cancelamento_pagar,0) baixa_cancelamento_pagar,
               nvl(tot.descontos_obtidos,0) descontos_obtidos,
               nvl(tot.juros_pagos,0) juros_pagos,
               nvl(tot.receitas_diversas,0) receitas_diversas,
               nvl(tot.ajustes_cc,0) ajustes_cc
          from (select sum(x.receitas_vendas) receitas_vendas,
                       sum(x.devolucao_vendas) devolucao_vendas,
                       sum(x.estoque_inicial) estoque_inicial,
                       sum(x.compras) compras,
                       sum(x.devolucao_compras) devolucao_compras,
                       sum(x.estoque_final) estoque_final,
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
                        -- VALORES PARAMETRIZADOS
                        select :receitas_vendas receitas_vendas,
                               to_number(null) devolucao_vendas,
                               :estoque_inicial estoque_inicial,
                               :compras compras,
                               to_number(null) devolucao_compras,
                               :estoque_final estoque_final,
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
                          from orvex.dual

                        union all

                        -- DEVOLUCAO VENDAS
                        select to_number(null) receitas_vendas,
                               sum(dv.valor) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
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

                        union all

                        -- DEVOLUCAO COMPRAS
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               sum(dc.valor) devolucao_compras,
                               to_number(null) estoque_final,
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

                        union all

                        -- BAIXA TIPO CANCELAMENTO
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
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

                        union all

                        -- ABATIMENTOS E ABATIMENTOS - ACORDO COMERCIAL
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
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

                        union all

                        -- LIQUIDACOES - RECEBER
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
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

                        union all

                        -- OUTRAS RECEITAS
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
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

                        union all

                        -- LIQUIDACOES FORNECEDORES
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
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

                        union all

                        -- LIQUIDACOES - ADTO CLIENTES E CREDITOS INDEFINIDOS
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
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

                        union all

                        -- BAIXA CANCELAMENTO - FORNECEDORES (exceto conversoes e devolucoes)
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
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

                        union all

                        -- ABATIMENTOS - FORNECEDORES
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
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

                        union all

                        -- CREDITOS INDEFINIDOS - DIFERENCA
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
                               to_number(null) descontos_concedidos,
                               to_number(null) juros_cobrados,
                               to_number(null) abatimento_concedido,
                               to_number(null) abatimento_acordo,
                               to_number(null) baixa_cancelamento,
                               to_number(null) baixa_cancelamento_pagar,
                               to_number(null) descontos_obtidos,
                               to_number(null) juros_pagos,
                               to_number(null) receitas_diversas,
                               ac.valor ajustes_cc
                          from (
                                -- @linhas Ls_AjustesCC
                               ) ac
                       ) x) tot) fig
