-- CLAUSULA IN
-- 1 = EMPRESA
-- 2 = ALMOXARIFADO
select mov.codigo_familia,
       mov.codigo_grupo,
       mov.nome_grupo,
       mov.quantidade_estoque_inicial,
       mov.peso_estoque_inicial,
       mov.valor_estoque_inicial,
       mov.compra_quantidade,
       mov.compra_peso,
       mov.compra_valor,
       mov.venda_quantidade,
       mov.venda_peso,
       mov.venda_valor,
       mov.quantidade_estoque_final,
       mov.peso_estoque_final,
       mov.valor_estoque_final,
       sum(mov.venda_valor) over() receitas_vendas,
       sum(mov.compra_valor) over() compras,
       sum(mov.valor_estoque_inicial) over() estoque_inicial,
       sum(mov.valor_estoque_final) over() estoque_final
  from (select u.codigo_familia,
               u.codigo_grupo,
               u.nome_grupo,
               sum(u.quantidade_estoque_inicial) quantidade_estoque_inicial,
               sum(u.peso_estoque_inicial) peso_estoque_inicial,
               sum(u.valor_estoque_inicial) valor_estoque_inicial,
               sum(u.compra_quantidade) compra_quantidade,
               sum(u.compra_peso) compra_peso,
               sum(u.compra_valor) compra_valor,
               sum(u.venda_quantidade) venda_quantidade,
               sum(u.venda_peso) venda_peso,
               sum(u.venda_valor) venda_valor,
               sum(u.quantidade_estoque_final) quantidade_estoque_final,
               sum(u.peso_estoque_final) peso_estoque_final,
               sum(u.valor_estoque_final) valor_estoque_final
          from (
                -- ESTOQUES
                select est.codigo_grupo,
                       est.nome_grupo,
                       est.codigo_familia,
                       sum(est.quantidade_estoque_inicial) quantidade_estoque_inicial,
                       sum(est.peso_estoque_inicial) peso_estoque_inicial,
                       sum(est.valor_estoque_inicial) valor_estoque_inicial,
                       0 compra_quantidade,
                       0 compra_peso,
                       0 compra_valor,
                       0 venda_quantidade,
                       0 venda_peso,
                       0 venda_valor,
                       sum(est.quantidade_estoque_final) quantidade_estoque_final,
                       sum(est.peso_estoque_final) peso_estoque_final,
                       sum(est.valor_estoque_final) valor_estoque_final
                  from (select g.codigo_grupo,
                               g.nome nome_grupo,
                               f.codigo_familia,
                               (select s.quantidade
                                  from table(orvex_mat.pkg_saldo_estoque.ppl_saldo_estoque_atual(al.codigo_empresa, al.codigo_almoxarifado, m.codigo_material, to_date(:data_inicial)-1)) s) quantidade_estoque_inicial,
                               nvl(orvex_mat.estoque_atual_almoxarifado(m.codigo_material, al.codigo_almoxarifado, to_date(:data_inicial)-1),0) peso_estoque_inicial,
                               round(nvl(orvex_mat.custo_medio(m.codigo_material, to_date(:data_inicial)-1, al.codigo_empresa) *
                                         orvex_mat.estoque_atual_almoxarifado(m.codigo_material, al.codigo_almoxarifado, to_date(:data_inicial)-1),0),6) valor_estoque_inicial,
                               (select s.quantidade
                                  from table(orvex_mat.pkg_saldo_estoque.ppl_saldo_estoque_atual(al.codigo_empresa, al.codigo_almoxarifado, m.codigo_material, to_date(:data_final))) s) quantidade_estoque_final,
                               nvl(orvex_mat.estoque_atual_almoxarifado(m.codigo_material, al.codigo_almoxarifado, to_date(:data_final)),0) peso_estoque_final,
                               round(nvl(orvex_mat.custo_medio(m.codigo_material, to_date(:data_final), al.codigo_empresa) *
                                         orvex_mat.estoque_atual_almoxarifado(m.codigo_material, al.codigo_almoxarifado, to_date(:data_final)),0),6) valor_estoque_final
                          from orvex_mat.almoxarifado al
                          join orvex_mat.estoque es on es.codigo_almoxarifado = al.codigo_almoxarifado
                          join orvex_mat.material m on m.codigo_material = es.codigo_material
                          left join orvex_ven.produto pr on pr.codigo_material = m.codigo_material
                          join orvex_mat.familia f on f.codigo_familia = m.codigo_familia
                          join orvex_mat.grupo g on g.codigo_grupo = m.codigo_grupo
                                                and g.codigo_familia = f.codigo_familia
                         where al.codigo_almoxarifado in (select numero from orvex.clausula_in c where c.chave = 2)
                           and m.tipo_material = 'P'
                           and m.aplicacao_direta <> 1) est
                 group by est.codigo_grupo, est.nome_grupo, est.codigo_familia
                having sum(est.quantidade_estoque_inicial) <> 0
                    or sum(est.peso_estoque_inicial) <> 0
                    or sum(est.valor_estoque_inicial) <> 0
                    or sum(est.quantidade_estoque_final) <> 0
                    or sum(est.peso_estoque_final) <> 0
                    or sum(est.valor_estoque_final) <> 0

                union all

                -- COMPRAS
                -- a parte de cada nota paga por titulos de fornecedores de mercadoria somada antes de ratear
                -- pelos itens: cada item e lido (e convertido) uma vez, e nao uma vez por titulo
                -- (soma de x * rateio de cada titulo = x vezes a soma dos rateios)
                select g.codigo_grupo,
                       g.nome nome_grupo,
                       f.codigo_familia,
                       0 quantidade_estoque_inicial,
                       0 peso_estoque_inicial,
                       0 valor_estoque_inicial,
                       sum(i.quantidade * tn.rateio) compra_quantidade,
                       sum(orvex_mat.pkg_conta_corrente_estoque.quantidade_convertida(i.codigo_material, i.quantidade, i.unidade_entrada) * tn.rateio) compra_peso,
                       sum((nvl(i.valor_mercadoria,0) + nvl(i.valor_ipi,0) + nvl(i.valor_icms_st,0) + nvl(i.valor_frete,0) + nvl(i.despesas_acessorias,0) - nvl(i.desconto_nota,0) ) * tn.rateio) compra_valor,
                       0 venda_quantidade,
                       0 venda_peso,
                       0 venda_valor,
                       0 quantidade_estoque_final,
                       0 peso_estoque_final,
                       0 valor_estoque_final
                  from (select n.sequencial_nota_entrada,
                               -- nota ou titulo de valor zero nao tem rateio (nullif evita a divisao por zero)
                               sum((t.valor / nullif(n.valor_total,0)) * (ctp.valor / nullif(t.valor,0))) rateio
                          from orvex_mat.nota_entrada n
                          join orvex_mat.categoria_nota_entrada c on c.codigo_categoria_nota_entrada = n.codigo_categoria_nota_entrada
                          join orvex_fin.titulo_pagar t on t.sequencial_nota_entrada = n.sequencial_nota_entrada
                          join orvex_fin.custo_titulo_pagar ctp on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                         where ctp.codigo_empenho = 57 -- fornecedores de mercadoria: fixo ate a definicao do grupo financeiro do passivo
                           and n.situacao = 'F'
                           and n.data_entrada between :data_inicial and :data_final
                           and n.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                         group by n.sequencial_nota_entrada) tn
                  join orvex_mat.item_entrada i on i.sequencial_nota_entrada = tn.sequencial_nota_entrada
                  join orvex_mat.material m on m.codigo_material = i.codigo_material
                  join orvex_mat.grupo g on g.codigo_grupo = m.codigo_grupo
                  join orvex_mat.familia f on f.codigo_familia = g.codigo_familia
                 group by f.codigo_familia, g.codigo_grupo, g.nome
                having sum(i.quantidade * tn.rateio) <> 0
                    or sum(orvex_mat.pkg_conta_corrente_estoque.quantidade_convertida(i.codigo_material, i.quantidade, i.unidade_entrada) * tn.rateio) <> 0
                    or sum((nvl(i.valor_mercadoria,0) + nvl(i.valor_ipi,0) + nvl(i.valor_icms_st,0) + nvl(i.valor_frete,0) + nvl(i.despesas_acessorias,0) - nvl(i.desconto_nota,0) ) * tn.rateio) <> 0

                union all

                -- VENDAS
                -- os titulos de cada nota somados antes de ratear pelos itens: cada nota e seus itens sao
                -- lidos uma vez, e nao uma vez por parcela (soma de t.valor * x = soma de t.valor vezes x), e
                -- os itens somados por material antes de buscar grupo e familia: o agrupamento dos itens
                -- ordena uma chave inteira, e material e grupo sao lidos uma vez por material
                select g.codigo_grupo,
                       NVL(g.nome, 'TITULOS AVULSOS') nome_grupo,
                       g.codigo_familia,
                       0 quantidade_estoque_inicial,
                       0 peso_estoque_inicial,
                       0 valor_estoque_inicial,
                       0 compra_quantidade,
                       0 compra_peso,
                       0 compra_valor,
                       sum(vm.venda_quantidade) venda_quantidade,
                       sum(vm.venda_peso) venda_peso,
                       sum(vm.venda_valor) venda_valor,
                       0 quantidade_estoque_final,
                       0 peso_estoque_final,
                       0 valor_estoque_final
                  from (select inf.codigo_material,
                               sum(inf.quantidade_volumes * (tit.valor / nullif(ns.valor_total,0))) venda_quantidade,
                               sum(inf.quantidade * (tit.valor / nullif(ns.valor_total,0))) venda_peso,
                               sum(decode(ns.nota_saida,NULL,tit.valor, (tit.valor * (inf.total_item / nullif(ns.valor_total,0))) )) venda_valor
                          from (select rt.sequencial_nota_saida,
                                       sum(t.valor) valor
                                  from orvex_fin.titulo_receber t
                                  left join orvex_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
                                 where t.origem = 'F'
                                   and t.data_emissao between :data_inicial and :data_final
                                   and t.codigo_empresa in (select numero from orvex.clausula_in c where c.chave = 1)
                                 group by rt.sequencial_nota_saida) tit
                          left join orvex_mat.nota_saida ns on ns.sequencial_nota_saida = tit.sequencial_nota_saida
                          left join orvex_nfe.nota_fiscal nfe on nfe.sequencial_nota_saida = ns.sequencial_nota_saida
                          left join orvex_nfe.item_nota inf on inf.id_nota_fiscal = nfe.id_nota_fiscal
                         where nvl(ns.situacao,'I') = 'I'
                         group by inf.codigo_material) vm
                  left join orvex_mat.material m on m.codigo_material = vm.codigo_material
                  left join orvex_mat.grupo g on g.codigo_grupo = m.codigo_grupo
                 group by g.codigo_familia, g.codigo_grupo, g.nome
                having sum(vm.venda_quantidade) <> 0
                    or sum(vm.venda_peso) <> 0
                    or sum(vm.venda_valor) <> 0
               ) u
         group by u.codigo_familia, u.codigo_grupo, u.nome_grupo) mov
 order by mov.codigo_familia nulls last, mov.codigo_grupo nulls last
