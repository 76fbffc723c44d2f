/*
 * Stores one value of many possible kinds and converts it to an integer, a double or text. The
 * kind decides which payload field counts: text for strings, a real for floating types and dates,
 * an unsigned field for UInt64 alone, and the signed field for the other integers, Boolean and
 * Currency. Fields not in use keep their defaults, which the memberwise equality relies on.
 * Equality also compares the kind, so an Int32 5 and an Int64 5 differ.
 */
#include "frame/variant.h"

#include "frame/date_time.h"
#include "frame/general_number.h"

#include <cmath>

namespace orvex::frame {

Variant Variant::null() {
    Variant v;
    v.kind_ = Kind::Null;
    return v;
}

// llround takes halves away from zero: 12.34567 becomes 123456.7 and is stored as 123457, that is
// 12.3457. The scaled value has to fit in 64 bits.
Variant Variant::currency(double value) {
    return currencyFromTenThousandths(std::llround(value * 10000.0));
}

// Takes the scaled integer as it is, with no rounding: 15000 stands for 1.5.
Variant Variant::currencyFromTenThousandths(std::int64_t value) {
    Variant v;
    v.kind_ = Kind::Currency;
    v.int_ = value;
    return v;
}

// The fraction is the time of day, so 0.25 is six in the morning; nothing is rounded here.
Variant Variant::date(double days) {
    Variant v;
    v.kind_ = Kind::Date;
    v.real_ = days;
    return v;
}

// Decoding happens once, here, so toText can treat all string kinds alike. The kind still keeps
// the value unequal to an OleStr with the same text.
Variant Variant::string8(const QByteArray& text) {
    Variant v;
    v.kind_ = Kind::String;
    v.text_ = QString::fromLocal8Bit(text);
    return v;
}

Variant Variant::oleStr(const QString& text) {
    Variant v;
    v.kind_ = Kind::OleStr;
    v.text_ = text;
    return v;
}

// The kind is not checked and no payload is set, so the conversions give 0 and, for the kinds
// meant here, an empty text.
Variant Variant::opaque(Kind kind) {
    Variant v;
    v.kind_ = kind;
    return v;
}

QString Variant::kindName(Kind kind) {
    // There is no default case, so a compiler can warn when a new kind is left out; the return
    // after the switch serves values outside the enumeration.
    switch (kind) {
        case Kind::Empty:
            return QStringLiteral("Empty");
        case Kind::Null:
            return QStringLiteral("Null");
        case Kind::Int16:
            return QStringLiteral("Int16");
        case Kind::Int32:
            return QStringLiteral("Int32");
        case Kind::Single:
            return QStringLiteral("Single");
        case Kind::Double:
            return QStringLiteral("Double");
        case Kind::Currency:
            return QStringLiteral("Currency");
        case Kind::Date:
            return QStringLiteral("Date");
        case Kind::OleStr:
            return QStringLiteral("OleStr");
        case Kind::Dispatch:
            return QStringLiteral("Dispatch");
        case Kind::Error:
            return QStringLiteral("Error");
        case Kind::Boolean:
            return QStringLiteral("Boolean");
        case Kind::Unknown:
            return QStringLiteral("Unknown");
        case Kind::Int8:
            return QStringLiteral("Int8");
        case Kind::UInt8:
            return QStringLiteral("UInt8");
        case Kind::UInt16:
            return QStringLiteral("UInt16");
        case Kind::UInt32:
            return QStringLiteral("UInt32");
        case Kind::Int64:
            return QStringLiteral("Int64");
        case Kind::UInt64:
            return QStringLiteral("UInt64");
        case Kind::String:
            return QStringLiteral("String");
        case Kind::UString:
            return QStringLiteral("UString");
        case Kind::Array:
            return QStringLiteral("Array");
        case Kind::ByRef:
            return QStringLiteral("ByRef");
    }
    return {};
}

// Boolean and Currency are not counted although they use the signed field too. UInt64 is counted
// but lives in the unsigned field, so the conversions handle it before they rely on this test.
bool Variant::isInteger() const {
    switch (kind_) {
        case Kind::Int8:
        case Kind::UInt8:
        case Kind::Int16:
        case Kind::UInt16:
        case Kind::Int32:
        case Kind::UInt32:
        case Kind::Int64:
        case Kind::UInt64:
            return true;
        default:
            return false;
    }
}

// Fractions are cut towards zero: a Double of -2.7 gives -2, and a Currency stored as 19999
// (1.9999) gives 1. A real value must lie within the 64-bit range.
std::int64_t Variant::toInt64() const {
    switch (kind_) {
        case Kind::UInt64:
            return static_cast<std::int64_t>(uint_);
        case Kind::Single:
        case Kind::Double:
        case Kind::Date:
            return static_cast<std::int64_t>(real_);
        case Kind::Currency:
            return int_ / 10000;
        default:
            return isInteger() || kind_ == Kind::Boolean ? int_ : 0;
    }
}

// A Currency stored as 12345 gives 1.2345. Integers beyond 2^53 may lose their last digits, as a
// double cannot hold them all.
double Variant::toDouble() const {
    switch (kind_) {
        case Kind::UInt64:
            return static_cast<double>(uint_);
        case Kind::Single:
        case Kind::Double:
        case Kind::Date:
            return real_;
        case Kind::Currency:
            return static_cast<double>(int_) / 10000.0;
        default:
            return isInteger() || kind_ == Kind::Boolean ? static_cast<double>(int_) : 0;
    }
}

QString Variant::toText() const {
    switch (kind_) {
        case Kind::UInt64:
            return QString::number(uint_);
        case Kind::Single:
            return formatGeneral(real_, 7);
        case Kind::Double:
            return formatGeneral(real_, 15);
        case Kind::Currency:
            return formatCurrency(int_);
        case Kind::Date:
            return dateTimeToText(real_);
        case Kind::OleStr:
        case Kind::String:
        case Kind::UString:
            return text_;
        case Kind::Boolean:
            // Fixed English words, not passed through translation.
            return int_ ? QStringLiteral("True") : QStringLiteral("False");
        default:
            // Opaque kinds end here as well and give the empty text, so a caller that must tell
            // them from Empty or Null has to look at kind().
            return isInteger() ? QString::number(int_) : QString();
    }
}

}  // namespace orvex::frame
