// What the cancel and the re-print of a posted charge ask of the station:
// what is left of a charge, the reversal of a service charge, and the print
// rows of a slip printed again.
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {

const QString kStation = QStringLiteral("STATION");

// The named arguments as literals, for the placeholders %1, %2... in this order.
QHash<QString, QString> literals(db::ProcContext& c, std::initializer_list<const char*> names) {
    QHash<QString, QString> values;
    for (const char* name : names)
        values.insert(QString::number(values.size() + 1), db::sqlLiteral(c.arg(QString::fromLatin1(name))));
    return values;
}

// The posted line's row of the daily bill, which the reversal mirrors.
const QString kPostedLine = QStringLiteral(
    "FROM BILLING..tbBillDailyBill WHERE IDNum = %2 AND Refnum = %9 AND ItemID = %3 "
    "AND RevenueID = %7 AND Quantity > 0 ORDER BY TransNum");

// A service charge is taken back by a row of the opposite sign in the log
// book and in the daily bill, under the slip it was posted on.
db::ResultSet updateCharging(db::ProcContext& c) {
    const QHash<QString, QString> v =
        literals(c, {"@HospNum", "@IdNum", "@ItemID", "@Amount", "@Quantity", "@TransDate", "@RevenueID",
                     "@UserID", "@RefNum", "@Remarks"});
    c.exec(fillPlaceholders(
        QStringLiteral("INSERT INTO STATION..tbNurseLogBook (RequestNum, IdNum, HospNum, ItemID, RevenueID, "
                       "Description, Quantity, Amount, RequestDate, RequestBy, Remarks, StationID, "
                       "RecordStatus, RevokeBy, RevokeDate) SELECT TOP 1 %9, %2, %1, %3, "
                       "%7, Description, 0 - %5, 0 - %4, %6, %8, %10, "
                       "StationID, 'C', %8, %6 ") +
            kPostedLine,
        v));
    c.exec(fillPlaceholders(
        QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, Description, "
                       "Quantity, Amount, TransDate, UserID, StationID) SELECT TOP 1 Refnum, IDNum, "
                       "RevenueID, ItemID, Description, 0 - %5, 0 - %4, %6, %8, "
                       "StationID ") +
            kPostedLine,
        v));
    return {};
}

// The print rows of a slip printed again: its stock lines as they were posted.
db::ResultSet reprintChargeSlip(db::ProcContext& c) {
    const QHash<QString, QString> v = literals(c, {"@RefNum"});
    c.exec(fillPlaceholders(QStringLiteral("DELETE FROM STATION..tbRUVChargePrint WHERE Refnum = %1"), v));
    c.exec(fillPlaceholders(
        QStringLiteral(
            "INSERT INTO STATION..tbRUVChargePrint (Refnum, IDNum, RevenueID, ItemID, Description, "
            "Quantity, Amount) SELECT D.Refnum, D.IDNum, D.RevenueID, D.ItemID, D.Description, "
            "D.Quantity, D.Amount FROM BILLING..tbBillDailyBill D WHERE D.Refnum = %1 "
            "AND D.Quantity > 0 AND EXISTS (SELECT 1 FROM INVENTORY..tbInvStockCard S "
            "WHERE S.Refnum = D.Refnum AND S.ItemID = D.ItemID AND S.IdNum = D.IDNum) "
            "ORDER BY D.TransNum"),
        v));
    return {};
}

}  // namespace

void registerChargeCancelProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    // What is left of a posted charge after its cancels; no row when it was never posted.
    addQueryProcedure(kStation, QStringLiteral("sp_VerifyRUV_Charges"),
                      {QStringLiteral("@IdNum"), QStringLiteral("@ItemID"), QStringLiteral("@RefNum"),
                       QStringLiteral("@RevenueID")},
                      QStringLiteral("SELECT sum(Amount) AS Amount FROM BILLING..tbBillDailyBill "
                                     "WHERE IDNum = %1 AND ItemID = %2 AND Refnum = %3 AND RevenueID = %4 "
                                     "HAVING count(*) > 0"));
    registry.add(
        {kStation,
         QStringLiteral("Nurse_UpdateCharging"),
         {textParam("@HospNum"), textParam("@IdNum", 15), textParam("@ItemID", 15),
          typedParam("@Amount", db::ParamType::Double), typedParam("@Quantity", db::ParamType::Double),
          typedParam("@TransDate", db::ParamType::DateTime), textParam("@RevenueID", 2), textParam("@UserID"),
          textParam("@Kind", 1), textParam("@Type", 1), textParam("@RoomID"), textParam("@RefNum", 15),
          textParam("@ARCode", 15), textParam("@SupervisorID"), textParam("@Remarks", 500)},
         updateCharging});
    registry.add({kStation,
                  QStringLiteral("sp_RUV_ReprintChargeSlip"),
                  {textParam("@RefNum", 15)},
                  reprintChargeSlip});
}

}  // namespace localdb
