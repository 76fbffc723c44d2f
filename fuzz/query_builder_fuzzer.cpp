// The search windows' query builder with typed texts and column names of every kind. The
// condition must keep the typed text inside its one string literal and the column inside its one
// quoted name: read by the translator's tokenizer, its code is the same whatever was typed. The
// legacy ordering rewrite is run on arbitrary statements for crashes and undefined behaviour.
// An input is the column, a line feed, the typed text, a line feed, a statement; its first byte
// picks the operator and the case mode.
#include "db/error.h"
#include "db/sql_tokenizer.h"
#include "lookup/query_builder.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using orvex::db::dialect::Token;
using orvex::lookup::CaseMode;

struct Reading {
    QStringList code;
    QStringList strings;
    QStringList names;
};

Reading read(const QString& condition) {
    Reading r;
    for (const Token& t : orvex::db::dialect::tokenize(condition)) {
        if (t.kind == Token::Kind::String) {
            r.strings << t.stringValue();
        } else if (t.kind == Token::Kind::QuotedName) {
            r.names << t.name();
        } else if (t.kind != Token::Kind::Space) {
            r.code << t.text;
        }
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const QString operators[] = {orvex::lookup::kContendo,
                                        orvex::lookup::kIniciado,
                                        orvex::lookup::kFinalizado,
                                        "=",
                                        "<>",
                                        ">",
                                        "<",
                                        ">=",
                                        "<="};
    const QString op = operators[data[0] % 9];
    const CaseMode mode = static_cast<CaseMode>((data[0] / 9) % 3);
    const QStringList parts =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1))
            .split(u'\n');
    const QString field = parts.value(0);
    const QString typed = parts.value(1);

    if (orvex::lookup::trimControl(typed).contains(QChar(0))) {
        try {
            (void)orvex::lookup::condicaoPesquisa(field, op, typed, mode);
        } catch (const orvex::Error&) {
            return 0;  // refused, as it must be
        }
        std::fprintf(stderr, "a typed NUL was not refused\n");
        std::abort();
    }
    const QString condition = orvex::lookup::condicaoPesquisa(field, op, typed, mode);
    const Reading got = read(condition);
    const Reading benign = read(orvex::lookup::condicaoPesquisa("X", op, "x", mode));
    // The typed text is the last literal; the ones before it (the accent lists) never change.
    const qsizetype fixed = benign.strings.size() - 1;
    if (got.code != benign.code || got.strings.size() != benign.strings.size() ||
        got.strings.first(fixed) != benign.strings.first(fixed) ||
        got.names != QStringList{field}) {
        std::fprintf(stderr, "the typed text or the column escaped:\n%s\n",
                     condition.toUtf8().constData());
        std::abort();
    }
    (void)orvex::lookup::ReescreverOrdenacao(parts.value(2), field);
    (void)orvex::lookup::EnvolverConsulta(parts.value(2), orvex::lookup::WrapForm::Aliased, field);
    return 0;
}
