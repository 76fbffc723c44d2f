-- Schema ORVEX_MAT: running stock balances, kept by triggers on movimento_estoque so that a
-- stock routine reads one row ("the last row of the key dated before the bound") instead of
-- every movement of the material. A row holds the totals of the key's movements dated up to and
-- including its data, the movement's exact value, so the rows before a bound count exactly the
-- movements dated before it.
--
-- Precision: the totals are kept as doubles, one movement added (or taken back) at a time, as a
-- query adding the movements up would; quantities, weights and values carry a few decimals and
-- 15 significant digits leave the error far below a cent. A row whose movements were all
-- deleted keeps the previous row's totals and stays correct.
--
-- Run on a new schema (the fills find no movements) and once on a database made before these
-- tables, to build them from its movements.

-- Quantity (entries minus exits) of a company's material in a warehouse:
-- pkg_saldo_estoque.ppl_saldo_estoque_atual.
CREATE TABLE orvex_mat.saldo_estoque_empresa (
    codigo_material     INTEGER NOT NULL,
    codigo_almoxarifado INTEGER NOT NULL,
    codigo_empresa      INTEGER NOT NULL,
    data                DATE    NOT NULL,
    quantidade          REAL    NOT NULL,
    PRIMARY KEY (codigo_material, codigo_almoxarifado, codigo_empresa, data)
) WITHOUT ROWID;

-- Weight (entries minus exits) of a material in a warehouse, every company's movements:
-- estoque_atual_almoxarifado.
CREATE TABLE orvex_mat.saldo_estoque_almoxarifado (
    codigo_material     INTEGER NOT NULL,
    codigo_almoxarifado INTEGER NOT NULL,
    data                DATE    NOT NULL,
    peso                REAL    NOT NULL,
    PRIMARY KEY (codigo_material, codigo_almoxarifado, data)
) WITHOUT ROWID;

-- Weight and value of a company's entries of a material: custo_medio.
CREATE TABLE orvex_mat.custo_entrada_acumulado (
    codigo_material INTEGER NOT NULL,
    codigo_empresa  INTEGER NOT NULL,
    data            DATE    NOT NULL,
    peso            REAL    NOT NULL,
    valor           REAL    NOT NULL,
    PRIMARY KEY (codigo_material, codigo_empresa, data)
) WITHOUT ROWID;

INSERT INTO orvex_mat.saldo_estoque_empresa
    (codigo_material, codigo_almoxarifado, codigo_empresa, data, quantidade)
SELECT codigo_material, codigo_almoxarifado, codigo_empresa, data,
       sum(total(CASE tipo WHEN 'E' THEN quantidade ELSE -quantidade END))
           OVER (PARTITION BY codigo_material, codigo_almoxarifado, codigo_empresa ORDER BY data)
  FROM orvex_mat.movimento_estoque
 GROUP BY codigo_material, codigo_almoxarifado, codigo_empresa, data;

INSERT INTO orvex_mat.saldo_estoque_almoxarifado (codigo_material, codigo_almoxarifado, data, peso)
SELECT codigo_material, codigo_almoxarifado, data,
       sum(total(CASE tipo WHEN 'E' THEN peso ELSE -peso END))
           OVER (PARTITION BY codigo_material, codigo_almoxarifado ORDER BY data)
  FROM orvex_mat.movimento_estoque
 GROUP BY codigo_material, codigo_almoxarifado, data;

INSERT INTO orvex_mat.custo_entrada_acumulado (codigo_material, codigo_empresa, data, peso, valor)
SELECT codigo_material, codigo_empresa, data,
       sum(total(peso)) OVER w,
       sum(total(valor)) OVER w
  FROM orvex_mat.movimento_estoque
 WHERE tipo = 'E'
 GROUP BY codigo_material, codigo_empresa, data
WINDOW w AS (PARTITION BY codigo_material, codigo_empresa ORDER BY data);

-- A movement applied to the balances (sinal 1) or taken back from them (sinal -1): the one
-- place that knows how a movement changes them. Inserting here only runs the trigger.
CREATE VIEW orvex_mat.lancamento_saldo_estoque (codigo_empresa, codigo_almoxarifado,
    codigo_material, data, tipo, quantidade, peso, valor, sinal)
AS SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL WHERE 0;

-- The key's row for the day is made first, from the totals of its last earlier row; then the
-- movement goes into that row and every later one. Plain INSERTs guarded by NOT EXISTS: an
-- OR REPLACE of the statement that fired the trigger would turn an OR IGNORE here into a replace.
CREATE TRIGGER orvex_mat.tr_lancamento_saldo_estoque
INSTEAD OF INSERT ON lancamento_saldo_estoque
BEGIN
    INSERT INTO saldo_estoque_empresa
        (codigo_material, codigo_almoxarifado, codigo_empresa, data, quantidade)
    SELECT new.codigo_material, new.codigo_almoxarifado, new.codigo_empresa, new.data,
           coalesce((SELECT s.quantidade FROM saldo_estoque_empresa s
                      WHERE s.codigo_material = new.codigo_material
                        AND s.codigo_almoxarifado = new.codigo_almoxarifado
                        AND s.codigo_empresa = new.codigo_empresa
                        AND s.data < new.data
                      ORDER BY s.data DESC LIMIT 1), 0.0)
     WHERE NOT EXISTS (SELECT 1 FROM saldo_estoque_empresa s
                        WHERE s.codigo_material = new.codigo_material
                          AND s.codigo_almoxarifado = new.codigo_almoxarifado
                          AND s.codigo_empresa = new.codigo_empresa
                          AND s.data = new.data);
    UPDATE saldo_estoque_empresa
       SET quantidade = quantidade
                        + new.sinal * CASE new.tipo WHEN 'E' THEN new.quantidade
                                                    ELSE -new.quantidade END
     WHERE codigo_material = new.codigo_material
       AND codigo_almoxarifado = new.codigo_almoxarifado
       AND codigo_empresa = new.codigo_empresa
       AND data >= new.data;

    INSERT INTO saldo_estoque_almoxarifado (codigo_material, codigo_almoxarifado, data, peso)
    SELECT new.codigo_material, new.codigo_almoxarifado, new.data,
           coalesce((SELECT s.peso FROM saldo_estoque_almoxarifado s
                      WHERE s.codigo_material = new.codigo_material
                        AND s.codigo_almoxarifado = new.codigo_almoxarifado
                        AND s.data < new.data
                      ORDER BY s.data DESC LIMIT 1), 0.0)
     WHERE NOT EXISTS (SELECT 1 FROM saldo_estoque_almoxarifado s
                        WHERE s.codigo_material = new.codigo_material
                          AND s.codigo_almoxarifado = new.codigo_almoxarifado
                          AND s.data = new.data);
    UPDATE saldo_estoque_almoxarifado
       SET peso = peso + new.sinal * CASE new.tipo WHEN 'E' THEN new.peso ELSE -new.peso END
     WHERE codigo_material = new.codigo_material
       AND codigo_almoxarifado = new.codigo_almoxarifado
       AND data >= new.data;

    INSERT INTO custo_entrada_acumulado (codigo_material, codigo_empresa, data, peso, valor)
    SELECT new.codigo_material, new.codigo_empresa, new.data,
           coalesce(c.peso, 0.0), coalesce(c.valor, 0.0)
      FROM (SELECT 1) LEFT JOIN
           (SELECT s.peso, s.valor FROM custo_entrada_acumulado s
             WHERE s.codigo_material = new.codigo_material
               AND s.codigo_empresa = new.codigo_empresa
               AND s.data < new.data
             ORDER BY s.data DESC LIMIT 1) c
     WHERE new.tipo = 'E'
       AND NOT EXISTS (SELECT 1 FROM custo_entrada_acumulado s
                        WHERE s.codigo_material = new.codigo_material
                          AND s.codigo_empresa = new.codigo_empresa
                          AND s.data = new.data);
    UPDATE custo_entrada_acumulado
       SET peso = peso + new.sinal * new.peso,
           valor = valor + new.sinal * new.valor
     WHERE new.tipo = 'E'
       AND codigo_material = new.codigo_material
       AND codigo_empresa = new.codigo_empresa
       AND data >= new.data;
END;

CREATE TRIGGER orvex_mat.tr_movimento_estoque_saldo_ins
AFTER INSERT ON movimento_estoque
BEGIN
    INSERT INTO lancamento_saldo_estoque VALUES (new.codigo_empresa, new.codigo_almoxarifado,
        new.codigo_material, new.data, new.tipo, new.quantidade, new.peso, new.valor, 1);
END;

CREATE TRIGGER orvex_mat.tr_movimento_estoque_saldo_del
AFTER DELETE ON movimento_estoque
BEGIN
    INSERT INTO lancamento_saldo_estoque VALUES (old.codigo_empresa, old.codigo_almoxarifado,
        old.codigo_material, old.data, old.tipo, old.quantidade, old.peso, old.valor, -1);
END;

CREATE TRIGGER orvex_mat.tr_movimento_estoque_saldo_upd
AFTER UPDATE OF codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo, quantidade,
    peso, valor ON movimento_estoque
BEGIN
    INSERT INTO lancamento_saldo_estoque VALUES (old.codigo_empresa, old.codigo_almoxarifado,
        old.codigo_material, old.data, old.tipo, old.quantidade, old.peso, old.valor, -1),
        (new.codigo_empresa, new.codigo_almoxarifado, new.codigo_material, new.data, new.tipo,
         new.quantidade, new.peso, new.valor, 1);
END;
