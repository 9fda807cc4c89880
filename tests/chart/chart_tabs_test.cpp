/*
 * Checks what happens when a tab of the chart is chosen: whether the user's rights allow it, what
 * it loads, and which controls it offers. The link between the tests and the chart is a set of
 * global Reload flags, which are up when data is due to be read and go down when their tab is let
 * in. Rights, settings, the selected patient and the server date are read from shared state as
 * well, so a test sets them before the step that reads them, often before the chart is opened.
 */
#include "access_keys.h"
#include "chart_fixture.h"
#include "keyboard.h"

#include "shared/report_printing.h"

#include <QCalendarWidget>

#include <QPushButton>
#include <QTabWidget>

using ChartTabsTest = ChartTest;

TEST_F(ChartTabsTest, RefusedTabsGoBackToTheFirstAndKeepTheirReloadFlag) {
    const struct {
        int tab;
        const char* refusal;
        bool* flag;  // the flag the refused tab would have cleared
    } cases[] = {
        {frmFinal::kResults, "Sorry you don't have access right to View Results.", &ReloadXRay},
        {frmFinal::kProfile, "Sorry you don't have access right to Update Patient Profile.", nullptr},
        {frmFinal::kSchedule, "Sorry you don't have access right to Schedule Operation.", &ReloadORSchedule},
    };
    grantRights("|1");
    frmFinal* chart = open("A0001", "H0001");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        // Raises the flags again for each case, so that a flag found up afterwards was left alone
        // by this refusal.
        RequestChartReload(true);
        ui::Script boxes{{c.refusal, ui::vbInformation, "Message"}};
        // The change of tab is handled inside this call, so by the next line the box has been
        // answered and the first tab is back in front.
        chart->tabSSTab1->setCurrentIndex(c.tab);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(chart->tabSSTab1->currentIndex(), frmFinal::kSendRequests);
        if (c.flag != nullptr) EXPECT_TRUE(*c.flag);
    }
}

TEST_F(ChartTabsTest, ResultsLoadOncePerOpeningWhileThePrintRightIsReadAtEveryVisit) {
    frmFinal* chart = open("A0001", "H0001");
    chart->tabSSTab1->setCurrentIndex(frmFinal::kResults);
    EXPECT_FALSE(ReloadXRay);
    EXPECT_TRUE(AllowReportPrint);

    grantRights("|10");
    // Leaving and coming back is needed: choosing the tab that is already in front signals no
    // change.
    chart->tabSSTab1->setCurrentIndex(frmFinal::kSendRequests);
    chart->tabSSTab1->setCurrentIndex(frmFinal::kResults);
    EXPECT_FALSE(AllowReportPrint) << "right 16 withdrawn meanwhile";
}

TEST_F(ChartTabsTest, RefusedResultsLoadAtTheFirstGrantedVisit) {
    grantRights("|1");
    frmFinal* chart = open("A0001", "H0001");
    {
        ui::Script boxes{
            {"Sorry you don't have access right to View Results.", ui::vbInformation, "Message"}};
        chart->tabSSTab1->setCurrentIndex(frmFinal::kResults);
    }
    // The refusal above left the flag up, and that is what makes this visit load the results.
    grantRights("|10");
    chart->tabSSTab1->setCurrentIndex(frmFinal::kResults);
    EXPECT_EQ(chart->tabSSTab1->currentIndex(), frmFinal::kResults);
    EXPECT_FALSE(ReloadXRay);
}

TEST_F(ChartTabsTest, OneShotFlagsClearOnTheirTabsOnly) {
    frmFinal* chart = open("A0001", "H0001");
    const struct {
        int tab;
        bool* flag;
    } cases[] = {{frmFinal::kVitalSigns, &ReloadVitalSigns},
                 {frmFinal::kClinicalSummary, &ReloadConfinements},
                 {frmFinal::kSchedule, &ReloadORSchedule}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        // Read just before the tab's own visit, which shows that the visits earlier in the loop
        // did not lower it.
        EXPECT_TRUE(*c.flag);
        chart->tabSSTab1->setCurrentIndex(c.tab);
        EXPECT_FALSE(*c.flag);
    }
    EXPECT_TRUE(ReloadXRay) << "the results tab was never visited";
}

TEST_F(ChartTabsTest, ResultSubTabsLoadUnderTheirFlagsAndTheLastFourCannotBeChosen) {
    frmFinal* chart = open("A0001", "H0001", frmFinal::kResults);
    const struct {
        int sub;
        bool* flag;
    } cases[] = {{frmFinal::kUltrasound, &ReloadUltrasound},
                 {frmFinal::kCTScan, &ReloadCTScan},
                 {frmFinal::kLaboratory, &ReloadLaboratory},
                 {frmFinal::kHeart, &ReloadHeart}};
    for (const auto& c : cases) {
        chart->tabSSTab2->setCurrentIndex(c.sub);
        EXPECT_FALSE(*c.flag) << c.sub;
    }
    // Qt keeps enabled and visible as separate states of a tab, so both are checked.
    for (int sub : {frmFinal::kRehab, frmFinal::kNuclear, frmFinal::kPulmonary, frmFinal::kNeurology}) {
        EXPECT_FALSE(chart->tabSSTab2->isTabEnabled(sub)) << sub;
        EXPECT_FALSE(chart->tabSSTab2->isTabVisible(sub)) << sub;
    }
    // None of the visits above may lower this flag.
    EXPECT_TRUE(ReloadPT);
}

TEST_F(ChartTabsTest, ViewButtonsFollowTheNursePrintSetting) {
    for (bool nursePrint : {false, true}) {
        // The orders reset at the chart's load reads the settings afresh.
        connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"IsNursePrint", nursePrint}});
        IsNursePrint = nursePrint;
        frmFinal* chart = open("A0001", "H0001");
        // isHidden tells the button's own state. isVisible would also depend on the tabs and the
        // window around it.
        for (QPushButton* view : {chart->cmdResultX[2], chart->cmdResultU[2], chart->cmdCTExit[2]})
            EXPECT_EQ(!view->isHidden(), nursePrint);
        ui::Unload(chart);
        // Carries out pending deferred deletions now, without waiting for an event loop, so that
        // the next pass does not meet the old chart.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ChartTabsTest, CaptionFollowsThePackageOfTheSelectedPatientAtLoad) {
    hospital.insert("BUILD_FILE..tbCoADmPackage", {{"PackageID", "P01"}, {"Package", "NORMAL DELIVERY"}});
    // A name made of blanks counts as no package: A0002 gets the plain caption, just like no
    // patient at all.
    hospital.insert("BUILD_FILE..tbCoADmPackage", {{"PackageID", "P02"}, {"Package", "   "}});
    connection().execute("UPDATE PATIENT_DATA..tbPatient2 SET PackageID = 'P01' WHERE IDNum = 'A0001'");
    connection().execute("UPDATE PATIENT_DATA..tbPatient2 SET PackageID = 'P02' WHERE IDNum = 'A0002'");
    const struct {
        const char* selected;
        const char* caption;
    } cases[] = {{"A0001", "Package Type : NORMAL DELIVERY"},
                 {"A0002", "Clinical Procedure"},
                 {"", "Clinical Procedure"}};
    for (const auto& c : cases) {
        // Set before the form is fetched, because the caption is made when the chart loads.
        SelectedPatient.PatientIdNum = c.selected;
        frmFinal* chart = ui::forms().get<frmFinal>();
        EXPECT_EQ(chart->windowTitle(), c.caption) << c.selected;
        ui::Unload(chart);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ChartTabsTest, ScheduleCalendarStartsOnTheServerDate) {
    // A date away from the fixture's December 2026, set before the chart exists.
    ServerDate = QDateTime(QDate(2027, 1, 20), QTime(14, 0));
    frmFinal* chart = ui::forms().get<frmFinal>();
    EXPECT_EQ(chart->MonthView1->selectedDate(), QDate(2027, 1, 20));
}

// Whichever tab is in front, each letter the chart shows with Alt presses one
// control only: Alt+C brings the Clinical Summary, and Central Supply answers
// to a letter of its own.
TEST_F(ChartTabsTest, EachAccessKeyOfTheChartPressesOneControlOnly) {
    grantRights("|10|11|12");
    frmFinal* chart = open("A0001", "H0001");
    chart->show();
    for (int tab = 0; tab < chart->tabSSTab1->count(); ++tab) {
        chart->tabSSTab1->setCurrentIndex(tab);
        // Compared with an empty list, so a failure prints the clashing keys along with the tab
        // they were found on.
        EXPECT_EQ(accessKeyClashes(chart), QStringList()) << chart->tabSSTab1->tabText(tab).toStdString();
    }
    // Starts from another tab, so that arriving at the Clinical Summary can only be the work of
    // the key.
    chart->tabSSTab1->setCurrentIndex(frmFinal::kSendRequests);
    ASSERT_NO_FATAL_FAILURE(focusOn(chart->txtPatient));
    pressAccessKey(Qt::Key_C);
    EXPECT_EQ(chart->tabSSTab1->currentIndex(), frmFinal::kClinicalSummary);
}
