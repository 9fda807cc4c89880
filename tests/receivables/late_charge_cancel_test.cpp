// A posted late charge printed again on the paper chosen, and cancelled under
// right 22: its reversal with the exact calls, the refusals, and the list
// that follows the patient shown.
#include "after_commit_sweep.h"
#include "receivable_fixture.h"

#include "held_length.h"
#include "program_folder.h"
#include "renamed_columns.h"
#include "rendered_viewer.h"
#include "statement_count.h"

#include "platform/db/error.h"
#include "platform/report/report.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/report_printing.h"

#include <QLabel>
#include <QPushButton>

class LateChargeCancelTest : public ReceivableTest {
protected:
    enum ListRow { kService = 1, kStock = 2 };

    void SetUp() override {
        ReceivableTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0101"}, {"EmployeeRights", "|13"}});
        hospital.insert("STATION..tbNurseUserRights",
                        {{"EmployeeID", "N0200"}, {"EmployeeRights", "|13|22"}});
        choose("A0001");
        for (const auto& [department, item, quantity] :
             {std::tuple{"SU", "SU01", "2"}, std::tuple{"PH", "1001", "3"}}) {
            enter(department);
            enter(item);
            enter(quantity);
            enter(cell(window->mshflexEntry->Row(), frmRecievable::kAmount));
        }
        ui::Script boxes{confirmation(), validatedAs("N0101")};
        window->Command1_Click(0);
        connection().clearStatementLog();
    }
    void TearDown() override {
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ReceivableTest::TearDown();
    }

    void click(int row) {
        window->mshflexList->setRow(row);
        window->mshflexList_Click();
    }
    static ui::Script::Entry cancelQuestion(int answer = ui::vbYes) {
        return {"Are you sure you want to Cancel this Charge?", ui::vbYesNo + ui::vbQuestion, "", answer};
    }
    static ui::Script::Entry cancelValidatedAs(const QString& user, const QString& reason = QString()) {
        return ui::Script::dialog("frmTransaction_UserValidation", [user, reason](QDialog& dialog) {
            auto& validation = static_cast<frmTransaction_UserValidation&>(dialog);
            EXPECT_EQ(validation.PostOrCancel(), 1);
            EXPECT_EQ(HeldLength(validation.txtRemarks), 500);  // the reason's column
            ValidatedUserID = user;
            if (!reason.isEmpty()) ValidationRemarks = reason;
            return int(QDialog::Accepted);
        });
    }
    QString left(const QString& item) {
        return hospital
            .value("BILLING..tbBillDailyBill", "sum(Amount)", "Refnum = 'C500B' AND ItemID = '" + item + "'")
            .toString();
    }
    // A service posted under the next slip number and clicked in the list read again.
    void postServiceAndClickIt(const QString& slip) {
        enter("SU");
        enter("SU01");
        enter("2");
        enter(cell(window->mshflexEntry->Row(), frmRecievable::kAmount));
        {
            ui::Script boxes{confirmation(), validatedAs("N0101")};
            window->Command1_Click(0);
            ASSERT_TRUE(boxes.allShown());
        }
        for (int row = 1; row < window->mshflexList->Rows(); ++row)
            if (window->mshflexList->TextMatrix(row, 6) == slip) return click(row);
        FAIL() << "no row for " << slip.toStdString();
    }
    RenderedViewer viewer;
};

TEST_F(LateChargeCancelTest, ASlipIsPrintedAgainOnThePaperChosen) {
    settings(true, true);
    for (const auto& [answer, blankPaper] : {std::pair{ui::vbNo, true}, std::pair{ui::vbYes, false}}) {
        click(kService);
        ASSERT_TRUE(window->cmdOption[0]->isEnabled());
        ui::Script boxes{{"Re-print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper",
                          ui::vbYesNo + ui::vbInformation + ui::vbDefaultButton2, "Message", answer},
                         viewer.entry()};
        connection().clearStatementLog();
        window->cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(connection().statementLog().contains("STATION..sp_RUV_ReprintChargeSlip 'C500B'"));
        EXPECT_EQ(viewer.caption, "RE-Print ChargeSlip");
        for (const char* text : {"C500B", "REPRINTED COPY", "(N0101) ROSALINDA S. MACAPAGAL", "NEBULIZATION",
                                 "PARACETAMOL 500MG"})
            EXPECT_TRUE(viewer.printed.contains(QLatin1String(text))) << text << viewer.printed.toStdString();
        // Only the blank paper carries the slip's own captions.
        EXPECT_EQ(viewer.printed.contains(QLatin1String("CHARGE SLIP"), Qt::CaseInsensitive), blankPaper);
    }
}

TEST_F(LateChargeCancelTest, AServiceAndAMedicineAreTakenBackUnderRight22) {
    click(kService);
    {
        ValidationRemarks = QStringLiteral("A REASON OF LAST WEEK");
        ui::Script boxes{cancelQuestion(), cancelValidatedAs("N0200")};
        window->mshflexList_DblClick();
        EXPECT_TRUE(boxes.allShown());
    }
    const QStringList& log = connection().statementLog();
    EXPECT_TRUE(log.contains("STATION..sp_VerifyRUV_Charges 'A0001','SU01','C500B','SU'"));
    // The stale reason of an earlier cancel is not written with this one.
    EXPECT_TRUE(
        log.contains("STATION..Nurse_UpdateCharging 'H0001','A0001','SU01','300','2','12/12/2026 09:30:00 "
                     "AM','SU','N0200','I','C','301','C500B','','',''"))
        << log.join('\n').toStdString();
    EXPECT_EQ(left("SU01").toDouble(), 0.0);

    click(kStock);
    connection().clearStatementLog();
    {
        ui::Script boxes{cancelQuestion(), cancelValidatedAs("N0200", "EXPIRED")};
        window->cmdOption_Click(1);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(
        log.contains("INVENTORY..sp_Nurse_AppendStockCard 'H0001','A0001','1001','12/12/2026 09:30:00 "
                     "AM','C500B',-3,0,-15,'N0200','','','PH1','','301',1,'PH','PH',NULL,'D',NULL,NULL,'I',"
                     "NULL,NULL,NULL,0"))
        << log.join('\n').toStdString();
    EXPECT_TRUE(
        log.contains("Station..sp_Nurse_Append_tbBillAdjustInfo 'A0001','PH','1001',-15,'',-3,'C500B',"
                     "'EXPIRED'"));
    EXPECT_EQ(left("1001").toDouble(), 0.0);
    EXPECT_EQ(hospital.value("INVENTORY..tbInvOnHand", "OnHand").toString().toDouble(), 10.0);

    // Nothing is left: another cancel of the same charge is refused.
    click(kService);
    ui::Script boxes{
        {"Can't Cancel this Charges. The Total Amount is already Zero.", ui::vbCritical, "Message"}};
    window->cmdOption_Click(1);
    EXPECT_TRUE(boxes.allShown());
}

// A late medicine whose location keeps no count of it any more is cancelled
// all the same; the count stays the hospital inventory's.
TEST_F(LateChargeCancelTest, AMedicineIsCancelledWhereItsLocationKeepsNoCount) {
    connection().execute("DELETE FROM INVENTORY..tbInvOnHand");
    click(kStock);
    ui::Script boxes{cancelQuestion(), cancelValidatedAs("N0200", "EXPIRED")};
    window->cmdOption_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(hospital.count("INVENTORY..tbInvStockCard",
                             "Refnum = 'C500B' AND LocationID = 'PH1' AND Quantity = -3 AND Amount = -15"),
              1);
    EXPECT_EQ(left("1001").toDouble(), 0.0);
    EXPECT_EQ(hospital.count("INVENTORY..tbInvOnHand"), 0);
}

TEST_F(LateChargeCancelTest, EveryRefusalWritesNothing) {
    const qint64 before = hospital.count("BILLING..tbBillDailyBill");
    const ui::Script::Entry notCancelled{
        "Selected charge(s) will not be cancelled! \r\nAre you sure you want to Cancel this Charge(s)?",
        ui::vbInformation + ui::vbYesNo, "Message", ui::vbNo};
    const std::vector<std::vector<ui::Script::Entry>> cases = {
        {cancelQuestion(ui::vbNo)},
        {cancelQuestion(), cancelValidatedAs(""), notCancelled},
        {cancelQuestion(),
         cancelValidatedAs("N0101"),
         {"Sorry you don't have access right to Cancel Charge(s).", ui::vbInformation, "Message"}}};
    for (const auto& entries : cases) {
        click(kService);
        ui::Script boxes;
        for (const auto& entry : entries) boxes.expect(entry);
        window->cmdOption_Click(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(window->cmdOption[0]->isEnabled());
    }
    // With a supervisor asked for, leaving the supervisor's dialog is giving up.
    settings(true, false, true);
    click(kService);
    ui::Script boxes{
        cancelQuestion(), cancelValidatedAs("N0200"),
        ui::Script::dialog("frmSupervisorAccessCode", [](QDialog&) { return int(QDialog::Rejected); }),
        notCancelled};
    window->cmdOption_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), before);
}

// Another patient: the list is read again for that patient and nothing of
// the patient shown before can be cancelled; a charge the account does not
// hold is refused.
TEST_F(LateChargeCancelTest, TheListFollowsThePatientShown) {
    click(kService);
    ASSERT_TRUE(window->cmdOption[1]->isEnabled());
    choose("A0002");
    EXPECT_FALSE(window->cmdOption[1]->isEnabled());
    EXPECT_FALSE(window->mshflexList->isEnabled());
    EXPECT_TRUE(window->txtMessage->isVisibleTo(window));
    window->mshflexList_DblClick();  // nothing listed: nothing happens
    // A row that verification does not find for this account is not reversed.
    window->mshflexList->setEnabled(true);
    window->mshflexList->setTextMatrix(1, 1, QStringLiteral("SU"));
    window->mshflexList->setTextMatrix(1, 2, QStringLiteral("SU01"));
    window->mshflexList->setTextMatrix(1, 6, QStringLiteral("C500B"));
    window->mshflexList->setRow(1);
    ui::Script boxes{
        {"Can't Cancel this Charges. The Total Amount is already Zero.", ui::vbCritical, "Message"}};
    window->cmdOption_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(left("SU01").toDouble(), 300.0);
}

// With the supervisor's approval the remarks written are the supervisor's.
TEST_F(LateChargeCancelTest, ASupervisorsApprovalIsWrittenWithTheCancel) {
    settings(true, false, true);
    click(kService);
    ui::Script boxes{cancelQuestion(), cancelValidatedAs("N0200", "WRONG PATIENT"),
                     ui::Script::dialog("frmSupervisorAccessCode", [](QDialog&) {
                         SupervisorID = QStringLiteral("S0001");
                         ValidationRemarks = QStringLiteral("Allowed ");
                         return int(QDialog::Accepted);
                     })};
    window->cmdOption_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(connection().statementLog().join('\n').contains("'C500B','','S0001','Allowed'"))
        << connection().statementLog().join('\n').toStdString();
}

// The list of posted charges is bound to the procedure's rows and read by the
// places of its columns: a hospital whose procedure names them otherwise
// prints and cancels the same charge.
TEST_F(LateChargeCancelTest, TheListIsReadByPlaceWhateverItsColumnsAreCalled) {
    settings(true, true);
    RenamedResultColumns renamed("STATION", "List_All_SUCharges");
    window->Command1_Click(5);
    click(kStock);
    {
        ui::Script boxes{{"Re-print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper",
                          ui::vbYesNo + ui::vbInformation + ui::vbDefaultButton2, "Message", ui::vbNo},
                         viewer.entry()};
        window->cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(connection().statementLog().contains("STATION..sp_RUV_ReprintChargeSlip 'C500B'"));
    EXPECT_TRUE(viewer.printed.contains(QLatin1String("12/12/2026 09:30:00 AM")))
        << viewer.printed.toStdString();
    click(kStock);
    connection().clearStatementLog();
    ui::Script boxes{cancelQuestion(), cancelValidatedAs("N0200", "EXPIRED")};
    window->cmdOption_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(connection().statementLog().contains(
        "Station..sp_Nurse_Append_tbBillAdjustInfo 'A0001','PH','1001',-15,'',-3,'C500B','EXPIRED'"))
        << connection().statementLog().join('\n').toStdString();
    EXPECT_EQ(left("1001").toDouble(), 0.0);
}

// The list read again after a cancel, failing statement by statement: the
// charge stays cancelled once, and the nurse reads that it was cancelled,
// never that the cancel failed.
TEST_F(LateChargeCancelTest, AListFailingAfterTheCancelSaysTheChargeWasCanceled) {
    click(kService);
    int whole = 0;
    {
        ui::Script boxes{cancelQuestion(), cancelValidatedAs("N0200")};
        whole = StatementsOf(connection(), [this] { window->cmdOption_Click(1); });
        ASSERT_TRUE(boxes.allShown());
    }
    const int list = StatementsOf(connection(), [this] { window->Load_EntryList(); });
    ASSERT_GT(list, 0);
    for (int k = whole - list + 1; k <= whole; ++k) {
        SCOPED_TRACE(k);
        const QString slip = QStringLiteral("C%1B").arg(501 + k - (whole - list + 1));
        postServiceAndClickIt(slip);
        ui::Script boxes{cancelQuestion(),
                         cancelValidatedAs("N0200"),
                         {"The charge was canceled but the list could not be read again: Disk is full.",
                          ui::vbInformation, "Notification"}};
        connection().failStatement(k, db::Error(QStringLiteral("Disk is full.")));
        window->cmdOption_Click(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(SpendArmedFault(connection(), whole));
        EXPECT_EQ(hospital
                      .value("BILLING..tbBillDailyBill", "sum(Amount)",
                             "Refnum = '" + slip + "' AND ItemID = 'SU01'")
                      .toString()
                      .toDouble(),
                  0.0);
    }
}

// Every statement after the cancel's commit failing in turn, or meeting
// another station's lock: told as canceled, each reversal stored once.
TEST_F(LateChargeCancelTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsCanceled) {
    int posted = 0;
    SweepAfterCommit(connection(),
                     {"cancel of a late charge",
                      [this, &posted] {
                          // A charge of its own to cancel each time.
                          postServiceAndClickIt(QStringLiteral("C%1B").arg(501 + posted++));
                      },
                      [this] { window->cmdOption_Click(1); },
                      [this] { return hospital.count("BILLING..tbBillDailyBill", "Amount < 0"); },
                      {cancelQuestion(), cancelValidatedAs("N0200", "WRONG PATIENT")},
                      QStringLiteral("The charge was canceled")});
}
