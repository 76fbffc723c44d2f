#pragma once

#include <QString>

struct sqlite3;

namespace orvex::suite {

// Registers the suite routines on a connection to a suite database: the SQLite functions that
// stand for the Oracle routines (orvex__pkg_orvex__get_empresa, orvex_fin__saldo_anterior, ...),
// the table function orvex_mat__pkg_saldo_estoque__ppl_saldo_estoque_atual, ora_user, ora_logon,
// ora_set_role and the NLS converters. Each connection gets its own session state (user, role,
// current company), freed with the connection. Registering again starts a new session. Creates
// the connection's own tables in its temp schema (temp.clausula_in, temp.orvex_session,
// temp.inconsistencia_contabilizacao, temp.inconsistencia_pendente), which the statements name
// orvex.clausula_in etc. (see db::dialect::sessionTables).
// Throws orvex::DatabaseError when SQLite refuses a registration.
void registerRoutines(sqlite3* db, const QString& userName = {});

}  // namespace orvex::suite
