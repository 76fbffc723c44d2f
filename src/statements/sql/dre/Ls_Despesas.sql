-- DESPESAS: cada lancamento do periodo numa conta do demonstrativo, com o objeto de custo quando
-- listar_objeto_custo e 1: o credito ou o debito e o saldo que entra na linha (credito - debito),
-- e nos pagamentos e compensacoes o valor pago e a parte do rateio no titulo que o dividem
select u.*,
       nvl(u.valor_credito,0) - nvl(u.valor_debito,0) valor
  from (
        -- CONTRA PARTIDA DRE - MOVIMENTO BANCARIO
        select c.conta codigo_conta,
               c.descricao descricao_conta,
               o.codigo_objeto_custo,
               o.descricao descricao_objeto_custo,
               cc.codigo_empresa,
               m.data,
               'MOVIMENTO BANCARIO' documento,
               m.numero_documento numero,
               h.descricao contraparte,
               to_number(null) valor_pago,
               to_number(null) parte,
               decode(e.tipo,'C',m.valor,null) valor_credito,
               decode(e.tipo,'D',m.valor,null) valor_debito
          from orvex_fin.movimento_bancario m
          join orvex_fin.especie_movimento e on e.codigo_especie_movimento = m.codigo_especie_movimento
          join orvex_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
          join orvex_fin.historico_bancario h on h.codigo_historico = m.codigo_historico
          join orvex_fis.conta_contabil c on c.conta = NVL(m.codigo_empenho,h.codigo_empenho)
          left join orvex_ger.objeto_custo o on o.codigo_objeto_custo = decode(:listar_objeto_custo,1,m.codigo_objeto_custo,null)
         where e.tipo in ('C','D')
           and NVL(m.codigo_empenho,h.codigo_empenho) not in (1074) -- contas contabeis a desconsiderar
           and h.transferencia = 0 -- os movimentos de transferencia terao um tratamento a parte
           and cc.sequencial_conta_corrente not in (66, 76)
           and cc.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
           and m.data between :data_inicial and :data_final
           and m.origem not in ('P','R')

        union all

        -- PAGAMENTOS DESPESAS - CONTRA PARTIDA EM DRE
        select c.conta codigo_conta,
               c.descricao descricao_conta,
               o.codigo_objeto_custo,
               o.descricao descricao_objeto_custo,
               cc.codigo_empresa,
               m.data,
               'TITULO A PAGAR' documento,
               t.numero_titulo numero,
               f.razao_social contraparte,
               pg.valor_liquido valor_pago,
               -- titulo de valor zero nao tem rateio (nullif evita a divisao por zero)
               ctp.valor / nullif(t.valor,0) parte,
               null valor_credito,
               pg.valor_liquido * (ctp.valor / nullif(t.valor,0)) valor_debito
          from orvex_fin.movimento_bancario m
          join orvex_fin.especie_movimento e on e.codigo_especie_movimento = m.codigo_especie_movimento
          join orvex_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
          join orvex_fin.historico_bancario h on h.codigo_historico = m.codigo_historico
          join orvex_fin.pagamento_titulo pg on pg.sequencial_movimento_bancario = m.sequencial_movimento_bancario
          join orvex_fin.titulo_pagar t on t.sequencial_titulo_pagar = pg.sequencial_titulo_pagar
          join orvex_fin.custo_titulo_pagar ctp on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
          join orvex_fis.conta_contabil c on c.conta = ctp.codigo_empenho
          left join orvex_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor
          left join orvex_ger.objeto_custo o on o.codigo_objeto_custo = decode(:listar_objeto_custo,1,ctp.codigo_objeto_custo,null)
         where ctp.codigo_empenho <> 57
           and ctp.codigo_empenho not in (49, 362, 1021, 1006, 1008, 1061, 128, 1067, 1071, 1073) -- contas de emprestimos
           and t.origem <> 'A'
           and cc.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
           and m.data between :data_inicial and :data_final

        union all

        -- CONTRA PARTIDA DRE - COMPENSACAO DE ADTO FORNECEDORES
        select c.conta codigo_conta,
               c.descricao descricao_conta,
               o.codigo_objeto_custo,
               o.descricao descricao_objeto_custo,
               t.codigo_empresa,
               n.data_entrada data,
               'TITULO A PAGAR' documento,
               t.numero_titulo numero,
               f.razao_social contraparte,
               vn.valor_pago,
               ctp.valor / nullif(t.valor,0) parte,
               null valor_credito,
               decode(ctp.codigo_empenho,57,to_number(null), vn.valor_pago * (ctp.valor / nullif(t.valor,0) )) valor_debito
          from orvex_fin.titulo_pagar t
          join orvex_fin.custo_titulo_pagar ctp on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
          join orvex_fis.conta_contabil c on c.conta = ctp.codigo_empenho
          join orvex_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor
          join orvex_fin.adiantamento_fornecedor adf on adf.sequencial_titulo_pagar = t.sequencial_titulo_pagar
          join orvex_mat.vencimentos_nota vn on vn.id_adiantamento_fornecedor = adf.id_adiantamento_fornecedor
          join orvex_mat.nota_entrada n on n.sequencial_nota_entrada = vn.sequencial_nota_entrada
          left join orvex_ger.objeto_custo o on o.codigo_objeto_custo = decode(:listar_objeto_custo,1,ctp.codigo_objeto_custo,null)
         where ctp.codigo_empenho <> 57
           and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
           and n.data_entrada between :data_inicial and :data_final
       ) u
