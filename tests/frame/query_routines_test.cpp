/*
 * Checks the shared company, user and clock routines, first with no data module behind them and
 * then on the adopted connection of a fresh suite database. In the fixture tests the companies are
 * inserted before a routine asks for them. SetEmpresa changes the state that EmpresaAtual and
 * LogotipoEmpresa read afterwards, so the order of calls within a test decides what they return.
 */
#include "frame/query_routines.h"

#include "db/error.h"
#include "frame/date_time.h"
#include "session_fixture.h"

#include <QDateTime>

using namespace orvex::frame;

// No connection named "Data_Base" exists here: a query would fail.
TEST(NomeEmpresa, AllCompaniesWithoutTouchingTheDatabase) {
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-3), QStringLiteral("<Todas>"));
    // Only a to z change, so ç, ã and é stay in lower case between the raised letters.
    EXPECT_EQ(asciiUpperCase(QStringLiteral("ação é Ok")), QStringLiteral("AçãO é OK"));
}

TEST(LogotipoEmpresa, NothingWhenTheQueryFails) {
    EXPECT_FALSE(LogotipoEmpresa().has_value());
}

namespace {
using SharedRoutines = orvex::test::AdoptedSession;
}

TEST_F(SharedRoutines, NomeEmpresaUpperCasesAsciiOnly) {
    suite.addCompany(3, QStringLiteral("comércio de grãos ltda"));
    EXPECT_EQ(NomeEmpresa(3), QStringLiteral("COMéRCIO DE GRãOS LTDA"));
    // An unknown code gives an empty name here, while SetEmpresa raises for one.
    EXPECT_EQ(NomeEmpresa(4), QString());
}

TEST_F(SharedRoutines, SetEmpresaScopesLaterReads) {
    // The two bitmaps differ in size, so the size alone tells whose logo came back.
    suite.addCompany(1, QStringLiteral("Matriz"), orvex::test::bmpBytes(4, 2));
    suite.addCompany(12, QStringLiteral("Filial"), orvex::test::bmpBytes(7, 5));
    SetEmpresa(12);
    const Variant current = EmpresaAtual();
    EXPECT_EQ(current.kind(), Variant::Kind::Int32);
    EXPECT_EQ(current.toInt64(), 12);
    const auto logo = LogotipoEmpresa();
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(logo->size(), QSize(7, 5));
    SetEmpresa(1);
    EXPECT_EQ(EmpresaAtual().toInt64(), 1);
    EXPECT_EQ(LogotipoEmpresa()->size(), QSize(4, 2));
}

TEST_F(SharedRoutines, LogotipoEmpresaGivesNothingWithoutABitmap) {
    suite.addCompany(1, QStringLiteral("Sem logo"));
    // Image bytes that do not decode count the same as no image: an empty result, not an error.
    suite.addCompany(2, QStringLiteral("Logo estragado"), QByteArray("not a bitmap at all"));
    SetEmpresa(1);
    EXPECT_FALSE(LogotipoEmpresa().has_value());
    SetEmpresa(2);
    EXPECT_FALSE(LogotipoEmpresa().has_value());
}

TEST_F(SharedRoutines, SetEmpresaRaisesForAnUnknownCompany) {
    EXPECT_THROW(SetEmpresa(404), orvex::DatabaseError);
}

TEST_F(SharedRoutines, UserAndServerClock) {
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("TESTE"));
    // The embedded server shares the workstation's clock; a day of slack keeps this independent
    // of timing.
    const double server = DataHoraServidor();
    EXPECT_NEAR(server, nowDays(), 1.0);
}
