-- DEVOLUCOES DE VENDAS: cada devolucao de venda ate a data base e cada contrapartida dela
-- (abatimento, estorno, compensacao, ressarcimento), uma parcela por linha, com o sinal com que
-- entra no saldo
select 1 codigo_subgrupo,
       dev.codigo_empresa,
       dev.data,
       dev.documento,
       dev.numero,
       dev.devolucao,
       dev.abatimento,
       dev.estorno,
       dev.compensado,
       dev.ressarcido,
       dev.ressarcido_manual,
       nvl(dev.devolucao,0) - nvl(dev.abatimento,0) + nvl(dev.estorno,0)
       - nvl(dev.compensado,0) - nvl(dev.ressarcido,0) - nvl(dev.ressarcido_manual,0) valor
  from (
        -- DEVOLUCOES
        select ne.codigo_empresa,
               ne.data_entrada data,
               'NOTA DE DEVOLUCAO' documento,
               ne.numero_nota numero,
               ne.valor_total devolucao,
               null abatimento,
               null estorno,
               null compensado,
               null ressarcido,
               null ressarcido_manual
          from orvex_mat.nota_entrada ne
          join (select distinct b.sequencial_nota_entrada, b.codigo_cliente
                  from orvex_ven.boletim_ocorrencia_dev b) bo on bo.sequencial_nota_entrada = ne.sequencial_nota_entrada
         where ne.data_entrada <= :data_base
           and ne.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

        union all

        -- CONTRA PARTIDA - INSTRUCAO ABATIMENTO (DENTRO DO PERIODO)
        select ne.codigo_empresa,
               i.data data,
               'INSTRUCAO ABATIMENTO' documento,
               ne.numero_nota numero,
               null devolucao,
               to_number(i.complemento) abatimento,
               null estorno,
               null compensado,
               null ressarcido,
               null ressarcido_manual
          from orvex_fin.instrucao_titulo i
          join orvex_fin.instrucao_cobranca ic on ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
          join orvex_ven.boletim_ocorrencia_dev b on b.id_boletim_ocorrencia_dev = i.id_boletim_ocorrencia_dev
          join orvex_mat.nota_entrada ne on ne.sequencial_nota_entrada = b.sequencial_nota_entrada
         where ic.tipo_modificacao = 'A'
           and i.data <= :data_base
           and ne.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

        union all

        -- CONTRA PARTIDA - INSTRUCAO ESTORNO
        select ne.codigo_empresa,
               i.data data,
               'INSTRUCAO ESTORNO' documento,
               ne.numero_nota numero,
               null devolucao,
               null abatimento,
               to_number(i.complemento) estorno,
               null compensado,
               null ressarcido,
               null ressarcido_manual
          from orvex_fin.instrucao_titulo i
          join orvex_fin.instrucao_cobranca ic on ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
          join orvex_ven.boletim_ocorrencia_dev b on b.id_boletim_ocorrencia_dev = i.id_boletim_ocorrencia_dev
          join orvex_mat.nota_entrada ne on ne.sequencial_nota_entrada = b.sequencial_nota_entrada
         where ic.tipo_modificacao = 'S'
           and i.data <= :data_base
           and ne.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

        union all

        -- CONTRA PARTIDA - TITULOS A PAGAR (COMPENSADO)
        select ne.codigo_empresa,
               p.data data,
               'PAGAMENTO FATURA' documento,
               ne.numero_nota numero,
               null devolucao,
               null abatimento,
               null estorno,
               p.valor_bruto compensado,
               null ressarcido,
               null ressarcido_manual
          from orvex_mat.nota_entrada ne
          join (select distinct trp.sequencial_nota_entrada, tpe.id_pagamento_fatura
                  from orvex_fin.transacao_receber_pagar trp
                  join orvex_fin.transacao_pagar_efetuada tpe on tpe.id_transacao_pagamento = trp.id_transacao_pagamento) tx
            on tx.sequencial_nota_entrada = ne.sequencial_nota_entrada
          join orvex_fin.pagamento_fatura p on p.id_pagamento_fatura = tx.id_pagamento_fatura
         where ne.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
           and exists (select 1
                         from orvex_ven.boletim_ocorrencia_dev b
                         join orvex_fin.cliente cl on cl.codigo_cliente = b.codigo_cliente
                        where b.sequencial_nota_entrada = ne.sequencial_nota_entrada)
           and p.data <= :data_base

        union all

        -- CONTRA PARTIDA - TITULOS A PAGAR (RESSARCIDO)
        select t.codigo_empresa,
               p.data data,
               'PAGAMENTO TITULO' documento,
               t.numero_titulo numero,
               null devolucao,
               null abatimento,
               null estorno,
               null compensado,
               p.valor_bruto ressarcido,
               null ressarcido_manual
          from orvex_fin.pagamento_titulo p
          join orvex_fin.titulo_pagar t on t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
         where t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
           -- titulos das notas de devolucao em in, e nao em exists por pagamento: os pagamentos
           -- sao lidos so desses titulos, e nao todos os ate a data base
           and t.sequencial_titulo_pagar in (select vn.sequencial_titulo_pagar
                                               from orvex_mat.vencimentos_nota vn
                                               join orvex_ven.boletim_ocorrencia_dev b on b.sequencial_nota_entrada = vn.sequencial_nota_entrada)
           and p.data <= :data_base

        union all

        -- CONTRA PARTIDA - MOVIMENTO BANCARIO RESSARCIMENTO DEV
        select cc.codigo_empresa,
               m.data data,
               'MOVIMENTO BANCARIO' documento,
               m.sequencial_movimento_bancario numero,
               null devolucao,
               null abatimento,
               null estorno,
               null compensado,
               null ressarcido,
               m.valor ressarcido_manual
          from orvex_fin.movimento_bancario m
          join orvex_fin.especie_movimento e on e.codigo_especie_movimento = m.codigo_especie_movimento
          join orvex_fin.historico_bancario h on h.codigo_historico = m.codigo_historico
          join orvex_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
          join orvex_fis.conta_contabil c on c.conta = NVL(m.codigo_empenho,h.codigo_empenho)
         where m.codigo_historico = 453
           and e.tipo in ('C','D')
           and h.transferencia = 0
           and cc.sequencial_conta_corrente not in (66, 76)
           and cc.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
           and m.data <= :data_base
           and m.origem not in ('P','R')) dev
