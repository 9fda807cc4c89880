// What the four polls ask the database: each whether anything waits for the
// station, the discharge poll also since when.
#pragma once

#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

namespace shell::polls {

QString RoomTransferPollSql(const QString& stationID);
QString DischargePollSql(const QString& stationID);
QString ClaimSlipPollSql(const QString& stationID);
// The discharge-instruction list is asked by the station's code, fixed in the text.
QString InstructionsPollSql();

struct PollAnswer {
    bool hasRow = false;
    QDateTime goodUpTo;  // the discharge poll's first row; null elsewhere or when Null
};

// The room-transfer poll's optimistic lock has no effect on a call whose
// answer is only looked at, so every poll opens read-only.
enum class PollOpen { ReadOnly, ReadingGoodUpTo };

// Opens the poll's query, reads its first row and closes it again. The
// question comes back every few seconds in the same words, so the database
// keeps it compiled from its first asking.
PollAnswer AskPoll(db::Connection& connection, const QString& sql, PollOpen open = PollOpen::ReadOnly);

}  // namespace shell::polls
