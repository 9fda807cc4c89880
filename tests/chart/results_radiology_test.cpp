// The x-ray, ultrasound and CT result pages: lists, details and the printed result.
#include "results_fixture.h"
#include "unread_header.h"

#include "chart/chart_header_values.h"
#include "chart/tabs/radiology_results_queries.h"
#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Drives the three radiology pages, which share one page class, from stored reading to list,
// details and printed form. A test stores readings, opens the chart, gets a department's page by
// its tab, clicks a row and presses one of the page's buttons. Printing writes a row to
// RADIOLOGY..tbRadioResult as well as opening the viewer, so the tests check both the printed text
// and that table. A row has to be clicked before each new print, as a successful one disables the
// button.
class RadiologyResultsTest : public ResultsTest {
protected:
    chart::RadiologyResultsPage& page(frmFinal* chart, int tab) {
        // Switching the tab first matters: the visit is what gives the page its list, so callers
        // get a page that is ready to click. A tab other than x-ray or ultrasound yields the CT
        // page.
        chart->tabSSTab2->setCurrentIndex(tab);
        chart::ResultsPage& results = *chart->resultsPage;
        return tab == frmFinal::kXray         ? *results.xrayPage
               : tab == frmFinal::kUltrasound ? *results.ultrasoundPage
                                              : *results.ctPage;
    }
    // Calls the page's handler directly instead of raising the grid's signal; the current row must
    // be set before it.
    static void click(chart::RadiologyResultsPage& page, int row) {
        page.grid->setRow(row);
        page.grid_Click();
    }
    static QStringList details(const chart::RadiologyResultsPage& page) {
        QStringList shown;
        // Keeps the order of the page's own value labels, so a test can compare all details with
        // one list, blanks included.
        for (const QLabel* value : page.values) shown << value->text();
        return shown;
    }
    QStringList printRows() {
        QStringList rows;
        // One "examination/user/admission" string for each stored print row, such as "CHEST
        // PA/N0101/A0001". Comparing the whole list checks the number of rows along with their
        // content.
        db::Recordset all =
            connection().execute("SELECT Examination, UserID, AdmNum FROM RADIOLOGY..tbRadioResult");
        for (; !all.eof(); all.moveNext())
            rows << all["Examination"].toString() + "/" + all["UserID"].toString() + "/" +
                        all["AdmNum"].toString();
        return rows;
    }
};

TEST_F(RadiologyResultsTest, EnteringTheResultsTabListsTheXraysAndARowClickShowsItsReading) {
    reading("XR", "XR1", "CHEST PA", "2026-12-10 08:00:00", "Both lung fields are clear.");
    reading("XR", "XR2", "SKULL APL", "2026-12-11 09:00:00", "No fracture.");
    frmFinal* chart = openResults();
    chart::RadiologyResultsPage& xray = page(chart, frmFinal::kXray);
    // The heading and two readings; row 2 is therefore XR2.
    ASSERT_EQ(xray.grid->Rows(), 3);
    EXPECT_EQ(xray.grid->TextMatrix(0, 2), "Exam. Name               ");
    EXPECT_EQ(xray.grid->TextMatrix(1, 1), "XR1");
    EXPECT_EQ(xray.grid->TextMatrix(2, 2), "SKULL APL");
    EXPECT_EQ(xray.grid->TextMatrix(2, 7), "") << "the x-ray list reads no middle name";
    EXPECT_EQ(xray.grid->ColWidth(2), xray.grid->ColWidth(0) + 3000);
    EXPECT_FALSE(chart->cmdResultX[2]->isEnabled());

    click(xray, 2);
    // The fourth and fifth entries come from the grid's own cells, so the check is that details
    // and list agree, without fixing the date format here.
    EXPECT_EQ(details(xray), QStringList({"XR2", xray.grid->TextMatrix(2, 3), xray.grid->TextMatrix(2, 4),
                                          "SKULL APL", "", "OCHOA , LEO "}));
    EXPECT_EQ(xray.interpretation->toPlainText(), "No fracture.");
    EXPECT_TRUE(chart->cmdResultX[2]->isEnabled());
    // The interpretation is not part of the list: the click reads it from the result table by
    // request number, as the last statement sent.
    EXPECT_EQ(connection().statementLog().last(),
              "Select * From Radiology..tbXRResult Where Requestnum ='XR2'");
}

TEST_F(RadiologyResultsTest, AnEmptyListKeepsItsBlankRowAndItsClickEnablesNothing) {
    frmFinal* chart = openResults();
    chart::RadiologyResultsPage& xray = page(chart, frmFinal::kXray);
    EXPECT_EQ(xray.grid->Rows(), 2);
    // Row 1 exists but is blank. Clicking it must not count as choosing a result, or the print
    // button would be enabled with nothing to print.
    click(xray, 1);
    EXPECT_EQ(details(xray).join(""), "");
    EXPECT_FALSE(chart->cmdResultX[2]->isEnabled());
}

TEST_F(RadiologyResultsTest, EachResultHasItsRowAlsoWhenItsTransactionNumberIsEmpty) {
    // The empty request number must neither hide this reading nor merge it with the next one; the
    // heading and both readings make three rows.
    reading("Ul", "", "PELVIC", "2026-12-09 08:00:00");
    reading("Ul", "US2", "KUB", "2026-12-10 08:00:00");
    frmFinal* chart = openResults();
    chart::RadiologyResultsPage& ultrasound = page(chart, frmFinal::kUltrasound);
    ASSERT_EQ(ultrasound.grid->Rows(), 3);
    EXPECT_EQ(ultrasound.grid->TextMatrix(1, 2), "PELVIC");
    EXPECT_EQ(ultrasound.grid->TextMatrix(2, 2), "KUB");
}

TEST_F(RadiologyResultsTest, UltrasoundShowsTheMiddleNameAndAnExamMissingFromTheMasterHasNoReading) {
    hospital.insert("BUILD_FILE..tbCoUltraExam", {{"UltraexamID", "U001"}, {"Description", "WHOLE ABDOMEN"}});
    reading("Ul", "US1", "WHOLE ABDOMEN", "2026-12-09 08:00:00", "Normal liver.");
    reading("Ul", "US2", "KUB", "2026-12-10 08:00:00", "Normal kidneys.");
    // Points US2 at an exam code that has no row in tbCoUltraExam, while US1 keeps one that does.
    connection().execute("UPDATE RADIOLOGY..tbUlResult SET ItemCode = 'U404' WHERE Requestnum = 'US2'");
    frmFinal* chart = openResults();
    chart::RadiologyResultsPage& ultrasound = page(chart, frmFinal::kUltrasound);
    EXPECT_FALSE(ReloadUltrasound);
    click(ultrasound, 1);
    EXPECT_EQ(ultrasound.interpretation->toPlainText(), "Normal liver.");
    // The labels of the three pages sit in one shared array, so ultrasound details are found at
    // their own indexes. Unlike the x-ray list, this one brings the middle name, DIAZ.
    EXPECT_EQ(chart->resultsPage->lblXrayInfo[12]->text(), "OCHOA , LEO DIAZ");
    EXPECT_EQ(chart->resultsPage->lblXrayInfo[17]->text(), "US1");
    click(ultrasound, 2);
    EXPECT_EQ(chart->resultsPage->lblXrayInfo[14]->text(), "KUB");
    // The text "Normal kidneys." is stored, yet the missing master entry keeps it from being
    // shown. The row still counts as chosen, so its name appears and the button is enabled.
    EXPECT_EQ(ultrasound.interpretation->toPlainText(), "");
    EXPECT_TRUE(chart->cmdResultU[2]->isEnabled());
}

TEST_F(RadiologyResultsTest, XrayRefreshEmptiesTheOtherPagesDetailsButKeepsTheirLists) {
    reading("XR", "XR1", "CHEST PA", "2026-12-10 08:00:00");
    reading("CT", "CT1", "CRANIAL CT", "2026-12-10 09:00:00", "No bleed.");
    frmFinal* chart = openResults();
    chart::RadiologyResultsPage& ct = page(chart, frmFinal::kCTScan);
    click(ct, 1);
    // Makes sure that there is a detail to lose; without it the empty label below would show
    // nothing about the refresh.
    ASSERT_EQ(chart->resultsPage->lblXrayInfo[29]->text(), "CT1");
    chart->cmdResultX[0]->click();
    // The x-ray page's refresh clears the labels of the CT page too, but leaves its grid and
    // interpretation text alone.
    EXPECT_EQ(chart->resultsPage->lblXrayInfo[29]->text(), "");
    EXPECT_EQ(ct.grid->TextMatrix(1, 1), "CT1");
    EXPECT_EQ(ct.interpretation->toPlainText(), "No bleed.");
}

TEST_F(RadiologyResultsTest, ViewPrintsTheChosenResultOfEachDepartmentOnItsSectionsForm) {
    // One row for each department: its tab, the table part of the reading, the exact call expected
    // when View is pressed, the viewer's caption and the heading on the form. The number closing
    // the call selects the department, 1 for x-ray, 3 for ultrasound and 2 for CT, which is not
    // the order of this table.
    const struct {
        int tab;
        const char* table;
        const char* call;
        const char* caption;
        const char* section;
    } departments[] = {{frmFinal::kXray, "XR", "STATION..sp_Nurse_Get_RadiologyResults 'R2',1", "Xray Result",
                        "X-RAY SECTION"},
                       {frmFinal::kUltrasound, "Ul", "STATION..sp_Nurse_Get_RadiologyResults 'R2',3",
                        "ULTRASOUND Result", "ULTRASOUND SECTION"},
                       {frmFinal::kCTScan, "CT", "STATION..sp_Nurse_Get_RadiologyResults 'R2',2",
                        "CTSCAN Result", "C.T. SCAN SECTION"}};
    // Without this master entry the ultrasound reading would come back empty, as an exam unknown
    // to the master has no interpretation.
    hospital.insert("BUILD_FILE..tbCoUltraExam", {{"UltraexamID", "U001"}, {"Description", "WHOLE ABDOMEN"}});
    for (const auto& d : departments) {
        reading(d.table, "R1", "FIRST EXAM", "2026-12-10 08:00:00");
        // The apostrophe in the exam name and in the text shows that values survive the trip
        // through SQL: doubled in the statement, single again on the form.
        reading(d.table, "R2", QStringLiteral("%1 O'BRIEN VIEW").arg(d.table), "2026-12-11 08:00:00",
                "Patient's heart is not enlarged.\nIMPRESSION: Normal study.");
    }
    IsNursePrint = true;
    frmFinal* chart = openResults();
    for (const auto& d : departments) {
        SCOPED_TRACE(d.caption);
        chart::RadiologyResultsPage& department = page(chart, d.tab);
        click(department, 2);
        // Cleared after the row click, so the log holds only what the View button sends.
        connection().clearStatementLog();
        ui::Script boxes{viewer()};
        department.buttons[2]->click();
        EXPECT_TRUE(boxes.allShown());
        const QStringList sent = connection().statementLog().mid(1);  // after the print right's check
        // Guards the three indexes read below.
        ASSERT_GE(sent.size(), 3);
        EXPECT_EQ(sent[0], d.call);
        // The delete goes by user and admission, not by department or request, and it comes before
        // the new row is stored. This is what keeps one print row for a nurse and patient however
        // many results she views.
        EXPECT_EQ(sent[1], "DELETE RADIOLOGY..tbRadioResult WHERE UserID = 'N0101' and AdmNum = 'A0001';");
        EXPECT_TRUE(sent[2].startsWith("RADIOLOGY..SPRADIO_ResultPrint 'DELA CRUZ ,JUAN PEREZ','H0001','"))
            << sent[2].toStdString();
        EXPECT_TRUE(sent[2].contains(QStringLiteral("'%1 O''BRIEN VIEW'").arg(d.table)))
            << sent[2].toStdString();
        EXPECT_TRUE(sent[2].contains("'C-R2','N0101','','', '', ''"))
            << "argument 21 blank" << sent[2].toStdString();
        EXPECT_EQ(viewerCaption, d.caption);
        // The form joins the radiologist's name as "OCHOA, LEO", without the space before the
        // comma that the list and details show.
        for (const QString& expected :
             {QString(d.section), QStringLiteral("VORNHALL GENERAL HOSPITAL"),
              QStringLiteral("12 Harbour Road"), QStringLiteral("DELA CRUZ ,JUAN PEREZ"),
              QStringLiteral("%1 O'BRIEN VIEW").arg(d.table),
              QStringLiteral("Patient's heart is not enlarged."), QStringLiteral("IMPRESSION: Normal study."),
              QStringLiteral("OCHOA, LEO")})
            EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n"
                                                    << printed.toStdString();
        EXPECT_FALSE(printed.contains("FIRST EXAM")) << "only the chosen result";
        // A successful print uses up the choice; the nurse has to click a row again before the
        // next one.
        EXPECT_FALSE(department.buttons[2]->isEnabled());
        // A single row even in the second and third round: the ultrasound print has replaced the
        // x-ray's row, and the CT print the ultrasound's.
        EXPECT_EQ(printRows(), QStringList({QStringLiteral("%1 O'BRIEN VIEW/N0101/A0001").arg(d.table)}));
    }
}

TEST_F(RadiologyResultsTest, ThePrintIsOfTheChartsPatientWhateverTheListPointsAt) {
    reading("XR", "XR1", "CHEST PA", "2026-12-10 08:00:00");
    frmFinal* chart = openResults();
    select("A0002", "H0002");  // the nurse clicked another patient in the list meanwhile
    // The address is made different on purpose, so that a print taking it from the selected
    // patient instead of the chart would show it.
    SelectedPatient.PatientAddress = "ELSEWHERE";
    chart::RadiologyResultsPage& xray = page(chart, frmFinal::kXray);
    click(xray, 1);
    ui::Script boxes{viewer()};
    xray.buttons[2]->click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(printed.contains("ELSEWHERE"));
    EXPECT_TRUE(printed.contains("H0001"));
    EXPECT_EQ(CurrentReport, nullptr);
    // The stored row is checked as well as the form, since both must name the chart's patient
    // H0001.
    EXPECT_EQ(hospital.value("RADIOLOGY..tbRadioResult", "HospNum").toString(), "H0001");
    EXPECT_EQ(hospital.value("RADIOLOGY..tbRadioResult", "Address").toString(), HeaderAddress);
}

// Handed another admission, the chart prints none of its results beside a
// header not yet read for it; read, the result carries that patient and address.
TEST_F(RadiologyResultsTest, AResultPrintsThePatientTheHeaderReadForTheChartsAdmission) {
    // The last argument files this reading under the other admission, A0002, which the chart is
    // handed later.
    reading("XR", "XR2", "CHEST PA", "2026-12-10 08:00:00", "Clear.", "A0002");
    connection().execute(
        "UPDATE PATIENT_DATA..tbMaster SET Address = '7 MABINI ST.' WHERE HospNum = 'H0002'");
    frmFinal* chart = openResults();
    chart->OpenAdmission("H0002", "A0002", frmFinal::kResults);  // its header's tick still to come
    chart::RadiologyResultsPage& xray = page(chart, frmFinal::kXray);
    // Refreshes the list for the new admission, so there is a row to click although the header
    // still waits for its tick.
    xray.buttons[0]->click();
    click(xray, 1);
    {
        ui::Script refused{UnreadChartHeader()};
        xray.buttons[2]->click();
        EXPECT_TRUE(refused.allShown());
    }
    // The refusal comes before anything is stored: no print row for either patient.
    EXPECT_EQ(hospital.count("RADIOLOGY..tbRadioResult"), 0);
    // Lets the header be read for A0002; from here the same button prints, with the new patient's
    // name and address.
    tick(chart);
    click(xray, 1);
    ui::Script boxes{viewer()};
    xray.buttons[2]->click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(printed.contains("SANTOS")) << printed.toStdString();
    EXPECT_EQ(hospital.value("RADIOLOGY..tbRadioResult", "Address").toString(), "7 MABINI ST.");
}

TEST_F(RadiologyResultsTest, PrintRightDecidesThePrintButtonAndEveryPressReadsIt) {
    reading("XR", "XR1", "CHEST PA", "2026-12-10 08:00:00");
    frmFinal* chart = openResults();
    chart::RadiologyResultsPage& xray = page(chart, frmFinal::kXray);
    // The rights change while the chart stays open, so the second round passes only if the button
    // reads them again. Without 16 the viewer still opens, but with printing not allowed; with it
    // printAllowed is true.
    for (const char* rights : {"|1|10", "|1|10|16"}) {
        grantRights(rights);
        // Needed in each round, because the print before it disabled the button.
        click(xray, 1);
        ui::Script boxes{viewer()};
        xray.buttons[2]->click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(printAllowed, QString(rights).endsWith("16")) << rights;
    }
}

TEST_F(RadiologyResultsTest, NullPrintFieldsReadAsEmptyAndAnUnknownResultPrintsNothing) {
    reading("XR", "XR1", "CHEST PA", "2026-12-10 08:00:00");
    connection().execute(
        "UPDATE RADIOLOGY..tbXRResult SET RadCode = NULL, Interpretation = NULL, XrayNum = NULL");
    frmFinal* chart = openResults();
    chart::RadiologyResultsPage& xray = page(chart, frmFinal::kXray);
    click(xray, 1);
    {
        ui::Script boxes{viewer()};
        xray.buttons[2]->click();
        EXPECT_TRUE(boxes.allShown());
    }
    // In SQL a NULL does not equal '', so a count of 1 shows that empty strings were stored in
    // place of the NULLs.
    EXPECT_EQ(hospital.count("RADIOLOGY..tbRadioResult", "RadCode = '' AND Interpretation = ''"), 1);

    // The grid keeps its row while the result behind it is gone, as when another user removes it
    // after the list was loaded.
    connection().execute("DELETE FROM RADIOLOGY..tbXRResult");
    click(xray, 1);
    xray.buttons[2]->click();  // nothing found: no box, no window
    EXPECT_EQ(hospital.count("RADIOLOGY..tbRadioResult"), 1) << "the earlier print row stays";
    EXPECT_FALSE(xray.buttons[2]->isEnabled());
}

// The print row is replaced in one transaction: a failure at any of its
// statements leaves the earlier row, tells the nurse, and a retry prints once.
TEST_F(RadiologyResultsTest, AFailedPrintLeavesTheEarlierPrintRowAndARetryPrintsOnce) {
    reading("XR", "XR1", "CHEST PA", "2026-12-10 08:00:00");
    reading("XR", "XR2", "SKULL APL", "2026-12-11 08:00:00");
    frmFinal* chart = openResults();
    chart::RadiologyResultsPage& xray = page(chart, frmFinal::kXray);
    // Prints XR1 first, so that there is an earlier print row for the failures below to spare.
    click(xray, 1);
    {
        ui::Script boxes{viewer()};
        xray.buttons[2]->click();
    }
    // The print-field query and its select come first; then the delete, the call and its insert.
    for (int k : {3, 4, 5}) {
        SCOPED_TRACE(k);
        click(xray, 2);
        // Armed after the row click, so that the click's own read does not use up the count.
        connection().failStatement(k, db::Error("deadlock victim"));
        ui::Script boxes{standardError("deadlock victim")};
        xray.buttons[2]->click();
        EXPECT_TRUE(boxes.allShown());
        // The earlier row has to be there even when the failure comes after the delete, at the
        // call or its insert; only a rollback brings it back.
        EXPECT_EQ(printRows(), QStringList({"CHEST PA/N0101/A0001"}));
        EXPECT_TRUE(xray.buttons[2]->isEnabled()) << "a failed View keeps its button";
    }
    ui::Script boxes{viewer()};
    // Pressed without a new row click: the failed attempts left XR2 chosen and the button enabled.
    xray.buttons[2]->click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(printRows(), QStringList({"SKULL APL/N0101/A0001"}));
}

TEST_F(RadiologyResultsTest, ExitOfTheUltrasoundAndCTPagesIsTheChartsOwn) {
    frmFinal* chart = openResults();
    int exits = 0;
    QObject::connect(chart->cmdExit, &QPushButton::clicked, [&] { ++exits; });
    // Answering No keeps the chart open, so the second page's Exit can be pressed too. The entry
    // is listed twice because each press asks.
    const ui::Script::Entry stay{"Do you want to Exit?", ui::vbYesNo + ui::vbQuestion, "Message", ui::vbNo};
    ui::Script boxes{stay, stay};
    page(chart, frmFinal::kUltrasound).buttons[1]->click();
    page(chart, frmFinal::kCTScan).buttons[1]->click();
    // Both presses arrive at the chart's own cmdExit, so its question and closing exist in one
    // place.
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(chart->cmdResultX[1], nullptr) << "the x-ray page has no Exit";
    EXPECT_EQ(page(chart, frmFinal::kCTScan).buttons[1]->text(), "&Exit");
}

// Needs no fixture, as the call's text is built from the values alone without a connection.
TEST(RadiologyResultsQueries, PrintRowCallQuotesEveryValueAndKeepsTheBlankTwentyFirst) {
    QStringList values;
    for (int n = 1; n <= 24; ++n) values << QStringLiteral("v%1").arg(n);
    // Index 11 is the twelfth argument; its apostrophe must come out doubled. The value v21 at
    // index 20 is given but dropped, and a blank with a space before it stands in its place, so
    // v22 to v24 keep their positions.
    values[11] = "It's clear";
    EXPECT_EQ(
        chart::RadiologyResultsQueries::storePrintRow(values),
        "RADIOLOGY..SPRADIO_ResultPrint 'v1','v2','v3','v4','v5','v6','v7','v8','v9','v10','v11','It''s "
        "clear','v13','v14','v15','v16','v17','v18','v19','v20', '', 'v22','v23','v24'");
}

}  // namespace

namespace {

TEST_F(RadiologyResultsTest, WithoutTheResultObjectTheNurseIsToldAndTheListLoadsAtTheNextVisit) {
    frmFinal* chart = open("A0001", "H0001");
    // Taken away after the chart is open but before the results tab is entered, so the failure
    // falls in the tab's first load.
    NurseResults = nullptr;  // a start-up chain that stopped before it
    {
        ui::Script boxes{standardError("Object variable or With block variable not set")};
        chart->tabSSTab1->setCurrentIndex(frmFinal::kResults);
        EXPECT_TRUE(boxes.allShown());
    }
    // The flag stays set because the load did not finish; clearing it early would leave the list
    // empty on later visits.
    EXPECT_TRUE(ReloadXRay);
}

}  // namespace
