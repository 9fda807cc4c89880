// The procedures of the returns of posted items: what was issued and is left
// to return, the return's stock card, the pharmacy's copy of the return, the
// bill's adjustment, the credit memo's print lines and the lists of posted
// items and pending returns.
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {

const QString kStation = QStringLiteral("STATION");
const QString kInventory = QStringLiteral("INVENTORY");

// The argument goes through sqlLiteral as the value it is, not as text read with context.text, so
// one helper serves the text, number and date parameters below.
QString literal(db::ProcContext& context, const char* name) {
    return db::sqlLiteral(context.arg(QString::fromLatin1(name)));
}

// A text parameter with an empty db::Value as its default, unlike @Remarks below, whose default is
// an empty text.
db::ProcParam optional(const char* name) {
    db::ProcParam param = textParam(name);
    param.defaultValue = db::Value();
    return param;
}

// The values of a procedure's arguments as literals, by placeholder, filled in
// one pass so that a value holding "%1" stays inside its quotes.
QString filled(db::ProcContext& c, const QString& statement, const QHash<QString, const char*>& names,
               const QHash<QString, QString>& extra = {}) {
    // The argument values are inserted after the extra ones, so where a key stands in both, the
    // argument wins. Every value is rendered before the statement is touched, which is what makes
    // the single pass possible.
    QHash<QString, QString> values = extra;
    for (auto it = names.cbegin(); it != names.cend(); ++it) values.insert(it.key(), literal(c, it.value()));
    return fillPlaceholders(statement, values);
}

// The return goes back to the location it was issued from and leaves the bill
// under the credit memo; all of it or nothing. Only a slip that never issued
// the item (no location to go back to) is refused: a location that keeps no
// count of the item leaves its count to the hospital's inventory, which has
// the return's stock card line with its location.
db::ResultSet writeReturnStockCard(db::ProcContext& c) {
    // One map serves all three statements, so %6 is the returned quantity and %4 the credit memo
    // in each of them. Quantity and amount are expected as positive numbers: the statements put
    // the minus sign themselves where a return needs it.
    const QHash<QString, const char*> names{
        {"1", "@IdNum"},    {"2", "@RefNum"}, {"3", "@ItemID"},    {"4", "@CreditMemo"}, {"5", "@Source"},
        {"6", "@Quantity"}, {"7", "@Amount"}, {"8", "@TransDate"}, {"9", "@UserID"},     {"R", "@RoomID"}};
    // Finds the issue that the return undoes. Quantity > 0 leaves out the return lines, which
    // stand under the same slip and item with a negative quantity. With TOP 1 the order by
    // TransNum picks the earliest issue, so every use of this text settles on the same line. It
    // ends in ORDER BY, so nothing but a closing bracket may follow it.
    const QString issued = QStringLiteral(
        "FROM INVENTORY..tbInvStockCard WHERE IdNum = %1 AND Refnum = %2 AND ItemID = %3 AND Quantity > 0 "
        "AND LocationID IS NOT NULL ORDER BY TransNum");
    const QString location = QStringLiteral("(SELECT TOP 1 LocationID ") + issued + QLatin1Char(')');
    // The bill line takes the revenue code of the original issue, while the new stock card line
    // takes its code from @Source. This is read after the return line was inserted, and Quantity >
    // 0 keeps that new line from being picked.
    const QString revenue = QStringLiteral("(SELECT TOP 1 RevenueID ") + issued + QLatin1Char(')');
    // The insert selects from the issue itself, so without an issue there is no row to insert and
    // refuseUntouched stops the return before the count or the bill is touched. For 3 pieces worth
    // 45 the new line holds -3 and -45, keeps the slip's Refnum, and carries the credit memo
    // beside it. Pharma_ListIssued needs that Refnum to set returns off against issues.
    refuseUntouched(
        c.query(filled(c,
                       QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (Refnum, CreditMemoNum, IdNum, "
                                      "ItemID, RevenueID, LocationID, Quantity, Amount, TransDate, UserID) "
                                      "SELECT TOP 1 %2, %4, %1, %3, %5, LocationID, -%6, -%7, %8, %9 ") +
                           issued,
                       names)),
        "INVENTORY..tbInvStockCard has no issue of the item on the charge slip: nothing was returned.");
    // The pieces go back on the count, so the quantity is added here: 20 on hand becomes 23 after
    // a return of 3. A null count is taken as zero, since null plus 3 would stay null.
    c.exec(filled(c,
                  QStringLiteral("UPDATE INVENTORY..tbInvOnHand SET OnHand = isnull(OnHand, 0) + %6 "
                                 "WHERE ItemID = %3 AND LocationID = ") +
                      location,
                  names));
    // The bill line is filed under the credit memo's number, not the slip's, with quantity and
    // amount negative. Reading from the item master supplies the description and also gives no row
    // for an unknown item, which is then refused. A room that is not in tbCoRoom only leaves the
    // station null; the line is still written.
    refuseUntouched(
        c.query(filled(
            c,
            QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, "
                           "Description, Quantity, Amount, TransDate, UserID, StationID) SELECT %4, %1, ") +
                revenue +
                QStringLiteral(", ItemID, ItemName, -%6, -%7, %8, %9, (SELECT StationID FROM "
                               "BUILD_FILE..tbCoRoom WHERE RoomID = %R) FROM INVENTORY..tbInvMaster WHERE "
                               "ItemID = %3"),
            names)),
        "INVENTORY..tbInvMaster has no row of the item: nothing was returned.");
    return {};
}

// The savepoint is needed because the last refusal comes late: when the item master has no row,
// the stock card line and the count have already been changed and must be taken back.
db::ResultSet appendReturnStockCard(db::ProcContext& c) {
    return c.inSavepoint([&c] { return writeReturnStockCard(c); });
}

// The pharmacy's copy of a returned line, pending until the pharmacy takes it in.
db::ResultSet saveCommunication(db::ProcContext& c) {
    const QHash<QString, const char*> names{{"1", "@IdNum"},  {"2", "@HospNum"},    {"3", "@RevenueID"},
                                            {"4", "@ItemID"}, {"5", "@QtyIssued"},  {"6", "@Quantity"},
                                            {"7", "@Amount"}, {"8", "@ChargeSlip"}, {"9", "@CreditMemo"},
                                            {"U", "@UserID"}, {"S", "@StationID"},  {"M", "@Remarks"}};
    // Quantity and amount are stored as sent, without the sign change of the stock card.
    // RecordStatus is not among the columns; LoadPendingReturnedItems shows a null or blank one as
    // PENDING.
    c.exec(filled(
        c,
        QStringLiteral("INSERT INTO INVENTORY..TBPHARMACOMMUNICATION (IDNum, HospNum, RevenueID, ItemID, "
                       "QtyIssued, Quantity, Amount, ChargeSlip, CreditMemo, UserID, StationID, Remarks, "
                       "RequestDate) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %U, %S, %M, getdate())"),
        names));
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
    // Built apart from the list because its default has to be set: an empty text, so the Remarks
    // column gets '' and not null when the caller leaves it out.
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
    registry.add(
        {kStation,
         QStringLiteral("sp_Nurse_Append_tbBillAdjustInfo"),
         {textParam("@IdNum", 15), textParam("@RevenueID", 2), textParam("@ItemID", 15),
          typedParam("@Amount", db::ParamType::Double), textParam("@SupervisorID"),
          typedParam("@Quantity", db::ParamType::Double), textParam("@CreditMemo", 15),
          textParam("@Remarks", 500)},
         [](db::ProcContext& c) {
             // The credit memo fills both RequestNum and Refnum, hence %7 twice, and the
             // supervisor is recorded as the user. A single insert needs no savepoint.
             c.exec(filled(c,
                           QStringLiteral("INSERT INTO BILLING..tbBillAdjustInfo (IDNum, RevenueID, ItemID, "
                                          "Amount, UserID, Quantity, RequestNum, Refnum, Remarks, TransDate) "
                                          "VALUES (%1, %2, %3, %4, %5, %6, %7, %7, %8, getdate())"),
                           {{"1", "@IdNum"},
                            {"2", "@RevenueID"},
                            {"3", "@ItemID"},
                            {"4", "@Amount"},
                            {"5", "@SupervisorID"},
                            {"6", "@Quantity"},
                            {"7", "@CreditMemo"},
                            {"8", "@Remarks"}}));
             return db::ResultSet{};
         }});
}

// The posted list of one kind: issues, cancels ("ADJUSTED") and returns, the
// latter under their credit memo; the date short enough for its column.
QString postedList(const QString& nameHeader, const QString& codeHeader, const QString& section) {
    // The braces are filled here, while %1 is left for addQueryProcedure to fill with the
    // admission. The three texts go into the SQL unquoted, so they must be constants like those
    // passed below. The sign is tested before the memo: 10 is ISSUED, -3 without a memo is
    // ADJUSTED, -3 with one is Returned, and the list shows the last two as 3. An item without a
    // section appears in the drug list and in the supply list alike. A user missing from
    // tbNurseUsers makes the joined name null, so the bare id is shown.
    return QStringLiteral(
               "SELECT convert(varchar(8), S.TransDate, 1) + ' ' + convert(varchar(5), S.TransDate, 108) "
               "AS [Trans. Date], isnull(S.CreditMemoNum, S.Refnum) AS [Ref. #], "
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
    // What is left to return is the sum per slip and item, since returns are negative lines under
    // the issue's Refnum: 10 issued and 3 returned leave 7. Once all 10 are back the sum is 0 and
    // HAVING drops the line. An empty @ChargeSlip lists every slip of the admission.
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
    // The price of one piece, from the earliest issue on the slip: 150 for 10 pieces gives 15.
    // Quantity > 0 keeps out the returns and any line whose zero quantity could not be divided by.
    // No issue gives no row, not a zero price.
    addQueryProcedure(
        kInventory, QStringLiteral("Pharma_GetActualAmount"),
        {QStringLiteral("@ChargeSlip"), QStringLiteral("@ItemID")},
        QStringLiteral("SELECT TOP 1 Amount / Quantity AS Amount FROM INVENTORY..tbInvStockCard "
                       "WHERE Refnum = %1 AND ItemID = %2 AND Quantity > 0 ORDER BY TransNum"));
    // Picks the lines by their credit memo, so only returns written under it are printed. The
    // quantity keeps its minus sign and only the amount is turned: a line of -3 and -45 comes out
    // as -3 and 45. The dispenser is looked up from the earliest issue of the same slip and item
    // whose user is in tbNurseUsers, and is blank when there is none; the encoder is who entered
    // the return.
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
    // Drugs and supplies share one query and differ in the headers and the section code, so a
    // change to postedList shows in both lists.
    addQueryProcedure(
        kInventory, QStringLiteral("Pharma_ListPostedDrugs"),
        {QStringLiteral("@IdNum"), QStringLiteral("@Mode")},
        postedList(QStringLiteral("Drug Name"), QStringLiteral("Drug Code"), QStringLiteral("20")));
    addQueryProcedure(
        kInventory, QStringLiteral("Pharma_ListPostedCSR"),
        {QStringLiteral("@IdNum"), QStringLiteral("@Mode")},
        postedList(QStringLiteral("Supply Name"), QStringLiteral("Item Code"), QStringLiteral("21")));
    // Lists every returned line of the admission, not only the waiting ones: a blank status is
    // PENDING, R is REVOKED and any other value counts as RECEIVED. Style 100 ends in a time seven
    // characters wide, so right(..., 7) gives " 2:30PM" and ltrim takes off the blank that a
    // one-digit hour leaves. An item missing from the master is shown by its code, as the outer
    // join keeps its row.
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

// The one function here that is visible outside the unnamed namespace. A procedure added to either
// group is registered through it.
void registerReturnProcedures() {
    registerReturnWrites();
    registerReturnLists();
}

}  // namespace localdb
