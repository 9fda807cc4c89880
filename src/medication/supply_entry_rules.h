// The decisions of the central-supply request entry: how a typed code is
// read, which item, quantity and STAT entries are refused and with what
// words, and what keeps a list from being saved. Plain functions over values,
// so every refusal can be tried without the window.
#pragma once

#include "platform/db/decimal.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace medication::supply {

// A refusal as the nurse sees it: the words and the box's icon (title "Notification").
struct Refusal {
    QString message;
    int icon = 0;
    bool operator==(const Refusal&) const = default;
};

// True when the typed text is a positive number written in its plain form
// ("12", not "0012", "12 " or "12A"): it is looked up as a code; any other
// text opens the item picker.
bool IsTypedCode(const QString& text);

// What the item search found, as far as the chain asks.
struct FoundSupply {
    bool exists = false;
    bool inactive = false;
    bool heldByAnotherRow = false;
};
// Steps 3, 4 and 6 of the item chain: the missing, inactive and repeated item.
// codeMode: the item was typed as a code (the picker's words differ).
std::optional<Refusal> SupplyItemRefusal(const FoundSupply& found, bool codeMode);

// Step 12: an item out of stock, when the station refuses such items.
std::optional<Refusal> NoStockRefusal(bool allowZeroOnHand, double stockOnHand, const QString& itemName);

// The Quantity column; quantityIsWhole: the shared whole-number check's answer.
// emptiesCell: the refusal also empties the stored quantity (the stock refusal).
struct QuantityRefusal {
    Refusal refusal;
    bool emptiesCell = false;
};
std::optional<QuantityRefusal> RefuseQuantity(const QString& typed, bool quantityIsWhole,
                                              bool allowZeroOnHand, double stockOnHand);

// The STAT column takes Y or N only.
std::optional<Refusal> StatRefusal(const QString& typed);
QString DefaultStat(bool statByPass);

// amount = quantity × unit price, written as a plain number ("12.5").
QString AmountOf(const QString& quantity, const QString& unitPrice);
QString PlainNumber(db::Decimal value);

// One row of the grid as the save reads it.
struct SupplyRow {
    QString code, description, quantity, amount, remarks, stat;
    bool complete() const { return !code.isEmpty() && !quantity.isEmpty() && !amount.isEmpty(); }
};
// Steps 4 and 5 of the save's checks: an empty list, a row without its quantity.
// emptiesBox: the quantity refusal also hides and empties the entry box.
struct ListRefusal {
    Refusal refusal;
    bool emptiesBox = false;
};
std::optional<ListRefusal> SupplyListRefusal(const QVector<SupplyRow>& rows);

}  // namespace medication::supply
