#include "charge_rules.h"

#include "oxygen_rules.h"

#include "platform/db/room_class_rates.h"
#include "platform/inhouse/code_search_records.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/quantity_rule.h"

namespace charges {

db::Decimal leadingNumber(const QString& text) {
    // Only a plain leading number counts, never VB's &H prefixes or inner blanks.
    const QString trimmed = text.trimmed();
    int end = 0;
    bool point = false;
    if (end < trimmed.size() && (trimmed[end] == QLatin1Char('-') || trimmed[end] == QLatin1Char('+'))) ++end;
    const int digitsFrom = end;
    for (; end < trimmed.size(); ++end) {
        const QChar c = trimmed[end];
        if (c == QLatin1Char('.') && !point) {
            point = true;
        } else if (!c.isDigit()) {
            break;
        }
    }
    if (end == digitsFrom) return 0;
    QString number = trimmed.left(end);
    if (number.endsWith(QLatin1Char('.'))) number += QLatin1Char('0');
    return db::Decimal::parse(number).value_or(0);
}

std::optional<db::Decimal> wholeNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char(','))) return std::nullopt;
    return db::Decimal::parse(trimmed);
}

QString plainNumber(db::Decimal number) {
    QString text = number.toString(db::Decimal::kScale);
    while (text.contains(QLatin1Char('.')) &&
           (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

namespace {
const QString kNotification = QStringLiteral("Notification");
const QString kNoStock = QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ");
}  // namespace

std::optional<Refusal> quantityRefusal(const QString& typed, bool allowZeroOnHand,
                                       std::optional<db::Decimal> stockOnHand, const QString& zeroText) {
    const db::Decimal quantity = leadingNumber(typed);
    if (quantity <= 0) return Refusal{zeroText, ui::vbInformation, kNotification};
    if (allowZeroOnHand && stockOnHand && quantity > *stockOnHand)
        return Refusal{kNoStock + plainNumber(*stockOnHand), ui::vbInformation, kNotification};
    return std::nullopt;
}

void tell(const Refusal& refusal) {
    ui::MsgBox(refusal.message, refusal.style, refusal.title);
}

std::optional<Refusal> quantityFormRefusal(const QString& typed, const QString& unitPrice, int style,
                                           const QString& title) {
    // Nothing typed is the zero refusal's to tell.
    if (const auto fault = QuantityFaultOf(typed, leadingNumber(unitPrice)))
        return Refusal{QuantityFaultText(*fault), style, title};
    return std::nullopt;
}

std::optional<Refusal> lineQuantityRefusal(const QString& typed, const QString& unitPrice,
                                           const Refusal& notAboveZero) {
    if (leadingNumber(typed) <= 0) return notAboveZero;
    return quantityFormRefusal(typed, unitPrice, notAboveZero.style, notAboveZero.title);
}

std::optional<Refusal> unitPriceRefusal(const QString& listPrice, const QString& typed) {
    // A list price that is no number gives no floor rather than failing the key.
    const db::Decimal floor = wholeNumber(listPrice).value_or(0);
    // "1/2" would price the line at 1 here and fail the save's conversion.
    if (!typed.trimmed().isEmpty() && !wholeNumber(typed))
        return Refusal{QStringLiteral("Please type the unit price as one number, like 150 or 99.50."),
                       ui::vbOKOnly, QString()};
    if (floor > leadingNumber(typed))
        return Refusal{QStringLiteral("Unit Price should be greater >= ") + listPrice, ui::vbOKOnly,
                       QString()};
    return std::nullopt;
}

bool supervisorNeeded(const QString& clientName, const QString& department, const QString& approvedBy,
                      const QString& listPrice, const QString& typed) {
    if (clientName != QLatin1String("HAXEN")) return false;
    if (department.trimmed() == QLatin1String("MD")) return false;
    if (!approvedBy.trimmed().isEmpty()) return false;
    return leadingNumber(listPrice) != leadingNumber(typed);
}

QString serviceRoomClass(const QString& room, const QString& roomClassOfRoom) {
    return room == QLatin1String("ER/OPD") ? QStringLiteral("A") : roomClassOfRoom;
}

std::optional<db::Decimal> servicePrice(const inhouse::CodeRates& rates, const QString& roomClass,
                                        bool international) {
    const QString letter = db::roomClassRateLetter(roomClass);
    if (letter.isEmpty()) return std::nullopt;
    const db::Decimal rate = leadingNumber(rates.rateOf(letter));
    if (!international) return rate;
    return rate * db::Decimal::fromUnits(11000);  // 1.1, not rounded further than money
}

db::Decimal lineAmount(db::Decimal quantity, db::Decimal unitPrice) {
    return quantity * unitPrice;
}

db::Decimal statAmount(db::Decimal quantity, db::Decimal unitPrice) {
    return (unitPrice + unitPrice * db::Decimal::fromUnits(3000)) * quantity;
}

bool lineComplete(const QString& department, const QString& item, const QString& quantity,
                  const QString& unitPrice, const QString& amount) {
    return leadingNumber(unitPrice) > 0 && leadingNumber(amount) > 0 && !quantity.isEmpty() &&
           !item.isEmpty() && !department.isEmpty();
}

bool isOxygenLine(const QString& department) {
    return department.trimmed() == QLatin1String("OX");
}

bool opensTank(const QString& department, const QString& item, bool allowOpenCloseTank,
               const QString& tankItemCode) {
    return allowOpenCloseTank && tankItemLine(department, item, tankItemCode);
}

bool isPsiLine(const QString& department, const QString& psiFlag) {
    return isOxygenLine(department) && leadingNumber(psiFlag) > 0;
}

}  // namespace charges
