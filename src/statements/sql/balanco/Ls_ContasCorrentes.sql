-- CONTAS CORRENTES: uma linha por conta ativa do fluxo: o saldo na data base e o saldo anterior
-- (total corrido) menos os debitos e mais os creditos do dia
select cta.codigo_subgrupo,
       cta.descricao_subgrupo,
       cta.detalhes_1,
       cta.codigo_empresa,
       cta.data,
       cta.documento,
       cta.numero,
       cta.contraparte,
       cta.saldo_anterior,
       cta.valor_debito,
       cta.valor_credito,
       cta.saldo_anterior - cta.valor_debito + cta.valor_credito valor
  from (select b.codigo_banco codigo_subgrupo,
               c.nome descricao_subgrupo,
               (c.numero_conta || decode(c.digito, null, null, '-') || c.digito) detalhes_1,
               c.codigo_empresa,
               :data_base data,
               'CONTA CORRENTE' documento,
               c.sequencial_conta_corrente numero,
               b.nome contraparte,
               orvex_fin.saldo_anterior(c.sequencial_conta_corrente,:data_base) saldo_anterior,
               nvl(sc.valor_debito,0) valor_debito,
               nvl(sc.valor_credito,0) valor_credito
          from orvex_fin.conta_corrente c
          join orvex_fin.agencia a on a.codigo_agencia = c.codigo_agencia
          join orvex_fin.banco b on b.codigo_banco = a.codigo_banco
          left join (select s.sequencial_conta_corrente,
                            sum(s.valor_debito) valor_debito,
                            sum(s.valor_credito) valor_credito
                       from orvex_fin.saldo_conta s
                      where s.sequencial_conta_corrente > 0
                        and s.data = :data_base
                      group by s.sequencial_conta_corrente) sc on sc.sequencial_conta_corrente = c.sequencial_conta_corrente
         where c.ativa = 'S'
           and c.incide_fluxo = 1
           and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)) cta
