// The clinical summary tab through the chart: the confinements and personal
// information, the summary of a chosen confinement, and its printed form.
#include "chart_fixture.h"

#include "chart/tabs/clinical_summary_page.h"
#include "chart/tabs/profile_page.h"
#include "platform/report/renderer.h"
#include "platform/ui/flex_grid.h"
#include "program_folder.h"
#include "shared/report_printing.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

// Gives patient H0001 a history around the chart's own admission A0001: an older stay A0000 and an
// outpatient registration 0045120B. Tests open the chart on A0001 and choose among these rows, so
// a mix-up between the chosen stay and the chart's own shows at once.
class ClinicalSummaryPageTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        Company = QStringLiteral("VORNHALL GENERAL HOSPITAL");
        Address1 = QStringLiteral("12 Harbour Road, Vornhall");
        // The printing tests render the real report, so the renderer needs the program's reports
        // folder; TearDown sets it back to empty.
        report::Report::setReportsFolder(ProgramReportsFolder());
        connection().execute(
            "UPDATE PATIENT_DATA..tbMaster SET Address = '  12 RIZAL ST.  ', BirthPlace = 'TACLOBAN', "
            "Religion = 'ROMAN CATHOLIC', FatherName = 'PEDRO DELA CRUZ' WHERE HospNum = 'H0001'");
        // An earlier stay with its medicines and an x-ray, and an emergency visit between.
        hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0000"},
                                                    {"HospNum", "H0001"},
                                                    {"AdmDate", "2025-03-02 08:00:00"},
                                                    {"DischDate", "2025-03-06 10:30:00"},
                                                    {"RoomID", "305"},
                                                    {"AttendingDr1", "D02"},
                                                    {"AdmittingDr", "D03"}});
        hospital.insert("PATIENT_DATA..tbPatientHistory",
                        {{"IDNum", "A0000"},
                         {"ADMDiagnosis", "ACUTE GASTROENTERITIS"},
                         {"ChiefComplaint", "LOOSE STOOLS"},
                         {"FinalDiagnosis", "AGE WITH MODERATE DEHYDRATION"}});
        // A registration has no discharge date or room here, which is why its list row has blanks
        // in those columns and the summary writes ER/OPD for the room.
        hospital.insert("PATIENT_DATA..tbOutPatient", {{"IDNum", "0045120B"},
                                                       {"HospNum", "H0001"},
                                                       {"AdmDate", "2026-06-01 14:00:00"},
                                                       {"DoctorID", "D01"},
                                                       {"ChiefComplaint", "SPRAIN"},
                                                       {"Diagnosis", "ANKLE SPRAIN"}});
        hospital.insert("INVENTORY..tbInvMaster",
                        {{"ItemID", "PH0001"}, {"ItemName", "PARACETAMOL 500MG TAB"}});
        hospital.insert("INVENTORY..tbInvStockCard", {{"IdNum", "A0000"},
                                                      {"ItemID", "PH0001"},
                                                      {"RevenueID", "PH"},
                                                      {"Quantity", 6},
                                                      {"TransDate", "2025-03-02 09:00:00"}});
        // The same medicine without a TransDate. The summary must leave it out, so PARACETAMOL is
        // expected once although two stock cards exist.
        hospital.insert("INVENTORY..tbInvStockCard",
                        {{"IdNum", "A0000"}, {"ItemID", "PH0001"}, {"RevenueID", "PH"}, {"Quantity", 2}});
        hospital.insert("RADIOLOGY..tbRadResult", {{"IDNum", "A0000"},
                                                   {"RevenueID", "XR"},
                                                   {"Examination", "CHEST PA"},
                                                   {"ExamDate", "2025-03-03 11:00:00"},
                                                   {"Interpretation", "No active lung infiltrates."}});
    }

    // The current report and the reports folder are global, so both are cleared before the base
    // fixture takes down the hospital.
    void TearDown() override {
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ChartTest::TearDown();
    }

    // Dereferences chart_, which openSummary sets, so a test calls openSummary before anything
    // that goes through page().
    chart::ClinicalSummaryPage& page() { return *chart_->clinicalSummaryPage; }

    void openSummary() { chart_ = open("A0001", "H0001", frmFinal::kClinicalSummary); }

    // Finds the grid row by admission number in column 1, past the title row. Returns -1 when no
    // row holds the number.
    int rowOf(const QString& idNum) {
        for (int row = 1; row < page().mshflexClin->Rows(); ++row)
            if (page().mshflexClin->TextMatrix(row, 1) == idNum) return row;
        return -1;
    }

    // Selects the row before calling the handler, since the handler takes no argument and works on
    // the grid's current row.
    void view(const QString& idNum) {
        page().mshflexClin->setRow(rowOf(idNum));
        page().cmdClinical_Click();
    }

    // The viewer, answered by rendering its report to PDF and reading it back.
    ui::Script::Entry viewer() {
        // The script calls this when the viewer would be shown. It keeps the window title and the
        // printed text in the fixture, so a test can check them after the click has returned.
        return ui::Script::dialog("frmReportViewer", [this](QDialog& dialog) {
            caption = dialog.windowTitle();
            const QString pdf = scratch.filePath("summary.pdf");
            report::exportPdf(RunCurrentReport(), pdf);
            // Setting WARD_REPORT_PDF_DIR keeps a copy to look at. QFile::copy does not replace an
            // existing file, so an earlier copy stays until it is removed.
            if (const QString keep = qEnvironmentVariable("WARD_REPORT_PDF_DIR"); !keep.isEmpty())
                QFile::copy(pdf, keep + "/Clinical_Summary.pdf");
            QProcess text;
            // Needs pdftotext on the path. The layout option keeps words of one printed line
            // together, and the dash sends the text to standard output. If the program cannot
            // start, printed stays empty and the tests' text checks fail.
            text.start("pdftotext", {"-layout", pdf, "-"});
            text.waitForFinished(30000);
            printed = QString::fromUtf8(text.readAllStandardOutput());
            return int(QDialog::Rejected);
        });
    }

    frmFinal* chart_ = nullptr;
    QTemporaryDir scratch;
    QString printed, caption;
};

TEST_F(ClinicalSummaryPageTest, TheListHoldsEveryConfinementOnceWithThePatientsParticulars) {
    // A registration without a number must not take the place of the first row.
    hospital.insert("PATIENT_DATA..tbOutPatient",
                    {{"IDNum", ""}, {"HospNum", "H0001"}, {"AdmDate", "2026-01-05 09:00:00"}});
    // The chart is opened after the insert, so the list it loads already includes the registration
    // without a number.
    openSummary();
    ui::FlexGrid* grid = page().mshflexClin;
    // One title row and four confinements.
    ASSERT_EQ(grid->Rows(), 5);
    // Columns 1 to 4 are the number, admission, discharge and room, with the newest admission
    // first. The unnumbered registration of January 2026 falls between the June visit and the 2025
    // stay.
    const QStringList expected[] = {{"A0001", "12/11/2026 10:15:00 PM", "", "301"},
                                    {"0045120B", "06/01/2026 02:00:00 PM", "", ""},
                                    {"", "01/05/2026 09:00:00 AM", "", ""},
                                    {"A0000", "03/02/2025 08:00:00 AM", "03/06/2025 10:30:00 AM", "305"}};
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(grid->TextMatrix(row, col), expected[row - 1][col - 1]) << row << "," << col;
    EXPECT_EQ(grid->TextMatrix(0, 1), "Admision No. ");
    EXPECT_TRUE(page().cmdClinical->isEnabled());
    // The stored address has blanks on both sides; the label shows it trimmed.
    EXPECT_EQ(page().lblClinHEad[9]->text(), "12 RIZAL ST.");
    EXPECT_EQ(page().lblClinHEad[12]->text(), "TACLOBAN");
    EXPECT_EQ(page().lblClinHEad[14]->text(), "ROMAN CATHOLIC");
    EXPECT_EQ(page().lblClinHEad[15]->text(), "MARRIED");
    EXPECT_EQ(page().lblClinHEad[17]->text(), "PEDRO DELA CRUZ");
}

TEST_F(ClinicalSummaryPageTest, ViewWritesThePreviousStayAndLeavesThePatientObjectOnTheChart) {
    openSummary();
    view("A0000");
    const QString text = page().rtbClinical->toPlainText();
    // The name has 25 characters, so centring in 80 columns gives (80 - 25) / 2 = 27.5, and the
    // half goes to the even number, 28.
    EXPECT_TRUE(text.contains(QString(28, ' ') + "VORNHALL GENERAL HOSPITAL")) << text.toStdString();
    // The surname is padded to 15 characters and followed by one blank, so DELA CRUZ, with 9
    // characters, has 7 blanks before the next label.
    EXPECT_TRUE(
        text.contains("Lastname   : DELA CRUZ       Age         : 44         Admission Number : A0000"));
    EXPECT_TRUE(text.contains("Room/Ward Number : 305"));
    EXPECT_TRUE(text.contains("Date Discharged      :     03/06/2025"));
    EXPECT_TRUE(text.contains("Final Diagnosis      :     AGE WITH MODERATE DEHYDRATION"));
    // The medicine sits under its column title.
    const QStringList lines = text.split('\n');
    const auto lineWith = [&lines](const char* what) {
        return *std::find_if(lines.begin(), lines.end(),
                             [what](const QString& l) { return l.contains(what); });
    };
    // Compares the two offsets rather than a fixed column number, so the check holds if the whole
    // table shifts and fails if title and value drift apart.
    EXPECT_EQ(lineWith("PARACETAMOL").indexOf("PARACETAMOL"), lineWith("Brand Name").indexOf("Brand Name"))
        << lineWith("PARACETAMOL").toStdString();
    EXPECT_TRUE(lineWith("PARACETAMOL").startsWith("03/02/2025 09:00 AM  "))
        << lineWith("PARACETAMOL").toStdString();
    EXPECT_EQ(text.count("PARACETAMOL"), 1) << "a medicine without a date is left out";
    // The runs end their lines with a carriage return and line feed, but the text box gives back
    // plain line feeds.
    EXPECT_TRUE(
        text.contains("Xray Examinations :\n          CHEST PA 03/03/2025\nNo active lung infiltrates."));
    // The stay has a result under XR and none for CT, so the CT heading must be absent as well as
    // its lines.
    EXPECT_FALSE(text.contains("CT-Scan Examinations"));

    // The heading's runs keep their look.
    const QTextBlock title = page().rtbClinical->document()->findBlockByNumber(3);
    // Blocks count from 0, so this is the fourth line of the heading, the one with its own font.
    EXPECT_TRUE(title.text().endsWith("Clinical Summary"));
    // value(0) gives an empty string when no family is set, so a lost font fails the comparison
    // instead of the access.
    EXPECT_EQ(title.begin().fragment().charFormat().fontFamilies().toStringList().value(0),
              "Monotype Corsiva");
    // Viewing moves the shared patient object to the older stay to read it. It must be moved back,
    // or the rest of the chart would work on A0000.
    EXPECT_EQ(PatientSearch->Admission.IDNumber, "A0001");
}

TEST_F(ClinicalSummaryPageTest, ARegistrationShowsTheEmergencyRoomAndAFailureStillPointsBack) {
    openSummary();
    view("0045120B");
    const QString text = page().rtbClinical->toPlainText();
    EXPECT_TRUE(text.contains("Room/Ward Number : ER/OPD"));
    // The registration names D01 as its doctor, yet the admitting line stays blank: that doctor is
    // not taken for an admitting one.
    EXPECT_TRUE(text.contains("Admitting Doctor     :     \n"));
    EXPECT_TRUE(text.contains("Final Diagnosis      :     ANKLE SPRAIN"));
    EXPECT_EQ(PatientSearch->Admission.IDNumber, "A0001");

    // The x-ray results fail after the patient object moved to the old stay.
    page().mshflexClin->setRow(rowOf("A0000"));
    // The count starts here, after the row is chosen, and the fourth statement fails. A change in
    // the number or order of the statements behind the View button moves the failure to another
    // step, and this number must then follow.
    connection().failStatement(4, db::Error(QStringLiteral("Timeout expired")));
    ui::Script boxes{
        {"Timeout expired\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
    page().cmdClinical_Click();
    EXPECT_TRUE(boxes.allShown());
    // The way back must be taken on the failure path too, not just after a complete summary.
    EXPECT_EQ(PatientSearch->Admission.IDNumber, "A0001");
}

TEST_F(ClinicalSummaryPageTest, PrintIsOfferedForAClickedRowAndRendersTheStay) {
    openSummary();
    EXPECT_FALSE(page().cmdClinicalOption[1]->isEnabled());
    page().mshflexClin->setRow(rowOf("A0000"));
    // Print depends on the click, not on the current row: the click handler copies the number into
    // ClinicalIdNum and enables the button.
    page().mshflexClin_Click();
    EXPECT_EQ(page().ClinicalIdNum, "A0000");
    ASSERT_TRUE(page().cmdClinicalOption[1]->isEnabled());

    ui::Script boxes{viewer()};
    page().cmdClinicalOption_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(caption, "Clinical Summary");
    // Printing uses up the choice, so the nurse has to click a row again before the next print.
    EXPECT_FALSE(page().cmdClinicalOption[1]->isEnabled());
    // Takes text from the heading, the patient block and the sections, so a part of the report
    // left without data shows up by name.
    for (const char* line :
         {"VORNHALL GENERAL HOSPITAL", "12 Harbour Road, Vornhall", "CLINICAL SUMMARY",
          "DELA CRUZ, JUAN PEREZ", "44 / Male", "A0000", "AGE WITH MODERATE DEHYDRATION", "MEDICATIONS",
          "PARACETAMOL 500MG TAB", "X-RAY EXAMINATIONS", "No active lung infiltrates."})
        EXPECT_TRUE(printed.contains(QLatin1String(line))) << line << "\n" << printed.toStdString();
    EXPECT_FALSE(printed.contains("ULTRASOUND"));

    // The click enables Print again; without it the button would already be disabled and the check
    // after Refresh would prove nothing.
    page().mshflexClin_Click();
    page().cmdClinicalOption_Click(0);  // Refresh
    EXPECT_FALSE(page().cmdClinicalOption[1]->isEnabled());
}

TEST_F(ClinicalSummaryPageTest, TheProfileTabPrintsTheChartsOwnAdmission) {
    openSummary();
    // Choosing the older stay here sets a trap: the profile tab must ignore it and print the
    // chart's own admission A0001.
    page().mshflexClin->setRow(rowOf("A0000"));
    page().mshflexClin_Click();
    chart_->tabSSTab1->setCurrentIndex(frmFinal::kProfile);
    ui::Script boxes{viewer()};
    chart_->profilePage->cmdViewSummary_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(printed.contains("A0001"));
    EXPECT_TRUE(printed.contains("PNEUMONIA"));
    // Unlike the summary tab's own Print, printing from the profile tab neither uses nor clears
    // the clicked row.
    EXPECT_TRUE(page().cmdClinicalOption[1]->isEnabled()) << "the summary tab's choice is its own";
}
