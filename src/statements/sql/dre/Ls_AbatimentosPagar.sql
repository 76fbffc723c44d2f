-- ABATIMENTOS - FORNECEDORES: cada ocorrencia de abatimento do periodo num titulo com rateio na
-- conta 57: o abatimento pela parte do rateio no titulo, arredondado a 2 casas
select t.codigo_empresa,
       h.data,
       'TITULO A PAGAR' documento,
       t.numero_titulo numero,
       f.razao_social contraparte,
       to_number(h.complemento) abatimento,
       ctp.valor / nullif(t.valor,0) parte,
       round(to_number(h.complemento) * (ctp.valor / nullif(t.valor,0) ),2) descontos_obtidos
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
