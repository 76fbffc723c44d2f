/*
 * Builds the SQL text behind the search windows from plain strings, with no state beyond
 * constants. For a wrapped search, EnvolverConsulta supplies the statement as a list of lines,
 * condicaoPesquisa joins a column expression to the literal that Predicado writes, and
 * FiltroSituacao can extend that condition. The legacy path edits the statement itself:
 * ReescreverOrdenacao asks legacyOrder which direction is in force and writes the opposite one, so
 * both have to spell the ordering alike.
 */
#include "lookup/query_builder.h"

#include "db/error.h"
#include "frame/marker_lines.h"
#include "lookup/lookup_tr.h"

#include "db/text_folding.h"

namespace orvex::lookup {

namespace {

// legacyOrder searches for these texts exactly as ReescreverOrdenacao writes them, so the spacing
// and the SQL comment are part of the match.
const QString kLegacyAscending = QStringLiteral(" ASC /* ORDER ASC */");
const QString kLegacyDescending = QStringLiteral(" DESC /* ORDER DESC */");

// Copy of the runtime's strings: 1-based start, a count of zero or less gives empty text, and the
// count stops at the end of the text.
QString copy(const QString& text, qsizetype start, qsizetype count) {
    if (count <= 0 || start < 1 || start > text.size()) return {};
    return text.mid(start - 1, count);
}

QString asciiMapped(const QString& text, char16_t from, char16_t to, int delta) {
    QString out = text;
    for (QChar& ch : out) {
        if (ch.unicode() >= from && ch.unicode() <= to) ch = QChar(ch.unicode() + delta);
    }
    return out;
}

// The column case-mapped by the database and stripped of accents in SQL that Oracle runs as it
// stands (the dialect has its own TRANSLATE); the typed value gets the same mapping in C++, so
// an accented letter matches in either case and "eletricos" finds "ELÉTRICOS".
QString foldedColumn(const QString& caseFunction, const QString& column, const QString& accented,
                     const QString& plain) {
    // The two lists pair up by position, so they need the same order and length. The four-argument
    // arg fills all places in one pass, so a "%1" inside a column name is not expanded.
    return QStringLiteral("TRANSLATE(%1(%2), '%3', '%4')")
        .arg(caseFunction, column, accented, plain);
}

}  // namespace

QString trimControl(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32) ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32) --end;
    return text.mid(begin, end - begin);
}

QString asciiUpper(const QString& text) {
    return asciiMapped(text, u'a', u'z', 'A' - 'a');
}

QString asciiLower(const QString& text) {
    return asciiMapped(text, u'A', u'Z', 'a' - 'A');
}

QStringList EnvolverConsulta(const QString& sql, WrapForm form, const QString& orderField) {
    if (form == WrapForm::Aliased) {
        return {QStringLiteral("SELECT T.*  FROM ("), sql, QStringLiteral(") T "),
                frame::kWhereMarker, frame::kOrderByMarker};
    }
    QStringList lines = {QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"),
                         frame::kWhereMarker, frame::kOrderByMarker};
    if (!orderField.isEmpty()) lines.append(frame::orderByLine(trimControl(orderField)));
    return lines;
}

QString Predicado(const QString& operador, const QString& valor) {
    QString v = trimControl(valor);
    // Databases end a statement's text at a NUL: the literal would stay open.
    if (v.contains(QChar(0))) {
        throw Error(Tr::tr("O texto da pesquisa não pode conter o caractere nulo."));
    }
    // Doubling the quotes keeps them inside the literal: O'Neil with Iniciado becomes LIKE
    // 'O''Neil%'. An empty value with one of the LIKE operators leaves only wildcards.
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    if (operador == kContendo) return QStringLiteral("LIKE '%") + v + QStringLiteral("%' ");
    if (operador == kIniciado) return QStringLiteral("LIKE '") + v + QStringLiteral("%' ");
    if (operador == kFinalizado) return QStringLiteral("LIKE '%") + v + QStringLiteral("' ");
    return operador + QStringLiteral(" '") + v + QStringLiteral("' ");
}

QString condicaoPesquisa(const QString& field, const QString& operador, const QString& typed,
                         CaseMode mode) {
    const QString column = frame::quoteIdentifier(field);
    QString expression;
    QString value;
    switch (mode) {
        case CaseMode::Upper:
            expression =
                foldedColumn(QStringLiteral("Upper"), column, db::kAccentedUpper, db::kPlainUpper);
            // Case first, then accents: withoutAccents receives text already in the case whose
            // accented letters the column's TRANSLATE lists.
            value = db::withoutAccents(typed.toUpper());
            break;
        case CaseMode::Lower:
            expression =
                foldedColumn(QStringLiteral("Lower"), column, db::kAccentedLower, db::kPlainLower);
            value = db::withoutAccents(typed.toLower());
            break;
        case CaseMode::Identical:
            expression = column;
            value = typed;
            break;
    }
    return QStringLiteral("WHERE ") + expression + QLatin1Char(' ') + Predicado(operador, value);
}

// Begins with AND, so it needs a condition before it. Both flags false gives the same empty text
// as both true: no restriction on activity.
QString FiltroSituacao(const QString& column, bool ativos, bool inativos) {
    if (ativos && !inativos) return QStringLiteral(" AND ") + column + QStringLiteral(" = 1 ");
    if (!ativos && inativos) return QStringLiteral(" AND ") + column + QStringLiteral(" = 0 ");
    return {};
}

QString ReescreverOrdenacao(const QString& statement, const QString& field) {
    const QString& t = statement;
    const qsizetype n = t.size();
    // Positions found in the lower-cased copy are used on the original, which works because
    // asciiLower keeps the length. Adding 1 makes them 1-based and turns indexOf's -1 into 0 for
    // not found.
    const QString lower = asciiLower(t);
    const qsizetype w = lower.indexOf(QStringLiteral("where")) + 1;
    const qsizetype o = lower.indexOf(QStringLiteral("order by")) + 1;

    QString head = t;
    QString condition;
    QString ordering;
    if (w > 0 && o == 0) {
        // Skips "where" and one blank, and leaves off the statement's last two characters. "select
        // * from T where X=1" plus CR LF has n = 27 and w = 17, so 3 characters from position 23
        // give X=1.
        condition = copy(t, w + 6, n - w - 7);
        head = copy(t, 1, w - 1);
    } else if (w == 0 && o > 0) {
        ordering = copy(t, o + 9, n - o - 10);
        head = copy(t, 1, o - 1);
    } else if (w > 0 && o > 0) {
        condition = copy(t, w + 6, o - w - 6);
        ordering = copy(t, o + 9, n - o - 10);
        head = copy(t, 1, w - 1);
    }

    QString result = head;
    if (!condition.isEmpty()) result += QStringLiteral(" where ") + trimControl(condition);
    const QString quoted = frame::quoteIdentifier(field);
    // legacyOrder gives no value when the field is not yet ordered this way. That compares unequal
    // to ascending, so a first click writes ascending and the next one descending.
    const QString direction =
        legacyOrder(t, field) == Qt::AscendingOrder ? kLegacyDescending : kLegacyAscending;
    if (ordering != quoted) result += QStringLiteral(" order by ") + quoted + direction;
    return result;
}

std::optional<Qt::SortOrder> legacyOrder(const QString& statement, const QString& field) {
    const QString ordered = QStringLiteral(" order by ") + frame::quoteIdentifier(field);
    if (statement.contains(ordered + kLegacyAscending, Qt::CaseSensitive)) {
        return Qt::AscendingOrder;
    }
    if (statement.contains(ordered + kLegacyDescending, Qt::CaseSensitive)) {
        return Qt::DescendingOrder;
    }
    return std::nullopt;
}

}  // namespace orvex::lookup
