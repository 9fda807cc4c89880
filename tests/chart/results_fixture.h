// A chart on its results tab with the program's own report templates; the
// viewer a print opens is answered by rendering its pages and reading them back.
#pragma once

#include "chart_fixture.h"
#include "pdf_text.h"
#include "program_folder.h"

#include "chart/tabs/laboratory_results_page.h"
#include "chart/tabs/radiology_results_page.h"
#include "platform/report/report.h"
#include "shared/report_printing.h"

#include <QTabWidget>

// Gives the result-page tests a chart opened on its results tab, a letterhead, a doctor D21 and a
// way to read what a print produces. A test inserts its rows, opens the chart, hands viewer() to a
// ui::Script and then sets off the print. The viewer's callback renders the current report and
// leaves its text and caption in the members, which the test reads afterwards.
class ResultsTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        Company = QStringLiteral("VORNHALL GENERAL HOSPITAL");
        // The two trailing blanks belong to the value: the heart tests compare a report parameter
        // with Address1 as it stands.
        Address1 = QStringLiteral("12 Harbour Road, Vornhall  ");
        AllowReportPrint = true;
        hospital.insert(
            "BUILD_FILE..tbCoDoctor",
            {{"DoctorID", "D21"}, {"LastName", "OCHOA"}, {"FirstName", "LEO"}, {"MiddleName", "DIAZ"}});
    }
    // The reports folder is set through a static call, so it would outlast the test if it were not
    // reset here.
    void TearDown() override {
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ChartTest::TearDown();
    }

    frmFinal* openResults(const QString& idNum = QStringLiteral("A0001"),
                          const QString& hospNum = QStringLiteral("H0001")) {
        frmFinal* chart = open(idNum, hospNum);
        chart->tabSSTab1->setCurrentIndex(frmFinal::kResults);
        return chart;
    }

    // A department's reading of a request (the table's short name: XR, Ul, CT).
    void reading(const QString& department, const QString& request, const QString& exam, const QString& taken,
                 const QString& interpretation = QStringLiteral("Both lung fields are clear."),
                 const QString& idNum = QStringLiteral("A0001")) {
        // The department completes the table's name, so "XR" writes to RADIOLOGY..tbXRResult.
        // Request "R1" gets the film number "F-R1" and the control number "C-R1".
        hospital.insert("RADIOLOGY..tb" + department + "Result", {{"Requestnum", request},
                                                                  {"IDNum", idNum},
                                                                  {"ItemCode", "U001"},
                                                                  {"Examination", exam},
                                                                  {"TransDate", taken},
                                                                  {"ResultDate", taken},
                                                                  {"RadiologistID", "D21"},
                                                                  {"Interpretation", interpretation},
                                                                  {"XrayNum", "F-" + request},
                                                                  {"ControlNum", "C-" + request}});
    }

    // The viewer as a script entry: its report is rendered and its text kept in `printed`.
    ui::Script::Entry viewer() {
        // The counter gives each rendering its own name, chart-1 and then chart-2, while the
        // members keep the last viewer's values.
        return ui::Script::dialog(QStringLiteral("frmReportViewer"), [this](QDialog& dialog) {
            viewerCaption = dialog.windowTitle();
            printAllowed = AllowReportPrint;
            printed = RenderedText(RunCurrentReport(), QStringLiteral("chart-%1").arg(++viewers));
            return int(QDialog::Rejected);
        });
    }

    static ui::Script::Entry standardError(const QString& description) {
        return {description + "\n\nPlease notify your IT department.", ui::vbInformation, "Notification"};
    }

    QString printed, viewerCaption;
    bool printAllowed = false;
    int viewers = 0;
};
