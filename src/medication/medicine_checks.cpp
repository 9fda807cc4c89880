/*
 * Decides whether a medicine, its quantity and its STAT mark may be requested, working on plain
 * values and on probes the caller supplies. RoadOf names how the code was reached, and that road
 * selects which checks apply. CheckItemBeforeWrite speaks through the probes and returns an
 * outcome, while the later checks return the message for the caller to show, with nullopt meaning
 * the value passed. In each check the first refusal ends the run.
 */
#include "medicine_checks.h"

#include "platform/db/decimal.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_decimal.h"
#include "shared/quantity_rule.h"

namespace medication {

namespace {

ChainMessage info(const QString& text) {
    return {text, ui::vbInformation};
}

}  // namespace

bool IsGenericRoad(ItemRoad road) {
    return road == ItemRoad::A || road == ItemRoad::D;
}

bool IsPickedRoad(ItemRoad road) {
    return road == ItemRoad::D || road == ItemRoad::E || road == ItemRoad::F;
}

bool RunsStockAndTags(ItemRoad road) {
    return road == ItemRoad::A || road == ItemRoad::B || road == ItemRoad::C || road == ItemRoad::F;
}

// genericFound counts just when bygeneric is set: a picked generic that was not found is E, while
// a picked item without bygeneric is F whatever genericFound says.
ItemRoad RoadOf(bool picked, bool bygeneric, bool genericFound) {
    if (!bygeneric) return picked ? ItemRoad::F : ItemRoad::C;
    if (genericFound) return picked ? ItemRoad::D : ItemRoad::A;
    return picked ? ItemRoad::E : ItemRoad::B;
}

bool IsTypedCode(const QString& text) {
    const double value = ui::Val(text);
    // Val reads the leading number, and writing it back must give the same text: 12A gives 12 and
    // fails. With 15 significant digits a 16-digit code comes back in exponent form and fails too.
    return value > 0 && text == QString::number(value, 'g', 15);
}

ItemOutcome CheckItemBeforeWrite(ItemRoad road, const FoundItem& item, const ItemCheckSettings& settings,
                                 const ItemProbes& probes) {
    // Roads A and D skip the lookup, inactive and duplicate tests, so FoundItem may be unfilled
    // there. The found test comes first because the other two need an item.
    if (!IsGenericRoad(road)) {
        if (!item.found) {
            probes.tell(info(QStringLiteral("Code does not exist.")));
            return ItemOutcome::Stopped;
        }
        if (item.inactive) {
            probes.tell(
                {QStringLiteral("Item is inactive. Please check build file of items."), ui::vbExclamation});
            // An inactive item stops the chain on road F but is removed on B, C and E.
            return road == ItemRoad::F ? ItemOutcome::Stopped : ItemOutcome::Removed;
        }
        if (probes.duplicateInGrid()) {
            probes.tell(
                info(QStringLiteral("Can't request the same medicine. Please check previous requests.")));
            return ItemOutcome::Removed;
        }
    }
    // Several of these probes show their own boxes, so their order decides which box the nurse
    // meets first, and a refusal keeps the later ones from being asked.
    if (probes.examRequested()) return ItemOutcome::Removed;
    if (probes.postedTodayRefused()) return ItemOutcome::Removed;
    if (settings.validateUnusedMedClearance && probes.unusedMedicines()) return ItemOutcome::Removed;
    if (settings.isZFirstPackage && probes.zPackageItem()) probes.showZPackageNote();
    // The && order keeps cf4Required from being asked for an empty code or a PNF item. When it
    // applies, noPNFByPass refuses outright; otherwise a Yes lets the item through.
    if (settings.checkPNF && !item.code.isEmpty() && !probes.pnfItem() && probes.cf4Required()) {
        if (settings.noPNFByPass) {
            probes.tell(info(QStringLiteral("Item is not under PNF list.")));
            return ItemOutcome::Stopped;
        }
        if (!probes.confirm(QStringLiteral("Item is not under PNF list. Would you like to continue?")))
            return ItemOutcome::Stopped;
    }
    return ItemOutcome::Accepted;
}

std::optional<ChainMessage> NoStockRefusal(ItemRoad road, bool allowZeroOnHand, double stockOnHand,
                                           const QString& drugName) {
    // Stock is tested while allowZeroOnHand is true; with false nothing is refused. Of the roads,
    // B, C and F remain: A runs the stock step but is generic, and E does not run it.
    if (!allowZeroOnHand || IsGenericRoad(road) || !RunsStockAndTags(road) || stockOnHand > 0)
        return std::nullopt;
    return ChainMessage{QStringLiteral("There is no stock left for ") + drugName +
                            QStringLiteral(". The system can't process the specified item."),
                        ui::vbCritical};
}

std::optional<ChainMessage> FrequencyStockRefusal(bool allowZeroOnHand, const QString& quantity,
                                                  double stockOnHand, const QString& drugName) {
    // A quantity equal to the stock passes: with 5 left, 5 is accepted and 6 refused.
    if (!allowZeroOnHand || ui::Val(quantity) <= stockOnHand) return std::nullopt;
    return ChainMessage{QStringLiteral("There is no enough stock left for ") + drugName +
                            QStringLiteral(". Remaining stock is ") + QString::number(stockOnHand, 'g', 15) +
                            QStringLiteral(". The system can't process the specified item."),
                        ui::vbCritical};
}

std::optional<QuantityRefusal> CheckTypedQuantity(const QString& text, bool quantityCheckPasses,
                                                  bool allowZeroOnHand, double stockOnHand) {
    if (ui::Val(text) <= 0)
        return QuantityRefusal{info(QStringLiteral("Quantity should be greater than zero(0).")), false};
    if (!quantityCheckPasses)
        return QuantityRefusal{
            info(QStringLiteral("You are only allowed to enter whole number for quantity.")), false};
    // Decimals, where the station allows them, within what the request's columns hold.
    if (!QuantityOf(text)) return QuantityRefusal{info(QuantityFaultText(QuantityFault::NotANumber)), false};
    // This last test is the one that asks for the Quantity cell to be emptied: 10 typed against a
    // stock of 4 is refused with true, the earlier refusals carry false.
    if (allowZeroOnHand && ui::Val(text) > stockOnHand)
        return QuantityRefusal{
            info(QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") +
                 QString::number(stockOnHand, 'g', 15)),
            true};
    return std::nullopt;
}

std::optional<ChainMessage> StatRefusal(const QString& text) {
    // Trimming and upper-casing serve the comparison alone: " y " passes, but the caller's text
    // stays as typed. An empty text is refused.
    const QString stat = ui::UCase(ui::Trim(text));
    if (stat == QLatin1String("Y") || stat == QLatin1String("N")) return std::nullopt;
    return info(QStringLiteral("Invalid entry. Please enter <Y> STAT and <N> Non STAT."));
}

QString AmountText(const QString& quantity, const QString& unitPrice) {
    // Multiplying as decimals keeps binary rounding errors of double out of the amount.
    return ui::Format(ui::DecimalVal(quantity) * ui::DecimalVal(unitPrice), QStringLiteral("General Number"));
}

}  // namespace medication
