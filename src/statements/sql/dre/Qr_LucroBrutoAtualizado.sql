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
                               sum(ne.valor_total) devolucao_vendas,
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
                          from orvex_mat.nota_entrada ne
                         where exists (select 1
                                         from orvex_ven.boletim_ocorrencia_dev bo
                                         join orvex_fin.cliente c on c.codigo_cliente = bo.codigo_cliente
                                        where bo.sequencial_nota_entrada = ne.sequencial_nota_entrada)
                           and ne.data_entrada between :data_inicial and :data_final
                           and ne.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

                        union all

                        -- DEVOLUCAO COMPRAS
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               sum(ns.valor_total) devolucao_compras,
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
                          from orvex_mat.nota_saida ns
                          join orvex_mat.nota_devolucao d on d.sequencial_nota_saida = ns.sequencial_nota_saida
                          left join orvex_mat.fornecedor f on f.codigo_fornecedor = ns.codigo_fornecedor
                         where ns.situacao = 'I'
                           and ns.data_emissao between :data_inicial and :data_final
                           and ns.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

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
                               sum(r.valor_bruto) baixa_cancelamento,
                               to_number(null) baixa_cancelamento_pagar,
                               to_number(null) descontos_obtidos,
                               to_number(null) juros_pagos,
                               to_number(null) receitas_diversas,
                               to_number(null) ajustes_cc
                          from orvex_fin.titulo_receber t
                          join orvex_fin.especie_titulo et on et.codigo_especie_titulo = t.codigo_especie_titulo
                          join orvex_fin.cliente c on c.codigo_cliente = t.codigo_cliente
                          join orvex_fin.especie_cobranca es on es.id_especie_cobranca = t.id_especie_cobranca
                          join orvex_fis.conta_contabil e on e.conta = t.codigo_empenho
                          left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
                          left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
                          join orvex_fin.recebimento_fatura r on r.sequencial_titulo_receber = t.sequencial_titulo_receber
                          join orvex_fin.tipo_baixa tb on tb.codigo_tipo_baixa = r.codigo_tipo_baixa
                         where t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                           and t.origem in ('F','O','D')
                           and nvl(ns.situacao,'I') = 'I'
                           and tb.tipo <> 'V'
                           and r.data between :data_inicial and :data_final

                        union all

                        -- ABATIMENTOS
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
                               to_number(null) descontos_concedidos,
                               to_number(null) juros_cobrados,
                               sum(to_number(i.complemento)) abatimento_concedido,
                               to_number(null) abatimento_acordo,
                               to_number(null) baixa_cancelamento,
                               to_number(null) baixa_cancelamento_pagar,
                               to_number(null) descontos_obtidos,
                               to_number(null) juros_pagos,
                               to_number(null) receitas_diversas,
                               to_number(null) ajustes_cc
                          from orvex_fin.instrucao_titulo i
                          join orvex_fin.instrucao_cobranca ic on ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
                          join orvex_fin.titulo_receber t on t.sequencial_titulo_receber = i.sequencial_titulo_receber
                          join orvex_fin.cliente c on c.codigo_cliente = t.codigo_cliente
                          join orvex_fin.especie_cobranca es on es.id_especie_cobranca = t.id_especie_cobranca
                          join orvex_fis.conta_contabil e on e.conta = t.codigo_empenho
                          left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
                          left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
                         where t.origem in ('F','O','D')
                           and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                           and nvl(ns.situacao,'I') = 'I'
                           and ic.campo_modificacao = 'A'
                           and ic.tipo_modificacao = 'A'
                           and ic.codigo_instrucao_cobranca not in (12, 36)
                           and i.data between :data_inicial and :data_final

                        union all

                        -- ABATIMENTOS - ACORDO COMERCIAL
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
                               to_number(null) descontos_concedidos,
                               to_number(null) juros_cobrados,
                               to_number(null) abatimento_concedido,
                               sum(to_number(i.complemento)) abatimento_acordo,
                               to_number(null) baixa_cancelamento,
                               to_number(null) baixa_cancelamento_pagar,
                               to_number(null) descontos_obtidos,
                               to_number(null) juros_pagos,
                               to_number(null) receitas_diversas,
                               to_number(null) ajustes_cc
                          from orvex_fin.instrucao_titulo i
                          join orvex_fin.instrucao_cobranca ic on ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
                          join orvex_fin.titulo_receber t on t.sequencial_titulo_receber = i.sequencial_titulo_receber
                          join orvex_fin.cliente c on c.codigo_cliente = t.codigo_cliente
                          join orvex_fin.especie_cobranca es on es.id_especie_cobranca = t.id_especie_cobranca
                          join orvex_fis.conta_contabil e on e.conta = t.codigo_empenho
                          left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
                          left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
                         where t.origem in ('F','O','D')
                           and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                           and nvl(ns.situacao,'I') = 'I'
                           and ic.campo_modificacao = 'A'
                           and ic.tipo_modificacao = 'A'
                           and ic.codigo_instrucao_cobranca = 36 -- acordo comercial
                           and i.data between :data_inicial and :data_final

                        union all

                        -- LIQUIDACOES - RECEBER
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
                               sum(r.desconto1 + r.desconto2) descontos_concedidos,
                               sum(r.acrescimo1 + r.acrescimo2) juros_cobrados,
                               to_number(null) abatimento_concedido,
                               to_number(null) abatimento_acordo,
                               to_number(null) baixa_cancelamento,
                               to_number(null) baixa_cancelamento_pagar,
                               to_number(null) descontos_obtidos,
                               to_number(null) juros_pagos,
                               to_number(null) receitas_diversas,
                               to_number(null) ajustes_cc
                          -- juncoes internas em cross join com a condicao no where (as mesmas linhas): a ordem
                          -- fica a escrita, recebimentos do periodo por fora, e com as tabelas pequenas por fora o
                          -- otimizador chegava a percorrer os recebimentos uma vez por combinacao delas
                          from orvex_fin.recebimento_titulo r
                         cross join orvex_fin.titulo_receber t
                         cross join orvex_fin.cliente c
                         cross join orvex_fin.especie_cobranca es
                         cross join orvex_fis.conta_contabil e
                          left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
                          left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
                         cross join orvex_fin.tipo_baixa tb
                         cross join orvex_fin.movimento_bancario m
                         cross join orvex_fin.conta_corrente cc
                         where t.sequencial_titulo_receber = r.sequencial_titulo_receber
                           and c.codigo_cliente = t.codigo_cliente
                           and es.id_especie_cobranca = t.id_especie_cobranca
                           and e.conta = t.codigo_empenho
                           and tb.codigo_tipo_baixa = r.codigo_tipo_baixa
                           and m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
                           and cc.sequencial_conta_corrente = m.sequencial_conta_corrente
                           and t.origem in ('F','O','D','T')
                           -- especie do titulo em exists (chave primaria, mesma condicao da juncao): com
                           -- tantas tabelas o otimizador tendia a varrer as especies antes dos recebimentos
                           and exists (select 1
                                         from orvex_fin.especie_titulo et
                                        where et.codigo_especie_titulo = t.codigo_especie_titulo)
                           and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                           and nvl(ns.situacao,'I') = 'I'
                           and r.data between :data_inicial and :data_final
                           -- so descontos e acrescimos somam aqui: um recebimento sem eles soma zero, e deixa-lo de
                           -- fora evita as buscas das juncoes para a maioria dos recebimentos (mesmas somas)
                           and (r.desconto1 + r.desconto2 <> 0 or r.acrescimo1 + r.acrescimo2 <> 0)
                           and not exists (select 1
                                             from orvex_fin.credito_identificado cid
                                            where cid.id_recebimento_titulo = r.id_recebimento_titulo)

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
                               sum(t.valor) receitas_diversas,
                               to_number(null) ajustes_cc
                          from orvex_fin.titulo_receber t
                          join orvex_fin.cliente c on c.codigo_cliente = t.codigo_cliente
                          join orvex_fin.especie_cobranca es on es.id_especie_cobranca = t.id_especie_cobranca
                          join orvex_fis.conta_contabil e on e.conta = t.codigo_empenho
                          left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
                          left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
                         where t.origem = 'D'
                           and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                           and nvl(ns.situacao,'I') = 'I'
                           and t.data_emissao between :data_inicial and :data_final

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
                               -- titulo de valor zero nao tem rateio (nullif evita a divisao por zero)
                               sum(round((pg.desconto1 + pg.desconto2) * (ctp.valor / nullif(t.valor,0) ),2)) descontos_obtidos,
                               sum(pg.acrescimo1 + pg.acrescimo2) juros_pagos,
                               to_number(null) receitas_diversas,
                               to_number(null) ajustes_cc
                          from orvex_fin.pagamento_titulo pg
                          join orvex_fin.titulo_pagar t on t.sequencial_titulo_pagar = pg.sequencial_titulo_pagar
                          join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = pg.sequencial_movimento_bancario
                          join orvex_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
                          join orvex_fin.tipo_baixa tb on tb.codigo_tipo_baixa = pg.codigo_tipo_baixa
                          join orvex_fin.custo_titulo_pagar ctp on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                          join orvex_fis.conta_contabil cb on cb.conta = ctp.codigo_empenho
                          join orvex_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor
                         where ctp.codigo_empenho = 57 -- fixo ate a definicao do grupo financeiro do passivo
                           and t.origem <> 'A'
                           and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                           and pg.data between :data_inicial and :data_final
                           -- pagamentos sem desconto nem acrescimo somam zero: fora, como nas liquidacoes a receber
                           and (pg.desconto1 + pg.desconto2 <> 0 or pg.acrescimo1 + pg.acrescimo2 <> 0)

                        union all

                        -- LIQUIDACOES - ADTO CLIENTES E CREDITOS INDEFINIDOS
                        select to_number(null) receitas_vendas,
                               to_number(null) devolucao_vendas,
                               to_number(null) estoque_inicial,
                               to_number(null) compras,
                               to_number(null) devolucao_compras,
                               to_number(null) estoque_final,
                               to_number(null) descontos_concedidos,
                               sum(r.acrescimo1 + r.acrescimo2) - sum(r.desconto1 + r.desconto2) juros_cobrados,
                               to_number(null) abatimento_concedido,
                               to_number(null) abatimento_acordo,
                               to_number(null) baixa_cancelamento,
                               to_number(null) baixa_cancelamento_pagar,
                               to_number(null) descontos_obtidos,
                               to_number(null) juros_pagos,
                               to_number(null) receitas_diversas,
                               to_number(null) ajustes_cc
                          from orvex_fin.recebimento_titulo r
                          join orvex_fin.credito_identificado cid on cid.id_recebimento_titulo = r.id_recebimento_titulo
                          join orvex_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber
                          join orvex_fin.cliente c on c.codigo_cliente = t.codigo_cliente
                          join orvex_fis.conta_contabil e on e.conta = t.codigo_empenho
                          left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
                          left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
                          join orvex_fin.credito_indefinido ci on ci.id_credito_indefinido = cid.id_credito_indefinido
                          join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                          join orvex_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
                         where t.origem in ('F','O','D')
                           and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                           and nvl(ns.situacao,'I') = 'I'
                           -- os recebimentos de creditos identificados sao poucos: partir deles, e nao do
                           -- periodo (+r.data), e conferir especie de cobranca e tipo de baixa em exists
                           -- (chaves primarias, mesma condicao da juncao)
                           and +r.data between :data_inicial and :data_final
                           and exists (select 1
                                         from orvex_fin.especie_cobranca es
                                        where es.id_especie_cobranca = t.id_especie_cobranca)
                           and exists (select 1
                                         from orvex_fin.tipo_baixa tb
                                        where tb.codigo_tipo_baixa = r.codigo_tipo_baixa)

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
                               sum(round(pg.valor_bruto * (ctp.valor / nullif(t.valor,0) ),2)) baixa_cancelamento_pagar,
                               to_number(null) descontos_obtidos,
                               to_number(null) juros_pagos,
                               to_number(null) receitas_diversas,
                               to_number(null) ajustes_cc
                          from orvex_fin.pagamento_fatura pg
                          join orvex_fin.titulo_pagar t on t.sequencial_titulo_pagar = pg.sequencial_titulo_pagar
                          join orvex_fin.custo_titulo_pagar ctp on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                          join orvex_fis.conta_contabil cb on cb.conta = ctp.codigo_empenho
                          join orvex_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor
                          join orvex_fin.tipo_baixa tb on tb.codigo_tipo_baixa = pg.codigo_tipo_baixa
                         where ctp.codigo_empenho = 57
                           and tb.tipo <> 'V'
                           and not exists (select 1
                                             from orvex_mat.nota_devolucao_abatimento nda
                                            where nda.id_pagamento_fatura = pg.id_pagamento_fatura)
                           and t.origem <> 'A'
                           and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                           and pg.data between :data_inicial and :data_final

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
                               sum(round(to_number(h.complemento) * (ctp.valor / nullif(t.valor,0) ),2)) descontos_obtidos,
                               to_number(null) juros_pagos,
                               to_number(null) receitas_diversas,
                               to_number(null) ajustes_cc
                          from orvex_fin.historico_ocorrencia h
                          join orvex_fin.ocorrencia_pagar o on o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
                          join orvex_fin.titulo_pagar t on t.sequencial_titulo_pagar = h.sequencial_titulo_pagar
                          join orvex_fin.custo_titulo_pagar ctp on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                          join orvex_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor
                         where ctp.codigo_empenho = 57
                           and t.origem <> 'A'
                           and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                           and o.atualiza_titulo = 1
                           and o.campo_modificacao = 'A'
                           and o.tipo_modificacao = 'S'
                           and o.id_ocorrencia_pagar = 5 -- abatimentos
                           and h.data between :data_inicial and :data_final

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
                               m.valor - ci.valor ajustes_cc
                          from orvex_fin.movimento_bancario m
                          join orvex_fin.especie_movimento e on e.codigo_especie_movimento = m.codigo_especie_movimento
                          join orvex_fin.historico_bancario h on h.codigo_historico = m.codigo_historico
                          join orvex_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
                          join orvex_fin.credito_indefinido ci on ci.sequencial_movimento_bancario = m.sequencial_movimento_bancario
                         where ci.tipo in ('A','I')
                           and cc.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                           and m.data between :data_inicial and :data_final
                       ) x) tot) fig
