-- BAIXAS DE UM TITULO A RECEBER ate a data base: o valor do titulo, depois cada recebimento (o valor bruto
-- baixado, com o desconto e o acrescimo dele) e cada baixa sem dinheiro, a menos. O valor em
-- aberto da suite (pkg_titulo_receber.valor_aberto) e o titulo menos estas baixas, nunca abaixo de zero
select bx.data,
       bx.documento,
       bx.numero,
       bx.tipo_baixa,
       bx.valor_bruto,
       bx.desconto,
       bx.juros,
       bx.valor
  from (select t.data_emissao data,
               'TITULO A RECEBER' documento,
               t.numero_titulo numero,
               null tipo_baixa,
               null valor_bruto,
               null desconto,
               null juros,
               t.valor valor,
               0 ordem,
               0 sequencial
          from orvex_fin.titulo_receber t
         where t.sequencial_titulo_receber = :titulo
           and t.codigo_empresa in (select numero from orvex.clausula_in ci where ci.chave = 1)
        union all
        select b.data,
               'RECEBIMENTO' documento,
               null numero,
               tb.descricao tipo_baixa,
               b.valor_bruto,
               b.desconto1 + b.desconto2 desconto,
               b.acrescimo1 + b.acrescimo2 juros,
               -b.valor_bruto valor,
               1 ordem,
               b.id_recebimento_titulo sequencial
          from orvex_fin.recebimento_titulo b
          join orvex_fin.titulo_receber t on t.sequencial_titulo_receber = b.sequencial_titulo_receber
          left join orvex_fin.tipo_baixa tb on tb.codigo_tipo_baixa = b.codigo_tipo_baixa
         where b.sequencial_titulo_receber = :titulo
           and b.data < trunc(to_date(:data_base)) + 1
           and t.codigo_empresa in (select numero from orvex.clausula_in ci where ci.chave = 1)
        union all
        select b.data,
               'BAIXA' documento,
               null numero,
               tb.descricao tipo_baixa,
               b.valor_bruto,
               0 desconto,
               0 juros,
               -b.valor_bruto valor,
               2 ordem,
               b.id_recebimento_fatura sequencial
          from orvex_fin.recebimento_fatura b
          join orvex_fin.titulo_receber t on t.sequencial_titulo_receber = b.sequencial_titulo_receber
          left join orvex_fin.tipo_baixa tb on tb.codigo_tipo_baixa = b.codigo_tipo_baixa
         where b.sequencial_titulo_receber = :titulo
           and b.data < trunc(to_date(:data_base)) + 1
           and t.codigo_empresa in (select numero from orvex.clausula_in ci where ci.chave = 1)) bx
 order by bx.ordem, bx.data, bx.sequencial
