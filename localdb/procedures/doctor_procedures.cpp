// The admission's doctors as the patient's-doctors window reads and saves
// them, and the station's audit log that records the change.
#include "procedure_helpers.h"
#include "procedures.h"

#include "platform/db/sql_text.h"
#include "platform/db/sqlite/procedures.h"

namespace localdb {

namespace {

// The attending doctors the admission keeps beside the first two, which the
// patient object answers for.
constexpr int kFirstListed = 3;
// Sets the last column pair that loadPatientDoctors builds. A higher number needs an AttendingDr
// column of that number in tbPatient, and a matching entry in kDoctorSlots if the slot is to be
// saved too.
constexpr int kLastAttending = 15;

// Builds the SQL expression for "Last, First Middle"; the one alias fills all three %1. Where a
// join found no doctor, the three names are NULL and the result is just a comma between blanks,
// which is why the caller tests the code before using it.
QString doctorName(const QString& alias) {
    return QStringLiteral(
               "isnull(%1.LastName, '') + ', ' + isnull(%1.FirstName, '') + ' ' + "
               "isnull(%1.MiddleName, '')")
        .arg(alias);
}

// ADr3Code/ADr3Name ... ADr15Code/ADr15Name of one admission.
db::ResultSet loadPatientDoctors(db::ProcContext& context) {
    // Builds the query in a loop: thirteen slots give twenty-six columns and thirteen joins to the
    // same doctor table, told apart by alias. For n = 3 the alias is D3, the code column
    // A.AttendingDr3, and the results are ADr3Code and ADr3Name.
    QStringList columns, joins;
    for (int n = kFirstListed; n <= kLastAttending; ++n) {
        const QString alias = QStringLiteral("D%1").arg(n);
        const QString code = QStringLiteral("A.AttendingDr%1").arg(n);
        columns << QStringLiteral("isnull(%1, '') AS ADr%2Code").arg(code).arg(n)
                << QStringLiteral("CASE WHEN isnull(%1, '') = '' THEN '' ELSE %2 END AS ADr%3Name")
                       .arg(code, doctorName(alias))
                       .arg(n);
        // An outer join, so a slot that is empty or holds an unknown code does not remove the
        // admission's row from the answer.
        joins << QStringLiteral("LEFT OUTER JOIN BUILD_FILE..tbCoDoctor %1 ON %1.DoctorID = %2")
                     .arg(alias, code);
    }
    return context.query(QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbPatient A %2 WHERE A.IDNum = %3")
                             .arg(columns.join(QStringLiteral(", ")), joins.join(QLatin1Char(' ')),
                                  db::quote(context.text(QStringLiteral("@IdNum")).trimmed())));
}

// The seventeen slots in the order the window sends them.
const QStringList kDoctorSlots{
    QStringLiteral("AttendingDr1"),  QStringLiteral("AttendingDr2"),  QStringLiteral("AttendingDr3"),
    QStringLiteral("AttendingDr4"),  QStringLiteral("AttendingDr5"),  QStringLiteral("AdmittingDr"),
    QStringLiteral("ReferringDr"),   QStringLiteral("AttendingDr6"),  QStringLiteral("AttendingDr7"),
    QStringLiteral("AttendingDr8"),  QStringLiteral("AttendingDr9"),  QStringLiteral("AttendingDr10"),
    QStringLiteral("AttendingDr11"), QStringLiteral("AttendingDr12"), QStringLiteral("AttendingDr13"),
    QStringLiteral("AttendingDr14"), QStringLiteral("AttendingDr15")};

// An empty code clears the slot; a slot the caller did not send keeps its doctor.
db::ResultSet updatePatientDoctors(db::ProcContext& context) {
    QStringList set;
    for (int i = 0; i < kDoctorSlots.size(); ++i) {
        // Argument 0 is @IdNum, hence i + 1. The slot number is not the attending number: @Dr6 (i
        // = 5) writes AdmittingDr, and @Dr8 (i = 7) writes AttendingDr6.
        const db::Value& code = context.arg(i + 1);
        // Null and empty differ here. A null leaves the column out of the SET list, so its value
        // survives; an empty or blank code adds the column with NULL.
        if (code.isNull()) continue;
        const QString trimmed = code.toString().trimmed();
        set << kDoctorSlots[i] + QStringLiteral(" = ") +
                   (trimmed.isEmpty() ? QStringLiteral("NULL") : db::quote(trimmed));
    }
    context.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET %1 WHERE IDNum = %2")
                     .arg(set.join(QStringLiteral(", ")),
                          db::quote(context.text(QStringLiteral("@IdNum")).trimmed())));
    return {};
}

// Adds one audit row per call. Time and workstation come from the server functions getdate() and
// Host_Name(), not from the caller. The four texts are filled in by a single arg() call, so a "%3"
// typed in the remarks stays as it is.
db::ResultSet saveStationLog(db::ProcContext& context) {
    context.exec(
        QStringLiteral(
            "INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
            "VALUES (%1, getdate(), %2, %3, Host_Name(), %4)")
            .arg(db::quote(context.text(QStringLiteral("@IdNum"))),
                 db::quote(context.text(QStringLiteral("@Remarks"))),
                 db::quote(context.text(QStringLiteral("@UserID"))),
                 db::quote(context.text(QStringLiteral("@StationID")))));
    return {};
}

}  // namespace

void registerDoctorProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    registry.add({QStringLiteral("STATION"),
                  QStringLiteral("Nurse_LoadPxDoctors"),
                  {textParam("@IdNum", 15)},
                  loadPatientDoctors});
    // updatePatientDoctors reads these by position, so @IdNum has to stay first and the slots have
    // to follow kDoctorSlots. Slots eleven to seventeen default to a null value, which that
    // function takes as not sent, so a shorter call leaves those doctors alone.
    std::vector<db::ProcParam> slots{textParam("@IdNum", 15)};
    // The first ten are always sent; an older caller sends no more.
    for (int i = 0; i < kDoctorSlots.size(); ++i)
        slots.push_back({QStringLiteral("@Dr%1").arg(i + 1), db::ParamType::VarChar, 10,
                         i < 10 ? std::optional<db::Value>() : std::optional<db::Value>(db::Value()), false});
    registry.add({QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Update_Patient_Doctors"), slots,
                  updatePatientDoctors});
    registry.add({QStringLiteral("STATION"),
                  QStringLiteral("sp_Save_Station_Logs"),
                  {textParam("@IdNum", 15), textParam("@Remarks", 1000), textParam("@UserID", 10),
                   textParam("@StationID", 10)},
                  saveStationLog});
}

}  // namespace localdb
