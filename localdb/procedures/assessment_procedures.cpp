// The procedures of the assessment slips: one line of an assessment written
// per call (the chart's, the clinical departments' and the walk-in's), the
// print rows of a slip, the revoke of a line, and the lists of lines with the
// cashier's status.
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {

const QString kStation = QStringLiteral("STATION");

QString literal(db::ProcContext& context, const char* name) {
    return db::sqlLiteral(context.arg(QString::fromLatin1(name)));
}

db::ProcParam optionalText(const char* name, int size) {
    db::ProcParam param = textParam(name, size);
    param.defaultValue = db::Value(QString());
    return param;
}

// The cashier reads the line with the name of what was assessed: a stock
// item, a service of the department, a doctor or an examination (the picker
// departments' by the department, their codes being theirs alone).
const QString kDescription = QStringLiteral(
    "coalesce((SELECT ItemName FROM INVENTORY..tbInvMaster WHERE ItemID = %1), "
    "(SELECT OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = %1), "
    "(SELECT rtrim(LastName) + ', ' + rtrim(FirstName) FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = %1), "
    "(SELECT Description FROM BUILD_FILE..tbCoLabExam WHERE LabexamID = %1), "
    "(SELECT Description FROM BUILD_FILE..tbCoXrayExam WHERE XrayexamID = %1), "
    "(SELECT Description FROM BUILD_FILE..tbCoUltraExam WHERE UltraexamID = %1), "
    "(SELECT Description FROM BUILD_FILE..tbCoOtherExam WHERE RevenueID = %2 AND ExamID = %1), '')");

// The station whose income the line is: that of the patient's room (in-house
// or out-patient), else, for the walk-in, the home station of the nurse who
// entered it. The call names no station, so it is found here.
const QString kStationOfLine = QStringLiteral(
    "coalesce((SELECT nullif(StationID, '') FROM PATIENT_DATA..tbPatient WHERE IDNum = %1), "
    "(SELECT nullif(StationID, '') FROM PATIENT_DATA..tbOutPatient WHERE IDNum = %1), "
    "(SELECT nullif(StationID, '') FROM STATION..tbNurseUsers WHERE EmployeeID = %2))");

// One line of an assessment; the walk-in's come with "CASH" for the admission.
db::ResultSet assessmentEntry(db::ProcContext& c) {
    const QString item = literal(c, "@ItemID");
    const QString department = literal(c, "@RevenueID");
    const QString idNum = literal(c, "@IdNum");
    const QString user = literal(c, "@UserID");
    c.exec(
        QStringLiteral(
            "INSERT INTO BILLING..tbCashAssessment (Refnum, IDNum, HospNum, PatientName, RevenueID, ItemID, "
            "Description, Quantity, Amount, TransDate, UserID, DoctorCode, DoctorName, Remarks, "
            "SpecimenCode, StationID) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, "
            "%15, %16)")
            .arg(literal(c, "@Refnum"), idNum, literal(c, "@HospNum"), literal(c, "@PatientName"), department,
                 item, kDescription.arg(item, department), literal(c, "@Quantity"), literal(c, "@Amount"),
                 literal(c, "@TransDate"), user, literal(c, "@DoctorCode"), literal(c, "@DoctorName"),
                 literal(c, "@Remarks"), literal(c, "@SpecimenCode"), kStationOfLine.arg(idNum, user)));
    return {};
}

std::vector<db::ProcParam> entryParams() {
    return {textParam("@HospNum", 15),      textParam("@IdNum", 15),
            textParam("@PatientName", 100), typedParam("@TransDate", db::ParamType::DateTime),
            textParam("@ItemID", 15),       typedParam("@Quantity", db::ParamType::Double),
            textParam("@Refnum", 15),       typedParam("@Amount", db::ParamType::Double),
            textParam("@UserID", 10),       textParam("@RevenueID", 2),
            textParam("@DoctorCode", 10),   textParam("@DoctorName", 100),
            optionalText("@Remarks", 500),  optionalText("@SpecimenCode", 10)};
}

// The slip's lines, afresh for the number: a re-print finds them as they stand.
db::ProcBody printAssessment(const QString& table) {
    return [table](db::ProcContext& c) {
        const QString number = db::quote(c.text(QStringLiteral("@Refnum")).trimmed());
        return c.inSavepoint([&] {
            c.exec(QStringLiteral("DELETE FROM STATION..%1 WHERE Refnum = %2").arg(table, number));
            c.exec(
                QStringLiteral("INSERT INTO STATION..%1 (Refnum, RevenueID, ItemID, Description, Quantity, "
                               "Amount, Remarks) SELECT Refnum, RevenueID, ItemID, Description, Quantity, "
                               "Amount, Remarks FROM BILLING..tbCashAssessment WHERE Refnum = %2 "
                               "AND isnull(RecordStatus, '') <> 'R' ORDER BY TransNum")
                    .arg(table, number));
            return db::ResultSet{};
        });
    };
}

// A line the cashier has processed, or one revoked already, stays as it is.
db::ResultSet revokeAssessment(db::ProcContext& c) {
    c.exec(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = 'R' WHERE IDNum = %1 AND "
                          "TransNum = %2 AND isnull(RecordStatus, '') NOT IN ('P', 'R')")
               .arg(db::quote(c.text(QStringLiteral("@IdNum")).trimmed()),
                    db::quote(c.text(QStringLiteral("@Line")).trimmed())));
    return {};
}

// One line per assessment line, its fields in the positions the assessment
// lists read them (the grid's column 0 is its own): 1 the line, 2 who entered
// it (the walk-in's list: the patient's name), 3 the department, 5 the
// amount, 6 the slip number, 9 when, 11 the cashier's status.
QString statusQuery(const QString& secondField, const QString& extraFields) {
    return QStringLiteral(
               "SELECT A.TransNum AS [LINE], %1, A.RevenueID AS [DEPT], A.ItemID AS [CODE], A.Amount AS "
               "[AMOUNT], A.Refnum AS [ASSESSMENT #], A.Quantity AS [QTY], A.Description AS [DESCRIPTION], "
               "A.TransDate AS [DATE/TIME], '' AS [OR #], CASE isnull(A.RecordStatus, '') WHEN 'R' THEN "
               "'REVOKED' WHEN 'P' THEN 'Given' ELSE 'Pending' END AS [STATUS]%2 "
               "FROM BILLING..tbCashAssessment A "
               "LEFT OUTER JOIN STATION..tbNurseUsers U ON U.EmployeeID = A.UserID "
               "WHERE A.IDNum = %3 AND isnull(A.Refnum, '') LIKE %4 + '%' "
               "ORDER BY A.TransDate DESC, A.TransNum DESC")
        .arg(secondField, extraFields, QStringLiteral("%1"), QStringLiteral("%2"));
}

const QString kEnteredBy =
    QStringLiteral("isnull(left(U.FirstName, 1) + '. ' + U.LastName, A.UserID) AS [ENTERED BY]");

db::ProcBody listOf(const QString& query) {
    return [query](db::ProcContext& c) {
        return c.query(fillPlaceholders(
            query, {{QStringLiteral("1"), db::quote(c.text(QStringLiteral("@IdNum")).trimmed())},
                    {QStringLiteral("2"), db::quote(c.text(QStringLiteral("@RefPrefix")).trimmed())}}));
    };
}

}  // namespace

void registerAssessmentProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    for (const char* name : {"sp_RUV_AssessmentEntry", "sp_ICU_AssessmentEntry"})
        registry.add({kStation, QString::fromLatin1(name), entryParams(), assessmentEntry});
    registry.add({kStation,
                  QStringLiteral("sp_RUV_PrintAssessment"),
                  {textParam("@Refnum", 15)},
                  printAssessment(QStringLiteral("tbRUVAssessPrint"))});
    registry.add({kStation,
                  QStringLiteral("sp_ICU_PrintAssessment"),
                  {textParam("@Refnum", 15)},
                  printAssessment(QStringLiteral("tbICUAssessPrint"))});
    for (const char* name :
         {"sp_RUV_Revoke_Assessment", "sp_Nurse_Revoke_Assessment", "sp_ICU_Revoke_Assessment"})
        registry.add({kStation,
                      QString::fromLatin1(name),
                      {textParam("@IdNum", 15), textParam("@Line", 15)},
                      revokeAssessment});

    const std::vector<db::ProcParam> list{textParam("@IdNum", 15), optionalText("@RefPrefix", 15)};
    registry.add({kStation, QStringLiteral("sp_RUV_AssessmentStatus"), list,
                  listOf(statusQuery(kEnteredBy, QString()))});
    registry.add({kStation, QStringLiteral("sp_ICU_AssessmentStatus"), list,
                  listOf(statusQuery(QStringLiteral("A.PatientName AS [PATIENT]"), QString()))});
    // The chart's request-status tab lists the slips as they are; the clinical
    // window, asking for its "SU" slips, reads each line's remarks as well.
    const QString plain = statusQuery(kEnteredBy, QString());
    const QString withRemarks =
        statusQuery(kEnteredBy, QStringLiteral(", isnull(A.Remarks, '') AS [REMARKS]"));
    registry.add({kStation, QStringLiteral("sp_Nurse_Clinical_AssessmentStatus"), list,
                  [plain, withRemarks](db::ProcContext& c) {
                      const bool slips = !c.text(QStringLiteral("@RefPrefix")).trimmed().isEmpty();
                      return listOf(slips ? withRemarks : plain)(c);
                  }});

    addQueryProcedure(
        kStation, QStringLiteral("sp_ICU_ChargingCodes"), {},
        QStringLiteral("SELECT RevenueID, ItemName FROM BUILD_FILE..tbCoRevenueCode "
                       "WHERE isnull(IsStationCharge, 0) = 1 OR isnull(StockCardRevenueID, '') <> '' "
                       "ORDER BY RevenueID"));
}

}  // namespace localdb
