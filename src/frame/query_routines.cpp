/*
 * Runs short SQL statements on the session's database and hands back what they give as plain
 * values. Each routine that needs the database builds its own local query, takes its text from
 * sqlLines by name, binds the company code as "empresa" where it receives one, then opens it and
 * reads the current row. SetEmpresa executes instead, having no row to read. No result is kept
 * between calls, so a later call sees a company changed in the meantime.
 */
#include "frame/query_routines.h"

#include "db/query.h"
#include "frame/sql_text.h"

namespace orvex::frame {

QString asciiUpperCase(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        // The range test keeps the subtraction of 32 to plain letters: "Ação" becomes "AçãO",
        // since ç and ã lie outside a to z.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            c = QChar(c.unicode() - ('a' - 'A'));
        }
    }
    return result;
}

QString NomeEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0) {
        return QStringLiteral("<Todas>");
    }
    db::Query q;
    q.setSql(sqlLines(QStringLiteral("nome_empresa")));
    q.setParam(QStringLiteral("empresa"), db::Value(codigoEmpresa));
    q.open();
    if (q.eof()) {
        return {};
    }
    return asciiUpperCase(q.field(QStringLiteral("NOME")).toString());
}

std::optional<QImage> LogotipoEmpresa() {
    try {
        db::Query q;
        q.setSql(sqlLines(QStringLiteral("logotipo_empresa")));
        q.open();
        if (q.eof()) {
            return std::nullopt;
        }
        const db::Value& logo = q.field(QStringLiteral("LOGOTIPO"));
        if (logo.isNull()) {
            return std::nullopt;
        }
        QImage image;
        if (!image.loadFromData(logo.toBlob(), "BMP")) {
            return std::nullopt;
        }
        return image;
    } catch (...) {
        // A report prints without a logo rather than fail.
        return std::nullopt;
    }
}

QString UsuarioBanco() {
    db::Query q;
    q.setSql(sqlLines(QStringLiteral("usuario_banco")));
    q.open();
    return q.field(QStringLiteral("USER")).toString();
}

Variant EmpresaAtual() {
    db::Query q;
    q.setSql(sqlLines(QStringLiteral("empresa_atual")));
    q.open();
    return Variant(static_cast<std::int32_t>(q.field(QStringLiteral("EMPRESA")).toInt()));
}

double DataHoraServidor() {
    db::Query q;
    q.setSql(sqlLines(QStringLiteral("data_hora_servidor")));
    q.open();
    // Taken out as a plain number before the query closes, so the result no longer depends on the
    // open row.
    const double now = q.field(QStringLiteral("Data")).toDateTime();
    q.close();
    return now;
}

void SetEmpresa(double codigoEmpresa) {
    db::Query q;
    q.setSql(sqlLines(QStringLiteral("set_empresa")));
    q.setParam(QStringLiteral("empresa"), db::Value(codigoEmpresa));
    q.exec();
}

}  // namespace orvex::frame
