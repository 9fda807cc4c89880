// The send of the chart's orders: a log-book row per request (pending until a
// department processes or the ward revokes it), the laboratory's STAT list,
// the direct charging of the departments, the supervisor's by-pass notes, and
// the laboratory request form.
#include "procedure_helpers.h"
#include "procedures.h"

#include "platform/db/decimal.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"

#include <QDateTime>
#include <QRegularExpression>

namespace localdb {

namespace {

// Stores a ward's orders and carries them through charging to the laboratory request form, as
// stored procedures kept in a registry. A request starts as a log-book row that appendLogBook
// numbers and copies to the department's file; an empty RecordStatus and an empty ReferenceNum
// together mark it as uncharged. chargeDepartment picks up such rows and stamps one slip number on
// them, which takes them out of that state. labStatRequests then finds the rows to print by that
// slip or, with none, by matching the STAT list to the log book, so both need the same time stamp
// from the sender.
const QString kStation = QStringLiteral("STATION");
const QString kLaboratory = QStringLiteral("LABORATORY");

// Trimming here means that an argument of blanks only counts as empty wherever a handler tests
// isEmpty(), as for @Mark and @ReferenceNum.
QString text(db::ProcContext& context, const char* name) {
    return context.text(QString::fromLatin1(name)).trimmed();
}

// The handlers build their SQL as text, so a character argument has to pass through here, or
// through db::quote, before it is joined to a statement. Numbers, flags and stamps have helpers of
// their own.
QString quoted(db::ProcContext& context, const char* name) {
    return db::quote(text(context, name));
}

// The ward sends its time stamps as "mm/dd/yyyy hh:mm:ss AM/PM".
QString stampOf(const QString& wardText) {
    // The AP part turns the hour into 24-hour time: 02:30:00 PM is stored as 14:30:00. Seconds are
    // the finest part kept, which is enough for rows of one send to compare equal.
    const QDateTime when =
        QDateTime::fromString(wardText.trimmed(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    // An empty stamp is invalid too and ends in this error, unlike an empty amount, which becomes
    // NULL.
    if (!when.isValid())
        throw db::Error(
            QStringLiteral("Conversion failed when converting date and/or time from character string."));
    return db::sqlDateTime(when);
}

// An amount or quantity as sent; an empty one is NULL (unpriced), never an
// error. A quantity typed as a fraction ("1/2", where decimal quantities are
// allowed) counts its leading number, as the screens priced it.
QString numberOrNull(const QString& value) {
    if (value.trimmed().isEmpty()) return QStringLiteral("NULL");
    // Takes an optional sign and then digits with an optional decimal part, or a part that starts
    // with the point, such as .5. The match is tied to the start only, so what follows the number
    // is dropped: "1/2" gives 1 and "2 tabs" gives 2.
    static const QRegularExpression leading(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const std::optional<db::Decimal> number = db::Decimal::parse(leading.match(value).captured(0).trimmed());
    if (!number) throw db::Error(QStringLiteral("Error converting data type varchar to numeric."));
    // The result goes into the statement as a bare number, without quotes.
    return number->toString(4);
}

// Only "1" sets the flag; an empty text, "0" or "Y" all give 0. The result is a bare digit and
// needs no quoting.
QString flagOf(const QString& value) {
    return value.trimmed() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
}

// One row of values, each already quoted or a bare number.
void insertRow(db::ProcContext& context, const char* table, const char* columns, const QStringList& values) {
    // All three parts go in through one arg() call, so a "%1" typed inside a value is not taken
    // for a placeholder. The values must stand in the order of the columns.
    context.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(QLatin1String(table), QLatin1String(columns), values.join(QStringLiteral(", "))));
}

// The names the log-book procedure is registered with, in this order. @Portable has to stay last,
// because the registration gives its default value to the last entry.
const char* const kLogBookParams[] = {
    "@HospNum",    "@IdNum",        "@PatientType", "@ItemID",    "@Amount",     "@Quantity",
    "@Dosage",     "@SectionID",    "@RequestDate", "@RevenueID", "@DoctorCode", "@Filler2",
    "@UserID",     "@Remarks",      "@Description", "@StationID", "@Stat",       "@Filler3",
    "@SpecimenID", "@TransplantID", "@DialysisID",  "@AMPickUp",  "@DoctorName", "@Portable"};

// Adds one request in three steps: insert the log-book row, derive its request number from the
// identity it received, then copy the finished row to the communication file. One savepoint spans
// the three, as a row without its number or its copy would be half a request.
db::ResultSet appendLogBook(db::ProcContext& context) {
    return context.inSavepoint([&] {
        // These values follow the column list of the insert below one for one, so a new column has
        // to be added at the same place in both. @UserID lands in RequestBy, the column later
        // queries use to find the sender.
        const QString values = QStringList{quoted(context, "@IdNum"),
                                           quoted(context, "@HospNum"),
                                           quoted(context, "@PatientType"),
                                           quoted(context, "@ItemID"),
                                           quoted(context, "@RevenueID"),
                                           quoted(context, "@Description"),
                                           quoted(context, "@SectionID"),
                                           numberOrNull(text(context, "@Quantity")),
                                           numberOrNull(text(context, "@Amount")),
                                           stampOf(text(context, "@RequestDate")),
                                           quoted(context, "@UserID"),
                                           quoted(context, "@DoctorCode"),
                                           quoted(context, "@DoctorName"),
                                           quoted(context, "@Remarks"),
                                           quoted(context, "@StationID"),
                                           quoted(context, "@Stat"),
                                           quoted(context, "@SpecimenID"),
                                           quoted(context, "@TransplantID"),
                                           quoted(context, "@DialysisID"),
                                           flagOf(text(context, "@AMPickUp")),
                                           flagOf(text(context, "@Portable")),
                                           quoted(context, "@Dosage")}
                                   .join(QStringLiteral(", "));
        // The values are joined with + and not with arg(), so a percent sign in the remarks or the
        // description stays as typed. ReferenceNum and RecordStatus are not set here; the queries
        // below read a NULL in them as empty.
        context.exec(
            QStringLiteral("INSERT INTO STATION..tbNurseLogBook (IdNum, HospNum, PatientType, ItemID, "
                           "RevenueID, Description, SectionID, Quantity, Amount, RequestDate, RequestBy, "
                           "DoctorCode, DoctorName, Remarks, StationID, Stat, SpecimenID, TransplantID, "
                           "DialysisID, AMPickUp, Portable, Dosage) VALUES (") +
            values + QLatin1Char(')'));
        // Has to be read before any further insert, since scope_identity() gives the last identity
        // made in the scope.
        const db::ResultSet id = context.query(QStringLiteral("SELECT scope_identity() AS TransNum"));
        // TransNum 42 becomes N00000042. Eight digits is a minimum width, so a longer number is
        // kept whole and not cut.
        const QString requestNum =
            QStringLiteral("N%1").arg(id.rows.at(0).at(0).toString().toLongLong(), 8, 10, QLatin1Char('0'));
        // This must come before the copy below, which reads RequestNum back from the log-book row.
        context.exec(QStringLiteral("UPDATE STATION..tbNurseLogBook SET RequestNum = %1 WHERE TransNum = %2")
                         .arg(db::quote(requestNum), id.rows.at(0).at(0).toString()));
        // What the department's screens receive.
        context.exec(
            QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, "
                           "RevenueID, ItemID, Description, Qty, Amount, SectionID, Stat, Remarks, "
                           "SpecimenID, RequestDate, RequestBy, DoctorCode, StationID, AMPickUp, Portable) "
                           "SELECT RequestNum, IdNum, HospNum, RevenueID, ItemID, Description, Quantity, "
                           "Amount, SectionID, Stat, Remarks, SpecimenID, RequestDate, RequestBy, "
                           "DoctorCode, StationID, AMPickUp, Portable FROM STATION..tbNurseLogBook "
                           "WHERE TransNum = %1")
                .arg(id.rows.at(0).at(0).toString()));
        return db::ResultSet{};
    });
}

// Adds to the sender's STAT list and removes nothing from it. @RequestDate should be the same
// stamp as that of the log-book row, because labStatRequests joins the two on an exact match.
db::ResultSet saveStatRequest(db::ProcContext& context) {
    insertRow(context, "STATION..tbNurse_StatRequest",
              "ExamID, SpecimenID, SectionID, UserID, Stat, StationID, RequestDate",
              {quoted(context, "@ExamID"), quoted(context, "@SpecimenID"), quoted(context, "@SectionID"),
               quoted(context, "@UserID"), quoted(context, "@Stat"), quoted(context, "@StationID"),
               stampOf(text(context, "@RequestDate"))});
    return {};
}

// @Mark '': the user's last laboratory request of the admission; 'X': the
// charge slip (reference number) that request went on.
db::ResultSet requestAndReference(db::ProcContext& context) {
    const QString idNum = quoted(context, "@IdNum");
    // Revoked or otherwise marked rows are passed over, and the highest TransNum is the latest
    // request. ReferenceNum is always empty in this answer, even if the request is already on a
    // slip.
    if (text(context, "@Mark").isEmpty())
        return context.query(
            QStringLiteral("SELECT TOP 1 RequestNum, '' AS ReferenceNum FROM STATION..tbNurseLogBook "
                           "WHERE IdNum = %1 AND RevenueID = 'LB' AND RequestBy = %2 "
                           "AND isnull(RecordStatus, '') = '' ORDER BY TransNum DESC")
                .arg(idNum, quoted(context, "@UserID")));
    // Any mark that is not empty comes here. A request not yet charged returns an empty reference,
    // and an unknown number returns no row.
    return context.query(QStringLiteral("SELECT RequestNum, isnull(ReferenceNum, '') AS ReferenceNum "
                                        "FROM STATION..tbNurseLogBook WHERE IdNum = %1 AND RequestNum = %2")
                             .arg(idNum, quoted(context, "@RequestNum")));
}

// Charges the admission's uncharged requests of one department on one slip:
// the slip's number goes on the requests, their amounts on the account. The
// departments other than the laboratory also list them in the sender's work rows.
db::ResultSet chargeDepartment(db::ProcContext& context, const QString& dept, bool workRows) {
    const QString idNum = quoted(context, "@IdNum");
    // The condition shared by every statement below, so they all work on the same rows. It does
    // not look at the sender: requests that other users entered for the same admission and
    // department are charged too.
    const QString pending = QStringLiteral(
                                "FROM STATION..tbNurseLogBook WHERE IdNum = %1 AND RevenueID = %2 "
                                "AND isnull(RecordStatus, '') = '' AND isnull(ReferenceNum, '') = ''")
                                .arg(idNum, db::quote(dept));
    return context.inSavepoint([&] {
        const db::ResultSet first = context.query(QStringLiteral("SELECT min(TransNum) ") + pending);
        // min() over no rows still returns one row holding NULL, so the null test is what catches
        // an admission with nothing to charge. Nothing is written then, and a repeated call adds
        // no second charge.
        if (first.rows.empty() || first.rows.at(0).at(0).isNull()) return db::ResultSet{};
        // The slip is named after the lowest pending TransNum: for XR with requests 57, 58 and 60
        // it is XR00000057, and all three share it.
        const QString slip = QStringLiteral("%1%2").arg(dept).arg(
            first.rows.at(0).at(0).toString().toLongLong(), 8, 10, QLatin1Char('0'));
        // @UserID is read only in this branch. The laboratory's procedure declares @IdNum alone
        // and passes false, so the read must stay inside the condition.
        if (workRows)
            context.exec(
                QStringLiteral("INSERT INTO STATION..tbNurse_DepartmentCharging (UserID, IDNum, RevenueID, "
                               "ItemID, RequestNum) SELECT %1, IdNum, RevenueID, ItemID, RequestNum ")
                    .arg(quoted(context, "@UserID")) +
                pending);
        // The log book holds a unit price, the bill a line total: 150 at quantity 2 is billed as
        // 300. An unpriced request is billed as 0, and a missing quantity counts as 1. The line's
        // user is the one who made the request, not the one who charges it.
        context.exec(QStringLiteral(
                         "INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, "
                         "Description, Quantity, Amount, TransDate, UserID, StationID) SELECT %1, IdNum, "
                         "RevenueID, ItemID, Description, Quantity, isnull(Amount, 0) * isnull(Quantity, 1), "
                         "getdate(), RequestBy, StationID ")
                         .arg(db::quote(slip)) +
                     pending);
        context.exec(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET ReferenceNum = %1 WHERE "
                                    "RequestNum IN (SELECT RequestNum ")
                         .arg(db::quote(slip)) +
                     pending + QLatin1Char(')'));
        // This update must be last. Filling ReferenceNum takes the rows out of the pending
        // condition, so any statement after it would find none of them.
        context.exec(QStringLiteral("UPDATE STATION..tbNurseLogBook SET ReferenceNum = %1 WHERE TransNum IN "
                                    "(SELECT TransNum ")
                         .arg(db::quote(slip)) +
                     pending + QLatin1Char(')'));
        return db::ResultSet{};
    });
}

// Registers one charging procedure per department, with the code in its name, such as
// sp_Nurse_Save_XRCharging. The lambda holds its own copy of the code, because it runs long after
// this function has returned.
void addCharging(const char* dept) {
    const QString code = QString::fromLatin1(dept);
    db::ProcedureRegistry::instance().add(
        {kStation,
         QStringLiteral("sp_Nurse_Save_%1Charging").arg(code),
         {textParam("@IdNum", 15), textParam("@UserID", 10)},
         [code](db::ProcContext& context) { return chargeDepartment(context, code, true); }});
}

// The laboratory requests a form is printed for: those of the slip, or, when
// the send put them on none, the uncharged ones of the last send, so a request
// sent before is not printed again. A send first empties its sender's STAT
// list and then lists each of its laboratory rows there under the send's one
// time stamp: the sender's list holds that send only.
db::ResultSet labStatRequests(db::ProcContext& context) {
    const QString idNum = quoted(context, "@IdNum");
    const QString reference = text(context, "@ReferenceNum");
    // The newest stamp is sought among all uncharged laboratory rows of the admission. With
    // uncharged sends at 08:00 and 09:15, only the 09:15 rows qualify, and each also needs its
    // entry in its sender's STAT list. Both places of %1 are filled by the single arg() call.
    const QString lastSend = QStringLiteral(
        "FROM STATION..tbNurseLogBook L WHERE L.IdNum = %1 AND L.RevenueID = 'LB' "
        "AND isnull(L.RecordStatus, '') = '' AND isnull(L.ReferenceNum, '') = '' "
        "AND EXISTS (SELECT 1 FROM STATION..tbNurse_StatRequest S WHERE S.UserID = L.RequestBy "
        "AND S.ExamID = L.ItemID AND S.RequestDate = L.RequestDate) "
        "AND L.RequestDate = (SELECT max(M.RequestDate) FROM STATION..tbNurseLogBook M WHERE M.IdNum = %1 "
        "AND M.RevenueID = 'LB' AND isnull(M.RecordStatus, '') = '' AND isnull(M.ReferenceNum, '') = '')");
    // Both forms start at FROM and leave the column list and the order to the query below, so the
    // columns named there must be readable with or without the alias L.
    const QString rows = reference.isEmpty() ? lastSend.arg(idNum)
                                             : QStringLiteral(
                                                   "FROM STATION..tbNurseLogBook WHERE IdNum = %1 AND "
                                                   "RevenueID = 'LB' AND ReferenceNum = %2")
                                                   .arg(idNum, db::quote(reference));
    return context.query(QStringLiteral("SELECT isnull(Stat, 'N') AS Stat, SectionID, ItemID AS ExamID, "
                                        "isnull(SpecimenID, '0') AS SpecimenID, RequestNum ") +
                         rows + QStringLiteral(" ORDER BY TransNum"));
}

// The form's column keeps one letter: some screens send the request type spelt out.
QString statFlagOf(const QString& sent) {
    // The comparison ignores case. Any other text, including a letter already in its short form or
    // an empty one, passes through unchanged.
    if (sent.compare(QLatin1String("STAT"), Qt::CaseInsensitive) == 0) return QStringLiteral("Y");
    if (sent.compare(QLatin1String("ROUTINE"), Qt::CaseInsensitive) == 0) return QStringLiteral("N");
    return sent;
}

// Writes one form row per exam. The values are gathered in stages because @Stat and @RequestDate
// need converting on the way; the stages together must keep the order of the column list below.
db::ResultSet saveLabRequestForm(db::ProcContext& context) {
    QStringList values;
    for (const char* name : {"@PatientType", "@ExamID", "@SpecimenID", "@UserID", "@SectionID", "@RequestBy"})
        values << quoted(context, name);
    values << db::quote(statFlagOf(text(context, "@Stat")));
    for (const char* name : {"@AccountNum", "@RequestNum", "@DoctorCode"}) values << quoted(context, name);
    values << stampOf(text(context, "@RequestDate")) << quoted(context, "@PrintedBy");
    insertRow(context, "LABORATORY..tbLabRequestForm",
              "PatientType, ExamID, SpecimenID, UserID, SectionID, RequestBy, Stat, AccountNum, RequestNum, "
              "DoctorCode, RequestDate, PrintedBy",
              values);
    return {};
}

// Builds a parameter list in which every entry is a text of the same size, for procedures that
// need no limits of their own.
std::vector<db::ProcParam> params(std::initializer_list<const char*> names, int size = 100) {
    std::vector<db::ProcParam> list;
    for (const char* name : names) list.push_back(textParam(name, size));
    return list;
}

}  // namespace

void registerOrderSendProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    // 24 values; the typed entries of other screens send 23, without the portable machine.
    std::vector<db::ProcParam> logBook;
    for (const char* name : kLogBookParams) logBook.push_back(textParam(name, 500));
    // Gives the last parameter, @Portable, the value "0", so a call that leaves it out stores a
    // request without the portable flag.
    logBook.back().defaultValue = db::Value(QStringLiteral("0"));
    registry.add({kStation, QStringLiteral("Nurse_AppendNurseLogBook"), logBook, appendLogBook});

    registry.add(
        {kStation, QStringLiteral("sp_Nurse_SaveStatRequest"),
         params({"@ExamID", "@SpecimenID", "@SectionID", "@UserID", "@Stat", "@StationID", "@RequestDate"}),
         saveStatRequest});
    registry.add({kStation, QStringLiteral("sp_Nurse_Get_RequestNum_ReferenceNum"),
                  params({"@IdNum", "@UserID", "@RequestNum", "@Mark"}), requestAndReference});
    // Covers the whole station and not one admission. A request leaves this list once it is
    // charged or its RecordStatus is filled.
    addQueryProcedure(
        kStation, QStringLiteral("spNurse_PrintToWard"),
        {QStringLiteral("@RequestDate"), QStringLiteral("@StationID")},
        QStringLiteral("SELECT RequestNum, IdNum, ItemID, Description FROM STATION..tbNurseLogBook "
                       "WHERE StationID = %2 AND RevenueID = 'LB' AND isnull(RecordStatus, '') = '' "
                       "AND isnull(ReferenceNum, '') = ''"),
        30);
    // Uses the same charging as the other departments but writes no work rows, and it is
    // registered under the laboratory's own database.
    registry.add(
        {kLaboratory, QStringLiteral("Lab_NurseCharging2"), params({"@IdNum"}),
         [](db::ProcContext& context) { return chargeDepartment(context, QStringLiteral("LB"), false); }});
    for (const char* dept : {"XR", "US", "CT", "HS"}) addCharging(dept);
    registry.add({kStation, QStringLiteral("sp_Nurse__GetLabStatRequest_RequestNumber"),
                  params({"@IdNum", "@UserID", "@ReferenceNum"}), labStatRequests});
    // Clears the form rows of one user. Lab_SaveRequestForm only adds rows, so those of an earlier
    // form stay until this procedure removes them.
    addQueryProcedure(kLaboratory, QStringLiteral("Lab_CleanUp_tbLabRequestForm"),
                      {QStringLiteral("@UserID")},
                      QStringLiteral("DELETE FROM LABORATORY..tbLabRequestForm WHERE UserID = %1"));
    registry.add(
        {kLaboratory, QStringLiteral("Lab_SaveRequestForm"),
         params({"@PatientType", "@ExamID", "@SpecimenID", "@UserID", "@SectionID", "@RequestBy", "@Stat",
                 "@AccountNum", "@RequestNum", "@DoctorCode", "@RequestDate", "@PrintedBy"}),
         saveLabRequestForm});
}

}  // namespace localdb
