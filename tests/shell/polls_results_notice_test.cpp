// The notice of verified results waiting to be printed: its poll, its blink
// and its click, which opens the printing window.
#include "platform/db/atomically.h"
#include "polls_helpers.h"

#include "shell/polls/blink_cycle.h"
#include "ui_script_gtest.h"

#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kResultsSql = QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint 'TLM'");

class ResultsNoticeTest : public PollsTest {
protected:
    // The result belongs to the admission A0001, which the tests admit beforehand.
    void verifiedXray(const QString& request) {
        hospital.insert("RADIOLOGY..tbXRResult", {{"Requestnum", request},
                                                  {"IDNum", "A0001"},
                                                  {"Examination", "CHEST PA"},
                                                  {"TransDate", "2026-12-11 08:00:00"},
                                                  {"ResultDate", "2026-12-11 09:00:00"}});
    }
};

// Follows one result from none, through waiting, to printed, with a tick after each change, since
// the button and the blinker change only when the poll has asked again.
TEST_F(ResultsNoticeTest, ThePollShowsTheNoticeWhileAResultWaitsAndItBlinksLikeTheTransferNotice) {
    admit("A0001", "H0001");
    EXPECT_EQ(window->tmrComm->interval(), 5000);
    EXPECT_EQ(window->cmdCommunication->toolTip(),
              "There are available verified result(s) for printing! Click to view the results....");
    window->tmrComm_Timer();
    EXPECT_EQ(sentSinceLastLook(kResultsSql), 1);
    EXPECT_TRUE(window->cmdCommunication->isHidden());
    EXPECT_FALSE(window->tmrButton->isActive());

    verifiedXray("XR1");
    window->tmrComm_Timer();
    EXPECT_FALSE(window->cmdCommunication->isHidden());
    EXPECT_TRUE(window->tmrButton->isActive());
    window->tmrRoomTransfer_Timer();  // no transfer waits: the shared blinker goes on
    EXPECT_TRUE(window->tmrButton->isActive());
    // After two beats the button carries entry 1 of the room transfer colours, which shows that
    // both notices run through the same cycle.
    window->tmrButton_Timer();
    window->tmrButton_Timer();
    EXPECT_EQ(shell::polls::BackColor(window->cmdCommunication), shell::polls::kRoomTransferBlink[1]);

    // The mark takes away the only waiting result. As no transfer waits either, the next tick has
    // to hide the button and also stop the shared blinker.
    db::executeAtomically(connection(),
                          "STATION..sp_Comm_UpdateMasterFile 'XR1','XR'");  // printed at another desk
    window->tmrComm_Timer();
    EXPECT_TRUE(window->cmdCommunication->isHidden());
    EXPECT_FALSE(window->tmrButton->isActive());
}

TEST_F(ResultsNoticeTest, TheClickOpensThePrintingWithThePollStoppedAndAsksAgainAfterwards) {
    admit("A0001", "H0001");
    verifiedXray("XR1");
    window->tmrComm_Timer();
    // The count is thrown away; the call only moves the mark past the tick above, so that the
    // later count holds just the question asked because of the click.
    sentSinceLastLook(kResultsSql);
    bool pollStopped = false;
    // Runs while frmAutoPrint is open, the one moment at which the stopped timers can be seen.
    // Printing XR1 here makes the question after closing come back empty, so the button must be
    // hidden again. The window ends with Rejected, which shows that asking again does not depend
    // on its being accepted.
    ui::Script window_{ui::Script::dialog("frmAutoPrint", [&](QDialog&) {
        pollStopped = !window->tmrComm->isActive() && !window->tmrButton->isActive();
        db::executeAtomically(connection(), "STATION..sp_Comm_UpdateMasterFile 'XR1','XR'");
        return int(QDialog::Rejected);
    })};
    window->cmdCommunication_Click();
    EXPECT_TRUE(window_.allShown());
    EXPECT_TRUE(pollStopped);
    EXPECT_EQ(sentSinceLastLook(kResultsSql), 1);
    EXPECT_TRUE(window->cmdCommunication->isHidden());
    EXPECT_TRUE(window->tmrComm->isActive()) << "results verified later still show";
    // Qt deletes an object given to deleteLater only when its DeferredDelete event is delivered.
    // The event is delivered by hand here, while the fixture still stands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ResultsNoticeTest, AClickAfterEverythingWasPrintedElsewhereSaysSoAndShowsNoWindow) {
    // No result is inserted and the handler is called directly, as if the notice had still been
    // showing when the last result was printed. The script holds the message alone and no entry
    // for frmAutoPrint.
    ui::Script boxes{{"No Results are available for printing.", ui::vbInformation, "Message"}};
    window->cmdCommunication_Click();
    EXPECT_TRUE(boxes.allShown());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
