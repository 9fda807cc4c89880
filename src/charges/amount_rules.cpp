/*
 * Checks a total typed over a charge line and answers with the cell texts to write or the refusal
 * to show. The total must be above zero, then reach the line's minimum to the cent. The variant
 * carries the outcome to the caller; nothing is shown here.
 */
#include "amount_rules.h"

#include "platform/db/error.h"
#include "platform/ui/msgbox.h"

namespace charges {

namespace {

const QString kNotification = QStringLiteral("Notification");

db::Decimal strictNumber(const QString& text) {
    if (const auto number = wholeNumber(text)) return *number;
    throw db::Error(QStringLiteral("Type mismatch"));
}

}  // namespace

std::variant<TypedAmount, AmountRefusal> typedAmount(const QString& typed, const QString& quantity,
                                                     const QString& unitPrice, const QString& belowText) {
    const db::Decimal total = leadingNumber(typed);
    if (total <= 0)
        return AmountRefusal{
            {QStringLiteral("Amount should be greater than zero."), ui::vbInformation, kNotification}, {}};
    const db::Decimal count = leadingNumber(quantity);
    const db::Decimal price = leadingNumber(unitPrice);
    // Both sides are compared at two decimals: 3 at 12.50 needs 37.50, and a typed 37.496 passes.
    // Without a price the minimum is the total itself, so only one that rounds to 0, such as
    // 0.004, is refused.
    const db::Decimal toCents = total.rounded(2);
    const db::Decimal least = price == 0 ? toCents : lineAmount(count, price).rounded(2);
    if (toCents <= 0 || toCents < least)
        return AmountRefusal{{belowText, ui::vbInformation, kNotification},
                             plainNumber(lineAmount(count, price))};
    TypedAmount accepted{plainNumber(total), std::nullopt};
    // With no quantity there is no unit price to work out; the price stays.
    if (strictNumber(unitPrice) == 0 && count != 0) accepted.unitPrice = plainNumber(total / count);
    return accepted;
}

}  // namespace charges
