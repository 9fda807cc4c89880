#include "charge_queries.h"

#include "charge_rules.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"
#include "shared/hospital_query.h"

#include <QStringList>

namespace charges {

namespace {

// "DB..procedure a,b": the arguments given as literals already.
QString callWithLiterals(const QString& procedure, const QStringList& literals) {
    return procedure + QLatin1Char(' ') + literals.join(QLatin1Char(','));
}

// The server's time as the procedures take it.
QString postingDateText(const QDateTime& when) {
    return ui::Format(when, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
}
QString postingDate(const QDateTime& when) {
    return db::quote(postingDateText(when));
}

QString numberLiteral(const QString& cell) {
    return plainNumber(leadingNumber(cell));
}

}  // namespace

QString ChargeQueries::locationQuery(const QString& chargeCode) {
    return QStringLiteral(
               "Select isnull(locationid,'') AS LocationID from BUILD_FILE..tbCoRevenueCode "
               "where revenueid = ") +
           db::quote(chargeCode.trimmed());
}

QString ChargeQueries::postedChargesQuery(const QString& hospNum, const QString& idNum,
                                          const QString& stationID) {
    return hospital_query::Call(QStringLiteral("STATION..List_All_SUCharges"), {hospNum, idNum, stationID});
}

QString ChargeQueries::appendChargingCall(const PostingContext& c, const PostingLine& line) {
    return callWithLiterals(
        QStringLiteral("STATION..Nurse_AppendCharging"),
        {db::quote(c.hospNum), db::quote(c.idNum), db::quote(line.item), db::quote(line.amount),
         db::quote(line.quantity), postingDate(c.serverDate), db::quote(line.department),
         db::quote(QStringLiteral("X")), db::quote(c.userID), db::quote(line.description),
         db::quote(QStringLiteral("I")), db::quote(QStringLiteral("D")), db::quote(c.room),
         db::quote(c.stationID), db::quote(c.doctorCode), db::quote(c.slipNumber.trimmed()),
         db::quote(line.arCode.trimmed()), db::quote(c.doctorName)});
}

inhouse::StockCardEntry ChargeQueries::stockCardEntry(const PostingContext& c, const PostingLine& line,
                                                      const QString& source) {
    inhouse::StockCardEntry entry;
    entry.hospNum = c.hospNum;
    entry.idNum = c.idNum;
    entry.itemCode = line.item;
    entry.transDate = postingDateText(c.serverDate);
    entry.refNum = c.slipNumber;
    entry.quantity = leadingNumber(line.quantity).toDouble();
    entry.amount = leadingNumber(line.amount).toDouble();
    entry.userID = c.userID;
    entry.dosageID = line.dosageID;
    entry.locationID = line.location;
    entry.room = c.room;
    entry.source = source;
    entry.issuedBy = source;
    return entry;
}

QString ChargeQueries::chargePrintCall(const PostingLine& line) {
    return hospital_query::Call(QStringLiteral("STATION..sp_RUV_SaveChargePrint"),
                                {line.item, line.amount, line.quantity, line.department, line.description});
}

QString ChargeQueries::oxygenMonitoringCall(const PostingContext& c, const PostingLine& line) {
    const QString tank = line.tankNumber.trimmed();
    return callWithLiterals(
        QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
        {db::quote(c.idNum.trimmed()), db::quote(c.slipNumber), db::quote(line.item.trimmed()),
         numberLiteral(line.initialPsi), numberLiteral(line.lastPsi), db::quote(line.quantity.trimmed()),
         db::quote(line.amount.trimmed()), tank.isEmpty() ? QStringLiteral("NULL") : db::quote(tank),
         db::quote(c.userID), db::quote(c.stationID)});
}

QString ChargeQueries::supervisorLogCall(const PostingContext& c, const QString& chartIdNum,
                                         const QString& supervisorID, const PostingLine& line) {
    return callWithLiterals(
        QStringLiteral("STATION..sp_Save_Supervisor_Transaction"),
        {db::quote(chartIdNum), db::quote(line.department), db::quote(line.item), db::quote(supervisorID),
         db::quote(c.slipNumber), db::quote(QStringLiteral("Editing of Unit Price")),
         numberLiteral(line.listPrice), numberLiteral(line.unitPrice)});
}

}  // namespace charges
