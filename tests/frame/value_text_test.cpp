// The text InsereClausulaIn sends for each kind of value, and the column it goes to.

#include "frame/clausula_in.h"
#include "frame/date_time.h"
#include "frame/general_number.h"
#include "frame/variant.h"

#include "db/error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using orvex::frame::Variant;
using K = Variant::Kind;

namespace {

struct TextCase {
    const char* name;
    Variant value;
    const char* column;  // the INSERT's column line
    const char* text;    // what :DADOS carries
};

// Day 45000 is 15/03/2023: 1899-12-30 + 45000 days. 0.5 day = 12:00:00, 0.75 = 18:00:00.
const TextCase kAccepted[] = {
    {"int16", Variant(std::int16_t{-5}), "NUMERO ) ", "-5"},
    {"int32", Variant(std::int32_t{123456}), "NUMERO ) ", "123456"},
    {"uint8", Variant(std::uint8_t{255}), "NUMERO ) ", "255"},
    {"double whole", Variant(5.0), "NUMERO ) ", "5"},
    {"double fraction", Variant(5.5), "NUMERO ) ", "5,5"},
    {"double negative", Variant(-0.25), "NUMERO ) ", "-0,25"},
    // 0.1 + 0.2 is 0.30000000000000004: fifteen significant digits give 0,3.
    {"double fifteen digits", Variant(0.1 + 0.2), "NUMERO ) ", "0,3"},
    {"double large", Variant(123456789012345.0), "NUMERO ) ", "123456789012345"},
    {"double exponent", Variant(1.5e20), "NUMERO ) ", "1,5E20"},
    {"double small", Variant(0.00005), "NUMERO ) ", "0,00005"},
    {"double tiny", Variant(0.000001), "NUMERO ) ", "1E-6"},
    // A float holds 0.1 as 0.100000001490116...; seven significant digits give 0,1.
    {"single", Variant(0.1f), "NUMERO ) ", "0,1"},
    {"currency", Variant::currency(1234.5), "NUMERO ) ", "1234,5"},
    {"currency four decimals", Variant::currencyFromTenThousandths(-1), "NUMERO ) ", "-0,0001"},
    {"date at midnight", Variant::date(45000.0), "DATA )", "15/03/2023"},
    {"date with time", Variant::date(45000.75), "DATA )", "15/03/2023 18:00:00"},
    // 46022 = 31/12/2025; 14:30:00 is 52200 s of 86400.
    {"date with seconds", Variant::date(46022.0 + 52200.0 / 86400.0), "DATA )",
     "31/12/2025 14:30:00"},
    {"first day", Variant::date(0.0), "DATA )", "30/12/1899"},
    // Before the first day the whole part counts back and the fraction still adds time.
    {"before first day", Variant::date(-1.25), "DATA )", "29/12/1899 06:00:00"},
    {"utf16 text", Variant(QStringLiteral("São Paulo")), "CARACTER ) ", "São Paulo"},
    {"8-bit text", Variant::string8("ABC"), "CARACTER ) ", "ABC"},
    {"empty text", Variant(QString()), "CARACTER ) ", ""},
};

}  // namespace

TEST(InsereClausulaInText, EachAcceptedKindGoesToItsColumnAsText) {
    orvex::frame::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    for (const TextCase& c : kAccepted) {
        SCOPED_TRACE(c.name);
        const auto column = orvex::frame::clausulaInColumnLine(c.value.kind());
        ASSERT_TRUE(column.has_value());
        EXPECT_EQ(*column, QString::fromLatin1(c.column));
        EXPECT_EQ(c.value.toText(), QString::fromUtf8(c.text));
    }
}

// No "Data_Base" connection exists in this test: a refused kind must fail before any statement,
// with its own message and not with a connection error.
TEST(InsereClausulaIn, RefusesEveryOtherKindBeforeTouchingTheDatabase) {
    const Variant refused[] = {
        Variant::empty(),
        Variant::null(),
        Variant(true),
        Variant(std::int8_t{1}),
        Variant(std::uint16_t{1}),
        Variant(std::uint32_t{1}),
        Variant(std::int64_t{1}),
        Variant(std::uint64_t{1}),
        Variant::oleStr(QStringLiteral("texto")),
        Variant::opaque(K::Dispatch),
        Variant::opaque(K::Unknown),
        Variant::opaque(K::Error),
        Variant::opaque(K::Array),
        Variant::opaque(K::ByRef),
    };
    for (const Variant& v : refused) {
        SCOPED_TRACE(Variant::kindName(v.kind()).toStdString());
        EXPECT_FALSE(orvex::frame::clausulaInColumnLine(v.kind()).has_value());
        try {
            orvex::frame::InsereClausulaIn(1, v);
            ADD_FAILURE() << "no error";
        } catch (const orvex::Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Tipo de dado inválido!"));
        }
    }
}

TEST(GeneralNumber, RoundsToPrecisionBeforeChoosingTheForm) {
    // 999999999999999.9 has 16 digits: rounded to 15 it is 1E15, which needs scientific form.
    EXPECT_EQ(orvex::frame::formatGeneral(999999999999999.9), QStringLiteral("1E15"));
    EXPECT_EQ(orvex::frame::formatGeneral(0.0), QStringLiteral("0"));
    EXPECT_EQ(orvex::frame::formatGeneral(-1e-7), QStringLiteral("-1E-7"));
    EXPECT_EQ(orvex::frame::formatGeneral(100.0), QStringLiteral("100"));
    EXPECT_EQ(orvex::frame::formatCurrency(std::numeric_limits<std::int64_t>::min()),
              QStringLiteral("-922337203685477,5808"));
}

TEST(WorkstationNumber, ReadsCommaDecimalsOnly) {
    EXPECT_EQ(orvex::frame::parseWorkstationNumber(QStringLiteral("7")), 7.0);
    EXPECT_EQ(orvex::frame::parseWorkstationNumber(QStringLiteral(" 12,5 ")), 12.5);
    EXPECT_FALSE(orvex::frame::parseWorkstationNumber(QStringLiteral("7.5")).has_value());
    EXPECT_FALSE(orvex::frame::parseWorkstationNumber(QStringLiteral("sete")).has_value());
    EXPECT_FALSE(orvex::frame::parseWorkstationNumber(QString()).has_value());
}

TEST(DateTimeText, RoundTripsDaysAndRoundsToTheMillisecond) {
    // 45351 = 29/02/2024; 0.5 day = noon.
    const QDateTime noon = orvex::frame::fromDays(45351.5);
    EXPECT_EQ(noon, QDateTime(QDate(2024, 2, 29), QTime(12, 0)));
    EXPECT_DOUBLE_EQ(orvex::frame::toDays(noon), 45351.5);
    EXPECT_DOUBLE_EQ(orvex::frame::toDays(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    // A fifth of a millisecond before midnight rounds to the next day, which then has no time.
    EXPECT_EQ(orvex::frame::dateTimeToText(45350.0 + (1.0 - 0.2 / 86400000.0)),
              QStringLiteral("29/02/2024"));
}
