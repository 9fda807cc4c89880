/*
 * Offers the by-pass, then repeats the supervisor's sign-in until it yields an id or the nurse
 * gives up; openEntry runs at most once, and only after a sign-in.
 */
#include "stat_by_pass.h"

#include "central_supply_rules.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/frm_supervisor_access_code.h"
#include "shared/globals.h"

namespace chart {

const QString kRequestEntryByPassOffer = QStringLiteral(
    "Note: You can by pass the cash basis condition if the request is really a 'STAT'.\n\r"
    "Provided that you will enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\r"
    "Do You want to Proceed?");

void OfferStatByPass(const QString& offer, const std::function<void(const Approval&)>& openEntry) {
    // Declared before the question, so that its scope covers each way out, a No and an exception
    // from openEntry included.
    const ApprovalScope approval;
    if (ui::MsgBox(offer, ui::vbYesNo + ui::vbInformation, QStringLiteral("Message")) != ui::vbYes) return;
    for (;;) {
        ui::showModal(*ui::forms().get<frmSupervisorAccessCode>());
        // The dialog's outcome is read from SupervisorID alone: blank after it closes means nobody
        // signed in.
        if (!ui::Trim(SupervisorID).isEmpty()) {
            ValidatedUserID = SupervisorID;
            const StatByPassShown shown;
            openEntry(ApprovalScope::given());
            return;
        }
        if (ui::MsgBox(central_supply::kByPassAgain, ui::vbYesNo + ui::vbInformation,
                       QStringLiteral("Message")) != ui::vbYes)
            return;
    }
}

}  // namespace chart
