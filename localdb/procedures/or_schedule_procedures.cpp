// The operating room's side of the chart's schedule tab: its rooms, a day's
// bookings, the server's clock, and the stations' requests for a slot with
// their list and revoke.
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/db/sqlite/procedures.h"
#include "procedure_helpers.h"
#include "procedures.h"

#include <QDateTime>
#include <QLocale>

namespace localdb {

namespace {

const QString kSchedule = QStringLiteral("SCHEDULE");

QString argText(db::ProcContext& context, const char* name) {
    return context.text(QString::fromLatin1(name));
}

// The stations send "mm/dd/yyyy " and a whole hour as their list shows it
// ("8:00:00 AM"); the server reads both forms.
QDateTime requestedStart(const QString& text) {
    const QString simplified = text.simplified();
    for (const char* format : {"MM/dd/yyyy h:mm:ss AP", "MM/dd/yyyy h:mm AP", "MM/dd/yyyy H:mm:ss"}) {
        const QDateTime when = QLocale::c().toDateTime(simplified, QString::fromLatin1(format));
        if (when.isValid()) return when;
    }
    throw db::Error(QStringLiteral("Conversion failed when converting datetime from character string."));
}

QDate scheduleDay(const QString& text) {
    const QDate day = QDate::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!day.isValid())
        throw db::Error(QStringLiteral("Conversion failed when converting date from character string."));
    return day;
}

// @Date "mm/dd/yyyy ": the bookings of every room that start on that day.
db::ResultSet daySchedule(db::ProcContext& context) {
    const QDate day = scheduleDay(argText(context, "@Date"));
    return context.query(
        QStringLiteral("SELECT RoomName, StartTime, Length, Description, CategoryName "
                       "FROM SCHEDULE..tbORSchedule "
                       "WHERE StartTime >= %1 AND StartTime < %2 ORDER BY RoomName, StartTime")
            .arg(db::sqlDateTime(day.startOfDay()), db::sqlDateTime(day.addDays(1).startOfDay())));
}

// One request, pending until the operating room confirms it into a booking.
db::ResultSet saveRequest(db::ProcContext& context) {
    const QDateTime start = requestedStart(argText(context, "@ScheduleDate"));
    QStringList values{db::sqlDateTime(start), db::sqlDateTime(requestedStart(argText(context, "@EndDate")))};
    for (const char* name : {"@Details", "@IDNum", "@RequestBy", "@ProcedureCode", "@SurgeonID",
                             "@AnesthesiologistID", "@HospNum", "@StationID", "@Remarks"})
        values << db::quote(argText(context, name));
    context.exec(
        QStringLiteral("INSERT INTO SCHEDULE..tbORScheduleRequest (StartTime, EndTime, Details, IDNum, "
                       "RequestBy, ProcedureCode, SurgeonID, AnesthesiologistID, HospNum, StationID, "
                       "Remarks, RequestDate, Status) VALUES (%1, getdate(), 'Pending')")
            .arg(values.join(QStringLiteral(", "))));
    return {};
}

// A request the operating room has confirmed or someone revoked since the
// list was read stays as it is, and the station hears why; keys of no request
// change nothing, as an update that finds no row.
db::ResultSet revokeRequest(db::ProcContext& context) {
    const QString requestNum = argText(context, "@RequestNum").trimmed();
    const QString idNum = argText(context, "@IDNum").trimmed();
    const db::ResultSet revoked = context.query(
        QStringLiteral("UPDATE SCHEDULE..tbORScheduleRequest SET Status = 'Revoked', RevokeBy = %3, "
                       "RevokeDate = getdate() WHERE convert(varchar(10), RequestNum) = %1 AND IDNum = %2 "
                       "AND isnull(Status, '') NOT IN ('Confirmed', 'Revoked')")
            .arg(db::quote(requestNum), db::quote(idNum), db::quote(argText(context, "@RevokeBy"))));
    if (revoked.rowsAffected > 0) return {};
    const db::ResultSet settled =
        context.query(QStringLiteral("SELECT Status FROM SCHEDULE..tbORScheduleRequest "
                                     "WHERE convert(varchar(10), RequestNum) = %1 AND IDNum = %2")
                          .arg(db::quote(requestNum), db::quote(idNum)));
    if (!settled.rows.empty())
        throw db::Error(QStringLiteral("The request %1 is no longer pending: it was confirmed or revoked.")
                            .arg(requestNum));
    return {};
}

const QString kDoctorName =
    QStringLiteral("rtrim(isnull(%1.LastName, '')) + ', ' + rtrim(isnull(%1.FirstName, ''))");

}  // namespace

void registerOrScheduleProcedures() {
    auto& registry = db::ProcedureRegistry::instance();
    addQueryProcedure(kSchedule, QStringLiteral("sp_List_ORRooms"), {},
                      QStringLiteral("SELECT RoomName AS [Room Name] FROM SCHEDULE..tbORRoom "
                                     "ORDER BY isnull(DisplayOrder, 999), RoomName"));
    addQueryProcedure(kSchedule, QStringLiteral("sp_Get_TransactionDate"), {},
                      QStringLiteral("SELECT getdate() AS Tdate"));
    registry.add({kSchedule, QStringLiteral("sp_Get_ORSCHEDULE"), {textParam("@Date", 12)}, daySchedule});
    registry.add({kSchedule,
                  QStringLiteral("sp_Save_RequestORSchedule"),
                  {textParam("@ScheduleDate", 30), textParam("@Details", 1000), textParam("@EndDate", 30),
                   textParam("@IDNum", 15), textParam("@RequestBy", 10), textParam("@ProcedureCode", 10),
                   textParam("@SurgeonID", 10), textParam("@AnesthesiologistID", 10),
                   textParam("@HospNum", 10), textParam("@StationID", 10), textParam("@Remarks", 500)},
                  saveRequest});
    // The list's sixth and seventh fields are the keys the revoke takes, its eighth the status.
    addQueryProcedure(
        kSchedule, QStringLiteral("sp_ListORSchedule_Request"), {QStringLiteral("@StationID")},
        QStringLiteral(
            "SELECT rtrim(isnull(M.LastName, '')) + ', ' + rtrim(isnull(M.FirstName, '')) AS [Patient Name], "
            "isnull(O.OtherRevenue, '') AS [Procedure], %2 AS Surgeon, %3 AS Anesthesiologist, "
            "convert(varchar(10), R.StartTime, 101) + ' ' + ltrim(right(convert(varchar(20), R.StartTime, "
            "100), 7)) "
            "AS [Schedule], R.RequestNum AS [Request No.], R.IDNum AS [Adm. No.], "
            "R.Status AS Status, R.Remarks AS Remarks "
            "FROM SCHEDULE..tbORScheduleRequest R "
            "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = R.HospNum "
            "LEFT OUTER JOIN BUILD_FILE..tbCoOtherRevenue O ON O.OtherRevenueID = R.ProcedureCode "
            "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor S ON S.DoctorID = R.SurgeonID "
            "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor A ON A.DoctorID = R.AnesthesiologistID "
            "WHERE R.StationID = %1 ORDER BY R.StartTime DESC, R.RequestNum DESC")
            .arg(QStringLiteral("%1"), kDoctorName.arg(QLatin1Char('S')), kDoctorName.arg(QLatin1Char('A'))));
    registry.add({kSchedule,
                  QStringLiteral("sp_Revoke_ORSchedule_Request"),
                  {textParam("@RequestNum", 10), textParam("@IDNum", 15), textParam("@RevokeBy", 10)},
                  revokeRequest});
}

}  // namespace localdb
