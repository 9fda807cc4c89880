// The statements of the room-transfer notices: the list of one kind and the
// answer to one notice.
#pragma once

#include <QString>

namespace discharge {

inline constexpr int kConfirmTransfer = 1;
inline constexpr int kRevokeTransfer = 2;

// Kind 1: the moves into the station; 2: those it sent elsewhere.
QString PendingNoticesSql(const QString& stationID, int kind);
// The values go as given; the transfer number goes unquoted, so anything but
// a whole number goes as NULL.
QString UpdateNotificationSql(const QString& hospNum, const QString& idNum, const QString& userID,
                              const QString& oldRoomID, const QString& newRoomID, const QString& transNum,
                              int action);

}  // namespace discharge
