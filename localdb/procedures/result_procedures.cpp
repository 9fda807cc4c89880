// What the ward asks of the result departments: a radiology result's print
// fields and its print row, and an admission's laboratory results laid out
// by day.
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

#include <utility>
#include "platform/db/sqlite/procedures.h"

namespace localdb {

namespace {

// The print road numbers the departments 1 x-ray, 2 CT, 3 ultrasound; an
// unknown kind finds nothing.
QString radiologyTable(qint64 kind) {
    switch (kind) {
        case 1:
            return QStringLiteral("RADIOLOGY..tbXRResult");
        case 2:
            return QStringLiteral("RADIOLOGY..tbCTResult");
        case 3:
            return QStringLiteral("RADIOLOGY..tbUlResult");
        // Any number outside 1 to 3, zero included, gives an empty name, which radiologyResults
        // must test before it builds its SQL.
        default:
            return {};
    }
}

// Reads the print fields of one request from the table of its kind. The caller gets the same nine
// columns whatever the kind, so it may rely on their positions even when no row comes back.
db::ResultSet radiologyResults(db::ProcContext& context) {
    const QString table = radiologyTable(context.arg(QStringLiteral("@Kind")).toInt());
    // Trimmed before it is quoted, so that blanks around the number do not end up inside the
    // literal and spoil the comparison.
    const QString request = db::quote(context.text(QStringLiteral("@RequestNum")).trimmed());
    // An unknown kind still needs a real table for the statement to be valid: it borrows the x-ray
    // table and asks WHERE 1 = 0, which gives the columns without rows. Both values go into one
    // arg call, which fills them in a single pass; chained calls would expand a "%1" or "%2" typed
    // in the request number.
    return context.query(
        QStringLiteral("SELECT XrayNum, Interpretation, TelNum, ControlNum, Radiologist2, "
                       "Remarks, RadCode, Radiologist3, Radiologist4 FROM %1 WHERE %2")
            .arg(table.isEmpty() ? QStringLiteral("RADIOLOGY..tbXRResult") : table,
                 table.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("Requestnum = ") + request));
}

// The 24 values of the print row, in the order the callers send them.
const char* const kPrintColumns[] = {
    "PatientName",  "HospNum", "AttendingDoctor", "Examination", "CivilStatus",  "Age",
    "Sex",          "AdmNum",  "XrayNum",         "RoomID",      "TransDate",    "Interpretation",
    "Radiologist",  "Address", "TelNum",          "FilmNum",     "ControlNum",   "UserID",
    "Radiologist2", "Remarks", "Reserved",        "RadCode",     "Radiologist3", "Radiologist4"};

// The row is keyed trimmed, so the caller's delete and the template find it
// whatever blanks the chart's boxes carry.
db::ResultSet storePrintRow(db::ProcContext& context) {
    // The two lists grow in step, one entry in each per column, since the INSERT pairs them by
    // position. The column names come from kPrintColumns alone; what the caller sends reaches the
    // statement only as quoted values.
    QStringList columns, values;
    for (const char* column : kPrintColumns) {
        const QString name = QString::fromLatin1(column);
        QString value = context.text(QLatin1Char('@') + name);
        // The other values, the interpretation among them, are stored with whatever blanks they
        // were sent with.
        if (name == QLatin1String("UserID") || name == QLatin1String("AdmNum")) value = value.trimmed();
        columns << name;
        values << db::quote(value);
    }
    // One arg call with both lists, not two in a row: a report text holding "%2" would otherwise
    // be taken for a placeholder.
    context.exec(QStringLiteral("INSERT INTO RADIOLOGY..tbRadioResult (%1) VALUES (%2)")
                     .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
    return {};
}

// Begins at FROM so that a select list can be put before it. The condition matches that of
// sp_Nurse_GetPatient_LabResult_NormalValues below; the two must change together, or the list
// would hold results on days outside the span that labResultDays gives.
const QString kVerifiedResults =
    QStringLiteral("FROM LABORATORY..tbLabResult L WHERE L.IDNum = %1 AND L.Status = 'V'");

// The day columns of the tabular form: from the first result day to the
// last; no row for an admission without results.
db::ResultSet labResultDays(db::ProcContext& context) {
    const QString idNum = db::quote(context.text(QStringLiteral("@IdNum")).trimmed());
    // min and max without GROUP BY answer with one row even when no result matches, and both
    // values are then null.
    const db::ResultSet span =
        context.query(QStringLiteral("SELECT min(L.ResultDate) AS FirstDay, max(L.ResultDate) AS LastDay ") +
                      kVerifiedResults.arg(idNum));
    // The columns are set before the early return, so an admission without results still gets a
    // well-formed, empty set.
    db::ResultSet days;
    days.columns = {{QStringLiteral("maxcol"), db::Kind::Int},
                    {QStringLiteral("StartDate"), db::Kind::DateTime}};
    // The null test is what catches an admission without verified results, or one whose results
    // bear no date; the test for no rows comes first because front() on an empty list is
    // undefined.
    if (span.rows.empty() || span.rows.front().at(0).isNull()) return days;
    // Only the calendar day counts. A first result at 23:50 and a last one at 00:10 the next
    // morning are twenty minutes apart but need two day columns.
    const QDate first = span.rows.front().at(0).toDateTime().date();
    const QDate last = span.rows.front().at(1).toDateTime().date();
    // Both end days count, hence the + 1: from the 3rd to the 5th daysTo gives 2 and maxcol is 3,
    // and results of a single day give 1. StartDate is the start of the first day, not the time of
    // the first result.
    days.rows.push_back({db::Value(qint64(first.daysTo(last) + 1)), db::Value(first.startOfDay())});
    return days;
}

}  // namespace

void registerResultProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    registry.add({QStringLiteral("STATION"),
                  QStringLiteral("sp_Nurse_Get_RadiologyResults"),
                  {textParam("@RequestNum", 15), typedParam("@Kind", db::ParamType::Int)},
                  radiologyResults});
    // The parameters are built from the same array that storePrintRow walks, so each name it asks
    // for is declared. A name added to kPrintColumns must also be a column of
    // RADIOLOGY..tbRadioResult, and its place in the array is its place in the call.
    std::vector<db::ProcParam> printParams;
    for (const char* column : kPrintColumns)
        printParams.push_back(
            {QLatin1Char('@') + QString::fromLatin1(column), db::ParamType::VarChar, 8000, {}, false});
    registry.add(
        {QStringLiteral("RADIOLOGY"), QStringLiteral("SPRADIO_ResultPrint"), printParams, storePrintRow});
    registry.add({QStringLiteral("STATION"),
                  QStringLiteral("sp_Nurse_GetPatient_LabResult_MaxCol"),
                  {textParam("@IdNum", 15)},
                  labResultDays});
    // Grouped by section and, within it, by exam: the tabular form takes runs
    // of equal values as one section and one exam row.
    addQueryProcedure(
        QStringLiteral("STATION"), QStringLiteral("sp_Nurse_GetPatient_LabResult_NormalValues"),
        {QStringLiteral("@IdNum")},
        QStringLiteral(
            "SELECT isnull(S.SectionName, isnull(L.SectionCode, '')) AS Section, L.ExamName AS Exam, "
            "rtrim(isnull(L.NormalValues, '') + ' ' + isnull(L.Unit, '')) AS NormalValue, "
            "L.ResultDate AS Resultdate, L.Result, L.LabexamID AS LabExamID "
            "FROM LABORATORY..tbLabResult L "
            "LEFT OUTER JOIN BUILD_FILE..tbCoLabSection S ON S.SectionCode = L.SectionCode "
            "WHERE L.IDNum = %1 AND L.Status = 'V' "
            "ORDER BY isnull(S.SectionName, isnull(L.SectionCode, '')), L.ExamName, L.ResultDate"));
    // The heart station's exams and packages of an admission; a package's components stay inside it.
    addQueryProcedure(
        QStringLiteral("STATION"), QStringLiteral("Nurse_GetHrt"), {QStringLiteral("@IdNum")},
        QStringLiteral(
            "SELECT H.Requestnum AS [Request No.], H.Examination AS [EXAMINATION NAME], "
            "H.TransDate AS [TRANS. DATE], H.ResultDate AS [RESULT DATE], isnull(H.FormType, '') AS Form, "
            "H.AttendingDoctor AS [ATTN. DOCTOR], "
            "CASE WHEN D.DoctorID IS NULL THEN '' ELSE isnull(D.FirstName, '') + ' ' + "
            "isnull(D.MiddleName, '') + ' ' + isnull(D.LastName, '') + ', MD' END AS CARDIOLOGIST "
            "FROM RADIOLOGY..tbHSResult H LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D "
            "ON D.DoctorID = H.CardiologistID "
            "WHERE H.IDNum = %1 AND H.PackageRequest IS NULL ORDER BY H.TransDate, H.Requestnum"));
    // The counterpart of Nurse_GetHrt: that one lists the rows whose PackageRequest is null, this
    // one the components that carry the package's request number. The placeholders follow the
    // order of the parameter names, so %1 is the admission and %2 the package's request.
    addQueryProcedure(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_HS_Result_PackageExams"),
                      {QStringLiteral("@IdNum"), QStringLiteral("@RequestNum")},
                      QStringLiteral("SELECT isnull(FormType, '') AS FormType, Requestnum AS RequestNum "
                                     "FROM RADIOLOGY..tbHSResult WHERE IDNum = %1 AND PackageRequest = %2 "
                                     "ORDER BY Requestnum"));
    // There is no condition on ResultDate, so requests still without a result are listed too.
    addQueryProcedure(
        QStringLiteral("STATION"), QStringLiteral("Nurse_GetPT"), {QStringLiteral("@IdNum")},
        QStringLiteral(
            "SELECT RefNum AS [REF. NO], Requestnum AS [REQ. NO], Examination AS [EXAM. NAME], "
            "ResultDate AS [RESULT DATE], Result, InitialEvaluation AS INITIALEVALUATION, "
            "Endorsement FROM RADIOLOGY..tbPTResult WHERE IDNum = %1 ORDER BY ResultDate, RefNum"));
    // Nuclear medicine and pulmonary read alike, each its own department's rows.
    for (const auto& [name, department] :
         {std::pair{"Nurse_GetNuclear", "NM"}, std::pair{"Nurse_GetPulmo", "PF"}})
        addQueryProcedure(
            QStringLiteral("STATION"), QString::fromLatin1(name), {QStringLiteral("@IdNum")},
            QStringLiteral("SELECT R.Requestnum AS [TRANS. NO.], R.Examination AS [EXAM. NAME], "
                           "R.TransDate AS [TRANS. DATE], R.ResultDate AS [RESULT DATE], "
                           "D.LastName AS [DR. LASTNAME], D.FirstName AS [DR. FIRSTNAME], "
                           "D.MiddleName AS [Dr. MiddleName], R.Interpretation "
                           "FROM RADIOLOGY..tbDiagnosticResult R LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D "
                           "ON D.DoctorID = R.DoctorID WHERE R.IDNum = %1 AND R.Department = '") +
                QString::fromLatin1(department) + QStringLiteral("' ORDER BY R.TransDate, R.Requestnum"));
    // Lists the requests themselves, by request time, and has no result text or result date among
    // its columns.
    addQueryProcedure(
        QStringLiteral("STATION"), QStringLiteral("Nurse_GetNeuro"), {QStringLiteral("@IdNum")},
        QStringLiteral(
            "SELECT ItemCode AS Code, Examination AS Description, TransDate AS [Request Date/Time], "
            "ChargeSlip AS [Charge Slip], Requestnum AS [Request No.], Section, "
            "FileNumber AS [File Number] FROM RADIOLOGY..tbNeuroResult WHERE IDNum = %1 "
            "ORDER BY TransDate, Requestnum"));
}

}  // namespace localdb
