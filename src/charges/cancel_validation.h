// Who posts and who may cancel a charge, asked the same way by the station's
// charge window and the late-charge window: the nurse's confirmation and the
// validated user of a posting; the validated user with the reason, the cancel
// right of that user, and a supervisor where the hospital asks for one.
#pragma once

#include "charge_cancel_queries.h"

#include <QString>
#include <functional>
#include <optional>

namespace ui {
class ChosenLine;
class FlexGrid;
}  // namespace ui

namespace charges {

// Told when another station has left nothing of the charge to cancel.
inline const QString kNothingLeftToCancel =
    QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero.");

// The question asked each time the nurse leaves a dialog without a user.
inline const QString kChargesNotCancelled = QStringLiteral(
    "Selected charge(s) will not be cancelled! \r\nAre you sure you want to Cancel this Charge(s)?");

// The lines confirmed and a user validated; retryQuestion is asked each time
// the nurse leaves the validation without a user. False when she gives up.
bool ConfirmChargeSave(const QString& retryQuestion);

// The one line of the posted list, its cells as listed (the dosage only when
// the list has a column for it).
PostedCharge PostedChargeOf(const ui::FlexGrid& list, int row);

// False when the nurse gives up or the user lacks the right (the nurse is told).
// The caller holds an ApprovalScope: SupervisorID is the one this cancel gave.
bool ValidateChargeCancel();

// After a cancel's transaction, the list read again: with nothing left to
// cancel the nurse is told so first; a cancel that went through stands, so a
// list that fails to be read is told as such, never as a failed cancel. `line`
// is the list's choice, its current line the one canceled.
void ListAfterCancel(bool nothingLeft, ui::ChosenLine& line, const std::function<void()>& loadEntryList);

// What is left of a posted charge; nullopt when the account has no such charge.
std::optional<db::Decimal> VerifiedChargeAmount(const QString& idNum, const PostedCharge& line);

}  // namespace charges
