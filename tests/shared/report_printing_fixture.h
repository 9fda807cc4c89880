// A logged-in station whose Reports folder is a scratch folder of the test's
// own templates; the report seams (printer, dialogs) are put back after each test.
#pragma once

#include "platform/report/renderer.h"
#include "platform/report/report_view.h"
#include "shared/report_printing.h"
#include "station_fixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <exception>
#include <functional>

class ReportPrintingTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        report::Report::setReportsFolder(folder.path());
        Company = QStringLiteral("VORNHALL GENERAL HOSPITAL");
        AllowReportPrint = true;
        CurrentReport.reset();
    }

    void TearDown() override {
        CurrentReport.reset();
        AllowReportPrint = true;
        report::Report::setReportsFolder({});
        report::setPrinterFactory({});
        report::ReportView::setPrintDialogHook({});
        report::ReportView::setSaveDialogHook({});
        StationTest::TearDown();
    }

    void writeTemplate(const QString& fileName, const QString& text) {
        QFile out(folder.filePath(fileName));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
    }

    // What a screen's print handler does: its trap ends in the standard message.
    static void inHandlerTrap(const std::function<void()>& printing) {
        try {
            printing();
        } catch (const std::exception& e) {
            Show_Error(e);
        }
    }

    // The PDF's text (pdftotext -layout), its pages split at form feeds.
    static QStringList pdfPages(const QString& path) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
        QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
        return pages;
    }

    QTemporaryDir folder;
};

// Requests of the log book: three parameter fields, a subreport with two.
inline const char* const kRequestLogTemplate = R"(
[report]
title = Request Log
page = letter portrait
margins = 12.7
font = Arial 9

[parameters]
RequestNum text
FromDate date
Remark text

[query main]
SELECT RequestNum, Description, Amount FROM STATION..tbNurseLogBook
WHERE RequestNum = {?RequestNum} ORDER BY TransNum

[page-header height=10]
text 0 0 150 5 : {@Company}
text 0 5 150 5 : Request {?RequestNum} of {?FromDate:mm/dd/yyyy} {?Remark}

[detail height=5]
text 0 0 100 5 : {Description}
text 100 0 40 5 right : {Amount:#,##0.00}

[report-footer height=10]
subreport 0 0 150 5 : Items

[page-footer height=5]
text 0 0 100 5 : Page {#page} of {#pages}

[subreport Items]
[parameters]
ItemID text
Quantity number
[query main]
SELECT Description FROM STATION..tbNurseLogBook WHERE ItemID = {?ItemID}
[detail height=5]
text 0 0 100 5 : Item {Description}
[end]
)";
