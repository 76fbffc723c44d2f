// The income statement side by side: each column is the statement run alone for its period or
// company; months and companies add up to the whole; variation by hand.
#include "income_statement_fixture.h"

#include "demo_data_fixture.h"
#include "report_test_support.h"

#include "statements/income_comparison_report.h"
#include "statements/income_statement_detail.h"
#include "statements/statement_columns.h"

#include <algorithm>

namespace orvex::statements::testing {
namespace {

const Period kQuarter{QDate(2025, 1, 1), QDate(2025, 3, 31)};
const Period kMarch{QDate(2025, 3, 1), QDate(2025, 3, 31)};

// The statement run alone on a data object of its own, read from its queries. Without movement
// the run alone stops before its figures: they are read from the rest of its queries all the
// same, and the column is blank only when they are all zero.
void expectStatementAlone(const IncomeColumn& column) {
    IncomeStatementData alone;
    const bool found = alone.ExecutaConsultasDRE(column.companies, daysOfDate(column.period.from),
                                                 daysOfDate(column.period.to), false,
                                                 /*stopWithoutMovement=*/false);
    ASSERT_EQ(found, column.hasData) << column.label.toStdString();
    if (!found && std::none_of(column.figures.begin(), column.figures.end(),
                               [](const Figure& f) { return f.has_value(); })) {
        for (const db::Query* q : {&alone.Qr_LucroBrutoAtualizado, &alone.Qr_LucroLiquido}) {
            for (int c = 0; c < q->rows().fieldCount(); ++c)
                EXPECT_EQ(q->rows().isEmpty() ? 0 : q->field(c).toDouble(), 0)
                    << column.label.toStdString() << " " << q->rows().fieldNames()[c].toStdString();
        }
        return;
    }
    for (const IncomeFigureDef& def : incomeFigures()) {
        const QString name = QString::fromLatin1(def.column);
        const db::Query& q = name == QLatin1String("TOTAL_DESPESAS") ? alone.Qr_DespesaContabil
                             : name == QLatin1String("LUCRO_LIQUIDO") ||
                                     name == QLatin1String("PERC_SOBRE_FATURAMENTO")
                                 ? alone.Qr_LucroLiquido
                                 : alone.Qr_LucroBrutoAtualizado;
        const db::Value v = q.isEmpty() ? db::Value()
                                        : q.field(name == QLatin1String("TOTAL_DESPESAS")
                                                      ? QStringLiteral("VALOR_TOTAL")
                                                      : name);
        const Figure got = column.figure(name);
        ASSERT_EQ(got.has_value(), !v.isNull()) << column.label.toStdString() << " " << def.column;
        if (got) {
            EXPECT_NEAR(*got, v.toDouble(), 0.005)
                << column.label.toStdString() << " " << def.column;
        }
    }
}

class IncomeComparison : public IncomeStatementTest {
protected:
    // Company 1: sales 1000 (10/01), 640 (05/02), 256 (20/03); 100 kg in warehouse 3 at 3 a kg
    // since December, 50 kg out on 20/02 (stock 300 until then, 150 after); an expense credit of
    // 32 in January and a debit of 400 in March.
    // Company 2: sales 512 (12/02); 20 kg in warehouse 9 at 4 a kg since December (stock 80); a
    // debit of 64 in February.
    void SetUp() override {
        IncomeStatementTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        add(Receivable{.id = 1, .valor = 1000, .emissao = day(2025, 1, 10)});
        add(Receivable{.id = 2, .valor = 640, .emissao = day(2025, 2, 5)});
        add(Receivable{.id = 3, .valor = 256, .emissao = day(2025, 3, 20)});
        add(Receivable{.id = 4, .valor = 512, .emissao = day(2025, 2, 12), .empresa = 2});
        exec(QStringLiteral(R"(
insert into orvex_ger.param_balanco_empresa (codigo_empresa, almoxarifados) values (1, '3'), (2, '9');
insert into orvex_mat.estoque (codigo_almoxarifado, codigo_material) values (3, 1), (9, 3);
insert into orvex_mat.movimento_estoque (codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo, quantidade, peso, valor) values
  (1, 3, 1, %1, 'E', 10, 100, 300), (1, 3, 1, %2, 'S', 5, 50, 0), (2, 9, 3, %1, 'E', 2, 20, 80);
)")
                 .arg(num(day(2024, 12, 10)), num(day(2025, 2, 20))));
        add(BankMovement{.id = 1, .valor = 32, .data = day(2025, 1, 14), .tipo = "C"});
        add(BankMovement{.id = 2, .valor = 400, .data = day(2025, 3, 25)});
        add(BankMovement{
            .id = 3, .valor = 64, .data = day(2025, 2, 3), .contaCorrente = kBancoOutraEmpresa});
    }

    statements::IncomeComparison compare(IncomeComparisonKind kind, const Period& period,
                                         const CompanyCodes& companies = {1}) {
        auto comparison = runIncomeComparison(*data_, kind, period, companies);
        EXPECT_TRUE(comparison.has_value());
        return comparison.value_or(statements::IncomeComparison{kind, {}, std::nullopt});
    }

    static double value(const IncomeColumn& column, const char* figure) {
        return column.figure(QString::fromLatin1(figure)).value_or(0);
    }
};

TEST_F(IncomeComparison, MonthsAreEachMonthAloneAndAddUpToTheQuarter) {
    const statements::IncomeComparison c = compare(IncomeComparisonKind::Months, kQuarter);
    ASSERT_EQ(c.columns.size(), 3u);
    ASSERT_TRUE(c.total);
    EXPECT_FALSE(c.hasVariation());
    EXPECT_EQ(c.columns[0].label, QStringLiteral("01/2025"));
    EXPECT_EQ(c.columns[2].label, QStringLiteral("03/2025"));
    EXPECT_EQ(c.total->period, kQuarter);
    for (const IncomeColumn& column : c.columns) expectStatementAlone(column);
    expectStatementAlone(*c.total);

    // By hand, month by month and for the quarter.
    const struct {
        const char* figure;
        double jan, feb, mar, quarter;
    } expected[] = {
        {"RECEITAS_VENDAS", 1000, 640, 256, 1896},
        {"ESTOQUE_INICIAL", 300, 300, 150, 300},
        {"ESTOQUE_FINAL", 300, 150, 150, 150},
        {"CMV", 0, 150, 0, 150},
        {"LUCRO_BRUTO_ATUALIZADO", 1000, 490, 256, 1746},
        {"TOTAL_DESPESAS", 32, 0, -400, -368},
        {"LUCRO_LIQUIDO", 1032, 490, -144, 1378},
        {"PERC_SOBRE_FATURAMENTO", 103.2, 76.5625, -56.25, 1378.0 / 1896 * 100},
    };
    for (const auto& e : expected) {
        EXPECT_NEAR(value(c.columns[0], e.figure), e.jan, 1e-9) << e.figure;
        EXPECT_NEAR(value(c.columns[1], e.figure), e.feb, 1e-9) << e.figure;
        EXPECT_NEAR(value(c.columns[2], e.figure), e.mar, 1e-9) << e.figure;
        EXPECT_NEAR(value(*c.total, e.figure), e.quarter, 1e-9) << e.figure;
    }
    // February has no expense line: blank, not 0.
    EXPECT_FALSE(c.columns[1].figure(QStringLiteral("TOTAL_DESPESAS")));

    // Flows add up; the opening stock is the first month's, the closing stock the last's.
    const auto& defs = incomeFigures();
    for (size_t i = 0; i < defs.size(); ++i) {
        const double first = c.columns.front().figures[i].value_or(0);
        const double last = c.columns.back().figures[i].value_or(0);
        double sum = 0;
        for (const IncomeColumn& m : c.columns) sum += m.figures[i].value_or(0);
        const double total = c.total->figures[i].value_or(0);
        switch (defs[i].behaviour) {
            case FigureBehaviour::Flow:
                EXPECT_NEAR(sum, total, 0.005) << defs[i].column;
                break;
            case FigureBehaviour::OpeningStock:
                EXPECT_NEAR(first, total, 0.005);
                break;
            case FigureBehaviour::ClosingStock:
                EXPECT_NEAR(last, total, 0.005);
                break;
            case FigureBehaviour::Ratio:
                break;
        }
    }
}

TEST_F(IncomeComparison, CompaniesAreEachCompanyAloneAndAddUpToTheConsolidated) {
    // Company 1 twice: one column for it all the same.
    const statements::IncomeComparison c =
        compare(IncomeComparisonKind::Companies, kQuarter, {2, 1, 2});
    ASSERT_EQ(c.columns.size(), 2u);
    ASSERT_TRUE(c.total);
    EXPECT_EQ(c.columns[0].companies, CompanyCodes{2});
    EXPECT_EQ(c.columns[0].label, QStringLiteral("( 02) Beta SA"));
    EXPECT_EQ(c.columns[1].label, QStringLiteral("( 01) Alfa Ltda"));
    EXPECT_EQ(c.total->label, QStringLiteral("Consolidado"));
    for (const IncomeColumn& column : c.columns) expectStatementAlone(column);
    expectStatementAlone(*c.total);

    const struct {
        const char* figure;
        double beta, alfa, consolidated;
    } expected[] = {
        {"RECEITAS_VENDAS", 512, 1896, 2408}, {"ESTOQUE_INICIAL", 80, 300, 380},
        {"ESTOQUE_FINAL", 80, 150, 230},      {"TOTAL_DESPESAS", -64, -368, -432},
        {"LUCRO_LIQUIDO", 448, 1378, 1826},
    };
    for (const auto& e : expected) {
        EXPECT_NEAR(value(c.columns[0], e.figure), e.beta, 1e-9) << e.figure;
        EXPECT_NEAR(value(c.columns[1], e.figure), e.alfa, 1e-9) << e.figure;
        EXPECT_NEAR(value(*c.total, e.figure), e.consolidated, 1e-9) << e.figure;
    }
    // Over companies the stocks add up too; only the ratio does not.
    const auto& defs = incomeFigures();
    for (size_t i = 0; i < defs.size(); ++i) {
        if (defs[i].behaviour == FigureBehaviour::Ratio) continue;
        EXPECT_NEAR(c.columns[0].figures[i].value_or(0) + c.columns[1].figures[i].value_or(0),
                    c.total->figures[i].value_or(0), 0.005)
            << defs[i].column;
    }
}

TEST_F(IncomeComparison, MarchAgainstFebruaryByHand) {
    const statements::IncomeComparison c = compare(IncomeComparisonKind::PreviousPeriod, kMarch);
    ASSERT_EQ(c.columns.size(), 2u);
    EXPECT_FALSE(c.total);
    EXPECT_EQ(c.columns[0].label, QStringLiteral("01/03/2025 a 31/03/2025"));
    EXPECT_EQ(c.columns[1].label, QStringLiteral("01/02/2025 a 28/02/2025"));
    for (const IncomeColumn& column : c.columns) expectStatementAlone(column);

    const std::vector<Figure> var = c.variation();
    const std::vector<Figure> pct = c.variationPercent();
    const auto at = [&](const std::vector<Figure>& v, const char* figure) {
        const auto& defs = incomeFigures();
        for (size_t i = 0; i < defs.size(); ++i)
            if (QLatin1String(defs[i].column) == QLatin1String(figure)) return v.at(i);
        ADD_FAILURE() << figure;
        return Figure();
    };
    const struct {
        const char* figure;
        Figure variation, percent;
    } expected[] = {
        {"RECEITAS_VENDAS", -384, -60},                    // 256 against 640
        {"ESTOQUE_INICIAL", -150, -50},                    // 150 against 300
        {"CMV", -150, -100},                               // 0 against 150
        {"DESCONTOS_CONCEDIDOS", 0, std::nullopt},         // 0 against 0: no percentage
        {"TOTAL_DESPESAS", -400, std::nullopt},            // against a blank: no percentage
        {"LUCRO_LIQUIDO", -634, -634.0 / 490 * 100},       // -144 against 490: a sign change
        {"DEVOLUCAO_VENDAS", std::nullopt, std::nullopt},  // blank in both
    };
    for (const auto& e : expected) {
        const Figure v = at(var, e.figure);
        const Figure p = at(pct, e.figure);
        ASSERT_EQ(v.has_value(), e.variation.has_value()) << e.figure;
        ASSERT_EQ(p.has_value(), e.percent.has_value()) << e.figure;
        if (v) {
            EXPECT_NEAR(*v, *e.variation, 1e-9) << e.figure;
        }
        if (p) {
            EXPECT_NEAR(*p, *e.percent, 1e-9) << e.figure;
        }
    }
}

TEST_F(IncomeComparison, AnInvoiceBilledInTwoMonthsCountsInEachByItsTitles) {
    // Invoice 7 of 400 (28/01), one item of material 1 worth 400, billed by a title of 100 issued
    // on 28/01 and one of 300 issued on 03/02: the month of each title takes its share.
    add(ExitInvoice{.id = 7, .valor = 400, .emissao = day(2025, 1, 28)});
    add(Receivable{.id = 70, .valor = 100, .emissao = day(2025, 1, 28), .notaSaida = 7});
    add(Receivable{.id = 71, .valor = 300, .emissao = day(2025, 2, 3), .notaSaida = 7});
    exec(QStringLiteral(
        "insert into orvex_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida) values (7, 7);"
        "insert into orvex_nfe.item_nota (id_nota_fiscal, codigo_material, quantidade, "
        "quantidade_volumes, total_item) values (7, 1, 40, 4, 400)"));
    const statements::IncomeComparison c = compare(IncomeComparisonKind::Months, kQuarter);
    ASSERT_EQ(c.columns.size(), 3u);
    EXPECT_NEAR(value(c.columns[0], "RECEITAS_VENDAS"), 1000 + 100, 1e-9);
    EXPECT_NEAR(value(c.columns[1], "RECEITAS_VENDAS"), 640 + 300, 1e-9);
    EXPECT_NEAR(value(c.columns[2], "RECEITAS_VENDAS"), 256, 1e-9);
    ASSERT_TRUE(c.total);
    EXPECT_NEAR(value(*c.total, "RECEITAS_VENDAS"), 1000 + 640 + 256 + 400, 1e-9);
    for (const IncomeColumn& column : c.columns) expectStatementAlone(column);
    expectStatementAlone(*c.total);

    // The run's column keys are gone; keys 1 and 2 stay, as after the statement alone.
    db::Query keys;
    keys.setSql({QStringLiteral("select count(*) from orvex.clausula_in where chave >= 1000")});
    keys.open();
    EXPECT_EQ(keys.field(0).toInt(), 0);
}

TEST_F(IncomeComparison, TheRowsBehindAFigureAreThoseOfTheCurrentColumn) {
    // March against February, then the quarter by month: the drill-down reads the current
    // period's rows (March: 256, the quarter: 1000 + 640 + 256).
    const struct {
        IncomeComparisonKind kind;
        Period period;
        double sales;
    } cases[] = {{IncomeComparisonKind::PreviousPeriod, kMarch, 256},
                 {IncomeComparisonKind::Months, kQuarter, 1896}};
    for (const auto& c : cases) {
        compare(c.kind, c.period);
        IncomeStatementDetail detail(*data_);
        const IncomeStatementExplanation e = detail.explain(QStringLiteral("RECEITAS_VENDAS"));
        EXPECT_NEAR(e.figure, c.sales, 1e-9);
        EXPECT_TRUE(e.ties()) << e.total;
    }
}

TEST_F(IncomeComparison, AYearWithoutMovementGivesABlankColumn) {
    const statements::IncomeComparison c = compare(IncomeComparisonKind::LastYear, kMarch);
    ASSERT_EQ(c.columns.size(), 2u);
    EXPECT_EQ(c.columns[1].period, (Period{QDate(2024, 3, 1), QDate(2024, 3, 31)}));
    EXPECT_TRUE(c.columns[0].hasData);
    EXPECT_FALSE(c.columns[1].hasData);
    expectStatementAlone(c.columns[1]);
    // The queries are left with the current period, for the listings.
    EXPECT_NEAR(data_->Qr_LucroBrutoAtualizado.field(QStringLiteral("RECEITAS_VENDAS")).toDouble(),
                256, 1e-9);
    const size_t sales = 0;
    EXPECT_NEAR(*c.variation()[sales], 256, 1e-9);
    EXPECT_FALSE(c.variationPercent()[sales]);
}

TEST_F(IncomeComparison, NoMovementInTheCurrentPeriodIsTheNoDataStop) {
    const Period june{QDate(2025, 6, 1), QDate(2025, 6, 30)};
    exec(QStringLiteral("delete from orvex_mat.estoque"));
    EXPECT_FALSE(runIncomeComparison(*data_, IncomeComparisonKind::PreviousPeriod, june, {1}));
    EXPECT_FALSE(runIncomeComparison(*data_, IncomeComparisonKind::Months, june, {1}));
}

TEST_F(IncomeComparison, MoreThan24MonthsAreRefusedBeforeAnyRun) {
    const Period tooLong{QDate(2024, 1, 1), QDate(2026, 1, 1)};
    try {
        runIncomeComparison(*data_, IncomeComparisonKind::Months, tooLong, {1});
        FAIL() << "not refused";
    } catch (const ComparisonRefused& e) {
        EXPECT_EQ(e.months(), 25);
        EXPECT_EQ(e.kind(), Error::Kind::BadInput);
        EXPECT_TRUE(e.message().contains(QStringLiteral("24")));
    }
    EXPECT_FALSE(data_->Qr_Relatorio.isOpen());
    EXPECT_EQ(planIncomeColumns(IncomeComparisonKind::Months,
                                {QDate(2024, 1, 1), QDate(2025, 12, 31)}, {1}, {})
                  .size(),
              25u);  // 24 months and the total
}

// The comparison printed: what a face line shows in a column of a page, "" when blank.
QString printed(const bands::Document& doc, int page, const QString& caption, int column) {
    for (const bands::TextOp* legend : reporttest::texts(doc, page, "ppDBTextLegenda")) {
        if (legend->text != caption) continue;
        for (const bands::TextOp* v :
             reporttest::texts(doc, page, QStringLiteral("ppDBTextValor%1").arg(column)))
            if (std::abs(v->rect.top() - legend->rect.top()) < 1e-6) return v->text;
        return {};
    }
    ADD_FAILURE() << caption.toStdString() << " not on page " << page;
    return {};
}

class IncomeComparisonLayout : public IncomeComparison {
protected:
    bands::Document print(IncomeComparisonKind kind, const Period& period) {
        const statements::IncomeComparison c = compare(kind, period);
        report_ = std::make_unique<IncomeComparisonReport>(
            *data_, ReportHeaderSources{[]() -> std::optional<QImage> { return std::nullopt; },
                                        [] { return QStringLiteral("USUARIO_TESTE"); }});
        report_->setRun(c, data_->Q_Empresa, {QStringLiteral("1")}, periodText(period).left(10),
                        periodText(period).right(10), false);
        return report_->generate();
    }
    std::unique_ptr<IncomeComparisonReport> report_;
};

TEST_F(IncomeComparisonLayout, AYearByMonthRunsOntoASecondPageWithTheCaptionsRepeated) {
    // Twelve months and the total: eight columns on the first page, five on the second.
    const bands::Document doc =
        print(IncomeComparisonKind::Months, {QDate(2025, 1, 1), QDate(2025, 12, 31)});
    ASSERT_GE(doc.pageCount(), 2);
    EXPECT_EQ(doc.pageWidth, 279.4);  // landscape
    const QStringList firstPage{"01/2025", "02/2025", "03/2025", "04/2025",
                                "05/2025", "06/2025", "07/2025", "08/2025"};
    const QStringList secondPage{"09/2025", "10/2025", "11/2025", "12/2025", "Total"};
    for (int i = 0; i < IncomeComparisonReport::kColumnsPerPage; ++i) {
        const QString heading = QStringLiteral("ppDBTextTitulo%1").arg(i);
        EXPECT_EQ(reporttest::textsOf(doc, 0, heading), QStringList{firstPage[i]});
        EXPECT_EQ(reporttest::textsOf(doc, 1, heading),
                  i < secondPage.size() ? QStringList{secondPage[i]} : QStringList{});
    }
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(reporttest::textsOf(doc, page, "ppDBTextComparacao"), QStringList{"Mês a mês"});
        const QStringList captions = reporttest::textsOf(doc, page, "ppDBTextLegenda");
        EXPECT_EQ(captions.size(), 3 + 6 + 11 + 3) << page;  // every line of the face, each page
        EXPECT_EQ(captions.front(), "Receitas de Vendas");
        EXPECT_EQ(captions.back(), "% sobre Faturamento");
    }
    // By hand (see the fixture): sales and net result of January to March; April has stock on
    // hand, so its statement runs and shows no sales as 0, as the statement alone prints it.
    EXPECT_EQ(printed(doc, 0, "Receitas de Vendas", 0), "1.000,00");
    EXPECT_EQ(printed(doc, 0, "Receitas de Vendas", 1), "640,00");
    EXPECT_EQ(printed(doc, 0, "Receitas de Vendas", 2), "256,00");
    EXPECT_EQ(printed(doc, 0, "Receitas de Vendas", 3), "0,00");
    EXPECT_EQ(printed(doc, 0, "LUCRO LIQUIDO", 2), "-144,00");
    EXPECT_EQ(printed(doc, 0, "(-) Estoque Final", 1), "150,00");
    EXPECT_EQ(printed(doc, 1, "Receitas de Vendas", 4), "1.896,00");
    EXPECT_EQ(printed(doc, 1, "TOTAL DESPESAS", 4), "-368,00");

    // Results bold, as on the face.
    const auto bold = [&](const QString& caption) {
        for (const bands::TextOp* t : reporttest::texts(doc, 0, "ppDBTextLegenda"))
            if (t->text == caption) return reporttest::fontOf(doc, *t).bold;
        return false;
    };
    EXPECT_TRUE(bold("LUCRO LIQUIDO"));
    EXPECT_FALSE(bold("Receitas de Vendas"));

    // The listings follow, for the total column only, and say so.
    const QStringList note = reporttest::textsOf(doc, "ppLblListagens");
    ASSERT_EQ(note.size(), 1);
    EXPECT_TRUE(note[0].contains("somente a coluna Total, 01/01/2025 a 31/12/2025"))
        << note[0].toStdString();
    EXPECT_FALSE(reporttest::textsOf(doc, "ppLblDemonstrativoFamilia").isEmpty());
    EXPECT_EQ(reporttest::textsOf(doc, 0, "ppDataBase"), QStringList{"01/01/2025 a 31/12/2025"});
}

TEST_F(IncomeComparisonLayout, MarchAgainstFebruaryPrintsBothPeriodsAndTheirVariation) {
    const bands::Document doc = print(IncomeComparisonKind::PreviousPeriod, kMarch);
    const QStringList headings{"Período atual\n01/03/2025 a 31/03/2025",
                               "Período anterior\n01/02/2025 a 28/02/2025", "Variação",
                               "Variação %"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(reporttest::textsOf(doc, 0, QStringLiteral("ppDBTextTitulo%1").arg(i)),
                  QStringList{headings[i]});
    EXPECT_TRUE(reporttest::textsOf(doc, 0, "ppDBTextTitulo4").isEmpty());
    const struct {
        const char* caption;
        const char* current;
        const char* base;
        const char* variation;
        const char* percent;
    } rows[] = {
        {"Receitas de Vendas", "256,00", "640,00", "-384,00", "-60,00"},
        {"TOTAL DESPESAS", "-400,00", "", "-400,00", ""},  // no base: no percentage
        {"Devoluções", "", "", "", ""},                    // blank in both
    };
    for (const auto& r : rows) {
        EXPECT_EQ(printed(doc, 0, r.caption, 0), r.current) << r.caption;
        EXPECT_EQ(printed(doc, 0, r.caption, 1), r.base) << r.caption;
        EXPECT_EQ(printed(doc, 0, r.caption, 2), r.variation) << r.caption;
        EXPECT_EQ(printed(doc, 0, r.caption, 3), r.percent) << r.caption;
    }
    EXPECT_TRUE(reporttest::textsOf(doc, "ppLblListagens")
                    .value(0)
                    .contains("somente o período atual, 01/03/2025 a 31/03/2025"));
}

// The demo year, where a column that drifted from its statement alone would show.
class IncomeComparisonOnDemoData : public OnSmallDemoData {};

TEST_F(IncomeComparisonOnDemoData, EveryColumnIsItsStatementAloneAndTheyAddUp) {
    IncomeStatementData data;
    const CompanyCodes all = companyCodes(companies(data.Q_Empresa));
    ASSERT_GE(all.size(), 2u);
    const Period year{QDate(2025, 1, 1), QDate(2025, 12, 31)};

    // Runs the comparison, checks each column against its statement alone and the columns
    // against the total, a company without movement (the demo's holding has expenses only)
    // included. Returns the companies whose column has movement.
    const auto check = [&](IncomeComparisonKind kind, const CompanyCodes& companies) {
        SCOPED_TRACE(incomeComparisonKey(kind).toStdString());
        CompanyCodes withMovement;
        const auto c = runIncomeComparison(data, kind, year, companies);
        if (!c || !c->total) {
            ADD_FAILURE() << "no data";
            return withMovement;
        }
        EXPECT_EQ(c->columns.size(), kind == IncomeComparisonKind::Months ? 12u : companies.size());
        for (const IncomeColumn& column : c->columns) {
            expectStatementAlone(column);
            if (column.hasData) withMovement.push_back(column.companies.front());
        }
        expectStatementAlone(*c->total);

        // Flows add up over months and companies; over companies the stocks too (each demo
        // company keeps its own warehouses), over months they are the first and last month's.
        const bool months = kind == IncomeComparisonKind::Months;
        const auto& defs = incomeFigures();
        for (size_t i = 0; i < defs.size(); ++i) {
            double sum = 0;
            for (const IncomeColumn& column : c->columns) sum += column.figures[i].value_or(0);
            const double first = c->columns.front().figures[i].value_or(0);
            const double last = c->columns.back().figures[i].value_or(0);
            const double total = c->total->figures[i].value_or(0);
            switch (defs[i].behaviour) {
                case FigureBehaviour::Flow:
                    EXPECT_NEAR(sum, total, 0.005) << defs[i].column;
                    break;
                case FigureBehaviour::OpeningStock:
                    EXPECT_NEAR(months ? first : sum, total, 0.005) << defs[i].column;
                    break;
                case FigureBehaviour::ClosingStock:
                    EXPECT_NEAR(months ? last : sum, total, 0.005) << defs[i].column;
                    break;
                case FigureBehaviour::Ratio:
                    break;
            }
        }
        for (const IncomeColumn& column : c->columns) {
            if (months || column.hasData) {
                EXPECT_GT(column.figure(QStringLiteral("RECEITAS_VENDAS")).value_or(0), 0)
                    << column.label.toStdString();
            }
        }
        return withMovement;
    };

    // Every month sells.
    EXPECT_EQ(check(IncomeComparisonKind::Months, all).size(), 12u);
    const CompanyCodes withMovement = check(IncomeComparisonKind::Companies, all);
    ASSERT_GE(withMovement.size(), 2u);
    if (withMovement.size() < all.size()) {
        EXPECT_EQ(check(IncomeComparisonKind::Companies, withMovement), withMovement);
    }
}

TEST(Variation, ByHand) {
    const struct {
        Figure current, base, variation, percent;
    } cases[] = {
        {150, 100, 50, 50},
        {50, -100, 150, 150},  // a loss turned into a profit
        {-30, 20, -50, -250},  // a profit turned into a loss
        {-30, -20, -10, -50},
        {10, 0, 10, std::nullopt},  // zero base
        {std::nullopt, 200, -200, -100},
        {200, std::nullopt, 200, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(variation(c.current, c.base), c.variation);
        EXPECT_EQ(variationPercent(c.current, c.base), c.percent);
    }
}

}  // namespace
}  // namespace orvex::statements::testing
