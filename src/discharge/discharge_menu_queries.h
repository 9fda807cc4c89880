// The statements of the discharge and room-transfer window.
#pragma once

#include "platform/db/decimal.h"

#include <QString>

namespace discharge {

QString DischargeNoticeSql(const QString& idNum);
QString PendingRequestSql(const QString& idNum);
QString TransferTankSql(const QString& idNum);
// `when` is "MM/DD/YYYY hh:mm:ss AM/PM"; the rate goes as a plain decimal.
QString RoomTransferSql(const QString& idNum, const QString& roomID, const QString& when,
                        const QString& employeeCode, db::Decimal rate);

}  // namespace discharge
