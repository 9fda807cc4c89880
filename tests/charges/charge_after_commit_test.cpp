// Post Charges after its commits (a slip posted, a posted line cancelled):
// every statement that follows failing in turn, or meeting another
// station's lock, among them the CDF balance the window reads in its own
// trap and the settings it reads without a word: the nurse reads what was
// posted and what failed, the rows stand once. A slip that does not print
// is named by its number, with the way to print it again.
#include "after_commit_sweep.h"
#include "charge_fixture.h"
#include "program_folder.h"
#include "report_statements.h"

#include "platform/report/report.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/report_printing.h"

#include <QTemporaryDir>

class ChargeAfterCommitTest : public ChargeTest {
protected:
    void SetUp() override {
        ChargeTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        connection().execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        hospital.insert("PATIENT_DATA..tbHospitalInfo",
                        {{"Company", "SAN LORENZO RUIZ MEDICAL CENTER"}, {"IsPrintChargeSlip", true}});
        hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0101"}, {"EmployeeRights", "|3|22"}});
    }
    void TearDown() override {
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ChargeTest::TearDown();
    }
    void typeSlip() {
        typeLine("NU", "NU01", "2");
        typeLine("PH", "1001", "3");
    }
    qint64 billRows() { return hospital.count("BILLING..tbBillDailyBill"); }
    qint64 slipsNumbered() { return hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toInt(); }

    static ui::Script::Entry repeat() {
        return {"This Item has been POSTED TODAY AT 12/12/2026 9:30:00 AM! Do you wish to REPEAT it ?",
                ui::vbYesNo + ui::vbCritical, "Message ", ui::vbYes};
    }
    static ui::Script::Entry blankPaper() {
        return {"Print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper",
                ui::vbYesNo + ui::vbInformation + ui::vbDefaultButton2, "Message", ui::vbNo};
    }
};

TEST_F(ChargeAfterCommitTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsPosted) {
    SweepAfterCommit(connection(),
                     {"post charges",
                      [this] { typeSlip(); },
                      [this] { window->Command1_Click(0); },
                      [this] { return billRows(); },
                      {confirmation(), validatedAs("N0101"), repeat(), blankPaper(), ViewerClosed()},
                      QStringLiteral("The charges were posted")},
                     SweepOptions().numbers([this] { return slipsNumbered(); }));
    const ui::Script::Entry cancelValidated =
        ui::Script::dialog("frmTransaction_UserValidation", [](QDialog&) {
            ValidatedUserID = QStringLiteral("N0101");
            ValidationRemarks = QStringLiteral("WRONG PATIENT");
            return int(QDialog::Accepted);
        });
    SweepAfterCommit(connection(), {"cancel of a posted charge",
                                    [this] {
                                        typeLine("NU", "NU01", "2");
                                        window->Command1_Click(0);
                                        window->Load_EntryList();
                                        window->mshflexList->setRow(window->mshflexList->Rows() - 1);
                                        window->mshflexList_Click();
                                    },
                                    [this] { window->cmdOption_Click(1); },
                                    [this] { return billRows(); },
                                    {confirmation(), cancelValidated, repeat(), blankPaper(), ViewerClosed(),
                                     chargeCancelQuestion()},
                                    QStringLiteral("The charge was canceled")});
}

// The slip's template cannot be found: the nurse reads which slip did not
// print and how to print it again, not only a file's path.
TEST_F(ChargeAfterCommitTest, ASlipThatDoesNotPrintIsNamedByItsNumberWithTheWayToPrintItAgain) {
    QTemporaryDir empty;
    report::Report::setReportsFolder(empty.path());
    typeSlip();
    ui::Script boxes(ui::Script::AnyOrder{}, {confirmation(), validatedAs("N0101"), blankPaper()});
    window->Command1_Click(0);
    const QStringList prompts = PromptsOf(boxes);
    ASSERT_EQ(prompts.size(), 3) << prompts.join('|').toStdString();
    EXPECT_TRUE(prompts[2].startsWith("The charges were posted but charge slip C500B could not be printed: "))
        << prompts[2].toStdString();
    EXPECT_TRUE(prompts[2].endsWith(
        "was not found\n\nTo print it, click the charge in the list of charges entered and press Reprint."))
        << prompts[2].toStdString();
    EXPECT_EQ(billRows(), 2);
}

// Another station holds the data from the commit on: the nurse reads once
// what stands and all that did not follow, and the lock is waited for once.
TEST_F(ChargeAfterCommitTest, APostingLockedAfterItsCommitIsToldInOneBoxAndWaitsOnce) {
    const LockedAfterCommit locked =
        SaveLockedAfterCommit(connection(), {"post charges",
                                             [this] { typeSlip(); },
                                             [this] { window->Command1_Click(0); },
                                             [this] { return billRows(); },
                                             {confirmation(), validatedAs("N0101"), repeat(), blankPaper()},
                                             QStringLiteral("The charges were posted")});
    ExpectToldOnceWaitingOnce(
        locked, "The charges were posted",
        "The charges were posted but the lists could not be read again and charge slip C501B "
        "could not be printed: " +
            db::LockHeldElsewhere(db::ActionStage::AfterCommit) +
            "\n\nTo print it, click the charge in the list of charges entered and press "
            "Reprint.");
    EXPECT_EQ(billRows(), 4);
}
