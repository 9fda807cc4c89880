// The procedures of the discharge orders, transfers, notices, the discharge list and instructions.
//
// The discharge order is one notice row per admission: the station sends it
// ("F"), Billing prints the processing sheet ("P"), a revoke takes it away so
// that a new order can be sent. A room transfer moves the admission at once;
// a move to another station leaves a notice that station confirms or revokes.
#include "procedure_helpers.h"
#include "procedures.h"

#include "platform/db/sql_text.h"
#include "platform/db/sqlite/procedures.h"
#include "platform/inhouse/log_book_status.h"

namespace localdb {

namespace {

// Carries a patient's discharge notice, diet orders, room moves and maintained room through their
// states by running SQL for named procedures. Status columns decide what a later call may do: a
// notice sent as 'F' becomes 'P' when Billing prints it, and Billing's revoke then leaves it
// alone. A room transfer updates the admission first and adds a row to the transfer table only
// when the station changes; pendingNotices lists such rows while their status is null or blank. A
// maintained room is active while its status is null or 'A', and a release sets it to 'X'.
const QString kStation = QStringLiteral("STATION");

// Keeps the text exactly as sent, outer blanks included, which suits remarks and diagnoses. The
// result is a whole SQL literal, so the templates carry no quote marks around their placeholders.
QString quoted(db::ProcContext& context, const char* name) {
    return db::quote(context.text(QString::fromLatin1(name)));
}

// For codes and keys that are compared with stored values, where a stray leading blank would make
// the match fail.
QString trimmedQuoted(db::ProcContext& context, const char* name) {
    return db::quote(context.text(QString::fromLatin1(name)).trimmed());
}

// Takes the typed argument and not its text, so sqlLiteral can write it according to its type. The
// parameter therefore has to be declared as DateTime at registration.
QString dateLiteral(db::ProcContext& context, const char* name) {
    return db::sqlLiteral(context.arg(QString::fromLatin1(name)));
}

// Shared by the two check procedures registered below, so a change here alters both answers. The
// newest notice comes first, which lets a caller rely on the first row even if an admission has
// several.
const QString kNoticeColumns = QStringLiteral(
    "SELECT RecordStatus, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees, "
    "Remarks, NoticeDate AS Noticedate FROM STATION..tbNurseDischargeNotice WHERE IDNum = %1 "
    "ORDER BY TransNum DESC");

// The four dates are declared as DateTime because sendNotice passes them through dateLiteral.
// @RecordStatus has room for one character, enough for codes such as 'F' and 'P'.
const std::vector<db::ProcParam> kSendNoticeParams{textParam("@IdNum", 15),
                                                   textParam("@UserID", 10),
                                                   typedParam("@NoticeDate", db::ParamType::DateTime),
                                                   typedParam("@OrderedDate", db::ParamType::DateTime),
                                                   typedParam("@BillUpTo", db::ParamType::DateTime),
                                                   typedParam("@OperationDate", db::ParamType::DateTime),
                                                   textParam("@FinalDiagnosis", 2000),
                                                   textParam("@Procedures", 2000),
                                                   textParam("@MedicalFees", 2000),
                                                   textParam("@Remarks", 2000),
                                                   textParam("@RecordStatus", 1),
                                                   textParam("@PatientName", 100),
                                                   textParam("@PatientType", 1)};

// One notice per admission: a new order replaces what the last one said.
// Without a procedure there was no operation, whatever date came with it.
db::ResultSet sendNotice(db::ProcContext& context) {
    const QString idNum = trimmedQuoted(context, "@IdNum");
    // A text of blanks counts as no procedure. OperationDate is then written as NULL even when the
    // caller sent a date, so the notice cannot show an operation date without an operation.
    const bool operated = !context.text(QStringLiteral("@Procedures")).trimmed().isEmpty();
    // Thirteen values are more than one QString::arg call accepts, so they go by letter. The
    // letters do not always follow the column names: R is Procedures, M is Remarks, P is
    // OperationDate and D is FinalDiagnosis. Check this table before editing the INSERT.
    const QHash<QString, QString> values{
        {QStringLiteral("I"), idNum},
        {QStringLiteral("U"), quoted(context, "@UserID")},
        {QStringLiteral("N"), dateLiteral(context, "@NoticeDate")},
        {QStringLiteral("O"), dateLiteral(context, "@OrderedDate")},
        {QStringLiteral("B"), dateLiteral(context, "@BillUpTo")},
        {QStringLiteral("P"), operated ? dateLiteral(context, "@OperationDate") : QStringLiteral("NULL")},
        {QStringLiteral("D"), quoted(context, "@FinalDiagnosis")},
        {QStringLiteral("R"), quoted(context, "@Procedures")},
        {QStringLiteral("F"), quoted(context, "@MedicalFees")},
        {QStringLiteral("M"), quoted(context, "@Remarks")},
        {QStringLiteral("S"), quoted(context, "@RecordStatus")},
        {QStringLiteral("A"), quoted(context, "@PatientName")},
        {QStringLiteral("T"), quoted(context, "@PatientType")},
    };
    // Has to run before the insert. Both rows carry the same IDNum, so in the opposite order the
    // delete would take the new notice as well.
    context.exec(fillPlaceholders(
        QStringLiteral("DELETE FROM STATION..tbNurseDischargeNotice WHERE IDNum = %I"), values));
    // StationID comes from the admission's own row, not from the caller, so the notice belongs to
    // the station the patient is in at that moment. If no such admission is found, the subquery
    // gives NULL and isnull turns it into an empty text.
    context.exec(fillPlaceholders(
        QStringLiteral(
            "INSERT INTO STATION..tbNurseDischargeNotice (IDNum, RecordStatus, NoticeDate, UserID, "
            "StationID, "
            "OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees, Remarks, "
            "PatientName, PatientType) SELECT %I, %S, %N, %U, "
            "isnull((SELECT StationID FROM PATIENT_DATA..tbPatient WHERE IDNum = %I), ''), %O, %B, %P, %R, "
            "%D, "
            "%F, %M, %A, %T"),
        values));
    return {};
}

// Billing's side of the road in the embedded hospital: the processing sheet
// printed, the bill good up to now.
db::ResultSet printProcessingSheet(db::ProcContext& context) {
    // The status test makes a second print harmless to the first: the row is already 'P', nothing
    // matches, and GoodUpTo keeps the time of the first printing. An admission without an 'F'
    // notice is left unchanged and no error is raised.
    context.exec(QStringLiteral("UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = 'P', GoodUpTo = "
                                "getdate() WHERE IDNum = %1 AND RecordStatus = 'F'")
                     .arg(trimmedQuoted(context, "@IdNum")));
    return {};
}

// Writes the diet twice, for two uses: tbNurseDietOrder gains a row with every call and so keeps
// the sequence of orders, while tbPatient2 holds just the latest diet and its remarks.
db::ResultSet appendDiet(db::ProcContext& context) {
    const QHash<QString, QString> values{
        {QStringLiteral("I"), quoted(context, "@IdNum")},
        {QStringLiteral("H"), quoted(context, "@HospNum")},
        {QStringLiteral("D"), quoted(context, "@DietID")},
        {QStringLiteral("T"), dateLiteral(context, "@TransDate")},
        {QStringLiteral("R"), quoted(context, "@Remarks")},
        {QStringLiteral("U"), quoted(context, "@UserName")},
        {QStringLiteral("E"), quoted(context, "@ExtraMeal")},
    };
    context.exec(fillPlaceholders(
        QStringLiteral("INSERT INTO STATION..tbNurseDietOrder (IDNum, HospNum, DietID, TransDate, Remarks, "
                       "UserName, ExtraMeal) VALUES (%I, %H, %D, %T, %R, %U, %E)"),
        values));
    // Overwrites the diet stored with the admission. Date, user and extra meal are not copied
    // here; they can be read only from the order row above.
    context.exec(fillPlaceholders(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = %D, DietRemarks = %R WHERE IDNum = %I"),
        values));
    return {};
}

// The admission moves at once; a move to another station also waits there
// as a notice until that station confirms or revokes it.
db::ResultSet roomTransfer(db::ProcContext& context) {
    // The order matters: the old room and station are read before the updates overwrite them,
    // because the transfer row needs both ends of the move.
    const QString idNum = trimmedQuoted(context, "@IdNum");
    const QString roomID = trimmedQuoted(context, "@RoomID");
    const db::ResultSet room = context.query(
        QStringLiteral("SELECT StationID FROM BUILD_FILE..tbCoRoom WHERE RoomID = %1").arg(roomID));
    // The columns are read by position further down: 0 is HospNum, 1 the old RoomID and 2 the old
    // StationID. Changing their order here would record wrong origins.
    const db::ResultSet admission = context.query(
        QStringLiteral("SELECT HospNum, RoomID, StationID FROM PATIENT_DATA..tbPatient WHERE IDNum = %1")
            .arg(idNum));
    // The admission system moves only an admission it has into a room it has.
    if (room.rows.empty() || admission.rows.empty()) return {};
    // The new station is derived from the room, so a caller cannot send a room together with a
    // station it does not belong to.
    const QString newStation = room.rows[0][0].toString().trimmed();
    const QString oldStation = admission.rows[0][2].toString().trimmed();
    // R and S are the destination room and station, O and Q the original ones. The old values come
    // from the admission row read above, before it is changed.
    const QHash<QString, QString> values{
        {QStringLiteral("I"), idNum},
        {QStringLiteral("R"), roomID},
        {QStringLiteral("S"), db::quote(newStation)},
        {QStringLiteral("H"), db::quote(admission.rows[0][0].toString())},
        {QStringLiteral("O"), db::quote(admission.rows[0][1].toString())},
        {QStringLiteral("Q"), db::quote(oldStation)},
        {QStringLiteral("D"), dateLiteral(context, "@TransferDate")},
        {QStringLiteral("U"), quoted(context, "@UserID")},
        {QStringLiteral("A"), db::sqlLiteral(context.arg(QStringLiteral("@RoomRate")))},
    };
    // Room and station are held in both tbPatient and tbPatient2. The two updates belong together,
    // or readers of one table would see the patient in a different room from readers of the other.
    context.exec(fillPlaceholders(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = %R, StationID = %S WHERE IDNum = %I"),
        values));
    context.exec(fillPlaceholders(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET RoomID = %R, StationID = %S WHERE IDNum = %I"),
        values));
    // Compared without regard to case, on trimmed codes: "icu" and "ICU " are the same station, so
    // a move between their rooms writes no transfer row. The insert sets no RecordStatus, the
    // column pendingNotices tests for null or blank.
    if (newStation.compare(oldStation, Qt::CaseInsensitive) != 0)
        context.exec(fillPlaceholders(
            QStringLiteral("INSERT INTO PATIENT_DATA..tbRoom_Transfer_Communication (IDNum, HospNum, "
                           "OriginalRoomID, DestinationRoomID, OriginalStationID, DestinationStationID, "
                           "RequestDate, RequestBy, RoomRate) VALUES (%I, %H, %O, %R, %Q, %S, %D, %U, %A)"),
            values));
    return {};
}

// The eleven columns the notices window binds, in its order: name, hospital
// number, admission, when, from, to, rate, who asked, old station, new
// station, the transfer number.
const QString kNoticeList = QStringLiteral(
    "SELECT isnull(M.LastName, '') + ', ' + isnull(M.FirstName, '') + ' ' + isnull(M.MiddleName, '') AS "
    "PatientName, T.HospNum, T.IDNum, T.RequestDate, T.OriginalRoomID, T.DestinationRoomID, T.RoomRate, "
    "T.RequestBy, isnull(O.Station, T.OriginalStationID) AS OldStation, "
    "isnull(N.Station, T.DestinationStationID) AS NewStation, T.TransNum "
    "FROM PATIENT_DATA..tbRoom_Transfer_Communication T "
    "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = T.HospNum "
    "LEFT JOIN BUILD_FILE..tbCoStation O ON O.StationID = T.OriginalStationID "
    "LEFT JOIN BUILD_FILE..tbCoStation N ON N.StationID = T.DestinationStationID WHERE ");

// Kind 1: the moves into this station; any other kind: those it sent
// elsewhere. Unanswered is a status NULL or blank: two halves, each found
// through the index on station and status, not the station's years of answers.
db::ResultSet pendingNotices(db::ProcContext& context) {
    const QString station = quoted(context, "@StationID");
    // A caller that leaves @Kind out gets the incoming list, because the registration gives it the
    // default 1.
    const bool incoming = context.arg(QStringLiteral("@Kind")).toInt() == 1;
    // The second test keeps out moves that start and end in the same station. Its isnull is needed
    // because a NULL station compared with <> is never true in SQL, and the row would silently
    // drop out. The single arg() call fills both occurrences of %1.
    const QString stations =
        (incoming
             ? QStringLiteral("T.DestinationStationID = %1 AND isnull(T.OriginalStationID, '') <> %1 AND ")
             : QStringLiteral("T.OriginalStationID = %1 AND isnull(T.DestinationStationID, '') <> %1 AND "))
            .arg(station);
    // The two halves cannot overlap, since a status is either NULL or blank, so UNION ALL gives no
    // duplicates. ORDER BY 4, 11 counts columns of kNoticeList: RequestDate, then TransNum to
    // settle equal dates. Moving a column in that list means changing these numbers.
    return context.query(kNoticeList + stations + QStringLiteral("T.RecordStatus IS NULL UNION ALL ") +
                         kNoticeList + stations + QStringLiteral("T.RecordStatus = '' ORDER BY 4, 11"));
}

// Starts at FROM so that the caller can choose what to select. A NULL status counts as active, and
// the same test is written out in the statements that release, change and show the room; they must
// agree on which row is meant.
const QString kActiveMaintainedRoom =
    QStringLiteral("FROM STATION..tbNurseMaintainedRoom WHERE IDNum = %1 AND isnull(Status, 'A') = 'A'");

// A release ends the admission's maintained room; none to end is no fault.
db::ResultSet releaseMaintainedRoom(db::ProcContext& context) {
    // The placeholders are numbered by argument and not by place in the text: %1, the admission,
    // stands last. After the update the status is 'X', so a repeated release matches nothing and
    // the first release date and code remain.
    context.exec(QStringLiteral("UPDATE STATION..tbNurseMaintainedRoom SET Status = 'X', ReleaseCode = %2, "
                                "ReleasedBy = %3, ReleaseDate = getdate() WHERE IDNum = %1 AND "
                                "isnull(Status, 'A') = 'A'")
                     .arg(trimmedQuoted(context, "@IdNum"), trimmedQuoted(context, "@Code"),
                          trimmedQuoted(context, "@UserID")));
    return {};
}

// Keeps an admission to one active room: an active row is changed in place and holds on to its
// StartDate, and a new row starting now is added only when there is none. A released row is never
// reopened.
db::ResultSet changeMaintainedRoom(db::ProcContext& context) {
    const QHash<QString, QString> values{
        {QStringLiteral("I"), trimmedQuoted(context, "@IdNum")},
        {QStringLiteral("R"), trimmedQuoted(context, "@RoomID")},
        {QStringLiteral("S"), trimmedQuoted(context, "@StationID")},
        {QStringLiteral("A"), QString::number(context.arg(QStringLiteral("@RoomRate")).toInt())},
        {QStringLiteral("U"), trimmedQuoted(context, "@UserID")},
    };
    // count(*) returns one row even when nothing matches, so reading rows[0][0] below needs no
    // check for an empty result.
    const db::ResultSet active = context.query(QStringLiteral("SELECT count(*) ") +
                                               kActiveMaintainedRoom.arg(values[QStringLiteral("I")]));
    // The update repeats the condition of the count, so it touches exactly the rows that were
    // counted. Released rows of the same admission keep their old room and rate.
    if (active.rows[0][0].toInt() > 0)
        context.exec(fillPlaceholders(
            QStringLiteral(
                "UPDATE STATION..tbNurseMaintainedRoom SET RoomID = %R, StationID = %S, RoomRate = %A, "
                "UserID = %U WHERE IDNum = %I AND isnull(Status, 'A') = 'A'"),
            values));
    else
        context.exec(fillPlaceholders(
            QStringLiteral("INSERT INTO STATION..tbNurseMaintainedRoom (IDNum, RoomID, Status, StartDate, "
                           "StationID, RoomRate, UserID) VALUES (%I, %R, 'A', getdate(), %S, %A, %U)"),
            values));
    return {};
}

}  // namespace

void registerDischargeProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    // Two procedure names share one query, so callers of either see the same notice columns in the
    // same order.
    addQueryProcedure(kStation, QStringLiteral("Nurse_CheckDcrNotice"), {QStringLiteral("@IdNum")},
                      kNoticeColumns);
    addQueryProcedure(kStation, QStringLiteral("Nurse_CheckDischargeNotice"), {QStringLiteral("@IdNum")},
                      kNoticeColumns);
    registry.add({kStation, QStringLiteral("Nurse_SendDcrNotice"), kSendNoticeParams, sendNotice});
    // Billing takes back an order it has not printed; a printed one stands.
    addQueryProcedure(QStringLiteral("BILLING"), QStringLiteral("sp_Billing_RevokeHBPS"),
                      {QStringLiteral("@IdNum")},
                      QStringLiteral("DELETE FROM STATION..tbNurseDischargeNotice WHERE IDNum = %1 AND "
                                     "isnull(RecordStatus, '') NOT IN ('P', 'Y')"));
    registry.add({QStringLiteral("BILLING"),
                  QStringLiteral("sp_Billing_PrintProcessingSheet"),
                  {textParam("@IdNum", 15)},
                  printProcessingSheet});
    registry.add({kStation,
                  QStringLiteral("Nurse_AppendDiet"),
                  {textParam("@IdNum", 15), textParam("@HospNum", 10), textParam("@DietID", 10),
                   typedParam("@TransDate", db::ParamType::DateTime), textParam("@Remarks", 200),
                   textParam("@UserName", 100), textParam("@ExtraMeal", 1)},
                  appendDiet});
    // The meaning of "pending" comes from the shared log book condition and is not spelled out
    // here, so this list follows any change made to that rule.
    addQueryProcedure(kStation, QStringLiteral("List_PendingRequest"), {QStringLiteral("@IdNum")},
                      QStringLiteral("SELECT RequestNum, RevenueID, Description FROM STATION..tbNurseLogBook "
                                     "WHERE IdNum = %1 AND ") +
                          inhouse::log_book::pendingCondition(QStringLiteral("RecordStatus")));
    // The rate is declared as Money and written through sqlLiteral, while the maintained room
    // procedures below take theirs as a whole number.
    registry.add({QStringLiteral("PATIENT_DATA"),
                  QStringLiteral("sp_Adm_RoomTransfer"),
                  {textParam("@IdNum", 15), textParam("@RoomID", 10),
                   typedParam("@TransferDate", db::ParamType::DateTime), textParam("@UserID", 10),
                   typedParam("@RoomRate", db::ParamType::Money), textParam("@Flag", 1)},
                  roomTransfer});
    registry.add(
        {kStation,
         QStringLiteral("sp_Nurse_Process_Pending_NotificationOfRoomTransfer"),
         {textParam("@StationID", 10), {QStringLiteral("@Kind"), db::ParamType::Int, 0, db::Value(1), false}},
         pendingNotices});
    // Shows the station's name, or its code when tbCoStation has no entry for it; the LEFT JOIN
    // keeps the room in the answer in that case. No rows means the admission has no active
    // maintained room.
    addQueryProcedure(
        kStation, QStringLiteral("sp_Nurse_Check_Maintained_Room"), {QStringLiteral("@IdNum")},
        QStringLiteral("SELECT R.RoomID AS OldRoomID, isnull(S.Station, R.StationID) AS Station, "
                       "R.RoomRate, R.IDNum, R.StartDate FROM STATION..tbNurseMaintainedRoom R "
                       "LEFT JOIN BUILD_FILE..tbCoStation S ON S.StationID = R.StationID "
                       "WHERE R.IDNum = %1 AND isnull(R.Status, 'A') = 'A'"));
    registry.add({kStation,
                  QStringLiteral("sp_Nurse_Update_Maintained_Room"),
                  {textParam("@IdNum", 15), textParam("@UserID", 10), textParam("@Code", 1)},
                  releaseMaintainedRoom});
    registry.add(
        {kStation,
         QStringLiteral("sp_Nurse_Change_Maintained_Room"),
         {textParam("@IdNum", 15), textParam("@RoomID", 10), textParam("@StationID", 10),
          typedParam("@RoomRate", db::ParamType::Int), textParam("@UserID", 10), textParam("@OldRoomID", 10)},
         changeMaintainedRoom});
}

}  // namespace localdb
