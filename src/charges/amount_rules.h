// The total a nurse types over a charge line's amount: never below quantity
// times unit price, and on a line without a price it sets the unit price.
#pragma once

#include "charge_rules.h"

#include <variant>

namespace charges {

struct TypedAmount {
    QString amount;                    // the amount cell
    std::optional<QString> unitPrice;  // the unit price cell, where the total sets it
};
// What the amount cell shows after a refusal: quantity times unit price, or
// nothing (a total of 0 or less leaves the cell).
struct AmountRefusal {
    Refusal refusal;
    std::optional<QString> amount;
};

// The line's quantity and unit price cells as they stand. A unit price that is
// not a number fails (throws), as any strict read of a cell does.
// The late-charge window words the minimum's refusal its own way (belowText).
std::variant<TypedAmount, AmountRefusal> typedAmount(
    const QString& typed, const QString& quantity, const QString& unitPrice,
    const QString& belowText =
        QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price."));

}  // namespace charges
