// Before a chart opens, a room transfer still waiting for an answer must be
// confirmed (or revoked) under a validated user.
#pragma once

#include <QString>

namespace patient_list {

// The look-up of the admission's first pending transfer.
QString PendingTransferQuery(const QString& idNum);
// The answer to the server: 1 confirms, 2 revokes.
QString AnswerTransferCall(const QString& hospNum, const QString& idNum, const QString& userID,
                           const QString& oldRoomID, const QString& newRoomID, const QString& transNum,
                           int answer);

// Asks the nurse about the admission's pending transfer, if any. True: the
// chart must not open (declined, given up or revoked); False: none pending,
// or confirmed.
bool ConfirmRoomTransfer(const QString& hospNum, const QString& idNum);

}  // namespace patient_list
