/*
 * Runs compiled SQL over an ODBC link whose far side is Oracle or SQLite. adopt borrows an
 * existing handle and logIn opens a new one; both check the far side before storing it, and
 * release drops both members. Text is compiled by the connected side, then open and exec run its
 * statements through watched. With a progress handler set, watched moves the work to a thread of
 * its own while the calling thread polls the handler and can cancel.
 */
#include "db/odbc_backend.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/odbc_far_side.h"
#include "db/odbc_sqlite.h"

#include <QScopeGuard>

#include <chrono>
#include <future>
#include <thread>

namespace orvex::db {

namespace {

// How often the calling thread asks the progress handler while a statement runs: a cancel answers
// within a few milliseconds, and a window kept responsive from the handler refreshes smoothly.
constexpr std::chrono::milliseconds kPoll{10};

// The cast is unchecked, so the text must be one that accepts() takes. The empty test matters to
// open, which calls back() on the statements.
const odbc::PreparedText& prepared(const CompiledText& compiled, bool connected) {
    if (!connected) throw DatabaseError(QStringLiteral("Banco de dados não conectado"));
    const auto& text = static_cast<const odbc::PreparedText&>(compiled);
    if (text.statements.empty()) throw Error(QStringLiteral("Nenhum comando SQL para executar"));
    return text;
}

}  // namespace

// Appends to the configured string, adding a semicolon only where one is missing. DBQ is the
// server key unless another is configured, and without a user name neither UID nor PWD is added.
QString odbcConnectionString(const Connection& connection) {
    QString text = connection.param(QStringLiteral("ODBC CONNECTION STRING")).trimmed();
    auto append = [&text](const QString& key, const QString& value) {
        if (!text.isEmpty() && !text.endsWith(QLatin1Char(';'))) text += QLatin1Char(';');
        text += key + QLatin1Char('=') + odbc::braced(value);
    };
    const QString server = connection.param(QStringLiteral("SERVER NAME"));
    if (!server.isEmpty()) {
        QString key = connection.param(QStringLiteral("ODBC SERVER KEY")).trimmed();
        append(key.isEmpty() ? QStringLiteral("DBQ") : key, server);
    }
    const QString user = connection.param(QStringLiteral("USER NAME"));
    if (!user.isEmpty()) {
        append(QStringLiteral("UID"), user);
        append(QStringLiteral("PWD"), connection.param(QStringLiteral("PASSWORD")));
    }
    return text;
}

OdbcBackend::OdbcBackend() = default;

OdbcBackend::~OdbcBackend() {
    release();
}

// The old link goes first, so a null or refused handle leaves the backend disconnected.
void OdbcBackend::adopt(void* nativeHandle) {
    release();
    if (!nativeHandle) return;
    // Refused before it is kept: an unknown pointer, an unconnected handle or another database.
    odbc::Link link = odbc::Link::borrow(nativeHandle);
    std::unique_ptr<odbc::FarSide> side = odbc::farSideOf(link);
    side->check(link);
    side_ = std::move(side);
    link_ = std::move(link);
}

void OdbcBackend::logIn(const Connection& connection) {
    release();
    if (connection.param(QStringLiteral("ODBC CONNECTION STRING")).trimmed().isEmpty()) {
        throw DatabaseError(
            QStringLiteral("Parâmetro ODBC CONNECTION STRING não informado na conexão %1")
                .arg(connection.databaseName()));
    }
    QString text = odbcConnectionString(connection);
    // The string can hold the password, so it is blanked on every way out, also when connecting
    // throws.
    auto wipe = qScopeGuard([&text] { text.fill(QLatin1Char(' ')); });
    odbc::SqliteSide::checkBeforeConnect(text);
    odbc::Link link = odbc::Link::connect(text);
    std::unique_ptr<odbc::FarSide> side = odbc::farSideOf(link);
    side->check(link);
    // Runs only for links opened here, and before the members are set: if it throws, the backend
    // stays disconnected.
    side->afterLogIn(link, connection);
    link_ = std::move(link);
    side_ = std::move(side);
}

void OdbcBackend::release() {
    side_.reset();
    link_ = odbc::Link();
}

OdbcBackend::Dbms OdbcBackend::dbms() const {
    if (!side_) return Dbms::None;
    return side_->kind() == odbc::FarSide::Kind::Oracle ? Dbms::Oracle : Dbms::Sqlite;
}

std::shared_ptr<const CompiledText> OdbcBackend::compile(const QString& text) const {
    if (!side_) throw DatabaseError(QStringLiteral("Banco de dados não conectado"));
    return side_->prepare(text);
}

// The dynamic_cast turns away text from another kind of backend; the comparison turns away text
// prepared for Oracle once the link is to SQLite.
bool OdbcBackend::accepts(const CompiledText& compiled) const {
    const auto* text = dynamic_cast<const odbc::PreparedText*>(&compiled);
    return text && side_ && text->side == side_->kind();
}

void OdbcBackend::setProgressHandler(std::function<bool()> handler) {
    progress_ = std::move(handler);
}

void OdbcBackend::watched(const std::function<void(odbc::Canceller*)>& work) {
    // The handler may process events; a statement started from one would share the connection
    // with the one that runs.
    if (running_) {
        throw DatabaseError(QStringLiteral("A conexão ODBC já está executando um comando"));
    }
    // With no handler there is nothing to poll, so the work runs on the calling thread without a
    // canceller.
    if (!progress_) {
        work(nullptr);
        return;
    }
    running_ = true;
    const auto idle = qScopeGuard([this] { running_ = false; });
    // A copy, so a handler that replaces progress_ while running does not destroy the function
    // being called.
    const std::function<bool()> keepGoing = progress_;
    odbc::Canceller canceller;
    std::exception_ptr failure;
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker([&] {
        try {
            work(&canceller);
        } catch (...) {
            // An exception leaving the thread function would end the program, so it is carried
            // over and rethrown after the join.
            failure = std::current_exception();
        }
        done.set_value();
    });
    bool stopped = false;
    // Work that ends within the first 10 ms never calls the handler.
    while (finished.wait_for(kPoll) != std::future_status::ready) {
        if (!stopped) {
            try {
                stopped = !keepGoing();
            } catch (...) {
                stopped = true;  // as on the embedded backend: a failing handler stops
            }
        }
        // Again at each turn: a cancel that came just before a statement started found nothing
        // to stop.
        if (stopped) canceller.cancel();
    }
    worker.join();
    // The work's own error comes before the cancel message. Work that finished despite a cancel is
    // still reported as cancelled.
    if (failure) std::rethrow_exception(failure);
    if (stopped) throw DatabaseError(QStringLiteral("Comando cancelado"));
}

ResultSet OdbcBackend::open(const CompiledText& compiled, const ParamMap& params) {
    const odbc::PreparedText& text = prepared(compiled, connected());
    const odbc::FarSide& side = *side_;
    void* dbc = link_.get();
    ResultSet rows;
    watched([&](odbc::Canceller* canceller) {
        // A block runs its leading statements; the last one gives the rows.
        for (size_t i = 0; i + 1 < text.statements.size(); ++i)
            side.execute(dbc, canceller, text.statements[i], params);
        rows = side.rows(dbc, canceller, text.statements.back(), params, text.quotedNames);
    });
    return rows;
}

// Statements run in order, and the first failure skips the rest.
void OdbcBackend::exec(const CompiledText& compiled, const ParamMap& params) {
    const odbc::PreparedText& text = prepared(compiled, connected());
    const odbc::FarSide& side = *side_;
    void* dbc = link_.get();
    watched([&](odbc::Canceller* canceller) {
        for (const odbc::MarkedText& statement : text.statements)
            side.execute(dbc, canceller, statement, params);
    });
}

}  // namespace orvex::db
