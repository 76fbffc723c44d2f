-- Schema ORVEX: users and roles, company permissions, messages. The session hand-off and the
-- parameter lists are each connection's own (session.sql).

-- Oracle's one-row table; statements select constants "from orvex.dual".
CREATE TABLE orvex.dual (
    dummy TEXT
);
INSERT INTO orvex.dual (dummy) VALUES ('X');

-- One row: the index code of the national currency.
CREATE TABLE orvex.config_orvex (
    moeda_nacional INTEGER NOT NULL
);
INSERT INTO orvex.config_orvex (moeda_nacional) VALUES (1);

-- Database users; only a key derived from the password is kept: senha_sal is the salt (hex),
-- senha_hash 'pbkdf2-sha256$<iterations>$<hex of the PBKDF2-HMAC-SHA256 key>'.
CREATE TABLE orvex.usuario (
    nome       TEXT PRIMARY KEY,  -- upper case, as Oracle reports it
    senha_sal  TEXT NOT NULL,
    senha_hash TEXT NOT NULL
);

-- Password-protected roles (SET ROLE ... IDENTIFIED BY ...), hashed as the users' passwords.
CREATE TABLE orvex.papel (
    nome       TEXT PRIMARY KEY,  -- upper case
    senha_sal  TEXT NOT NULL,
    senha_hash TEXT NOT NULL
);

-- Companies each user may see (orvex.permissao_empresa).
CREATE TABLE orvex.usuario_empresa (
    usuario        TEXT    NOT NULL,  -- upper case
    codigo_empresa INTEGER NOT NULL,
    PRIMARY KEY (usuario, codigo_empresa)
);

-- Readable messages for technical error texts (orvex.pkg_erro.mensagem_erro): the first pattern,
-- by ordem, that matches (a regular expression, case-insensitive) gives the message; %1 in it
-- stands for the pattern's first captured group.
CREATE TABLE orvex.mensagem_erro (
    id_mensagem_erro INTEGER PRIMARY KEY,
    ordem            INTEGER NOT NULL,
    padrao           TEXT    NOT NULL,
    mensagem         TEXT    NOT NULL
);
CREATE INDEX orvex.ix_mensagem_erro_ordem ON mensagem_erro (ordem);

INSERT INTO orvex.mensagem_erro (id_mensagem_erro, ordem, padrao, mensagem) VALUES
    (1, 10, 'ORA-20\d{3}:\s*([^\r\n]*)', '%1'),
    (2, 20, 'ORA-00001|UNIQUE constraint failed', 'Registro já cadastrado: já existe um registro com estes dados.'),
    (3, 30, 'ORA-02291|FOREIGN KEY constraint failed', 'Registro relacionado não encontrado: verifique os códigos informados.'),
    (4, 40, 'ORA-02292', 'O registro não pode ser excluído porque há outros registros que dependem dele.'),
    (5, 50, 'NOT NULL constraint failed: ([A-Za-z0-9_.]+)', 'Campo obrigatório não informado: %1.'),
    (15, 55, 'ORA-01400', 'Campo obrigatório não informado.'),
    (6, 60, 'ORA-01722|invalid number', 'Número inválido.'),
    (7, 70, 'ORA-0184[0-9]|ORA-01858|ORA-01861|invalid date', 'Data inválida.'),
    (8, 80, 'ORA-01476|division by zero', 'Divisão por zero no cálculo.'),
    (9, 90, 'ORA-01017', 'Usuário ou senha inválidos.'),
    (10, 100, 'ORA-01979|ORA-01924|ORA-01919', 'Não foi possível habilitar a função de acesso ao sistema: verifique a configuração.'),
    (11, 110, 'ORA-00942|no such table', 'Tabela ou visão não encontrada no banco de dados.'),
    (12, 120, 'ORA-00904|no such column', 'Coluna inexistente no comando enviado ao banco de dados.'),
    (13, 130, 'ORA-00054|database is locked', 'O registro está em uso por outro usuário. Tente novamente.'),
    (14, 140, 'CHECK constraint failed', 'Valor não permitido para o campo.');
