/*
 * Builds the polls' SQL texts and runs one for a short answer: whether a row came back and, on
 * request, its time. Station codes pass through db::quote to become literals in the text.
 */
#include "shell/polls/poll_queries.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/sql_text.h"

namespace shell::polls {

QString RoomTransferPollSql(const QString& stationID) {
    return QStringLiteral("STATION..sp_Nurse_Process_Pending_NotificationOfRoomTransfer ") +
           db::quote(stationID);
}

QString DischargePollSql(const QString& stationID) {
    return QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge ") + db::quote(stationID);
}

QString ClaimSlipPollSql(const QString& stationID) {
    return QStringLiteral("Station..sp_Nurse_Get_Patient_ClaimSlip ") + db::quote(stationID);
}

QString InstructionsPollSql() {
    return QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet 'TOLM'");
}

PollAnswer AskPoll(db::Connection& connection, const QString& sql, PollOpen open) {
    db::Recordset answer = connection.executeRepeating(sql);
    PollAnswer result;
    result.hasRow = !answer.eof();
    // Only this mode looks the column up, so the other polls' answers need not have it. With no
    // row or a Null, goodUpTo stays null, and such a row is never due for announcement.
    if (result.hasRow && open == PollOpen::ReadingGoodUpTo) {
        const db::Value& goodUpTo = answer[QStringLiteral("Good Up To")];
        if (!goodUpTo.isNull()) result.goodUpTo = goodUpTo.toDateTime();
    }
    return result;
}

}  // namespace shell::polls
