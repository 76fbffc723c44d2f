#pragma once

#include <QByteArray>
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

}  // namespace orvex::db
