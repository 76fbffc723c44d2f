#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <variant>

namespace orvex::db {

// Date-times are days since 1899-12-30 (0.125 = three hours), in the module and in the database.
struct DateTime {
    double days = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// One field or parameter value. Conversions follow what the module needs: numbers convert among
// themselves, text converts to numbers with '.' as decimal separator, null converts to 0 / "".
class Value {
public:
    enum class Type { Null, Integer, Double, Text, DateTime, Blob };

    Value() = default;
    Value(std::int64_t v) : data_(v) {}
    Value(int v) : data_(std::int64_t{v}) {}
    Value(double v) : data_(v) {}
    Value(const QString& v) : data_(v) {}
    Value(const char* v) : data_(QString::fromUtf8(v)) {}
    Value(DateTime v) : data_(v) {}
    Value(const QByteArray& v) : data_(v) {}

    static Value null() { return {}; }
    static Value dateTime(double days) { return Value(DateTime{days}); }

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }

    std::int64_t toInt() const;
    double toDouble() const;
    double toDateTime() const;  // days since 1899-12-30
    QString toString() const;   // numbers in C locale, date-times as ISO text
    QByteArray toBlob() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, std::int64_t, double, QString, DateTime, QByteArray> data_;
};

// Conversions between days since 1899-12-30 and local date-times. A negative value counts its
// whole days back from 1899-12-30 while its fraction is still the time of day (-1.25 is
// 1899-12-29 06:00), as the suite's date-times have always done.
QDateTime dateTimeFromDays(double days);
double daysFromDateTime(const QDateTime& dateTime);
double daysFromDate(const QDate& date);

}  // namespace orvex::db
