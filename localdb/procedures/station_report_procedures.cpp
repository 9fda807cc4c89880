// The procedures that prepare the station's printed reports: each refills a
// work table that its template reads.
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

#include "platform/db/error.h"
#include "platform/db/sqlite/procedures.h"

#include <QDate>

namespace localdb {

namespace {

// The day the caller names; the callers send different date forms.
QDate dayOf(const QString& text, const QString& format) {
    // The whole trimmed text has to match the format: "03/05/2024" fits MM/dd/yyyy, while
    // "2024/03/05" does not. An empty text gives an invalid day too.
    const QDate day = QDate::fromString(text.trimmed(), format);
    // Both report procedures call this before their DELETE, so a date that cannot be read leaves
    // the rows of the previous run in place.
    if (!day.isValid())
        throw db::Error(QStringLiteral("Conversion failed when converting date from character string."));
    return day;
}

// Each name part goes through isnull because one null operand would make the whole concatenation
// null, as happens when the LEFT JOIN finds no master row. A query that uses this text must give
// tbMaster the alias M.
const QString kPatientName = QStringLiteral(
    "isnull(M.LastName, '') + ', ' + isnull(M.FirstName, '') + ' ' + isnull(M.MiddleName, '')");

// @Date is "MM/DD/YYYY": the admissions of the station discharged that day.
db::ResultSet dischargeList(db::ProcContext& context) {
    const QString station = db::quote(context.text(QStringLiteral("@StationID")).trimmed());
    const QDate day = dayOf(context.text(QStringLiteral("@Date")), QStringLiteral("MM/dd/yyyy"));
    // Clears the station's rows whatever their ReportDate, so the table holds one day per station;
    // the census below keeps its other days.
    context.exec(
        QStringLiteral("DELETE FROM STATION..tbNurseDischargeReport WHERE StationID = %1").arg(station));
    // The day is a half-open range: 03/05/2024 runs from March 5 00:00 up to, but not including,
    // March 6 00:00, so a discharge at 23:59:59 counts. A null DischDate fails both comparisons,
    // which leaves out patients who are still admitted.
    context.exec(
        QStringLiteral("INSERT INTO STATION..tbNurseDischargeReport "
                       "(StationID, ReportDate, IDNum, HospNum, PatientName, RoomID, AdmDate, DischDate) "
                       "SELECT P.StationID, %2, P.IDNum, P.HospNum, %4, P.RoomID, P.AdmDate, P.DischDate "
                       "FROM PATIENT_DATA..tbPatient P "
                       "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                       "WHERE P.StationID = %1 AND P.DischDate >= %2 AND P.DischDate < %3")
            .arg(station, db::sqlDateTime(day.startOfDay()), db::sqlDateTime(day.addDays(1).startOfDay()),
                 kPatientName));
    return {};
}

// @Date is "yyyy/mm/dd": who occupied the station's beds on that day.
db::ResultSet censusByStation(db::ProcContext& context) {
    const QDate day = dayOf(context.text(QStringLiteral("@Date")), QStringLiteral("yyyy/MM/dd"));
    const QString station = db::quote(context.text(QStringLiteral("@StationID")).trimmed());
    const QString from = db::sqlDateTime(day.startOfDay());
    const QString to = db::sqlDateTime(day.addDays(1).startOfDay());
    // Only this station's rows for this day go, so running the day again replaces its census. The
    // INSERT stores the same midnight value as CensusDate, which is why equality finds the rows.
    context.exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbCensusByStation WHERE StationID = %1 "
                                "AND CensusDate = %2")
                     .arg(station, from));
    // A stay counts when it touches the day at all. For 2024/03/05, a patient admitted on March 5
    // at 22:00 counts, and so does one discharged that day at 08:00; one discharged on March 4 at
    // 23:00 does not. A null DischDate means the stay is still open.
    context.exec(QStringLiteral(
                     "INSERT INTO PATIENT_DATA..tbCensusByStation "
                     "(CensusDate, StationID, RoomID, IDNum, HospNum, PatientName, Sex, AdmDate, Diagnosis) "
                     "SELECT %2, P.StationID, P.RoomID, P.IDNum, P.HospNum, %4, M.Sex, P.AdmDate, "
                     "H.ADMDiagnosis FROM PATIENT_DATA..tbPatient P "
                     "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                     "LEFT OUTER JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = P.IDNum "
                     "WHERE P.StationID = %1 AND P.AdmDate < %3 "
                     "AND (P.DischDate IS NULL OR P.DischDate >= %2)")
                     .arg(station, from, to, kPatientName));
    return {};
}

}  // namespace

void registerStationReportProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    // The two procedures declare station and date in opposite orders. Their bodies fetch both by
    // name, so the names here must match those in the functions above.
    registry.add({QStringLiteral("STATION"),
                  QStringLiteral("Nurse_dischargeList"),
                  {textParam("@StationID", 10), textParam("@Date", 10)},
                  dischargeList});
    registry.add({QStringLiteral("PATIENT_DATA"),
                  QStringLiteral("sp_Adm_CensusByStation"),
                  {textParam("@Date", 10), textParam("@StationID", 10)},
                  censusByStation});
}

}  // namespace localdb
