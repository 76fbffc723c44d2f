-- Schema ORVEX_FIS: companies, accounting accounts, accounting inconsistencies.

CREATE TABLE orvex_fis.empresa (
    codigo_empresa INTEGER PRIMARY KEY,
    razao_social   TEXT NOT NULL,
    nome_fantasia  TEXT,
    cnpj           TEXT,
    cidade         TEXT,
    uf             TEXT,
    logotipo       BLOB  -- the bytes of a BMP file
);

-- Accounting accounts. Titles, allocations and histories name an account by its number
-- (codigo_empenho = conta); commitments of orvex_ger.empenho by codigo_conta_contabil.
CREATE TABLE orvex_fis.conta_contabil (
    conta                 INTEGER PRIMARY KEY,
    codigo_conta_contabil INTEGER NOT NULL UNIQUE,
    descricao             TEXT NOT NULL,
    codigo_grupo_empenho  INTEGER  -- orvex_ger.grupo_empenho
);
CREATE INDEX orvex_fis.ix_conta_contabil_grupo ON conta_contabil (codigo_grupo_empenho);
-- The accounting inconsistencies are each connection's own (session.sql).
