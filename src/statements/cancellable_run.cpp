/*
 * Lets an observer cancel database work and undoes the change to the shared parameter-list keys
 * that the work made. The keys' rows are saved first, then a progress handler on the connection
 * asks the observer while statements run; on a cancel the handler is removed, the rows are put
 * back and RunCancelled is thrown.
 */
#include "statements/cancellable_run.h"

#include "statements/company_list.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "frame/clausula_in.h"

#include <QScopeGuard>

#include <vector>

namespace orvex::statements {

namespace {

struct SavedRow {
    std::int32_t chave;
    frame::Variant valor;
};

// The rows the statements' company and warehouse keys hold now.
std::vector<SavedRow> saveCompanyKeys() {
    db::Query q;
    q.setSql(statementSql(QStringLiteral("common"), QStringLiteral("Q_ClausulaInEmpresas")));
    q.open();
    std::vector<SavedRow> rows;
    for (q.first(); !q.eof(); q.next()) {
        const auto chave = static_cast<std::int32_t>(q.field(QStringLiteral("CHAVE")).toInt());
        const db::Value& numero = q.field(QStringLiteral("NUMERO"));
        const db::Value& data = q.field(QStringLiteral("DATA"));
        const db::Value& caracter = q.field(QStringLiteral("CARACTER"));
        // The first column that is not null gives the value and its type; a row with all three
        // null is not kept.
        if (!numero.isNull())
            rows.push_back({chave, frame::Variant(numero.toDouble())});
        else if (!data.isNull())
            rows.push_back({chave, frame::Variant::date(data.toDouble())});
        else if (!caracter.isNull())
            rows.push_back({chave, frame::Variant(caracter.toString())});
    }
    return rows;
}

// Both keys are emptied first, or the saved rows would be added to those of the cancelled run.
void restoreCompanyKeys(const std::vector<SavedRow>& rows) {
    frame::LimpaClausulaIn(1);
    frame::LimpaClausulaIn(2);
    for (const SavedRow& row : rows) frame::InsereClausulaIn(row.chave, row.valor);
    // A run's own column keys could not be removed while the cancel interrupted every statement.
    clearColumnKeys();
}

}  // namespace

void runCancellable(reporting::RunObserver* observer, const std::function<void()>& work) {
    if (!observer) {
        work();
        return;
    }
    db::Connection* connection = db::Connection::find(QStringLiteral("Data_Base"));
    if (!connection) throw Error(QStringLiteral("Conexão Data_Base não encontrada"));

    // Taken before the handler is set, so a cancel cannot interrupt the saving.
    const std::vector<SavedRow> saved = saveCompanyKeys();
    bool cancelled = false;
    connection->setProgressHandler([observer, &cancelled] {
        // Once cancelled, the observer is not asked again and each later callback stops its
        // statement too.
        if (!cancelled && !observer->keepGoing()) cancelled = true;
        return !cancelled;
    });
    auto removeHandler = qScopeGuard([connection] { connection->setProgressHandler({}); });
    try {
        work();
        return;
    } catch (const reporting::RunCancelled&) {
        cancelled = true;
    } catch (...) {
        // An interrupted statement fails with the database's own error; the cancel is what
        // counts. Anything that failed on its own rises.
        if (!cancelled) throw;
    }
    removeHandler.dismiss();
    // The handler has to go first: with cancelled set it would interrupt the statements that
    // restore the keys.
    connection->setProgressHandler({});
    restoreCompanyKeys(saved);
    throw reporting::RunCancelled();
}

}  // namespace orvex::statements
