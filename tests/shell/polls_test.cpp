// The four polls: what each asks, and the button, blinker and genie after a
// row and after none.
#include "polls_helpers.h"

#include "shared/errors.h"
#include "shell/polls/announcement.h"
#include "shell/polls/blink_cycle.h"
#include "ui_script_gtest.h"

#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kRoomTransferSql =
    QStringLiteral("STATION..sp_Nurse_Process_Pending_NotificationOfRoomTransfer 'TLM'");
const QString kClaimSlipSql = QStringLiteral("Station..sp_Nurse_Get_Patient_ClaimSlip 'TLM'");

// The genie's requests in the order they are made. The MoveTo belongs to the width of 20490 twips
// set in PollsTest::SetUp, and the second space after one "Speak" is part of the text, as the
// lists are compared exactly.
const QStringList kAnnouncement{"Show",
                                "MoveTo 900,600",
                                "Play announce",
                                "Speak There are available patients ready to be discharge.",
                                "Speak  Double click me to view the list.",
                                "Balloon hide",
                                "Play idle1_1"};

// What the standard error message says of the statement's failure; empty when it runs.
QString FailureOf(db::Connection& connection, const QString& sql) {
    // Runs the poll's own statement to learn the error text, so the expected message box does not
    // depend on the wording the database gives it.
    try {
        connection.execute(sql);
    } catch (const std::exception& error) {
        return ErrorDescription(error);
    }
    return {};
}

// Counts back from a fixed 9:30 on 12 December 2026: 20 gives 9:10 and 25 gives 9:05. The waiting
// times in these tests hold only while the server's clock in the fixture stands at that moment.
QDateTime MinutesBeforeServerTime(int minutes) {
    return QDateTime(QDate(2026, 12, 12), QTime(9, 30)).addSecs(-60 * minutes);
}

// Sign-in asks each poll's question once, so that the first tick costs no
// more than the later ones; the answer waits for the tick, and a poll that
// fails then is told by its tick, not at sign-in.
TEST_F(MainWindowTest, SignInAsksEachPollOnceAndLeavesItsAnswerToTheTick) {
    // The rows go in before start(), because the questions asked at sign-in have to meet them;
    // PollsTest is not used here as its SetUp has already started the window.
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "A0001"}, {"HospNum", "H0001"}, {"StationID", "TLM"}});
    hospital.insert("BILLING..tbBillClaimSlip", {{"IDNum", "A0001"}, {"StationID", "TLM"}});
    hospital.insert("PATIENT_DATA..tbRoom_Transfer_Communication",
                    {{"IDNum", "A0001"}, {"OriginalStationID", "SIC"}, {"DestinationStationID", "TLM"}});
    ui::Script boxes;
    start();
    ASSERT_EQ(startup, mdiOrMenu::Startup::Running);
    const QStringList log = connection().statementLog();
    for (const QString& poll : {kRoomTransferSql, kDischargeSql, kClaimSlipSql, kInstructionsSql,
                                QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint 'TLM'")})
        EXPECT_EQ(log.count(poll), 1) << poll.toStdString();
    // Both a slip and a transfer already wait, so a hidden button here means that the answer from
    // sign-in was not acted on.
    EXPECT_TRUE(window->cmdClaimSlip->isHidden());
    EXPECT_TRUE(window->cmdRoomTransferNotification->isHidden());
    window->tmrChkClaimSlip_Timer();
    EXPECT_FALSE(window->cmdClaimSlip->isHidden());
}

TEST_F(MainWindowTest, APollFailingAtSignInIsToldByItsFirstTick) {
    // The table has to be gone before start(), so that the question asked at sign-in is the one
    // that fails.
    hospital.connection().execute("DROP TABLE BILLING..tbBillClaimSlip");
    const QString description = FailureOf(hospital.connection(), kClaimSlipSql);
    // An empty description would mean that the statement still runs, and the rest of the test
    // would prove nothing.
    ASSERT_FALSE(description.isEmpty());
    {
        // Start-up's check names the table; the poll says nothing before its tick.
        ui::Script checked{
            {"The server has no table BILLING..tbBillClaimSlip that the print of the claim slip "
             "needs (see docs/SERVER.md)",
             ui::vbExclamation, "Notification"}};
        start();
        EXPECT_TRUE(checked.allShown());
    }
    ASSERT_EQ(startup, mdiOrMenu::Startup::Running);
    // This script begins only after start-up has ended, which ties the failure's message to the
    // tick and not to sign-in.
    ui::Script boxes{
        {description + "\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
    window->tmrChkClaimSlip_Timer();
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(PollsTest, RoomTransferNoticeShowsTheButtonAndStartsItsBlinker) {
    admit("A0001", "H0001");
    pendingTransfer("A0001");
    window->tmrRoomTransfer_Timer();
    EXPECT_EQ(sentSinceLastLook(kRoomTransferSql), 1);
    EXPECT_FALSE(window->cmdRoomTransferNotification->isHidden());
    EXPECT_TRUE(window->tmrButton->isActive());
    // Finding a transfer starts the blinker but must leave the poll's own timer running, or later
    // changes would go unseen.
    EXPECT_TRUE(window->tmrRoomTransfer->isActive());
    EXPECT_EQ(window->tmrRoomTransfer->interval(), 5000);
}

// An empty answer leaves the blinker off without stopping the poll. The rows are added only after
// that first tick, so the second tick has to find them by asking afresh.
TEST_F(PollsTest, RoomTransferPollKeepsAskingAfterAnEmptyAnswerAndShowsALaterNotice) {
    window->tmrRoomTransfer_Timer();
    EXPECT_TRUE(window->cmdRoomTransferNotification->isHidden());
    EXPECT_FALSE(window->tmrButton->isActive());
    EXPECT_TRUE(window->tmrRoomTransfer->isActive());

    admit("A0001", "H0001");
    pendingTransfer("A0001");
    window->tmrRoomTransfer_Timer();
    EXPECT_FALSE(window->cmdRoomTransferNotification->isHidden());
    EXPECT_TRUE(window->tmrButton->isActive());
}

TEST_F(PollsTest, TransfersBetweenTheWardsOwnRoomsAndAnsweredOnesAreNoNotice) {
    admit("A0001", "H0001");
    // Each of the two rows misses being a notice for one reason: this one starts and ends in TLM,
    // while the next comes from SIC but carries the RecordStatus "C". A pendingTransfer row has
    // neither trait.
    hospital.insert("PATIENT_DATA..tbRoom_Transfer_Communication",
                    {{"IDNum", "A0001"}, {"OriginalStationID", "TLM"}, {"DestinationStationID", "TLM"}});
    hospital.insert("PATIENT_DATA..tbRoom_Transfer_Communication", {{"IDNum", "A0001"},
                                                                    {"OriginalStationID", "SIC"},
                                                                    {"DestinationStationID", "TLM"},
                                                                    {"RecordStatus", "C"}});
    window->tmrRoomTransfer_Timer();
    EXPECT_TRUE(window->cmdRoomTransferNotification->isHidden());
}

TEST_F(PollsTest, ClaimSlipPollShowsItsButtonOnlyForSlipsNotYetPrinted) {
    admit("A0001", "H0001");
    claimSlip("A0001", "P");
    window->tmrChkClaimSlip_Timer();
    EXPECT_EQ(sentSinceLastLook(kClaimSlipSql), 1);
    EXPECT_TRUE(window->cmdClaimSlip->isHidden());
    EXPECT_FALSE(window->tmrClaimSlip->isActive());

    // The printed slip stays in the table beside the new one for the same admission, so a single
    // unprinted slip is enough to bring the button up.
    claimSlip("A0001");
    window->tmrChkClaimSlip_Timer();
    EXPECT_FALSE(window->cmdClaimSlip->isHidden());
    EXPECT_TRUE(window->tmrClaimSlip->isActive());
}

TEST_F(PollsTest, ABlinkerSwitchedOnLaterBeatsWithTheOnesAlreadyBlinking) {
    admit("A0001", "H0001");
    readyForDischarge("A0001", MinutesBeforeServerTime(1));
    window->tmrChkDischarge_Timer();
    // Sets the two starts at least 30 milliseconds apart. If the second blinker counted a whole
    // interval from its own start, it would have about 30 more left than the first, well past the
    // 5 allowed below.
    QTest::qWait(30);
    claimSlip("A0001");
    window->tmrChkClaimSlip_Timer();
    ASSERT_TRUE(window->tmrDischarge->isActive());
    ASSERT_TRUE(window->tmrClaimSlip->isActive());
    // Both count down from the same moment, so one repaint serves both buttons.
    // Of two reads the later one is read nearer its beat by the time between
    // them (a busy machine's pause): in either order it can only seem the nearer.
    const int dischargeFirst = window->tmrDischarge->remainingTime();
    const int claimSlipAfter = window->tmrClaimSlip->remainingTime();
    const int claimSlipFirst = window->tmrClaimSlip->remainingTime();
    const int dischargeAfter = window->tmrDischarge->remainingTime();
    // The two checks bound the difference from both sides: this one fails when the claim slip's
    // beat comes too late, the next when the discharge's does.
    EXPECT_LE(claimSlipAfter, dischargeFirst + 5);
    EXPECT_LE(dischargeAfter, claimSlipFirst + 5);
}

TEST_F(PollsTest, InstructionsPollShowsAndEnablesItsButtonWhileAPatientIsOnHisWayOut) {
    admit("A0001", "H0001");
    window->tmrDCRInstructions_Timer();
    EXPECT_EQ(sentSinceLastLook(kInstructionsSql), 1);
    EXPECT_TRUE(window->cmdDCRInstructionsMedicationSheet->isHidden());
    EXPECT_FALSE(window->cmdDCRInstructionsMedicationSheet->isEnabled());

    // This notice has the RecordStatus "F", where the discharge poll's rows from readyForDischarge
    // have "P".
    hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0001"}, {"RecordStatus", "F"}});
    // The question is asked with the code TOLM while the admission carries the station TLM; this
    // row pairs the two.
    hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"StationCode", "TOLM"}});
    window->tmrDCRInstructions_Timer();
    EXPECT_FALSE(window->cmdDCRInstructionsMedicationSheet->isHidden());
    EXPECT_TRUE(window->cmdDCRInstructionsMedicationSheet->isEnabled());
    EXPECT_TRUE(window->tmrDCRInsMeds->isActive());
    EXPECT_EQ(window->tmrDCRInsMeds->interval(), 500);
}

TEST_F(PollsTest, DischargePollWithNoPatientHidesTheButtonAndSendsTheGenieAway) {
    window->tmrChkDischarge_Timer();
    EXPECT_EQ(sentSinceLastLook(kDischargeSql), 1);
    EXPECT_TRUE(window->cmdDischarge->isHidden());
    EXPECT_FALSE(window->tmrDischarge->isActive());
    // With nobody ready the genie is told to stop and hide even though it was never shown, so the
    // tick need not know what it was doing.
    EXPECT_EQ(genie().requested(), QStringList({"Stop", "Hide"}));
}

// One minute short of the announcement: the button goes by there being a patient at all, the genie
// by how long that patient has waited.
TEST_F(PollsTest, PatientReadyNineteenMinutesShowsTheButtonWithoutAnnouncement) {
    admit("A0001", "H0001");
    readyForDischarge("A0001", MinutesBeforeServerTime(19));
    window->tmrChkDischarge_Timer();
    EXPECT_FALSE(window->cmdDischarge->isHidden());
    EXPECT_TRUE(window->tmrDischarge->isActive());
    EXPECT_TRUE(genie().requested().isEmpty());
}

TEST_F(PollsTest, PatientReadyTwentyMinutesIsAnnouncedAtEveryTickWithoutWaitingForTheGenie) {
    admit("A0001", "H0001");
    readyForDischarge("A0001", MinutesBeforeServerTime(20));
    window->tmrChkDischarge_Timer();
    // All seven requests are still queued after the tick returns, which shows that the tick only
    // hands them over and does not wait for them to play.
    EXPECT_EQ(genie().pending(), kAnnouncement);
    EXPECT_FALSE(genie().Visible());  // nothing played inside the tick
    EXPECT_EQ(genie().BalloonStyle, 1);
    EXPECT_EQ(genie().LanguageID, 1033);

    // The second tick adds a whole announcement behind the unplayed first one, giving fourteen
    // requests; no tick leaves it out because an earlier one is still pending.
    window->tmrChkDischarge_Timer();
    EXPECT_EQ(genie().pending(), kAnnouncement + kAnnouncement);
}

TEST_F(PollsTest, TheOldestWaitingPatientDecides) {
    admit("A0001", "H0001");
    admit("A0002", "H0002");
    // The patient waiting 5 minutes is inserted before the one waiting 25, so a poll that went by
    // the first row inserted would keep silent.
    readyForDischarge("A0001", MinutesBeforeServerTime(5));
    readyForDischarge("A0002", MinutesBeforeServerTime(25));
    window->tmrChkDischarge_Timer();
    EXPECT_EQ(genie().pending(), kAnnouncement);
}

TEST_F(PollsTest, PatientsEmptiedWhileTheGenieSpeaksStopAndHideItAtTheNextTick) {
    admit("A0001", "H0001");
    readyForDischarge("A0001", MinutesBeforeServerTime(30));
    window->tmrChkDischarge_Timer();
    hospital.connection().execute("DELETE FROM STATION..tbNurseDischargeNotice");
    window->tmrChkDischarge_Timer();
    // Stop throws away the announcement still queued, so only Hide is left pending. requested()
    // keeps the whole history, so the announcement's entries are skipped to reach what the second
    // tick added.
    EXPECT_EQ(genie().pending(), QStringList({"Hide"}));
    EXPECT_EQ(genie().requested().mid(kAnnouncement.size()), QStringList({"Stop", "Hide"}));
    EXPECT_TRUE(window->cmdDischarge->isHidden());
}

// A work area width and the genie's move expected for it.
struct PositionCase {
    int workAreaTwips;
    const char* move;
};

class AnnouncePositionTest : public PollsTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(AnnouncePositionTest, MovesByTheWorkAreasWidth) {
    // Replaces the width from SetUp, and has to come before the tick, which puts the finished
    // MoveTo in the queue.
    shell::polls::SetWorkAreaWidthTwips(GetParam().workAreaTwips);
    admit("A0001", "H0001");
    readyForDischarge("A0001", MinutesBeforeServerTime(20));
    window->tmrChkDischarge_Timer();
    // A fatal check, because reading entry 1 of a shorter list would go out of range. Entry 0 is
    // Show and entry 1 the move.
    ASSERT_GE(genie().pending().size(), 2);
    EXPECT_EQ(genie().pending()[1], GetParam().move);
}

// The position 650,450 belongs to exactly 12000 twips, which is 800 pixels at 15 twips each. One
// twip less or more gives 900,600, so the width is matched for equality and is no lower or upper
// limit.
INSTANTIATE_TEST_SUITE_P(WorkAreas, AnnouncePositionTest,
                         ::testing::Values(PositionCase{12000, "MoveTo 650,450"},
                                           PositionCase{12001, "MoveTo 900,600"},
                                           PositionCase{11999, "MoveTo 900,600"}));

TEST_F(PollsTest, AFailingPollIsToldOnceAndTheOtherPollsGoOn) {
    admit("A0001", "H0001");
    claimSlip("A0001");
    // Only the discharge question breaks; the claim slip poll does not need this table and must
    // still answer.
    hospital.connection().execute("DROP TABLE STATION..tbNurseDischargeNotice");
    const QString description = FailureOf(hospital.connection(), kDischargeSql);
    ASSERT_FALSE(description.isEmpty());

    ui::Script boxes{
        {description + "\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
    window->tmrChkDischarge_Timer();
    window->tmrChkDischarge_Timer();
    window->tmrChkClaimSlip_Timer();
    EXPECT_TRUE(boxes.allShown());
    // allShown tells that the expected box came, and the size tells that the second failing tick
    // added no other.
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_FALSE(window->cmdClaimSlip->isHidden());
}

}  // namespace
