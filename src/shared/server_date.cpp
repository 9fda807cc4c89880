/*
 * Defines the station's two fixed codes and refreshes the shared ServerDate from the database
 * server's clock.
 */
#include "globals.h"
#include "platform/inhouse/current_user.h"

const QString CurrentStationID = QStringLiteral("TLM");
const QString StationCode = QStringLiteral("TOLM");

void Get_ServerDate() {
    db::Recordset rs = CurrentUser->sqlConnection().execute(QStringLiteral("select GETDATE() AS Tdate"));
    ServerDate = rs[QStringLiteral("Tdate")].toDateTime();
}
