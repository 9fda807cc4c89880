// The decisions of the discharge and room-transfer window over values: the
// discharge's and the transfer's time limits, the rate and pending-request
// rules of a transfer, the additional bed's rate, and the result and
// disposition codes of the Discharge Patient tab.
#pragma once

#include "platform/db/decimal.h"

#include <QDateTime>
#include <QString>

namespace discharge {

// earliest <= moment <= latest, each read to the whole second.
bool WithinToTheSecond(const QDateTime& earliest, const QDateTime& moment, const QDateTime& latest);

// A dearer room needs Billing's approval while the hospital validates transfers.
bool TransferNeedsBillingApproval(bool validateRoomTransfer, db::Decimal newRate, db::Decimal presentRate);
// Whether a move must wait for the admission's pending requests: only a move
// to another station, and only where the hospital does not allow it anyway.
bool PendingRequestsMatter(bool allowWithPendingRequest, const QString& newStation,
                           const QString& thisStation);

// The rate sent with a transfer: half the room's for an additional bed.
db::Decimal TransferRate(db::Decimal roomRate, bool additionalBed);

// The codes of the result options (0 Recovered .. 4 Diagnosis Only) and of the
// disposition options (0 Discharged .. 5 HPR): the index plus one.
QString OptionCode(int index);

inline const QString kBillingApprovalMessage = QStringLiteral(
    "You can't transfer this Patient to other room at this time.\n\r \n\rCall BILLING Department for "
    "approval of "
    "Room Transfer.");
inline const QString kPendingRequestsMessage = QStringLiteral(
    "You can`t transfer this Patient to other stations at this time! There are still pending requests.\n\r "
    "\n\r"
    "Please verify to the department(s) concern to process your pending request(s) of this patient.");

}  // namespace discharge
