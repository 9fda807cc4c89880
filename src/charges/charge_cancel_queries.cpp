/*
 * Builds, as text, the statements that verify and reverse a posted charge; none of them is run
 * here. The reversal depends on PostedCharge::fromStock: a stock line goes back through the stock
 * card and a bill adjustment, any other line through the charging update, followed by the close of
 * an oxygen tank where the context asks for it. The context, with its server date and source, must
 * be filled in before.
 */
#include "charge_cancel_queries.h"

#include "charge_queries.h"
#include "charge_rules.h"
#include "oxygen_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"
#include "shared/hospital_query.h"

namespace charges {

namespace {

// The listed number with its sign turned, as the procedures take it ("-12.5").
QString negated(const QString& cell) {
    return plainNumber(-leadingNumber(cell));
}

}  // namespace

bool SomethingLeftToCancel(const std::optional<db::Decimal>& verifiedAmount) {
    // No row found (nullopt) and 0.01 give true; 0 and -5 give false.
    return !verifiedAmount || *verifiedAmount > db::Decimal();
}

QString StockCardSource(const QString& inventoryType) {
    // The match is exact: "c" or an empty type gives "PH".
    return inventoryType == QLatin1String("C") ? QStringLiteral("CS") : QStringLiteral("PH");
}

QString ChargeCancelQueries::verifyQuery(const QString& idNum, const PostedCharge& line) {
    return hospital_query::Call(QStringLiteral("STATION..sp_VerifyRUV_Charges"),
                                {idNum, line.item, line.slipNumber, line.department});
}

QStringList ChargeCancelQueries::reversal(const CancelContext& context, const PostedCharge& line) {
    // A location that is not blank decides alone, and closesTank is not looked at for such a line.
    // The list's order is the posting order: the card first, then the bill.
    if (line.fromStock()) return {stockCardReversalCall(context, line), billAdjustmentCall(context, line)};
    QStringList statements{updateChargingCall(context, line)};
    if (context.closesTank)
        statements << OxygenQueries::closeTankByCancelUpdate(context.userID, context.idNum, line.slipNumber);
    return statements;
}

// The stock card takes the line back with its quantity and amount negated,
// marked as a cancel.
QString ChargeCancelQueries::stockCardReversalCall(const CancelContext& c, const PostedCharge& line) {
    PostingContext posting;
    posting.hospNum = c.hospNum;
    posting.idNum = c.idNum;
    posting.room = c.room;
    posting.stationID = c.stationID;
    posting.userID = c.userID;
    posting.slipNumber = line.slipNumber;
    posting.serverDate = c.serverDate;
    PostingLine reversed;
    reversed.department = line.department;
    reversed.item = line.item;
    // A listed quantity of 2 for 12.5 goes in as -2 and -12.5. Fields not set here, such as the
    // unit price, keep their defaults.
    reversed.quantity = negated(line.quantity);
    reversed.amount = negated(line.amount);
    reversed.location = line.location;
    reversed.dosageID = line.dosageID;
    inhouse::StockCardEntry entry = ChargeQueries::stockCardEntry(posting, reversed, c.source);
    entry.cancelMark = QStringLiteral("D");
    return inhouse::clsDrug::StockCardCall(entry);
}

QString ChargeCancelQueries::billAdjustmentCall(const CancelContext& c, const PostedCharge& line) {
    // One arg call fills all eight places at once, so a "%1" typed in the remarks is not replaced.
    // The amount comes before the quantity, and both go unquoted.
    return QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo %1,%2,%3,%4,%5,%6,%7,%8")
        .arg(db::quote(c.idNum.trimmed()), db::quote(c.source), db::quote(line.item.trimmed()),
             negated(line.amount), db::quote(c.supervisorID.trimmed()), negated(line.quantity),
             db::quote(line.slipNumber), db::quote(c.remarks.trimmed()));
}

QString ChargeCancelQueries::updateChargingCall(const CancelContext& c, const PostedCharge& line) {
    // Unlike the stock statements, this one takes the amount and quantity as listed, not negated.
    // The values carry no parameter names, so their order matters.
    return hospital_query::Call(QStringLiteral("STATION..Nurse_UpdateCharging"),
                                {c.hospNum, c.idNum, line.item, line.amount, line.quantity,
                                 ui::Format(c.serverDate, QStringLiteral("MM/DD/YYYY hh:mm:ss AM/PM")),
                                 line.department, c.userID, QStringLiteral("I"), QStringLiteral("C"), c.room,
                                 line.slipNumber, c.arCode, c.supervisorID.trimmed(), c.remarks.trimmed()});
}

}  // namespace charges
