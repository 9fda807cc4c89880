// The chart's discharge and room-transfer window: it opens on its Room
// Transfer tab; a room is validated under the rate and pending-request rules;
// the move goes with the release of a maintained room and closes the chart.
#include "discharge_menu_fixture.h"

#include "discharge/discharge_menu_queries.h"
#include "discharge/discharge_menu_rules.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "replaced_procedure.h"
#include "unreadable_settings.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

using namespace discharge;

// The window's pure rules, checked on plain values with no window or database behind them. Each
// group pairs an accepted value with the nearest refused one, so a shifted boundary shows up here
// before the window tests run.
TEST(DischargeMenuRules, TimesRatesAndStations) {
    const QDateTime admitted(QDate(2026, 12, 11), QTime(22, 15, 0));
    const QDateTime now(QDate(2026, 12, 12), QTime(9, 30, 0));
    // Both ends belong to the stay: a time equal to the admission is accepted, and one second
    // earlier is refused below.
    EXPECT_TRUE(WithinToTheSecond(admitted, admitted, now));
    // Fractions of a second are dropped before comparing. 09:30:00.900 counts as 09:30:00 and
    // passes, while 09:30:01 is refused.
    EXPECT_TRUE(WithinToTheSecond(admitted, now.addMSecs(900), now));
    EXPECT_FALSE(WithinToTheSecond(admitted, admitted.addSecs(-1), now));
    EXPECT_FALSE(WithinToTheSecond(admitted, now.addSecs(1), now));

    // Approval needs the flag on and a strictly higher first rate: 2500 against 1500 asks for it,
    // 1500 against 1500 does not, and with the flag off 2500 does not either.
    EXPECT_TRUE(TransferNeedsBillingApproval(true, db::Decimal(2500), db::Decimal(1500)));
    EXPECT_FALSE(TransferNeedsBillingApproval(true, db::Decimal(1500), db::Decimal(1500)));
    EXPECT_FALSE(TransferNeedsBillingApproval(false, db::Decimal(2500), db::Decimal(1500)));

    // Station codes are compared without their trailing blanks, so "TLM " is the same station as
    // "TLM" and its pending requests do not block. A true first argument lifts the rule even
    // between different stations.
    EXPECT_TRUE(PendingRequestsMatter(false, "SIC ", "TLM"));
    EXPECT_FALSE(PendingRequestsMatter(false, "TLM ", "TLM"));
    EXPECT_FALSE(PendingRequestsMatter(true, "SIC", "TLM"));

    // The flag halves the rate, 1500 to 750. This is where the 750.00 in the transfer test with
    // chkAdditionBeds ticked comes from.
    EXPECT_EQ(TransferRate(db::Decimal(1500), true), db::Decimal(750));
    EXPECT_EQ(TransferRate(db::Decimal(1500), false), db::Decimal(1500));
    // The exact text matters because later tests search the statement log for it: month first, a
    // twelve-hour clock with AM or PM, and the rate unquoted with two decimals.
    EXPECT_EQ(RoomTransferSql("A0001", "302", "12/12/2026 09:30:00 AM", "N0101", db::Decimal(750)),
              "PATIENT_DATA..sp_Adm_RoomTransfer 'A0001','302','12/12/2026 09:30:00 AM','N0101',750.00,'1'");
}

TEST_F(DischargeMenuTest, OpensOnTheRoomTransferTabWithTheDischargeTabNeverAvailable) {
    // Even with these rights granted the discharge tab must stay disabled, so the tab does not
    // depend on them.
    grantRights("|4|5");
    frmDischargeMenu& w = menu();
    EXPECT_EQ(w.SSTab1->currentIndex(), frmDischargeMenu::kRoomTransferTab);
    EXPECT_FALSE(w.SSTab1->isTabEnabled(frmDischargeMenu::kDischargeTab));
    EXPECT_EQ(w.txtOldRoom->text(), "301");
    EXPECT_EQ(w.txtOldStation->text(), "TOLM - 3RD FLOOR WEST WING");
    EXPECT_EQ(w.txtADMDate->text(), "12/11/2026");
    EXPECT_EQ(w.txtADMTime->text(), "10:15:00 PM");
    EXPECT_EQ(w.dtpTimeTransfer->time(), QTime(9, 30, 0));
    EXPECT_EQ(w.dtpDCR[0]->dateTime(), kServerNow);
    // Check_Dcr takes the admission moment itself as valid and refuses the first second after the
    // server's time, the same inclusive range as WithinToTheSecond.
    EXPECT_TRUE(w.Check_Dcr(QDateTime(QDate(2026, 12, 11), QTime(22, 15, 0))));
    EXPECT_FALSE(w.Check_Dcr(kServerNow.addSecs(1)));
}

// The handlers are called in sequence on one window, so each expectation depends on the choices
// before it. Index 3 of the results belongs with disposition 3, and either handler may correct the
// result to keep the pair consistent.
TEST_F(DischargeMenuTest, ResultAndDispositionStayInStep) {
    frmDischargeMenu& w = menu();
    w.optDisposition_Click(3);  // Autopsied
    EXPECT_TRUE(w.optResults[3]->isChecked());
    // While disposition 3 stands, another result is not accepted and the check stays on index 3.
    w.optResults_Click(0);  // Recovered
    EXPECT_TRUE(w.optResults[3]->isChecked());
    EXPECT_FALSE(w.optResults[0]->isChecked());
    w.optDisposition_Click(0);  // Discharged
    EXPECT_FALSE(w.optResults[3]->isChecked());
    // With disposition 0 chosen, result 3 is refused by clearing the whole group. No earlier
    // result comes back, so the nurse has to choose again.
    w.optResults_Click(3);  // Died
    for (QRadioButton* option : w.optResults) EXPECT_FALSE(option->isChecked());
}

TEST_F(DischargeMenuTest, ATransferMovesThePatientReleasesTheMaintainedRoomAndClosesTheChart) {
    // ReleaseCode is left out and so starts as null, which lets the test see the move write "R"
    // into it.
    hospital.insert("STATION..tbNurseMaintainedRoom",
                    {{"IDNum", "A0001"}, {"RoomID", "201"}, {"StationID", "SIC"}});
    frmDischargeMenu& w = menu();
    ASSERT_TRUE(enterRoom(w, "302"));
    EXPECT_EQ(w.txtNewStation->text(), "TOLM - 3RD FLOOR WEST WING");
    // Halves the rate sent with the move: 1500 becomes the 750.00 expected in the procedure call.
    w.chkAdditionBeds->setChecked(true);
    // The box holds a time alone. The call joins it to the server's day, giving 12/12/2026
    // 09:00:00 AM.
    w.dtpTimeTransfer->setTime(QTime(9, 0, 0));
    // Cleared after the validation, so the statements looked for below can come from the click
    // alone.
    connection().clearStatementLog();
    moveTo(w, "302");
    EXPECT_TRUE(wasSent(
        "PATIENT_DATA..sp_Adm_RoomTransfer 'A0001','302','12/12/2026 09:00:00 AM','N0101',750.00,'1'"))
        << sent().join("\n").toStdString();
    // The last argument tells why the room is given up: "R" for a transfer here, "D" in the
    // discharge tests.
    EXPECT_TRUE(wasSent("STATION..sp_Nurse_Update_Maintained_Room 'A0001','N0101','R'"));
    EXPECT_EQ(roomOf("A0001"), "302");
    EXPECT_EQ(value("STATION..tbNurseMaintainedRoom", "ReleaseCode", "IDNum = 'A0001'"), "R");
    // Within the station no notice waits for anyone.
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbRoom_Transfer_Communication"), 0);
    // A finished move unloads the chart together with this window, so a test that goes on
    // afterwards has to open the chart again.
    EXPECT_FALSE(ui::isLoaded<frmDischargeMenu>());
    EXPECT_FALSE(ui::isLoaded<frmFinal>());
}

TEST_F(DischargeMenuTest, ARoomTheObjectDoesNotKnowKeepsTheFocusAndSavesNothing) {
    frmDischargeMenu& w = menu();
    EXPECT_FALSE(enterRoom(w, "999"));
    // No box is scripted: the click must end at the refused room, before the question and without
    // the blank-room message.
    ui::Script none;
    w.cmdTransfer_Click(0);  // the box is validated once more, and refused again
    EXPECT_EQ(roomOf("A0001"), "301");
    EXPECT_TRUE(ui::isLoaded<frmDischargeMenu>());
}

// Both refusals take the same path: a message, both new-room boxes emptied, and then a save that
// finds nothing to move to. The cases share one hospital and their rows add up, so the rate
// setting from the first is still on when the second runs and expects the pending-requests box
// alone.
TEST_F(DischargeMenuTest, RefusalsOfTheRoom) {
    struct Case {
        const char* name;
        // Run before the window is made, so the window opens on the data the case needs.
        std::function<void()> arrange;
        QString room;
        QString text;
    };
    const Case cases[] = {
        {"a dearer room while transfers are validated",
         [this] {
             hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"IsValidateRoomTransfer", true}});
         },
         "303", kBillingApprovalMessage},
        {"another station while a request is pending",
         [this] {
             // A request of the same morning for a patient in TLM. Room 201 lies in SIC, so the
             // move would leave the station with the request still open.
             hospital.insert("STATION..tbNurseLogBook", {{"IdNum", "A0001"},
                                                         {"RequestNum", "R1"},
                                                         {"RevenueID", "LB"},
                                                         {"Description", "CBC"},
                                                         {"RequestDate", "2026-12-12 08:00:00"}});
         },
         "201", kPendingRequestsMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        frmDischargeMenu& w = menu();
        ui::Script boxes{{c.text, ui::vbCritical, "Message"}};
        EXPECT_TRUE(enterRoom(w, c.room));  // Cancel stays off: the nurse may leave the emptied box
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(w.txtNewRoom->text().isEmpty());
        EXPECT_TRUE(w.txtNewStation->text().isEmpty());
        // The emptied box stops the save ahead of the transfer question, so this message is the
        // one box expected.
        ui::Script blank{{"Can't Save a Blank New Room", ui::vbOKOnly, ""}};
        w.cmdTransfer_Click(0);
        EXPECT_TRUE(blank.allShown());
        EXPECT_EQ(roomOf("A0001"), "301");
        ui::Unload(&w);
        // Qt holds deferred deletions until an event loop runs, and the test has none. Delivering
        // them here removes the old window before the next case asks for a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The tank is looked at after the question is answered Yes. A Yes is therefore met by the refusal
// and keeps the window, while a No leaves before the tank matters and closes this window but not
// the chart.
TEST_F(DischargeMenuTest, AnOpenTankStopsTheMoveAndNoClosesTheWindow) {
    parameter("TOLMAllowOpenCloseTank", "1");
    hospital.insert("STATION..tbOpenCloseTank", {{"IDNum", "A0001"}, {"Status", 1}});
    frmDischargeMenu& w = menu();
    ASSERT_TRUE(enterRoom(w, "302"));
    {
        ui::Script boxes{
            question("302", ui::vbYes),
            {"You can't transfer patient right now, please turn-off the oxygen tank in Post Charges.",
             ui::vbCritical, "Notification"}};
        w.cmdTransfer_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(ui::isLoaded<frmDischargeMenu>());
    // The typed room survives the refusal, so the nurse can press the button again once the tank
    // is off.
    EXPECT_EQ(w.txtNewRoom->text(), "302");
    ui::Script no{question("302", ui::vbNo)};
    w.cmdTransfer_Click(0);
    EXPECT_FALSE(ui::isLoaded<frmDischargeMenu>());
    EXPECT_TRUE(ui::isLoaded<frmFinal>());
    EXPECT_EQ(roomOf("A0001"), "301");
}

// Each setting the move is gated by, on when last read and unreadable now:
// the move stops with the standard error and the patient stays in 301.
struct TransferGate {
    // Also used as the test's name suffix, so it may hold just letters, digits and underscores,
    // and must differ between gates.
    const char* setting;
    const QString* table;
    // Handed the hospital as an argument, because the gates are listed before a fixture object
    // exists to capture.
    std::function<void(testing_hospital::Hospital&)> arrange;
    QString room;
    bool validated;  // the room passed its checks while the settings could be read
};

class TransferGateTest : public DischargeMenuTest, public ::testing::WithParamInterface<TransferGate> {};

TEST_P(TransferGateTest, AnUnreadableGateStopsTheMoveWithTheStandardError) {
    const TransferGate& gate = GetParam();
    gate.arrange(hospital);
    // Read once while the table still answers, so the setting is known to be on. The test then
    // shows that this remembered value does not stand in for a failed read.
    clsParameters::instance().LoadParameters();
    frmDischargeMenu& w = menu();
    if (gate.validated)
        ASSERT_TRUE(enterRoom(w, gate.room));
    else
        w.txtNewRoom->setText(gate.room);
    // Made after the window and any validation, so the first read to fail is one the click makes.
    const UnreadableSettings unreadable(connection(), *gate.table);
    const ui::Script::Entry standardError = unreadable.standardError();
    connection().clearStatementLog();
    ui::Script boxes;
    // A validated room gets as far as the question before its gate is read. A room not yet
    // validated fails inside the click's own validation, so the error comes without a question.
    if (gate.validated) boxes.expect(question(gate.room, ui::vbYes));
    boxes.expect(standardError);
    w.cmdTransfer_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(roomOf("A0001"), "301");
    EXPECT_TRUE(ui::isLoaded<frmDischargeMenu>());
    // An unchanged room could also come from a write that was undone. An empty list shows that no
    // write was sent at all.
    EXPECT_EQ(WritesIn(sent()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TransferGateTest,
    ::testing::Values(
        // A dearer room, typed but not yet validated.
        TransferGate{"IsValidateRoomTransfer", &kHospitalInfoTable,
                     [](testing_hospital::Hospital& hospital) {
                         hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"IsValidateRoomTransfer", true}});
                     },
                     "303", false},
        // An open tank, and a room validated before the settings went.
        TransferGate{"TOLMAllowOpenCloseTank", &kNurseSetupTable,
                     [](testing_hospital::Hospital& hospital) {
                         // The lambda has the hospital and no fixture helpers, so the setting goes
                         // in as a table row, which LoadParameters in the test then reads.
                         hospital.insert(
                             "STATION..tbNurseSetup",
                             {{"Field", "TOLMAllowOpenCloseTank"}, {"value", "1"}, {"status", "1"}});
                         hospital.insert("STATION..tbOpenCloseTank", {{"IDNum", "A0001"}, {"Status", 1}});
                     },
                     "302", true}),
    [](const ::testing::TestParamInfo<TransferGate>& info) { return std::string(info.param.setting); });

TEST_F(DischargeMenuTest, ATransferTimeOutsideTheStayIsRefusedAndReset) {
    frmDischargeMenu& w = menu();
    // One minute and one second past the server's 09:30:00. The second value fails if the check
    // looks no further than minutes.
    for (const QTime time : {QTime(9, 31, 0), QTime(9, 30, 1)}) {
        w.dtpTimeTransfer->setTime(time);
        ui::Script boxes{{"Invalid Transfer Time .", ui::vbCritical, "Message"}};
        bool cancel = false;
        w.dtpTimeTransfer_Validate(cancel);
        EXPECT_TRUE(cancel);
        EXPECT_TRUE(boxes.allShown());
        // The refused time is replaced by the server's time, so the box is left holding a valid
        // value although the focus stays.
        EXPECT_EQ(w.dtpTimeTransfer->time(), QTime(9, 30, 0));
    }
    // Five past midnight is earlier on the clock than the 22:15 admission but falls on the next
    // day, so it is valid. Comparing times without their dates would refuse it.
    w.dtpTimeTransfer->setTime(QTime(0, 5, 0));
    ui::Script none;
    bool cancel = false;
    w.dtpTimeTransfer_Validate(cancel);
    EXPECT_FALSE(cancel);
}

// A first, successful move counts the statements. The loop then makes each of them fail in turn
// and expects the data as it was, and a last move shows that the failures left nothing behind that
// would double it or block it.
TEST_F(DischargeMenuTest, AMoveFailingAtAnyStatementLeavesNothingAndARetryMovesOnce) {
    hospital.insert("STATION..tbNurseMaintainedRoom",
                    {{"IDNum", "A0001"}, {"RoomID", "201"}, {"StationID", "SIC"}});
    // The window made and the room validated, off the fault seam's count.
    const auto ready = [this] {
        frmDischargeMenu& w = menu();
        EXPECT_TRUE(enterRoom(w, "201"));
        return &w;
    };
    // One confirmed click ending in the given box. Whether the move succeeds or fails, its
    // transaction must be closed by then.
    const auto click = [this](frmDischargeMenu* w, const ui::Script::Entry& outcome) {
        ui::Script boxes{question("201", ui::vbYes), outcome};
        w->cmdTransfer_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(connection().inTransaction());
    };
    const ui::Script::Entry moved{"Patient Successfully Transfered to 201", ui::vbOKOnly, ""};
    frmDischargeMenu* first = ready();
    const int statements = statementsOf([&] { click(first, moved); });
    // Guards the loop below: a count near zero would let it pass while trying almost nothing.
    ASSERT_GE(statements, 5);
    // Back as it was, the chart open again.
    sql("UPDATE PATIENT_DATA..tbPatient SET RoomID = '301', StationID = 'TLM' WHERE IDNum = 'A0001'");
    // The successful move wrote to both patient tables, the communication table and the maintained
    // room. Each has to be put back, or the loop would start from a patient already in 201.
    sql("UPDATE PATIENT_DATA..tbPatient2 SET RoomID = '301', StationID = 'TLM' WHERE IDNum = 'A0001'");
    sql("DELETE FROM PATIENT_DATA..tbRoom_Transfer_Communication");
    sql("UPDATE STATION..tbNurseMaintainedRoom SET Status = NULL, ReleaseCode = NULL");
    // The counting move closed the chart, and the window works on the chart's admission, so both
    // are set up again.
    chart = open("A0001", "H0001");
    select("A0001", "H0001");
    for (int k = 1; k <= statements; ++k) {
        SCOPED_TRACE(k);
        frmDischargeMenu* w = ready();
        // Armed after ready(), because the count starts here: k = 1 is the first statement of the
        // click, not one of the validation's.
        connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
        click(w, {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, "Notification"});
        EXPECT_TRUE(ui::isLoaded<frmDischargeMenu>());
        EXPECT_EQ(roomOf("A0001"), "301");
        // A move from TLM to SIC stores a notice, unlike one within the station, so a row here
        // would mean the rollback missed it.
        EXPECT_EQ(hospital.count("PATIENT_DATA..tbRoom_Transfer_Communication"), 0);
        EXPECT_EQ(hospital.count("STATION..tbNurseMaintainedRoom", "ReleaseCode IS NULL"), 1);
        // A failed move leaves the window open. It is removed so that the next round starts from a
        // newly validated room.
        ui::Unload(ui::forms().get<frmDischargeMenu>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    click(ready(), moved);
    EXPECT_EQ(roomOf("A0001"), "201");
    // Exactly one notice after all the failed tries and the one good move.
    EXPECT_EQ(hospital.count("PATIENT_DATA..tbRoom_Transfer_Communication"), 1);
}

// The hospital's transfer procedure commits the transaction it was called
// in: the move is stored, the release of the maintained room is not, and
// the nurse hears which procedure ended the transaction, never the refusal
// of the rollback that then finds none.
TEST_F(DischargeMenuTest, AProcedureThatEndedTheMovesTransactionIsWhatTheNurseIsTold) {
    hospital.insert("STATION..tbNurseMaintainedRoom",
                    {{"IDNum", "A0001"}, {"RoomID", "201"}, {"StationID", "SIC"}});
    // The replacement holds for as long as this object lives, so it must be named and stay in
    // scope until the click is over.
    const ReplacedProcedure installed(CommittingItsCaller(
        QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Adm_RoomTransfer"), connection()));
    frmDischargeMenu& w = menu();
    ASSERT_TRUE(enterRoom(w, "201"));
    ui::Script boxes{question("201", ui::vbYes),
                     {"The hospital's procedure PATIENT_DATA..sp_Adm_RoomTransfer ended this action's "
                      "transaction itself, so what of it was stored cannot be told here. Please look at what "
                      "was stored before you save again.\n\nPlease notify your IT department.",
                      ui::vbInformation, "Notification"}};
    w.cmdTransfer_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(connection().inTransaction());
    // What was stored is uncertain, so the window is not closed as it would be after a success.
    EXPECT_TRUE(ui::isLoaded<frmDischargeMenu>());
    EXPECT_EQ(roomOf("A0001"), "201");  // stored, as the server would keep it
    EXPECT_EQ(hospital.count("STATION..tbNurseMaintainedRoom", "ReleaseCode IS NULL"), 1);
}

// Here the room is typed but not left, so the click validates it first. A failure in either of
// that validation's reads must end the click before the question, since the room's station, rate
// and pending requests are then unknown.
TEST_F(DischargeMenuTest, ALookUpOfARoomTypedAndSavedAtOnceFailingStopsTheMove) {
    hospital.insert("STATION..tbNurseMaintainedRoom",
                    {{"IDNum", "A0001"}, {"RoomID", "201"}, {"StationID", "SIC"}});
    // The chart's request lists built first, so that every try sends the same statements;
    // a validation alone shows where the room's look-up and the pending requests' read fall.
    (void)chart->mshflexProcessed[1];
    connection().clearStatementLog();
    {
        frmDischargeMenu& probe = menu();
        // Making the window sends statements of its own. Clearing them leaves the validation as
        // the whole log, so a position in it equals a position within the click.
        connection().clearStatementLog();
        ASSERT_TRUE(enterRoom(probe, "201"));
        ui::Unload(&probe);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const QStringList validation = sent();
    // Turns a place in the log into the number failStatement expects, which counts from 1: a match
    // at index 0 gives 1. With no match the test fails, and the 0 returned is just a filler.
    const auto statementOf = [&validation](const QString& text) {
        for (int i = 0; i < validation.size(); ++i)
            if (validation[i].contains(text)) return i + 1;
        ADD_FAILURE() << "no statement with " << text.toStdString();
        return 0;
    };
    const std::pair<const char*, int> lookUps[] = {
        {"the room's station and rate", statementOf("FROM BUILD_FILE..tbCoRoom")},
        {"the pending requests", statementOf("NOT IN ('X', 'R', 'C')")},
    };
    const ui::Script::Entry lost{"Connection lost\n\nPlease notify your IT department.", ui::vbInformation,
                                 "Notification"};
    for (const auto& [name, k] : lookUps) {
        SCOPED_TRACE(name);
        frmDischargeMenu& w = menu();
        // The text is set without calling the validation, so the validation's statements are the
        // first ones the click sends and the measured positions hold.
        w.txtNewRoom->setText("201");
        connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
        ui::Script boxes{lost};
        w.cmdTransfer_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(ui::isLoaded<frmDischargeMenu>());
        EXPECT_EQ(roomOf("A0001"), "301");
        EXPECT_EQ(hospital.count("PATIENT_DATA..tbRoom_Transfer_Communication"), 0);
        EXPECT_EQ(hospital.count("STATION..tbNurseMaintainedRoom", "ReleaseCode IS NULL"), 1);
        ui::Unload(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The same typing and click with no fault armed must go through, at the full 1500.00 because
    // chkAdditionBeds is not ticked, and at the 09:30 the window opened with.
    frmDischargeMenu& w = menu();
    w.txtNewRoom->setText("201");
    moveTo(w, "201");
    EXPECT_TRUE(wasSent(
        "PATIENT_DATA..sp_Adm_RoomTransfer 'A0001','201','12/12/2026 09:30:00 AM','N0101',1500.00,'1'"))
        << sent().join("\n").toStdString();
    EXPECT_EQ(roomOf("A0001"), "201");
}

// ---- Save Discharge: the tab stays unavailable, its handler is called directly.

TEST_F(SaveDischargeTest, DischargesThroughThePatientObjectReleasesTheMaintainedRoomAndCloses) {
    frmDischargeMenu& w = ready();
    ui::Script boxes{warning(ui::vbYes), discharged()};
    w.cmdOptions_Click(0);
    EXPECT_TRUE(boxes.allShown());
    // The time the nurse entered is stored, 09:20, and not the server's 09:30.
    EXPECT_EQ(dischargeDate().toDateTime(), kServerNow.addSecs(-600));
    // The stored codes count from 1 while the options count from 0: result option 1 is stored as
    // "2" and disposition option 0 as "1".
    EXPECT_EQ(value("PATIENT_DATA..tbPatient", "ResultID", "IDNum = 'A0001'"), "2");
    EXPECT_EQ(value("PATIENT_DATA..tbPatient", "DispositionID", "IDNum = 'A0001'"), "1");
    EXPECT_EQ(value("PATIENT_DATA..tbPatient", "DischargedBy", "IDNum = 'A0001'"), "N0101");
    EXPECT_TRUE(wasSent("STATION..sp_Nurse_Update_Maintained_Room 'A0001','N0101','D'"))
        << sent().join("\n").toStdString();
    EXPECT_EQ(releaseCode(), "D");
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_FALSE(ui::isLoaded<frmDischargeMenu>());
}

TEST_F(SaveDischargeTest, APatientTheObjectWillNotDischargeClosesTheWindowSilentlyAndKeepsTheRoom) {
    // The patient is discharged already, at 07:00, before the window opens.
    sql("UPDATE PATIENT_DATA..tbPatient SET DischDate = '2026-12-12 07:00:00' WHERE IDNum = 'A0001'");
    frmDischargeMenu& w = ready();
    // The warning is still asked, but no success message may follow it. The room is kept because
    // the release depends on the discharge having been made.
    ui::Script boxes{warning(ui::vbYes)};
    w.cmdOptions_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(releaseCode().isEmpty());
    EXPECT_FALSE(wasSent("STATION..sp_Nurse_Update_Maintained_Room 'A0001','N0101','D'"));
    EXPECT_FALSE(ui::isLoaded<frmDischargeMenu>());
}

TEST_F(SaveDischargeTest, ADischargeFailingAtAnyStatementLeavesNothingAndARetryDischargesOnce) {
    // A pointer, since the successful save below closes this window and a second one takes its
    // place.
    frmDischargeMenu* w = &ready();
    // The checks the save makes before its question, answered No.
    const int checks = statementsOf([&] {
        // Answering No stops the save right after its checks and keeps the window, so the same
        // window can be used to count the whole save next.
        ui::Script no{warning(ui::vbNo)};
        w->cmdOptions_Click(0);
    });
    ASSERT_GE(checks, 2);
    const int statements = statementsOf([&] {
        ui::Script boxes{warning(ui::vbYes), discharged()};
        w->cmdOptions_Click(0);
    });
    ASSERT_GE(statements, checks + 4);  // the discharge's own, the room's look-up and its release
    // Back as it was.
    sql("UPDATE PATIENT_DATA..tbPatient SET DischDate = NULL, ResultID = NULL, DispositionID = NULL, "
        "DischargedBy = NULL");
    sql("UPDATE PATIENT_DATA..tbPatient2 SET DischDate = NULL");
    sql("UPDATE STATION..tbNurseMaintainedRoom SET Status = NULL, ReleaseCode = NULL");
    // The successful save unloaded the window. Its deletion is carried out now so that ready()
    // does not meet the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = &ready();
    const db::Error lost(QStringLiteral("Connection lost"));
    const ui::Script::Entry error{"Error While Discharging Patient  Connection lost", ui::vbOKOnly, ""};
    // One window serves every round, because a failed save leaves it open with its choices intact.
    for (int k = 1; k <= statements; ++k) {
        SCOPED_TRACE(k);
        connection().failStatement(k, lost);
        {
            ui::Script boxes;
            // A fault within the checks comes before the question. With two checks, k = 1 and k =
            // 2 show the error alone, and k = 3 shows the warning first.
            if (k > checks) boxes.expect(warning(ui::vbYes));
            boxes.expect(error);
            w->cmdOptions_Click(0);
            EXPECT_TRUE(boxes.allShown());
        }
        EXPECT_FALSE(connection().inTransaction());
        EXPECT_TRUE(ui::isLoaded<frmDischargeMenu>());
        EXPECT_TRUE(dischargeDate().isNull());
        // The discharge date is kept in two tables, and both must be rolled back together.
        EXPECT_TRUE(hospital.value("PATIENT_DATA..tbPatient2", "DischDate", "IDNum = 'A0001'").isNull());
        EXPECT_TRUE(releaseCode().isEmpty());
    }
    // The failed rounds may have sent the release too. Clearing the log makes the count of one
    // below speak for the retry alone.
    connection().clearStatementLog();
    ui::Script boxes{warning(ui::vbYes), discharged()};
    w->cmdOptions_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(dischargeDate().toDateTime(), kServerNow.addSecs(-600));
    EXPECT_EQ(releaseCode(), "D");
    EXPECT_EQ(sent().count("STATION..sp_Nurse_Update_Maintained_Room 'A0001','N0101','D'"), 1);
    EXPECT_FALSE(ui::isLoaded<frmDischargeMenu>());
}

TEST_F(DischargeMenuTest, TheChartsF8PresetsTheAdmissionTimes) {
    grantRights("|5");
    // The chart shows the window as a dialog here, so its boxes are checked from inside the script
    // while it is up. Returning Rejected then ends the dialog without a transfer or discharge.
    ui::Script boxes{ui::Script::dialog("frmDischargeMenu", [](QDialog& d) {
        auto& w = static_cast<frmDischargeMenu&>(d);
        EXPECT_EQ(w.txtADMDate->text(), "12/11/2026");
        EXPECT_EQ(w.txtADMTime->text(), "10:15:00 PM");
        return int(QDialog::Rejected);
    })};
    int f8 = 119;
    chart->Form_KeyDown(f8, 0);
    EXPECT_TRUE(boxes.allShown());
}
