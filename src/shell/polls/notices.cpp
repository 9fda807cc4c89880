/*
 * Gives out one table that ties each notice's button, look, poll question, click handler and menu
 * item together. The button and the click are pointers to members, so the table needs no window to
 * exist; a caller applies them to an mdiOrMenu object. The question is a function and not a ready
 * string, so CurrentStationID is read at each asking instead of being fixed when the table is
 * built.
 */
#include "shell/polls/notices.h"

#include "results/auto_print_queries.h"
#include "shared/globals.h"
#include "shell/mdi_or_menu.h"
#include "shell/polls/poll_queries.h"

namespace shell::polls {

std::span<const Notice> Notices() {
    // Built at the first call and kept until the program ends, so the returned span stays valid.
    // The lambdas must capture nothing, or they would not convert to the plain function pointer in
    // Notice::question.
    static const Notice kNotices[] = {
        {&mdiOrMenu::cmdRoomTransferNotification, "cmdRoomTransferNotification",
         "There are pending notification of room transfer from other stations......", QColor(64, 64, 0),
         std::nullopt, [] { return RoomTransferPollSql(CurrentStationID); },
         &mdiOrMenu::cmdRoomTransferNotification_Click, "mnuRoomTransferNotices",
         "&Room Transfer Notifications"},
        {&mdiOrMenu::cmdDischarge, "cmdDischarge", "There are available Patient(s) ready to be Discharge!",
         QColor(64, 0, 0), QStyle::SP_DialogYesButton, [] { return DischargePollSql(CurrentStationID); },
         &mdiOrMenu::cmdDischarge_Click, "mnuPatientsForDischarge", "&Patients for Discharge"},
        {&mdiOrMenu::cmdClaimSlip, "cmdClaimSlip",
         "There are available Bill Claim Slip(s) ready for printing!", QColor(64, 0, 0), QStyle::SP_FileIcon,
         [] { return ClaimSlipPollSql(CurrentStationID); }, &mdiOrMenu::cmdClaimSlip_Click, "mnuClaimSlips",
         "Bill &Claim Slips"},
        {&mdiOrMenu::cmdDCRInstructionsMedicationSheet, "cmdDCRInstructionsMedicationSheet",
         "Discharge Instructions and Medications Sheet Entry", std::nullopt,
         QStyle::SP_FileDialogContentsView, [] { return InstructionsPollSql(); },
         &mdiOrMenu::cmdDCRInstructionsMedicationSheet_Click, "mnuDischargeInstructions",
         "Discharge &Instructions and Medications Sheet"},
        {&mdiOrMenu::cmdCommunication, "cmdCommunication",
         "There are available verified result(s) for printing! Click to view the results....",
         QColor(64, 64, 0), QStyle::SP_FileDialogDetailedView,
         [] { return results::AutoPrintQueries::anyWaiting(CurrentStationID); },
         &mdiOrMenu::cmdCommunication_Click, "mnuVerifiedResults", "&Verified Results"},
    };
    return kNotices;
}

}  // namespace shell::polls
