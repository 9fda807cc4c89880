/*
 * Turns doubles, decimals, integers and plain text into decimal digit strings that can be rounded
 * and scaled without binary error. A double is first cut to fifteen significant digits and its
 * point placed by hand; the other sources are split at the point of their text. Results are
 * normalized after being built, rounded or shifted, so a value has one spelling and isZero can
 * compare strings.
 */
#include "vb_digits.h"

#include <cmath>

namespace ui::detail {

namespace {
// Strips "007.50" to 7 and 5, keeping one digit before the point. The sign is checked last because
// isZero needs the stripped form; this is what turns -0.00 into plain 0.
void normalize(Digits& d) {
    int lead = 0;
    while (lead < d.whole.size() - 1 && d.whole[lead] == QLatin1Char('0')) ++lead;
    d.whole.remove(0, lead);
    if (d.whole.isEmpty()) d.whole = QStringLiteral("0");
    while (d.fraction.endsWith(QLatin1Char('0'))) d.fraction.chop(1);
    if (d.isZero()) d.negative = false;
}

Digits fromPlainText(const QString& text) {
    Digits d;
    QString t = text;
    if (t.startsWith(QLatin1Char('-'))) d.negative = true, t.remove(0, 1);
    const int point = t.indexOf(QLatin1Char('.'));
    d.whole = point < 0 ? t : t.left(point);
    d.fraction = point < 0 ? QString() : t.mid(point + 1);
    normalize(d);
    return d;
}
}  // namespace

Digits Digits::of(double number) {
    if (!std::isfinite(number) || number == 0.0) return Digits{};
    // d.dddddddddddddde±x: fifteen significant digits, then place the point.
    const QString scientific = QString::number(std::fabs(number), 'e', 14);
    const int e = scientific.indexOf(QLatin1Char('e'));
    QString mantissa = scientific.left(e);
    mantissa.remove(QLatin1Char('.'));
    const int exponent = scientific.mid(e + 1).toInt();
    Digits d;
    d.negative = number < 0;
    // 1234.5 has exponent 3, so four digits stand before the point. 0.05 has exponent -2, which
    // gives -1: one zero goes between the point and the mantissa.
    const int pointAt = exponent + 1;  // digits before the point
    if (pointAt <= 0) {
        d.whole = QStringLiteral("0");
        d.fraction = QString(-pointAt, QLatin1Char('0')) + mantissa;
    } else if (pointAt >= mantissa.size()) {
        d.whole = mantissa + QString(pointAt - mantissa.size(), QLatin1Char('0'));
    } else {
        d.whole = mantissa.left(pointAt);
        d.fraction = mantissa.mid(pointAt);
    }
    normalize(d);
    return d;
}

std::optional<Digits> Digits::ofPlainText(const QString& text) {
    QString t = text;
    if (t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
    const QString body = t.startsWith(QLatin1Char('-')) ? t.mid(1) : t;
    if (body.isEmpty() || body.count(QLatin1Char('.')) > 1 || body == QLatin1String(".")) return std::nullopt;
    for (const QChar c : body)
        if (!c.isDigit() && c != QLatin1Char('.')) return std::nullopt;
    return fromPlainText(t);
}

Digits Digits::of(db::Decimal amount) {
    return fromPlainText(amount.toString(db::Decimal::kScale));
}

Digits Digits::of(qint64 number) {
    return fromPlainText(QString::number(number));
}

// The first dropped digit alone decides, and the sign plays no part, hence away from zero.
// Rounding 9.99 to one place carries "99" into "00"; the loop runs off the front, a 1 is
// prepended, and "100" splits into 10 and 0. places must not be negative.
void Digits::round(int places) {
    if (fraction.size() <= places) return;
    const bool up = fraction[places] >= QLatin1Char('5');
    QString kept = whole + fraction.left(places);
    if (up) {
        int i = kept.size() - 1;
        for (; i >= 0; --i) {
            if (kept[i] == QLatin1Char('9')) {
                kept[i] = QLatin1Char('0');
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) kept.prepend(QLatin1Char('1'));
    }
    whole = kept.left(kept.size() - places);
    fraction = kept.right(places);
    normalize(*this);
}

// Padding first guarantees enough digits to move: 0.5 by two places takes "50" and gives 50.
void Digits::shiftLeft(int places) {
    QString f = fraction.leftJustified(places, QLatin1Char('0'));
    whole += f.left(places);
    fraction = f.mid(places);
    normalize(*this);
}

double Digits::toDouble() const {
    const QString text = (negative ? QStringLiteral("-") : QString()) + whole +
                         (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
    return text.toDouble();
}

}  // namespace ui::detail
