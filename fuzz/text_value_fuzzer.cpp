// Text to values (db::Value's conversions, Oracle's number and date texts) and the display
// formats (the layouts' and Oracle's TO_CHAR). An input is a format, a line feed, and a value's
// text; its first eight bytes also stand for a raw double (infinities, NaN, subnormals). Errors
// raised for bad input are fine; a crash, a hang or undefined behaviour is a finding.
#include "bands/display_format.h"
#include "db/error.h"
#include "db/oracle_format.h"
#include "db/value.h"

#include <cstdint>
#include <cstring>

namespace {

using orvex::Error;
namespace oracle = orvex::db::oracle;

template <typename F>
void tolerant(F&& f) {
    try {
        f();
    } catch (const Error&) {
    }
}

void formatEverywhere(double value, const QString& format) {
    (void)orvex::bands::formatNumber(value, format);
    (void)orvex::bands::formatDateTime(value, format);
    tolerant([&] { (void)oracle::formatNumber(value, format); });
    tolerant([&] { (void)oracle::formatDate(value, format); });
    tolerant([&] { (void)oracle::roundDecimal(value, oracle::decimalPlaces(value)); });
    (void)oracle::numberText(value);
    (void)orvex::db::Value(value).toString();
    tolerant([&] { (void)orvex::db::Value(value).toInt(); });
    (void)orvex::db::Value::dateTime(value).toString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf(u'\n');
    const QString format = split < 0 ? QString() : input.left(split);
    const QString text = split < 0 ? input : input.mid(split + 1);

    const orvex::db::Value value(text);
    tolerant([&] { formatEverywhere(value.toDouble(), format); });
    tolerant([&] { formatEverywhere(value.toDateTime(), format); });
    tolerant([&] { (void)value.toInt(); });
    if (const auto number = oracle::parseNumber(text)) formatEverywhere(*number, format);
    tolerant([&] { formatEverywhere(oracle::parseDate(text, format), format); });
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        formatEverywhere(raw, format);
    }
    return 0;
}
