// The request object's lists, read through the connection its caller names.
#include "nursing_activity.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "request_status_lists.h"

namespace inhouse {

namespace {

// The monitoring frequency's code decides when the next reading is due;
// a reading without one names no time.
QString vitalSignsQuery(const QString& idNum) {
    return QStringLiteral(
               "SELECT V.Transdate AS [DATE / TIME], V.BloodPressure AS [BLOOD PRESSURE], "
               "V.Temperature AS [Temperature], V.RespiratoryRate AS [RESPIRATORY RATE], "
               "V.PulseRate AS [PULSE RATE], V.O2Saturation AS [Oxygen Saturation], "
               "isnull(left(U.FirstName, 1) + '. ' + U.LastName, V.UserID) AS [Encoder], V.TransNum AS "
               "[ItemID], "
               "V.ProfileText AS [Protocol], V.Status AS [Remarks], V.ProfileCode AS [Remarks2], "
               "CASE V.ProfileCode WHEN '1' THEN dateadd(hour, 8, V.Transdate) "
               "WHEN '2' THEN dateadd(hour, 1, V.Transdate) WHEN '3' THEN dateadd(hour, 2, V.Transdate) "
               "WHEN '4' THEN dateadd(hour, 4, V.Transdate) WHEN '5' THEN dateadd(minute, 15, V.Transdate) "
               "WHEN '6' THEN dateadd(minute, 30, V.Transdate) END AS [ScheduleTime] "
               "FROM STATION..tbNurseVitalSigns V "
               "LEFT OUTER JOIN STATION..tbNurseUsers U ON U.EmployeeID = V.UserID "
               "WHERE V.IDNum = ") +
           db::quote(idNum) + QStringLiteral(" ORDER BY V.Transdate DESC, V.TransNum DESC");
}

}  // namespace

db::Recordset clsRequest::GetRequests(const QString& connectionString, const QString& idNum,
                                      const QString& kind) {
    if (!accept(connectionString))
        throw db::Error(QStringLiteral("The request list cannot reach the hospital's database."));
    if (kind.trimmed() == QLatin1String("4")) return connection().execute(vitalSignsQuery(idNum));
    if (const std::optional<QString> statusList = requestStatusQuery(kind, idNum))
        return connection().execute(*statusList);
    throw db::Error(QStringLiteral("The request list has no kind %1.").arg(kind));
}

}  // namespace inhouse
