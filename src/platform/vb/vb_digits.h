// A number as its decimal digits, so formatting rounds in decimal the way VB
// does (1.005 to two places is 1.01) and money stays exact.
#pragma once

#include "platform/db/decimal.h"

#include <QString>
#include <optional>

namespace ui::detail {

struct Digits {
    bool negative = false;
    QString whole = QStringLiteral("0");  // no leading zeros, "0" for none
    QString fraction;                     // no trailing zeros

    static Digits of(double number);  // to VB's 15 significant digits
    static Digits of(db::Decimal amount);
    static Digits of(qint64 number);
    // Plain decimal text ("-1234.5", "+.25", no separators); nullopt otherwise.
    static std::optional<Digits> ofPlainText(const QString& text);

    bool isZero() const { return whole == QLatin1String("0") && fraction.isEmpty(); }
    // Rounds half away from zero to the given number of places.
    void round(int places);
    void shiftLeft(int places);  // multiplies by 10^places
    double toDouble() const;
};

}  // namespace ui::detail
