-- Each connection's own rows (Oracle's global temporary tables): the session hand-off, the
-- parameter lists and the accounting inconsistencies. They live in the connection's temp schema,
-- so two sessions never see each other's rows and a statement run writes nothing to the files
-- (which may be read-only). Statements name them orvex.clausula_in etc.; the SQLite dialect maps
-- those names here. Run on every connection the suite routines are registered on.

-- Hand-off rows the host writes before DBSync ("*BDE*" + parameter name).
CREATE TEMP TABLE IF NOT EXISTS orvex_session (
    name    TEXT,
    c_value TEXT,
    n_value REAL
);

-- Parameter lists read back by IN conditions; one of numero, data, caracter per row.
CREATE TEMP TABLE IF NOT EXISTS clausula_in (
    chave    INTEGER NOT NULL,
    numero   REAL,
    data     DATE,
    caracter TEXT
);
CREATE INDEX IF NOT EXISTS temp.ix_clausula_in_chave ON clausula_in (chave, numero);

-- The module binds every value as text under the session's national-language settings
-- ("5,5", "31/12/2025 14:30:00"); store numbers and dates as such so IN conditions match codes.
CREATE TEMP TRIGGER IF NOT EXISTS tr_clausula_in_numero AFTER INSERT ON clausula_in
WHEN typeof(new.numero) = 'text'
BEGIN
    UPDATE clausula_in SET numero = ora_nls_number(new.numero) WHERE rowid = new.rowid;
END;

CREATE TEMP TRIGGER IF NOT EXISTS tr_clausula_in_data AFTER INSERT ON clausula_in
WHEN typeof(new.data) = 'text'
BEGIN
    UPDATE clausula_in SET data = ora_nls_date(new.data) WHERE rowid = new.rowid;
END;

-- What the error dialog lists after a "CTB_ONLINE" signal; filled from the pending rows by
-- orvex_fis.pkg_inconsistencia_contabil.grava_inconsistencia.
CREATE TEMP TABLE IF NOT EXISTS inconsistencia_contabilizacao (
    codigo_empresa INTEGER,
    data           DATE,
    chave          INTEGER,
    especie        TEXT,
    documento      TEXT,
    descricao_erro TEXT
);

-- Inconsistencies found by this session's online accounting postings, waiting to be shown.
CREATE TEMP TABLE IF NOT EXISTS inconsistencia_pendente (
    id_inconsistencia_pendente INTEGER PRIMARY KEY,
    codigo_empresa             INTEGER,
    data                       DATE,
    chave                      INTEGER,
    especie                    TEXT,
    documento                  TEXT,
    descricao_erro             TEXT
);
