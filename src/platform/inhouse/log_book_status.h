// Where a row of the station's log book (STATION..tbNurseLogBook) stands, by
// its RecordStatus: a department processed it ("X"), the ward revoked it
// ("R"), or it is the reversal of a charge cancelled at the station ("C"),
// which never went to a department. Any other status, none included, is a
// request still waiting on its department: what holds back the discharge
// order, a move to another station and a second request of the same item.
#pragma once

#include <QString>

namespace inhouse::log_book {

inline const QString kProcessed = QStringLiteral("X");
inline const QString kRevoked = QStringLiteral("R");
inline const QString kCancelledCharge = QStringLiteral("C");

inline bool isPending(const QString& status) {
    const QString s = status.trimmed();
    return s != kProcessed && s != kRevoked && s != kCancelledCharge;
}

// The SQL condition that a row is still pending, on the given status column.
inline QString pendingCondition(const QString& statusColumn) {
    return QStringLiteral("isnull(%1, '') NOT IN ('X', 'R', 'C')").arg(statusColumn);
}

// Revoked requests and cancelled charges: what the ward took back.
inline QString takenBackCondition(const QString& statusColumn) {
    return QStringLiteral("%1 IN ('R', 'C')").arg(statusColumn);
}

}  // namespace inhouse::log_book
