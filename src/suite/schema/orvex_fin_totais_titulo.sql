-- Schema ORVEX_FIN: settlement totals per title, kept by triggers on the receipts, payments and
-- write-offs, so that the open value of a title at a date (pkg_titulo_receber.valor_aberto,
-- pkg_titulo_pagar.valor_aberto) is one row's read whenever every settlement of the title lies
-- before the date, which is the case for most titles of a balance sheet.
--
-- A title's totals are recomputed from all its settlements, never adjusted, with the subqueries
-- the routines run: the sum goes over the covering index (title, data, valor_bruto) in the
-- same order, so a stored total is the very double the routine would add up itself.
-- data_ultimo_* is the latest date of both kinds of settlement, null without any.
--
-- Run on a new schema (the fills find no titles) and once on a database made before these
-- columns, to fill them from its settlements.

ALTER TABLE orvex_fin.titulo_receber ADD COLUMN total_recebimento REAL NOT NULL DEFAULT 0;
ALTER TABLE orvex_fin.titulo_receber ADD COLUMN total_recebimento_fatura REAL NOT NULL DEFAULT 0;
ALTER TABLE orvex_fin.titulo_receber ADD COLUMN data_ultimo_recebimento DATE;

ALTER TABLE orvex_fin.titulo_pagar ADD COLUMN total_pagamento REAL NOT NULL DEFAULT 0;
ALTER TABLE orvex_fin.titulo_pagar ADD COLUMN total_pagamento_fatura REAL NOT NULL DEFAULT 0;
ALTER TABLE orvex_fin.titulo_pagar ADD COLUMN data_ultimo_pagamento DATE;

-- A title whose totals are recomputed: the one place that knows them. Inserting here only runs
-- the trigger.
CREATE VIEW orvex_fin.recalculo_baixas_receber (sequencial_titulo_receber)
AS SELECT NULL WHERE 0;

CREATE TRIGGER orvex_fin.tr_recalculo_baixas_receber
INSTEAD OF INSERT ON recalculo_baixas_receber
BEGIN
    UPDATE titulo_receber
       SET total_recebimento =
               (SELECT total(r.valor_bruto) FROM recebimento_titulo r
                 WHERE r.sequencial_titulo_receber = new.sequencial_titulo_receber),
           total_recebimento_fatura =
               (SELECT total(f.valor_bruto) FROM recebimento_fatura f
                 WHERE f.sequencial_titulo_receber = new.sequencial_titulo_receber),
           data_ultimo_recebimento =
               (SELECT max(d) FROM
                   (SELECT max(r.data) AS d FROM recebimento_titulo r
                     WHERE r.sequencial_titulo_receber = new.sequencial_titulo_receber
                    UNION ALL
                    SELECT max(f.data) FROM recebimento_fatura f
                     WHERE f.sequencial_titulo_receber = new.sequencial_titulo_receber))
     WHERE sequencial_titulo_receber = new.sequencial_titulo_receber;
END;

CREATE VIEW orvex_fin.recalculo_baixas_pagar (sequencial_titulo_pagar)
AS SELECT NULL WHERE 0;

CREATE TRIGGER orvex_fin.tr_recalculo_baixas_pagar
INSTEAD OF INSERT ON recalculo_baixas_pagar
BEGIN
    UPDATE titulo_pagar
       SET total_pagamento =
               (SELECT total(p.valor_bruto) FROM pagamento_titulo p
                 WHERE p.sequencial_titulo_pagar = new.sequencial_titulo_pagar),
           total_pagamento_fatura =
               (SELECT total(f.valor_bruto) FROM pagamento_fatura f
                 WHERE f.sequencial_titulo_pagar = new.sequencial_titulo_pagar),
           data_ultimo_pagamento =
               (SELECT max(d) FROM
                   (SELECT max(p.data) AS d FROM pagamento_titulo p
                     WHERE p.sequencial_titulo_pagar = new.sequencial_titulo_pagar
                    UNION ALL
                    SELECT max(f.data) FROM pagamento_fatura f
                     WHERE f.sequencial_titulo_pagar = new.sequencial_titulo_pagar))
     WHERE sequencial_titulo_pagar = new.sequencial_titulo_pagar;
END;

INSERT INTO orvex_fin.recalculo_baixas_receber (sequencial_titulo_receber)
SELECT sequencial_titulo_receber FROM orvex_fin.titulo_receber;

INSERT INTO orvex_fin.recalculo_baixas_pagar (sequencial_titulo_pagar)
SELECT sequencial_titulo_pagar FROM orvex_fin.titulo_pagar;

-- A settlement entered, deleted or changed recomputes its title, and on a change the title it
-- left. An INSERT OR REPLACE fires no delete trigger (unless recursive_triggers is on), so a
-- settlement replaced by one of another title leaves the first title's totals behind.
CREATE TRIGGER orvex_fin.tr_baixas_recebimento_titulo_ins
AFTER INSERT ON recebimento_titulo
BEGIN
    INSERT INTO recalculo_baixas_receber VALUES (new.sequencial_titulo_receber);
END;

CREATE TRIGGER orvex_fin.tr_baixas_recebimento_titulo_del
AFTER DELETE ON recebimento_titulo
BEGIN
    INSERT INTO recalculo_baixas_receber VALUES (old.sequencial_titulo_receber);
END;

CREATE TRIGGER orvex_fin.tr_baixas_recebimento_titulo_upd
AFTER UPDATE OF sequencial_titulo_receber, data, valor_bruto ON recebimento_titulo
BEGIN
    INSERT INTO recalculo_baixas_receber VALUES (old.sequencial_titulo_receber),
        (new.sequencial_titulo_receber);
END;

CREATE TRIGGER orvex_fin.tr_baixas_recebimento_fatura_ins
AFTER INSERT ON recebimento_fatura
BEGIN
    INSERT INTO recalculo_baixas_receber VALUES (new.sequencial_titulo_receber);
END;

CREATE TRIGGER orvex_fin.tr_baixas_recebimento_fatura_del
AFTER DELETE ON recebimento_fatura
BEGIN
    INSERT INTO recalculo_baixas_receber VALUES (old.sequencial_titulo_receber);
END;

CREATE TRIGGER orvex_fin.tr_baixas_recebimento_fatura_upd
AFTER UPDATE OF sequencial_titulo_receber, data, valor_bruto ON recebimento_fatura
BEGIN
    INSERT INTO recalculo_baixas_receber VALUES (old.sequencial_titulo_receber),
        (new.sequencial_titulo_receber);
END;

-- A title entered after its settlements, or put back by an INSERT OR REPLACE, which would
-- otherwise start from the columns' defaults.
CREATE TRIGGER orvex_fin.tr_baixas_titulo_receber_ins
AFTER INSERT ON titulo_receber
BEGIN
    INSERT INTO recalculo_baixas_receber VALUES (new.sequencial_titulo_receber);
END;

CREATE TRIGGER orvex_fin.tr_baixas_pagamento_titulo_ins
AFTER INSERT ON pagamento_titulo
BEGIN
    INSERT INTO recalculo_baixas_pagar VALUES (new.sequencial_titulo_pagar);
END;

CREATE TRIGGER orvex_fin.tr_baixas_pagamento_titulo_del
AFTER DELETE ON pagamento_titulo
BEGIN
    INSERT INTO recalculo_baixas_pagar VALUES (old.sequencial_titulo_pagar);
END;

CREATE TRIGGER orvex_fin.tr_baixas_pagamento_titulo_upd
AFTER UPDATE OF sequencial_titulo_pagar, data, valor_bruto ON pagamento_titulo
BEGIN
    INSERT INTO recalculo_baixas_pagar VALUES (old.sequencial_titulo_pagar),
        (new.sequencial_titulo_pagar);
END;

CREATE TRIGGER orvex_fin.tr_baixas_pagamento_fatura_ins
AFTER INSERT ON pagamento_fatura
BEGIN
    INSERT INTO recalculo_baixas_pagar VALUES (new.sequencial_titulo_pagar);
END;

CREATE TRIGGER orvex_fin.tr_baixas_pagamento_fatura_del
AFTER DELETE ON pagamento_fatura
BEGIN
    INSERT INTO recalculo_baixas_pagar VALUES (old.sequencial_titulo_pagar);
END;

CREATE TRIGGER orvex_fin.tr_baixas_pagamento_fatura_upd
AFTER UPDATE OF sequencial_titulo_pagar, data, valor_bruto ON pagamento_fatura
BEGIN
    INSERT INTO recalculo_baixas_pagar VALUES (old.sequencial_titulo_pagar),
        (new.sequencial_titulo_pagar);
END;

CREATE TRIGGER orvex_fin.tr_baixas_titulo_pagar_ins
AFTER INSERT ON titulo_pagar
BEGIN
    INSERT INTO recalculo_baixas_pagar VALUES (new.sequencial_titulo_pagar);
END;
