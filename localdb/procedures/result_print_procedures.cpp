// What the station asks of the result departments beyond the chart: the
// radiology examinations of a patient by hospital number, the verified
// results of the station's patients still waiting to be printed, and the
// mark that one was printed.
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {

const QString kStation = QStringLiteral("STATION");

// As the chart's header writes it.
const QString kPatientName = QStringLiteral(
    "isnull(rtrim(M.LastName), '') + ' ,' + isnull(rtrim(M.FirstName), '') + ' ' + "
    "isnull(rtrim(M.MiddleName), '')");
const QString kAge = patientAgeSql();
const QString kCivilStatus = civilStatusSql();

QString doctorName(const QString& alias) {
    return doctorNameSql(alias);
}

// The station's patients in house: their waiting results are the station's to print.
const QString kInHouse = QStringLiteral("P.StationID IN (%S) AND P.DischDate IS NULL");

QString notPrinted(const QString& request, const QString& department) {
    return QStringLiteral(
               "NOT EXISTS (SELECT 1 FROM STATION..tbNurseResultPrinted X WHERE X.RequestNum = %1 "
               "AND X.DepartmentID = '%2')")
        .arg(request, department);
}

struct Radiology {
    const char* table;
    const char* department;
};

// The print road's kinds: 1 x-ray, 2 CT, 3 ultrasound.
const Radiology* radiologyOfKind(qint64 kind) {
    static const Radiology kinds[] = {
        {"RADIOLOGY..tbXRResult", "XR"}, {"RADIOLOGY..tbCTResult", "CT"}, {"RADIOLOGY..tbUlResult", "US"}};
    return kind >= 1 && kind <= 3 ? &kinds[kind - 1] : nullptr;
}

// `joins` brings what the list shows beside the reading.
QString radiologyWaiting(const Radiology& radiology, const QString& joins = QString()) {
    return QStringLiteral(" FROM PATIENT_DATA..tbPatient P INNER JOIN %1 R ON R.IDNum = P.IDNum ")
               .arg(QLatin1String(radiology.table)) +
           joins + QStringLiteral(" WHERE ") + kInHouse +
           QStringLiteral(" AND R.ResultDate IS NOT NULL AND ") +
           notPrinted(QStringLiteral("R.Requestnum"), QLatin1String(radiology.department));
}

QString labLines(const QString& joins = QString()) {
    return QStringLiteral(
               " FROM PATIENT_DATA..tbPatient P INNER JOIN LABORATORY..tbLabResult L ON L.IDNum = P.IDNum ") +
           joins + QStringLiteral(" WHERE ") + kInHouse + QStringLiteral(" AND L.Status = 'V'");
}

QString labLinesWaiting() {
    return labLines() + QStringLiteral(" AND ") +
           notPrinted(QStringLiteral("L.RequestNum"), QStringLiteral("LB"));
}

// The station's patients in house as the lists show them, worked out once a
// patient, not once a result. Grouped by every column the name and the age
// read, which also keeps the set apart for the join to find a patient by
// admission.
QString inHousePatients() {
    return QStringLiteral("(SELECT P.IDNum, ") + kPatientName +
           QStringLiteral(
               " AS [Patient Name], isnull(P.HospNum, '') AS [Hosp. No.], "
               "isnull(P.RoomID, '') AS Room, isnull(M.Sex, '') AS Sex, ") +
           kAge +
           QStringLiteral(
               " AS Age FROM PATIENT_DATA..tbPatient P "
               "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum WHERE ") +
           kInHouse +
           QStringLiteral(
               " GROUP BY P.IDNum, P.HospNum, P.RoomID, M.LastName, M.FirstName, M.MiddleName, "
               "M.Sex, M.BirthDate) PT");
}

// Columns 1 to 6 are what the print window reads: name, exam, date, charge
// slip, request, admission; the patient's details follow for the result form.
// A request is printed whole, so it is asked once a request (HAVING), not
// once a line.
db::ResultSet labWaiting(db::ProcContext& context) {
    const QString query =
        QStringLiteral(
            "SELECT PT.[Patient Name], Q.Examination, Q.ResultDate AS [Result Date], "
            "Q.ChargeSlip AS [Slip No.], Q.RequestNum AS [Req. No.], Q.IDNum AS [Adm. No.], "
            "PT.[Hosp. No.], PT.Room, PT.Sex, PT.Age "
            "FROM (SELECT L.IDNum, L.RequestNum, isnull(L.ChargeSlip, '') AS ChargeSlip, "
            "min(isnull(E.Description, L.ExamName)) AS Examination, max(L.ResultDate) AS ResultDate") +
        labLines(QStringLiteral("LEFT OUTER JOIN BUILD_FILE..tbCoLabExam E ON E.LabexamID = L.LabexamID")) +
        QStringLiteral(" GROUP BY L.IDNum, L.RequestNum, isnull(L.ChargeSlip, '') HAVING ") +
        notPrinted(QStringLiteral("L.RequestNum"), QStringLiteral("LB")) + QStringLiteral(") Q INNER JOIN ") +
        inHousePatients() + QStringLiteral(" ON PT.IDNum = Q.IDNum ORDER BY Q.ResultDate, Q.RequestNum");
    return context.query(fillPlaceholders(
        query, {{QStringLiteral("S"), stationIdList(context, context.text(QStringLiteral("@StationID")))}}));
}

// Columns as the radiology print reads them: 1 name, 2 exam, 3 date, 4 the
// film (shown only), 5 request, 6 admission, 7 hospital number, 8 room, 9 sex,
// 10 age, 11 address, 12 civil status, 13 attending doctor, 14 reader.
db::ResultSet radiologyWaitingList(db::ProcContext& context) {
    const Radiology* radiology = radiologyOfKind(context.arg(QStringLiteral("@Kind")).toInt());
    const Radiology& read = radiology ? *radiology : *radiologyOfKind(1);
    const QString query =
        QStringLiteral("SELECT ") + kPatientName +
        QStringLiteral(
            " AS [Patient Name], R.Examination, R.TransDate AS [Trans. Date], "
            "isnull(R.XrayNum, '') AS [Film No.], R.Requestnum AS [Req. No.], R.IDNum AS [Adm. No.], "
            "isnull(P.HospNum, '') AS [Hosp. No.], "
            "isnull(P.RoomID, '') AS Room, isnull(M.Sex, '') AS Sex, ") +
        kAge + QStringLiteral(" AS Age, isnull(M.Address, '') AS Address, ") + kCivilStatus +
        QStringLiteral(" AS [Civil Status], ") + doctorName(QStringLiteral("A")) +
        QStringLiteral(" AS [Attending Doctor], ") + doctorName(QStringLiteral("D")) +
        QStringLiteral(" AS [Read By]") +
        radiologyWaiting(
            read,
            QStringLiteral("LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                           "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor A ON A.DoctorID = P.AttendingDr1 "
                           "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = R.RadiologistID")) +
        (radiology ? QString() : QStringLiteral(" AND 1 = 0")) +
        QStringLiteral(" ORDER BY R.ResultDate, R.Requestnum");
    return context.query(fillPlaceholders(
        query, {{QStringLiteral("S"), stationIdList(context, context.text(QStringLiteral("@StationID")))}}));
}

// One row a department with results waiting; none when nothing waits.
// Asked every five seconds, and with every result printed it reads each of
// the station's requests against the whole print record, so the answer is
// kept while no database has changed.
db::ResultSet anyWaiting(db::ProcContext& context) {
    return context.keptAnswer(QStringLiteral("sp_Nurse_Get_ResultsAutoPrint"), [&context] {
        QStringList departments{QStringLiteral("SELECT 'LB' AS Department WHERE EXISTS (SELECT 1") +
                                labLinesWaiting() + QLatin1Char(')')};
        for (qint64 kind = 1; kind <= 3; ++kind) {
            const Radiology& radiology = *radiologyOfKind(kind);
            departments << QStringLiteral("SELECT '%1' WHERE EXISTS (SELECT 1")
                                   .arg(QLatin1String(radiology.department)) +
                               radiologyWaiting(radiology) + QLatin1Char(')');
        }
        return context.query(fillPlaceholders(
            departments.join(QStringLiteral(" UNION ALL ")),
            {{QStringLiteral("S"), stationIdList(context, context.text(QStringLiteral("@StationID")))}}));
    });
}

// Printing twice marks once: the first print's date stays.
db::ResultSet markPrinted(db::ProcContext& context) {
    const QString request = db::quote(context.text(QStringLiteral("@RequestNum")).trimmed());
    const QString department = db::quote(context.text(QStringLiteral("@DepartmentID")).trimmed());
    context.exec(
        QStringLiteral("INSERT INTO STATION..tbNurseResultPrinted (RequestNum, DepartmentID, PrintDate) "
                       "SELECT %1, %2, getdate() WHERE NOT EXISTS (SELECT 1 FROM "
                       "STATION..tbNurseResultPrinted WHERE RequestNum = %1 AND DepartmentID = %2)")
            .arg(request, department));
    return {};
}

QString inquiryOf(const char* table) {
    return QStringLiteral(
               "SELECT R.Requestnum AS [TRANS. NO], R.Examination AS [EXAM. NAME], R.TransDate AS [TRANS. "
               "DATE], "
               "R.ResultDate AS [RESULT DATE], isnull(D.LastName, '') AS [DR. LASTNAME], "
               "isnull(D.FirstName, '') AS [DR. FIRSTNAME], isnull(D.MiddleName, '') AS [DR. MIDDLENAME], "
               "R.Interpretation AS INTERPRETATION, R.IDNum AS [ADM. NO] "
               "FROM PATIENT_DATA..tbPatient P INNER JOIN %1 R ON R.IDNum = P.IDNum "
               "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = R.RadiologistID "
               "WHERE P.HospNum = %2 AND R.ResultDate IS NOT NULL ORDER BY R.TransDate, R.Requestnum")
        .arg(QLatin1String(table), QStringLiteral("%1"));
}

}  // namespace

void registerResultPrintProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    // The examinations of every admission of a hospital number; the
    // interpretation is the eighth column.
    addQueryProcedure(kStation, QStringLiteral("Nurse_GetXray"), {QStringLiteral("@HospNum")},
                      inquiryOf("RADIOLOGY..tbXRResult"));
    addQueryProcedure(kStation, QStringLiteral("Nurse_GetUltra"), {QStringLiteral("@HospNum")},
                      inquiryOf("RADIOLOGY..tbUlResult"));
    addQueryProcedure(kStation, QStringLiteral("Nurse_GetCT"), {QStringLiteral("@HospNum")},
                      inquiryOf("RADIOLOGY..tbCTResult"));
    registry.add(
        {kStation, QStringLiteral("sp_Nurse_Get_LabAutoPrint"), {textParam("@StationID")}, labWaiting});
    registry.add({kStation,
                  QStringLiteral("sp_Nurse_Get_RadiologyAutoPrint"),
                  {textParam("@StationID"), typedParam("@Kind", db::ParamType::Int)},
                  radiologyWaitingList});
    registry.add(
        {kStation, QStringLiteral("sp_Nurse_Get_ResultsAutoPrint"), {textParam("@StationID")}, anyWaiting});
    registry.add({kStation,
                  QStringLiteral("sp_Comm_UpdateMasterFile"),
                  {textParam("@RequestNum", 15), textParam("@DepartmentID", 2)},
                  markPrinted});
}

}  // namespace localdb
