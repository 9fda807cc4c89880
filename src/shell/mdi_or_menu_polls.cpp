// The five polls of the main window: each asks every few seconds whether
// something waits for the station, shows or hides its notice button and
// makes it blink; the discharge poll also has the genie announce patients
// who have waited too long. A click on a button opens the matching window.
#include "shell/mdi_or_menu.h"

#include "discharge/discharge_list_windows.h"
#include "discharge/discharge_windows.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/unasked.h"
#include "results/auto_print_queries.h"
#include "results/frm_auto_print.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"
#include "shared/user_rights.h"
#include "shell/claim_slip/frm_claim_bill_slip.h"
#include "shell/polls/announcement.h"
#include "shell/polls/notices.h"
#include "shell/polls/poll_queries.h"

#include <QFont>
#include <QLayout>
#include <QStyle>
#include <QTimer>

#include <QToolButton>
#include <initializer_list>

using namespace shell::polls;

namespace {

enum Poll { RoomTransferPoll, DischargePoll, ClaimSlipPoll, InstructionsPoll, ResultsPoll };

const QString kGenie = QStringLiteral("genie");

// A timer switched on that is on already keeps its countdown, as the
// window's timers do.
void SwitchOn(QTimer* timer) {
    if (!timer->isActive()) timer->start();
}

// The 50 ms blinkers beat together: started apart, each would repaint and
// send the window to the display on its own, three times as often.
void SwitchOnBlinker(QTimer* timer, std::initializer_list<QTimer*> blinkers) {
    if (timer->isActive()) return;
    for (QTimer* other : blinkers)
        if (other->isActive()) other->start();
    timer->start();
}

db::Connection& Database() {
    return CurrentUser->sqlConnection();
}

}  // namespace

void mdiOrMenu::buildNoticeButtons(QLayout* row) {
    buttonFace_ = palette().color(QPalette::Button);
    for (const Notice& notice : Notices()) {
        auto* button = new NoticeButton(row->parentWidget());
        button->setObjectName(QString::fromLatin1(notice.buttonName));
        button->setToolTip(QString::fromLatin1(notice.toolTip));
        button->setAutoRaise(false);
        if (notice.picture) button->setIcon(style()->standardIcon(*notice.picture));
        button->setIconSize(QSize(24, 24));
        SetBackColor(button, notice.colour.value_or(buttonFace_));
        button->hide();
        connect(button, &QToolButton::clicked, this, notice.click);
        row->addWidget(button);
        this->*notice.button = button;
    }
    // The row's last button keeps its place while hidden: that place is bare
    // toolbar either way (the spacer after the row takes the rest), and its
    // showing then lays out neither the row nor the toolbar again, which was
    // a third of the verified-results poll's first tick.
    NoticeButton* last = this->*Notices().back().button;
    QSizePolicy keepsItsPlace = last->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    last->setSizePolicy(keepsItsPlace);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    cmdDCRInstructionsMedicationSheet->setFont(arial);
    cmdDCRInstructionsMedicationSheet->setEnabled(false);
}

void mdiOrMenu::buildBlinkers() {
    tmrDischarge = makeTimer(50, &mdiOrMenu::tmrDischarge_Timer);
    tmrClaimSlip = makeTimer(50, &mdiOrMenu::tmrClaimSlip_Timer);
    tmrDCRInsMeds = makeTimer(500, &mdiOrMenu::tmrDCRInsMeds_Timer);
    connect(&Agent1, &agent::Agent::DblClick, this, &mdiOrMenu::Agent1_DblClick);
    // The genie stands over this window and under every dialog it opens.
    Agent1.setOwner(this);
}

template <class Work>
void mdiOrMenu::runPoll(int poll, Work&& work) {
    if (pollRunning_[poll]) return;
    pollRunning_[poll] = true;
    // Nobody asked for the tick: a lock held elsewhere waits for the next.
    // Any other failure is told once: a database that stays away must not
    // raise a box every few seconds.
    const bool ran = ui::Unasked(Database(), work, [&](const std::exception& error) {
        if (pollFailed_[poll]) return;
        pollFailed_[poll] = true;
        Show_Error(error);
    });
    if (ran) pollFailed_[poll] = false;
    pollRunning_[poll] = false;
}

// A process pays once for each poll's question: the text translated and
// compiled, and the pages it reads brought into the page cache. Paid here, at
// sign-in, where the nurse waits anyway, the first ticks that share the
// thread with her typing cost what the later ones do. The buttons wait for
// their ticks; a failure is the tick's to tell.
void mdiOrMenu::primePolls() {
    for (const Notice& notice : Notices()) {
        try {
            if (AskPoll(Database(), notice.question()).hasRow &&
                notice.button == &mdiOrMenu::cmdCommunication)
                makePrintingWindowAhead();
        } catch (const std::exception&) {
        }
    }
    // The same for the buttons' first painting (the style's drawing of a
    // button and the scaling of its picture, done once a process): each is
    // drawn once off screen, so the tick that first shows one does not pay it.
    // Drawn before the window is shown: drawn after its first paint, they
    // laid its toolbar out again, a second change on the screen the nurse
    // would wait for. The hidden window's workspace is not painted for them.
    for (const Notice& notice : Notices()) (this->*notice.button)->grab();
}

// ---- the polls -------------------------------------------------------------

void mdiOrMenu::tmrRoomTransfer_Timer() {
    Check_RoomTransferNotice();
}

void mdiOrMenu::Check_RoomTransferNotice() {
    runPoll(RoomTransferPoll, [this] {
        const bool waiting = AskPoll(Database(), RoomTransferPollSql(CurrentStationID)).hasRow;
        cmdRoomTransferNotification->setVisible(waiting);
        // The poll keeps asking while nothing waits, so a notice sent later still shows.
        if (waiting) {
            SwitchOn(tmrRoomTransfer);
            SwitchOnBlinker(tmrButton, {tmrButton, tmrDischarge, tmrClaimSlip});
        } else if (cmdCommunication->isHidden()) {
            tmrButton->stop();  // the blinker both buttons share
        }
    });
}

void mdiOrMenu::tmrChkDischarge_Timer() {
    runPoll(DischargePoll, [this] {
        const PollAnswer answer =
            AskPoll(Database(), DischargePollSql(CurrentStationID), PollOpen::ReadingGoodUpTo);
        agent::Character* genie = Agent1.Characters(kGenie);
        if (!answer.hasRow) {
            cmdDischarge->hide();
            tmrDischarge->stop();
            if (genie) {
                genie->Stop();
                genie->Hide();
            }
            return;
        }
        cmdDischarge->show();
        SwitchOnBlinker(tmrDischarge, {tmrButton, tmrDischarge, tmrClaimSlip});
        Get_ServerDate();
        if (genie && IsAnnouncementDue(answer.goodUpTo, ServerDate)) Announce(*genie, WorkAreaWidthTwips());
    });
}

void mdiOrMenu::tmrChkClaimSlip_Timer() {
    runPoll(ClaimSlipPoll, [this] {
        const bool waiting = AskPoll(Database(), ClaimSlipPollSql(CurrentStationID)).hasRow;
        cmdClaimSlip->setVisible(waiting);
        if (waiting)
            SwitchOnBlinker(tmrClaimSlip, {tmrButton, tmrDischarge, tmrClaimSlip});
        else
            tmrClaimSlip->stop();
    });
}

void mdiOrMenu::tmrDCRInstructions_Timer() {
    runPoll(InstructionsPoll, [this] {
        const bool waiting = AskPoll(Database(), InstructionsPollSql()).hasRow;
        cmdDCRInstructionsMedicationSheet->setVisible(waiting);
        cmdDCRInstructionsMedicationSheet->setEnabled(waiting);
        if (waiting)
            SwitchOn(tmrDCRInsMeds);
        else
            tmrDCRInsMeds->stop();
    });
}

void mdiOrMenu::tmrComm_Timer() {
    runPoll(ResultsPoll, [this] {
        const bool waiting =
            AskPoll(Database(), results::AutoPrintQueries::anyWaiting(CurrentStationID)).hasRow;
        cmdCommunication->setVisible(waiting);
        if (waiting) {
            SwitchOnBlinker(tmrButton, {tmrButton, tmrDischarge, tmrClaimSlip});
            makePrintingWindowAhead();
        } else if (cmdRoomTransferNotification->isHidden()) {
            tmrButton->stop();
        }
    });
}

// The printing window opens at the button's click: made and painted once
// while the button blinks, the click only loads its lists and shows it.
void mdiOrMenu::makePrintingWindowAhead() {
    ui::forms().makeAhead<frmAutoPrint>(true);
}

// ---- the blinkers ----------------------------------------------------------

void mdiOrMenu::tmrButton_Timer() {
    // The room-transfer and verified-results buttons blink alike.
    for (shell::polls::NoticeButton* button : {cmdRoomTransferNotification, cmdCommunication})
        if (!button->isHidden()) SetBackColor(button, roomTransferBlink_.colourNow());
    roomTransferBlink_.advance();
}

void mdiOrMenu::tmrDischarge_Timer() {
    SetBackColor(cmdDischarge, dischargeBlink_.colourNow());
    dischargeBlink_.advance();
}

void mdiOrMenu::tmrClaimSlip_Timer() {
    SetBackColor(cmdClaimSlip, claimSlipBlink_.colourNow());
    claimSlipBlink_.advance();
}

void mdiOrMenu::tmrDCRInsMeds_Timer() {
    SetBackColor(cmdDCRInstructionsMedicationSheet,
                 NextInstructionColour(BackColor(cmdDCRInstructionsMedicationSheet), buttonFace_));
}

// ---- the notice buttons and the character ---------------------------------

bool mdiOrMenu::revalidateSelectedPatient() {
    const QString idNum = SelectedPatient.PatientIdNum.trimmed();
    if (idNum.isEmpty() || !PatientSearch || !PatientSearch->ValidateAdmission(idNum)) return false;
    PatientSearch->Admission.Refresh();
    return true;
}

void mdiOrMenu::cmdRoomTransferNotification_Click() {
    Trapped([this] {
        tmrRoomTransfer->stop();
        discharge::ShowRoomTransferNotices(1);
        tmrRoomTransfer->start();
    });
}

void mdiOrMenu::cmdDischarge_Click() {
    Trapped([this] {
        if (!Check_UserRight(rights::DischargePatients)) {
            ui::MsgBox(QStringLiteral("You have no user rights to Discharge Patients."), ui::vbInformation,
                       QStringLiteral("Message"));
            return;
        }
        // The list may re-point the patient object; it goes back to the list's patient.
        discharge::ShowDischargeList();
        revalidateSelectedPatient();
    });
}

void mdiOrMenu::cmdClaimSlip_Click() {
    Trapped([this] {
        ui::showModal(*ui::forms().get<frmClaimBillSLip>());
        revalidateSelectedPatient();
    });
}

void mdiOrMenu::cmdDCRInstructionsMedicationSheet_Click() {
    Trapped([this] {
        tmrDCRInsMeds->stop();
        discharge::ShowDischargeInstructions();
    });
    tmrDCRInstructions_Timer();
}

void mdiOrMenu::cmdCommunication_Click() {
    tmrButton->stop();
    tmrComm->stop();
    Trapped([] { results::ShowVerifiedResults(); });
    // Asked again at once and from then on as before, so results verified later still show.
    tmrComm_Timer();
    tmrComm->start();
    if (!cmdRoomTransferNotification->isHidden())
        SwitchOnBlinker(tmrButton, {tmrButton, tmrDischarge, tmrClaimSlip});
}

void mdiOrMenu::Agent1_DblClick(const QString& characterID) {
    if (characterID != kGenie) return;
    bool refused = false;
    Trapped([this, &refused] {
        if (!Check_UserRight(rights::DischargePatients)) {
            ui::MsgBox(QStringLiteral("You have no user rights to discharge patients."), ui::vbInformation,
                       QStringLiteral("Message"));
            refused = true;
            return;
        }
        if (agent::Character* genie = Agent1.Characters(kGenie)) {
            genie->Stop();
            genie->Hide();
        }
        tmrChkDischarge->stop();
        discharge::ShowDischargeList();
        if (revalidateSelectedPatient()) tmrChkDischarge_Timer();
    });
    // A refusal leaves the discharge poll as it was; a failure still starts it again.
    if (refused) return;
    tmrChkDischarge->start();
    tmrChkDischarge_Timer();
}
