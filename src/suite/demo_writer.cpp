/*
 * Builds one INSERT with a placeholder per column, prepares it once and runs it again for each
 * row. A row passes through checkArity(), one bind() per value and then step(), which resets the
 * statement so that the next row can be bound. The connection must outlive the writer, since
 * step() reads error details from it.
 */
#include "suite/demo_writer.h"

#include "db/error.h"

#include <sqlite3.h>

namespace orvex::suite::demo {

TableWriter::TableWriter(sqlite3* db, std::string_view table,
                         std::initializer_list<std::string_view> columns)
    : db_(db), table_(table), columns_(columns.size()) {
    // Table t with columns a and b gives "INSERT INTO t (a, b) VALUES (?, ?)".
    std::string sql = "INSERT INTO " + table_ + " (";
    std::string marks;
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        if (it != columns.begin()) {
            sql += ", ";
            marks += ", ";
        }
        sql += *it;
        marks += '?';
    }
    sql += ") VALUES (" + marks + ")";
    statement_ = detail::prepare(db_, sql.c_str());
}

// Runs before anything is bound: a reset keeps the old bindings, so a short row would otherwise
// repeat values of the row before.
void TableWriter::checkArity(std::size_t count) const {
    if (count != columns_) {
        throw Error(QStringLiteral("%1: %2 valores para %3 colunas")
                        .arg(QString::fromStdString(table_))
                        .arg(count)
                        .arg(columns_));
    }
}

void TableWriter::bind(int index, Null) {
    sqlite3_bind_null(statement_.get(), index);
}

// Without this overload an int would be ambiguous between the 64-bit and the double one.
void TableWriter::bind(int index, int value) {
    sqlite3_bind_int64(statement_.get(), index, value);
}

void TableWriter::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_.get(), index, value);
}

void TableWriter::bind(int index, double value) {
    sqlite3_bind_double(statement_.get(), index, value);
}

void TableWriter::bind(int index, const char* value) {
    sqlite3_bind_text(statement_.get(), index, value, -1, SQLITE_TRANSIENT);
}

void TableWriter::bind(int index, const std::string& value) {
    sqlite3_bind_text(statement_.get(), index, value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
}

void TableWriter::bind(int index, const QString& value) {
    detail::bindText(statement_.get(), index, value);
}

void TableWriter::bind(int index, const QByteArray& value) {
    sqlite3_bind_blob(statement_.get(), index, value.constData(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
}

void TableWriter::step() {
    if (sqlite3_step(statement_.get()) != SQLITE_DONE) {
        // Message and code describe the connection's latest call, so both are read before the
        // reset.
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        const int code = sqlite3_errcode(db_);
        sqlite3_reset(statement_.get());
        throw DatabaseError(QString::fromStdString(table_), message, code);
    }
    sqlite3_reset(statement_.get());
    // Reached only on success, so rows() leaves out failed rows.
    ++rows_;
}

}  // namespace orvex::suite::demo
