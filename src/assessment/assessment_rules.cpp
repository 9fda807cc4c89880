/*
 * Pure functions over plain values: they read no window and no database, so the same input gives
 * the same price, text or status. Amounts are computed in db::Decimal.
 */
#include "assessment_rules.h"

#include "charges/charge_rules.h"

namespace assessment {

namespace {

// The units are ten-thousandths, so 3000 of them make 0.30.
const db::Decimal kThirtyPercent = db::Decimal::fromUnits(3000);

}  // namespace

db::Decimal psiStatAmount(db::Decimal psiAmount) {
    return charges::statAmount(1, psiAmount);
}

db::Decimal clinicalStatAmount(db::Decimal quantity, db::Decimal unitPrice) {
    // The surcharge is added once and does not grow with the quantity: 2 at 100.00 gives 200.00 +
    // 30.00 = 230.00.
    return unitPrice * quantity + unitPrice * kThirtyPercent;
}

QString admissionRateClass(const QString& idNum, const QString& roomClassOfRoom) {
    // Only the last character after trimming decides, and a capital B is required.
    return idNum.trimmed().endsWith(QLatin1Char('B')) ? QStringLiteral("A") : roomClassOfRoom;
}

std::optional<QString> labQuantityRefusal(db::Decimal quantity, double most) {
    // With most = 5, a quantity of 5 passes, while 0 and 5.5 are refused.
    if (quantity > 0 && quantity.toDouble() <= most) return std::nullopt;
    // VB's Str puts a blank where a positive number's sign would be.
    return QStringLiteral("Quantity should be > 0 and <= ") + QLatin1Char(' ') +
           charges::plainNumber(db::Decimal::fromDouble(most)) + QLatin1Char('.');
}

QString withRemark(const QString& summary, const QString& department, const QString& remarks) {
    const QString part = QStringLiteral("FOR ") + department + QStringLiteral(": ") + remarks;
    return summary.trimmed().isEmpty() ? part : summary + QStringLiteral(", ") + part;
}

QString cleanRemarks(const QString& typed) {
    QString text = typed.trimmed();
    text.replace(QLatin1Char('\''), QLatin1Char('`'));
    // A line break of the box is a carriage return and a line feed: two blanks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("  "));
    // Runs after the pairs are gone; earlier, it would turn each pair into three blanks, one here
    // and two from the line feed.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QStringLiteral("  "));
    return text;
}

CashierStatus cashierStatus(const QString& listStatus) {
    const QString status = listStatus.trimmed();
    if (status == QLatin1String("Given")) return CashierStatus::Given;
    if (status == QLatin1String("REVOKED")) return CashierStatus::Revoked;
    return CashierStatus::Open;
}

}  // namespace assessment
