// The chart's function keys, its apostrophe filter, and the statement of
// account of F11 as it comes out on paper.
#include "chart_fixture.h"
#include "chart_windows_recorder.h"
#include "program_folder.h"

#include "chart/chart_action_rules.h"
#include "platform/report/renderer.h"
#include "platform/report/report_view.h"
#include "shared/dialogs/report_viewer.h"
#include "shared/report_printing.h"

#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using chart::ChartWindow;

// Drives the chart through key presses on A0001. Windows that a key opens are noted in `windows`,
// and viewer() acts for the user at the report dialog, leaving what it saw in caption,
// printAllowed and printed for the test to compare.
class ChartKeysTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        Address1 = QStringLiteral("12 Harbour Road, Vornhall");
        Company = QStringLiteral("VORNHALL GENERAL HOSPITAL");
        // F11 changes this global by the nurse's right and has to bring it back to true, so it
        // starts there.
        AllowReportPrint = true;
        chart = open("A0001", "H0001");
    }
    void TearDown() override {
        CurrentReport.reset();
        AllowReportPrint = true;
        report::Report::setReportsFolder({});
        ChartTest::TearDown();
    }

    // The key as the nurse presses it, in a box of the chart.
    void press(Qt::Key key) { QTest::keyClick(chart->txtPatient, key); }

    // The viewer as a script entry: what it was shown with, and the statement's text.
    ui::Script::Entry viewer() {
        // The lambda runs while the dialog is open: it notes the caption and whether printing is
        // enabled, exports the current report to PDF and turns that into text. It captures `this`,
        // so the entry must not outlive the fixture.
        return ui::Script::dialog("frmReportViewer", [this](QDialog& dialog) {
            caption = dialog.windowTitle();
            printAllowed = static_cast<frmReportViewer&>(dialog).CRViewer1->isPrintEnabled();
            const QString pdf = scratch.filePath(QStringLiteral("statement.pdf"));
            report::exportPdf(RunCurrentReport(), pdf);
            // With this variable set the PDF is kept for looking at; scratch is deleted together
            // with the fixture.
            if (const QString keep = qEnvironmentVariable("WARD_REPORT_PDF_DIR"); !keep.isEmpty()) {
                // QFile::copy does not overwrite, so an older copy has to go first.
                QFile::remove(keep + QStringLiteral("/statement-of-account.pdf"));
                QFile::copy(pdf, keep + QStringLiteral("/statement-of-account.pdf"));
            }
            QProcess text;
            // -layout keeps the columns side by side, and "-" sends the text to standard output.
            // If pdftotext cannot be started, printed stays empty and checks on the text fail.
            text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            text.waitForFinished(30000);
            printed = QString::fromUtf8(text.readAllStandardOutput());
            return int(QDialog::Rejected);
        });
    }

    frmFinal* chart = nullptr;
    RecordedWindows windows;
    QTemporaryDir scratch;
    // viewer() overwrites these three at each showing, so they describe the last statement.
    QString caption;
    QString printed;
    bool printAllowed = true;
};

TEST_F(ChartKeysTest, F8AndF9RefuseAsTheirButtonsDoWithoutTheRight) {
    // The chart is already open, so the new codes count only because rights are looked up when the
    // key is pressed. Codes 5 and 6 are missing here.
    grantRights("|1|3|16");
    ui::Script boxes{{"Sorry you don't have access right to Send Clearance/Discharge Order.",
                      ui::vbInformation, "Message"},
                     {"Sorry you don't have access right to Discharge and Transfer Room of Patient.",
                      ui::vbInformation, "Message"}};
    press(Qt::Key_F9);
    press(Qt::Key_F8);
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_TRUE(boxes.allShown());
}

// F6 and F7 stand for "&Pharmacy" and "Cen&tral Supply": without the right
// those buttons check they are refused in the buttons' words; with it they
// open past the departments' clearance, which only the buttons check.
TEST_F(ChartKeysTest, F6AndF7RefuseAsTheirButtonsDoWithoutTheRight) {
    // Right 1 is missing here and is the only one granted below, so it alone decides both keys.
    grantRights("|3|16");
    {
        ui::Script boxes{
            {"Sorry you don't have access right to Request Medicines.", ui::vbInformation, "Message"},
            {"Sorry you don't have access right to Request Central Supplies.", ui::vbInformation, "Message"}};
        press(Qt::Key_F6);
        press(Qt::Key_F7);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(windows.opened.empty());

    grantRights("|1");
    // Both departments are marked as cleared for A0001, which would stop the buttons; the keys
    // must still open their windows.
    for (const char* department : {"PH", "CS"})
        hospital.insert("STATION..tbNurseDepartmentClearance",
                        {{"IdNum", "A0001"}, {"RevenueID", department}, {"ClearDate", kServerNow}});
    press(Qt::Key_F6);
    press(Qt::Key_F7);
    // ASSERT ends the test on a wrong count, since the elements below would otherwise be read out
    // of range.
    ASSERT_EQ(windows.opened.size(), 2u);
    EXPECT_EQ(windows.opened[0].window, ChartWindow::PHEntry);
    EXPECT_EQ(windows.opened[1].window, ChartWindow::CSREntry);
}

TEST_F(ChartKeysTest, FunctionKeysActFromAnyBoxPastTheButtonsOtherChecks) {
    // Right 6 for F9, right 5 (transfer only) for F8; the clearance's cut-off,
    // already passed, is the button's check and not the key's.
    grantRights("|5|6");
    hospital.insert("PATIENT_DATA..tbHospitalInfo",
                    {{"IsCutoffClearance", true}, {"CutoffClearanceTime", "12:01:00 AM"}});
    press(Qt::Key_F9);
    press(Qt::Key_F8);
    ASSERT_EQ(windows.opened.size(), 2u);
    EXPECT_EQ(windows.opened[0].window, ChartWindow::HBPS);
    EXPECT_EQ(windows.opened[1].window, ChartWindow::DischargeMenu);
    // The header's single text "12/11/2026 10:15:00 PM" is handed over in two parts.
    EXPECT_EQ(windows.opened[1].handOver.txtADMDate, "12/11/2026");
    EXPECT_EQ(windows.opened[1].handOver.txtADMTime, "10:15:00 PM");

    // open() ran the tick, so the timer is off; were it still running, the check after F5 would
    // prove nothing.
    ASSERT_FALSE(chart->Timer1->isActive());
    press(Qt::Key_F5);
    EXPECT_TRUE(chart->Timer1->isActive()) << "the header loads again at the next tick";
    // Lets the reload finish, so that no load is left pending for the checks below or for
    // TearDown.
    tick(chart);

    int keyCode = int(Qt::Key_A);
    chart->Form_KeyDown(keyCode, 0);
    EXPECT_EQ(keyCode, 0) << "every key-down is handled at the window";
    // Of these two codes Form_KeyPress clears the apostrophe, 39 becoming 0, and leaves 65, the
    // letter A, as it was.
    int apostrophe = 39, letter = 65;
    chart->Form_KeyPress(apostrophe);
    chart->Form_KeyPress(letter);
    EXPECT_EQ(apostrophe, 0);
    EXPECT_EQ(letter, 65);
}

// One obstacle at a time: a billing date, then the pharmacy flag, then neither. The last press
// opens the window, which shows that the earlier ones were held back by those values.
TEST_F(ChartKeysTest, F6RefusesAClosedAccountUntitledAndAPharmacyOnCashBasis) {
    connection().execute(
        "UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 08:00' WHERE IDNum = 'A0001'");
    {
        ui::Script boxes{
            {"The patient's account has already been closed . If you have charges to make, notify "
             "the Billing staff immediately for further instructions.",
             ui::vbExclamation, ""}};
        press(Qt::Key_F6);
        EXPECT_TRUE(boxes.allShown());
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().front().title, ui::msgbox::displayedTitle(QString()));
    }
    // Reopens the account; otherwise the closed account could refuse the key in place of the
    // cash-basis check tried next.
    connection().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL WHERE IDNum = 'A0001'");
    // A flag that is NULL counts as 0. The text goes into the SQL without quotes, so "NULL"
    // becomes the keyword and not a string.
    for (const char* flag : {"0", "NULL"}) {
        SCOPED_TRACE(flag);
        connection().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = %1 WHERE IDNum = 'A0001'")
                .arg(flag));
        ui::Script boxes{
            {"The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the "
             "Billing Officer. Please advise the patient/watcher to see the Billing staff "
             "immediately for further instructions.",
             ui::vbExclamation, "Message"}};
        press(Qt::Key_F6);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(windows.opened.empty());
    connection().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 1 WHERE IDNum = 'A0001'");
    press(Qt::Key_F6);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].window, ChartWindow::PHEntry);
    EXPECT_EQ(windows.opened[0].handOver.IdNum, "A0001");
    EXPECT_EQ(windows.opened[0].handOver.HospNum, "H0001");
}

TEST_F(ChartKeysTest, F11NeedsRight19AndPrintsOnlyWithRight17) {
    grantRights("|1");
    {
        ui::Script boxes{{"Sorry you don't have access right to View Statement Of Account.",
                          ui::vbInformation, "Message"}};
        press(Qt::Key_F11);
        EXPECT_TRUE(boxes.allShown());
    }
    // Right 19 opens the viewer and 17 adds printing: "|19" gives print disabled, "|19|17"
    // enabled.
    for (const auto& [rights, print] : {std::pair{"|19", false}, std::pair{"|19|17", true}}) {
        SCOPED_TRACE(rights);
        grantRights(rights);
        ui::Script boxes{viewer()};
        press(Qt::Key_F11);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(caption, "Statement Of Accounts");
        EXPECT_EQ(printAllowed, print);
        // With "|19" the viewer had printing off, but the global must be true again once it
        // closes, or a later report would inherit the ban.
        EXPECT_TRUE(AllowReportPrint);
    }
}

TEST_F(ChartKeysTest, AFailingStatementRestoresThePrintRightAndKeepsTheChart) {
    grantRights("|19");
    QTemporaryDir empty;
    // A folder without templates makes the statement fail before a viewer is shown.
    report::Report::setReportsFolder(empty.path());
    ui::Script boxes{{"The report template " +
                          ProgramReportPath("StatementOfAccountPatientsLedgerByDepartment.RPT") +
                          " was not found\n\nPlease notify your IT department.",
                      ui::vbInformation, "Notification"}};
    press(Qt::Key_F11);
    EXPECT_TRUE(boxes.allShown());
    // The failure takes another way out than a closed viewer, and the global has to be true after
    // it as well.
    EXPECT_TRUE(AllowReportPrint);
    EXPECT_TRUE(chart->isVisible());
}

// The amounts add up as 300 + 160 = 460 for the laboratory, 460 + 54 = 514 for hospital charges,
// and 514 + 1500 = 2014 in all. The MD line gets no revenue code row: it is printed under
// professional fees, with its ItemID D01 naming the doctor.
TEST_F(ChartKeysTest, StatementOfAccountPrintsTheBillByDepartmentAndTheDoctorsFees) {
    grantRights("|19|17");
    hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "LB"}, {"ItemName", "LABORATORY"}});
    hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "PH"}, {"ItemName", "PHARMACY"}});
    const struct {
        const char* revenue;
        const char* item;
        const char* description;
        int amount;
    } lines[] = {
        {"LB", "L001", "COMPLETE BLOOD COUNT", 300},
        {"LB", "L003", "FASTING BLOOD SUGAR", 160},
        {"PH", "M0001", "PARACETAMOL 500MG TABLET", 54},
        {"MD", "D01", "PROFESSIONAL FEE", 1500},
    };
    for (const auto& l : lines)
        hospital.insert("BILLING..tbBillDailyBill", {{"IDNum", "A0001"},
                                                     {"Refnum", "CS880100"},
                                                     {"RevenueID", l.revenue},
                                                     {"ItemID", l.item},
                                                     {"Description", l.description},
                                                     {"Quantity", 1},
                                                     {"Amount", l.amount},
                                                     {"TransDate", "2026-12-12 07:00"}});
    // A charge on the other admission must stay out of A0001's bill; none of the expected sums
    // contains the digits 999.
    hospital.insert("BILLING..tbBillDailyBill", {{"IDNum", "A0002"}, {"RevenueID", "LB"}, {"Amount", 999}});
    ui::Script boxes{viewer()};
    press(Qt::Key_F11);
    ASSERT_TRUE(boxes.allShown());

    ASSERT_EQ(ReportParams.size(), 17);
    // Position counts here. Entry 4 is the account and equals the hospital number H0001, so entry
    // 5 is PERSONAL. The admission's date and time stand apart at 7 and 11, and the room rate at
    // 10 lacks the decimals of SelectedPatient.RoomRate.
    const QStringList expected{"A0001",
                               "12 Harbour Road, Vornhall",
                               "DELA CRUZ ,JUAN PEREZ",
                               "12 RIZAL ST.",
                               "H0001",
                               "PERSONAL",
                               "H0001",
                               "12/11/2026",
                               "",
                               "301",
                               "1500",
                               "10:15:00 PM",
                               "",
                               "",
                               "",
                               "ROSALINDA S. MACAPAGAL",
                               "Dr. ANA L. REYES"};
    // A null parameter is compared as an empty text, so the blank entries may be either.
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(ReportParams[i].isNull() ? QString() : ReportParams[i].toString(), expected[i])
            << "parameter " << i;

    for (const char* text :
         {"VORNHALL GENERAL HOSPITAL", "STATEMENT OF ACCOUNT", "DELA CRUZ ,JUAN PEREZ", "HOSPITAL CHARGES",
          "LABORATORY", "Sub-total, LABORATORY:", "460.00", "PHARMACY", "TOTAL HOSPITAL CHARGES", "514.00",
          "PROFESSIONAL FEES", "DR. ANA REYES", "TOTAL PROFESSIONAL FEES", "1,500.00", "TOTAL AMOUNT DUE",
          "2,014.00", "ROSALINDA S. MACAPAGAL"})
        EXPECT_TRUE(printed.contains(QLatin1String(text))) << text;
    EXPECT_FALSE(printed.contains("999")) << "another admission's charge";
    // indexOf() gives -1 for a text that is not there, which would satisfy the left side; the
    // contains() checks above catch that.
    EXPECT_LT(printed.indexOf("HOSPITAL CHARGES"), printed.indexOf("PROFESSIONAL FEES"));
    EXPECT_LT(printed.indexOf("TOTAL PROFESSIONAL FEES"), printed.indexOf("TOTAL AMOUNT DUE"));
}

// The page a watcher signs may be the last of several: each one names the
// patient and heads its columns, and a department that runs over is named again.
TEST_F(ChartKeysTest, EveryPageOfALongStatementNamesThePatientAndHeadsItsColumns) {
    grantRights("|19|17");
    hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "PH"}, {"ItemName", "PHARMACY"}});
    // 70 medicines at 10 make 700 and the 30 fees below at 500 make 15,000, hence the 15,700.00
    // expected on the last page.
    for (int i = 0; i < 70; ++i)
        hospital.insert("BILLING..tbBillDailyBill",
                        {{"IDNum", "A0001"},
                         {"Refnum", QStringLiteral("PH%1").arg(i, 6, 10, QChar(u'0'))},
                         {"RevenueID", "PH"},
                         {"ItemID", "M0001"},
                         {"Description", "PARACETAMOL 500MG TABLET"},
                         {"Quantity", 1},
                         {"Amount", 10},
                         {"TransDate", "2026-12-12 07:00"}});
    for (int i = 0; i < 30; ++i)
        hospital.insert("BILLING..tbBillDailyBill", {{"IDNum", "A0001"},
                                                     {"RevenueID", "MD"},
                                                     {"ItemID", "D01"},
                                                     {"Description", "PROFESSIONAL FEE"},
                                                     {"Amount", 500},
                                                     {"TransDate", "2026-12-12 07:00"}});
    ui::Script boxes{viewer()};
    press(Qt::Key_F11);
    ASSERT_TRUE(boxes.allShown());
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // one; kept, it would be checked as a page without a patient.
    QStringList pages = printed.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    ASSERT_GE(pages.size(), 3) << printed.toStdString();
    // The headings are matched with \s+ because -layout pads them with a varying number of blanks.
    const QRegularExpression billColumns(QStringLiteral("Date\\s+Ref. #\\s+Description\\s+Qty\\s+Amount"));
    const QRegularExpression feeColumns(QStringLiteral("Date\\s+Physician\\s+Description\\s+Amount"));
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QString& page = pages[i];
        EXPECT_TRUE(page.contains("DELA CRUZ ,JUAN PEREZ") && page.contains("A0001")) << page.toStdString();
        // Asked only of pages with a medicine line, since a page may hold nothing but fees and
        // totals.
        if (page.contains("PARACETAMOL")) {
            EXPECT_TRUE(page.contains(billColumns)) << page.toStdString();
            EXPECT_TRUE(page.contains("PHARMACY")) << page.toStdString();
        }
        // The blank after FEE picks out the description of a fee line; the heading PROFESSIONAL
        // FEES has an S there and does not count.
        if (page.contains("PROFESSIONAL FEE ")) EXPECT_TRUE(page.contains(feeColumns)) << page.toStdString();
    }
    EXPECT_TRUE(pages.last().contains("TOTAL AMOUNT DUE"));
    EXPECT_TRUE(pages.last().contains("15,700.00"));
}

// Needs no chart or database, as the function works on the values alone. "H0001 " equals " H0001 "
// only once both are trimmed, and the company becomes PERSONAL; C0042 differs, so the company's
// own name comes out, without its outer blanks.
TEST(StatementOfAccountParams, CompanyIsPersonalWhenTheAccountIsThePatientsOwn) {
    chart_rules::StatementValues v;
    v.hospNum = " H0001 ";
    v.company = " TACLOBAN CITY WATER DISTRICT ";
    for (const auto& [account, company] :
         {std::pair{"H0001 ", "PERSONAL"}, {"C0042", "TACLOBAN CITY WATER DISTRICT"}}) {
        v.accountNumber = account;
        const QVector<db::Value> p = chart_rules::StatementOfAccountParams(v);
        EXPECT_EQ(p[4].toString(), QString(account).trimmed());
        EXPECT_EQ(p[5].toString(), company);
    }
}
