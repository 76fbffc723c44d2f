/*
 * Holds one prepared INSERT per table for bank movements, stock, invoices, titles and their
 * settlements. Constructing the struct prepares them all on one connection, after which a caller
 * passes values to row() of the member it needs. The column lists in the constructor are the
 * contract for those calls: values follow their order. Rows of different tables are tied together
 * by key columns that the caller fills in, so the same number has to be passed to each writer
 * concerned.
 */
#pragma once

#include "suite/demo_writer.h"

namespace orvex::suite::demo {

// The inserts the year's simulation repeats, prepared once.
struct Writers {
    // SQLite compiles an INSERT against the schema as it stands, so the databases orvex_fin,
    // orvex_mat, orvex_nfe and orvex_ven must be attached and their tables created before this
    // runs. Reordering a column list means reordering the values in each row() call on that
    // member; the arity check sees only a changed count, not two swapped values.
    explicit Writers(sqlite3* db)
        : movement(db, "orvex_fin.movimento_bancario",
                   {"sequencial_movimento_bancario", "sequencial_conta_corrente",
                    "codigo_especie_movimento", "codigo_historico", "data", "valor", "origem",
                    "codigo_empenho", "codigo_objeto_custo", "complemento", "numero_documento"}),
          stock(db, "orvex_mat.movimento_estoque",
                {"codigo_empresa", "codigo_almoxarifado", "codigo_material", "data", "tipo",
                 "quantidade", "peso", "valor", "origem", "documento"}),
          exitInvoice(
              db, "orvex_mat.nota_saida",
              {"sequencial_nota_saida", "nota_saida", "serie", "codigo_empresa", "codigo_cliente",
               "codigo_fornecedor", "situacao", "data_emissao", "valor_total"}),
          eInvoice(db, "orvex_nfe.nota_fiscal",
                   {"id_nota_fiscal", "sequencial_nota_saida", "codigo_empresa", "numero", "serie",
                    "chave_acesso", "data_emissao", "valor_total"}),
          eInvoiceItem(db, "orvex_nfe.item_nota",
                       {"id_nota_fiscal", "codigo_material", "quantidade", "quantidade_volumes",
                        "valor_unitario", "total_item"}),
          entryInvoice(db, "orvex_mat.nota_entrada",
                       {"sequencial_nota_entrada", "codigo_empresa", "codigo_fornecedor",
                        "codigo_cliente", "codigo_categoria_nota_entrada", "numero_nota", "serie",
                        "situacao", "data_emissao", "data_entrada", "valor_total"}),
          entryItem(db, "orvex_mat.item_entrada",
                    {"sequencial_nota_entrada", "codigo_material", "quantidade", "unidade_entrada",
                     "valor_mercadoria", "valor_ipi", "valor_icms_st", "valor_frete",
                     "despesas_acessorias", "desconto_nota"}),
          relation(db, "orvex_fin.relacionamento_titulo_receber",
                   {"sequencial_titulo_receber", "sequencial_nota_saida"}),
          receipt(db, "orvex_fin.recebimento_titulo",
                  {"id_recebimento_titulo", "sequencial_titulo_receber",
                   "sequencial_movimento_bancario", "codigo_tipo_baixa", "data", "valor_bruto",
                   "valor_liquido", "desconto1", "desconto2", "acrescimo1", "acrescimo2"}),
          receivableWriteOff(db, "orvex_fin.recebimento_fatura",
                             {"id_recebimento_fatura", "sequencial_titulo_receber",
                              "codigo_tipo_baixa", "data", "valor_bruto"}),
          instruction(db, "orvex_fin.instrucao_titulo",
                      {"sequencial_titulo_receber", "codigo_instrucao_cobranca", "data",
                       "complemento", "id_boletim_ocorrencia_dev"}),
          identified(db, "orvex_fin.credito_identificado",
                     {"id_credito_indefinido", "id_recebimento_titulo"}),
          creditRefund(db, "orvex_fin.credito_identificado_devolucao",
                       {"id_credito_indefinido", "sequencial_movimento_bancario"}),
          cheque(db, "orvex_fin.movimento_cheque_pre",
                 {"sequencial_movimento_bancario", "data", "valor_liquido"}),
          payment(db, "orvex_fin.pagamento_titulo",
                  {"sequencial_titulo_pagar", "sequencial_movimento_bancario", "codigo_tipo_baixa",
                   "data", "valor_bruto", "valor_liquido", "desconto1", "desconto2", "acrescimo1",
                   "acrescimo2"}),
          payableWriteOff(db, "orvex_fin.pagamento_fatura",
                          {"id_pagamento_fatura", "sequencial_titulo_pagar", "codigo_tipo_baixa",
                           "data", "valor_bruto"}),
          occurrence(db, "orvex_fin.historico_ocorrencia",
                     {"sequencial_titulo_pagar", "id_ocorrencia_pagar", "data", "complemento"}),
          returnReport(db, "orvex_ven.boletim_ocorrencia_dev",
                       {"id_boletim_ocorrencia_dev", "sequencial_nota_entrada", "codigo_cliente",
                        "codigo_empresa", "data", "descricao"}),
          purchaseReturn(db, "orvex_mat.nota_devolucao",
                         {"sequencial_nota_saida", "sequencial_nota_entrada"}),
          returnRebate(db, "orvex_mat.nota_devolucao_abatimento",
                       {"id_pagamento_fatura", "sequencial_nota_saida"}),
          receivablePayable(
              db, "orvex_fin.transacao_receber_pagar",
              {"id_transacao_pagamento", "sequencial_nota_entrada", "sequencial_titulo_receber"}),
          payableDone(db, "orvex_fin.transacao_pagar_efetuada",
                      {"id_transacao_pagamento", "id_pagamento_fatura"}),
          advanceRefund(
              db, "orvex_fin.adiantamento_resarcimento",
              {"id_adiantamento_fornecedor", "sequencial_titulo_receber", "data", "valor"}),
          payableTransaction(db, "orvex_fin.transacao_titulo_pagar",
                             {"id_transacao_titulo_pagar", "sequencial_titulo_pagar", "data"}),
          paidWithAdvance(db, "orvex_fin.pagamento_tit_com_adiantamento",
                          {"sequencial_titulo_adiantamento", "sequencial_titulo_pagar",
                           "id_transacao_titulo_pagar", "valor_pago"}) {}

    // The caller supplies sequencial_movimento_bancario, which receipt, creditRefund, cheque and
    // payment also carry to point at a bank movement.
    TableWriter movement;
    // Quantity, weight and value are adjacent numbers in that order.
    TableWriter stock;
    // The client comes before the supplier here, the reverse of entryInvoice.
    TableWriter exitInvoice;
    // Carries both id_nota_fiscal and sequencial_nota_saida, and so links the items of
    // eInvoiceItem to an exit invoice.
    TableWriter eInvoice;
    // The line total is passed in along with quantity and unit value; nothing here computes it or
    // checks that they agree.
    TableWriter eInvoiceItem;
    // The supplier comes before the client, and the issue date before the entry date.
    TableWriter entryInvoice;
    TableWriter entryItem;
    TableWriter relation;
    // Starts with its own id, which identified refers to; the gross value precedes the net one,
    // then come two discounts and two additions.
    TableWriter receipt;
    // Unlike receipt, it has no bank movement and no net value, only the gross one.
    TableWriter receivableWriteOff;
    TableWriter instruction;
    // Ties a credit to a receipt, while creditRefund ties one to a bank movement.
    TableWriter identified;
    TableWriter creditRefund;
    TableWriter cheque;
    // Has the same run of amounts as receipt but no id of its own, so the values start one
    // position earlier, at the title.
    TableWriter payment;
    // Its id_pagamento_fatura is the key that returnRebate and payableDone carry.
    TableWriter payableWriteOff;
    TableWriter occurrence;
    // Its id_boletim_ocorrencia_dev is also the last column of instruction.
    TableWriter returnReport;
    // The exit invoice comes first, then the entry invoice.
    TableWriter purchaseReturn;
    TableWriter returnRebate;
    // Shares id_transacao_pagamento with payableDone, which adds the write-off to the same
    // transaction.
    TableWriter receivablePayable;
    TableWriter payableDone;
    TableWriter advanceRefund;
    // Its id_transacao_titulo_pagar is repeated in paidWithAdvance.
    TableWriter payableTransaction;
    // The first two values are both title numbers, the advance before the title it pays.
    TableWriter paidWithAdvance;
};

}  // namespace orvex::suite::demo
