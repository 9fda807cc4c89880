// The procedures of the returns of posted items: what was issued and is left
// to return, the return's stock card, the pharmacy's copy of the return, the
// bill's adjustment, the credit memo's print lines and the lists of posted
// items and pending returns.
#include "platform/db/error.h"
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

db::ProcParam optional(const char* name) {
    db::ProcParam param = textParam(name);
    param.defaultValue = db::Value();
    return param;
}

// What is left of one issue: what the pharmacy issued on the slip less what
// came back or was cancelled since.
QString leftOfIssue(const QString& idNum, const QString& slip, const QString& item) {
    return QStringLiteral(
               "SELECT isnull(SUM(Quantity), 0) AS LeftOver FROM INVENTORY..tbInvStockCard WHERE IdNum = %1 "
               "AND Refnum = %2 AND ItemID = %3")
        .arg(idNum, slip, item);
}

// The return goes back to the location it was issued from, leaves the bill
// under the credit memo, and never takes back more than is left of the issue.
db::ResultSet appendReturnStockCard(db::ProcContext& c) {
    const QString idNum = literal(c, "@IdNum"), slip = literal(c, "@RefNum"), item = literal(c, "@ItemID");
    const double left = c.query(leftOfIssue(idNum, slip, item)).rows.at(0)[0].toDouble();
    if (c.arg(QStringLiteral("@Quantity")).toDouble() > left + 1e-9)
        throw db::Error(QStringLiteral("Only %1 of item %2 on charge slip %3 is left to return.")
                            .arg(left)
                            .arg(c.text(QStringLiteral("@ItemID")).trimmed(),
                                 c.text(QStringLiteral("@RefNum")).trimmed()));
    const QString issue =
        QStringLiteral(
            "(SELECT TOP 1 %4 FROM INVENTORY..tbInvStockCard WHERE IdNum = %1 AND Refnum = %2 AND "
            "ItemID = %3 AND Quantity > 0 ORDER BY TransNum)")
            .arg(idNum, slip, item);
    const QString location = issue.arg(QStringLiteral("LocationID"));
    c.exec(
        QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (Refnum, CreditMemoNum, IdNum, ItemID, "
                       "RevenueID, LocationID, Quantity, Amount, TransDate, UserID) VALUES (%1, %2, %3, %4, "
                       "%5, %6, -%7, -%8, %9, %10)")
            .arg(slip, literal(c, "@CreditMemo"), idNum, item, literal(c, "@Source"), location,
                 literal(c, "@Quantity"), literal(c, "@Amount"), literal(c, "@TransDate"))
            .arg(literal(c, "@UserID")));
    c.exec(QStringLiteral("UPDATE INVENTORY..tbInvOnHand SET OnHand = isnull(OnHand, 0) + %1 "
                          "WHERE ItemID = %2 AND LocationID = %3")
               .arg(literal(c, "@Quantity"), item, location));
    c.exec(
        QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, Description, "
                       "Quantity, Amount, TransDate, UserID, StationID) SELECT %1, %2, %3, ItemID, ItemName, "
                       "-%4, -%5, %6, %7, (SELECT StationID FROM BUILD_FILE..tbCoRoom WHERE RoomID = %8) "
                       "FROM INVENTORY..tbInvMaster WHERE ItemID = %9")
            .arg(literal(c, "@CreditMemo"), idNum, issue.arg(QStringLiteral("RevenueID")),
                 literal(c, "@Quantity"), literal(c, "@Amount"), literal(c, "@TransDate"),
                 literal(c, "@UserID"), literal(c, "@RoomID"), item));
    return {};
}

// A second return of an issue waits until the pharmacy has taken in, or the
// ward revoked, the one already sent.
db::ResultSet saveCommunication(db::ProcContext& c) {
    const QString pending =
        QStringLiteral(
            "SELECT 1 FROM INVENTORY..TBPHARMACOMMUNICATION WHERE IDNum = %1 AND ChargeSlip = %2 "
            "AND ItemID = %3 AND isnull(RecordStatus, '') = ''")
            .arg(literal(c, "@IdNum"), literal(c, "@ChargeSlip"), literal(c, "@ItemID"));
    if (!c.query(pending).rows.empty())
        throw db::Error(QStringLiteral("A return of item %1 on charge slip %2 is still pending.")
                            .arg(c.text(QStringLiteral("@ItemID")).trimmed(),
                                 c.text(QStringLiteral("@ChargeSlip")).trimmed()));
    c.exec(
        QStringLiteral("INSERT INTO INVENTORY..TBPHARMACOMMUNICATION (IDNum, HospNum, RevenueID, ItemID, "
                       "QtyIssued, Quantity, Amount, ChargeSlip, CreditMemo, UserID, StationID, Remarks, "
                       "RequestDate) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, getdate())")
            .arg(literal(c, "@IdNum"), literal(c, "@HospNum"), literal(c, "@RevenueID"),
                 literal(c, "@ItemID"), literal(c, "@QtyIssued"), literal(c, "@Quantity"),
                 literal(c, "@Amount"), literal(c, "@ChargeSlip"), literal(c, "@CreditMemo"))
            .arg(literal(c, "@UserID"), literal(c, "@StationID"), literal(c, "@Remarks")));
    return {};
}

void registerReturnWrites() {
    auto& registry = db::ProcedureRegistry::instance();
    registry.add({kInventory,
                  QStringLiteral("sp_Nurse_AppendReturnStockCard"),
                  {textParam("@HospNum"),
                   textParam("@IdNum", 15),
                   textParam("@ItemID", 15),
                   typedParam("@TransDate", db::ParamType::DateTime),
                   textParam("@RefNum", 15),
                   typedParam("@Quantity", db::ParamType::Double),
                   typedParam("@Issued", db::ParamType::Double),
                   typedParam("@Amount", db::ParamType::Double),
                   textParam("@UserID"),
                   textParam("@DosageID"),
                   textParam("@Doctor", 100),
                   textParam("@Section", 2),
                   textParam("@RequestNum", 15),
                   textParam("@RoomID"),
                   typedParam("@EntryKind", db::ParamType::Int),
                   textParam("@Source", 2),
                   textParam("@IssuedBy", 2),
                   optional("@Batch"),
                   textParam("@Kind", 1),
                   optional("@ExpiryDate"),
                   optional("@LotNum"),
                   optional("@PatientKind"),
                   optional("@Remarks2"),
                   typedParam("@Mode", db::ParamType::Int),
                   textParam("@CreditMemo", 15),
                   typedParam("@Reversed", db::ParamType::Int),
                   optional("@Approver"),
                   textParam("@EncodedBy")},
                  appendReturnStockCard});
    db::ProcParam remarks = textParam("@Remarks", 500);
    remarks.defaultValue = db::Value(QString());
    registry.add(
        {kStation,
         QStringLiteral("sp_Nurse_Save_CreditMemo_CommunicationFile"),
         {textParam("@HospNum"), textParam("@IdNum", 15), textParam("@RevenueID", 2),
          textParam("@ItemID", 15), typedParam("@QtyIssued", db::ParamType::Double),
          typedParam("@Quantity", db::ParamType::Double), typedParam("@Amount", db::ParamType::Double),
          textParam("@ChargeSlip", 15), textParam("@CreditMemo", 15), textParam("@Blank"),
          textParam("@UserID"), textParam("@StationID"), remarks},
         saveCommunication});
    registry.add({kStation,
                  QStringLiteral("sp_Nurse_Append_tbBillAdjustInfo"),
                  {textParam("@IdNum", 15), textParam("@RevenueID", 2), textParam("@ItemID", 15),
                   typedParam("@Amount", db::ParamType::Double), textParam("@SupervisorID"),
                   typedParam("@Quantity", db::ParamType::Double), textParam("@CreditMemo", 15),
                   textParam("@Remarks", 500)},
                  [](db::ProcContext& c) {
                      c.exec(QStringLiteral(
                                 "INSERT INTO BILLING..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, "
                                 "UserID, Quantity, RequestNum, Refnum, Remarks, TransDate) VALUES (%1, %2, "
                                 "%3, %4, %5, %6, %7, %7, %8, getdate())")
                                 .arg(literal(c, "@IdNum"), literal(c, "@RevenueID"), literal(c, "@ItemID"),
                                      literal(c, "@Amount"), literal(c, "@SupervisorID"),
                                      literal(c, "@Quantity"), literal(c, "@CreditMemo"),
                                      literal(c, "@Remarks")));
                      return db::ResultSet{};
                  }});
}

// The posted list of one kind: issues, cancels ("ADJUSTED") and returns, the
// latter under their credit memo.
QString postedList(const QString& nameHeader, const QString& codeHeader, const QString& section) {
    return QStringLiteral(
               "SELECT convert(varchar(10), S.TransDate, 101) + ' ' + ltrim(right(convert(varchar(20), "
               "S.TransDate, 100), 7)) AS [Trans. Date], isnull(S.CreditMemoNum, S.Refnum) AS [Ref. #], "
               "isnull(U.LastName + ', ' + U.FirstName, S.UserID) AS [Issued by], I.ItemName AS [{name}], "
               "S.ItemID AS [{code}], CASE WHEN S.Quantity >= 0 THEN 'ISSUED' WHEN S.CreditMemoNum IS NULL "
               "THEN "
               "'ADJUSTED' ELSE 'Returned' END AS [Transaction], convert(float, abs(S.Quantity)) AS "
               "Quantity, "
               "abs(S.Amount) AS Amount, isnull(S.UserID, '') AS Encoder, S.Refnum AS [Charge Slip], "
               "isnull(S.LocationID, '') AS Location, isnull(S.RevenueID, '') AS Revenue, S.TransNum, "
               "isnull(I.ItemName, '') + ' ' + isnull(I.Description, '') + CASE WHEN isnull(S.Remarks, '') = "
               "'' "
               "THEN '' ELSE ' - ' + S.Remarks END AS Details FROM INVENTORY..tbInvStockCard S "
               "INNER JOIN INVENTORY..tbInvMaster I ON I.ItemID = S.ItemID "
               "LEFT OUTER JOIN STATION..tbNurseUsers U ON U.EmployeeID = S.UserID "
               "WHERE S.IdNum = %1 AND isnull(I.SectionID, '') IN ('', '{section}') ORDER BY S.TransDate, "
               "S.TransNum")
        .replace(QStringLiteral("{name}"), nameHeader)
        .replace(QStringLiteral("{code}"), codeHeader)
        .replace(QStringLiteral("{section}"), section);
}

void registerReturnLists() {
    addQueryProcedure(
        kInventory, QStringLiteral("Pharma_ListIssued"),
        {QStringLiteral("@IdNum"), QStringLiteral("@Section"), QStringLiteral("@ChargeSlip")},
        QStringLiteral(
            "SELECT S.Refnum AS [Charge Slip], S.ItemID AS Code, I.ItemName + ' ' + isnull(I.Description, "
            "'') "
            "AS Description, convert(float, SUM(S.Quantity)) AS Issued FROM INVENTORY..tbInvStockCard S "
            "INNER JOIN INVENTORY..tbInvMaster I ON I.ItemID = S.ItemID WHERE S.IdNum = %1 AND "
            "isnull(I.SectionID, '') IN ('', %2) AND (%3 = '' OR S.Refnum = %3) "
            "GROUP BY S.Refnum, S.ItemID, I.ItemName, I.Description HAVING SUM(S.Quantity) > 0 "
            "ORDER BY MIN(S.TransNum)"));
    addQueryProcedure(
        kInventory, QStringLiteral("Pharma_GetActualAmount"),
        {QStringLiteral("@ChargeSlip"), QStringLiteral("@ItemID")},
        QStringLiteral("SELECT TOP 1 Amount / Quantity AS Amount FROM INVENTORY..tbInvStockCard "
                       "WHERE Refnum = %1 AND ItemID = %2 AND Quantity > 0 ORDER BY TransNum"));
    addQueryProcedure(
        kInventory, QStringLiteral("Pharma_GetCMPrint"),
        {QStringLiteral("@IdNum"), QStringLiteral("@RefNum")},
        QStringLiteral(
            "SELECT S.ItemID, convert(float, S.Quantity) AS Quantity, -S.Amount AS Amount, S.Refnum AS "
            "REFNUM, "
            "isnull((SELECT TOP 1 D.LastName + ', ' + D.FirstName FROM INVENTORY..tbInvStockCard O INNER "
            "JOIN "
            "STATION..tbNurseUsers D ON D.EmployeeID = O.UserID WHERE O.IdNum = S.IdNum AND O.Refnum = "
            "S.Refnum AND O.ItemID = S.ItemID AND O.Quantity > 0 ORDER BY O.TransNum), '') AS DispenserName, "
            "isnull(U.LastName + ', ' + U.FirstName, S.UserID) AS Encoder FROM INVENTORY..tbInvStockCard S "
            "LEFT OUTER JOIN STATION..tbNurseUsers U ON U.EmployeeID = S.UserID "
            "WHERE S.IdNum = %1 AND S.CreditMemoNum = %2 ORDER BY S.TransNum"));
    addQueryProcedure(
        kInventory, QStringLiteral("Pharma_ListPostedDrugs"),
        {QStringLiteral("@IdNum"), QStringLiteral("@Mode")},
        postedList(QStringLiteral("Drug Name"), QStringLiteral("Drug Code"), QStringLiteral("20")));
    addQueryProcedure(
        kInventory, QStringLiteral("Pharma_ListPostedCSR"),
        {QStringLiteral("@IdNum"), QStringLiteral("@Mode")},
        postedList(QStringLiteral("Supply Name"), QStringLiteral("Item Code"), QStringLiteral("21")));
    addQueryProcedure(
        kStation, QStringLiteral("LoadPendingReturnedItems"), {QStringLiteral("@IdNum")},
        QStringLiteral(
            "SELECT convert(varchar(10), C.RequestDate, 101) + ' ' + ltrim(right(convert(varchar(20), "
            "C.RequestDate, 100), 7)) AS RequestDate, C.ChargeSlip, C.ItemID, isnull(I.ItemName + ' ' + "
            "isnull(I.Description, ''), C.ItemID) AS Description, C.Quantity, C.Amount, CASE "
            "isnull(C.RecordStatus, '') WHEN '' THEN 'PENDING' WHEN 'R' THEN 'REVOKED' ELSE 'RECEIVED' END "
            "AS Status, C.CreditMemo FROM INVENTORY..TBPHARMACOMMUNICATION C LEFT OUTER JOIN "
            "INVENTORY..tbInvMaster I ON I.ItemID = C.ItemID WHERE C.IDNum = %1 ORDER BY C.TransNum"));
}

}  // namespace

void registerReturnProcedures() {
    registerReturnWrites();
    registerReturnLists();
}

}  // namespace localdb
