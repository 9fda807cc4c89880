// The rules of oxygen charged by the station, over plain values: the readings
// of the PSI dialog and the pressure they consume, the price of a PSI line,
// which tank history makes a used tank, and which posted lines the list paints.
#pragma once

#include "platform/db/decimal.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace charges {

// ---- PSI readings --------------------------------------------------------------
// Enter in the initial reading box; a refusal's text, or nullopt to move on.
std::optional<QString> initialReadingEnterRefusal(const QString& initial, const QString& last);
// Enter in the last reading box.
std::optional<QString> lastReadingEnterRefusal(const QString& initial, const QString& last);
// The two checks of "Save", in their order; each names the box at fault.
enum class ReadingBox { Initial, Last };
struct ReadingRefusal {
    QString message;
    ReadingBox box;
};
std::optional<ReadingRefusal> saveReadingsRefusal(const QString& initial, const QString& last);
// The pressure consumed as the dialog shows it ("500", "12.5").
QString consumedText(const QString& initial, const QString& last);
// The consumed pressure handed back: the nearest whole number, a half to the
// even one; nullopt when it is more than the shared figure holds (32767).
std::optional<qint16> consumedPsi(const QString& consumed);

// A tank whose last recorded reading is above 0 and below its initial one has
// been used: its next initial reading is that last one.
bool usedTank(db::Decimal initialReading, db::Decimal lastReading);

// ---- The price of a PSI line ------------------------------------------------------
struct PsiLinePrice {
    QString quantity;  // column 4: " 250", or "1" when nothing was consumed
    QString amount;    // column 6
    bool readings;     // false: the line posts no readings (column 11 "0", 12 to 14 empty)
};
// computationType 1 prices quantity times unit price; any other value by the
// hundred PSI, a consumption below 100 being one unit. Throws when the unit
// price must be read whole and is not a number.
PsiLinePrice psiLinePrice(int computationType, int consumedPsi, const QString& unitPrice);

// ---- The posted-charge list -------------------------------------------------------
// A reversal: its quantity begins with a minus.
bool negativeListLine(const QString& quantity);
// The tank item of the oxygen department, whatever the marker.
bool tankItemLine(const QString& department, const QString& item, const QString& tankItemCode);
// A tank line the list paints by its tank's state: not an automatic charge,
// and a quantity above 0.
bool paintedTankLine(const QString& department, const QString& item, const QString& marker,
                     const QString& quantity, const QString& tankItemCode);

}  // namespace charges
