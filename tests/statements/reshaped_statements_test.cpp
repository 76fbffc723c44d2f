// Statements reshaped for speed give the rows of their earlier form (reference_sql/), on a
// fixture built for the reshaped branch and on a small demo database.
#include "demo_data_fixture.h"
#include "income_statement_fixture.h"

#include "statements/balance_sheet_data.h"
#include "statements/statement_columns.h"
#include "statements/statement_periods.h"

#include <QFile>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace orvex::statements::testing {
namespace {

QStringList referenceSql(const QString& statement, const QString& query) {
    QFile file(QStringLiteral(":/reference/%1/%2.sql").arg(statement, query));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Sums taken in another order may differ in the last bits; nothing else may.
bool sameValue(const db::Value& a, const db::Value& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a == b) return true;
    const auto isNumber = [](const db::Value& v) {
        return v.type() == db::Value::Type::Integer || v.type() == db::Value::Type::Double;
    };
    if (!isNumber(a) || !isNumber(b)) return false;
    const double x = a.toDouble();
    const double y = b.toDouble();
    return std::fabs(x - y) <= 1e-9 * std::max(1.0, std::max(std::fabs(x), std::fabs(y)));
}

// Opens the reference form of the query with the parameters the data run gave it (the period
// from `period` where the reshaped query takes none) and expects the same columns and the same
// rows in the same order. Returns the number of rows compared.
int expectSameRowsAsReference(const QString& statement, const QString& name,
                              const db::Query& reshaped, const db::Query* period = nullptr) {
    const QStringList sql = referenceSql(statement, name);
    EXPECT_FALSE(sql.isEmpty()) << "no reference form of " << name.toStdString();
    EXPECT_NE(sql, reshaped.sql()) << name.toStdString() << " is the same as its reference";
    db::Query reference;
    reference.setSql(sql);
    static const QRegularExpression parameter(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    for (auto it = parameter.globalMatch(reference.text()); it.hasNext();) {
        const QString p = it.next().captured(1);
        const bool fromPeriod = period && p.startsWith(QLatin1String("data_"), Qt::CaseInsensitive);
        reference.setParam(p, fromPeriod ? period->param(p) : reshaped.param(p));
    }
    reference.open();
    const db::ResultSet& a = reshaped.rows();
    const db::ResultSet& b = reference.rows();
    EXPECT_EQ(a.fieldNames(), b.fieldNames()) << name.toStdString();
    EXPECT_EQ(a.rowCount(), b.rowCount()) << name.toStdString();
    for (int r = 0; r < std::min(a.rowCount(), b.rowCount()); ++r) {
        for (int c = 0; c < std::min(a.fieldCount(), b.fieldCount()); ++c) {
            EXPECT_TRUE(sameValue(a.row(r)[c], b.row(r)[c]))
                << name.toStdString() << " row " << r << " " << a.fieldNames()[c].toStdString()
                << ": " << a.row(r)[c].toString().toStdString() << " vs "
                << b.row(r)[c].toString().toStdString();
        }
    }
    return b.rowCount();
}

class ReshapedIncomeStatement : public IncomeStatementTest {
protected:
    // An exit invoice with its electronic invoice (same id) and items (material, total, weight,
    // volumes).
    void invoice(int id, double valorTotal, const char* situacao,
                 std::initializer_list<std::array<double, 4>> items, bool electronic = true) {
        add(ExitInvoice{.id = id, .valor = valorTotal, .emissao = kInicio, .situacao = situacao});
        if (!electronic) return;
        exec(QStringLiteral("insert into orvex_nfe.nota_fiscal (id_nota_fiscal, "
                            "sequencial_nota_saida) values (%1, %1)")
                 .arg(id));
        for (const auto& i : items) {
            exec(QStringLiteral("insert into orvex_nfe.item_nota (id_nota_fiscal, codigo_material,"
                                " total_item, quantidade, quantidade_volumes) values (%1, %2, %3, "
                                "%4, %5)")
                     .arg(id)
                     .arg(static_cast<int>(i[0]))
                     .arg(num(i[1]), num(i[2]), num(i[3])));
        }
    }
};

TEST_F(ReshapedIncomeStatement, SalesSharedOverTheItemsOfEachInvoice) {
    // Invoice 1: 1000 in two groups, billed in three installments in the period and one after.
    invoice(1, 1000, "I", {{1, 600, 60, 6}, {2, 400, 40, 4}, {1, 0, 5, 1}});
    add(Receivable{.id = 1, .valor = 300, .emissao = kInicio, .notaSaida = 1});
    add(Receivable{.id = 2, .valor = 300, .emissao = kFim, .notaSaida = 1});
    add(Receivable{.id = 3, .valor = 250, .emissao = kInicio, .notaSaida = 1});
    add(Receivable{.id = 4, .valor = 150, .emissao = kDepois, .notaSaida = 1});
    // Invoice 2 of value 0 (no share), 3 cancelled, 4 without an electronic invoice.
    invoice(2, 0, "I", {{3, 50, 5, 1}});
    add(Receivable{.id = 5, .valor = 80, .emissao = kInicio, .notaSaida = 2});
    invoice(3, 500, "C", {{1, 500, 10, 1}});
    add(Receivable{.id = 6, .valor = 500, .emissao = kInicio, .notaSaida = 3});
    invoice(4, 200, "I", {}, false);
    add(Receivable{.id = 7, .valor = 200, .emissao = kInicio, .notaSaida = 4});
    // Titles without an invoice; one of another company, one of another origin.
    add(Receivable{.id = 8, .valor = 70, .emissao = kInicio});
    add(Receivable{.id = 9, .valor = 30, .emissao = kFim});
    add(Receivable{.id = 10, .valor = 999, .emissao = kInicio, .empresa = 2});
    add(Receivable{.id = 11, .origem = "D", .valor = 999, .emissao = kInicio});
    // A title tied to two invoices counts on both.
    invoice(5, 100, "I", {{2, 100, 10, 1}});
    add(Receivable{.id = 12, .valor = 100, .emissao = kInicio, .notaSaida = 5});
    exec(
        QStringLiteral("insert into orvex_fin.relacionamento_titulo_receber "
                       "(sequencial_titulo_receber, sequencial_nota_saida) values (12, 1)"));

    ASSERT_TRUE(run());
    EXPECT_GT(expectSameRowsAsReference(QStringLiteral("dre"), QStringLiteral("Qr_Relatorio"),
                                        data_->Qr_Relatorio),
              1);
}

class ReshapedOnDemoData : public OnSmallDemoData {};

TEST_F(ReshapedOnDemoData, IncomeStatementQueries) {
    IncomeStatementData data;
    const QStringList all = companies(data.Q_Empresa);
    ASSERT_FALSE(all.isEmpty());
    // The year and a quarter, all companies and one.
    const struct {
        QStringList companies;
        double from, to;
    } runs[] = {{all, day(2025, 1, 1), day(2025, 12, 31)},
                {{all.first()}, day(2025, 4, 1), day(2025, 6, 30)}};
    for (const auto& r : runs) {
        ASSERT_TRUE(data.ExecutaConsultasDRE(r.companies, r.from, r.to, false));
        // The movement has a row per family and group; the gross profit one row of totals.
        const struct {
            const char* name;
            db::Query* query;
            int minimumRows;
        } queries[] = {{"Qr_Relatorio", &data.Qr_Relatorio, 6},
                       {"Qr_LucroBrutoAtualizado", &data.Qr_LucroBrutoAtualizado, 1}};
        for (const auto& q : queries) {
            EXPECT_GE(expectSameRowsAsReference(QStringLiteral("dre"), QString::fromLatin1(q.name),
                                                *q.query, &data.Qr_Relatorio),
                      q.minimumRows);
        }
    }
}

TEST_F(ReshapedOnDemoData, BalanceSheetQuery) {
    BalanceSheetData data;
    const QStringList all = companies(data.Q_Empresa);
    ASSERT_FALSE(all.isEmpty());
    // The year-end and mid-year, all companies and one.
    const struct {
        QStringList companies;
        double base;
    } runs[] = {{all, day(2025, 12, 31)}, {{all.first()}, day(2025, 6, 30)}};
    for (const auto& r : runs) {
        data.ExecutaConsultasBalanco(r.companies, r.base);
        EXPECT_GT(expectSameRowsAsReference(QStringLiteral("balanco"),
                                            QStringLiteral("Qr_Relatorio"), data.Qr_Relatorio),
                  10);
    }
}

// Company by company in one pass: each company's column is the statement run alone for it and
// the consolidated column the statement for the whole list, line by line to the cent.
TEST_F(ReshapedOnDemoData, BalanceSheetCompanyColumnsAreEachTheStatementAlone) {
    BalanceSheetData data;
    const CompanyCodes all = companyCodes(companies(data.Q_Empresa));
    ASSERT_GT(all.size(), 1u);
    for (const QDate& base : {QDate(2025, 12, 31), QDate(2025, 6, 30)}) {
        SCOPED_TRACE(base.toString(Qt::ISODate).toStdString());
        const BalanceComparison c =
            runBalanceComparison(data, BalanceComparisonKind::Companies, base, QDate(), all);
        ASSERT_TRUE(c.total);
        EXPECT_GT(c.total->lines.size(), 10u);
        std::vector<const BalanceColumn*> columns;
        for (const BalanceColumn& column : c.columns) columns.push_back(&column);
        columns.push_back(&*c.total);
        BalanceSheetData alone;
        for (const BalanceColumn* column : columns) {
            SCOPED_TRACE(column->label.toStdString());
            alone.ExecutaConsultasBalanco(column->companies, daysOfDate(base));
            const db::ResultSet& rows = alone.Qr_Relatorio.rows();
            ASSERT_EQ(static_cast<size_t>(rows.rowCount()), column->lines.size());
            const int grupo = rows.fieldIndex(QStringLiteral("CODIGO_GRUPO"));
            const int texto = rows.fieldIndex(QStringLiteral("DESCRICAO_SUBGRUPO"));
            const int saldo = rows.fieldIndex(QStringLiteral("SALDO"));
            const int computado = rows.fieldIndex(QStringLiteral("SALDO_COMPUTADO"));
            for (int r = 0; r < rows.rowCount(); ++r) {
                const BalanceColumn::Line& line = column->lines[size_t(r)];
                const auto& row = rows.row(r);
                EXPECT_EQ(line.place.group, row[size_t(grupo)].toInt()) << r;
                EXPECT_EQ(line.place.subgroupText, row[size_t(texto)].toString()) << r;
                const auto cents = [](const db::Value& v) {
                    return v.isNull() ? std::optional<double>() : std::round(v.toDouble() * 100);
                };
                const auto figureCents = [](Figure f) {
                    return f ? std::optional<double>(std::round(*f * 100)) : std::nullopt;
                };
                EXPECT_EQ(figureCents(line.saldo), cents(row[size_t(saldo)])) << r;
                EXPECT_EQ(figureCents(line.saldoComputado), cents(row[size_t(computado)])) << r;
            }
        }
    }
}

}  // namespace
}  // namespace orvex::statements::testing
