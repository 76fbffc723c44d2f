// National-language conversions: ora_nls_number, ora_nls_date, and date arguments of routines.
#include "suite/nls.h"
#include "suite/routine_support.h"

#include <QString>

namespace orvex::suite::detail {

namespace {

QString textOf(sqlite3_value* value) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                             sqlite3_value_bytes(value));
}

}  // namespace

std::optional<double> dateArgument(sqlite3_value* value, bool* bad) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return sqlite3_value_double(value);
        case SQLITE_TEXT: {
            const QString text = textOf(value);
            if (text.trimmed().isEmpty()) return std::nullopt;  // '' is null in Oracle
            if (auto days = parseNlsDate(text)) return days;
            *bad = true;
            return std::nullopt;
        }
        default:
            *bad = true;
            return std::nullopt;
    }
}

void resultBadDate(sqlite3_context* ctx, const char* routine) {
    const QByteArray message = QStringLiteral("ORA-01858: data inválida no argumento de %1")
                                   .arg(QLatin1String(routine))
                                   .toUtf8();
    sqlite3_result_error(ctx, message.constData(), static_cast<int>(message.size()));
}

// ora_nls_number(x): a number as it is; text read with ',' or '.' as decimal separator;
// empty text is null; anything else raises ORA-01722 like an Oracle NUMBER column would.
void oraNlsNumber(sqlite3_context* ctx, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_NULL:
            sqlite3_result_null(ctx);
            return;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            sqlite3_result_value(ctx, argv[0]);
            return;
        default:
            break;
    }
    const QString text = textOf(argv[0]);
    if (text.trimmed().isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    if (const auto number = parseNlsNumber(text)) {
        sqlite3_result_double(ctx, *number);
        return;
    }
    sqlite3_result_error(ctx, "ORA-01722: número inválido", -1);
}

// ora_nls_date(x): a date-time as days since 1899-12-30 from "dd/mm/yyyy[ hh:mm[:ss]]".
void oraNlsDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    bool bad = false;
    const auto days = dateArgument(argv[0], &bad);
    if (bad) {
        sqlite3_result_error(ctx, "ORA-01858: data inválida", -1);
    } else if (days) {
        sqlite3_result_double(ctx, *days);
    } else {
        sqlite3_result_null(ctx);
    }
}

}  // namespace orvex::suite::detail
