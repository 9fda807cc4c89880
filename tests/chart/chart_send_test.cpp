/*
 * Sends nursing orders from the chart and checks the outcome end to end. Exams are clicked in the
 * pick lists, cmdSave_Click runs while a ui::Script answers the dialogs it raises, and then the
 * tables, the statement log, the printed form and the grid are compared with what a send should
 * leave. A script has to be alive while its dialogs appear, so it is declared just before the
 * click or save it serves. Later tests arm a failure at a chosen statement to tell apart what
 * happens before the commit, where nothing may stay, and after it, where the orders count as sent.
 */
#include "after_commit_sweep.h"
#include "chart_orders_fixture.h"

#include "program_folder.h"
#include "statement_count.h"

#include "chart/exam_pickers.h"
#include "chart/tabs/request_status_page.h"
#include "platform/db/error.h"
#include "platform/report/document.h"
#include "platform/report/report.h"
#include "shared/report_printing.h"

#include <QPushButton>

using chart::OrdersPage;

namespace {

// The text of the report the viewer shows, page after page.
QString reportText() {
    // Items of other kinds are skipped, because get_if gives null for them. A newline follows each
    // text item, so a search for a phrase matches inside one item and not across two neighbours.
    QString text;
    const report::Document document = RunCurrentReport();
    for (int page = 0; page < document.pageCount(); ++page)
        for (const report::Item& item : document.pageItems(page))
            if (const auto* line = std::get_if<report::TextItem>(&item))
                text += line->text + QLatin1Char('\n');
    return text;
}

}  // namespace

// Opens a chart on patient A0001 for each test and holds the picks and counts that several tests
// share. The reports folder and CurrentReport outlive a single test, so they are set up and
// cleared here.
class ChartSendTest : public ChartOrdersTest {
protected:
    void SetUp() override {
        ChartOrdersTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        // Goes in before the chart opens: the first test expects SEMI-PRIVATE on the form without
        // any read of the room classes during the send.
        hospital.insert("BUILD_FILE..tbCoRoomClass", {{"RoomClassID", "B"}, {"Description", "SEMI-PRIVATE"}});
        chart_ = open("A0001", "H0001");
    }
    void TearDown() override {
        // Undone before the base class tears down, so that the next test starts with no reports
        // folder and no report left from this one.
        report::Report::setReportsFolder({});
        CurrentReport.reset();
        ChartOrdersTest::TearDown();
    }

    // One x-ray and two laboratory rows, picked as the nurse picks them.
    void pickXrayAndTwoLaboratoryExams() {
        // The three answers are used in the order of the clicks below. X001 gets the portable
        // tick, which comes out as the closing 1 of its log-book call; L001 gets Option1[1], which
        // comes out as 'Y'; L003 is left as the window offers it and goes out as 'N'.
        ui::Script boxes{remarks([](frmRemarks& window) { window.chkPortable->setChecked(true); }),
                         remarks([](frmRemarks& window) { window.Option1[1]->setChecked(true); }), remarks()};
        click(chart_->lstListXray, "X001");
        click(chart_->lstListLaboratory, "L001");
        click(chart_->lstListLaboratory, "L003");
        ASSERT_TRUE(boxes.allShown());
    }

    // Adds up six tables a send writes to, so a row left behind in one of them shows as a changed
    // total. Compare it with an earlier total and not with zero, since a test may have put rows
    // there itself. An insertion and a deletion can cancel out in the sum, so rows that matter
    // singly need their own check.
    qint64 sentRows() {
        return hospital.count("STATION..tbNurseLogBook") +
               hospital.count("STATION..tbNurseCommunicationFile") +
               hospital.count("STATION..tbNurse_StatRequest") + hospital.count("BILLING..tbBillDailyBill") +
               hospital.count("STATION..tbNurse_DepartmentCharging") +
               hospital.count("BILLING..tbBillAdjustInfo");
    }

    // Set by SetUp; this class does not delete it.
    frmFinal* chart_ = nullptr;
};

TEST_F(ChartSendTest, ASendWritesItsRowsChargesAndPrintsTheLaboratoryForm) {
    directCharging(true);
    pickXrayAndTwoLaboratoryExams();
    QString caption, form;
    // Cleared after the picks, so that the log read below begins with the save.
    connection().clearStatementLog();
    {
        ui::Script boxes{validation("N0101"), doctor(),
                         ui::Script::dialog(QStringLiteral("frmReportViewer"), [&](QDialog& viewer) {
                             // The caption and the text are taken while the viewer is up and
                             // checked after the save has returned. Rejected then closes the
                             // viewer and lets cmdSave_Click go on.
                             caption = viewer.windowTitle();
                             form = reportText();
                             return int(QDialog::Rejected);
                         })};
        chart_->cmdSave_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    // Plain reads are dropped, except those that mention tbNurseCommunicationFile; writes and
    // procedure calls stay. Statements that are not in the expected list do no harm, because the
    // list is looked up entry by entry.
    QStringList sent;
    for (const QString& statement : connection().statementLog())
        if (!statement.startsWith(QLatin1String("select"), Qt::CaseInsensitive) ||
            statement.contains(QLatin1String("tbNurseCommunicationFile")))
            sent << statement;
    const QString stamp = QStringLiteral("12/12/2026 09:30:00 AM");
    // Entries 3 and 4 are used by position further down, so a new entry belongs after them. The
    // numbers tie the calls together: L001 is the second row of the batch and L003 the third, so
    // their form lines carry N00000002 and N00000003, and the x-ray has no form line or STAT
    // request.
    const QStringList expected{
        "STATION..Nurse_CheckPatientRoom 'A0001','H0001','301'",
        "DELETE STATION..tbNurse_StatRequest Where UserID = 'N0101'",
        "DELETE STATION..tbNurse_DepartmentCharging Where UserID = 'N0101'",
        "STATION..Nurse_AppendNurseLogBook 'H0001','A0001','I','X001','400','1',' ','','" + stamp +
            "','XR','D01',' ','N0101','','Chest pa','TLM','N','0','0','0','0',0,'REYES, ANA',1",
        "STATION..Nurse_AppendNurseLogBook 'H0001','A0001','I','L001','300','1',' ','HEM','" + stamp +
            "','LB','D01',' ','N0101','','Complete blood count','TLM','Y','0','WB','0','0',0,'REYES, ANA',0",
        "STATION..sp_Nurse_SaveStatRequest 'L001','WB','HEM','N0101','Y','TLM','" + stamp + "'",
        "STATION..Nurse_AppendNurseLogBook 'H0001','A0001','I','L003','150','1',' ','CM','" + stamp +
            "','LB','D01',' ','N0101','','Fasting blood sugar','TLM','N','0','0','0','0',0,'REYES, ANA',0",
        "STATION..sp_Nurse_SaveStatRequest 'L003','0','CM','N0101','N','TLM','" + stamp + "'",
        "STATION..sp_Nurse_Get_RequestNum_ReferenceNum 'A0001','N0101','',''",
        "STATION..spNurse_PrintToWard '" + stamp + "','TLM'",
        "LABORATORY..Lab_NurseCharging2 'A0001'",
        "STATION..sp_Nurse_Get_RequestNum_ReferenceNum 'A0001','N0101','N00000003','X'",
        "STATION..sp_Nurse_Save_XRCharging 'A0001','N0101'",
        "STATION..sp_Nurse__GetLabStatRequest_RequestNumber 'A0001','N0101','LB00000002'",
        "LABORATORY..Lab_CleanUp_tbLabRequestForm 'N0101'",
        "LABORATORY..Lab_SaveRequestForm 'NS','L001', 'WB', 'N0101', 'HEM', 'N0101', "
        "'Y','H0001','N00000002','D01','" +
            stamp + "','N0101'",
        "LABORATORY..Lab_SaveRequestForm 'NS','L003', '0', 'N0101', 'CM', 'N0101', "
        "'N','H0001','N00000003','D01','" +
            stamp + "','N0101'"};
    // This proves presence alone; the order is checked just for the first two log-book rows below.
    for (const QString& statement : expected)
        EXPECT_TRUE(sent.contains(statement)) << statement.toStdString();
    // A missing statement would give index -1 and could pass this comparison, but the loop above
    // has already reported it.
    EXPECT_LT(sent.indexOf(expected[3]), sent.indexOf(expected[4])) << "rows go in the grid's order";

    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "IdNum = 'A0001' AND RecordStatus IS NULL"), 3);
    EXPECT_EQ(hospital.count("STATION..tbNurseCommunicationFile", "Portable = 1 AND ItemID = 'X001'"), 1)
        << "the portable machine reaches the department";
    // Both laboratory rows are recorded here, L003 with 'N' as well as L001 with 'Y'. The x-ray
    // adds none, which makes 2 and not 3.
    EXPECT_EQ(hospital.count("STATION..tbNurse_StatRequest", "UserID = 'N0101'"), 2);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "IDNum = 'A0001'"), 3);
    EXPECT_EQ(hospital.count("STATION..tbNurse_DepartmentCharging", "RevenueID = 'XR'"), 1);
    EXPECT_EQ(hospital.count("LABORATORY..tbLabRequestForm", "UserID = 'N0101'"), 2);
    // Both globals keep the last number handed out: the third request of the batch, and the second
    // laboratory reference.
    EXPECT_EQ(LastRequestNum, "N00000003");
    EXPECT_EQ(LastReferenceNum, "LB00000002");

    EXPECT_EQ(caption, "LABORATORY REQUEST FORM");
    EXPECT_TRUE(form.contains(QLatin1String("LABORATORY REQUEST FORM"))) << form.toStdString();
    // L001 went out with 'Y' and L003 with 'N'. L003 comes later in the grid, so its ROUTINE heads
    // the form for both.
    EXPECT_TRUE(form.contains(QLatin1String("ROUTINE")))
        << "the last request row decides" << form.toStdString();
    EXPECT_TRUE(form.contains(QLatin1String("COMPLETE BLOOD COUNT"))) << form.toStdString();
    EXPECT_TRUE(form.contains(QLatin1String("Non_Transplant"))) << form.toStdString();
    EXPECT_TRUE(form.contains(QLatin1String("LB00000002"))) << form.toStdString();
    // The accommodation is the patient object's: the send asks the room classes nothing itself.
    EXPECT_TRUE(form.contains(QLatin1String("SEMI-PRIVATE"))) << form.toStdString();
    for (const QString& statement : connection().statementLog())
        EXPECT_FALSE(
            statement.contains(QLatin1String("FROM BUILD_FILE..tbCoRoomClass "), Qt::CaseInsensitive))
            << statement.toStdString();

    EXPECT_TRUE(chart_->ordersPage->holdsNoOrders()) << "a sent batch is reset";
    EXPECT_FALSE(ticked(chart_->lstListXray, "X001"));
    EXPECT_TRUE(chart_->cmdSave->isEnabled());

    // A request sent is pending for the checks of the next pick.
    ui::Script boxes{
        {QStringLiteral("The same exam had been requested at...") +
             hospital.value("STATION..tbNurseLogBook", "RequestDate", "ItemID = 'X001'").toString() +
             QStringLiteral("   and it is Pending..."),
         ui::vbOKOnly, "Message "}};
    // The expected message above has already taken the date as the send stored it; this rewrites
    // the column afterwards, before the click that reads it.
    connection().execute(
        QStringLiteral("UPDATE STATION..tbNurseLogBook SET RequestDate = '2026-12-12 09:30:00'"));
    click(chart_->lstListXray, "X001");
    // The refused pick must leave neither a grid row nor a tick, or the list and the grid would
    // disagree.
    EXPECT_TRUE(chart_->ordersPage->holdsNoOrders());
    EXPECT_FALSE(ticked(chart_->lstListXray, "X001"));
}

// An ultrasound alone takes the short road through the send: the log-book row is written, and the
// laboratory steps are left out.
TEST_F(ChartSendTest, WithoutLaboratoryRowsNoStatRequestsChargingOrForm) {
    directCharging(false);
    // Planted so that the empty value expected below can come only from the send clearing it.
    LastReferenceNum = QStringLiteral("OLD");
    {
        ui::Script boxes{remarks()};
        click(chart_->lstListUltra, "U001");
    }
    connection().clearStatementLog();
    {
        // There is no entry for the report viewer, so a form shown here would meet a script
        // without an answer for it.
        ui::Script boxes{validation("N0101"), doctor()};
        chart_->cmdSave_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    for (const QString& statement : connection().statementLog()) {
        EXPECT_FALSE(statement.contains(QLatin1String("SaveStatRequest"))) << statement.toStdString();
        // The deletion is let through because the table it empties, tbNurse_DepartmentCharging,
        // has "Charging" in its name, and a send empties it whatever it holds.
        EXPECT_FALSE(statement.contains(QLatin1String("Charging")) &&
                     !statement.startsWith(QLatin1String("DELETE")))
            << statement.toStdString();
        EXPECT_FALSE(statement.contains(QLatin1String("LabStatRequest"))) << statement.toStdString();
    }
    EXPECT_TRUE(
        connection().statementLog().contains("DELETE STATION..tbNurse_StatRequest Where UserID = 'N0101'"));
    EXPECT_EQ(LastReferenceNum, "") << "no earlier send's number stays for a form";
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "ItemID = 'U001'"), 1);
}

// With direct laboratory charging off the requests stay uncharged, and each
// send's form holds the exams of that send only: what went before is not sent
// to the laboratory again.
TEST_F(ChartSendTest, EachFormHoldsTheExamsOfItsOwnSendOnly) {
    directCharging(false);
    // Picks one exam, saves, and returns the text of the form shown. The inner block ends the
    // script of the pick before the script of the save begins.
    const auto send = [&](const char* exam) {
        {
            ui::Script boxes{remarks()};
            click(chart_->lstListLaboratory, exam);
            EXPECT_TRUE(boxes.allShown());
        }
        QString form;
        ui::Script boxes{validation("N0101"), doctor(),
                         ui::Script::dialog(QStringLiteral("frmReportViewer"), [&](QDialog&) {
                             form = reportText();
                             return int(QDialog::Rejected);
                         })};
        chart_->cmdSave_Click();
        EXPECT_TRUE(boxes.allShown());
        return form;
    };
    // The first form's text is not needed; this send is here to leave an earlier exam that the
    // second form could wrongly pick up.
    send("L001");
    // The fixed clock gives both sends one time stamp: the form still knows them apart.
    const QString second = send("L003");
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "RevenueID = 'LB' AND ReferenceNum IS NULL"), 2)
        << "both uncharged";
    // One line and not two: L001's line from the first send has to be gone by the time L003's is
    // saved.
    EXPECT_EQ(hospital.count("LABORATORY..tbLabRequestForm", "UserID = 'N0101'"), 1);
    EXPECT_EQ(hospital.value("LABORATORY..tbLabRequestForm", "ExamID", "UserID = 'N0101'"),
              db::Value("L003"));
    EXPECT_TRUE(second.contains(QLatin1String("FASTING BLOOD SUGAR"))) << second.toStdString();
    EXPECT_FALSE(second.contains(QLatin1String("COMPLETE BLOOD COUNT"))) << second.toStdString();
}

// Every statement of the send fails in turn: nothing stays, the nurse is told,
// the orders stay for a retry, and the retry sends them once.
TEST_F(ChartSendTest, ASendFailingAtAnyStatementLeavesNothingAndKeepsTheOrders) {
    directCharging(true);
    // A send begins by deleting this user's STAT requests. This row makes that deletion visible:
    // after a failed send it must be back, after a good one it must be gone.
    hospital.insert("STATION..tbNurse_StatRequest", {{"UserID", "N0101"}, {"ExamID", "OLD"}});
    pickXrayAndTwoLaboratoryExams();
    // Taken after the OLD row went in, so the total includes it.
    const qint64 before = sentRows();
    // The text of the three order rows as picked, to compare with after each failed attempt.
    const QStringList grid = row(chart_, 1) + row(chart_, 2) + row(chart_, 3);
    // The clock (1) and the settings (2 and 3: unread, direct charging would be off, so
    // they stop the send; 4, the station parameters, never stops it) before the
    // transaction; then 2 deletions, 3 log-book rows, 2 STAT requests, 2 number reads,
    // print-to-ward, laboratory and x-ray charging.
    constexpr int kStatements = 16;
    // The orders are picked once and stay for the whole loop, so each pass is also a retry of the
    // one before. Anything a failure lost or doubled would show in the passes that follow.
    for (int k = 1; k <= kStatements; ++k) {
        // With that failure the send would go through, and the error box scripted below would not
        // come.
        if (k == 4) continue;
        SCOPED_TRACE(k);
        // The failure is armed from the doctor dialog, so k counts from that answer on and leaves
        // out what the save ran before it.
        ui::Script boxes{
            validation("N0101"),
            doctor([this, k] { connection().failStatement(k, db::Error(QStringLiteral("Disk full"))); }),
            {"Error While Saving Request  Disk full", ui::vbOKOnly}};
        chart_->cmdSave_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(sentRows(), before);
        // Checked by name, since the total above could hide this row being swapped for a new one.
        EXPECT_EQ(hospital.count("STATION..tbNurse_StatRequest", "ExamID = 'OLD'"), 1);
        EXPECT_EQ(row(chart_, 1) + row(chart_, 2) + row(chart_, 3), grid);
        EXPECT_TRUE(chart_->cmdSave->isEnabled());
        // A transaction left open would take in the statements of the next pass and spoil its
        // result.
        EXPECT_FALSE(connection().inTransaction());
    }
    // The same orders again, this time with no failure armed.
    ui::Script boxes{validation("N0101"), doctor(),
                     ui::Script::dialog(QStringLiteral("frmReportViewer"),
                                        [](QDialog&) { return int(QDialog::Rejected); })};
    chart_->cmdSave_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook"), 3);
    // L001 and L003 make 2. The OLD row would make it 3, so a good send has removed it.
    EXPECT_EQ(hospital.count("STATION..tbNurse_StatRequest"), 2);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 3);
}

TEST_F(ChartSendTest, AFormThatFailsAfterTheCommitSaysTheRequestsWereSent) {
    directCharging(true);
    {
        ui::Script boxes{remarks()};
        click(chart_->lstListLaboratory, "L001");
    }
    // The send's 24 statements (those its procedures run counted too), then the form's first one.
    ui::Script boxes{
        validation("N0101"),
        doctor([this] { connection().failStatement(25, db::Error(QStringLiteral("Lab offline"))); }),
        {"The request(s) were sent but the laboratory request form could not be saved: Lab offline",
         ui::vbInformation, "Notification"}};
    chart_->cmdSave_Click();
    EXPECT_TRUE(boxes.allShown());
    // The row stays and the grid is empty, so pressing Save again cannot order the exam twice.
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook"), 1);
    EXPECT_TRUE(chart_->ordersPage->holdsNoOrders());
}

// The orders committed, then the lists cannot be read again: the batch ends all
// the same (grid cleared, by-pass spent), the nurse is told the orders were sent,
// and Save has nothing left to send a second time.
TEST_F(ChartSendTest, ListsThatFailAfterTheSendEndTheBatchAndSayTheOrdersWereSent) {
    chart_->requestStatusPage->reach();
    // The by-pass is given anew for each batch because a send spends it. Both sends then run with
    // the same conditions, which the statement count taken from the first one relies on.
    const auto pickWithByPass = [this](const char* code) {
        chart_->ordersByPass = {QStringLiteral("S0001"), QStringLiteral("Allowed ")};
        ui::Script boxes{remarks()};
        click(chart_->lstListXray, code);
    };
    // The statements of a whole send, and of what follows its commit.
    pickWithByPass("X001");
    int whole = 0;
    {
        ui::Script boxes{validation("N0101"), doctor()};
        // Counts from the start of cmdSave_Click, dialogs included, so the failure further down
        // must be armed before the click and not from the doctor dialog.
        whole = StatementsOf(connection(), [this] { chart_->cmdSave_Click(); });
        EXPECT_TRUE(boxes.allShown());
    }
    // Repeats by hand the reads that follow the commit, to learn how many statements they take. If
    // the send gains or loses a step there, this list must change too, or the failure below lands
    // on the wrong side of the commit.
    const int after = StatementsOf(connection(), [this] {
        chart_->Get_CanPenProc();
        chart_->requestStatusPage->readReports();
        chart_->resetOrders();
    });
    // Shows that the send that was measured did write its row; the totals of 2 further down build
    // on it.
    ASSERT_EQ(hospital.count("STATION..tbNurseLogBook"), 1);

    pickWithByPass("X2");
    {
        // The first statement after the commit. If a whole send took 40 statements and its tail
        // 10, the commit would be done at 30 and this would fail statement 31.
        connection().failStatement(whole - after + 1, db::Error(QStringLiteral("Disk full")));
        ui::Script boxes{validation("N0101"),
                         doctor(),
                         {"The request(s) were sent but the lists could not be read again: Disk full",
                          ui::vbInformation, "Notification"}};
        chart_->cmdSave_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook"), 2);
    // One note from each of the two batches: the second was committed before the lists failed.
    EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo"), 2);
    EXPECT_TRUE(chart_->ordersPage->holdsNoOrders());
    EXPECT_FALSE(ticked(chart_->lstListXray, "X2"));
    EXPECT_FALSE(chart_->ordersByPass.given());
    EXPECT_TRUE(chart_->cmdSave->isEnabled());
    EXPECT_FALSE(connection().inTransaction());

    // The script expects the refusal and no validation dialog, so an order still in the grid would
    // show up here as a second send.
    ui::Script again{{"No data to save.", ui::vbInformation, "Notification"}};
    chart_->cmdSave_Click();
    EXPECT_TRUE(again.allShown());
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook"), 2);
}

// Every statement of a laboratory send failing in turn, or meeting another
// station's lock, those after its commit included: before the commit nothing
// is sent and the orders stay; after it the batch has ended, the nurse is told
// what was sent and what failed, and the laboratory's form is always whole
// (the earlier one or the new one, never a part).
TEST_F(ChartSendTest, EveryStatementOfASendFailingInTurnKeepsTheSendAndTheFormWhole) {
    directCharging(true);
    chart_->requestStatusPage->reach();
    const auto pickTwo = [this] {
        ui::Script boxes{remarks(), remarks()};
        click(chart_->lstListLaboratory, "L001");
        click(chart_->lstListLaboratory, "L003");
    };
    const auto viewer = [] {
        return ui::Script::dialog(QStringLiteral("frmReportViewer"),
                                  [](QDialog&) { return int(QDialog::Rejected); });
    };
    pickTwo();
    // Counted from the start of the save, while the failures below are armed later, in the doctor
    // dialog. It is therefore an upper bound for k, and the loop has to notice when a send ends
    // before its failure is reached.
    int whole = 0;
    {
        ui::Script boxes{validation("N0101"), doctor(), viewer()};
        whole = StatementsOf(connection(), [this] { chart_->cmdSave_Click(); });
        EXPECT_TRUE(boxes.allShown());
    }
    const auto formLines = [this] { return hospital.count("LABORATORY..tbLabRequestForm"); };
    // Two exams make two lines. That is the whole form the loop looks for, so going on without it
    // would prove nothing.
    ASSERT_EQ(formLines(), 2);

    // What the nurse is told past the scripted dialogs is recorded, not failed on.
    QStringList told;
    ui::setScriptFailureHandler([&told](const QString& message) { told << message; });
    // The handler refers to the local list told. Restore is declared after that list and so is
    // destroyed before it, which puts the usual handler back in time, also when an ASSERT leaves
    // the test early.
    struct Restore {
        ~Restore() { ui::testing::installGtestFailureHandler(); }
    } restore;
    // One kind of failure with the words the nurse should read on either side of the commit. A
    // plain error reads the same in both places; a lock is worded by the stage it is met in.
    struct Failure {
        db::Error error;
        QString unsent;       // the words of the failed send
        QString afterCommit;  // the words of what failed after the commit
    };
    const Failure failures[] = {
        {db::Error(QStringLiteral("Disk full")), QStringLiteral("Disk full"), QStringLiteral("Disk full")},
        {HeldElsewhere(), db::LockHeldElsewhere(db::ActionStage::Writing),
         db::LockHeldElsewhere(db::ActionStage::AfterCommit)}};
    int sentAfterCommit = 0;
    for (const Failure& failure : failures)
        for (int k = 1; k <= whole; ++k) {
            SCOPED_TRACE(testing::Message() << k << ", " << failure.unsent.toStdString());
            // After a failure before the commit the orders are still in the grid and serve for the
            // next k. An empty grid means that the last pass was sent, and new picks are needed.
            if (chart_->ordersPage->holdsNoOrders()) {
                // Sent exams are pending and charged today: the earlier send goes, so they can
                // be ordered again.
                for (const char* table : {"STATION..tbNurseLogBook", "STATION..tbNurseCommunicationFile",
                                          "BILLING..tbBillDailyBill"})
                    connection().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
                told.clear();
                pickTwo();
                // Boxes raised by the picks would also land in told, so a refused exam is caught
                // here and not mistaken for a message of the send.
                ASSERT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
            }
            const qint64 before = hospital.count("STATION..tbNurseLogBook");
            told.clear();
            {
                // The viewer has no entry here. When the form is shown, its name goes into told
                // and is passed over below.
                ui::Script boxes{validation("N0101"), doctor([this, k, &failure] {
                                     connection().failStatement(k, failure.error);
                                 })};
                chart_->cmdSave_Click();
            }
            EXPECT_FALSE(connection().inTransaction());
            EXPECT_EQ(formLines(), 2);
            // A later send reads less than the first (pages built, lists known): past its end, stop.
            if (SpendArmedFault(connection(), whole)) break;
            // An unchanged log book means that the send was rolled back. A failure that the send
            // puts up with goes on to the checks below, where told may hold no message at all.
            if (hospital.count("STATION..tbNurseLogBook") == before) {
                EXPECT_FALSE(chart_->ordersPage->holdsNoOrders());
                // Stops the test if there is no message, because the next line reads the first
                // one.
                ASSERT_EQ(told.size(), 1);
                EXPECT_TRUE(told[0].contains("Error While Saving Request  " + failure.unsent))
                    << told[0].toStdString();
                continue;
            }
            EXPECT_TRUE(chart_->ordersPage->holdsNoOrders());
            EXPECT_EQ(hospital.count("STATION..tbNurseLogBook"), before + 2);
            for (const QString& message : told) {
                if (message.contains("frmReportViewer")) continue;
                ++sentAfterCommit;
                EXPECT_TRUE(
                    message.contains("The request(s) were sent but the laboratory request form could "
                                     "not be") ||
                    message.contains("The request(s) were sent but the lists could not be read again"))
                    << message.toStdString();
                EXPECT_TRUE(message.contains(failure.afterCommit)) << message.toStdString();
                // These words would contradict the commit and could lead the nurse to order the
                // same exams again.
                EXPECT_FALSE(message.contains("Nothing of this was written")) << message.toStdString();
                EXPECT_FALSE(message.contains("notify your IT")) << message.toStdString();
            }
        }
    // The loop over told checks nothing when it is empty. This makes sure that some failures did
    // fall after the commit and were reported.
    EXPECT_GT(sentAfterCommit, 0);
}

// What follows the commit of a send, by each road it takes: a laboratory
// send's form printed and the lists read again, an x-ray send's lists alone.
// Whatever fails there, or meets another station's lock, the nurse reads that
// the orders were sent, and they are sent once (each send starts with the
// earlier one gone, so its exams can be ordered again).
TEST_F(ChartSendTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsSent) {
    directCharging(true);
    chart_->requestStatusPage->reach();
    // Returns the preparation to be run later, so the list pointer and the exam codes are captured
    // by value; the parameters are gone by then.
    const auto pick = [this](ui::CheckList* list, std::vector<const char*> exams) {
        return [this, list, exams] {
            for (const char* table :
                 {"STATION..tbNurseLogBook", "STATION..tbNurseCommunicationFile", "BILLING..tbBillDailyBill"})
                connection().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
            for (const char* exam : exams) click(list, exam);
        };
    };
    // Shared by both saves; the viewer's answer is of use to the laboratory send, the one that
    // prints a form.
    const std::vector<ui::Script::Entry> answers{
        remarks(), validation("N0101"), doctor(),
        ui::Script::dialog(QStringLiteral("frmReportViewer"),
                           [](QDialog&) { return int(QDialog::Rejected); })};
    const auto send = [this] { chart_->cmdSave_Click(); };
    const auto sent = [this] { return sentRows(); };
    const SaveAfterCommit saves[] = {
        {"laboratory send", pick(chart_->lstListLaboratory, {"L001", "L003"}), send, sent, answers,
         QStringLiteral("The request(s) were sent")},
        {"x-ray send", pick(chart_->lstListXray, {"X001"}), send, sent, answers,
         QStringLiteral("The request(s) were sent")},
    };
    for (const SaveAfterCommit& save : saves) SweepAfterCommit(connection(), save);
}

TEST_F(ChartSendTest, AByPassWritesANoteForEachRowOfItsOwnBatchOnly) {
    chart_->ordersByPass = {QStringLiteral("S0001"), QStringLiteral("Allowed ")};
    {
        ui::Script boxes{remarks(), remarks()};
        click(chart_->lstListXray, "X001");
        click(chart_->lstListXray, "X2");
    }
    {
        ui::Script boxes{validation("N0101"), doctor()};
        chart_->cmdSave_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    // X2 is the second row, hence N00000002. The by-pass remark "Allowed " brings its own blank,
    // so joined with the fixed text it reads "Allowed Note: By pass Cash Basis ...".
    EXPECT_TRUE(
        connection().statementLog().contains("Station..sp_Nurse_Append_tbBillAdjustInfo "
                                             "'A0001','XR','X2',0,'S0001',1,'N00000002','Allowed Note: By "
                                             "pass Cash Basis Condition For STAT Request.'"))
        << "an unpriced row's amount is 0";
    EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo", "UserID = 'S0001' AND RequestNum <> ''"), 2);
    EXPECT_FALSE(chart_->ordersByPass.given());

    // A by-pass given for a batch that is dropped does not reach a later send.
    chart_->ordersByPass = {QStringLiteral("S0001"), QStringLiteral("Allowed ")};
    // Initialising the form drops the batch, and the by-pass given for it has to go with it.
    chart_->Form_Initialize();
    {
        ui::Script boxes{remarks()};
        click(chart_->lstListUltra, "U001");
    }
    {
        ui::Script boxes{validation("N0101"), doctor()};
        chart_->cmdSave_Click();
    }
    EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo"), 2);

    // Nor does a supervisor's approval some other action was given.
    SupervisorID = QStringLiteral("S0001");
    ValidationRemarks = QStringLiteral("WRONG ITEM");
    {
        ui::Script boxes{remarks()};
        click(chart_->lstListLaboratory, "L003");
    }
    ui::Script boxes{validation("N0101"), doctor(),
                     ui::Script::dialog(QStringLiteral("frmReportViewer"),
                                        [](QDialog&) { return int(QDialog::Rejected); })};
    chart_->cmdSave_Click();
    EXPECT_TRUE(boxes.allShown());
    // Shows that the send went through, so the total of 2 below is not the result of a save that
    // stopped early.
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "ItemID = 'L003'"), 1);
    EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo"), 2);
}

TEST_F(ChartSendTest, SaveRefusesAnEmptyGridAMovedPatientAndAGivenUpValidation) {
    {
        ui::Script boxes{{"No data to save.", ui::vbInformation, "Notification"}};
        chart_->cmdSave_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    const auto pick = [this] {
        ui::Script boxes{remarks()};
        click(chart_->lstListXray, "X001");
    };
    pick();
    {
        // Two rounds of giving up. Yes leads back to the validation, which is given up again; No
        // then ends the save and drops the orders.
        ui::Script boxes{
            validation(""),
            {"Entered request(s) will not be save! \nDo you want to save and send the request(s)?",
             ui::vbInformation + ui::vbYesNo, "Message", ui::vbYes},
            validation(""),
            {"Entered request(s) will not be save! \nDo you want to save and send the request(s)?",
             ui::vbInformation + ui::vbYesNo, "Message", ui::vbNo}};
        chart_->cmdSave_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(chart_->ordersPage->holdsNoOrders());
    EXPECT_FALSE(ticked(chart_->lstListXray, "X001"));

    // Picked again, because the No above emptied the grid.
    pick();
    // The chart was opened with the patient in room 301. The script below holds the notice of the
    // move and no validation, so the room has to be compared before the nurse is asked for
    // anything.
    connection().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = '302', StationID = 'TLM' "
                       "WHERE IDNum = 'A0001'"));
    ui::Script boxes{{"Patient is transfered to room 302  -TLM", ui::vbOKOnly}};
    chart_->cmdSave_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(chart_->ordersPage->holdsNoOrders());
    // Covers both refusals in this test: neither the abandoned batch nor the moved patient's left
    // a row.
    EXPECT_EQ(hospital.count("STATION..tbNurseLogBook"), 0);
}
