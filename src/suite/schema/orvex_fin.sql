-- Schema ORVEX_FIN: banks, receivable and payable titles, receipts, payments, credits, advances.

CREATE TABLE orvex_fin.parametros (
    codigo_empresa          INTEGER PRIMARY KEY,
    ocorrencia_adiantamento INTEGER  -- ocorrencia_pagar that offsets an advance
);

-- Indexes (currencies, price indexes) and their values by date (orvex_fin.valor_indice).
CREATE TABLE orvex_fin.indice (
    codigo_indice INTEGER PRIMARY KEY,
    descricao     TEXT NOT NULL,
    sigla         TEXT
);

CREATE TABLE orvex_fin.cotacao_indice (
    codigo_indice INTEGER NOT NULL,
    data          DATE    NOT NULL,
    valor         REAL    NOT NULL,
    PRIMARY KEY (codigo_indice, data)
);

CREATE TABLE orvex_fin.banco (
    codigo_banco INTEGER PRIMARY KEY,
    nome         TEXT NOT NULL
);

CREATE TABLE orvex_fin.agencia (
    codigo_agencia INTEGER PRIMARY KEY,
    codigo_banco   INTEGER NOT NULL,
    numero         TEXT,
    nome           TEXT
);
CREATE INDEX orvex_fin.ix_agencia_banco ON agencia (codigo_banco);

-- saldo_inicial is the balance before the first movement (orvex_fin.saldo_anterior).
CREATE TABLE orvex_fin.conta_corrente (
    sequencial_conta_corrente INTEGER PRIMARY KEY,
    codigo_empresa            INTEGER NOT NULL,
    codigo_agencia            INTEGER NOT NULL,
    numero_conta              TEXT,
    digito                    TEXT,
    nome                      TEXT NOT NULL,
    ativa                     TEXT NOT NULL DEFAULT 'S',
    incide_fluxo              INTEGER NOT NULL DEFAULT 1,
    saldo_inicial             REAL NOT NULL DEFAULT 0
);
CREATE INDEX orvex_fin.ix_conta_corrente_empresa ON conta_corrente (codigo_empresa);
CREATE INDEX orvex_fin.ix_conta_corrente_agencia ON conta_corrente (codigo_agencia);

-- tipo: 'C' credit, 'D' debit.
CREATE TABLE orvex_fin.especie_movimento (
    codigo_especie_movimento INTEGER PRIMARY KEY,
    descricao                TEXT NOT NULL,
    tipo                     TEXT NOT NULL
);

-- codigo_empenho: the account a movement of this history is posted to; transferencia: 1 for
-- transfers between own accounts.
CREATE TABLE orvex_fin.historico_bancario (
    codigo_historico INTEGER PRIMARY KEY,
    descricao        TEXT NOT NULL,
    codigo_empenho   INTEGER,
    transferencia    INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE orvex_fin.movimento_bancario (
    sequencial_movimento_bancario INTEGER PRIMARY KEY,
    sequencial_conta_corrente     INTEGER NOT NULL,
    codigo_especie_movimento      INTEGER NOT NULL,
    codigo_historico              INTEGER,
    data                          DATE    NOT NULL,
    valor                         REAL    NOT NULL,
    origem                        TEXT,     -- 'P' payment, 'R' receipt, 'M' manual, ...
    codigo_empenho                INTEGER,  -- account, when not the history's
    codigo_objeto_custo           INTEGER,  -- orvex_ger.objeto_custo
    complemento                   TEXT,
    numero_documento              TEXT
);
CREATE INDEX orvex_fin.ix_movimento_bancario_conta ON movimento_bancario (sequencial_conta_corrente, data);
CREATE INDEX orvex_fin.ix_movimento_bancario_data ON movimento_bancario (data);
CREATE INDEX orvex_fin.ix_movimento_bancario_historico ON movimento_bancario (codigo_historico);
CREATE INDEX orvex_fin.ix_movimento_bancario_especie ON movimento_bancario (codigo_especie_movimento);

-- Daily debit and credit totals per bank account, and the running balance: credits - debits
-- of the day and of every day before it, so the balance before a date is one row's read
-- (orvex_fin.saldo_anterior). Kept by the triggers below from movimento_bancario: never written
-- directly. A movement dated back adds to the running balance of every later day of its account.
CREATE TABLE orvex_fin.saldo_conta (
    sequencial_conta_corrente INTEGER NOT NULL,
    data                      DATE    NOT NULL,  -- the day, without time
    valor_debito              REAL    NOT NULL DEFAULT 0,
    valor_credito             REAL    NOT NULL DEFAULT 0,
    saldo_acumulado           REAL    NOT NULL DEFAULT 0,
    PRIMARY KEY (sequencial_conta_corrente, data)
);
CREATE INDEX orvex_fin.ix_saldo_conta_data ON saldo_conta (data);

-- A movement applied to its account's day totals and running balances (sinal 1) or taken back
-- from them (sinal -1): the one place that knows how a movement changes them. Inserting here
-- only runs the trigger.
CREATE VIEW orvex_fin.lancamento_saldo_conta (sequencial_conta_corrente, data,
    codigo_especie_movimento, valor, sinal)
AS SELECT NULL, NULL, NULL, NULL, NULL WHERE 0;

-- The day's row starts from the running balance of the account's latest earlier day; then the
-- amount (credit +, debit -) goes into that day and every later one. Kinds other than credit
-- and debit change nothing.
CREATE TRIGGER orvex_fin.tr_lancamento_saldo_conta INSTEAD OF INSERT ON lancamento_saldo_conta
BEGIN
    INSERT INTO saldo_conta (sequencial_conta_corrente, data, valor_debito, valor_credito,
                             saldo_acumulado)
    SELECT new.sequencial_conta_corrente, CAST(new.data AS INTEGER),
           CASE e.tipo WHEN 'D' THEN new.sinal * new.valor ELSE 0 END,
           CASE e.tipo WHEN 'C' THEN new.sinal * new.valor ELSE 0 END,
           coalesce((SELECT p.saldo_acumulado FROM saldo_conta p
                      WHERE p.sequencial_conta_corrente = new.sequencial_conta_corrente
                        AND p.data < CAST(new.data AS INTEGER)
                      ORDER BY p.data DESC LIMIT 1), 0)
      FROM especie_movimento e
     WHERE e.codigo_especie_movimento = new.codigo_especie_movimento AND e.tipo IN ('C', 'D')
    ON CONFLICT (sequencial_conta_corrente, data) DO UPDATE
       SET valor_debito = valor_debito + excluded.valor_debito,
           valor_credito = valor_credito + excluded.valor_credito;
    UPDATE saldo_conta
       SET saldo_acumulado = saldo_acumulado
                             + new.sinal * (SELECT CASE tipo WHEN 'C' THEN new.valor ELSE -new.valor END
                                              FROM especie_movimento
                                             WHERE codigo_especie_movimento = new.codigo_especie_movimento)
     WHERE sequencial_conta_corrente = new.sequencial_conta_corrente
       AND data >= CAST(new.data AS INTEGER)
       AND (SELECT tipo FROM especie_movimento
             WHERE codigo_especie_movimento = new.codigo_especie_movimento) IN ('C', 'D');
END;

CREATE TRIGGER orvex_fin.tr_movimento_bancario_saldo_ins AFTER INSERT ON movimento_bancario
BEGIN
    INSERT INTO lancamento_saldo_conta VALUES (new.sequencial_conta_corrente, new.data,
        new.codigo_especie_movimento, new.valor, 1);
END;

CREATE TRIGGER orvex_fin.tr_movimento_bancario_saldo_del AFTER DELETE ON movimento_bancario
BEGIN
    INSERT INTO lancamento_saldo_conta VALUES (old.sequencial_conta_corrente, old.data,
        old.codigo_especie_movimento, old.valor, -1);
END;

CREATE TRIGGER orvex_fin.tr_movimento_bancario_saldo_upd AFTER UPDATE OF sequencial_conta_corrente, codigo_especie_movimento, data, valor ON movimento_bancario
BEGIN
    INSERT INTO lancamento_saldo_conta VALUES (old.sequencial_conta_corrente, old.data,
        old.codigo_especie_movimento, old.valor, -1),
        (new.sequencial_conta_corrente, new.data, new.codigo_especie_movimento, new.valor, 1);
END;

CREATE TABLE orvex_fin.cliente (
    codigo_cliente INTEGER PRIMARY KEY,
    razao_social   TEXT NOT NULL,
    cnpj_cpf       TEXT,
    cidade         TEXT,
    uf             TEXT
);

CREATE TABLE orvex_fin.especie_cobranca (
    id_especie_cobranca INTEGER PRIMARY KEY,
    descricao           TEXT NOT NULL
);

CREATE TABLE orvex_fin.especie_titulo (
    codigo_especie_titulo INTEGER PRIMARY KEY,
    descricao             TEXT NOT NULL
);

-- tipo: 'V' ordinary settlement; anything else a cancellation-like write-off.
CREATE TABLE orvex_fin.tipo_baixa (
    codigo_tipo_baixa INTEGER PRIMARY KEY,
    descricao         TEXT NOT NULL,
    tipo              TEXT NOT NULL
);

-- tipo: 'CL' loans granted (receivable), 'FO' loans taken (payable).
CREATE TABLE orvex_fin.tipo_contrato (
    codigo_tipo_contrato INTEGER PRIMARY KEY,
    descricao            TEXT NOT NULL,
    tipo                 TEXT NOT NULL
);

CREATE TABLE orvex_fin.contrato (
    sequencial_contrato  INTEGER PRIMARY KEY,
    codigo_empresa       INTEGER NOT NULL,
    codigo_tipo_contrato INTEGER NOT NULL,
    numero_contrato      TEXT,
    descricao            TEXT,
    data_contrato        DATE,
    valor                REAL
);
CREATE INDEX orvex_fin.ix_contrato_tipo ON contrato (codigo_tipo_contrato);

-- Receivable titles. origem: 'F' invoiced, 'O' renegotiated, 'D' sundry, 'T' loan, ...
-- codigo_empenho is the accounting account (orvex_fis.conta_contabil.conta). The settlement
-- totals are columns added by orvex_fin_totais_titulo.sql, with the triggers that keep them.
CREATE TABLE orvex_fin.titulo_receber (
    sequencial_titulo_receber INTEGER PRIMARY KEY,
    codigo_empresa            INTEGER NOT NULL,
    numero_titulo             TEXT,
    codigo_cliente            INTEGER,
    origem                    TEXT    NOT NULL,
    valor                     REAL    NOT NULL,
    data_emissao              DATE    NOT NULL,
    data_vencimento           DATE,
    data_baixa                DATE,
    codigo_empenho            INTEGER,
    id_especie_cobranca       INTEGER,
    codigo_especie_titulo     INTEGER,
    codigo_indice             INTEGER,
    valor_fechamento_cambio   REAL    NOT NULL DEFAULT 0,
    sequencial_contrato       INTEGER
);
CREATE INDEX orvex_fin.ix_titulo_receber_empresa ON titulo_receber (codigo_empresa, origem, data_emissao);
CREATE INDEX orvex_fin.ix_titulo_receber_emissao ON titulo_receber (data_emissao);
CREATE INDEX orvex_fin.ix_titulo_receber_origem ON titulo_receber (origem, data_baixa);
CREATE INDEX orvex_fin.ix_titulo_receber_cliente ON titulo_receber (codigo_cliente);
CREATE INDEX orvex_fin.ix_titulo_receber_cobranca ON titulo_receber (id_especie_cobranca);
CREATE INDEX orvex_fin.ix_titulo_receber_especie ON titulo_receber (codigo_especie_titulo);
CREATE INDEX orvex_fin.ix_titulo_receber_empenho ON titulo_receber (codigo_empenho);
CREATE INDEX orvex_fin.ix_titulo_receber_contrato ON titulo_receber (sequencial_contrato);

-- Links a receivable title to the exit invoice it bills (orvex_mat.nota_saida).
CREATE TABLE orvex_fin.relacionamento_titulo_receber (
    id_relacionamento_titulo_receber INTEGER PRIMARY KEY,
    sequencial_titulo_receber        INTEGER NOT NULL,
    sequencial_nota_saida            INTEGER NOT NULL
);
-- Covering: the statements go from a title to its invoice.
CREATE INDEX orvex_fin.ix_relacionamento_titulo ON relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida);
CREATE INDEX orvex_fin.ix_relacionamento_nota ON relacionamento_titulo_receber (sequencial_nota_saida);

-- Receipts of receivable titles through a bank movement. valor_bruto is the part of the title
-- settled; valor_liquido = valor_bruto - discounts + additions, the money received.
CREATE TABLE orvex_fin.recebimento_titulo (
    id_recebimento_titulo         INTEGER PRIMARY KEY,
    sequencial_titulo_receber     INTEGER NOT NULL,
    sequencial_movimento_bancario INTEGER,
    codigo_tipo_baixa             INTEGER,
    data                          DATE    NOT NULL,
    valor_bruto                   REAL    NOT NULL DEFAULT 0,
    valor_liquido                 REAL    NOT NULL DEFAULT 0,
    desconto1                     REAL    NOT NULL DEFAULT 0,
    desconto2                     REAL    NOT NULL DEFAULT 0,
    acrescimo1                    REAL    NOT NULL DEFAULT 0,
    acrescimo2                    REAL    NOT NULL DEFAULT 0
);
-- Covering for the open value of a title at a date (pkg_titulo_receber.valor_aberto).
CREATE INDEX orvex_fin.ix_recebimento_titulo_titulo ON recebimento_titulo (sequencial_titulo_receber, data, valor_bruto);
CREATE INDEX orvex_fin.ix_recebimento_titulo_movimento ON recebimento_titulo (sequencial_movimento_bancario);
CREATE INDEX orvex_fin.ix_recebimento_titulo_data ON recebimento_titulo (data);
CREATE INDEX orvex_fin.ix_recebimento_titulo_baixa ON recebimento_titulo (codigo_tipo_baixa);

-- Write-offs of receivable titles without money (cancellations, conversions).
CREATE TABLE orvex_fin.recebimento_fatura (
    id_recebimento_fatura     INTEGER PRIMARY KEY,
    sequencial_titulo_receber INTEGER NOT NULL,
    codigo_tipo_baixa         INTEGER,
    data                      DATE    NOT NULL,
    valor_bruto               REAL    NOT NULL DEFAULT 0
);
CREATE INDEX orvex_fin.ix_recebimento_fatura_titulo ON recebimento_fatura (sequencial_titulo_receber, data, valor_bruto);
CREATE INDEX orvex_fin.ix_recebimento_fatura_data ON recebimento_fatura (data);

-- campo_modificacao 'A' (amount); tipo_modificacao 'A' abatement, 'S' reversal.
CREATE TABLE orvex_fin.instrucao_cobranca (
    codigo_instrucao_cobranca INTEGER PRIMARY KEY,
    descricao                 TEXT NOT NULL,
    campo_modificacao         TEXT,
    tipo_modificacao          TEXT
);

-- complemento holds the instruction's amount as text. A sales-return abatement names the return
-- report it offsets (orvex_ven.boletim_ocorrencia_dev).
CREATE TABLE orvex_fin.instrucao_titulo (
    id_instrucao_titulo        INTEGER PRIMARY KEY,
    sequencial_titulo_receber  INTEGER NOT NULL,
    codigo_instrucao_cobranca  INTEGER NOT NULL,
    data                       DATE    NOT NULL,
    complemento                TEXT,
    id_boletim_ocorrencia_dev  INTEGER
);
CREATE INDEX orvex_fin.ix_instrucao_titulo_titulo ON instrucao_titulo (sequencial_titulo_receber);
CREATE INDEX orvex_fin.ix_instrucao_titulo_data ON instrucao_titulo (data);
CREATE INDEX orvex_fin.ix_instrucao_titulo_boletim ON instrucao_titulo (id_boletim_ocorrencia_dev);

-- Credits on the bank account whose payer or purpose is not yet known. tipo: 'A' customer
-- advance, 'I' undefined credit, 'V' credited by mistake (to be refunded).
CREATE TABLE orvex_fin.credito_indefinido (
    id_credito_indefinido         INTEGER PRIMARY KEY,
    sequencial_movimento_bancario INTEGER NOT NULL,
    codigo_cliente                INTEGER,
    tipo                          TEXT    NOT NULL,
    valor                         REAL    NOT NULL,
    data_identificacao            DATE,
    usuario_estorno               TEXT,
    data_estorno                  DATE,
    data_devolucao                DATE
);
CREATE INDEX orvex_fin.ix_credito_indefinido_movimento ON credito_indefinido (sequencial_movimento_bancario);
CREATE INDEX orvex_fin.ix_credito_indefinido_tipo ON credito_indefinido (tipo);

-- A receipt that settled (part of) an undefined credit.
CREATE TABLE orvex_fin.credito_identificado (
    id_credito_identificado INTEGER PRIMARY KEY,
    id_credito_indefinido   INTEGER NOT NULL,
    id_recebimento_titulo   INTEGER NOT NULL
);
CREATE INDEX orvex_fin.ix_credito_identificado_credito ON credito_identificado (id_credito_indefinido);
CREATE INDEX orvex_fin.ix_credito_identificado_recebimento ON credito_identificado (id_recebimento_titulo);

-- Refund of an undefined credit, paid by a bank movement.
CREATE TABLE orvex_fin.credito_identificado_devolucao (
    id_credito_identificado_devolucao INTEGER PRIMARY KEY,
    id_credito_indefinido             INTEGER NOT NULL,
    sequencial_movimento_bancario     INTEGER NOT NULL
);
CREATE INDEX orvex_fin.ix_credito_devolucao_credito ON credito_identificado_devolucao (id_credito_indefinido);
CREATE INDEX orvex_fin.ix_credito_devolucao_movimento ON credito_identificado_devolucao (sequencial_movimento_bancario);

-- Post-dated cheques received against a bank movement.
CREATE TABLE orvex_fin.movimento_cheque_pre (
    id_movimento_cheque_pre       INTEGER PRIMARY KEY,
    sequencial_movimento_bancario INTEGER NOT NULL,
    data                          DATE,
    valor_liquido                 REAL NOT NULL DEFAULT 0
);
CREATE INDEX orvex_fin.ix_cheque_pre_movimento ON movimento_cheque_pre (sequencial_movimento_bancario);

-- Payable titles. origem: 'M' merchandise, 'A' supplier advance, 'D' sundry, 'T' loan,
-- 'O' renegotiated; situacao_aprovacao 'R' refused. Settlement totals: as for receivables.
CREATE TABLE orvex_fin.titulo_pagar (
    sequencial_titulo_pagar  INTEGER PRIMARY KEY,
    codigo_empresa           INTEGER NOT NULL,
    numero_titulo            TEXT,
    codigo_fornecedor        INTEGER,  -- orvex_mat.fornecedor
    origem                   TEXT    NOT NULL,
    situacao_aprovacao       TEXT,
    valor                    REAL    NOT NULL,
    data_emissao             DATE    NOT NULL,
    data_vencimento          DATE,
    data_baixa               DATE,
    codigo_indice            INTEGER,
    valor_fechamento_cambio  REAL    NOT NULL DEFAULT 0,
    sequencial_nota_entrada  INTEGER,  -- orvex_mat.nota_entrada billed directly by the title
    sequencial_contrato      INTEGER
);
CREATE INDEX orvex_fin.ix_titulo_pagar_empresa ON titulo_pagar (codigo_empresa, origem, data_emissao);
CREATE INDEX orvex_fin.ix_titulo_pagar_origem ON titulo_pagar (origem, data_baixa);
CREATE INDEX orvex_fin.ix_titulo_pagar_fornecedor ON titulo_pagar (codigo_fornecedor);
CREATE INDEX orvex_fin.ix_titulo_pagar_nota ON titulo_pagar (sequencial_nota_entrada);
CREATE INDEX orvex_fin.ix_titulo_pagar_contrato ON titulo_pagar (sequencial_contrato);

-- Allocation of a payable title to accounts (codigo_empenho = orvex_fis.conta_contabil.conta,
-- also orvex_ger.empenho.codigo_empenho) and cost objects; the allocations add up to the title.
CREATE TABLE orvex_fin.custo_titulo_pagar (
    id_custo_titulo_pagar   INTEGER PRIMARY KEY,
    sequencial_titulo_pagar INTEGER NOT NULL,
    codigo_empenho          INTEGER NOT NULL,
    codigo_objeto_custo     INTEGER,
    valor                   REAL    NOT NULL
);
CREATE INDEX orvex_fin.ix_custo_titulo_pagar_titulo ON custo_titulo_pagar (sequencial_titulo_pagar);
CREATE INDEX orvex_fin.ix_custo_titulo_pagar_empenho ON custo_titulo_pagar (codigo_empenho);

-- Payments of payable titles through a bank movement (valor_bruto settled, valor_liquido paid).
CREATE TABLE orvex_fin.pagamento_titulo (
    id_pagamento_titulo           INTEGER PRIMARY KEY,
    sequencial_titulo_pagar       INTEGER NOT NULL,
    sequencial_movimento_bancario INTEGER,
    codigo_tipo_baixa             INTEGER,
    data                          DATE    NOT NULL,
    valor_bruto                   REAL    NOT NULL DEFAULT 0,
    valor_liquido                 REAL    NOT NULL DEFAULT 0,
    desconto1                     REAL    NOT NULL DEFAULT 0,
    desconto2                     REAL    NOT NULL DEFAULT 0,
    acrescimo1                    REAL    NOT NULL DEFAULT 0,
    acrescimo2                    REAL    NOT NULL DEFAULT 0
);
-- Covering for the open value of a title at a date (pkg_titulo_pagar.valor_aberto).
CREATE INDEX orvex_fin.ix_pagamento_titulo_titulo ON pagamento_titulo (sequencial_titulo_pagar, data, valor_bruto);
CREATE INDEX orvex_fin.ix_pagamento_titulo_movimento ON pagamento_titulo (sequencial_movimento_bancario);
CREATE INDEX orvex_fin.ix_pagamento_titulo_data ON pagamento_titulo (data);

-- Write-offs of payable titles without money (cancellations, offsets, conversions).
CREATE TABLE orvex_fin.pagamento_fatura (
    id_pagamento_fatura     INTEGER PRIMARY KEY,
    sequencial_titulo_pagar INTEGER NOT NULL,
    codigo_tipo_baixa       INTEGER,
    data                    DATE    NOT NULL,
    valor_bruto             REAL    NOT NULL DEFAULT 0
);
CREATE INDEX orvex_fin.ix_pagamento_fatura_titulo ON pagamento_fatura (sequencial_titulo_pagar, data, valor_bruto);
CREATE INDEX orvex_fin.ix_pagamento_fatura_data ON pagamento_fatura (data);

-- Receivable/payable offsets: a payment transaction ties entry invoices (returns) to the invoice
-- payments it made.
CREATE TABLE orvex_fin.transacao_receber_pagar (
    id_transacao_receber_pagar INTEGER PRIMARY KEY,
    id_transacao_pagamento     INTEGER NOT NULL,
    sequencial_nota_entrada    INTEGER,  -- orvex_mat.nota_entrada
    sequencial_titulo_receber  INTEGER
);
CREATE INDEX orvex_fin.ix_transacao_receber_pagar_trans ON transacao_receber_pagar (id_transacao_pagamento);
CREATE INDEX orvex_fin.ix_transacao_receber_pagar_nota ON transacao_receber_pagar (sequencial_nota_entrada);

CREATE TABLE orvex_fin.transacao_pagar_efetuada (
    id_transacao_pagar_efetuada INTEGER PRIMARY KEY,
    id_transacao_pagamento      INTEGER NOT NULL,
    id_pagamento_fatura         INTEGER NOT NULL
);
CREATE INDEX orvex_fin.ix_transacao_pagar_efetuada_trans ON transacao_pagar_efetuada (id_transacao_pagamento);
CREATE INDEX orvex_fin.ix_transacao_pagar_efetuada_pagamento ON transacao_pagar_efetuada (id_pagamento_fatura);

-- atualiza_titulo 1 when the occurrence changes the title; campo_modificacao 'A' amount;
-- tipo_modificacao 'S' subtract.
CREATE TABLE orvex_fin.ocorrencia_pagar (
    id_ocorrencia_pagar INTEGER PRIMARY KEY,
    descricao           TEXT NOT NULL,
    atualiza_titulo     INTEGER NOT NULL DEFAULT 0,
    campo_modificacao   TEXT,
    tipo_modificacao    TEXT
);

-- Occurrences on payable titles; complemento is an amount, or for the advance occurrence the
-- offsetting document's date written "DD/MM/YYYY" (dots allowed).
CREATE TABLE orvex_fin.historico_ocorrencia (
    id_historico_ocorrencia INTEGER PRIMARY KEY,
    sequencial_titulo_pagar INTEGER NOT NULL,
    id_ocorrencia_pagar     INTEGER NOT NULL,
    data                    DATE    NOT NULL,
    complemento             TEXT
);
CREATE INDEX orvex_fin.ix_historico_ocorrencia_titulo ON historico_ocorrencia (sequencial_titulo_pagar);
CREATE INDEX orvex_fin.ix_historico_ocorrencia_data ON historico_ocorrencia (data);

-- Supplier advance records of an advance title (titulo_pagar with origem 'A').
CREATE TABLE orvex_fin.adiantamento_fornecedor (
    id_adiantamento_fornecedor INTEGER PRIMARY KEY,
    sequencial_titulo_pagar    INTEGER NOT NULL,
    codigo_empresa             INTEGER NOT NULL,
    codigo_fornecedor          INTEGER,
    data                       DATE,
    valor_adiantamento         REAL    NOT NULL DEFAULT 0
);
CREATE INDEX orvex_fin.ix_adiantamento_fornecedor_titulo ON adiantamento_fornecedor (sequencial_titulo_pagar);

-- Reimbursement of an advance by the supplier, billed by a receivable title.
CREATE TABLE orvex_fin.adiantamento_resarcimento (
    id_adiantamento_resarcimento INTEGER PRIMARY KEY,
    id_adiantamento_fornecedor   INTEGER NOT NULL,
    sequencial_titulo_receber    INTEGER NOT NULL,
    data                         DATE,
    valor                        REAL NOT NULL DEFAULT 0
);
CREATE INDEX orvex_fin.ix_adiantamento_resarcimento_adto ON adiantamento_resarcimento (id_adiantamento_fornecedor);
CREATE INDEX orvex_fin.ix_adiantamento_resarcimento_titulo ON adiantamento_resarcimento (sequencial_titulo_receber);

-- A payable transaction: one settlement event of a payable title.
CREATE TABLE orvex_fin.transacao_titulo_pagar (
    id_transacao_titulo_pagar INTEGER PRIMARY KEY,
    sequencial_titulo_pagar   INTEGER,
    data                      DATE NOT NULL
);
CREATE INDEX orvex_fin.ix_transacao_titulo_pagar_titulo ON transacao_titulo_pagar (sequencial_titulo_pagar);

-- A payable title (sequencial_titulo_pagar) paid with an advance title
-- (sequencial_titulo_adiantamento) in a transaction.
CREATE TABLE orvex_fin.pagamento_tit_com_adiantamento (
    id_pagamento_tit_com_adiantamento INTEGER PRIMARY KEY,
    sequencial_titulo_adiantamento    INTEGER NOT NULL,
    sequencial_titulo_pagar           INTEGER NOT NULL,
    id_transacao_titulo_pagar         INTEGER NOT NULL,
    valor_pago                        REAL    NOT NULL DEFAULT 0
);
CREATE INDEX orvex_fin.ix_pta_adiantamento ON pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);
CREATE INDEX orvex_fin.ix_pta_titulo ON pagamento_tit_com_adiantamento (sequencial_titulo_pagar);
CREATE INDEX orvex_fin.ix_pta_transacao ON pagamento_tit_com_adiantamento (id_transacao_titulo_pagar);
