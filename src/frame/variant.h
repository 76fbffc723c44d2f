#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace orvex::frame {

// A value of the kinds an OLE-style variant holds, as callers hand them to InsereClausulaIn and
// as EmpresaAtual gives the current company. Only the kinds the module reads carry a payload;
// the others (interfaces, arrays, by-reference values) exist so that they can be refused.
class Variant {
public:
    enum class Kind {
        Empty,
        Null,
        Int16,
        Int32,
        Single,
        Double,
        Currency,  // fixed point, four decimals
        Date,      // days since 1899-12-30
        OleStr,    // OLE wide string
        Dispatch,
        Error,
        Boolean,
        Unknown,
        Int8,
        UInt8,
        UInt16,
        UInt32,
        Int64,
        UInt64,
        String,   // 8-bit string
        UString,  // UTF-16 string
        Array,
        ByRef,
    };

    Variant() = default;
    Variant(bool v) : kind_(Kind::Boolean), int_(v ? 1 : 0) {}
    Variant(std::int8_t v) : kind_(Kind::Int8), int_(v) {}
    Variant(std::uint8_t v) : kind_(Kind::UInt8), int_(v) {}
    Variant(std::int16_t v) : kind_(Kind::Int16), int_(v) {}
    Variant(std::uint16_t v) : kind_(Kind::UInt16), int_(v) {}
    Variant(std::int32_t v) : kind_(Kind::Int32), int_(v) {}
    Variant(std::uint32_t v) : kind_(Kind::UInt32), int_(v) {}
    Variant(std::int64_t v) : kind_(Kind::Int64), int_(v) {}
    Variant(std::uint64_t v) : kind_(Kind::UInt64), uint_(v) {}
    Variant(float v) : kind_(Kind::Single), real_(v) {}
    Variant(double v) : kind_(Kind::Double), real_(v) {}
    Variant(const QString& v) : kind_(Kind::UString), text_(v) {}

    static Variant empty() { return {}; }
    static Variant null();
    // Rounded to four decimals, as the currency type stores it.
    static Variant currency(double value);
    static Variant currencyFromTenThousandths(std::int64_t value);
    static Variant date(double days);
    // Decoded with the workstation's 8-bit code page.
    static Variant string8(const QByteArray& text);
    static Variant oleStr(const QString& text);
    // A kind without a payload the module could read (Dispatch, Unknown, Error, Array, ByRef).
    static Variant opaque(Kind kind);

    Kind kind() const { return kind_; }
    static QString kindName(Kind kind);

    bool isInteger() const;  // any integer kind
    // Numeric kinds (and Boolean) as numbers; 0 for the others.
    std::int64_t toInt64() const;
    double toDouble() const;
    // Integers in decimal, Single/Double in the general number form with the workstation's
    // decimal separator, Currency likewise with up to four decimals, Date as dateTimeToText,
    // strings unchanged; Empty and Null give the empty text.
    QString toText() const;

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    Kind kind_ = Kind::Empty;
    std::int64_t int_ = 0;  // integer kinds, Boolean, Currency in ten-thousandths
    std::uint64_t uint_ = 0;
    double real_ = 0;  // Single, Double, Date
    QString text_;
};

}  // namespace orvex::frame
