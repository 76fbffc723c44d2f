-- Os acertos do lucro bruto por coluna (as chaves de Qr_RelatorioColunas): devolucoes,
-- descontos, juros, abatimentos, baixas, outras receitas e creditos indefinidos. Cada linha de
-- origem somada por empresa e data e so entao levada as colunas de sua empresa e periodo. Uma
-- coluna sem nenhuma linha nao aparece
select x.coluna,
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
          from (select dv.codigo_empresa,
                       dv.data,
                       sum(dv.valor) valor
                  from (
                        -- @linhas Ls_DevolucaoVendas
                       ) dv
                 group by dv.codigo_empresa, dv.data) dv
          join (
                -- @linhas Ls_ColunasEmpresas
               ) col on col.codigo_empresa = dv.codigo_empresa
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
          from (select dc.codigo_empresa,
                       dc.data,
                       sum(dc.valor) valor
                  from (
                        -- @linhas Ls_DevolucaoCompras
                       ) dc
                 group by dc.codigo_empresa, dc.data) dc
          join (
                -- @linhas Ls_ColunasEmpresas
               ) col on col.codigo_empresa = dc.codigo_empresa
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
          from (select br.codigo_empresa,
                       br.data,
                       sum(br.valor) valor
                  from (
                        -- @linhas Ls_BaixasReceber
                       ) br
                 group by br.codigo_empresa, br.data) br
          join (
                -- @linhas Ls_ColunasEmpresas
               ) col on col.codigo_empresa = br.codigo_empresa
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
          from (select ab.codigo_empresa,
                       ab.data,
                       sum(ab.abatimento_concedido) abatimento_concedido,
                       sum(ab.abatimento_acordo) abatimento_acordo
                  from (
                        -- @linhas Ls_Abatimentos
                       ) ab
                 group by ab.codigo_empresa, ab.data) ab
          join (
                -- @linhas Ls_ColunasEmpresas
               ) col on col.codigo_empresa = ab.codigo_empresa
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
          from (select lr.codigo_empresa,
                       lr.data,
                       sum(lr.descontos_concedidos) descontos_concedidos,
                       sum(lr.juros_cobrados) juros_cobrados
                  from (
                        -- @linhas Ls_LiquidacoesReceber
                       ) lr
                 group by lr.codigo_empresa, lr.data) lr
          join (
                -- @linhas Ls_ColunasEmpresas
               ) col on col.codigo_empresa = lr.codigo_empresa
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
          from (select rd.codigo_empresa,
                       rd.data,
                       sum(rd.valor) valor
                  from (
                        -- @linhas Ls_ReceitasDiversas
                       ) rd
                 group by rd.codigo_empresa, rd.data) rd
          join (
                -- @linhas Ls_ColunasEmpresas
               ) col on col.codigo_empresa = rd.codigo_empresa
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
          from (select lp.codigo_empresa,
                       lp.data,
                       sum(lp.descontos_obtidos) descontos_obtidos,
                       sum(lp.juros_pagos) juros_pagos
                  from (
                        -- @linhas Ls_LiquidacoesPagar
                       ) lp
                 group by lp.codigo_empresa, lp.data) lp
          join (
                -- @linhas Ls_ColunasEmpresas
               ) col on col.codigo_empresa = lp.codigo_empresa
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
          from (select ci.codigo_empresa,
                       ci.data,
                       sum(ci.acrescimo) acrescimo,
                       sum(ci.desconto) desconto
                  from (
                        -- @linhas Ls_CreditosIdentificados
                       ) ci
                 group by ci.codigo_empresa, ci.data) ci
          join (
                -- @linhas Ls_ColunasEmpresas
               ) col on col.codigo_empresa = ci.codigo_empresa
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
          from (select bp.codigo_empresa,
                       bp.data,
                       sum(bp.valor) valor
                  from (
                        -- @linhas Ls_BaixasPagar
                       ) bp
                 group by bp.codigo_empresa, bp.data) bp
          join (
                -- @linhas Ls_ColunasEmpresas
               ) col on col.codigo_empresa = bp.codigo_empresa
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
          from (select ap.codigo_empresa,
                       ap.data,
                       sum(ap.descontos_obtidos) descontos_obtidos
                  from (
                        -- @linhas Ls_AbatimentosPagar
                       ) ap
                 group by ap.codigo_empresa, ap.data) ap
          join (
                -- @linhas Ls_ColunasEmpresas
               ) col on col.codigo_empresa = ap.codigo_empresa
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
          from (select ac.codigo_empresa,
                       ac.data,
                       sum(ac.valor) valor
                  from (
                        -- @linhas Ls_AjustesCC
                       ) ac
                 group by ac.codigo_empresa, ac.data) ac
          join (
                -- @linhas Ls_ColunasEmpresas
               ) col on col.codigo_empresa = ac.codigo_empresa
                    and ac.data between col.inicio and col.fim
         group by col.coluna
       ) x
 group by x.coluna
 order by x.coluna
