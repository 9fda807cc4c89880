// The notice buttons' clicks and the double-click on the genie.
#include "discharge/frm_process_notification.h"
#include "keyboard.h"
#include "polls_helpers.h"
#include "shell/polls/notice_button.h"

#include "discharge/frm_discharge_comm.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/form.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"
#include "ui_script_gtest.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace {

class NoticeClickTest : public PollsTest {
protected:
    // The call to InitConnection names its class, so it runs that class's own version and not an
    // override in the traced object. The selected patient is global, so it is emptied here and
    // again in TearDown.
    void SetUp() override {
        PollsTest::SetUp();
        // The traced patient object takes no connection at start-up; this one reads the hospital.
        PatientSearch->inhouse::clsPatientSearch::InitConnection(connection(), QString());
        SelectedPatient = SelectedPatientRecord{};
    }
    void TearDown() override {
        SelectedPatient = SelectedPatientRecord{};
        PollsTest::TearDown();
    }
    // Admits a patient ready for discharge on 12 December 2026 at 9:00 and selects him. The
    // selected number carries a blank on both sides, and the double-click test below expects it to
    // pass validation all the same.
    void selectDueDischarge() {
        admit("A0001", "H0001");
        readyForDischarge("A0001", QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
        SelectedPatient.PatientIdNum = QStringLiteral(" A0001 ");
    }
    // Counts only the requests still waiting whose text is exactly this one.
    qsizetype announcementsQueued() { return genie().pending().count(QStringLiteral("Play announce")); }
};

TEST_F(NoticeClickTest, DischargeButtonWithoutRightFourIsRefused) {
    grantRights("|1|2|3|");
    // Only the message is scripted, so the discharge list is not expected to open.
    ui::Script boxes{{"You have no user rights to Discharge Patients.", ui::vbInformation, "Message"}};
    window->cmdDischarge_Click();
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(NoticeClickTest, DischargeButtonWithRightFourPointsThePatientObjectBackAtTheListedPatient) {
    grantRights("|4|");
    admit("A0002", "H0002");
    // The patient selected in the list, to whom the patient object has to return after the click.
    SelectedPatient.PatientIdNum = QStringLiteral("A0002");
    // Written before A0001 is admitted but run only while the window is open, so the admission
    // exists by then. It leaves the patient object on A0001; that it ends on A0002 shows that the
    // click validates the selected patient again after the window closes.
    ui::Script list{ui::Script::dialog("frmDischargeComm", [](QDialog&) {
        // The list points the patient object at the patient it loads.
        PatientSearch->ValidateAdmission(QStringLiteral("A0001"));
        return int(QDialog::Rejected);
    })};
    admit("A0001", "H0001");
    window->cmdDischarge_Click();
    EXPECT_EQ(PatientSearch->Admission.IDNumber, "A0002");
    EXPECT_TRUE(list.allShown());
    // The form must be unloaded after closing, not just hidden.
    EXPECT_FALSE(ui::isLoaded<frmDischargeComm>());
}

// The notices that open the discharge windows are for the nurse at the
// keyboard too: each is a Tab stop, and Enter on it is its click.
TEST_F(NoticeClickTest, TheDischargeNoticesAreTabStopsThatEnterPresses) {
    grantRights("|4|");
    for (QToolButton* notice : {window->cmdDischarge, window->cmdDCRInstructionsMedicationSheet})
        EXPECT_TRUE(notice->focusPolicy() & Qt::TabFocus) << notice->objectName().toStdString();
    // A hidden button cannot take the focus, and this one starts out hidden.
    window->cmdDischarge->show();
    // A fatal failure inside a helper ends only the helper, so this wrapper is needed to end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(focusOn(window->cmdDischarge));
    ui::Script list{ui::Script::dialog("frmDischargeComm", [](QDialog&) { return int(QDialog::Rejected); })};
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(list.allShown());
}

// The toolbar is no Tab stop: the Notices menu opens each notice's window
// by its letter while the notice shows, and offers nothing while none waits.
TEST_F(NoticeClickTest, TheNoticesMenuOpensTheDischargeWindowsByTheirLetters) {
    grantRights("|4|");
    window->show();
    ASSERT_NO_FATAL_FAILURE(focusOn(window->mdiArea));
    // Items without a waiting notice stay visible in the menu; they are only disabled.
    for (QAction* item : window->mnuNotices->actions()) EXPECT_TRUE(item->isVisible());
    {
        // An empty script: nothing may open while the two letters are pressed.
        ui::Script none;
        pressKey(Qt::Key_N, Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), window->mnuNotices);
        pressKey(Qt::Key_P);
        pressKey(Qt::Key_I);
        EXPECT_TRUE(none.shown().empty());
        // Closes the menu, so that the next Alt+N opens it again.
        pressKey(Qt::Key_Escape);
    }
    for (QAction* item : window->mnuNotices->actions()) EXPECT_FALSE(item->isEnabled());
    // Creates the data for both notices and then calls the two polls by hand, since it is they
    // that show the buttons. The menu items are expected to work only after that.
    selectDueDischarge();
    window->tmrChkDischarge_Timer();
    hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0001"}, {"RecordStatus", "F"}});
    hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"StationCode", "TOLM"}});
    window->tmrDCRInstructions_Timer();
    ASSERT_FALSE(window->cmdDischarge->isHidden());
    ASSERT_FALSE(window->cmdDCRInstructionsMedicationSheet->isHidden());
    ASSERT_NO_FATAL_FAILURE(focusOn(window->mdiArea));
    // Each letter gets its own script, so the wrong window opening fails under the name of the one
    // expected.
    for (const auto& [letter, shown] : {std::pair{Qt::Key_P, "frmDischargeComm"},
                                        std::pair{Qt::Key_I, "frmDCRInstructionMedicationSheet"}}) {
        SCOPED_TRACE(shown);
        ui::Script opened{ui::Script::dialog(shown, [](QDialog&) { return int(QDialog::Rejected); })};
        pressKey(Qt::Key_N, Qt::AltModifier);
        pressKey(letter);
        EXPECT_TRUE(opened.allShown());
    }
}

TEST_F(NoticeClickTest, GenieDoubleClickWithoutRightFourIsRefusedInLowerCase) {
    grantRights("|1|2|3|");
    // Differs from the message of the button only in the small letters of "discharge patients".
    ui::Script boxes{{"You have no user rights to discharge patients.", ui::vbInformation, "Message"}};
    window->Agent1_DblClick(QStringLiteral("genie"));
    EXPECT_TRUE(boxes.allShown());
    // The right is checked before anything is asked of the genie, so a refusal neither stops nor
    // hides it.
    EXPECT_TRUE(genie().requested().isEmpty());
}

TEST_F(NoticeClickTest, DoubleClickOnAnotherCharacterDoesNothing) {
    // The right is granted, so the name alone is left as the reason for doing nothing: it is
    // compared with its case, and "Genie" is not "genie".
    grantRights("|4|");
    ui::Script noBoxes;
    window->Agent1_DblClick(QStringLiteral("Genie"));
    EXPECT_EQ(sentSinceLastLook(kDischargeSql), 0);
    EXPECT_TRUE(genie().requested().isEmpty());
}

TEST_F(NoticeClickTest, GenieDoubleClickWithAValidatedPatientRunsTheDischargePollTwice) {
    grantRights("|4|");
    selectDueDischarge();
    // Started here so that finding it inactive inside the window proves the click stopped it.
    window->tmrChkDischarge->start();
    ui::Script list{ui::Script::dialog("frmDischargeComm", [this](QDialog&) {
        EXPECT_FALSE(window->tmrChkDischarge->isActive());  // no poll while the list is open
        return int(QDialog::Rejected);
    })};
    window->Agent1_DblClick(QStringLiteral("genie"));
    EXPECT_TRUE(list.allShown());
    // Only the first two requests are compared: the genie is stopped and hidden before the
    // requests of the polls follow.
    EXPECT_EQ(genie().requested().mid(0, 2), QStringList({"Stop", "Hide"}));
    // With a validated patient the poll runs twice, and each run finds the due patient and queues
    // an announcement, which makes two of each.
    EXPECT_EQ(sentSinceLastLook(kDischargeSql), 2);
    EXPECT_EQ(announcementsQueued(), 2);
    EXPECT_TRUE(window->tmrChkDischarge->isActive());
}

TEST_F(NoticeClickTest, GenieDoubleClickWithoutASelectedPatientRunsTheDischargePollOnce) {
    grantRights("|4|");
    selectDueDischarge();
    // The discharge is still due, but with no number selected only one poll runs, with one
    // announcement.
    SelectedPatient.PatientIdNum.clear();
    ui::Script list{ui::Script::dialog("frmDischargeComm", [](QDialog&) { return int(QDialog::Rejected); })};
    window->Agent1_DblClick(QStringLiteral("genie"));
    EXPECT_EQ(sentSinceLastLook(kDischargeSql), 1);
    EXPECT_EQ(announcementsQueued(), 1);
    EXPECT_TRUE(window->tmrChkDischarge->isActive());
}

TEST_F(NoticeClickTest, RoomTransferButtonShowsTheMovesInWithItsPollOffAndLeavesItOn) {
    // Stopped beforehand, so that the timer running at the end shows that the click switches it on
    // whatever its state was before.
    window->tmrRoomTransfer->stop();
    bool opened = false;
    ui::Script boxes{ui::Script::dialog("frmProcessNotification", [&](QDialog& dialog) {
        opened = true;
        // The cast is unchecked and relies on the script matching the window by its name.
        EXPECT_EQ(static_cast<frmProcessNotification&>(dialog).ShowType, 1);
        EXPECT_FALSE(window->tmrRoomTransfer->isActive());
        return int(QDialog::Rejected);
    })};
    window->cmdRoomTransferNotification_Click();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(window->tmrRoomTransfer->isActive());
}

TEST_F(NoticeClickTest, InstructionsButtonStopsItsBlinkerAndAsksItsPollAgain) {
    // The blinker has to be running for the check below to show that the click stops it.
    window->tmrDCRInsMeds->start();
    ui::Script sheet{ui::Script::dialog("frmDCRInstructionMedicationSheet",
                                        [](QDialog&) { return int(QDialog::Rejected); })};
    window->cmdDCRInstructionsMedicationSheet_Click();
    EXPECT_TRUE(sheet.allShown());
    // Once for the window's own list, once more for the poll after it closed.
    EXPECT_EQ(sentSinceLastLook(kInstructionsSql), 2);
    EXPECT_FALSE(window->tmrDCRInsMeds->isActive());
    // No discharge notice was inserted, so the poll after closing finds nothing and the button
    // stays hidden.
    EXPECT_TRUE(window->cmdDCRInstructionsMedicationSheet->isHidden());
}

TEST_F(NoticeClickTest, ClaimSlipButtonOpensTheSlipListModallyWithoutARight) {
    // The test grants no rights first, and the window must open nevertheless. The flag is set
    // inside the window's own callback.
    bool opened = false;
    ui::Script boxes{ui::Script::dialog("frmClaimBillSLip", [&](QDialog&) {
        opened = true;
        return int(QDialog::Rejected);
    })};
    window->cmdClaimSlip_Click();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(boxes.allShown());
}

}  // namespace
