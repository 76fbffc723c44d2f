/*
 * Adds values to keyed lists in a database table and clears them. InsereClausulaIn lets
 * clausulaInColumnLine choose the column from the value's kind, then binds key and value. Each
 * insert adds to what the key already holds, so a fresh list needs LimpaClausulaIn first.
 */
#include "frame/clausula_in.h"

#include "db/error.h"
#include "db/query.h"
#include "frame/sql_text.h"

namespace orvex::frame {

std::optional<QString> clausulaInColumnLine(Variant::Kind kind) {
    using K = Variant::Kind;
    switch (kind) {
        case K::Int16:
        case K::Int32:
        case K::Single:
        case K::Double:
        case K::Currency:
        case K::UInt8:
            // Closes the column list that the INSERT opens: an Int32 gives "( CHAVE , NUMERO )".
            return QStringLiteral("NUMERO ) ");
        case K::Date:
            return QStringLiteral("DATA )");
        case K::String:
        case K::UString:
            return QStringLiteral("CARACTER ) ");
        default:
            return std::nullopt;
    }
}

void LimpaClausulaIn(std::int32_t chave) {
    db::Query q;
    q.setSql(sqlLines(QStringLiteral("limpa_clausula_in")));
    q.setParam(QStringLiteral("Chave"), db::Value(chave));
    q.exec();
}

void InsereClausulaIn(std::int32_t chave, const Variant& valor) {
    const Variant dados = valor;
    const std::optional<QString> column = clausulaInColumnLine(dados.kind());
    if (!column) {
        throw Error(QStringLiteral("Tipo de dado inválido!"));
    }
    // The column depends on the value's kind, so this statement is assembled here.
    db::Query q;
    q.setSql({QStringLiteral("INSERT INTO ORVEX.CLAUSULA_IN ( CHAVE , "), *column,
              QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    q.setParam(QStringLiteral("CHAVE"), db::Value(chave));
    // Bound as text whatever the kind, numbers and dates included.
    q.setParam(QStringLiteral("DADOS"), db::Value(dados.toText()));
    q.exec();
}

}  // namespace orvex::frame
