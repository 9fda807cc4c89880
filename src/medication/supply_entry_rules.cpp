/*
 * Holds the rules for requesting supplies: the code, the found item, its stock, the quantity, the
 * STAT mark and the finished list. The refusal functions return the first failing rule as a text
 * and icon, or nullopt when the input passes. They neither show a box nor change a grid, so the
 * caller does both.
 */
#include "supply_entry_rules.h"

#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_decimal.h"
#include "shared/quantity_rule.h"

namespace medication::supply {

bool IsTypedCode(const QString& text) {
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && value > 0 && QString::number(value, 'g', 15) == text;
}

// An item that was not found is refused before its other flags are read. codeMode changes the
// wording alone, not which refusal is chosen.
std::optional<Refusal> SupplyItemRefusal(const FoundSupply& found, bool codeMode) {
    if (!found.exists) return Refusal{QStringLiteral("Code does not exist."), ui::vbInformation};
    if (found.inactive)
        return Refusal{codeMode ? QStringLiteral("Record is inactive. Please check build of items.")
                                : QStringLiteral("Record is inactive. Please check build file of items."),
                       ui::vbExclamation};
    if (found.heldByAnotherRow)
        return Refusal{codeMode ? QStringLiteral("Can't request the same supply.")
                                : QStringLiteral("Can't Request the Same Supply."),
                       ui::vbInformation};
    return std::nullopt;
}

std::optional<Refusal> NoStockRefusal(bool allowZeroOnHand, double stockOnHand, const QString& itemName) {
    // With allowZeroOnHand false the stock is not looked at; with true, zero and negative stock
    // are refused.
    if (!allowZeroOnHand || stockOnHand > 0) return std::nullopt;
    return Refusal{QStringLiteral("There is no stock left for ") + itemName +
                       QStringLiteral(". The system can't process the specified item."),
                   ui::vbCritical};
}

std::optional<QuantityRefusal> RefuseQuantity(const QString& typed, bool quantityIsWhole,
                                              bool allowZeroOnHand, double stockOnHand) {
    const double quantity = ui::Val(typed);
    // Written as a negation so that a NaN would be refused as well; an empty text reads as 0 and
    // ends here.
    if (!(quantity > 0))
        return QuantityRefusal{
            {QStringLiteral("Quantity should be greater than zero(0)."), ui::vbInformation}};
    if (!quantityIsWhole)
        return QuantityRefusal{
            {QStringLiteral("You are only allowed to enter whole number for quantity."), ui::vbInformation}};
    // Decimals, where the station allows them, within what the request's columns hold.
    if (!QuantityOf(typed))
        return QuantityRefusal{{QuantityFaultText(QuantityFault::NotANumber), ui::vbInformation}};
    // Equality passes: with a stock of 4, a quantity of 4 is accepted and 10 refused. Of the
    // quantity refusals this one alone sets the trailing flag.
    if (allowZeroOnHand && quantity > stockOnHand)
        return QuantityRefusal{
            {QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") +
                 PlainNumber(db::Decimal::fromDouble(stockOnHand)),
             ui::vbInformation},
            true};
    return std::nullopt;
}

std::optional<Refusal> StatRefusal(const QString& typed) {
    // Lower case and outer blanks are accepted for the test, but the typed text is not changed for
    // the caller.
    const QString stat = ui::UCase(ui::Trim(typed));
    if (stat == QLatin1String("Y") || stat == QLatin1String("N")) return std::nullopt;
    return Refusal{QStringLiteral("Invalid entry. Please Enter <Y> STAT and <N> Non STAT."),
                   ui::vbInformation};
}

QString DefaultStat(bool statByPass) {
    return statByPass ? QStringLiteral("Y") : QStringLiteral("N");
}

QString PlainNumber(db::Decimal value) {
    QString text = value.toString(db::Decimal::kScale);
    // Zeros are cut just behind a decimal point, so 100 keeps its own. 12.50 becomes 12.5.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        // A whole value has lost all its decimals by now and still ends in the point: 3.00 has
        // become "3." and leaves as 3.
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text;
}

QString AmountOf(const QString& quantity, const QString& unitPrice) {
    // The product is taken in decimals, not doubles: 3 at 12.50 gives 37.5.
    return PlainNumber(ui::DecimalVal(quantity) * ui::DecimalVal(unitPrice));
}

std::optional<ListRefusal> SupplyListRefusal(const QVector<SupplyRow>& rows) {
    // The first row stands for the whole list: if its description is blank, the list counts as
    // empty even when later rows are filled.
    if (rows.isEmpty() || ui::Trim(rows.first().description).isEmpty())
        return ListRefusal{{QStringLiteral("Please enter supplies to request."), ui::vbInformation}};
    // Rows without a description are passed over, so a blank entry row at the end causes no
    // refusal. The first described row lacking a quantity is named in the message.
    for (const SupplyRow& row : rows)
        if (!row.description.isEmpty() && row.quantity.isEmpty())
            return ListRefusal{{QStringLiteral("Please enter quantity to request for ") + row.description +
                                    QStringLiteral("."),
                                ui::vbInformation},
                               true};
    return std::nullopt;
}

}  // namespace medication::supply
