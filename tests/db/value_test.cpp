#include "db/value.h"
#include "db/error.h"

#include <gtest/gtest.h>

namespace orvex::db {
namespace {

TEST(Value, NumbersConvertAmongThemselvesAndFromText) {
    EXPECT_EQ(Value(7).toDouble(), 7.0);
    EXPECT_EQ(Value(2.5).toInt(), 3);  // rounded half away from zero
    EXPECT_EQ(Value(-2.5).toInt(), -3);
    EXPECT_EQ(Value(" 12.75 ").toDouble(), 12.75);
    EXPECT_EQ(Value("-3").toInt(), -3);
    EXPECT_EQ(Value(Value::dateTime(45000.75)).toInt(), 45000);
    EXPECT_THROW(Value("12,5").toDouble(), Error);
    EXPECT_THROW(Value("abc").toInt(), Error);
    EXPECT_THROW(Value(QByteArray("x")).toDouble(), Error);
    // No integer stands for these: an error, never a made-up number.
    EXPECT_THROW(Value(1e300).toInt(), Error);
    EXPECT_THROW(Value("-1e19").toInt(), Error);
    EXPECT_THROW(Value(Value::dateTime(1e300)).toInt(), Error);
    EXPECT_EQ(Value(9.0e18).toInt(), 9000000000000000000LL);
    // A date-time past any calendar date has no text.
    EXPECT_EQ(Value::dateTime(1e300).toString(), "");
}

TEST(Value, NullReadsAsZeroAndEmptyText) {
    const Value null;
    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(null.toInt(), 0);
    EXPECT_EQ(null.toDouble(), 0.0);
    EXPECT_EQ(null.toString(), "");
    EXPECT_EQ(Value("").toDouble(), 0.0);
}

TEST(Value, TextFormOfNumbersAndDates) {
    EXPECT_EQ(Value(0.1 + 0.2).toString(), "0.30000000000000004");
    EXPECT_EQ(Value(1234.5).toString(), "1234.5");
    EXPECT_EQ(Value(1e6).toString(), "1000000");
    EXPECT_EQ(Value(std::int64_t{-42}).toString(), "-42");
    // 45292 is 2024-01-01; 0.125 is three hours.
    EXPECT_EQ(Value::dateTime(45292.125).toString(), "2024-01-01T03:00:00");
}

TEST(Value, DateTimesReadFromTextAndDays) {
    EXPECT_EQ(Value("01/01/2024").toDateTime(), 45292.0);
    EXPECT_EQ(Value("01/01/2024 18:00").toDateTime(), 45292.75);
    EXPECT_EQ(Value("2024-01-01T06:00:00").toDateTime(), 45292.25);
    EXPECT_EQ(Value(45292.5).toDateTime(), 45292.5);
    EXPECT_THROW(Value("31/02/2024").toDateTime(), Error);
}

TEST(Value, DaysAndDateTimesRoundTrip) {
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    EXPECT_EQ(dateTimeFromDays(0), epoch);
    EXPECT_EQ(dateTimeFromDays(45292.125), QDateTime(QDate(2024, 1, 1), QTime(3, 0)));
    // Before 1899-12-30 the fraction is still the time of day.
    EXPECT_EQ(dateTimeFromDays(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(daysFromDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    // A value a hair below midnight rounds to the next day, not to 24:00.
    EXPECT_EQ(dateTimeFromDays(45292.9999999999), QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
}

TEST(Value, BlobAndTextConvert) {
    EXPECT_EQ(Value(QByteArray("BM")).toBlob(), QByteArray("BM"));
    EXPECT_EQ(Value("açaí").toBlob(), QString("açaí").toUtf8());
    EXPECT_TRUE(Value().toBlob().isEmpty());
}

}  // namespace
}  // namespace orvex::db
