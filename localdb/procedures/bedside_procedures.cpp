// The chart's bedside records: the nurses' notes and the vital-sign readings.
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {

// "(a, b, ...)": the first `count` arguments as literals, in the parameters' order.
QString valuesOf(db::ProcContext& context, int count) {
    QStringList literals;
    for (int i = 0; i < count; ++i) literals << db::sqlLiteral(context.arg(i));
    return QLatin1Char('(') + literals.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void registerNotesProcedures() {
    // A note dated as the nurse chose, signed by the user validated for it.
    db::ProcedureRegistry::instance().add(
        {QStringLiteral("STATION"),
         QStringLiteral("Nurse_SaveNursingNotes"),
         {textParam("@IDNum", 15), typedParam("@Transdate", db::ParamType::DateTime), textParam("@Notes", 0),
          textParam("@Dayshift", 20), textParam("@UserID"), textParam("@StationID")},
         [](db::ProcContext& context) {
             context.exec(
                 QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Notes, Dayshift, "
                                "UserID, StationID) VALUES ") +
                 valuesOf(context, 6));
             return db::ResultSet{};
         }});

    // The admission's notes, the latest first: when, shift, author, author's id, TransNum.
    addQueryProcedure(QStringLiteral("STATION"), QStringLiteral("Nurse_GetNotes"), {QStringLiteral("@IDNum")},
                      QStringLiteral("SELECT N.Transdate, N.Dayshift, "
                                     "isnull(U.FirstName + ' ' + U.LastName, N.UserID) AS EnteredBy, "
                                     "N.UserID, N.TransNum "
                                     "FROM STATION..tbNurseNotes N "
                                     "LEFT OUTER JOIN STATION..tbNurseUsers U ON U.EmployeeID = N.UserID "
                                     "WHERE N.IDNum = %1 ORDER BY N.Transdate DESC, N.TransNum DESC"));
}

void registerVitalSignsProcedures() {
    // One reading with the monitoring frequency chosen for the next ones.
    db::ProcedureRegistry::instance().add(
        {QStringLiteral("STATION"),
         QStringLiteral("Nurse_UpdateVitalSigns"),
         {textParam("@IDNum", 15), typedParam("@Transdate", db::ParamType::DateTime),
          textParam("@BloodPressure", 20), textParam("@Temperature"), textParam("@PulseRate"),
          textParam("@RespiratoryRate"), textParam("@UserID"), textParam("@O2Saturation"),
          textParam("@ProfileText", 50), textParam("@ProfileCode", 2), textParam("@Status")},
         [](db::ProcContext& context) {
             context.exec(
                 QStringLiteral("INSERT INTO STATION..tbNurseVitalSigns (IDNum, Transdate, BloodPressure, "
                                "Temperature, PulseRate, RespiratoryRate, UserID, O2Saturation, "
                                "ProfileText, ProfileCode, Status) VALUES ") +
                 valuesOf(context, 11));
             return db::ResultSet{};
         }});
}

}  // namespace

void registerBedsideProcedures() {
    registerNotesProcedures();
    registerVitalSignsProcedures();
}

}  // namespace localdb
