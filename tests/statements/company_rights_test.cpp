// Both data runs refuse, before any query, a company list with a company the session's user may
// not see; the fixtures' user TESTE was granted companies 1 and 2.
#include "balance_sheet_fixture.h"
#include "income_statement_fixture.h"

#include "db/query.h"
#include "statements/company_list.h"

#include <functional>

namespace orvex::statements::testing {
namespace {

struct Refusal {
    QStringList lines;
    const char* message;  // null: the run goes ahead
};

const Refusal kRefusals[] = {
    {{"1", "2"}, nullptr},
    {{"1,2"}, nullptr},
    {{"1", "7", " 3 ", "7", ""}, "Sem permissão para a(s) empresa(s): 7, 3"},
    {{"0"}, "Sem permissão para a(s) empresa(s): 0"},
    // The list is read before anyone is asked about rights: its own faults are told first.
    {{"x", "7"}, "Linha 1: 'x' não é um código de empresa."},
};

int parameterRows(sqlite3* handle) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT count(*) FROM temp.clausula_in", -1, &stmt, nullptr);
    sqlite3_step(stmt);
    const int n = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return n;
}

void expectRefusals(sqlite3* handle, const std::function<void(const QStringList&)>& run) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.lines.join(QLatin1Char('|')).toStdString());
        if (!r.message) {
            try {
                run(r.lines);
            } catch (const CompanyRightsRefused& e) {
                ADD_FAILURE() << e.message().toStdString();
            } catch (const CompanyListRefused& e) {
                ADD_FAILURE() << e.message().toStdString();
            }
            continue;
        }
        // Rows of an earlier run stay as they were: nothing of this run was written.
        const int before = parameterRows(handle);
        try {
            run(r.lines);
            ADD_FAILURE() << "ran";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(r.message));
        }
        EXPECT_EQ(parameterRows(handle), before);
    }
}

using IncomeStatementRights = IncomeStatementTest;
using BalanceSheetRights = BalanceSheetTest;

TEST_F(IncomeStatementRights, CompaniesTheUserMayNotSeeAreRefusedBeforeAnyQuery) {
    expectRefusals(handle_, [&](const QStringList& lines) {
        data_->ExecutaConsultasDRE(lines, kInicio, kFim, false);
    });
    EXPECT_THROW(data_->ExecutaConsultasDRE({QStringLiteral("9")}, kInicio, kFim, false),
                 CompanyRightsRefused);
    EXPECT_FALSE(data_->Qr_LucroLiquido.isOpen());
}

TEST_F(BalanceSheetRights, CompaniesTheUserMayNotSeeAreRefusedBeforeAnyQuery) {
    expectRefusals(handle_, [&](const QStringList& lines) {
        data_->ExecutaConsultasBalanco(lines, kDezembro);
    });
}

// More companies than one statement asks for: every one is still checked, in the order typed.
TEST_F(BalanceSheetRights, LongListsAreCheckedWhole) {
    QStringList lines;
    QStringList refused;
    for (int code = 250; code >= 1; --code) {
        lines << QString::number(code);
        if (code > 2) refused << QString::number(code);
    }
    try {
        data_->ExecutaConsultasBalanco(lines, kDezembro);
        ADD_FAILURE() << "ran";
    } catch (const CompanyRightsRefused& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sem permissão para a(s) empresa(s): ") +
                                   refused.join(QStringLiteral(", ")));
    }
    CompanyCodes many(120, 2);
    many.push_back(1);
    EXPECT_NO_THROW(checkCompanyRights(many));
}

// A user name that is no user at all may see nothing.
TEST_F(BalanceSheetRights, AnUnknownUserMaySeeNoCompany) {
    connection_.release();
    handle_.close();
    handle_ = suite::openDatabase(dir_.path(), QStringLiteral("NINGUEM"));
    connection_.adopt(handle_);
    try {
        data_->ExecutaConsultasBalanco({QStringLiteral("1")}, kDezembro);
        ADD_FAILURE() << "ran";
    } catch (const CompanyRightsRefused& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sem permissão para a(s) empresa(s): 1"));
    }
}

}  // namespace
}  // namespace orvex::statements::testing
