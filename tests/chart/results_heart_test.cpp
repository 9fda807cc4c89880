// The heart-station result page: its list, and each exam printed on the forms
// its letter names, a package exam by exam.
#include "results_fixture.h"
#include "unread_header.h"

#include "chart/tabs/heart_results_page.h"
#include "chart/tabs/heart_results_queries.h"
#include "platform/ui/flex_grid.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Checks how an exam's form letter leads to printed reports, first in the query class alone and
// then through the page. Rows go into the heart-station table, the list loads when heart() shows
// the tab, and a row click enables View. view() runs that sequence and expects a given number of
// viewers, each of which adds its caption, text and parameters to three lists. Tests read those
// lists after view() returns, and the next call empties them.
class HeartResultsTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "VORNHALL GENERAL HOSPITAL"}});
    }
    // The package argument holds the request number of the package that the exam belongs to; left
    // null, the exam stands alone and gets a row of its own in the list.
    void exam(const QString& request, const QString& form, const QString& name, const db::Value& package = {},
              const QString& idNum = QStringLiteral("A0001")) {
        hospital.insert("RADIOLOGY..tbHSResult", {{"Requestnum", request},
                                                  {"IDNum", idNum},
                                                  {"Examination", name},
                                                  {"FormType", form},
                                                  {"PackageRequest", package},
                                                  {"TransDate", "2026-12-11 10:00:00"},
                                                  {"AttendingDoctor", "Dr. ANA REYES"},
                                                  {"CardiologistID", "D21"},
                                                  {"Findings", "Findings of " + name},
                                                  {"Impression", "Impression of " + name}});
    }
    // Showing the tab is what loads the list, so rows have to be inserted first. A later call
    // finds the tab already current and QTabWidget signals no change, so it only returns the page.
    chart::HeartResultsPage& heart(frmFinal* chart) {
        chart->tabSSTab2->setCurrentIndex(frmFinal::kHeart);
        return *chart->resultsPage->heartPage;
    }
    // Answers each viewer a print opens, keeping its caption and its text.
    ui::Script::Entry eachViewer() {
        // Unlike the base's viewer(), this appends, since one View may open several reports. The
        // parameters are copied while the viewer is up, before the next report sets its own.
        return ui::Script::dialog("frmReportViewer", [this](QDialog& dialog) {
            captions << dialog.windowTitle();
            pages << RenderedText(RunCurrentReport(), QStringLiteral("heart-%1").arg(captions.size()));
            params << ReportParams;
            return int(QDialog::Rejected);
        });
    }
    // The row is clicked before View because a disabled QPushButton ignores click(). The rows of
    // the list count from 1, below the heading. With no viewers expected, the script stays empty
    // and the lists must end up empty too.
    void view(chart::HeartResultsPage& page, int row, int viewers) {
        page.mshflexHeart->setRow(row);
        page.mshflexHeart_Click();
        captions.clear();
        pages.clear();
        params.clear();
        ui::Script boxes;
        for (int n = 0; n < viewers; ++n) boxes.expect(eachViewer());
        page.cmdExitResultE[2]->click();
        EXPECT_TRUE(boxes.allShown());
    }

    // The lists run in step: the same index in each belongs to the same viewer.
    QStringList captions, pages;
    QList<ReportParamArray> params;
};

// The match is exact, so "A " and "a" name no form. C and F share their two carotid forms, and H
// and M share one. Joining the forms with a bar checks their order as well as their names.
TEST(HeartResultsQueries, EachLetterNamesItsFormsInPrintOrder) {
    const struct {
        const char* letter;
        const char* forms;
    } cases[] = {{"A", "Exam_2DEcho_Adult:Echocardiographic Report"},
                 {"B", "AbdominalAorta2:Abdominal Aorta Examination"},
                 {"C", "Carotid:Carotid Examination|Carotid2:Carotid Examination"},
                 {"F", "Carotid:Carotid Examination|Carotid2:Carotid Examination"},
                 {"D", "ArterialLower:Arterial Lower Evaluation|ArterialLower2:Arterial Duplex Scan"},
                 {"E", "ArterialUpper:Arterial Evaluation|ArterialUpper2:Arterial Duplex Scan"},
                 {"G", "RenalArtery:Renal Artery Duplex Scan"},
                 {"H", "Transcranial:Transcranial Ultrasonography"},
                 {"M", "Transcranial:Transcranial Ultrasonography"},
                 {"I", "ResultECG:ECG Examination"},
                 {"J", "Exam_Hemodynamic:Hemodynamic Cardiovascular Laboratory"},
                 {"K", "VenousUpper:Venous Upper Examination"},
                 {"L", "VenousLower:VenousLower"},
                 {"N", ""},
                 {"T", ""},
                 {"A ", ""},
                 {"a", ""},
                 {"", ""}};
    for (const auto& c : cases) {
        QStringList forms;
        for (const chart::HeartReport& r : chart::HeartResultsQueries::reports(c.letter))
            forms << r.templateName + ":" + r.caption;
        EXPECT_EQ(forms.join('|'), c.forms) << c.letter;
    }
}

// HS9 names HS2 as its package and so gets no row, which leaves the heading and two exams.
TEST_F(HeartResultsTest, TheListAndARowsDetails) {
    exam("HS1", "I", "12-LEAD ECG");
    exam("HS2", "C", "CAROTID DUPLEX SCAN");
    exam("HS9", "I", "PART OF A PACKAGE", "HS2");
    frmFinal* chart = openResults();
    chart::HeartResultsPage& page = heart(chart);
    EXPECT_FALSE(ReloadHeart);
    ASSERT_EQ(page.mshflexHeart->Rows(), 3) << "a package's exams stay inside it";
    EXPECT_EQ(page.mshflexHeart->TextMatrix(0, 5), "FORM ");
    EXPECT_EQ(page.mshflexHeart->TextMatrix(2, 2), "CAROTID DUPLEX SCAN");
    EXPECT_FALSE(page.cmdExitResultE[2]->isEnabled());
    page.mshflexHeart->setRow(2);
    page.mshflexHeart_Click();
    EXPECT_EQ(page.lblHEart[6]->text(), "HS2");
    EXPECT_EQ(page.lblHEart[9]->text(), "CAROTID DUPLEX SCAN");
    EXPECT_EQ(page.lblHEart[10]->text(), "Dr. ANA REYES");
    EXPECT_EQ(page.lblHEart[11]->text(), "LEO DIAZ OCHOA, MD");
    EXPECT_TRUE(page.cmdExitResultE[2]->isEnabled());
    // The second button is Refresh. It drops the selection, so a row has to be clicked again
    // before anything can be printed.
    page.cmdExitResultE[1]->click();
    EXPECT_FALSE(page.cmdExitResultE[2]->isEnabled()) << "Refresh disables View";
    EXPECT_EQ(page.lblHEart[6]->text(), "");
}

TEST_F(HeartResultsTest, NoExamsDisableTheList) {
    frmFinal* chart = openResults();
    EXPECT_FALSE(heart(chart).mshflexHeart->isEnabled());
    EXPECT_EQ(heart(chart).mshflexHeart->Rows(), 2);
}

// The fourteen letters become requests HS10 to HS23. Starting at 10 gives them all two digits, so
// they sort as text in the order of the letters and letter n stands in row n + 1.
TEST_F(HeartResultsTest, EveryLetterPrintsOnItsFormsAndANOrAnUnknownLetterNothing) {
    const char* const letters = "ABCDEFGHIJKLMN";
    for (int n = 0; letters[n] != '\0'; ++n)
        exam(QStringLiteral("HS%1").arg(10 + n), QString(QChar(letters[n])),
             QStringLiteral("EXAM %1").arg(letters[n]));
    frmFinal* chart = openResults();
    chart::HeartResultsPage& page = heart(chart);
    for (int n = 0; letters[n] != '\0'; ++n) {
        const QString letter = QString(QChar(letters[n]));
        SCOPED_TRACE(letter.toStdString());
        const auto forms = chart::HeartResultsQueries::reports(letter);
        // The expected forms come from the same mapping the page is checked against, so this test
        // covers the page and the templates; the mapping itself is pinned by the query test. For N
        // the list is empty and no viewer may open.
        view(page, n + 1, int(forms.size()));
        ASSERT_EQ(captions.size(), qsizetype(forms.size()));
        for (std::size_t f = 0; f < forms.size(); ++f) {
            EXPECT_EQ(captions[qsizetype(f)], forms[f].caption);
            for (const QString& expected :
                 {QStringLiteral("VORNHALL GENERAL HOSPITAL"), QStringLiteral("HEART STATION"),
                  QStringLiteral("EXAM ") + letter, QStringLiteral("DELA CRUZ"),
                  QStringLiteral("LEO DIAZ OCHOA, MD")})
                EXPECT_TRUE(pages[qsizetype(f)].contains(expected))
                    << forms[f].templateName.toStdString() << " lacks " << expected.toStdString() << "\n"
                    << pages[qsizetype(f)].toStdString();
        }
        // View is disabled again after a print, which is why view() clicks the row anew each time.
        EXPECT_FALSE(page.cmdExitResultE[2]->isEnabled());
    }
}

// The package has no letter of its own. Of its three exams, A prints one form, X none and "I "
// one, so two viewers open. The ECG prints despite the blank after its letter, which the mapping
// alone would not accept.
TEST_F(HeartResultsTest, APackagePrintsEachOfItsExamsTheEchoWithTheViewsParameters) {
    exam("HS5", "", "CARDIAC WORK-UP PACKAGE");
    exam("HS6", "A", "2D ECHO", "HS5");
    exam("HS7", "X", "SOMETHING ELSE", "HS5");
    exam("HS8", "I ", "12-LEAD ECG", "HS5");
    frmFinal* chart = openResults();
    chart::HeartResultsPage& page = heart(chart);
    view(page, 1, 2);
    EXPECT_EQ(captions, QStringList({"Echocardiographic Report", "ECG Examination"}));
    ASSERT_EQ(params.size(), 2);
    // The echo takes 15 parameters, with the request number at both 1 and 14, whereas the ECG
    // takes the request number alone.
    EXPECT_EQ(params[0].size(), 15);
    EXPECT_EQ(params[0][0].toString(), Address1);
    EXPECT_EQ(params[0][1].toString(), "HS6");
    EXPECT_EQ(params[0][2].toString(), "DELA CRUZ ,JUAN PEREZ");
    EXPECT_EQ(params[0][14].toString(), "HS6");
    EXPECT_TRUE(pages[0].contains("Findings of 2D ECHO"));
    EXPECT_EQ(params[1], ReportParamArray({db::Value("HS8")}));
}

// Handed another admission, the chart prints none of its results beside a
// header not yet read for it (blanks, or the address of the patient before);
// read, the form carries that patient, address and all.
TEST_F(HeartResultsTest, AFormPrintsThePatientTheHeaderReadForTheChartsAdmission) {
    // The letter A is used because the echo is handed the patient's name and address as
    // parameters, where a header not yet read would show.
    exam("HS9", "A", "2D ECHO", {}, QStringLiteral("A0002"));
    connection().execute(
        "UPDATE PATIENT_DATA..tbMaster SET Address = '7 MABINI ST.' WHERE HospNum = 'H0002'");
    frmFinal* chart = openResults();
    chart->OpenAdmission("H0002", "A0002", frmFinal::kResults);  // its header's tick still to come
    chart::HeartResultsPage& page = heart(chart);
    // Refresh reads the list for the admission just opened, and the row click then enables View,
    // so the refusal below comes from the unread header and not from a disabled button.
    page.cmdExitResultE[1]->click();
    page.mshflexHeart->setRow(1);
    page.mshflexHeart_Click();
    {
        ui::Script refused{UnreadChartHeader()};
        page.cmdExitResultE[2]->click();
        EXPECT_TRUE(refused.allShown());
    }
    // The tick lets the chart read its header; the same exam, refused a moment ago, must now
    // print.
    tick(chart);
    view(page, 1, 1);
    ASSERT_EQ(params.size(), 1);
    // This local list hides the fixture's member of the same name. The values are looked up by
    // content, so their positions among the parameters do not matter here.
    QStringList printed;
    for (const db::Value& value : params[0]) printed << value.toString();
    EXPECT_TRUE(printed.contains("SANTOS ,JUAN PEREZ")) << printed.join('|').toStdString();
    EXPECT_TRUE(printed.contains("7 MABINI ST.")) << printed.join('|').toStdString();
}

}  // namespace
