/*
 * Decides on oxygen readings, prices and list lines from plain values, without touching the
 * database or the screen. The Enter checks judge one box at a time, while saveReadingsRefusal
 * judges the finished pair and also makes sure that consumedPsi can hold the difference. That
 * consumed figure is what psiLinePrice turns into a line's quantity and amount. A refusal comes
 * back as a value, with nullopt meaning accepted.
 */
#include "oxygen_rules.h"

#include "charge_rules.h"

#include "platform/vb/vb.h"
#include "shared/quantity_rule.h"

#include <cmath>
#include <limits>

namespace charges {

namespace {

// A cell read whole: a text that is no number fails the key as VB's conversion did.
db::Decimal strictNumber(const QString& text) {
    if (const auto number = wholeNumber(text)) return *number;
    return db::Decimal::fromDouble(ui::CDbl(text));
}

}  // namespace

// Equal readings pass here, since only a last reading above the initial one is refused;
// lastReadingEnterRefusal and the Save check do refuse them.
std::optional<QString> initialReadingEnterRefusal(const QString& initial, const QString& last) {
    if (leadingNumber(initial) <= 0) return QStringLiteral("INVALID Initial Reading. It should be > 0");
    if (leadingNumber(last) > leadingNumber(initial))
        return QStringLiteral("INVALID Initial Reading. It should be > Last Reading");
    return std::nullopt;
}

// The initial reading must be strictly higher: 2000 and 0 pass, 1500 and 1500 do not.
std::optional<QString> lastReadingEnterRefusal(const QString& initial, const QString& last) {
    if (leadingNumber(last) < 0) return QStringLiteral("INVALID Last Reading. It should be >= 0");
    if (leadingNumber(initial) > leadingNumber(last)) return std::nullopt;
    return QStringLiteral("INVALID Last Reading. It should be < Initial Reading");
}

std::optional<ReadingRefusal> saveReadingsRefusal(const QString& initial, const QString& last) {
    const db::Decimal from = leadingNumber(initial), to = leadingNumber(last);
    // The order decides which box is named. A last reading above the initial one is blamed on the
    // initial box, so the later strict comparison is left with equal readings, which it blames on
    // the last box.
    if (from <= 0)
        return ReadingRefusal{QStringLiteral("INVALID Initial Reading. It should be greater than zero(0)"),
                              ReadingBox::Initial};
    if (to > from)
        return ReadingRefusal{
            QStringLiteral("INVALID Initial Reading. It should be greater than the Last Reading"),
            ReadingBox::Initial};
    // Emptiness is tested by itself so that a box left blank is refused while a typed 0 is
    // accepted.
    if (last.isEmpty() || to < 0)
        return ReadingRefusal{
            QStringLiteral("INVALID Last Reading. It should be zero(0) or greater than zero(0)."),
            ReadingBox::Last};
    if (!(from > to))
        return ReadingRefusal{
            QStringLiteral("INVALID Last Reading. It should be less than the Initial Reading"),
            ReadingBox::Last};
    // The readings are posted as the dialog shows them: each one number their columns hold.
    if (!QuantityOf(initial))
        return ReadingRefusal{QStringLiteral("INVALID Initial Reading. It should be one number, like 2000."),
                              ReadingBox::Initial};
    if (!QuantityOf(last))
        return ReadingRefusal{QStringLiteral("INVALID Last Reading. It should be one number, like 1500."),
                              ReadingBox::Last};
    // The line's quantity holds the consumption as a whole number of PSI.
    if (!consumedPsi(consumedText(initial, last)))
        return ReadingRefusal{
            QStringLiteral("INVALID Last Reading. The PSI consumed should not be more than 32767."),
            ReadingBox::Last};
    return std::nullopt;
}

QString consumedText(const QString& initial, const QString& last) {
    return plainNumber(leadingNumber(initial) - leadingNumber(last));
}

std::optional<qint16> consumedPsi(const QString& consumed) {
    // The default rounding mode takes a half to the even neighbour.
    const double whole = std::nearbyint(leadingNumber(consumed).toDouble());
    if (whole > std::numeric_limits<qint16>::max() || whole < std::numeric_limits<qint16>::min())
        return std::nullopt;
    return qint16(whole);
}

// 2000 then 1500 is a used tank. 2000 then 0 is not, so an emptied tank does not pass its 0 on,
// and neither is 2000 then 2000.
bool usedTank(db::Decimal initialReading, db::Decimal lastReading) {
    return lastReading > 0 && initialReading - lastReading > 0;
}

// With type 1, 250 PSI at 2 gives 500. With another type, 250 PSI at 40 gives 40 * 250 / 100 =
// 100, while 80 PSI at 40 stays at 40, the unit price text being passed on unchanged.
PsiLinePrice psiLinePrice(int computationType, int consumedPsi, const QString& unitPrice) {
    PsiLinePrice price;
    price.readings = consumedPsi > 0;
    price.quantity =
        consumedPsi > 0 ? QStringLiteral(" ") + QString::number(consumedPsi) : QStringLiteral("1");
    if (consumedPsi <= 0) {
        // Nothing read: one unit, whatever the computation, and no readings to record.
        price.amount = plainNumber(strictNumber(unitPrice));
    } else if (computationType == 1) {
        price.amount = plainNumber(leadingNumber(unitPrice) * leadingNumber(price.quantity));
    } else if (consumedPsi >= 100) {
        price.amount = plainNumber(leadingNumber(unitPrice) * db::Decimal(consumedPsi) / db::Decimal(100));
    } else {
        price.amount = unitPrice;
    }
    return price;
}

// Only the first character counts, so a blank before the minus would hide the reversal.
bool negativeListLine(const QString& quantity) {
    return quantity.startsWith(QLatin1Char('-'));
}

// The item is trimmed but tankItemCode is not, so the code has to come without surrounding blanks.
bool tankItemLine(const QString& department, const QString& item, const QString& tankItemCode) {
    return isOxygenLine(department) && item.trimmed() == tankItemCode;
}

// A quantity of 0 or a reversal such as "-1" is left unpainted, and the marker matches "AUTO" in
// capitals only.
bool paintedTankLine(const QString& department, const QString& item, const QString& marker,
                     const QString& quantity, const QString& tankItemCode) {
    return tankItemLine(department, item, tankItemCode) && marker.trimmed() != QLatin1String("AUTO") &&
           leadingNumber(quantity) > 0;
}

}  // namespace charges
