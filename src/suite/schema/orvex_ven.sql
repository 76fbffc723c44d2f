-- Schema ORVEX_VEN: products, sales-return reports, travel advances.

CREATE TABLE orvex_ven.produto (
    codigo_produto  INTEGER PRIMARY KEY,
    codigo_material INTEGER NOT NULL,  -- orvex_mat.material
    descricao       TEXT
);
CREATE INDEX orvex_ven.ix_produto_material ON produto (codigo_material);

-- A sales-return report: goods of a client that came back in on an entry invoice.
CREATE TABLE orvex_ven.boletim_ocorrencia_dev (
    id_boletim_ocorrencia_dev INTEGER PRIMARY KEY,
    sequencial_nota_entrada   INTEGER NOT NULL,  -- orvex_mat.nota_entrada
    codigo_cliente            INTEGER NOT NULL,  -- orvex_fin.cliente
    codigo_empresa            INTEGER,
    data                      DATE,
    descricao                 TEXT
);
CREATE INDEX orvex_ven.ix_boletim_nota ON boletim_ocorrencia_dev (sequencial_nota_entrada);
CREATE INDEX orvex_ven.ix_boletim_cliente ON boletim_ocorrencia_dev (codigo_cliente);

-- A supplier advance that pays a travel (left out of the balance sheet's advances).
CREATE TABLE orvex_ven.adiantamento_viagem (
    id_adiantamento_viagem     INTEGER PRIMARY KEY,
    id_adiantamento_fornecedor INTEGER NOT NULL,  -- orvex_fin.adiantamento_fornecedor
    descricao                  TEXT
);
CREATE INDEX orvex_ven.ix_adiantamento_viagem_adto ON adiantamento_viagem (id_adiantamento_fornecedor);
