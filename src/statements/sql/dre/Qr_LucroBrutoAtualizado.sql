-- O lucro bruto atualizado de uma coluna: as vendas, compras e estoques de Qr_Relatorio e os
-- acertos de Qr_LucroBrutoAtualizadoColunas chegam como parametros (nulos onde nao ha linhas)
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
          from (select :receitas_vendas receitas_vendas,
                       :devolucao_vendas devolucao_vendas,
                       :estoque_inicial estoque_inicial,
                       :compras compras,
                       :devolucao_compras devolucao_compras,
                       :estoque_final estoque_final,
                       :descontos_concedidos descontos_concedidos,
                       :juros_cobrados juros_cobrados,
                       :abatimento_concedido abatimento_concedido,
                       :abatimento_acordo abatimento_acordo,
                       :baixa_cancelamento baixa_cancelamento,
                       :baixa_cancelamento_pagar baixa_cancelamento_pagar,
                       :descontos_obtidos descontos_obtidos,
                       :juros_pagos juros_pagos,
                       :receitas_diversas receitas_diversas,
                       :ajustes_cc ajustes_cc
                  from orvex.dual) tot) fig
