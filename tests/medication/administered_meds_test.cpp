// The administered-medicines record: opened from the chart on the chart's
// admission, a medicine chosen with its transactions and doses, a dose saved
// (or refused, or failing at each statement), the medicine's update, and the
// medication sheet on paper.
#include "../chart/chart_fixture.h"
#include "after_commit_sweep.h"
#include "platform/db/atomically.h"
#include "program_folder.h"
#include "renamed_columns.h"
#include "report_pdf.h"

#include "chart/chart_windows.h"
#include "medication/frm_administered_meds.h"
#include "medication/frm_user.h"
#include "medication/medication_windows.h"
#include "platform/db/error.h"
#include "platform/report/report.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/units.h"
#include "shared/report_printing.h"
#include "shared/settings.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Title that the window's refusals and questions carry. The script entries for "Data successfully
// saved." and "Successfully Updated." give none.
const QString kMessage = QStringLiteral("Message");

// Tests start from admission A0001 with two processed pharmacy requests: N1, 6 of item 1001 with a
// stock card row, and N2, 2 of item 1003 without one. Message boxes and dialogs are answered by a
// ui::Script listing them in the order expected, so a script also pins down which question comes
// first and which is not asked at all.
class AdministeredMedsTest : public ChartTest {
protected:
    // The base fixture goes first because the inserts below need its hospital.
    void SetUp() override {
        ChartTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        // Both are printed at the head of the medication sheet, where the sheet's test looks for
        // them.
        Company = QStringLiteral("TEST HOSPITAL");
        Address1 = QStringLiteral("1 MABINI ST., MANILA");
        hospital.insert("STATION..tbNurseUsers",
                        {{"EmployeeID", "N0102"}, {"LastName", "SANTOS"}, {"FirstName", "MARIA"}});
        // The processing time matters: 23:00 on the 11th makes 23:59:59 of that day the latest
        // order date the picker accepts for N1.
        issue("N1", "1001", "PARACETAMOL 500MG TAB", "TID", 6, QDateTime(QDate(2026, 12, 11), QTime(23, 0)));
        issue("N2", "1003", "CEFUROXIME 750MG VIAL", "BID", 2, QDateTime(QDate(2026, 12, 12), QTime(6, 0)));
        // Refnum "PH-N1" is the ReferenceNum that issue() builds from "N1", which ties this card
        // to the request. The sweep test raises both quantities together for the same reason.
        hospital.insert("INVENTORY..tbInvStockCard",
                        {{"Refnum", "PH-N1"},
                         {"IdNum", "A0001"},
                         {"ItemID", "1001"},
                         {"Quantity", 6},
                         {"UserID", "N0102"},
                         {"TransDate", QDateTime(QDate(2026, 12, 11), QTime(23, 5))}});
        registerMedicationWindows();
    }

    // Undoes what outlives one test: the chart's opener, the loaded window, the current report and
    // the reports folder. The base fixture comes down last, after the window that works on its
    // connection is gone.
    void TearDown() override {
        chart::setWindowOpener(chart::ChartWindow::AdministeredMeds, {});
        // The check comes first because forms().get makes a window that is not there yet, which
        // record() relies on.
        if (ui::isLoaded<frmAdministeredMeds>()) ui::Unload(ui::forms().get<frmAdministeredMeds>());
        // An object given to deleteLater() is destroyed when its event is delivered, and no event
        // loop is running here. Delivering those events now destroys such objects before the base
        // fixture comes down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ChartTest::TearDown();
    }

    // A pharmacy request of A0001 that the pharmacy processed, on its own slip.
    void issue(const char* requestNum, const char* item, const char* name, const char* dosage, int quantity,
               const QDateTime& processed) {
        // The request is dated one hour before its processing, so N1, processed at 23:00, was
        // requested at 22:00. The reference number follows from the request number: "N1" gives
        // "PH-N1".
        hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", requestNum},
                                                    {"IdNum", "A0001"},
                                                    {"HospNum", "H0001"},
                                                    {"ItemID", item},
                                                    {"RevenueID", "PH"},
                                                    {"Description", name},
                                                    {"Dosage", dosage},
                                                    {"Quantity", quantity},
                                                    {"RequestDate", processed.addSecs(-3600)},
                                                    {"ProcessDate", processed},
                                                    {"ReferenceNum", QStringLiteral("PH-%1").arg(requestNum)},
                                                    {"RecordStatus", "X"}});
    }

    // The record as the chart's button opens it, without its modal loop.
    frmAdministeredMeds& record(const char* idNum = "A0001", const char* hospNum = "H0001") {
        // The chart is opened once per test, so the arguments count on the first call; later calls
        // return the same window for the same admission.
        if (!ui::isLoaded<frmFinal>()) open(idNum, hospNum);
        return *ui::forms().get<frmAdministeredMeds>();
    }

    // Setting the row in code is followed by a direct call of the click handler. Row 0 holds the
    // headings, so N1 is row 1 and N2 is row 2.
    static void choose(frmAdministeredMeds& w, int row) {
        w.mshflexList->setRow(row);
        w.mshflexList_Click();
    }

    // Answers the user validation dialog by filling the two globals the real one would leave
    // behind. An empty user stands for a failed validation. Both arguments are captured by value,
    // since the entry runs long after this call has returned.
    static ui::Script::Entry validation(const QString& user = QStringLiteral("N0102"),
                                        std::function<void()> meanwhile = {}) {
        return ui::Script::dialog(
            QStringLiteral("frmTransaction_UserValidation"), [user, meanwhile](QDialog&) {
                ValidatedUserID = user;
                ValidatedUserName = user.isEmpty() ? QString() : QStringLiteral("SANTOS, MARIA ");
                // Runs while the dialog is still up, after the click on Save or Update but before
                // the statements that follow validation. A failure armed here therefore counts
                // from the first of those statements.
                if (meanwhile) meanwhile();
                return user.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted);
            });
    }

    // Counts rows, not quantities: a single dose of 6 tablets counts as 1.
    qint64 doses(const QString& where = QStringLiteral("IDNum = 'A0001'")) {
        return hospital.count("STATION..tbNurseAdministeredMeds", where);
    }

    // Column 0 is left out, so the first cell returned is the grid's column 1. Keep this in mind
    // when comparing with TextMatrix, which takes the grid's own column numbers.
    static QStringList row(const ui::FlexGrid& grid, int r) {
        QStringList cells;
        for (int c = 1; c < grid.Cols(); ++c) cells << grid.TextMatrix(r, c);
        return cells;
    }
};

// The arguments are the admission, item, quantity, request, time given, who gave the dose and who
// entered it. The statement log is searched for the whole text, so a change in spacing or date
// format fails the tests that use it.
const char* const kSaveOfOne =
    "Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','1001',1,'N1','12/12/2026 09:30:00 "
    "AM','N0102','N0102'";

}  // namespace

TEST_F(AdministeredMedsTest, TheChartsButtonListsTheMedicinesOfTheChartsAdmission) {
    frmFinal* chart = open("A0001", "H0001");
    // Drops what opening the chart sent, so the log holds the statements of the button's click.
    connection().clearStatementLog();
    // The checks run inside the dialog's entry because the click blocks while the modal window is
    // up, and the window is unloaded by the time it returns.
    ui::Script windows{ui::Script::dialog("frmAdministeredMeds", [this](QDialog& dialog) {
        auto& w = static_cast<frmAdministeredMeds&>(dialog);
        EXPECT_EQ(w.windowTitle(), "Entry for Medicine(s) Administered");
        const QStringList sent = connection().statementLog();
        const qsizetype inserted =
            sent.indexOf("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines 'A0001';");
        // Needed beside the next check: were the insert missing, indexOf would give -1, and -1 + 1
        // = 0 would still match a read standing first in the log.
        EXPECT_GE(inserted, 0);
        // The insert must come directly before the read, because it puts newly issued medicines
        // into the table that the list is read from.
        EXPECT_EQ(sent.indexOf("Station..sp_Nurse_GetPatientMedicines 'A0001'"), inserted + 1);
        // The heading row and the two requests.
        EXPECT_EQ(w.mshflexList->Rows(), 3);
        EXPECT_EQ(row(*w.mshflexList, 0), (QStringList{"Code", "Description", "Dosage", "Qty", "Administered",
                                                       "Requestnum", "", ""}));
        EXPECT_EQ(row(*w.mshflexList, 1),
                  (QStringList{"1001", "PARACETAMOL 500MG TAB", "TID", "6", "0", "N1", "0", ""}));
        EXPECT_EQ(w.mshflexList->ColWidth(2), 4000);
        // The request number stays in the grid at width 0: out of the nurse's sight, but there for
        // the code to use.
        EXPECT_EQ(w.mshflexList->ColWidth(6), 0);
        for (QWidget* control : std::initializer_list<QWidget*>{w.mshflexList, w.cmdOption[0], w.chkFromPx,
                                                                w.chkOrder, w.cmdPrintMedsSheet})
            EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_FALSE(w.tabAdministered->isTabVisible(1));
        // Heading and width before a medicine is chosen; choosing one changes them to "Qty" and
        // 700.
        EXPECT_EQ(w.mshFlexTrans->TextMatrix(0, 7), "Quantity");
        EXPECT_EQ(w.mshFlexTrans->ColWidth(7), 900);
        // A dose cannot be dated later than the server's present time.
        EXPECT_EQ(w.dtpADM->maximumDateTime(), kServerNow);
        return int(QDialog::Rejected);
    })};
    chart->cmdNextPatient[9]->click();
    EXPECT_TRUE(windows.allShown());
    EXPECT_FALSE(ui::isLoaded<frmAdministeredMeds>());
}

// A patient with nothing issued: nothing to choose, save or print; Exit still closes.
TEST_F(AdministeredMedsTest, AnEmptyListDisablesEverythingButExit) {
    frmAdministeredMeds& w = record("A0002", "H0002");
    for (QWidget* control :
         std::initializer_list<QWidget*>{w.mshflexList, w.cmdOption[0], w.mshflexDetails, w.mshflexMeds,
                                         w.mshFlexTrans, w.chkFromPx, w.chkOrder, w.cmdPrintMedsSheet})
        EXPECT_FALSE(control->isEnabled());
    // Index 1 is Exit. It unloads the window, so w must not be used after this call.
    w.cmdOption_Click(1);
    EXPECT_FALSE(ui::isLoaded<frmAdministeredMeds>());
}

TEST_F(AdministeredMedsTest, ChoosingAMedicineShowsItsValuesTransactionsAndDoses) {
    // Given by N0102 but entered by N0101, so the name expected under "Administered By" shows
    // which of the two users the grid reads.
    db::executeAtomically(
        connection(),
        "Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','1001',2,'N1','12/12/2026 06:00:00 "
        "AM','N0102','N0101'");
    // The medicine's row must exist before the UPDATE below, which would otherwise match nothing.
    // The window runs the same procedure again when it loads, and that must leave the 1 set here
    // in place.
    db::executeAtomically(connection(),
                          "STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines 'A0001';");
    connection().execute(
        "UPDATE STATION..tbNursePatientMedicines SET QtyFromPatient = 1 WHERE RequestNum = 'N1'");
    frmAdministeredMeds& w = record();
    choose(w, 1);
    EXPECT_EQ(w.lblMed[4]->text(), " N1");
    EXPECT_EQ(w.lblMed[5]->text(), " PARACETAMOL 500MG TAB");
    // 6 issued less 1 brought back gives 5. The 2 already given are not taken off here; they stand
    // in the next box.
    EXPECT_EQ(w.lblMed[6]->text(), " 5") << "the quantity less what the patient brought back";
    EXPECT_EQ(w.lblMed[7]->text(), " 2");
    EXPECT_EQ(w.txtRecievedFromPx->text(), "1");
    EXPECT_EQ(w.tabAdministered->tabText(0), "Detailed Transaction of ( PARACETAMOL 500MG TAB )");
    EXPECT_EQ(row(*w.mshflexMeds, 1),
              (QStringList{"12/11/2026", "PARACETAMOL 500MG TAB", "1001", "6", "2", "N1"}));
    EXPECT_EQ(w.mshFlexTrans->TextMatrix(0, 7), "Qty");
    EXPECT_EQ(w.mshFlexTrans->ColWidth(7), 700);
    EXPECT_EQ(w.mshFlexTrans->TextMatrix(1, 3), "SANTOS, MARIA");
    EXPECT_EQ(w.mshFlexTrans->TextMatrix(1, 6), "ISSUE");
    EXPECT_EQ(w.mshFlexTrans->TextMatrix(1, 7), "6");
    EXPECT_EQ(row(*w.mshflexDetails, 0).mid(0, 4),
              (QStringList{"Date/Time Entered", "Date/Time Administered", "Administered By", "Qty"}));
    EXPECT_EQ(w.mshflexDetails->TextMatrix(1, 2), "12/12/2026 6:00:00 AM");
    EXPECT_EQ(w.mshflexDetails->TextMatrix(1, 3), "SANTOS, MARIA");
    EXPECT_EQ(w.mshflexList->CellForeColor(1, 2), ui::vbColor(ui::vbRed));
    EXPECT_NE(w.mshflexList->CellForeColor(2, 2), ui::vbColor(ui::vbRed));
    EXPECT_FALSE(w.chkOrder->isChecked());
    // Update stays disabled while neither "Ordered Date" nor the quantity from the patient is
    // ticked.
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
}

// What is left is the quantity less what the patient brought back and what
// was given; a dose up to it is saved, with the validated user twice. A dose
// is the number the box shows or none: "1/2" is not saved as 1.
TEST_F(AdministeredMedsTest, ADoseIsSavedUpToWhatIsLeftAndRefusedBeyond) {
    // What is typed, how much the patient brought back of the 6 issued, and the quantity that
    // should be stored.
    struct Case {
        const char* typed;
        double fromPatient;
        double saved;  // 0: refused
    };
    // "6.5" exceeds the 6 issued while "6" just fits. With 2 brought back 4 are left, so "5" is
    // refused and "4" saved. "1/2" and "1..5" can be typed but are not numbers, and "1.234" is
    // refused although it is below 6.
    for (const Case& c : {Case{"", 0, 0}, Case{"0", 0, 0}, Case{"0.0", 0, 0}, Case{"6.5", 0, 0},
                          Case{"6", 0, 6}, Case{"1/2", 0, 0}, Case{"1..5", 0, 0}, Case{"1.234", 0, 0},
                          Case{".5", 0, 0.5}, Case{"5", 2, 0}, Case{"4", 2, 4}}) {
        SCOPED_TRACE(c.typed);
        // With no doses on file, the quantity brought back is all that limits the case, and the
        // row read back further down can only be this case's.
        connection().execute("DELETE FROM STATION..tbNurseAdministeredMeds");
        db::executeAtomically(connection(),
                              "STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines 'A0001';");
        connection().execute(QStringLiteral("UPDATE STATION..tbNursePatientMedicines SET QtyFromPatient = %1 "
                                            "WHERE RequestNum = 'N1'")
                                 .arg(c.fromPatient));
        frmAdministeredMeds& w = record();
        // record() returns the same window in later rounds, so the load is run by hand to read the
        // changed quantity.
        w.Form_Load();
        choose(w, 1);
        w.txtQuantity->setText(QString::fromLatin1(c.typed));
        if (c.saved == 0) {
            // No validation entry is listed: a quantity the window itself can refuse is refused
            // before the nurse is asked who she is.
            ui::Script boxes{{"Invalid Quantity.", ui::vbInformation, kMessage}};
            w.cmdOption_Click(0);
            EXPECT_TRUE(boxes.allShown());
            EXPECT_EQ(doses(), 0);
            continue;
        }
        ui::Script boxes{validation(), {"Data successfully saved.", ui::vbInformation}};
        w.cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(hospital.value("STATION..tbNurseAdministeredMeds", "Quantity").toDouble(), c.saved);
        EXPECT_EQ(w.lblMed[6]->text(), "") << "the reload empties the value boxes";
    }
}

TEST_F(AdministeredMedsTest, SaveBeforeChoosingAMedicineIsRefused) {
    frmAdministeredMeds& w = record();
    // A good quantity is not enough: with no medicine chosen it gets the same answer as a bad one.
    w.txtQuantity->setText("1");
    ui::Script boxes{{"Invalid Quantity.", ui::vbInformation, kMessage}};
    w.cmdOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
}

// Without a validated user the nurse is asked; No saves nothing, Yes asks again.
TEST_F(AdministeredMedsTest, AFailedValidationAsksAndNoSavesNothing) {
    frmAdministeredMeds& w = record();
    choose(w, 1);
    // A different name in the label shows that the save goes by the validated user: the statement
    // expected below carries N0102.
    w.lblInfo[2]->setText(" SOMEONE ELSE");
    w.txtQuantity->setText("1");
    const QString question = QStringLiteral(
        "Administer medicine Data will not be saved! \r\nAre you sure you want to save this transaction?");
    {
        // No ends the save after a single validation; no second dialog is listed.
        ui::Script boxes{validation(""), {question, ui::vbYesNo | ui::vbInformation, kMessage, ui::vbNo}};
        w.cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(doses(), 0);
    }
    connection().clearStatementLog();
    // Yes leads back to the validation dialog, and the save goes on once a user is validated
    // there.
    ui::Script boxes{validation(""),
                     {question, ui::vbYesNo | ui::vbInformation, kMessage, ui::vbYes},
                     validation(),
                     {"Data successfully saved.", ui::vbInformation}};
    w.cmdOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(connection().statementLog().contains(kSaveOfOne));
    EXPECT_EQ(doses("AdministeredBy = 'N0102' AND EnteredBy = 'N0102'"), 1);
}

// The save reads what is left of the request, then makes one call whose
// procedure writes the dose: failing any of them leaves nothing, tells the
// nurse after the rollback and keeps the window as it was; the retry saves
// one dose.
TEST_F(AdministeredMedsTest, ASaveFailingAtEachStatementLeavesNothingAndTheRetrySavesOnce) {
    frmAdministeredMeds& w = record();
    choose(w, 1);
    w.txtQuantity->setText("1");
    // Counted from the validation dialog. If the save sent fewer than four statements, the last
    // failure would not strike and the expected message would not appear; if it comes to send
    // more, raise the limit so the later ones are covered too.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        ui::Script boxes{
            validation(
                "N0102",
                [this, k] { connection().failStatement(k, db::Error(QStringLiteral("Connection lost"))); }),
            {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
        w.cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(connection().inTransaction());
        EXPECT_EQ(doses(), 0);
        // The medicine and the typed quantity survive the failure, which is why the loop does not
        // choose or type again.
        EXPECT_EQ(w.lblMed[6]->text(), " 6");
        EXPECT_EQ(w.txtQuantity->text(), "1");
    }
    connection().clearStatementLog();
    ui::Script boxes{validation(), {"Data successfully saved.", ui::vbInformation}};
    w.cmdOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    // The log shows one call and the table one row, so none of the failed attempts was carried out
    // late.
    EXPECT_EQ(connection().statementLog().count(kSaveOfOne), 1);
    EXPECT_EQ(doses(), 1);
}

// A dose saved and a medicine updated, the medicines read again after each:
// every statement after the commit failing in turn, or meeting another
// station's lock, is told as saved and what failed, and each stands once.
TEST_F(AdministeredMedsTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsSaved) {
    // Enough issued for every dose the sweep gives.
    connection().execute("UPDATE STATION..tbNurseLogBook SET Quantity = 500 WHERE RequestNum = 'N1'");
    // Raised together with the request, and before record() loads the window, so the list starts
    // from 500.
    connection().execute("UPDATE INVENTORY..tbInvStockCard SET Quantity = 500 WHERE Refnum = 'PH-N1'");
    frmAdministeredMeds& w = record();
    // The update stands as the quantity from the patient, one more each time.
    const auto fromPatient = [this] {
        return qint64(
            hospital.value("STATION..tbNursePatientMedicines", "QtyFromPatient", "RequestNum = 'N1'")
                .toDouble());
    };
    // Each entry gives a label, the steps that fill the window, the save, the figure that shows
    // how often it stands, the dialogs to answer and the words the nurse should read.
    const SaveAfterCommit saves[] = {
        {"dose",
         [&w] {
             // Chosen anew before each save, because the reload after a save empties the value
             // boxes.
             choose(w, 1);
             w.txtQuantity->setText("1");
         },
         [&w] { w.cmdOption_Click(0); },
         [this] { return doses(); },
         {validation()},
         QStringLiteral("The dose was saved")},
        {"medicine updated",
         [&w, fromPatient] {
             choose(w, 1);
             // Clicked only when unticked: the tick may remain from the round before, and a second
             // click would take it off.
             if (!w.chkFromPx->isChecked()) w.chkFromPx->click();
             w.txtRecievedFromPx->setText(QString::number(fromPatient() + 1));
         },
         [&w] { w.cmdUpdate_Click(); },
         fromPatient,
         {validation()},
         QStringLiteral("The medicine was updated")},
    };
    for (const SaveAfterCommit& save : saves) SweepAfterCommit(connection(), save);
}

// Another station gave the doses since the medicine was chosen: the save
// checks what is left now, inside its transaction, and never records 12 given
// of 6 issued.
TEST_F(AdministeredMedsTest, TheSaveChecksWhatIsLeftNowNotWhatWasLeftWhenChosen) {
    frmAdministeredMeds& w = record();
    choose(w, 1);
    EXPECT_EQ(w.lblMed[6]->text(), " 6");
    // Stands in for the other station: all 6 are given behind the window's back, while its box
    // still shows 6 left.
    db::executeAtomically(
        connection(),
        "Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','1001',6,'N1','12/12/2026 09:00:00 "
        "AM','N0101','N0101'");
    w.txtQuantity->setText("6");
    {
        // Validation comes before the refusal here, unlike for a plainly bad quantity: 6 passes
        // against the figure in the window and fails against the fresh one, where 6 - 6 leaves 0.
        ui::Script boxes{validation("N0102"), {"Invalid Quantity.", ui::vbInformation, kMessage}};
        w.cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(doses(), 1);
    EXPECT_EQ(doses("AdministeredBy = 'N0102'"), 0);
    EXPECT_FALSE(connection().inTransaction());
}

// The hospital's procedure names the medicines' columns its own way: the list
// and the save's check of what is left read them by position.
TEST_F(AdministeredMedsTest, TheMedicinesAreReadByPositionWhateverTheServerNamesTheirColumns) {
    // The guard needs a name: an unnamed object would be destroyed at the end of this statement,
    // before the window loads.
    RenamedResultColumns guard("STATION", "sp_Nurse_GetPatientMedicines");
    frmAdministeredMeds& w = record();
    choose(w, 1);
    EXPECT_EQ(w.lblMed[5]->text(), " PARACETAMOL 500MG TAB");
    EXPECT_EQ(w.lblMed[6]->text(), " 6");
    w.txtQuantity->setText("2");
    {
        ui::Script boxes{validation(), {"Data successfully saved.", ui::vbInformation}};
        w.cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(doses("ItemID = '1001' AND RequestNum = 'N1' AND Quantity = 2"), 1);

    // What is left now (4) still bounds the dose.
    choose(w, 1);
    // The window still counts 6 - 2 = 4 left, so a dose of 1 passes its own check. These 4 bring
    // the true figure to 0, and the check inside the save must refuse it.
    db::executeAtomically(
        connection(),
        "Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','1001',4,'N1','12/12/2026 09:00:00 "
        "AM','N0101','N0101'");
    w.txtQuantity->setText("1");
    ui::Script boxes{validation(), {"Invalid Quantity.", ui::vbInformation, kMessage}};
    w.cmdOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    // The 2 saved above and the other station's 4; the refused dose added no row.
    EXPECT_EQ(doses(), 2);
}

// A medicine with an order date ticks "Ordered Date"; the picker is held
// between the admission and the end of the first transaction's day, or the
// server's time when the medicine has no transaction.
TEST_F(AdministeredMedsTest, TheOrderDateIsHeldBetweenTheAdmissionAndTheFirstTransactionsDay) {
    db::executeAtomically(connection(),
                          "STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines 'A0001';");
    // The arguments are the request, the quantity from the patient, the order date and the user.
    // The medicine's row has to exist already, hence the insert above.
    db::executeAtomically(
        connection(), "STATION..sp_Nurse_Update_PatientMedicines 'N1',0,'12/11/2026 10:30:00 PM','N0101'");
    frmAdministeredMeds& w = record();
    choose(w, 1);
    EXPECT_TRUE(w.chkOrder->isChecked());
    EXPECT_TRUE(w.cmdUpdate->isEnabled());
    EXPECT_TRUE(w.dtpOrder->isEnabled());
    EXPECT_EQ(w.dtpOrder->dateTime(), QDateTime(QDate(2026, 12, 11), QTime(22, 30)));
    EXPECT_EQ(w.dtpOrder->minimumDateTime(), QDateTime(QDate(2026, 12, 11), QTime(22, 15)));
    // N1 was processed at 23:00 on the 11th, so the limit is the last second of that day, not the
    // time of processing.
    EXPECT_EQ(w.dtpOrder->maximumDateTime(), QDateTime(QDate(2026, 12, 11), QTime(23, 59, 59)));
    // N2 has no order date, so the tick and the enabled Update left by N1 must be cleared.
    choose(w, 2);
    EXPECT_FALSE(w.chkOrder->isChecked());
    EXPECT_FALSE(w.cmdUpdate->isEnabled());

    // Deleted after the list was read: N2 can still be chosen there, but its transaction is gone,
    // and Save is disabled for it.
    connection().execute("DELETE FROM STATION..tbNurseLogBook WHERE RequestNum = 'N2'");
    choose(w, 2);
    EXPECT_EQ(w.mshflexMeds->TextMatrix(1, 1), "");
    EXPECT_FALSE(w.cmdOption[0]->isEnabled());
    w.chkOrder->click();
    EXPECT_EQ(w.dtpOrder->maximumDateTime(), kServerNow) << "no transaction: the server's time bounds it";
}

TEST_F(AdministeredMedsTest, AnUpdateSendsTheQuantityFromThePatientAndTheConfirmedOrderDate) {
    frmAdministeredMeds& w = record();
    choose(w, 1);
    w.chkFromPx->click();
    EXPECT_TRUE(w.txtRecievedFromPx->isEnabled());
    EXPECT_TRUE(w.cmdUpdate->isEnabled());
    w.txtRecievedFromPx->setText("2");
    w.chkOrder->click();
    w.dtpOrder->setDateTime(QDateTime(QDate(2026, 12, 11), QTime(22, 45, 5)));
    const QString confirm = QStringLiteral("Are you sure you entered the correct Order Date of the Doctor?");
    {
        // Answering No stops the update before validation, so no further dialog is listed.
        ui::Script boxes{{confirm, ui::vbYesNo | ui::vbCritical, kMessage, ui::vbNo}};
        w.cmdUpdate_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    connection().clearStatementLog();
    ui::Script boxes{{confirm, ui::vbYesNo | ui::vbCritical, kMessage, ui::vbYes},
                     validation(),
                     {"Medicine : PARACETAMOL 500MG TAB Successfully Updated.", ui::vbOKOnly}};
    w.cmdUpdate_Click();
    EXPECT_TRUE(boxes.allShown());
    // The picker's 22:45:05 goes out on the 12-hour clock with its seconds, and the quantity as a
    // bare number.
    EXPECT_TRUE(connection().statementLog().contains(
        "STATION..sp_Nurse_Update_PatientMedicines 'N1',2,'12/11/2026 10:45:05 PM','N0102'"));
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_FALSE(w.chkFromPx->isChecked());
    choose(w, 1);
    // 6 issued less the 2 just recorded as brought back.
    EXPECT_EQ(w.lblMed[6]->text(), " 4");
    EXPECT_TRUE(w.chkOrder->isChecked());

    // Unticked, the order date goes as Null; the quantity goes whatever the box's tick.
    w.chkOrder->click();
    w.chkFromPx->click();
    // Ticked by the line above and unticked here, leaving both boxes off so that Update is
    // disabled. The next click ticks it again.
    w.chkFromPx->click();
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    w.chkFromPx->click();
    // With the order date unticked, the question about the doctor's date is not asked.
    ui::Script again{validation(), {"Medicine : PARACETAMOL 500MG TAB Successfully Updated.", ui::vbOKOnly}};
    w.cmdUpdate_Click();
    EXPECT_TRUE(connection().statementLog().contains(
        "STATION..sp_Nurse_Update_PatientMedicines 'N1',2,Null,'N0102'"));
    // The Null erases the date stored by the first update rather than leaving it as it was.
    EXPECT_TRUE(
        hospital.value("STATION..tbNursePatientMedicines", "OrderDate", "RequestNum = 'N1'").isNull());
}

// After a reload the value boxes are empty: ticking a box enables Update,
// but there is no medicine to update.
TEST_F(AdministeredMedsTest, AnUpdateWithoutAChosenMedicineIsRefused) {
    frmAdministeredMeds& w = record();
    w.chkFromPx->click();
    connection().clearStatementLog();
    ui::Script boxes{{"Please choose a medicine from the list first.", ui::vbInformation, kMessage}};
    w.cmdUpdate_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(connection().statementLog().filter("sp_Nurse_Update_PatientMedicines").isEmpty());
}

TEST_F(AdministeredMedsTest, TheMedicationSheetListsEachMedicineWithItsDoses) {
    db::executeAtomically(connection(),
                          "STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines 'A0001';");
    db::executeAtomically(
        connection(),
        "Station..sp_Nurse_Save_Patient_AdministeredMedicines 'A0001','1001',2,'N1','12/12/2026 06:00:00 "
        "AM','N0102','N0102'");
    db::executeAtomically(
        connection(), "STATION..sp_Nurse_Update_PatientMedicines 'N1',1,'12/11/2026 10:30:00 PM','N0101'");
    frmAdministeredMeds& w = record();
    QTemporaryDir scratch;
    QString caption, printed;
    ui::Script windows{ui::Script::dialog("frmReportMedicationsheet", [&](QDialog& dialog) {
        caption = dialog.windowTitle();
        printed =
            RenderedReportText(RunCurrentReport(), scratch.filePath(QStringLiteral("medication-sheet.pdf")));
        return int(QDialog::Rejected);
    })};
    w.cmdPrintMedsSheet_Click();
    EXPECT_TRUE(windows.allShown());
    EXPECT_EQ(caption, "Medication Sheet");
    // For the first medicine, 6 issued less 1 from the patient less 2 given leaves 3. "Doses
    // given: 1" counts the dose, not its quantity of 2. The second medicine had no dose, so its 2
    // are all left.
    for (const char* text :
         {"TEST HOSPITAL", "1 MABINI ST., MANILA", "MEDICATION SHEET", "DELA CRUZ, JUAN PEREZ", "A0001",
          "PARACETAMOL 500MG TAB", "Dosage: TID", "Issued: 6", "From patient: 1",
          "Order date: 12/11/2026 10:30 PM", "12/12/2026 06:00 AM", "SANTOS, MARIA", "Left to give: 3",
          "CEFUROXIME 750MG VIAL", "Left to give: 2", "Doses given: 1"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(text))) << text << "\n" << printed.toStdString();
}

// The quantity box takes digits, ".", "/" and Backspace; an apostrophe never
// reaches any box of the window, and Enter saves nothing.
TEST_F(AdministeredMedsTest, TheQuantityBoxTakesOnlyDigitsPointsAndSlashes) {
    frmAdministeredMeds& w = record();
    // The letters, the apostrophe and the minus are dropped and "1", "/", "2" and "." are kept.
    // Passing this filter does not make a valid dose: "1/2" is still refused on saving.
    QTest::keyClicks(w.txtQuantity, "1a'/2.x-");
    EXPECT_EQ(w.txtQuantity->text(), "1/2.");
    QTest::keyClick(w.txtQuantity, Qt::Key_Backspace);
    EXPECT_EQ(w.txtQuantity->text(), "1/2");
    QTest::keyClick(w.txtQuantity, Qt::Key_Return);
    EXPECT_EQ(doses(), 0);
    w.chkFromPx->click();
    QTest::keyClicks(w.txtRecievedFromPx, "2'");
    EXPECT_FALSE(w.txtRecievedFromPx->text().contains('\''));
}

// The update is one call whose procedure writes the medicine's row: failing
// either changes nothing and tells the nurse; the retry updates once.
TEST_F(AdministeredMedsTest, AnUpdateFailingAtEachStatementChangesNothing) {
    frmAdministeredMeds& w = record();
    const auto fromPatient = [this] {
        return hospital.value("STATION..tbNursePatientMedicines", "QtyFromPatient", "RequestNum = 'N1'")
            .toDouble();
    };
    // Two statements: the call and the write inside its procedure. The count starts at the
    // validation dialog.
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        choose(w, 1);
        w.chkFromPx->click();
        w.txtRecievedFromPx->setText("2");
        ui::Script boxes{
            validation(
                "N0102",
                [this, k] { connection().failStatement(k, db::Error(QStringLiteral("Connection lost"))); }),
            {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
        w.cmdUpdate_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(connection().inTransaction());
        EXPECT_EQ(fromPatient(), 0);
        EXPECT_EQ(w.lblMed[5]->text(), " PARACETAMOL 500MG TAB") << "the window stays as it was";
        // A failed update leaves the box ticked. It is unticked here so that the click in the next
        // round ticks it again.
        w.chkFromPx->click();
    }
    choose(w, 1);
    w.chkFromPx->click();
    w.txtRecievedFromPx->setText("2");
    ui::Script boxes{validation(), {"Medicine : PARACETAMOL 500MG TAB Successfully Updated.", ui::vbOKOnly}};
    w.cmdUpdate_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(fromPatient(), 2);
}

// The nurse search (its button is never enabled) shows the picked nurse, or
// nothing when the picker is closed without a pick.
TEST_F(AdministeredMedsTest, TheNurseSearchShowsThePickedNurse) {
    frmAdministeredMeds& w = record();
    EXPECT_FALSE(w.cmdUserSearch->isEnabled());
    // The name is shown with a leading space and a closed picker leaves the label empty. The empty
    // pick comes second, so it must also clear the name shown by the first.
    for (const auto& [code, shown] : {std::pair{"N0102", " SANTOS, MARIA"}, std::pair{"", ""}}) {
        ui::Script windows{ui::Script::dialog("frmUser", [code = QString::fromLatin1(code)](QDialog&) {
            SelectedNurseCode = code;
            SelectedNurseName = code.isEmpty() ? QString() : QStringLiteral("SANTOS, MARIA");
            // Accepted in both rounds, so the empty globals, not the dialog's result, say that no
            // nurse was picked.
            return int(QDialog::Accepted);
        })};
        w.cmdUserSearch_Click();
        EXPECT_TRUE(windows.allShown());
        EXPECT_EQ(w.lblInfo[2]->text(), QString::fromLatin1(shown)) << code;
    }
}
