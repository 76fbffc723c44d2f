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

-- What the error dialog lists after a "CTB_ONLINE" signal; filled from the pending rows by
-- orvex_fis.pkg_inconsistencia_contabil.grava_inconsistencia.
CREATE TABLE orvex_fis.inconsistencia_contabilizacao (
    codigo_empresa INTEGER,
    data           DATE,
    chave          INTEGER,
    especie        TEXT,
    documento      TEXT,
    descricao_erro TEXT
);
CREATE INDEX orvex_fis.ix_inconsistencia_data ON inconsistencia_contabilizacao (data, especie);

-- Inconsistencies found by the online accounting postings, waiting to be shown.
CREATE TABLE orvex_fis.inconsistencia_pendente (
    id_inconsistencia_pendente INTEGER PRIMARY KEY,
    codigo_empresa             INTEGER,
    data                       DATE,
    chave                      INTEGER,
    especie                    TEXT,
    documento                  TEXT,
    descricao_erro             TEXT
);
