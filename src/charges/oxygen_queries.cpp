/*
 * Builds the SQL text for oxygen tanks and runs none of it; the caller sends each statement.
 * Values go in through db::quote, except the closing time, which db::sqlDateTime writes. A tank
 * row with Status 1 is open and closing sets it to 0. stampTankUpdate writes the Refnum by which
 * the per-charge checks and both closing statements find the row, so it has to run before them.
 */
#include "oxygen_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"

namespace charges {

using db::quote;

namespace {

// The admission's tank row of one charge.
QString ofCharge(const QString& slip, const QString& idNum) {
    // The fragment has no blank at either end: callers put one before it and may append further
    // conditions with " and". Both parameters are strings, so a swapped slip and idNum would
    // compile and simply match no intended row.
    return QStringLiteral("WHERE IDNUM = ") + quote(idNum) + QStringLiteral(" and Refnum = ") + quote(slip);
}

}  // namespace

// Looks at the whole admission, whatever slip the tank was charged on.
QString OxygenQueries::openTankQuery(const QString& idNum) {
    return QStringLiteral("Select 1 from STATION..tbOpenClosetank WHERE IDNUM = ") + quote(idNum) +
           QStringLiteral(" AND STATUS = 1");
}

QString OxygenQueries::tankOfChargeQuery(const QString& slip, const QString& idNum) {
    return QStringLiteral("Select 1 from STATION..tbOpenClosetank ") + ofCharge(slip, idNum);
}

QString OxygenQueries::openTankOfChargeQuery(const QString& slip, const QString& idNum) {
    // Works only while tankOfChargeQuery ends in its WHERE clause; an ORDER BY added there would
    // break this statement.
    return tankOfChargeQuery(slip, idNum) + QStringLiteral(" and Status = 1");
}

QString OxygenQueries::openTankCall(const QString& stationID, const QString& hospNum, const QString& idNum,
                                    const QString& item, const QDateTime& openedAt, const QString& userID) {
    // The arguments go by position, so their order has to stay that of the procedure's parameters.
    return QStringLiteral("Station..sp_OpenCloseTank ") + quote(stationID) + QStringLiteral(", ") +
           quote(hospNum) + QStringLiteral(", ") + quote(idNum) + QStringLiteral(",") + quote(item) +
           QStringLiteral(",") + quote(ui::Format(openedAt, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"))) +
           QStringLiteral(",") + quote(userID.trimmed()) + QStringLiteral(", '0'");
}

QString OxygenQueries::stampTankUpdate(const QString& slip, const QString& quantity, const QString& unitPrice,
                                       const QString& idNum) {
    // No slip is in the condition because this statement is what writes it: each open tank row of
    // the admission is stamped. Amount takes the unit price as given, not multiplied by the
    // quantity.
    return QStringLiteral("Update Station..tbOpenClosetank Set Refnum = ") + quote(slip) +
           QStringLiteral(", Quantity = ") + quote(quantity) + QStringLiteral(", Amount = ") +
           quote(unitPrice) + QStringLiteral(" Where IDNum = ") + quote(idNum) +
           QStringLiteral(" And Status = 1");
}

QString OxygenQueries::zeroLogBookUpdate(const QString& idNum, const QString& slip, const QString& item) {
    // The item is part of the key so that other items on the same slip keep their amounts.
    return QStringLiteral("Update Station..tbNurseLogBook Set Amount = 0 Where IDNum = ") + quote(idNum) +
           QStringLiteral(" And ReferenceNum = ") + quote(slip) + QStringLiteral(" and ItemID = ") +
           quote(item);
}

QString OxygenQueries::zeroDailyBillUpdate(const QString& idNum, const QString& slip, const QString& item) {
    // The slip column is RefNum here but ReferenceNum in the log book.
    return QStringLiteral("Update Billing..tbBillDailyBill Set Amount = 0 Where IDNum = ") + quote(idNum) +
           QStringLiteral(" And RefNum = ") + quote(slip) + QStringLiteral(" and ItemID = ") + quote(item);
}

QString OxygenQueries::computePipeOxygenCall(const QString& idNum) {
    return QStringLiteral("Station..Nurse_ComputePipeOxygen ") + quote(idNum);
}

QString OxygenQueries::closeTankUpdate(const QString& userID, const QDateTime& closedAt, const QString& idNum,
                                       const QString& slip) {
    // The Status condition lets only an open tank be closed: a second run changes no row and keeps
    // the first CloseBy and ClosingTime. The closing time comes from the caller.
    return QStringLiteral("Update Station..tbOpenCloseTank Set CloseBy = ") + quote(userID) +
           QStringLiteral(", Status = '0', ClosingTime = ") + db::sqlDateTime(closedAt) +
           QStringLiteral(" Where IDNum = ") + quote(idNum) + QStringLiteral(" and RefNum = ") + quote(slip) +
           QStringLiteral(" And Status = 1");
}

QString OxygenQueries::closeTankByCancelUpdate(const QString& userID, const QString& idNum,
                                               const QString& slip) {
    return QStringLiteral(
               "Update Station..tbOpenClosetank Set Status = '0', ClosingTime = getdate(), closeby = ") +
           quote(userID) + QStringLiteral(" Where IDNum = ") + quote(idNum) +
           QStringLiteral(" And  Refnum = ") + quote(slip) + QStringLiteral(" and Status = 1");
}

QString OxygenQueries::tankReadingQuery(const QString& itemCode, const QString& tankNumber) {
    // ItemID is the same in all matching rows, so TransDate DESC decides and TOP 1 is the latest.
    // The dialog reads InitialR, LastR and TankNum from it by name.
    return QStringLiteral("SELECT top 1 * From INVENTORY..tbCSROxygen Where ItemID = ") +
           quote(itemCode.trimmed()) + QStringLiteral(" and TankNum = ") + quote(tankNumber.trimmed()) +
           QStringLiteral(" ORDER BY ItemID, TransDate DESC");
}

}  // namespace charges
