// The statements of the maintained room: the admission's record, its
// release (by discharge "D", room transfer "R" or revoke "C") and its change.
#pragma once

#include <QString>

namespace discharge {

QString MaintainedRoomSql(const QString& idNum);
QString ReleaseMaintainedRoomSql(const QString& idNum, const QString& employeeCode, const QString& code);
QString ChangeMaintainedRoomSql(const QString& idNum, const QString& room, const QString& station,
                                qint32 rate, const QString& employeeCode, const QString& oldRoomID);

// A room's rate as the change carries it: the nearest whole number, halves
// to the even one, held in 32 bits so that no rate of the hospital overflows.
qint32 MaintainedRoomRate(double rate);

}  // namespace discharge
