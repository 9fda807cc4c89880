// The laboratory result page: the list coloured by section, the result
// viewer, the tabular form and an exam's graph.
#include "results_fixture.h"

#include "platform/inhouse/lab_result_viewer.h"
#include "platform/report/report_view.h"
#include "platform/ui/flex_grid.h"

#include <QPushButton>

namespace {

// Seeds result rows for admission A0001, opens the chart on its laboratory tab and checks the
// grids, the buttons and what reaches the result viewer or the graph. Each test inserts its rows
// before openResults(), because the page reads them when the chart and tab open; later inserts
// would need a refresh. Grid clicks go through click(), which makes a row current and then raises
// the signal the page listens to. The entry from resultViewer() stands in for the user at the
// viewer and leaves what it saw in given and shownForm.
class LaboratoryResultsTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "VORNHALL GENERAL HOSPITAL"}});
        // ODD carries the same name as HEM in other letter case, so the colouring can be checked
        // for exact spelling. MICBIOLOGY is spelled as the colour check below expects it; changing
        // it here changes what row 4 is tested for.
        for (const auto& [code, name] : {std::pair{"HEM", "HEMATOLOGY"}, std::pair{"CHE", "BLOOD CHEMISTRY"},
                                         std::pair{"MIC", "MICBIOLOGY"}, std::pair{"ODD", "Hematology"}})
            hospital.insert("BUILD_FILE..tbCoLabSection", {{"SectionCode", code}, {"SectionName", name}});
        // Only L001 and L003 get a master description. L006 and L009, used in someResults(), have
        // none, which makes the list fall back to the ExamName of the result row.
        hospital.insert("BUILD_FILE..tbCoLabExam",
                        {{"LabexamID", "L001"}, {"Description", "COMPLETE BLOOD COUNT"}});
        hospital.insert("BUILD_FILE..tbCoLabExam",
                        {{"LabexamID", "L003"}, {"Description", "FASTING BLOOD SUGAR"}});
    }

    // Stores one measured value, not one exam: several calls with the same request and exam make
    // up one exam with several lines. Patient, normal range and status are fixed, so tests differ
    // only in the arguments.
    void line(const char* request, const char* slip, const char* exam, const char* section, const char* name,
              const char* when, const char* value) {
        hospital.insert("LABORATORY..tbLabResult", {{"IDNum", "A0001"},
                                                    {"RequestNum", request},
                                                    {"ChargeSlip", slip},
                                                    {"LabexamID", exam},
                                                    {"ExamName", name},
                                                    {"SectionCode", section},
                                                    {"Result", value},
                                                    {"NormalValues", "120 - 160"},
                                                    {"ResultDate", when},
                                                    {"Status", "V"}});
    }
    // Six values that make five list rows: the two R1 lines share request and exam L001 and fall
    // into one row. They cover two days, 10 and 11 December, and HEMOGLOBIN occurs on both, which
    // the tabular form and the graph rely on.
    void someResults() {
        line("R1", "LB1", "L001", "HEM", "HEMOGLOBIN", "2026-12-10 06:00:00", "118");
        line("R1", "LB1", "L001", "HEM", "WBC", "2026-12-10 06:00:00", "7");
        line("R2", "LB2", "L003", "CHE", "FBS", "2026-12-10 07:00:00", "5.2");
        line("R3", "LB3", "L001", "HEM", "HEMOGLOBIN", "2026-12-11 06:00:00", "121");
        line("R4", "LB4", "L006", "MIC", "CULTURE", "2026-12-11 09:00:00", "NO GROWTH");
        line("R5", "LB5", "L009", "ODD", "PLATELET", "2026-12-11 10:00:00", "200");
    }

    chart::LaboratoryResultsPage& laboratory(frmFinal* chart) {
        chart->tabSSTab2->setCurrentIndex(frmFinal::kLaboratory);
        return *chart->resultsPage->laboratoryPage;
    }
    // The row is set before the signal goes out, because the page's handler takes the grid's
    // current row as the chosen one.
    static void click(ui::FlexGrid& grid, int row) {
        grid.setRow(row);
        Q_EMIT grid.Click();
    }
    // Answers the result viewer and keeps the members it was given.
    ui::Script::Entry resultViewer() {
        // Runs while the dialog is open, so the form's text and the global viewer object are
        // captured before the page can go on. The counter gives each rendering its own name, so a
        // second viewer in one test does not reuse the first one's. The entry holds this and must
        // not outlive the fixture.
        return ui::Script::dialog("frmLabResultViewer", [this](QDialog& dialog) {
            shownForm = RenderedText(static_cast<inhouse::frmLabResultViewer&>(dialog).view->document(),
                                     QStringLiteral("chart-lab-%1").arg(++viewers));
            given = *LabResultViewer;
            return int(QDialog::Rejected);
        });
    }

    // A copy taken while the viewer was open, overwritten by the next viewer; check it before
    // opening another one.
    inhouse::Labresultviewer given;
    QString shownForm;
};

TEST_F(LaboratoryResultsTest, TheListShowsAnExamOfARequestARowColouredByItsSection) {
    someResults();
    frmFinal* chart = openResults();
    chart::LaboratoryResultsPage& lab = laboratory(chart);
    // The visit to the tab has loaded the list and cleared its reload flag.
    EXPECT_FALSE(ReloadLaboratory);
    ui::FlexGrid& list = *lab.mshflexLab;
    // One heading row plus five exam rows. It is an ASSERT because the loops below read rows 1 to
    // 5.
    ASSERT_EQ(list.Rows(), 6);
    EXPECT_EQ(list.TextMatrix(0, 1), "Request No.");
    // Columns 1 and 3 to 6 of each row; column 2 is left out of the comparison. Rows 4 and 5 show
    // CULTURE and PLATELET, the names from the result rows, as their exams have no master entry.
    const QStringList expected[] = {{"R1", "L001", "COMPLETE BLOOD COUNT", "HEMATOLOGY", "LB1"},
                                    {"R2", "L003", "FASTING BLOOD SUGAR", "BLOOD CHEMISTRY", "LB2"},
                                    {"R3", "L001", "COMPLETE BLOOD COUNT", "HEMATOLOGY", "LB3"},
                                    {"R4", "L006", "CULTURE", "MICBIOLOGY", "LB4"},
                                    {"R5", "L009", "PLATELET", "Hematology", "LB5"}};
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(QStringList({list.TextMatrix(row, 1), list.TextMatrix(row, 3), list.TextMatrix(row, 4),
                               list.TextMatrix(row, 5), list.TextMatrix(row, 6)}),
                  expected[row - 1]);
    // One colour for each data row, row 1 at index 0. Both HEMATOLOGY rows share a colour, while
    // row 5, "Hematology", expects the invalid QColor(), meaning no colour was set.
    const QColor colours[] = {QColor(255, 128, 128), QColor(255, 192, 192), QColor(255, 128, 128),
                              QColor(128, 255, 128), QColor()};
    for (int row = 1; row <= 5; ++row)
        for (int col = 1; col <= 6; ++col) EXPECT_EQ(list.CellBackColor(row, col), colours[row - 1]) << row;
    EXPECT_TRUE(list.isEnabled());
    // Viewing needs a chosen row, and none has been clicked yet; the tabular form needs only that
    // results exist.
    EXPECT_FALSE(lab.cmdLabView[0]->isEnabled());
    EXPECT_TRUE(lab.cmdTabular->isEnabled());
}

TEST_F(LaboratoryResultsTest, NoResultsDisableTheListAndTheTabularButton) {
    frmFinal* chart = openResults();
    chart::LaboratoryResultsPage& lab = laboratory(chart);
    // An empty list keeps its heading and one blank row, so a row count of 2 does not mean that
    // there is a result.
    EXPECT_EQ(lab.mshflexLab->Rows(), 2);
    EXPECT_FALSE(lab.mshflexLab->isEnabled());
    EXPECT_FALSE(lab.cmdTabular->isEnabled());
    EXPECT_EQ(lab.mshflexLabTabular->Rows(), 3);
}

TEST_F(LaboratoryResultsTest, PerExamAndPerChargeSlipHandTheViewerTheChartsPatient) {
    someResults();
    // A third value for R1, which the viewer must show with that request, and below it another
    // request, R6, on the same slip LB1. Together they tell the two view buttons apart: by request
    // FBS is left out, by slip it is included.
    line("R1", "LB1", "L001", "HEM", "PLATELET COUNT", "2026-12-10 06:00:00", "250");
    line("R6", "LB1", "L003", "CHE", "FBS", "2026-12-12 06:00:00", "4.9");
    frmFinal* chart = openResults();
    chart::LaboratoryResultsPage& lab = laboratory(chart);
    click(*lab.mshflexLab, 1);
    EXPECT_EQ(lab.chosenReference(), "LB1");
    // QPushButton::click() does nothing on a disabled button, so the test stops here rather than
    // fail later on a viewer that did not open.
    ASSERT_TRUE(lab.cmdLabView[1]->isEnabled());
    {
        ui::Script boxes{resultViewer()};
        lab.cmdLabView[0]->click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(given.CSNumber, "LB1");
    // The per exam button passes the request along with the slip, which narrows the form to R1.
    EXPECT_EQ(given.RequestNum, "R1");
    EXPECT_TRUE(given.AutoPrint);
    EXPECT_EQ(given.ViewMode, 0);
    EXPECT_EQ(given.sqlConnection, &connection());
    EXPECT_EQ(QStringList({given.HospitalNumber, given.IDNumber, given.RoomNumber, given.PatientName,
                           given.Sex, given.Status, given.UserID, given.StationID}),
              QStringList({"H0001", "A0001", "301", "DELA CRUZ ,JUAN PEREZ", "M", "", "N0101", "ER"}));
    EXPECT_TRUE(shownForm.contains("PLATELET COUNT"));
    EXPECT_FALSE(shownForm.contains("FBS")) << "another request of the slip";
    {
        ui::Script boxes{resultViewer()};
        lab.cmdLabView[1]->click();
        EXPECT_TRUE(boxes.allShown());
    }
    // An empty request number is what widens the view to the whole slip LB1, so R6 with its FBS
    // joins R1.
    EXPECT_EQ(given.RequestNum, "");
    EXPECT_FALSE(given.AutoPrint);
    EXPECT_TRUE(shownForm.contains("FBS")) << "the whole charge slip";
    EXPECT_TRUE(shownForm.contains("HEMOGLOBIN"));
}

TEST_F(LaboratoryResultsTest, TheToggleSwapsTheGridsAndTheReferenceSurvivesAReload) {
    someResults();
    frmFinal* chart = openResults();
    chart::LaboratoryResultsPage& lab = laboratory(chart);
    // Row 4 is request R4 on slip LB4, the reference that must still be chosen at the end.
    click(*lab.mshflexLab, 4);
    lab.cmdTabular->click();
    EXPECT_TRUE(lab.mshflexLab->isHidden());
    EXPECT_FALSE(lab.mshflexLabTabular->isHidden());
    // The button names the view it would switch to, not the one being shown.
    EXPECT_EQ(lab.cmdTabular->text(), "View Complete List");
    EXPECT_FALSE(lab.cmdLabView[0]->isEnabled());
    lab.cmdExitResultL[1]->click();  // Refresh keeps the tabular grid shown
    EXPECT_FALSE(lab.mshflexLabTabular->isHidden());
    lab.cmdTabular->click();
    EXPECT_EQ(lab.cmdTabular->text(), "View Tabular Format");
    // No row is clicked again after the refresh, so the enabled buttons and LB4 below come from
    // the remembered choice.
    EXPECT_TRUE(lab.cmdLabView[0]->isEnabled());
    EXPECT_TRUE(lab.cmdLabView[1]->isEnabled());
    EXPECT_EQ(lab.chosenReference(), "LB4");
}

TEST_F(LaboratoryResultsTest, TheTabularFormHasADayColumnEachAndSectionRows) {
    someResults();
    // Takes out R5, whose section differs from HEMATOLOGY only by letter case, leaving the three
    // sections expected below.
    connection().execute("DELETE FROM LABORATORY..tbLabResult WHERE SectionCode = 'ODD'");
    frmFinal* chart = openResults();
    ui::FlexGrid& table = *laboratory(chart).mshflexLabTabular;
    QStringList firstColumn;
    for (int row = 0; row < table.Rows(); ++row) firstColumn << table.TextMatrix(row, 0);
    // Sections come in alphabetical order as rows of their own, with their exams below them
    // indented by one space. The rows used later follow from this: 3 is the HEMATOLOGY section and
    // 4 is HEMOGLOBIN.
    EXPECT_EQ(firstColumn, QStringList({"             EXAMINATION", "BLOOD CHEMISTRY", " FBS", "HEMATOLOGY",
                                        " HEMOGLOBIN", " WBC", "MICBIOLOGY", " CULTURE"}));
    EXPECT_EQ(table.TextMatrix(0, 2), "12/10/26");
    EXPECT_EQ(table.TextMatrix(0, 3), "12/11/26");
    // HEMOGLOBIN was 118 in R1 on the 10th and 121 in R3 on the 11th, so one exam row carries a
    // value under each day.
    EXPECT_EQ(table.TextMatrix(4, 2), "118");
    EXPECT_EQ(table.TextMatrix(4, 3), "121");
    // The last column holds the exam's code, the same L001 that the graph is asked for in the next
    // test.
    EXPECT_EQ(table.TextMatrix(4, table.Cols() - 1), "L001");
}

TEST_F(LaboratoryResultsTest, AnExamLineOffersItsGraphAndASectionLineNothing) {
    someResults();
    frmFinal* chart = openResults();
    chart::LaboratoryResultsPage& lab = laboratory(chart);
    lab.cmdTabular->click();
    click(*lab.mshflexLabTabular, 3);  // HEMATOLOGY: no question
    {
        ui::Script boxes{{"View Graph?", ui::vbYesNo, "Message", ui::vbNo}};
        click(*lab.mshflexLabTabular, 4);
        EXPECT_TRUE(boxes.allShown());
    }
    // Answering No must leave no report behind.
    EXPECT_EQ(CurrentReport, nullptr);
    ui::Script boxes{{"View Graph?", ui::vbYesNo, "Message", ui::vbYes}, viewer()};
    click(*lab.mshflexLabTabular, 4);
    EXPECT_TRUE(boxes.allShown());
    // The graph is asked for by patient and exam code, not by the clicked line's name. That is why
    // WBC, also stored under L001, is printed along with HEMOGLOBIN, while FBS under L003 is not.
    EXPECT_EQ(ReportParams, ReportParamArray({db::Value("A0001"), db::Value("L001")}));
    for (const char* expected : {"LABORATORY RESULTS IN GRAPH", "COMPLETE BLOOD COUNT", "DELA CRUZ",
                                 "HEMOGLOBIN", "118", "121", "WBC"})
        EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();
    EXPECT_FALSE(printed.contains("FBS"));
}

}  // namespace
