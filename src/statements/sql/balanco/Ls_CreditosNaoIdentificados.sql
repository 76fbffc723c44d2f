-- CREDITOS NAO IDENTIFICADOS: cada credito indefinido de um movimento de conta das empresas, nao
-- estornado, com valor em aberto: o valor menos o identificado por recebimentos, cheques
-- pre-datados e devolucoes ate a data base (o indevido devolvido ate ela, por inteiro)
select 2 codigo_subgrupo,
       cni.codigo_empresa,
       cni.data,
       'CREDITO INDEFINIDO' documento,
       cni.id_credito_indefinido numero,
       cl.razao_social contraparte,
       cni.valor_credito,
       cni.identificado,
       cni.saldo_credito valor
  from (select idt.codigo_empresa,
               idt.data,
               idt.codigo_cliente,
               idt.id_credito_indefinido,
               idt.usuario_estorno,
               idt.valor valor_credito,
               sum(idt.identificado) identificado,
               idt.valor - sum(idt.identificado) saldo_credito
          from (select 'Titulo' tipo_identificacao,
                       c.codigo_empresa,
                       m.data,
                       ci.codigo_cliente,
                       ci.id_credito_indefinido,
                       ci.valor,
                       ci.usuario_estorno,
                       nvl(r.valor_liquido, 0) identificado
                  from orvex_fin.credito_indefinido ci
                  join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                  join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
                  left join orvex_fin.credito_identificado cid on cid.id_credito_indefinido = ci.id_credito_indefinido
                  left join orvex_fin.recebimento_titulo r on r.id_recebimento_titulo = cid.id_recebimento_titulo
                                                          and r.data <= :data_base
                 where ci.tipo = 'I'
                   and m.data <= :data_base
                   and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

                union all

                select 'Cheque' tipo_identificacao,
                       c.codigo_empresa,
                       m.data,
                       ci.codigo_cliente,
                       ci.id_credito_indefinido,
                       ci.valor,
                       ci.usuario_estorno,
                       cp.valor_liquido identificado
                  from orvex_fin.credito_indefinido ci
                  join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                  join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
                  join orvex_fin.movimento_cheque_pre cp on cp.sequencial_movimento_bancario = m.sequencial_movimento_bancario
                 where ci.tipo = 'I'
                   and m.data <= :data_base
                   and nvl(cp.data, m.data) <= :data_base
                   and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

                union all

                select 'Devolucao' tipo_identificacao,
                       c.codigo_empresa,
                       m.data,
                       ci.codigo_cliente,
                       ci.id_credito_indefinido,
                       ci.valor,
                       ci.usuario_estorno,
                       md.valor identificado
                  from orvex_fin.credito_indefinido ci
                  join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                  join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
                  join orvex_fin.credito_identificado_devolucao d on d.id_credito_indefinido = ci.id_credito_indefinido
                  join orvex_fin.movimento_bancario md on md.sequencial_movimento_bancario = d.sequencial_movimento_bancario
                 where ci.tipo = 'I'
                   and m.data <= :data_base
                   and md.data <= :data_base
                   and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

                union all

                select 'Pendente' tipo_identificacao,
                       c.codigo_empresa,
                       m.data,
                       ci.codigo_cliente,
                       ci.id_credito_indefinido,
                       ci.valor,
                       ci.usuario_estorno,
                       0 identificado
                  from orvex_fin.credito_indefinido ci
                  join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                  join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
                 where ci.tipo = 'I'
                   and m.data <= :data_base
                   and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                   and not exists (select 1
                                     from orvex_fin.credito_identificado cid
                                     join orvex_fin.recebimento_titulo r on r.id_recebimento_titulo = cid.id_recebimento_titulo
                                    where cid.id_credito_indefinido = ci.id_credito_indefinido
                                      and r.data <= :data_base)
                   and not exists (select 1
                                     from orvex_fin.movimento_cheque_pre cp
                                    where cp.sequencial_movimento_bancario = m.sequencial_movimento_bancario
                                      and nvl(cp.data, m.data) <= :data_base)
                   and not exists (select 1
                                     from orvex_fin.credito_identificado_devolucao d
                                     join orvex_fin.movimento_bancario md on md.sequencial_movimento_bancario = d.sequencial_movimento_bancario
                                    where d.id_credito_indefinido = ci.id_credito_indefinido
                                      and md.data <= :data_base)

                union all

                select 'Pendente Indevido' tipo_identificacao,
                       c.codigo_empresa,
                       m.data,
                       ci.codigo_cliente,
                       ci.id_credito_indefinido,
                       ci.valor,
                       ci.usuario_estorno,
                       0 identificado
                  from orvex_fin.credito_indefinido ci
                  join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                  join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
                 where ci.tipo = 'V'
                   and m.data <= :data_base
                   and (ci.data_devolucao is null or ci.data_devolucao >= :data_base)
                   and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)

                union all

                select 'Devolucao Indevido' tipo_identificacao,
                       c.codigo_empresa,
                       m.data,
                       ci.codigo_cliente,
                       ci.id_credito_indefinido,
                       ci.valor,
                       ci.usuario_estorno,
                       ci.valor identificado
                  from orvex_fin.credito_indefinido ci
                  join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
                  join orvex_fin.conta_corrente c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
                 where ci.tipo = 'V'
                   and ci.data_devolucao <= :data_base
                   and c.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)) idt
         group by idt.codigo_empresa, idt.data, idt.codigo_cliente, idt.id_credito_indefinido, idt.valor,
                  idt.usuario_estorno) cni
  left join orvex_fin.cliente cl on cl.codigo_cliente = cni.codigo_cliente
 where round(cni.saldo_credito, 6) > 0
   and cni.usuario_estorno is null
