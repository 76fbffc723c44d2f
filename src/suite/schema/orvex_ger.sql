-- Schema ORVEX_GER: balance parameters, cost objects, commitments.

-- almoxarifados: warehouse codes separated by commas ("3, 5,7").
CREATE TABLE orvex_ger.param_balanco_empresa (
    codigo_empresa INTEGER PRIMARY KEY,
    almoxarifados  TEXT
);

CREATE TABLE orvex_ger.objeto_custo (
    codigo_objeto_custo INTEGER PRIMARY KEY,
    descricao           TEXT NOT NULL
);

-- tipo: 'P' liability groups, 'R' result groups.
CREATE TABLE orvex_ger.grupo_empenho (
    codigo_grupo_empenho INTEGER PRIMARY KEY,
    descricao            TEXT NOT NULL,
    tipo                 TEXT
);

-- A commitment is the budget line an allocation is made to; codigo_empenho takes the number of
-- its accounting account in this suite.
CREATE TABLE orvex_ger.empenho (
    codigo_empenho        INTEGER PRIMARY KEY,
    descricao             TEXT,
    codigo_conta_contabil INTEGER,  -- orvex_fis.conta_contabil.codigo_conta_contabil
    codigo_grupo_empenho  INTEGER   -- grupo_empenho
);
CREATE INDEX orvex_ger.ix_empenho_conta ON empenho (codigo_conta_contabil);
CREATE INDEX orvex_ger.ix_empenho_grupo ON empenho (codigo_grupo_empenho);
