// What the discharge list's neighbours ask of the database: a patient's
// discharge instructions and medication sheet (read and written), and the
// hemodialysis unit's requests (sent, listed and revoked).
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

#include <QDateTime>
#include <QStringList>

namespace localdb {

namespace {

// Answers named procedure calls with SQL of its own, in two separate groups. For the instruction
// sheet, the read returns a TransNum with the texts, and the caller hands that number back when
// saving so that updateInstructions can find the same row. For hemodialysis, a saved request is
// listed under its RequestNum, and the revoke takes that number. RecordStatus ties the last two
// together: the revoke changes only a row whose status is null or blank, and sets it to 'R', which
// the listing then leaves out. Nothing is kept in memory between calls, so the tables hold the
// whole state.
const QString kStation = QStringLiteral("STATION");
const QString kHemodialysis = QStringLiteral("HEMODIALYSIS");

// The dates the station sends, "mm/dd/yyyy hh:mm:ss AM/PM".
QDateTime stationDate(const QString& text) {
    // The AP part makes hh a twelve-hour value, so "02:05:00 PM" is read as 14:05:00. Outer blanks
    // are dropped first because the format has no room for them.
    const QDateTime when = QDateTime::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    // An empty or malformed text ends here. The exception carries the wording SQL Server itself
    // uses for a failed date conversion, so a caller sees the message it would get from the
    // server.
    if (!when.isValid())
        throw db::Error(
            QStringLiteral("Conversion failed when converting date and/or time from character string."));
    return when;
}

// One row for an admission that exists, whether or not the station wrote its
// sheet yet: empty texts and transaction 0 then, so the window never keeps
// the previous patient's entries.
const QString kInstructionsRecord =
    QStringLiteral("SELECT ") + civilStatusSql() + QStringLiteral(" AS CivilStatus, ") +
    QStringLiteral(
        "CASE upper(isnull(M.Sex, '')) WHEN 'M' THEN 'MALE' WHEN 'F' THEN 'FEMALE' ELSE '' END AS Sex, ") +
    patientAgeSql() + QStringLiteral(" AS Age, ") + doctorNameSql(QStringLiteral("A")) +
    QStringLiteral(" + CASE WHEN B.DoctorID IS NULL THEN '' ELSE ' / ' + ") +
    doctorNameSql(QStringLiteral("B")) +
    QStringLiteral(
        " END AS Physician, isnull(H.FinalDiagnosis, '') AS FinalDiagnosis, "
        "isnull(I.Instructions, '') AS Instructions, isnull(I.Medications, '') AS Medications, "
        "isnull(I.CheckUpTo, '') AS CheckUpTo, isnull(I.CheckUpInOn, '') AS CheckUpInOn, "
        "isnull(I.TransNum, 0) AS TransNum "
        "FROM PATIENT_DATA..tbPatient P "
        "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
        "LEFT OUTER JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = P.IDNum "
        "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor A ON A.DoctorID = P.AttendingDr1 "
        "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor B ON B.DoctorID = P.AttendingDr2 "
        "LEFT OUTER JOIN STATION..tbNurseDischargeInstructions I ON I.IDNum = P.IDNum "
        "WHERE P.IDNum = %1");

// These are the seven plain texts of the save, declared in this order. @Changed and @TransNum are
// not listed because they need another size and type; the registration appends them after these.
const char* const kInstructionsParams[] = {"@IDNum",     "@Instructions", "@Medications", "@EncodedBy",
                                           "@UpdatedBy", "@CheckUpTo",    "@CheckUpInOn"};

// Writes the admission's one sheet: the row of the transaction number read
// with the record, or the admission's row when another window wrote it
// meanwhile, or a new one.
db::ResultSet updateInstructions(db::ProcContext& context) {
    // Trims before quoting, so a field holding only blanks is stored as an empty text. The result
    // is a complete SQL literal, which is why the statements below put no quote marks around their
    // placeholders.
    const auto quoted = [&context](const char* name) {
        return db::quote(context.text(QString::fromLatin1(name)).trimmed());
    };
    const QString changed = context.text(QStringLiteral("@Changed")).trimmed();
    // The flag reaches the SQL as a bare 1 or 0. "True" in any letter case, "1" and "-1" (the
    // numeric value of True in Visual Basic) count as set; everything else, an empty text
    // included, becomes 0.
    const QString changedBit = changed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
                                       changed == QStringLiteral("1") || changed == QStringLiteral("-1")
                                   ? QStringLiteral("1")
                                   : QStringLiteral("0");
    const int transNum = context.arg(QStringLiteral("@TransNum")).toInt();
    return context.inSavepoint([&] {
        // The ORDER BY puts the row with the caller's number first and the highest number next.
        // With sheets 7 and 9 on file, a caller sending 7 gets 7, while one sending 0, read before
        // a sheet existed, gets 9. The IDNum filter stays in force throughout, so a number that
        // belongs to another admission is never picked.
        const db::ResultSet existing = context.query(
            QStringLiteral(
                "SELECT TOP 1 TransNum FROM STATION..tbNurseDischargeInstructions WHERE IDNum = %1 "
                "ORDER BY CASE WHEN TransNum = %2 THEN 0 ELSE 1 END, TransNum DESC")
                .arg(quoted("@IDNum"), QString::number(transNum)));
        if (existing.rows.empty()) {
            // All eight texts go into one arg() call, which fills the placeholders in a single
            // pass. Chained calls would search the text already inserted, and a typed "%5" in the
            // instructions would be replaced.
            context.exec(
                QStringLiteral("INSERT INTO STATION..tbNurseDischargeInstructions (IDNum, Instructions, "
                               "Medications, CheckUpTo, CheckUpInOn, EncodedBy, UpdatedBy, Changed, "
                               "TransDate) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, getdate())")
                    .arg(quoted("@IDNum"), quoted("@Instructions"), quoted("@Medications"),
                         quoted("@CheckUpTo"), quoted("@CheckUpInOn"), quoted("@EncodedBy"),
                         quoted("@UpdatedBy"), changedBit));
        } else {
            // Only UpdatedBy is set here: EncodedBy keeps the user who first wrote the sheet. The
            // row is addressed by the number just found, not by the one the caller sent, since the
            // two differ when the fallback row was chosen.
            context.exec(QStringLiteral("UPDATE STATION..tbNurseDischargeInstructions SET Instructions = %1, "
                                        "Medications = %2, CheckUpTo = %3, CheckUpInOn = %4, UpdatedBy = %5, "
                                        "Changed = %6, TransDate = getdate() WHERE TransNum = %7")
                             .arg(quoted("@Instructions"), quoted("@Medications"), quoted("@CheckUpTo"),
                                  quoted("@CheckUpInOn"), quoted("@UpdatedBy"), changedBit,
                                  existing.rows.front().at(0).toString()));
        }
        return db::ResultSet{};
    });
}

// All of these are registered as text, the two dates included, so saveHemodialysisRequest has to
// parse @TransDate and @HemoDate itself.
const char* const kHemoParams[] = {"@HospNum",    "@IDNum",     "@TransDate", "@Ward",       "@RoomID",
                                   "@Class",      "@HemoDate",  "@Duration",  "@Access",     "@Dialyzer",
                                   "@Consultant", "@Resident",  "@Diagnosis", "@Dialysate",  "@Heparin",
                                   "@Others",     "@Protamine", "@TransType", "@PatientType"};

db::ResultSet saveHemodialysisRequest(db::ProcContext& context) {
    // Unlike the helper in updateInstructions, this one keeps outer blanks: the texts are stored
    // just as they were sent.
    const auto quoted = [&context](const char* name) {
        return db::quote(context.text(QString::fromLatin1(name)));
    };
    // Both dates are parsed before any SQL is built, so a bad one throws and no request row is
    // written.
    const QDateTime requested = stationDate(context.text(QStringLiteral("@TransDate")));
    const QDateTime hemo = stationDate(context.text(QStringLiteral("@HemoDate")));
    // Joined, not filled in one by one, so a typed "%1" stays the text it is.
    const QStringList values{
        quoted("@HospNum"),   quoted("@IDNum"),     db::sqlDateTime(requested), quoted("@Ward"),
        quoted("@RoomID"),    quoted("@Class"),     db::sqlDateTime(hemo),      quoted("@Duration"),
        quoted("@Access"),    quoted("@Dialyzer"),  quoted("@Consultant"),      quoted("@Resident"),
        quoted("@Diagnosis"), quoted("@Dialysate"), quoted("@Heparin"),         quoted("@Others"),
        quoted("@Protamine"), quoted("@TransType"), quoted("@PatientType")};
    // The values are matched to the columns by position alone, so a column added here needs its
    // value at the same place in the list above. Several names differ between the two: @Ward fills
    // StationID, @Class PatientClass, @Access AccessType and @Protamine ProtamineSulfate.
    context.exec(
        QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemo_Communication (HospNum, IDNum, Transdate, "
                       "StationID, RoomID, PatientClass, HemoDate, Duration, AccessType, DialyzerID, "
                       "ConsultantID, ResidentID, Diagnosis, Dialysate, Heparin, Others, "
                       "ProtamineSulfate, TransType, PatientType) VALUES (") +
        values.join(QStringLiteral(", ")) + QLatin1Char(')'));
    return {};
}

// The requests of the station's patients in house that the unit has not
// revoked: the date sent, the request's key (column 2, which the revoke takes),
// the patient, and what was asked.
const QString kHemodialysisRequests = QStringLiteral(
    "SELECT H.IDNum AS [Adm. No.], H.RequestNum AS [Request No.], "
    "isnull(rtrim(M.LastName), '') + ', ' + isnull(rtrim(M.FirstName), '') + ' ' + "
    "isnull(rtrim(M.MiddleName), '') AS [Patient Name], H.Transdate AS [Date Requested], "
    "H.HemoDate AS [Hemodialysis Date], isnull(H.RoomID, '') AS Room, isnull(H.Duration, '') AS Duration, "
    "CASE H.AccessType WHEN '0' THEN 'AVF' WHEN '1' THEN 'AVS' WHEN '2' THEN 'FC' WHEN '3' THEN 'GRAFT' "
    "WHEN '4' THEN 'JC' WHEN '5' THEN 'SC' ELSE '' END AS [Access Type], "
    "isnull(D.Description, '') AS Dialyzer, "
    "CASE WHEN isnull(H.RecordStatus, '') = '' THEN 'PENDING' ELSE 'DONE' END AS Status "
    "FROM PATIENT_DATA..tbPatient P "
    "INNER JOIN HEMODIALYSIS..tbHemo_Communication H ON H.IDNum = P.IDNum "
    "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
    "LEFT OUTER JOIN HEMODIALYSIS..tbHemoDialyzer D ON D.DialyzerID = H.DialyzerID "
    "WHERE P.StationID IN (%S) AND P.DischDate IS NULL AND isnull(H.RecordStatus, '') <> 'R' "
    "ORDER BY H.Transdate, H.RequestNum");

}  // namespace

void registerDischargeListProcedures() {
    auto& registry = db::ProcedureRegistry::instance();

    // A single statement needs no function of its own: the one listed parameter fills the %1 of
    // the query. Procedures that branch or convert their input are added to the registry with a
    // handler instead.
    addQueryProcedure(kStation, QStringLiteral("sp_Nurse_Get_DischargeInstructions_MedicationsSheet"),
                      {QStringLiteral("@IDNum")}, kInstructionsRecord);

    std::vector<db::ProcParam> params;
    for (const char* name : kInstructionsParams) params.push_back(textParam(name, 4000));
    // The changed flag comes as the bare word True or False.
    params.push_back(textParam("@Changed", 5));
    // Sent back from the record the window read. Zero there means that no sheet was found at that
    // time.
    params.push_back(typedParam("@TransNum", db::ParamType::Int));
    registry.add({kStation, QStringLiteral("sp_Nurse_Update_DischargeInstructions_MedicationsSheet"), params,
                  updateInstructions});

    std::vector<db::ProcParam> hemo;
    for (const char* name : kHemoParams) hemo.push_back(textParam(name, 1000));
    registry.add(
        {kHemodialysis, QStringLiteral("sp_Save_Hemodialysis_Request"), hemo, saveHemodialysisRequest});

    registry.add({kHemodialysis,
                  QStringLiteral("sp_Get_Hemodialysis_Request"),
                  {textParam("@StationID")},
                  [](db::ProcContext& context) {
                      // The placeholder stands inside IN (...), so stationIdList has to deliver
                      // text that is valid between those parentheses.
                      return context.query(fillPlaceholders(
                          kHemodialysisRequests,
                          {{QStringLiteral("S"),
                            stationIdList(context, context.text(QStringLiteral("@StationID")))}}));
                  }});

    // A request the unit has taken up already stays as it is.
    addQueryProcedure(kHemodialysis, QStringLiteral("sp_Revoke_Hemodialysis_Request"),
                      {QStringLiteral("@RequestNum")},
                      QStringLiteral("UPDATE HEMODIALYSIS..tbHemo_Communication SET RecordStatus = 'R', "
                                     "RevokeDate = getdate() WHERE RequestNum = %1 "
                                     "AND isnull(RecordStatus, '') = ''"));
}

}  // namespace localdb
