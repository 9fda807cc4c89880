// What the charge entry window posts and reads back: a service's charge row,
// a stock item's stock card, the slip's print rows, the oxygen readings and
// the supervisor's approvals, and the list of the station's posted charges.
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {

const QString kStation = QStringLiteral("STATION");
const QString kInventory = QStringLiteral("INVENTORY");

QString literal(db::ProcContext& context, const char* name) {
    return db::sqlLiteral(context.arg(QString::fromLatin1(name)));
}

// A service goes to the log book and to the patient's daily bill.
db::ResultSet appendCharging(db::ProcContext& c) {
    const QString values =
        QStringList{literal(c, "@RefNum"),   literal(c, "@IdNum"),      literal(c, "@HospNum"),
                    literal(c, "@ItemID"),   literal(c, "@RevenueID"),  literal(c, "@Description"),
                    literal(c, "@Quantity"), literal(c, "@Amount"),     literal(c, "@TransDate"),
                    literal(c, "@UserID"),   literal(c, "@DoctorCode"), literal(c, "@DoctorName"),
                    literal(c, "@StationID")}
            .join(QStringLiteral(", "));
    c.exec(
        QStringLiteral("INSERT INTO STATION..tbNurseLogBook (RequestNum, IdNum, HospNum, ItemID, RevenueID, "
                       "Description, Quantity, Amount, RequestDate, RequestBy, DoctorCode, DoctorName, "
                       "StationID, RecordStatus, ReferenceNum) VALUES (%1, 'X', %2)")
            .arg(values, literal(c, "@RefNum")));
    c.exec(
        QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, Description, "
                       "Quantity, Amount, TransDate, UserID, StationID) VALUES (%1, %2, %3, %4, %5, %6, %7, "
                       "%8, %9, %10)")
            .arg(literal(c, "@RefNum"), literal(c, "@IdNum"), literal(c, "@RevenueID"), literal(c, "@ItemID"),
                 literal(c, "@Description"), literal(c, "@Quantity"), literal(c, "@Amount"),
                 literal(c, "@TransDate"), literal(c, "@UserID"), literal(c, "@StationID")));
    return {};
}

// A stock item leaves its location (or returns to it, negative: the cancel)
// and goes to the patient's daily bill, under the department that charges
// from the location and the station of the patient's room; all of it or
// nothing.
db::ResultSet writeStockCard(db::ProcContext& c) {
    const QString revenue =
        QStringLiteral(
            "isnull((SELECT TOP 1 RevenueID FROM BUILD_FILE..tbCoRevenueCode WHERE LocationID = %1 "
            "ORDER BY RevenueID), %2)")
            .arg(literal(c, "@LocationID"), literal(c, "@Source"));
    c.exec(
        QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (Refnum, IdNum, ItemID, RevenueID, LocationID, "
                       "Quantity, Amount, TransDate, UserID) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9)")
            .arg(literal(c, "@RefNum"), literal(c, "@IdNum"), literal(c, "@ItemID"), revenue,
                 literal(c, "@LocationID"), literal(c, "@Quantity"), literal(c, "@Amount"),
                 literal(c, "@TransDate"), literal(c, "@UserID")));
    const db::ResultSet stock =
        c.query(QStringLiteral("UPDATE INVENTORY..tbInvOnHand SET OnHand = isnull(OnHand, 0) - %1 "
                               "WHERE ItemID = %2 AND LocationID = %3")
                    .arg(literal(c, "@Quantity"), literal(c, "@ItemID"), literal(c, "@LocationID")));
    // A cancel at a location that keeps no count of the item leaves the count
    // to the hospital's inventory, as a return does.
    if (c.arg(QStringLiteral("@Quantity")).toDouble() > 0)
        refuseUntouched(
            stock,
            "INVENTORY..tbInvOnHand has no row of the item at the stock location: nothing was posted.");
    refuseUntouched(
        c.query(QStringLiteral(
                    "INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, Description, "
                    "Quantity, Amount, TransDate, UserID, StationID) SELECT %1, %2, %3, ItemID, ItemName, "
                    "%4, %5, %6, %7, (SELECT StationID FROM BUILD_FILE..tbCoRoom WHERE RoomID = %8) "
                    "FROM INVENTORY..tbInvMaster WHERE ItemID = %9")
                    .arg(literal(c, "@RefNum"), literal(c, "@IdNum"), revenue, literal(c, "@Quantity"),
                         literal(c, "@Amount"), literal(c, "@TransDate"), literal(c, "@UserID"),
                         literal(c, "@RoomID"), literal(c, "@ItemID"))),
        "INVENTORY..tbInvMaster has no row of the item: nothing was posted.");
    return {};
}

db::ResultSet appendStockCard(db::ProcContext& c) {
    return c.inSavepoint([&c] { return writeStockCard(c); });
}

}  // namespace

// The late charges' posting leaves the requesting doctor's name out.
static db::ProcParam optionalDoctorName() {
    db::ProcParam param = textParam("@DoctorName", 100);
    param.defaultValue = db::Value(QString());
    return param;
}

void registerChargePostingProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    registry.add(
        {kStation,
         QStringLiteral("Nurse_AppendCharging"),
         {textParam("@HospNum"), textParam("@IdNum", 15), textParam("@ItemID", 15),
          typedParam("@Amount", db::ParamType::Double), typedParam("@Quantity", db::ParamType::Double),
          typedParam("@TransDate", db::ParamType::DateTime), textParam("@RevenueID", 2),
          textParam("@Status", 1), textParam("@UserID"), textParam("@Description", 100),
          textParam("@Kind", 1), textParam("@Type", 1), textParam("@RoomID"), textParam("@StationID"),
          textParam("@DoctorCode"), textParam("@RefNum", 15), textParam("@ARCode", 15), optionalDoctorName()},
         appendCharging});
    // The drug object's stock card entry: 26 arguments, those it leaves out NULL.
    const auto optional = [](const char* name) {
        db::ProcParam param = textParam(name);
        param.defaultValue = db::Value();
        return param;
    };
    registry.add({kInventory,
                  QStringLiteral("sp_Nurse_AppendStockCard"),
                  {textParam("@HospNum"),
                   textParam("@IdNum", 15),
                   textParam("@ItemID", 15),
                   typedParam("@TransDate", db::ParamType::DateTime),
                   textParam("@RefNum", 15),
                   typedParam("@Quantity", db::ParamType::Double),
                   typedParam("@Issued", db::ParamType::Int),
                   typedParam("@Amount", db::ParamType::Double),
                   textParam("@UserID"),
                   textParam("@DosageID"),
                   textParam("@Remarks"),
                   textParam("@LocationID"),
                   textParam("@RequestNum", 15),
                   textParam("@RoomID"),
                   typedParam("@EntryKind", db::ParamType::Int),
                   textParam("@Source", 2),
                   textParam("@IssuedBy", 2),
                   optional("@Batch"),
                   optional("@CancelMark"),
                   optional("@ExpiryDate"),
                   optional("@LotNum"),
                   textParam("@PatientKind", 1),
                   optional("@Remarks2"),
                   optional("@Reason"),
                   optional("@Approver"),
                   typedParam("@Reversed", db::ParamType::Int)},
                  appendStockCard});
    addQueryProcedure(
        kStation, QStringLiteral("sp_RUV_SaveChargePrint"),
        {QStringLiteral("@ItemID"), QStringLiteral("@Amount"), QStringLiteral("@Quantity"),
         QStringLiteral("@RevenueID"), QStringLiteral("@Description")},
        QStringLiteral("INSERT INTO STATION..tbRUVChargePrint (ItemID, Amount, Quantity, RevenueID, "
                       "Description) VALUES (%1, %2, %3, %4, %5)"),
        100);
    addQueryProcedure(kStation, QStringLiteral("sp_Save_Oxygen_Monitoring"),
                      {QStringLiteral("@IdNum"), QStringLiteral("@RefNum"), QStringLiteral("@ItemID"),
                       QStringLiteral("@InitialPSI"), QStringLiteral("@LastPSI"), QStringLiteral("@Quantity"),
                       QStringLiteral("@Amount"), QStringLiteral("@TankNumber"), QStringLiteral("@UserID"),
                       QStringLiteral("@StationID")},
                      QStringLiteral("INSERT INTO STATION..tbNurseOxygenMonitoring (IdNum, RefNum, ItemID, "
                                     "InitialPSI, LastPSI, Quantity, Amount, TankNumber, UserID, StationID) "
                                     "VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10)"),
                      20);
    addQueryProcedure(
        kStation, QStringLiteral("sp_Save_Supervisor_Transaction"),
        {QStringLiteral("@IdNum"), QStringLiteral("@RevenueID"), QStringLiteral("@ItemID"),
         QStringLiteral("@SupervisorID"), QStringLiteral("@RefNum"), QStringLiteral("@Remarks"),
         QStringLiteral("@OldValue"), QStringLiteral("@NewValue")},
        QStringLiteral("INSERT INTO STATION..tbNurseSupervisorTransaction (IdNum, RevenueID, ItemID, "
                       "SupervisorID, RefNum, Remarks, OldValue, NewValue) "
                       "VALUES (%1, %2, %3, %4, %5, %6, %7, %8)"),
        50);
    // The station's charges and the late charges ("SU") of the admission.
    // Columns 1 to 9 of the window's list: department, item, description,
    // quantity, amount, slip, date, marker ("AUTO" for the pipe-in oxygen the
    // closing of a tank charged), stock location.
    addQueryProcedure(
        kStation, QStringLiteral("List_All_SUCharges"),
        {QStringLiteral("@HospNum"), QStringLiteral("@IdNum"), QStringLiteral("@StationID")},
        // A stock line and its cancel share the slip and the item: the location is
        // looked up, not joined, so that neither is listed twice.
        QStringLiteral("SELECT D.RevenueID, D.ItemID, D.Description, D.Quantity, D.Amount, D.Refnum, "
                       "D.TransDate, CASE WHEN D.UserID = 'AUTO' THEN 'AUTO' ELSE '' END AS Marker, "
                       "isnull((SELECT max(S.LocationID) FROM INVENTORY..tbInvStockCard S "
                       "WHERE S.Refnum = D.Refnum AND S.ItemID = D.ItemID AND S.IdNum = D.IDNum), '') "
                       "AS LocationID "
                       "FROM BILLING..tbBillDailyBill D "
                       "WHERE D.IDNum = %2 AND D.StationID IN (%3, 'SU') ORDER BY D.TransNum"));
    // What a location holds of an item, with the item's two selling prices, generic and class.
    addQueryProcedure(
        kInventory, QStringLiteral("sp_Nurse_StockItem"),
        {QStringLiteral("@ItemID"), QStringLiteral("@LocationID")},
        QStringLiteral("SELECT M.ItemID, isnull(M.ItemName, '') AS ItemName, "
                       "isnull(M.Description, '') AS Description, isnull(M.UnitPrice, 0) AS "
                       "UnitPrice, isnull(O.OnHand, 0) AS OnHand, CASE WHEN isnull(O.Inactive, 0) "
                       "= 1 OR isnull(M.Inactive, 0) = 1 THEN 1 ELSE 0 END AS Inactive, "
                       "isnull(M.OutPatientPrice, isnull(M.UnitPrice, 0)) AS OutPatientPrice, "
                       "isnull(G.GenericName, '') AS GenericName, isnull(M.ItemClassificationID, '') "
                       "AS ItemClassificationID, isnull(C.Classification, '') AS Classification "
                       "FROM INVENTORY..tbInvMaster M INNER JOIN INVENTORY..tbInvOnHand O "
                       "ON O.ItemID = M.ItemID AND O.LocationID = %2 "
                       "LEFT OUTER JOIN INVENTORY..tbForGeneric G ON G.GenericID = M.GenericID "
                       "LEFT OUTER JOIN INVENTORY..tbInvClassification C "
                       "ON C.ClassificationID = M.ItemClassificationID WHERE M.ItemID = %1"));
}

}  // namespace localdb
