/*
 * Gates the posting and the cancel of charges behind questions and validation dialogs, and reads
 * the posted list around a cancel. A posting needs a Yes and a validated user; a cancel needs a
 * validated user, that user's cancel right and, where the settings ask for one, a supervisor. The
 * answers arrive in the shared globals ValidatedUserID and SupervisorID, so each is read after its
 * dialog.
 */
#include "cancel_validation.h"

#include "platform/db/column_widths.h"
#include "platform/inhouse/user_right_numbers.h"
#include "platform/ui/chosen_line.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "shared/dialogs/frm_supervisor_access_code.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/settings.h"
#include "shared/user_rights.h"

namespace charges {

bool ConfirmChargeSave(const QString& retryQuestion) {
    if (ui::MsgBox(
            QStringLiteral("Please verify that the item(s) entered are true and correct. Especially the "
                           "Department Code and the Item Code of the Procedure/Item.\n\rDo you want to "
                           "proceed in saving this charge(s)?"),
            ui::vbYesNo + ui::vbInformation, QStringLiteral("Important Message")) != ui::vbYes)
        return false;
    return ValidateUserUntilGivenUp(retryQuestion);
}

PostedCharge PostedChargeOf(const ui::FlexGrid& list, int row) {
    // A column the list lacks reads as "": a list of 11 columns (0 to 10) gives an empty dosage
    // instead of a read outside the grid.
    const auto at = [&](int col) { return col < list.Cols() ? list.TextMatrix(row, col) : QString(); };
    PostedCharge line;
    line.department = at(1);
    line.item = at(2);
    line.quantity = at(4);
    line.amount = at(5);
    line.slipNumber = at(6);
    line.location = at(9);
    line.dosageID = list.Cols() > 11 ? at(11) : QString();
    return line;
}

void ListAfterCancel(bool nothingLeft, ui::ChosenLine& line, const std::function<void()>& loadEntryList) {
    // With nothing left, the reload runs bare and its failure goes to the caller; after a real
    // cancel it runs under AfterSave with a message of its own.
    if (nothingLeft) {
        ui::MsgBox(kNothingLeftToCancel, ui::vbCritical, QStringLiteral("Message"));
        loadEntryList();
        return;
    }
    // The line canceled stays current through the read, as one she chose,
    // never another the read would make current: Revoke pressed again,
    // however the read ends, finds nothing left of it to cancel.
    line.choose();
    ui::AfterSave(QStringLiteral("The charge was canceled but the list could not be read again"),
                  loadEntryList);
}

bool ValidateChargeCancel() {
    if (!ValidateUserUntilGivenUp(kChargesNotCancelled, 1, db::width::kCancelReturnReason)) return false;
    // The right is asked of ValidatedUserID, so the validation has to come first.
    if (!Check_UserRight(rights::CancelCharges, ValidatedUserID)) {
        ui::MsgBox(QStringLiteral("Sorry you don't have access right to Cancel Charge(s)."),
                   ui::vbInformation, QStringLiteral("Message"));
        return false;
    }
    for (;;) {
        // Unread, the supervisor's code would not be asked for.
        Load_GatingSettings();
        // No supervisor asked: the caller's ApprovalScope left SupervisorID empty.
        if (!IsAllowSupervisorCodeForCancellationOfCharges) return true;
        // The dialog's return is not looked at: a filled SupervisorID is the approval. Left blank,
        // Yes goes round again with the settings read anew, and any other answer gives the cancel
        // up.
        ui::showModal(*ui::forms().get<frmSupervisorAccessCode>());
        if (!SupervisorID.trimmed().isEmpty()) return true;
        if (ui::MsgBox(kChargesNotCancelled, ui::vbInformation + ui::vbYesNo, QStringLiteral("Message")) !=
            ui::vbYes)
            return false;
    }
}

std::optional<db::Decimal> VerifiedChargeAmount(const QString& idNum, const PostedCharge& line) {
    const db::Recordset left = hospital_query::Ask(ChargeCancelQueries::verifyQuery(idNum, line));
    if (left.eof()) return std::nullopt;
    const db::Value& amount = left[QStringLiteral("Amount")];
    // A NULL amount reads as 0, which SomethingLeftToCancel takes as nothing left; no row at all
    // gives nullopt, which it lets through.
    return amount.isNull() ? db::Decimal() : amount.toDecimal();
}

}  // namespace charges
