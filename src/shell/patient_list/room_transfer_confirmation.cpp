/*
 * Finds an admission's unanswered room transfer, puts it to the nurse and sends the answer to the
 * server. ConfirmRoomTransfer reads the pending row into a PendingTransfer and hands it to Confirm
 * or Revoke, which both need a validated user before SendAnswer runs. The bool passed back up
 * means "keep the chart shut", so success in Confirm is false.
 */
#include "shell/patient_list/room_transfer_confirmation.h"

#include "discharge/notification_queries.h"
#include "platform/db/atomically.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"

namespace patient_list {

namespace {

struct PendingTransfer {
    QString oldRoomID, newRoomID, transNum;
};

// Reads the global ValidatedUserID at the moment of the call, so it must run after
// ValidateUserUntilGivenUp has succeeded.
void SendAnswer(const QString& hospNum, const QString& idNum, const PendingTransfer& transfer, int answer) {
    db::executeAtomically(CurrentUser->sqlConnection(),
                          AnswerTransferCall(hospNum, idNum, ValidatedUserID, transfer.oldRoomID,
                                             transfer.newRoomID, transfer.transNum, answer));
}

// Validates the user first and asks for the final yes second; refusing either returns true with
// nothing sent.
bool Confirm(const QString& hospNum, const QString& idNum, const PendingTransfer& transfer) {
    if (!ValidateUserUntilGivenUp(
            QStringLiteral("Transaction will not be save. \r\nDo you want to save and confirm the "
                           "room transfer?")))
        return true;
    if (ui::MsgBox(QStringLiteral("Are you sure you want to Confirm this transfer?"),
                   ui::vbQuestion + ui::vbYesNo, QStringLiteral("MESSAGE")) != ui::vbYes)
        return true;
    Get_ServerDate();
    SendAnswer(hospNum, idNum, transfer, 1);
    ui::MsgBox(QStringLiteral("Room Transfer successfully confirmed."), ui::vbInformation,
               QStringLiteral("Message"));
    return false;
}

// Asks before validating, the reverse of Confirm. Its result is true on every path: even a revoke
// that was sent keeps the chart shut this time.
bool Revoke(const QString& hospNum, const QString& idNum, const PendingTransfer& transfer) {
    if (ui::MsgBox(QStringLiteral("Do you want to revoke/cancel the Room Transfer request?"),
                   ui::vbCritical + ui::vbYesNo, QStringLiteral("Message")) != ui::vbYes)
        return true;
    if (!ValidateUserUntilGivenUp(
            QStringLiteral("Transaction will not be saved. \r\nDo you want to save and confirm the "
                           "room transfer?")))
        return true;
    SendAnswer(hospNum, idNum, transfer, 2);
    ui::MsgBox(QStringLiteral("Room Transfer successfully revoked."), ui::vbInformation,
               QStringLiteral("Message"));
    return true;
}

}  // namespace

QString PendingTransferQuery(const QString& idNum) {
    // Isnull folds a null RecordStatus into '', so null and empty both count as pending. Several
    // rows may match; the caller reads only the first.
    return QStringLiteral(
               "Select Isnull(RecordStatus,'') As Status,OriginalRoomID As OldRoomID,DestinationRoomID As "
               "NewRoomID,TransNum from Patient_data..tbRoom_Transfer_Communication Where IDNum =%1 and "
               "Isnull(RecordStatus,'')=''")
        .arg(db::quote(idNum.trimmed()));
}

QString AnswerTransferCall(const QString& hospNum, const QString& idNum, const QString& userID,
                           const QString& oldRoomID, const QString& newRoomID, const QString& transNum,
                           int answer) {
    // The numbers and room IDs are trimmed here; userID and transNum go through as given.
    return discharge::UpdateNotificationSql(hospNum.trimmed(), idNum.trimmed(), userID, oldRoomID.trimmed(),
                                            newRoomID.trimmed(), transNum, answer);
}

bool ConfirmRoomTransfer(const QString& hospNum, const QString& idNum) {
    PendingTransfer transfer;
    {
        // The inner block ends the recordset's life before a message box waits on the nurse and
        // before SendAnswer uses the same connection. The values needed later are copied out as
        // strings.
        db::Recordset pending = CurrentUser->sqlConnection().execute(PendingTransferQuery(idNum));
        if (pending.eof()) return false;
        transfer = {pending[QStringLiteral("OldRoomID")].toString(),
                    pending[QStringLiteral("NewRoomID")].toString(),
                    pending[QStringLiteral("TransNum")].toString()};
    }
    // The two-argument arg() fills both places in one pass, so a "%2" inside the old room's ID
    // would not be replaced.
    const QString question = QStringLiteral(
                                 "Record(s) indicate that this Patient was transfered from Room:%1 To:%2\n\r"
                                 "Please confirm first the transfer before doing any transactions.\n\r"
                                 "Do you want to confirm the Room Transfer?")
                                 .arg(transfer.oldRoomID, transfer.newRoomID);
    // No is not a way out here: it leads to the revoke question, where a second No leaves the
    // transfer pending.
    if (ui::MsgBox(question, ui::vbCritical + ui::vbYesNo, QStringLiteral("Message")) == ui::vbYes)
        return Confirm(hospNum, idNum, transfer);
    return Revoke(hospNum, idNum, transfer);
}

}  // namespace patient_list
