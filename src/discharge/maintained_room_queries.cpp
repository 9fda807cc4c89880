/*
 * Builds the statements for a patient's maintained room and rounds its rate; the caller runs them
 * and passes ChangeMaintainedRoomSql a rate that is already whole.
 */
#include "maintained_room_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"

namespace discharge {

QString MaintainedRoomSql(const QString& idNum) {
    return QStringLiteral("STATION..sp_Nurse_Check_Maintained_Room ") + db::quote(idNum);
}

QString ReleaseMaintainedRoomSql(const QString& idNum, const QString& employeeCode, const QString& code) {
    return QStringLiteral("STATION..sp_Nurse_Update_Maintained_Room %1,%2,%3")
        .arg(db::quote(idNum), db::quote(employeeCode), db::quote(code));
}

QString ChangeMaintainedRoomSql(const QString& idNum, const QString& room, const QString& station,
                                qint32 rate, const QString& employeeCode, const QString& oldRoomID) {
    // Room and station lose their outer blanks; the other texts go as given.
    return QStringLiteral("STATION..sp_Nurse_Change_Maintained_Room %1,%2,%3,%4,%5,%6")
        .arg(db::quote(idNum), db::quote(ui::Trim(room)), db::quote(ui::Trim(station)), QString::number(rate),
             db::quote(employeeCode), db::quote(oldRoomID));
}

// 1250.5 becomes 1250 and 1251.5 becomes 1252.
qint32 MaintainedRoomRate(double rate) {
    return ui::CLng(rate);
}

}  // namespace discharge
