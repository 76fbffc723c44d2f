-- MOVIMENTOS DE UMA CONTA CORRENTE ate a data base: o saldo inicial da conta, depois cada
-- movimento de credito (+) ou debito (-) ate o fim do dia. A suite mantem destes movimentos o
-- total corrido que o saldo anterior le (saldo_conta)
select mc.data,
       mc.documento,
       mc.numero,
       mc.valor,
       mc.historico
  from (select null data,
               'SALDO INICIAL' documento,
               null numero,
               c.nome historico,
               c.saldo_inicial valor,
               0 ordem,
               0 sequencial
          from orvex_fin.conta_corrente c
         where c.sequencial_conta_corrente = :conta
           and c.codigo_empresa in (select numero from orvex.clausula_in ci where ci.chave = 1)
        union all
        select m.data,
               e.descricao documento,
               m.numero_documento numero,
               (h.descricao || decode(m.complemento, null, null, ' ') || m.complemento) historico,
               decode(e.tipo, 'C', m.valor, -m.valor) valor,
               1 ordem,
               m.sequencial_movimento_bancario sequencial
          from orvex_fin.movimento_bancario m
          join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
          join orvex_fin.especie_movimento e on e.codigo_especie_movimento = m.codigo_especie_movimento
          left join orvex_fin.historico_bancario h on h.codigo_historico = m.codigo_historico
         where m.sequencial_conta_corrente = :conta
           and m.data < trunc(to_date(:data_base)) + 1
           and e.tipo in ('C', 'D')
           and c.codigo_empresa in (select numero from orvex.clausula_in ci where ci.chave = 1)) mc
 order by mc.ordem, mc.data, mc.sequencial
