/*
 * Builds the statements that list the pending room-transfer notices and answer one of them; the
 * caller runs them.
 */
#include "notification_queries.h"

#include "platform/db/sql_text.h"

namespace discharge {

QString PendingNoticesSql(const QString& stationID, int kind) {
    return QStringLiteral("STATION..sp_Nurse_Process_Pending_NotificationOfRoomTransfer %1,%2")
        .arg(db::quote(stationID), QString::number(kind));
}

QString UpdateNotificationSql(const QString& hospNum, const QString& idNum, const QString& userID,
                              const QString& oldRoomID, const QString& newRoomID, const QString& transNum,
                              int action) {
    // Just the success flag of the conversion is used; the trimmed text itself is sent. " 1042 "
    // goes as 1042, while "10A", an empty text or a number too large for 64 bits goes as NULL.
    bool isNumber = false;
    transNum.trimmed().toLongLong(&isNumber);
    return QStringLiteral("STATION..sp_Nurse_Update_NotificationForRoomTransfer %1,%2,%3,%4,%5,%6,%7")
        .arg(db::quote(hospNum), db::quote(idNum), db::quote(userID), db::quote(oldRoomID),
             db::quote(newRoomID), isNumber ? transNum.trimmed() : QStringLiteral("NULL"),
             QString::number(action));
}

}  // namespace discharge
