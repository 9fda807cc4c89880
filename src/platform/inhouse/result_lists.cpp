// The result lists of the nursing-activity object: each department's
// results of an admission, read from the department's own tables.
#include "nursing_activity.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"

namespace inhouse {

namespace {

// The table name goes into the statement as it stands, so it must be one of the fixed names
// GetResults passes; only the admission number is quoted. The outer join keeps a result whose
// radiologist is not in the doctors' file, with the name fields NULL.
QString radiologyList(const QString& table, const QString& idNum) {
    return QStringLiteral(
               "SELECT R.Requestnum AS [TRANS. NO], R.Examination AS [EXAM. NAME], "
               "R.TransDate AS [TRANS. DATE], R.ResultDate AS [RESULT DATE], "
               "D.LastName AS [DR. LASTNAME], D.FirstName AS [DR. FIRSTNAME], "
               "D.MiddleName AS [Dr. MiddleName], R.Interpretation "
               "FROM RADIOLOGY..%1 R LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = "
               "R.RadiologistID "
               "WHERE R.IDNum = %2 ORDER BY R.TransDate, R.Requestnum")
        .arg(table, db::quote(idNum.trimmed()));
}

// One row an exam of a request, under the exam's name in the master list
// (the lines it reports carry their own names).
QString laboratoryList(const QString& idNum) {
    // A request whose exam reports five lines gives one row: the lines share request and exam, and
    // max() picks one value for the fields outside the grouping, for the date the latest. An exam
    // the master list does not describe falls back to the name on its lines.
    return QStringLiteral(
               "SELECT L.RequestNum, max(L.ResultDate) AS Resultdate, L.LabexamID AS LabExamID, "
               "isnull(E.Description, max(L.ExamName)) AS LabExam, "
               "isnull(S.SectionName, '') AS SectionName, max(L.ChargeSlip) AS Reference "
               "FROM LABORATORY..tbLabResult L "
               "LEFT OUTER JOIN BUILD_FILE..tbCoLabExam E ON E.LabexamID = L.LabexamID "
               "LEFT OUTER JOIN BUILD_FILE..tbCoLabSection S ON S.SectionCode = L.SectionCode "
               "WHERE L.IDNum = %1 AND L.Status = 'V' "
               "GROUP BY L.RequestNum, L.LabexamID, E.Description, S.SectionName "
               "ORDER BY max(L.ResultDate), L.RequestNum, L.LabexamID")
        .arg(db::quote(idNum.trimmed()));
}

}  // namespace

db::Recordset clsResults::GetResults(const QString& connectionString, const QString& idNum,
                                     const QString& kind) {
    if (!accept(connectionString)) throw db::Error(QStringLiteral("The result list has no connection."));
    QString sql;
    // The kind arrives as text: " 3 " reads as 3, and text that is no number reads as 0.
    switch (kind.trimmed().toInt()) {
        case kXray:
            sql = radiologyList(QStringLiteral("tbXRResult"), idNum);
            break;
        case kUltrasound:
            sql = radiologyList(QStringLiteral("tbUlResult"), idNum);
            break;
        case kCTScan:
            sql = radiologyList(QStringLiteral("tbCTResult"), idNum);
            break;
        case kLaboratory:
            sql = laboratoryList(idNum);
            break;
        default:
            // An unknown kind is an error, not an empty list, so it cannot pass for an admission
            // without results.
            throw db::Error(QStringLiteral("There is no result list of kind %1.").arg(kind));
    }
    return connection().execute(sql);
}

}  // namespace inhouse
