// The rules a charge line is entered, priced and posted by, over plain values:
// how a cell's text reads as a number, the price of a service for the room's
// class, the refusals of a quantity and a typed unit price, when a supervisor
// must approve a price, and which kind of line a posting writes.
#pragma once

#include "platform/db/decimal.h"
#include "platform/ui/msgbox.h"

#include <QString>
#include <optional>

namespace inhouse {
struct CodeRates;
}

namespace charges {

// ---- Cell texts ------------------------------------------------------------
// The leading number of a cell's text; 0 when it does not begin with one.
db::Decimal leadingNumber(const QString& text);
// The whole text as a number; nullopt when it is empty or not a number.
std::optional<db::Decimal> wholeNumber(const QString& text);
// A number as a cell holds it: plain, no grouping, no trailing zeros ("12.5").
QString plainNumber(db::Decimal number);

// ---- Refusals ----------------------------------------------------------------
struct Refusal {
    QString message;
    int style = 0;  // MsgBox buttons and icon
    QString title;  // empty: the program's own title
};

// Shows the refusal's box.
void tell(const Refusal& refusal);

// Quantity typed on an ordinary (not oxygen) line. The stock compared is the
// line's own item's; stockOnHand is unset for a line that is not from stock.
// The late-charge window words the zero quantity's refusal its own way (zeroText).
std::optional<Refusal> quantityRefusal(
    const QString& typed, bool allowZeroOnHand, std::optional<db::Decimal> stockOnHand,
    const QString& zeroText = QStringLiteral("Quantity should be greater than zero(0)."));
// A quantity the shared quantity rule refuses (not one number the bill can
// hold, or an amount at the line's unit price that money cannot hold): the
// entry and the save refuse it alike, in the box of the window's refusals.
std::optional<Refusal> quantityFormRefusal(const QString& typed, const QString& unitPrice,
                                           int style = ui::vbInformation,
                                           const QString& title = QStringLiteral("Notification"));
// The quantity typed on a line, before any stock is compared: one whose
// leading number is not above zero (nothing, "." and "/" too) gets the
// window's own words, any other the rule refuses gets the rule's in the same box.
std::optional<Refusal> lineQuantityRefusal(const QString& typed, const QString& unitPrice,
                                           const Refusal& notAboveZero);

// A unit price typed on an ordinary line: never below the list price.
std::optional<Refusal> unitPriceRefusal(const QString& listPrice, const QString& typed);

// The supervisor approves a unit price that differs from the line's list
// price, for the client that asks for it, on any line but a doctor's fee and
// only once per line (a line that holds a supervisor already passes).
bool supervisorNeeded(const QString& clientName, const QString& department, const QString& approvedBy,
                      const QString& listPrice, const QString& typed);

// ---- Prices ------------------------------------------------------------------
// "A" for the emergency room's pseudo room, else the room's own class.
QString serviceRoomClass(const QString& room, const QString& roomClassOfRoom);
// The unit price of a service for the class; nullopt for a class outside A to H
// (the line keeps the price it had). International patients pay 10 % more.
std::optional<db::Decimal> servicePrice(const inhouse::CodeRates& rates, const QString& roomClass,
                                        bool international);
db::Decimal lineAmount(db::Decimal quantity, db::Decimal unitPrice);
// A stat or holiday charge carries 30 % on the unit price.
db::Decimal statAmount(db::Decimal quantity, db::Decimal unitPrice);

// ---- Kinds of line -------------------------------------------------------------
// The row is ready to post: department, item and quantity typed, price and amount above 0.
bool lineComplete(const QString& department, const QString& item, const QString& quantity,
                  const QString& unitPrice, const QString& amount);
// A line of the oxygen department.
bool isOxygenLine(const QString& department);
// The oxygen tank item, which opens a tank when tanks are kept.
bool opensTank(const QString& department, const QString& item, bool allowOpenCloseTank,
               const QString& tankItemCode);
// An oxygen line priced by its PSI readings.
bool isPsiLine(const QString& department, const QString& psiFlag);

}  // namespace charges
