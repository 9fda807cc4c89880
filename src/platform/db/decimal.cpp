#include "decimal.h"

#include "error.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace db {

namespace {
std::int64_t roundedDivide(__int128 numerator, __int128 denominator) {
    if (denominator < 0) numerator = -numerator, denominator = -denominator;
    __int128 q = numerator / denominator;
    __int128 r = numerator % denominator;
    if (2 * (r < 0 ? -r : r) >= denominator) q += (numerator < 0 ? -1 : 1);
    return std::int64_t(q);
}
}  // namespace

Decimal Decimal::fromDouble(double value) {
    // money's largest value has more digits than a double keeps: read back
    // from a double it may round just past the 64-bit range, where it must
    // stay the largest amount and never wrap to a negative one.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    const double scaled = value * double(kOne);
    const double units = std::round(scaled);
    if (std::isnan(units)) return Decimal();
    // Near a half the binary fraction may lie on the wrong side of it (1.00005
    // is 1.0000499999...): the decimal the double stands for, its shortest
    // text, is what was written and what rounds.
    const double fraction = std::fabs(scaled - std::trunc(scaled));
    if (std::fabs(fraction - 0.5) < 1e-6 + std::fabs(scaled) * 1e-15 && std::fabs(scaled) < 1e15) {
        char text[64];
        const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        if (ec == std::errc())
            if (const auto exact = parse(QString::fromLatin1(text, end - text))) return *exact;
    }
    if (units >= kLimit) return fromUnits(std::numeric_limits<std::int64_t>::max());
    if (units <= -kLimit) return fromUnits(std::numeric_limits<std::int64_t>::min() + 1);
    return fromUnits(std::int64_t(units));
}

std::optional<Decimal> Decimal::parse(const QString& input) {
    QString text = input.trimmed();
    text.remove(QLatin1Char(','));
    if (text.isEmpty()) return std::nullopt;
    bool negative = false;
    int i = 0;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+'))
        negative = text[0] == QLatin1Char('-'), ++i;
    __int128 units = 0;
    int places = -1;  // -1 until the point is seen
    bool digits = false;
    bool roundUp = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.')) {
            if (places >= 0) return std::nullopt;
            places = 0;
            continue;
        }
        if (!c.isDigit()) return std::nullopt;
        digits = true;
        const int d = c.digitValue();
        if (places >= kScale) {
            if (places == kScale) roundUp = d >= 5;
            ++places;
            continue;
        }
        units = units * 10 + d;
        if (units > __int128(1) << 100)
            return std::nullopt;  // far beyond money's range; checked exactly below
        if (places >= 0) ++places;
    }
    if (!digits) return std::nullopt;
    for (int p = std::max(places, 0); p < kScale; ++p) units *= 10;
    if (roundUp) units += 1;
    if (units > __int128(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return fromUnits(std::int64_t(negative ? -units : units));
}

Decimal Decimal::rounded(int places) const {
    if (places >= kScale) return *this;
    std::int64_t step = 1;
    for (int p = places; p < kScale; ++p) step *= 10;
    return fromUnits(roundedDivide(units_, step) * step);
}

QString Decimal::toString(int places) const {
    places = std::clamp(places, 0, kScale);
    const Decimal r = rounded(places);
    std::int64_t u = r.units_ < 0 ? -r.units_ : r.units_;
    QString whole = QString::number(u / kOne);
    QString text = (r.units_ < 0 ? QStringLiteral("-") : QString()) + whole;
    if (places > 0) {
        QString frac = QStringLiteral("%1").arg(u % kOne, kScale, 10, QLatin1Char('0'));
        text += QLatin1Char('.') + frac.left(places);
    }
    return text;
}

Decimal Decimal::operator*(Decimal o) const {
    return fromUnits(roundedDivide(__int128(units_) * o.units_, kOne));
}

Decimal Decimal::operator/(Decimal o) const {
    if (o.units_ == 0) throw Error(QStringLiteral("Divide by zero error encountered."));
    return fromUnits(roundedDivide(__int128(units_) * kOne, o.units_));
}

}  // namespace db
