#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The text rules of the search windows. The caller's statement is never analysed: it is wrapped
// as a sub-select, and the windows keep their own condition and ordering on lines of their own
// behind the marker lines (frame/marker_lines.h). Pure functions: no database, no widgets.
namespace orvex::lookup {

enum class WrapForm {
    Plain,    // SELECT * FROM ( ... )
    Aliased,  // SELECT T.*  FROM ( ... ) T, for the multi-selection window
};

enum class CaseMode { Upper, Lower, Identical };

// The operators of the search windows; their texts are also what Predicado compares.
inline const QString kContendo = QStringLiteral("Contendo");
inline const QString kIniciado = QStringLiteral("Iniciado");
inline const QString kFinalizado = QStringLiteral("Finalizado");

// The text without the characters of code 32 or below at either end.
QString trimControl(const QString& text);
// Only the 26 unaccented letters change case; accented letters stay as typed (the legacy
// window's typed text and its keyword search).
QString asciiUpper(const QString& text);
QString asciiLower(const QString& text);

// The item list that replaces a search query's statement. orderField (plain form only, empty for
// none) adds an ascending ordering on it.
QStringList EnvolverConsulta(const QString& sql, WrapForm form, const QString& orderField = {});

// The typed value as an SQL literal's predicate, ending in one blank. LIKE operators keep '%' and
// '_' as wildcards; anything else is written as a comparison operator. A NUL character between
// the trimmed ends is refused (orvex::Error).
QString Predicado(const QString& operador, const QString& valor);

// "WHERE <column expression> <predicate>" for the search field (a name from the result's own
// columns), the operator, the typed text and the case mode. The upper and lower modes ignore
// accents: the column is case-mapped and folded with TRANSLATE over db::kAccentedUpper (or
// Lower), the typed text mapped the same way here. The identical mode compares as typed.
QString condicaoPesquisa(const QString& field, const QString& operador, const QString& typed,
                         CaseMode mode);

// The activity filter continuing the condition line: " AND <column> = 1 " for active rows only,
// " = 0 " for inactive rows only, empty for both.
QString FiltroSituacao(const QString& column, bool ativos, bool inativos);

// The legacy window's ordering: the whole statement split at its first "where" and first
// "order by"; the same column clicked again toggles between ascending and descending.
QString ReescreverOrdenacao(const QString& statement, const QString& field);
// The direction ReescreverOrdenacao wrote for the field into the statement; none when the
// statement is not ordered by it that way.
std::optional<Qt::SortOrder> legacyOrder(const QString& statement, const QString& field);

}  // namespace orvex::lookup
