// Format: chooses the date or number half by the value and the pattern, the
// way VB coerces a Variant.
#include "vb.h"
#include "vb_format_parts.h"

namespace ui {

using detail::Digits;

namespace {
constexpr double kSecondsPerDay = 86400.0;

// A date as VB's day count, the reverse of what CDate does with a number: 12/31/1899 12:00 is 1.5.
// The first division is in integers, so milliseconds are dropped.
double dateSerial(const QDateTime& when) {
    return double(ZeroDate().date().daysTo(when.date())) +
           when.time().msecsSinceStartOfDay() / 1000 / kSecondsPerDay;
}

QString formatDigits(const Digits& number, const QString& pattern) {
    // A number under a date pattern is read as a day count, so 1.5 with "m/d/yyyy" gives
    // 12/31/1899. This branch passes through a double; number patterns keep the exact digits.
    if (detail::isDatePattern(pattern))
        return detail::formatDate(CDate(db::Value(number.toDouble())), pattern);
    return detail::formatNumber(number, pattern);
}
}  // namespace

QString Format(const QDateTime& when, const QString& pattern) {
    if (!when.isValid()) return {};
    // The opposite crossing: a date under a number pattern is shown as its day count.
    if (detail::isNumberPattern(pattern)) return detail::formatNumber(Digits::of(dateSerial(when)), pattern);
    return detail::formatDate(when, pattern);
}

QString Format(const QDate& day, const QString& pattern) {
    return Format(QDateTime(day, QTime(0, 0)), pattern);
}

QString Format(double number, const QString& pattern) {
    return formatDigits(Digits::of(number), pattern);
}

QString Format(db::Decimal amount, const QString& pattern) {
    return formatDigits(Digits::of(amount), pattern);
}

QString Format(qint64 number, const QString& pattern) {
    return formatDigits(Digits::of(number), pattern);
}

QString Format(const QString& text, const QString& pattern) {
    if (pattern.isEmpty()) return text;
    // Numbers are tried before dates. Thousands commas are removed for the exact reading, and
    // numeric text that ofPlainText still refuses goes through CDbl instead.
    if (IsNumeric(text)) {
        // Read as written, so no digit is lost on the way through a double.
        if (auto exact = Digits::ofPlainText(text.trimmed().remove(QLatin1Char(','))))
            return formatDigits(*exact, pattern);
        return Format(CDbl(text), pattern);
    }
    if (IsDate(text)) return Format(CDate(text), pattern);
    return text;
}

QString Format(const db::Value& value, const QString& pattern) {
    switch (value.kind()) {
        case db::Kind::Null:
            return {};
        case db::Kind::Text:
            return Format(value.toString(), pattern);
        case db::Kind::Int:
            return Format(value.toInt(), pattern);
        case db::Kind::Bit:
            // VB's True is -1 as a number, so a pattern sees -1 or 0; without a pattern the
            // value's own text is used.
            return pattern.isEmpty() ? value.toString() : Format(qint64(value.toBool() ? -1 : 0), pattern);
        case db::Kind::Decimal:
            return Format(value.toDecimal(), pattern);
        case db::Kind::Float:
            return Format(value.toDouble(), pattern);
        case db::Kind::DateTime:
            return Format(value.toDateTime(), pattern);
    }
    return {};
}

}  // namespace ui
