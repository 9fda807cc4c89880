// The rehabilitation, nuclear, pulmonary and neurology result pages: each
// list and a row's details, and the neurology reports rendered and read back.
#include "results_fixture.h"

#include "chart/tabs/further_results_pages.h"
#include "chart/tabs/further_results_queries.h"
#include "platform/ui/flex_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Fills the result tables of four departments, loads the chart's pages from them and checks the
// grids, the details of a clicked row and the printed neurology reports. A test inserts rows,
// opens the chart, passes it through results() so that the pages can be used, and calls a Get_
// method or presses Refresh to load a grid. click() then selects a row and runs the page's
// handler, which fills the detail boxes or enables View. Prints are answered by the base's
// viewer(), whose text the test searches.
class FurtherResultsTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "VORNHALL GENERAL HOSPITAL"}});
    }
    // A null reference is stored as an empty string, while a null result stays null. The request
    // number takes the first 12 characters of the exam, so "GAIT TRAINING" gives "RQ-GAIT
    // TRAININ". The result date is the same for each row, which leaves the order of the list to
    // the reference number.
    void therapy(const db::Value& ref, const QString& exam,
                 const db::Value& result = QStringLiteral("Walked 20 m")) {
        hospital.insert("RADIOLOGY..tbPTResult",
                        {{"RefNum", ref.isNull() ? QStringLiteral("") : ref.toString()},
                         {"Requestnum", "RQ-" + exam.left(12)},
                         {"IDNum", "A0001"},
                         {"Examination", exam},
                         {"ResultDate", "2026-12-11 10:00:00"},
                         {"Result", result},
                         {"InitialEvaluation", "Weak legs"},
                         {"Endorsement", "Ambulate thrice daily"}});
    }
    // Hides the base's reading(), which writes to a table per department. Here the departments
    // share one table and the Department column, "NM" or "PF" in these tests, decides which page
    // lists the row.
    void reading(const QString& department, const QString& request, const QString& exam,
                 const QString& doctor = QStringLiteral("D21")) {
        hospital.insert("RADIOLOGY..tbDiagnosticResult", {{"Requestnum", request},
                                                          {"Department", department},
                                                          {"IDNum", "A0001"},
                                                          {"Examination", exam},
                                                          {"TransDate", "2026-12-10 08:00:00"},
                                                          {"ResultDate", "2026-12-10 15:00:00"},
                                                          {"DoctorID", doctor},
                                                          {"Interpretation", "Reading of " + exam}});
    }
    // The section chooses the report and the file number ties the row to its nerve and muscle
    // tables. Request "NE2" gives the item code "N002", from its last character, and the charge
    // slip "NSNE2".
    void neuro(const QString& request, const QString& section, const QString& file, const QString& exam) {
        hospital.insert("RADIOLOGY..tbNeuroResult", {{"Requestnum", request},
                                                     {"IDNum", "A0001"},
                                                     {"HospNum", "H0001"},
                                                     {"ItemCode", "N00" + request.right(1)},
                                                     {"Examination", exam},
                                                     {"TransDate", "2026-12-10 09:00:00"},
                                                     {"ChargeSlip", "NS" + request},
                                                     {"Section", section},
                                                     {"FileNumber", file},
                                                     {"NeurologistID", "D21"},
                                                     {"Findings", "Findings of " + exam},
                                                     {"Impression", "Impression of " + exam}});
    }
    // The chart switches the four pages off, which disables their controls; a
    // chart that offers them turns them on.
    chart::ResultsPage& results(frmFinal* chart) {
        // Setting the same state again changes nothing, so tests may call results() each time they
        // need a page. It must run before a test switches to one of these tabs or presses a button
        // on it.
        for (int tab : {frmFinal::kRehab, frmFinal::kNuclear, frmFinal::kPulmonary, frmFinal::kNeurology}) {
            chart->tabSSTab2->setTabVisible(tab, true);
            chart->tabSSTab2->setTabEnabled(tab, true);
        }
        return *chart->resultsPage;
    }
    // The handlers take no row and work on the grid's current one, so the row has to be set before
    // the handler runs.
    static void click(ui::FlexGrid* grid, int row, const std::function<void()>& handler) {
        grid->setRow(row);
        handler();
    }
};

// The three rows share a date, so the reference decides: the empty one, inserted second, comes
// first, then PT1 and PT3. With the heading in row 0 that makes four rows.
TEST_F(FurtherResultsTest, TheRehabilitationListAndARowsThreeBoxes) {
    therapy("PT1", "GAIT TRAINING");
    therapy("", "CHEST PHYSIOTHERAPY", db::Value());
    therapy("PT3", "ROM EXERCISES");
    frmFinal* chart = openResults();
    results(chart).Get_PTResults();
    chart::RehabResultsPage& page = *results(chart).rehabPage;
    ui::FlexGrid* list = page.mshflexPT;
    ASSERT_EQ(list->Rows(), 4) << "an empty reference number takes a row of its own";
    EXPECT_EQ(list->TextMatrix(0, 6), "INITIALEVALUATION ");
    EXPECT_EQ(list->TextMatrix(1, 1), "") << "the department's order: by date, then reference";
    EXPECT_EQ(list->TextMatrix(2, 3), "GAIT TRAINING");
    EXPECT_EQ(list->TextMatrix(3, 1), "PT3");
    EXPECT_EQ(list->ColWidth(3), list->ColWidth(0) + 2500);
    // Row 1 is the therapy with the null result. Its other two fields are filled, so an empty
    // first box beside two full ones shows that the null alone was read as empty.
    click(list, 1, [&] { page.mshflexPT_Click(); });
    EXPECT_EQ(page.txtPT[0]->toPlainText(), "") << "a NULL result reads as empty";
    EXPECT_EQ(page.txtPT[1]->toPlainText(), "Weak legs");
    EXPECT_EQ(page.txtPT[2]->toPlainText(), "Ambulate thrice daily");
    EXPECT_TRUE(page.txtPT[0]->isReadOnly());
    // The second load is checked on box 1 because it held "Weak legs" a moment ago; box 0 was
    // already empty and would prove nothing.
    results(chart).Get_PTResults();
    EXPECT_EQ(page.txtPT[1]->toPlainText(), "") << "a load empties the boxes";
}

// Both pages are of the class ReadingResultsPage but differ in captions and in whether the
// interpretation can be edited, so a change to that class has to keep both sets of expectations.
TEST_F(FurtherResultsTest, NuclearAndPulmonaryListsDetailsAndRefresh) {
    reading("NM", "NM1", "THYROID SCAN");
    reading("NM", "NM2", "BONE SCAN");
    reading("PF", "PF1", "SPIROMETRY", "D77");
    // Only a last name is given. The layout is last name, " , ", first name, a blank and middle
    // name, so the missing parts leave "KIERULF ,  " with two blanks at its end.
    hospital.insert("BUILD_FILE..tbCoDoctor", {{"DoctorID", "D77"}, {"LastName", "KIERULF"}});
    frmFinal* chart = openResults();
    results(chart).Get_NuclearResults();
    results(chart).Get_PulmonaryResults();
    chart::ReadingResultsPage& nuclear = *results(chart).nuclearPage;
    chart::ReadingResultsPage& pulmonary = *results(chart).pulmonaryPage;
    ASSERT_EQ(nuclear.list->Rows(), 3);
    ASSERT_EQ(pulmonary.list->Rows(), 2) << "each page its own department";
    EXPECT_EQ(nuclear.list->TextMatrix(0, 2), "Exam. Name               ");
    click(nuclear.list, 2, [&] { nuclear.list_Click(); });
    EXPECT_EQ(nuclear.info[5]->text(), "NM2");
    EXPECT_EQ(nuclear.info[8]->text(), "BONE SCAN");
    EXPECT_EQ(nuclear.info[9]->text(), "OCHOA , LEO DIAZ");
    EXPECT_EQ(nuclear.info[0]->text(), "Trans. No.");
    EXPECT_EQ(nuclear.info[4]->text(), "Result Date");
    EXPECT_EQ(nuclear.interpretation->toPlainText(), "Reading of BONE SCAN");
    EXPECT_TRUE(nuclear.interpretation->isReadOnly());
    EXPECT_FALSE(nuclear.info[6]->text().isEmpty());
    // The first button is Refresh. The loop starts at 5 because a row's values are held from there
    // on, whereas labels 0 and 4 were read above as captions.
    nuclear.buttons[0]->click();
    for (int d = 5; d <= 9; ++d) EXPECT_EQ(nuclear.info[d]->text(), "") << d;
    EXPECT_EQ(nuclear.interpretation->toPlainText(), "");

    click(pulmonary.list, 1, [&] { pulmonary.list_Click(); });
    EXPECT_EQ(pulmonary.info[9]->text(), "KIERULF ,  ") << "empty first and middle names";
    EXPECT_EQ(pulmonary.info[4]->text(), "Doctor");
    EXPECT_FALSE(pulmonary.interpretation->isReadOnly()) << "typing is allowed and kept nowhere";
}

// A load that finds nothing still leaves two rows in the grid, the heading and a blank one, so the
// row count cannot tell an empty list from one with a single result; the disabled grid does.
TEST_F(FurtherResultsTest, NoResultsDisableEachListAndNeurologysView) {
    frmFinal* chart = openResults();
    chart::ResultsPage& page = results(chart);
    page.Get_PTResults();
    page.Get_NuclearResults();
    page.Get_PulmonaryResults();
    // View is enabled by hand first, so that finding it disabled later proves that the empty load
    // did it.
    page.neurologyPage->cmdNeuro[1]->setEnabled(true);
    page.Get_NeuroResults();
    for (ui::FlexGrid* grid : {page.mshflexPT, page.mshflexNuclear, page.mshflexPulmo, page.mshflexNeuro}) {
        EXPECT_FALSE(grid->isEnabled()) << grid->objectName().toStdString();
        EXPECT_EQ(grid->Rows(), 2);
    }
    EXPECT_FALSE(page.neurologyPage->cmdNeuro[1]->isEnabled());
    // A click on the blank row of the reading pages shows nothing.
    page.nuclearPage->list_Click();
    EXPECT_EQ(page.nuclearPage->info[9]->text(), " ,  ") << "the blank row's doctor, as the layout reads it";
}

// The flag is raised after the chart is open and the tab has been switched on, so the change of
// tab is what has to lower it. The row found in the grid shows that the view loaded the list, as
// the test never calls Get_PulmonaryResults itself.
TEST_F(FurtherResultsTest, AnOfferedPageLoadsOnItsFirstViewOnly) {
    reading("PF", "PF1", "SPIROMETRY");
    frmFinal* chart = openResults();
    results(chart);
    ReloadPulmonary = true;
    chart->tabSSTab2->setCurrentIndex(frmFinal::kPulmonary);
    EXPECT_FALSE(ReloadPulmonary);
    EXPECT_EQ(results(chart).mshflexPulmo->TextMatrix(1, 1), "PF1");
}

// The section is trimmed but compared with its case: " A " gives the EEG report, while "a", "B"
// and an empty section fall through to the EMG report. No chart or database is needed here.
TEST(FurtherResultsQueries, TheSectionChoosesTheNeurologyReport) {
    const struct {
        const char* section;
        const char* report;
    } cases[] = {{"A", "EEGReport"},
                 {" A ", "EEGReport"},
                 {"a", "EMG-NCVReport"},
                 {"B", "EMG-NCVReport"},
                 {"", "EMG-NCVReport"}};
    for (const auto& c : cases) {
        // File and hospital numbers are passed with blanks around them to show that they are
        // trimmed too: " F-1 " must arrive as "F-1".
        const chart::NeurologyReport report =
            chart::FurtherResultsQueries::neurologyReport(c.section, " F-1 ", " H0001 ");
        EXPECT_EQ(report.templateName, c.report) << c.section;
        EXPECT_EQ(report.parameters, QVector<db::Value>({db::Value("F-1")}));
        if (report.templateName == "EEGReport") {
            EXPECT_TRUE(report.subreports.empty());
            continue;
        }
        // The EMG report takes the file number alone, but its two subreports also take the
        // hospital number, which keeps their rows to one patient. The size is asserted because the
        // lines below index the list.
        ASSERT_EQ(report.subreports.size(), 2u);
        EXPECT_EQ(report.subreports[0].name, "NCVDataReport");
        EXPECT_EQ(report.subreports[1].name, "EMGDataReport");
        for (const auto& sub : report.subreports)
            EXPECT_EQ(sub.parameters, QVector<db::Value>({db::Value("F-1"), db::Value("H0001")}));
    }
    // The quote is doubled for the SQL literal, and the trailing blank is kept, unlike in the
    // report's parameters above.
    EXPECT_EQ(chart::FurtherResultsQueries::list(chart::FurtherResultsQueries::neurology(), "A0'1 "),
              "STATION..Nurse_GetNeuro 'A0''1 '");
}

// Two exams cover both branches of the section: " A " in row 1 prints the EEG form and "B" in row
// 2 the EMG form with its nerve and muscle tables.
TEST_F(FurtherResultsTest, NeurologyViewPrintsTheEegAndTheEmgWithBothTables) {
    neuro("NE1", " A ", "EEG-1", "ROUTINE EEG");
    neuro("NE2", "B", "EMG-2", "EMG-NCV, LOWER EXTREMITIES");
    hospital.insert("RADIOLOGY..tbNeuroNCV", {{"FileNumber", "EMG-2"},
                                              {"HospNum", "H0001"},
                                              {"LineNo", 1},
                                              {"Nerve", "PERONEAL MOTOR, RIGHT"},
                                              {"Site", "ANKLE - EDB"},
                                              {"Latency", "6.8"},
                                              {"Amplitude", "1.2"},
                                              {"Velocity", "36"}});
    hospital.insert("RADIOLOGY..tbNeuroEMG", {{"FileNumber", "EMG-2"},
                                              {"HospNum", "H0001"},
                                              {"LineNo", 1},
                                              {"Muscle", "TIBIALIS ANTERIOR, RIGHT"},
                                              {"Insertional", "INCREASED"},
                                              {"Fibrillation", "1+"},
                                              {"MUAP", "POLYPHASIC"},
                                              {"Recruitment", "REDUCED"}});
    // This row shares the file number EMG-2 and differs in the hospital number, so a subreport
    // that filtered by file number alone would print it.
    hospital.insert("RADIOLOGY..tbNeuroEMG", {{"FileNumber", "EMG-2"},
                                              {"HospNum", "H9999"},
                                              {"LineNo", 1},
                                              {"Muscle", "ANOTHER PATIENTS MUSCLE"}});
    frmFinal* chart = openResults();
    results(chart).Get_NeuroResults();
    chart::NeurologyResultsPage& page = *results(chart).neurologyPage;
    ASSERT_EQ(page.mshflexNeuro->Rows(), 3);
    EXPECT_EQ(page.mshflexNeuro->TextMatrix(0, 1), "Exam. No  ");
    EXPECT_EQ(page.mshflexNeuro->TextMatrix(2, 7), "EMG-2");
    // Loading the list selects nothing for printing; View stays disabled until a row is clicked.
    EXPECT_FALSE(page.cmdNeuro[1]->isEnabled());

    click(page.mshflexNeuro, 1, [&] { page.mshflexNeuro_Click(); });
    EXPECT_TRUE(page.cmdNeuro[1]->isEnabled());
    {
        // Each print has a script in a block of its own, so the first has gone out of scope before
        // the second print is set off.
        ui::Script boxes{viewer()};
        page.cmdNeuro[1]->click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(viewerCaption, "Neurology Results Viewing");
    for (const char* expected : {"VORNHALL GENERAL HOSPITAL", "ELECTROENCEPHALOGRAPHY REPORT", "EEG-1",
                                 "DELA CRUZ", "Findings of ROUTINE EEG", "LEO DIAZ OCHOA, MD"})
        EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();

    // The second viewer overwrites the text of the first, so the checks that follow read the EMG
    // report alone.
    click(page.mshflexNeuro, 2, [&] { page.mshflexNeuro_Click(); });
    {
        ui::Script boxes{viewer()};
        page.cmdNeuro[1]->click();
        EXPECT_TRUE(boxes.allShown());
    }
    // The last entry is only the beginning of the impression, so it is found even if the line
    // wraps after it.
    for (const char* expected : {"ELECTROMYOGRAPHY AND NERVE CONDUCTION STUDIES", "NERVE CONDUCTION STUDIES",
                                 "PERONEAL MOTOR, RIGHT", "NEEDLE ELECTROMYOGRAPHY",
                                 "TIBIALIS ANTERIOR, RIGHT", "Impression of EMG-NCV"})
        EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();
    EXPECT_FALSE(printed.contains("ANOTHER PATIENTS MUSCLE")) << "the data are the chart patient's";
}

// The first refresh must end in the standard message and the second must load the row, which shows
// that the failure left nothing behind that blocks the page.
TEST_F(FurtherResultsTest, AFailedNeurologyRefreshTellsTheNurseAndThePageStaysUsable) {
    neuro("NE1", "A", "EEG-1", "ROUTINE EEG");
    frmFinal* chart = openResults();
    chart::NeurologyResultsPage& page = *results(chart).neurologyPage;
    // The failure is armed after the chart is open, so that the refresh meets it and not a
    // statement of the opening.
    connection().failStatement(1, db::Error("deadlock victim"));
    {
        ui::Script boxes{standardError("deadlock victim")};
        page.cmdNeuro[0]->click();
        EXPECT_TRUE(boxes.allShown());
    }
    // No script is set for this click, as a refresh that succeeds has no message to answer.
    page.cmdNeuro[0]->click();
    EXPECT_EQ(page.mshflexNeuro->TextMatrix(1, 7), "EEG-1");
}

// The pages' Exit buttons are expected to press the chart's own cmdExit, so counting that button's
// clicks covers all three pages.
TEST_F(FurtherResultsTest, ExitOfTheNuclearPulmonaryAndNeurologyPagesIsTheChartsOwn) {
    frmFinal* chart = openResults();
    int exits = 0;
    QObject::connect(chart->cmdExit, &QPushButton::clicked, [&] { ++exits; });
    // The answer is No, which keeps the chart open for the next page's button. The entry is listed
    // three times because each click asks again.
    const ui::Script::Entry stay{"Do you want to Exit?", ui::vbYesNo + ui::vbQuestion, "Message", ui::vbNo};
    ui::Script boxes{stay, stay, stay};
    results(chart).nuclearPage->buttons[1]->click();
    results(chart).pulmonaryPage->buttons[1]->click();
    results(chart).neurologyPage->cmdNeuro[2]->click();
    EXPECT_EQ(exits, 3);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(results(chart).nuclearPage->buttons[1]->text(), "&Exit");
    EXPECT_EQ(results(chart).pulmonaryPage->buttons[1]->text(), "Exit");
}

}  // namespace
