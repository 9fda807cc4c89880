// The discharge order's decisions over values: which buttons a notice's
// status leaves usable, and whether an ordered date and time may be sent.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace discharge {

// Send as preliminary ("S"), send as final ("F"), revoke.
struct NoticeButtons {
    bool preliminary = false;
    bool final = false;
    bool revoke = false;
};

// `status` is the stored notice's status with its blanks trimmed, or none
// when the admission has no notice. Statuses compare with their exact case.
NoticeButtons ButtonsForNotice(const std::optional<QString>& status);

// Whether the notice date shows in the status bar: only once the notice is
// final or printed.
bool ShowsNoticeDate(const QString& trimmedStatus);

enum class OrderDateCheck { Accepted, EarlierThanKeptOrder, NotAfterServerTime };

// A re-sent notice may not move its order before the one kept; a new one
// must be ordered after the server's present time. Both to the second.
OrderDateCheck CheckOrderDate(bool noticeFound, const QDateTime& ordered, const QDateTime& keptOrder,
                              const QDateTime& serverNow);

QString EarlierOrderMessage(const QDateTime& keptOrder, const QString& orderedText);
QString OrderNotAfterServerMessage(const QDateTime& serverNow);

// The form in which the notice's dates travel: "mm/dd/yyyy hh:mm:ss AM/PM".
QString NoticeDateTime(const QDateTime& when);
// A date and a time read back as one moment (to the second).
QDateTime JoinDateAndTime(const QDate& day, const QTime& time);

}  // namespace discharge
