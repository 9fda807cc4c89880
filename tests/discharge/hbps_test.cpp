// The discharge order from the chart: a new notice and its send, the statuses
// Billing moves it through, the refusals, the revoke that lets a new order be
// sent, and the road to the discharge poll.
#include "after_commit_sweep.h"
#include "another_program.h"
#include "discharge_fixture.h"
#include "lock_sweep.h"
#include "unreadable_settings.h"

#include "discharge/hbps_queries.h"
#include "discharge/hbps_rules.h"
#include "platform/ui/msgbox.h"

#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

using namespace discharge;

namespace {
// The text of the injected fault. Expected boxes append it to their own wording, so a match shows
// that the error's own words reach the nurse.
const QString kLost = QStringLiteral("Connection lost");
}

// Each window test opens the order for A0001, calls the window's handlers directly and reads the
// outcome from the boxes shown, the statements logged and the notice row.
class HbpsTest : public DischargeTest {
protected:
    // The admission is refreshed after the update, because the window takes its starting diagnosis
    // and procedures from it. The log is cleared last, so that a test sees none of the setup's
    // statements.
    void SetUp() override {
        DischargeTest::SetUp();
        // The doubled quote stores one apostrophe, CAP, O'NEIL SIGN, so the diagnosis puts the
        // quoting to the test whenever it is sent back in a statement.
        sql("UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = 'CAP, O''NEIL SIGN', Procedures = "
            "'NONE' "
            "WHERE IDNum = 'A0001'");
        PatientSearch->Admission.Refresh();
        connection().clearStatementLog();
    }

    // The reference is good only while the window lives. After an unload and its deferred delete,
    // call this again instead of using the old one.
    frmHBPS& order() { return *ui::forms().get<frmHBPS>(); }

    // A notice as Billing keeps it for A0001.
    void notice(const QString& status, const QString& ordered = QStringLiteral("2026-12-12 08:00:00"),
                const db::Value& operation = db::Value()) {
        // This inserts and never replaces, so a test that needs a second notice must delete the
        // first. NoticeDate is five minutes after the default OrderedDate, so a window showing one
        // in place of the other is caught. A null operation date stands for no operation.
        hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0001"},
                                                            {"RecordStatus", status},
                                                            {"NoticeDate", "2026-12-12 08:05:00"},
                                                            {"OrderedDate", ordered},
                                                            {"BillUpTo", "2026-12-13"},
                                                            {"OperationDate", operation},
                                                            {"Procedures", "APPENDECTOMY"},
                                                            {"FinalDiagnosis", "ACUTE APPENDICITIS"},
                                                            {"MedicalFees", "DR. REYES 5000"},
                                                            {"Remarks", "FOR HOME"},
                                                            {"StationID", "TLM"}});
    }

    QString noticeStatus() {
        return value("STATION..tbNurseDischargeNotice", "RecordStatus", "IDNum = 'A0001'");
    }
};

TEST(HbpsRules, ButtonsFollowTheNoticeStatusWithItsExactCase) {
    struct Case {
        std::optional<QString> status;
        bool preliminary, final, revoke;
    };
    // No notice allows only the final send, P allows nothing, F allows the final send and the
    // revoke, and R only the preliminary send. The other values tried all give every button.
    // Lower-case "p" lands there and not with P, and an empty status is not the same as no notice.
    const Case cases[] = {{std::nullopt, false, true, false},
                          {"P", false, false, false},
                          {"F", false, true, true},
                          {"R", true, false, false},
                          {"S", true, true, true},
                          {"Y", true, true, true},
                          {"", true, true, true},
                          {"p", true, true, true}};
    for (const Case& c : cases) {
        const NoticeButtons buttons = ButtonsForNotice(c.status);
        EXPECT_EQ(buttons.preliminary, c.preliminary) << c.status.value_or("none").toStdString();
        EXPECT_EQ(buttons.final, c.final) << c.status.value_or("none").toStdString();
        EXPECT_EQ(buttons.revoke, c.revoke) << c.status.value_or("none").toStdString();
    }
}

TEST(HbpsRules, OrderDateRules) {
    const QDateTime server(QDate(2026, 12, 12), QTime(9, 30, 0));
    const QDateTime kept(QDate(2026, 12, 12), QTime(8, 0, 0));
    struct Case {
        bool found;
        QDateTime ordered;
        OrderDateCheck expected;
    };
    // A new order must be later than the server's 09:30:00: the same second is refused, 09:30:01
    // passes, and 600 ms more still counts as 09:30:00. The kept 08:00 has no say while found is
    // false. Once found is true, only the kept order counts: 08:00 passes although the server is
    // 90 minutes ahead, and 07:59 is refused.
    const Case cases[] = {
        {false, server, OrderDateCheck::NotAfterServerTime},
        {false, server.addSecs(1), OrderDateCheck::Accepted},
        {false, server.addMSecs(600), OrderDateCheck::NotAfterServerTime},  // to the second
        {true, kept, OrderDateCheck::Accepted},                             // even though past
        {true, kept.addSecs(-60), OrderDateCheck::EarlierThanKeptOrder},
        {true, server.addDays(1), OrderDateCheck::Accepted},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckOrderDate(c.found, c.ordered, kept, server), c.expected)
            << c.ordered.toString().toStdString();
}

TEST_F(HbpsTest, ANewOrderStartsTodayWithTheAdmissionsDiagnosisAndOnlyTheFinalSend) {
    frmHBPS& w = order();
    EXPECT_FALSE(w.NoticeFound);
    // The test server's clock stands at 12/12/2026 09:30:00, and a new order takes both its date
    // and its time from there.
    EXPECT_EQ(w.dtpOrder->date(), QDate(2026, 12, 12));
    EXPECT_EQ(w.dtpOrder->minimumDate(), QDate(2026, 12, 12));
    EXPECT_EQ(w.dtpOperation->maximumDate(), QDate(2026, 12, 12));
    EXPECT_EQ(w.dtpOrderTime->time(), QTime(9, 30, 0));
    EXPECT_EQ(w.txtMedDiagnosis->toPlainText(), "CAP, O'NEIL SIGN");
    EXPECT_EQ(w.txtOperation->toPlainText(), "NONE");
    // Index 1 is the choice without an operation and index 0 the one with it. The operation box is
    // filled from the admission but stays disabled under index 1.
    EXPECT_TRUE(w.optWithOperation[1]->isChecked());
    EXPECT_FALSE(w.txtOperation->isEnabled());
    EXPECT_TRUE(w.Command1[1]->isEnabled());
    EXPECT_FALSE(w.cmdRevoke->isEnabled());
    // isHidden is true only for a widget hidden on its own account. A test of isVisible would also
    // pass for a shown button inside a window that is not on screen.
    EXPECT_TRUE(w.Command1[0]->isHidden());
    EXPECT_EQ(w.panels[1]->text(), "N0101");
    EXPECT_TRUE(w.Timer1->isActive());
    // A change of the order date brings the admission's limits.
    w.dtpOrder_Change();
    EXPECT_EQ(w.dtpOrder->minimumDate(), QDate(2026, 12, 11));
}

TEST_F(HbpsTest, TheFinalSendQuotesEveryValueAndReachesTheDischargePollOnceBillingPrints) {
    frmHBPS& w = order();
    // One minute past the server's 09:30, since a new order at the same time would be refused.
    w.dtpOrderTime->setTime(QTime(9, 31, 0));
    w.txtMedicalFees->setPlainText("DR. REYES 1500");
    // Read before the send, which closes the window. The name is an argument of the call, so its
    // quotes are doubled below as the window must double them.
    const QString patient = chart->txtPatient->text().trimmed();
    ui::Script boxes;
    w.Command1_Click(1);
    EXPECT_TRUE(boxes.allShown());
    // The order time 09:31 goes beside the server's 09:30. The NONE in the disabled operation box
    // is not sent, and the F near the end is the status the notice is then stored with.
    EXPECT_TRUE(
        wasSent("STATION..Nurse_SendDcrNotice 'A0001','N0101','12/12/2026 09:30:00 AM','12/12/2026 09:31:00 "
                "AM','12/12/2026 12:00:00 AM','12/12/2026 09:30:00 AM','CAP, O''NEIL SIGN','','DR. REYES "
                "1500','','F','" +
                QString(patient).replace("'", "''") + "','I'"))
        << sent().join("\n").toStdString();
    EXPECT_FALSE(ui::isLoaded<frmHBPS>());
    EXPECT_EQ(noticeStatus(), "F");
    // Without an operation the notice keeps no operation date.
    EXPECT_TRUE(
        hospital.value("STATION..tbNurseDischargeNotice", "OperationDate", "IDNum = 'A0001'").isNull());
    // A final notice alone does not bring the patient into the poll. The row appears only after
    // Billing's print procedure has run.
    EXPECT_TRUE(connection().execute("Station..sp_Nurse_Get_Patient_ForDischarge 'TLM'").eof());
    {
        // The braces end this guard right after Billing's call, so the poll below runs outside it.
        const AnotherProgramsCall billing;
        sql("BILLING..sp_Billing_PrintProcessingSheet 'A0001'");
    }
    db::Recordset poll = connection().execute("Station..sp_Nurse_Get_Patient_ForDischarge 'TLM'");
    // An assertion that stops the test, so that no field is read from an empty result.
    ASSERT_FALSE(poll.eof());
    EXPECT_EQ(poll["IDNum"].toString(), "A0001");
}

TEST_F(HbpsTest, RefusalsLeaveTheWindowOpenAndSendNothing) {
    struct Case {
        const char* name;
        std::function<void(frmHBPS&)> arrange;
        QString text;
        int style;
        QString title;
    };
    // The gates are met in turn. The first case keeps the window's own 09:30 and fails on the
    // date. The others move to 10:00, which passes the date check, so that the gate they arrange
    // is the one that refuses.
    const Case cases[] = {
        {"ordered at the server's time", [](frmHBPS&) {},
         "Order Date/Time should not be <= to Server Date/Time: 12/12/2026 09:30:00 AM", ui::vbInformation,
         "Message"},
        {"an open oxygen tank",
         [this](frmHBPS& w) {
             w.dtpOrderTime->setTime(QTime(10, 0, 0));
             parameter("TOLMAllowOpenCloseTank", "1");
             hospital.insert("STATION..tbOpenCloseTank", {{"IDNum", "A0001"}, {"Status", 1}});
         },
         "You can't send Notice right now, please turn- off the tank first.", ui::vbCritical, "Notification"},
        {"a claim form not begun",
         [this](frmHBPS& w) {
             w.dtpOrderTime->setTime(QTime(10, 0, 0));
             parameter("TOLMShowCF4", "1");
             // The claim form gate is arranged with both parameters on, the one that shows the
             // form and the one that makes the order check it.
             parameter("DcrOrderValidateCF4", "1");
         },
         "The CF4 of this patient has no entry yet. Please fill in the CF4 first.", ui::vbExclamation, "CF4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmHBPS& w = order();
        c.arrange(w);
        connection().clearStatementLog();
        ui::Script boxes{{c.text, c.style, c.title}};
        w.Command1_Click(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(ui::isLoaded<frmHBPS>());
        EXPECT_EQ(hospital.count("STATION..tbNurseDischargeNotice"), 0);
        // A refusal must not leave a transaction open on the shared connection.
        EXPECT_FALSE(connection().inTransaction());
        ui::Unload(&w);
        // Qt carries out deferred deletes from an event loop, and none is running between these
        // cases. Sending them by hand destroys the old window before the next case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sql("DELETE FROM STATION..tbNurseSetup");
        sql("DELETE FROM STATION..tbOpenCloseTank");
        // The parameters are held in memory, so deleting their rows is not enough. Without this
        // reload the tank gate of one case would still be on in the next.
        clsParameters::instance().LoadParameters();
    }
}

// The final send's gates, on when last read and unreadable now: the send
// stops with the standard error, sends no notice and leaves the window open.
TEST_F(HbpsTest, AnUnreadableGateStopsTheFinalSendWithTheStandardError) {
    parameter("TOLMAllowOpenCloseTank", "1");
    parameter("TOLMShowCF4", "1");
    parameter("DcrOrderValidateCF4", "1");
    // The tank really is open. A send that fell back on the settings last read would show the tank
    // refusal, which the script does not expect.
    hospital.insert("STATION..tbOpenCloseTank", {{"IDNum", "A0001"}, {"Status", 1}});
    frmHBPS& w = order();
    w.dtpOrderTime->setTime(QTime(10, 0, 0));
    // Made only after the window has loaded, so the failure falls on the send and not on the
    // opening. It stays in force to the end of the test.
    const UnreadableSettings unreadable(connection(), kNurseSetupTable);
    const ui::Script::Entry standardError = unreadable.standardError();
    connection().clearStatementLog();
    ui::Script boxes{standardError};
    w.Command1_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(ui::isLoaded<frmHBPS>());
    EXPECT_EQ(hospital.count("STATION..tbNurseDischargeNotice"), 0);
    // Reads may still be logged before the send stops, so only the writes are required to be none.
    EXPECT_EQ(WritesIn(sent()), QStringList());
}

TEST_F(HbpsTest, AResentOrderMayNotMoveBeforeTheKeptOneAndIsPinnedToIt) {
    notice("F", "2026-12-12 08:00:00");
    frmHBPS& w = order();
    EXPECT_TRUE(w.NoticeFound);
    EXPECT_EQ(w.dtpOrderTime->time(), QTime(8, 0, 0));
    // One minute before the kept 08:00, the smallest step back the test tries.
    w.dtpOrderTime->setTime(QTime(7, 59, 0));
    const QString text =
        EarlierOrderMessage(QDateTime(QDate(2026, 12, 12), QTime(8, 0)), "12/12/2026 07:59:00 AM");
    // The expected text comes from the program's own function, so its opening is also checked
    // against a literal. Otherwise a wrong wording would match itself.
    ASSERT_TRUE(
        text.startsWith("You can't change Order Date/Time from 12/12/2026 08:00:00 AM to 12/12/2026 "
                        "07:59:00 AM. \n\r\n\rNote : If you want to change the Order Date/Time"));
    {
        ui::Script boxes{{text, ui::vbCritical, "Message"}};
        w.Command1_Click(1);
        EXPECT_TRUE(boxes.allShown());
    }
    // The refusal sets both limits of the date to the kept day and puts the time back to 08:00, so
    // the next send goes out with the kept moment.
    EXPECT_EQ(w.dtpOrder->minimumDate(), QDate(2026, 12, 12));
    EXPECT_EQ(w.dtpOrder->maximumDate(), QDate(2026, 12, 12));
    EXPECT_EQ(w.dtpOrderTime->time(), QTime(8, 0, 0));
    // The kept moment itself passes, though it is past.
    ui::Script none;
    w.Command1_Click(1);
    EXPECT_FALSE(ui::isLoaded<frmHBPS>());
    EXPECT_EQ(
        hospital.value("STATION..tbNurseDischargeNotice", "OrderedDate", "IDNum = 'A0001'").toDateTime(),
        QDateTime(QDate(2026, 12, 12), QTime(8, 0)));
}

TEST_F(HbpsTest, TheNoticeStatusSetsTheButtonsAndTheNoticeDate) {
    struct Case {
        const char* status;
        bool final, revoke;
        QString noticeDate;
    };
    // The notice date is shown for P and F and left blank for R and S, although every row stores
    // 08:05. The button columns agree with the rules tested above.
    const Case cases[] = {{"P", false, false, "12/12/2026 08:05:00 AM"},
                          {"R", false, false, ""},
                          {"F", true, true, "12/12/2026 08:05:00 AM"},
                          {"S", true, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The operation is at 23:00 the day before. Having a date selects the choice with an
        // operation, and the hour shows that the time is read from the row and not from the clock.
        notice(c.status, "2026-12-12 08:00:00", db::Value(QStringLiteral("2026-12-11 23:00:00")));
        frmHBPS& w = order();
        EXPECT_EQ(w.Command1[1]->isEnabled(), c.final);
        EXPECT_EQ(w.cmdRevoke->isEnabled(), c.revoke);
        EXPECT_EQ(w.panels[5]->text(), c.noticeDate);
        EXPECT_TRUE(w.optWithOperation[0]->isChecked());
        EXPECT_EQ(w.txtOperation->toPlainText(), "APPENDECTOMY");
        EXPECT_EQ(w.dtpOperTime->time(), QTime(23, 0, 0));
        EXPECT_EQ(w.txtRemarks->toPlainText(), "FOR HOME");
        ui::Unload(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The row must go before the next round, because notice() would otherwise add a second one
        // for the same admission.
        sql("DELETE FROM STATION..tbNurseDischargeNotice");
    }
}

// The station parameter that once switched the capitals off no longer reaches this window.
TEST_F(HbpsTest, TypedLettersArriveInCapitalsEvenWithTheStationParameterOn) {
    parameter("DisableAutoUCaseHBPS", "1");
    // Proves that the parameter is on, so the capitals below cannot come from a setting that was
    // never loaded.
    ASSERT_TRUE(clsParameters::instance().DisableAutoUCaseHBPS());
    ui::Script none;
    frmHBPS& w = order();
    // A new order starts without an operation and with that box disabled. Choosing index 0 lets it
    // take the keys typed below.
    w.optWithOperation_Click(0);
    for (QPlainTextEdit* box : {w.txtMedDiagnosis, w.txtMedicalFees, w.txtOperation, w.txtRemarks}) {
        box->clear();
        // Real key events are needed, since the change happens as letters are typed. The
        // apostrophe is dropped as well: o'neil becomes ONEIL, while the diagnosis loaded from the
        // admission keeps its own.
        QTest::keyClicks(box, "dr. o'neil 500");
        EXPECT_EQ(box->toPlainText(), "DR. ONEIL 500") << box->objectName().toStdString();
    }
}

TEST_F(HbpsTest, ANoticeKeptWithoutItsDatesStillOpens) {
    // Every column but the two given is null. The window must still find the notice, show a blank
    // date and follow the status F for its buttons.
    hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0001"}, {"RecordStatus", "F"}});
    ui::Script none;
    frmHBPS& w = order();
    EXPECT_TRUE(w.NoticeFound);
    EXPECT_TRUE(w.panels[5]->text().isEmpty());
    EXPECT_TRUE(w.Command1[1]->isEnabled());
}

TEST_F(HbpsTest, AProcessingSheetForwardedClosesTheWindowWithOneMessage) {
    notice("Y");
    frmHBPS& w = order();
    ui::Script boxes{{"The Patient`s Processing Sheet Has Been Forwarded To Billing...", ui::vbOKOnly, ""}};
    // Calls the timer's handler directly, so the test does not wait for the interval.
    w.Timer1_Timer();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(ui::isLoaded<frmHBPS>());
}

TEST_F(HbpsTest, ARevokedOrderCanBeSentAgain) {
    notice("F");
    {
        // Answering No must leave both the window and the notice as they were. The same open
        // window is then used for the Yes below.
        frmHBPS& w = order();
        ui::Script boxes{{"Are you sure you want to Revoke the Discharge Order?",
                          ui::vbQuestion + ui::vbYesNo, "Message", ui::vbNo}};
        w.cmdRevoke_Click();
        EXPECT_TRUE(ui::isLoaded<frmHBPS>());
        EXPECT_EQ(noticeStatus(), "F");
    }
    {
        ui::Script boxes{{"Are you sure you want to Revoke the Discharge Order?",
                          ui::vbQuestion + ui::vbYesNo, "Message", ui::vbYes},
                         {"Discharge Order Successfully Revoked.", ui::vbExclamation, ""}};
        order().cmdRevoke_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(wasSent("Billing..sp_Billing_RevokeHBPS 'A0001'"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The revoke removes the row instead of marking it, which is why the next window finds no
    // notice and treats the order as new.
    EXPECT_EQ(hospital.count("STATION..tbNurseDischargeNotice"), 0);
    frmHBPS& again = order();
    EXPECT_FALSE(again.NoticeFound);
    // With the kept order gone, the rule for new orders applies again and the time must be past
    // 09:30.
    again.dtpOrderTime->setTime(QTime(11, 0, 0));
    ui::Script none;
    again.Command1_Click(1);
    EXPECT_EQ(noticeStatus(), "F");
}

TEST_F(HbpsTest, ASendFailingAtAnyStatementLeavesNothingAndARetrySendsOnce) {
    int savedAt = 0;
    // Each round makes a later statement of the send fail, until k is past the last one and the
    // send succeeds. If a send has five statements, rounds 1 to 5 fail and savedAt becomes 6. The
    // bound of 30 only keeps the loop from running on if no send succeeds.
    for (int k = 1; k < 30 && savedAt == 0; ++k) {
        SCOPED_TRACE(k);
        frmHBPS& w = order();
        w.dtpOrderTime->setTime(QTime(10, 0, 0));
        // Armed after the window is open, so that k counts the statements of the send and not
        // those of the load.
        connection().failStatement(k, db::Error(kLost));
        ui::Script boxes{{"Error While Saving Discharged Notice  " + kLost, ui::vbOKOnly, ""}};
        w.Command1_Click(1);
        EXPECT_FALSE(connection().inTransaction());
        // A closed window means that the send went through and the fault was not met. It is spent
        // at once, or it would strike the count after the loop.
        if (!ui::isLoaded<frmHBPS>()) {
            savedAt = k;
            spendFault();
            break;
        }
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(hospital.count("STATION..tbNurseDischargeNotice"), 0);
    }
    // The clock, the call and the procedure's own writes were each made to fail.
    EXPECT_GT(savedAt, 3);
    // One row after several failed tries and one good one shows that no failed try left a notice
    // behind.
    EXPECT_EQ(hospital.count("STATION..tbNurseDischargeNotice"), 1);
}

// A preliminary send reloads the stored notice and the window stays open on
// it: sent again, it is that notice sent anew (with what the nurse changed),
// never a second notice of the admission.
TEST_F(HbpsTest, APreliminaryNoticeSentAgainStaysTheAdmissionsOneNotice) {
    frmHBPS& w = order();
    ui::Script none;
    // The order time stays at the server's 09:30, which a new final send would refuse. The
    // preliminary send takes it without a box, as the check on none confirms.
    w.Command1_Click(0);
    EXPECT_TRUE(w.NoticeFound);
    EXPECT_EQ(noticeStatus(), "S");
    w.txtRemarks->setPlainText(QStringLiteral("FOR HOME TOMORROW"));
    w.Command1_Click(0);
    EXPECT_TRUE(none.shown().empty());
    EXPECT_EQ(hospital.count("STATION..tbNurseDischargeNotice", "IDNum = 'A0001'"), 1);
    EXPECT_EQ(value("STATION..tbNurseDischargeNotice", "Remarks", "IDNum = 'A0001'"), "FOR HOME TOMORROW");
    EXPECT_EQ(noticeStatus(), "S");
}

// The notice read again after a preliminary send, failing statement by
// statement: the notice stays sent, and the nurse reads that it was saved,
// never that the send failed.
TEST_F(HbpsTest, ANoticeFailingToBeReadAgainAfterTheSendSaysItWasSaved) {
    notice("R");
    frmHBPS& w = order();
    // Counts the statements of a whole preliminary send, its reading of the notice included. The
    // next count takes a load alone, so the difference is where the send itself ends.
    const int whole = StatementsOf(connection(), [&] {
        ui::Script none;
        w.Command1_Click(0);
    });
    const int load = StatementsOf(connection(), [&] { w.Form_Load(); });
    ASSERT_GT(load, 0);
    // The last statements of the send are the reload. If whole were 9 and load 3, k would run over
    // 7, 8 and 9, all of them after the notice is saved.
    for (int k = whole - load + 1; k <= whole; ++k) {
        SCOPED_TRACE(k);
        // The round before left the notice at S and its reload broken off. Setting R and loading
        // again gives every round the same start, and so the same statement numbers.
        sql("UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = 'R'");
        w.Form_Load();
        ui::Script boxes{{"The discharge notice was saved but the notice could not be read again: " + kLost,
                          ui::vbInformation, "Notification"}};
        connection().failStatement(k, db::Error(kLost));
        w.Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
        // No fault may be left over. One still armed would mean that statement k was never reached
        // and the round proved nothing.
        EXPECT_FALSE(SpendArmedFault(connection(), whole));
        EXPECT_EQ(noticeStatus(), "S");
    }
}

// The same read failing at each statement, or meeting another station's
// lock: told once as saved, and the notice sent once.
TEST_F(HbpsTest, EveryStatementAfterThePreliminarySendFailingOrLockedIsToldAsSaved) {
    notice("R");
    frmHBPS& w = order();
    SweepAfterCommit(
        connection(),
        {"preliminary discharge notice",
         [this, &w] {
             // Back to R before each round, so that the count of S rows below sees only what this
             // round's send stored.
             sql("UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = 'R'");
             w.Form_Load();
         },
         [&w] { w.Command1_Click(0); },
         [this] { return hospital.count("STATION..tbNurseDischargeNotice", "RecordStatus = 'S'"); },
         {},
         QStringLiteral("The discharge notice was saved")});
}

TEST_F(HbpsTest, TheChartsF9OpensTheOrder) {
    grantRights("|6");
    // The check runs while the chart's call is still waiting on the dialog. Returning Rejected
    // then closes it without a send.
    ui::Script boxes{ui::Script::dialog("frmHBPS", [](QDialog& d) {
        EXPECT_EQ(static_cast<frmHBPS&>(d).txtMedDiagnosis->toPlainText(), "CAP, O'NEIL SIGN");
        return int(QDialog::Rejected);
    })};
    // The Windows virtual-key code of F9, not Qt's own key value.
    int f9 = 120;
    chart->Form_KeyDown(f9, 0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(ui::isLoaded<frmHBPS>());
}

// Another station's lock met at the revoke's call or inside Billing's
// procedure: the revoke is one transaction, the order stands, and the nurse
// reads that nothing was written.
TEST_F(HbpsTest, ARevokeStoppedByALockLeavesTheOrder) {
    // One round of the sweep. With failAt at 0 the revoke must succeed; above 0 a lock is met at
    // that statement and the lock message must follow the question. The number of statements
    // returned tells the sweep how far to go.
    const auto revoke = [&](int failAt) {
        frmHBPS& w = order();
        ui::Script boxes{{"Are you sure you want to Revoke the Discharge Order?",
                          ui::vbQuestion + ui::vbYesNo, "Message", ui::vbYes}};
        if (failAt > 0)
            boxes.expect({LockMetMessage(), ui::vbInformation, "Notification"});
        else
            boxes.expect({"Discharge Order Successfully Revoked.", ui::vbExclamation, ""});
        const int statements = RunLockedAt(connection(), failAt, [&] { w.cmdRevoke_Click(); });
        EXPECT_TRUE(boxes.allShown());
        // A revoke that was stopped can leave the window open. It is closed and destroyed here so
        // that the next round loads a fresh one from the restored notice.
        if (ui::isLoaded<frmHBPS>()) ui::Unload(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return statements;
    };
    notice("F");
    SweepLocks(
        connection(), revoke,
        [&] {
            // A round that succeeds removes the notice and one that is stopped keeps it. Deleting
            // before inserting gives exactly one F notice in either case.
            sql("DELETE FROM STATION..tbNurseDischargeNotice");
            notice("F");
        },
        [&] { EXPECT_EQ(noticeStatus(), "F"); });
}
