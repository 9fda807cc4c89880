/*
 * Reads a typed quantity by counting its digits before the decimal parser sees it, then checks
 * that quantity times price still fits. QuantityFaultOf runs both steps in that order and reports
 * which one refused.
 */
#include "quantity_rule.h"

#include <cstdint>
#include <limits>

std::optional<db::Decimal> QuantityOf(const QString& text) {
    constexpr int kWholeDigits = 10, kPlaces = 2;
    const QString trimmed = text.trimmed();
    int whole = 0, places = 0;
    bool point = false;
    for (const QChar c : trimmed) {
        // Only the first point is taken here; a second falls to the digit test and is refused, as
        // in 1.2.3.
        if (c == QLatin1Char('.') && !point) {
            point = true;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        } else if (point) {
            ++places;
        } else {
            ++whole;
        }
    }
    // Leading zeros take no room in the column.
    QString digits = trimmed.section(QLatin1Char('.'), 0, 0);
    while (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    // 0012.50 counts as two whole digits and passes; a lone point has no digit and is refused.
    if (whole + places == 0 || digits.size() > kWholeDigits || places > kPlaces) return std::nullopt;
    // A trailing point gets a zero, so 5. is parsed as 5.0.
    return db::Decimal::parse(point && places == 0 ? trimmed + QLatin1Char('0') : trimmed);
}

std::optional<db::Decimal> QuantityAmount(db::Decimal quantity, db::Decimal unitPrice) {
    // Money's range is the decimal's own: the product must not pass its largest value.
    const db::Decimal largest = db::Decimal::fromUnits(std::numeric_limits<std::int64_t>::max());
    // Dividing the limit keeps the test itself from overflowing; a price of 1 or less skips it, so
    // zero is never a divisor.
    if (unitPrice > 1 && quantity > largest / unitPrice) return std::nullopt;
    return quantity * unitPrice;
}

std::optional<QuantityFault> QuantityFaultOf(const QString& typed, db::Decimal unitPrice) {
    if (typed.trimmed().isEmpty()) return std::nullopt;
    const std::optional<db::Decimal> quantity = QuantityOf(typed);
    if (!quantity) return QuantityFault::NotANumber;
    if (!QuantityAmount(*quantity, unitPrice)) return QuantityFault::AmountTooLarge;
    return std::nullopt;
}

QString QuantityFaultText(QuantityFault fault) {
    switch (fault) {
        case QuantityFault::NotANumber:
            return QStringLiteral(
                "Please type the quantity as one number of up to ten digits and two decimal places, like 2 "
                "or 1.5.");
        case QuantityFault::AmountTooLarge:
            break;
    }
    return QStringLiteral("The amount of this quantity is more than a charge can hold.");
}
