-- Schema ORVEX_MAT: materials, warehouses, stock, entry and exit invoices, suppliers.

CREATE TABLE orvex_mat.familia (
    codigo_familia INTEGER PRIMARY KEY,
    nome           TEXT NOT NULL
);

-- A group belongs to one family.
CREATE TABLE orvex_mat.grupo (
    codigo_grupo   INTEGER PRIMARY KEY,
    codigo_familia INTEGER NOT NULL,
    nome           TEXT NOT NULL
);
CREATE INDEX orvex_mat.ix_grupo_familia ON grupo (codigo_familia);

-- tipo_material: 'P' product (resale/production), 'C' consumption, ...; aplicacao_direta 1 for
-- material applied directly (never stocked). unidade: the stock unit, a weight unit.
CREATE TABLE orvex_mat.material (
    codigo_material  INTEGER PRIMARY KEY,
    descricao        TEXT    NOT NULL,
    tipo_material    TEXT    NOT NULL,
    aplicacao_direta INTEGER NOT NULL DEFAULT 0,
    codigo_familia   INTEGER,
    codigo_grupo     INTEGER,
    unidade          TEXT    NOT NULL DEFAULT 'KG'
);
CREATE INDEX orvex_mat.ix_material_grupo ON material (codigo_grupo);
CREATE INDEX orvex_mat.ix_material_familia ON material (codigo_familia);

-- Weight (in stock units) of one unit: per material, or for every material when
-- codigo_material is null (orvex_mat.pkg_conta_corrente_estoque.quantidade_convertida).
CREATE TABLE orvex_mat.conversao_unidade (
    id_conversao_unidade INTEGER PRIMARY KEY,
    codigo_material      INTEGER,
    unidade              TEXT NOT NULL,
    fator                REAL NOT NULL
);
CREATE UNIQUE INDEX orvex_mat.ux_conversao_unidade ON conversao_unidade (unidade, codigo_material);

CREATE TABLE orvex_mat.almoxarifado (
    codigo_almoxarifado INTEGER PRIMARY KEY,
    codigo_empresa      INTEGER NOT NULL,
    nome                TEXT    NOT NULL
);
CREATE INDEX orvex_mat.ix_almoxarifado_empresa ON almoxarifado (codigo_empresa);

-- The stock record of a material in a warehouse; its quantities come from movimento_estoque.
CREATE TABLE orvex_mat.estoque (
    codigo_almoxarifado INTEGER NOT NULL,
    codigo_material     INTEGER NOT NULL,
    estoque_minimo      REAL,
    PRIMARY KEY (codigo_almoxarifado, codigo_material)
);
CREATE INDEX orvex_mat.ix_estoque_material ON estoque (codigo_material);

-- Stock movements, the source of every stock routine (through the running balances that
-- orvex_mat_saldo_estoque.sql keeps from them). tipo: 'E' entry, 'S' exit; quantidade and peso
-- are positive; valor is the cost of an entry (exits carry their cost too, unused).
CREATE TABLE orvex_mat.movimento_estoque (
    id_movimento_estoque INTEGER PRIMARY KEY,
    codigo_empresa       INTEGER NOT NULL,
    codigo_almoxarifado  INTEGER NOT NULL,
    codigo_material      INTEGER NOT NULL,
    data                 DATE    NOT NULL,
    tipo                 TEXT    NOT NULL CHECK (tipo IN ('E', 'S')),
    quantidade           REAL    NOT NULL DEFAULT 0,
    peso                 REAL    NOT NULL DEFAULT 0,
    valor                REAL    NOT NULL DEFAULT 0,
    origem               TEXT,     -- 'NE' entry invoice, 'NS' exit invoice, 'AJ' adjustment, ...
    documento            INTEGER   -- the originating document's key
);
-- Covering indexes: the running balances are built from these columns.
CREATE INDEX orvex_mat.ix_movimento_estoque_saldo
    ON movimento_estoque (codigo_material, codigo_almoxarifado, data, tipo, quantidade, peso, codigo_empresa);
CREATE INDEX orvex_mat.ix_movimento_estoque_custo
    ON movimento_estoque (codigo_material, codigo_empresa, tipo, data, peso, valor);

CREATE TABLE orvex_mat.fornecedor (
    codigo_fornecedor INTEGER PRIMARY KEY,
    razao_social      TEXT NOT NULL,
    cnpj_cpf          TEXT,
    cidade            TEXT,
    uf                TEXT
);

CREATE TABLE orvex_mat.categoria_nota_entrada (
    codigo_categoria_nota_entrada INTEGER PRIMARY KEY,
    descricao                     TEXT NOT NULL
);

-- Entry invoices. situacao: 'F' closed (posted), 'A' open, 'C' cancelled.
CREATE TABLE orvex_mat.nota_entrada (
    sequencial_nota_entrada       INTEGER PRIMARY KEY,
    codigo_empresa                INTEGER NOT NULL,
    codigo_fornecedor             INTEGER,
    codigo_cliente                INTEGER,  -- orvex_fin.cliente, for returned sales
    codigo_categoria_nota_entrada INTEGER,
    numero_nota                   INTEGER,
    serie                         TEXT,
    situacao                      TEXT    NOT NULL,
    data_emissao                  DATE,
    data_entrada                  DATE    NOT NULL,
    valor_total                   REAL    NOT NULL DEFAULT 0
);
CREATE INDEX orvex_mat.ix_nota_entrada_empresa ON nota_entrada (codigo_empresa, data_entrada);
CREATE INDEX orvex_mat.ix_nota_entrada_data ON nota_entrada (data_entrada);
CREATE INDEX orvex_mat.ix_nota_entrada_fornecedor ON nota_entrada (codigo_fornecedor);
CREATE INDEX orvex_mat.ix_nota_entrada_categoria ON nota_entrada (codigo_categoria_nota_entrada);

CREATE TABLE orvex_mat.item_entrada (
    id_item_entrada         INTEGER PRIMARY KEY,
    sequencial_nota_entrada INTEGER NOT NULL,
    codigo_material         INTEGER NOT NULL,
    quantidade              REAL    NOT NULL DEFAULT 0,
    unidade_entrada         TEXT,
    valor_mercadoria        REAL,
    valor_ipi               REAL,
    valor_icms_st           REAL,
    valor_frete             REAL,
    despesas_acessorias     REAL,
    desconto_nota           REAL
);
CREATE INDEX orvex_mat.ix_item_entrada_nota ON item_entrada (sequencial_nota_entrada);
CREATE INDEX orvex_mat.ix_item_entrada_material ON item_entrada (codigo_material);

-- Instalments of an entry invoice, paid by a payable title; an instalment settled with a
-- supplier advance names the advance record.
CREATE TABLE orvex_mat.vencimentos_nota (
    id_vencimentos_nota        INTEGER PRIMARY KEY,
    sequencial_nota_entrada    INTEGER NOT NULL,
    sequencial_titulo_pagar    INTEGER,  -- orvex_fin.titulo_pagar
    id_adiantamento_fornecedor INTEGER,  -- orvex_fin.adiantamento_fornecedor
    numero_parcela             INTEGER,
    data_vencimento            DATE,
    valor                      REAL NOT NULL DEFAULT 0,
    valor_pago                 REAL NOT NULL DEFAULT 0
);
CREATE INDEX orvex_mat.ix_vencimentos_nota_nota ON vencimentos_nota (sequencial_nota_entrada);
CREATE INDEX orvex_mat.ix_vencimentos_nota_titulo ON vencimentos_nota (sequencial_titulo_pagar);
CREATE INDEX orvex_mat.ix_vencimentos_nota_adiantamento ON vencimentos_nota (id_adiantamento_fornecedor);

-- Exit invoices. nota_saida is the invoice number; situacao 'I' issued, 'C' cancelled.
CREATE TABLE orvex_mat.nota_saida (
    sequencial_nota_saida INTEGER PRIMARY KEY,
    nota_saida            INTEGER NOT NULL,
    serie                 TEXT,
    codigo_empresa        INTEGER NOT NULL,
    codigo_cliente        INTEGER,  -- orvex_fin.cliente
    codigo_fornecedor     INTEGER,  -- purchase returns go to a supplier
    situacao              TEXT    NOT NULL,
    data_emissao          DATE    NOT NULL,
    valor_total           REAL    NOT NULL DEFAULT 0
);
CREATE INDEX orvex_mat.ix_nota_saida_empresa ON nota_saida (codigo_empresa, data_emissao);
CREATE INDEX orvex_mat.ix_nota_saida_data ON nota_saida (data_emissao);
CREATE INDEX orvex_mat.ix_nota_saida_fornecedor ON nota_saida (codigo_fornecedor);

-- An exit invoice that returns purchased goods (of the entry invoice named).
CREATE TABLE orvex_mat.nota_devolucao (
    id_nota_devolucao       INTEGER PRIMARY KEY,
    sequencial_nota_saida   INTEGER NOT NULL,
    sequencial_nota_entrada INTEGER
);
CREATE INDEX orvex_mat.ix_nota_devolucao_saida ON nota_devolucao (sequencial_nota_saida);
CREATE INDEX orvex_mat.ix_nota_devolucao_entrada ON nota_devolucao (sequencial_nota_entrada);

-- A purchase return settled as a rebate on an invoice payment (orvex_fin.pagamento_fatura).
CREATE TABLE orvex_mat.nota_devolucao_abatimento (
    id_nota_devolucao_abatimento INTEGER PRIMARY KEY,
    id_pagamento_fatura          INTEGER NOT NULL,
    sequencial_nota_saida        INTEGER
);
CREATE INDEX orvex_mat.ix_nota_devolucao_abatimento_pagamento ON nota_devolucao_abatimento (id_pagamento_fatura);
