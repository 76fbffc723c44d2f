-- Schema ORVEX_NFE: electronic invoices of the exit invoices and their items.

CREATE TABLE orvex_nfe.nota_fiscal (
    id_nota_fiscal        INTEGER PRIMARY KEY,
    sequencial_nota_saida INTEGER NOT NULL,  -- orvex_mat.nota_saida
    codigo_empresa        INTEGER,
    numero                INTEGER,
    serie                 TEXT,
    chave_acesso          TEXT,
    data_emissao          DATE,
    valor_total           REAL
);
CREATE INDEX orvex_nfe.ix_nota_fiscal_saida ON nota_fiscal (sequencial_nota_saida);

-- quantidade is the weight (stock unit); quantidade_volumes the count of packages.
CREATE TABLE orvex_nfe.item_nota (
    id_item_nota       INTEGER PRIMARY KEY,
    id_nota_fiscal     INTEGER NOT NULL,
    codigo_material    INTEGER NOT NULL,  -- orvex_mat.material
    quantidade         REAL NOT NULL DEFAULT 0,
    quantidade_volumes REAL NOT NULL DEFAULT 0,
    valor_unitario     REAL,
    total_item         REAL NOT NULL DEFAULT 0
);
-- Covering: the income statement reads the items of each invoice it sells.
CREATE INDEX orvex_nfe.ix_item_nota_nota ON item_nota (id_nota_fiscal, codigo_material, quantidade, quantidade_volumes, total_item);
CREATE INDEX orvex_nfe.ix_item_nota_material ON item_nota (codigo_material);
