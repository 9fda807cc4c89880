/*
 * Runs whole reports from template text to printed pages and checks the text read back from the
 * PDF. The fixture creates an empty census table and writes a template; a test then admits
 * patients, loads the report, sets its parameters and runs it against the connection. The
 * resulting document is exported, printed or examined directly. Expected page counts follow from
 * the band heights in the templates, so a changed height can move a test's page breaks. Later
 * tests add subreports, printing through a replaceable printer factory, and the sample report that
 * ships with the program.
 */
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/report/renderer.h"
#include "platform/report/report_view.h"
#include "program_folder.h"
#include "report_helpers.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace report::testing {
namespace {

// Heights and positions are in millimetres. The order of the three parameters matters, because
// tests pass values by position. The IS NULL test in the query makes an unset Station select all
// stations, and the brackets around {?Nurse} let a test see that an empty value printed nothing.
const char* kCensus = R"([report]
title = Test Census
page = letter portrait
margins = 10
font = Arial 9

[parameters]
Station text
AsOf date
Nurse text

[query main]
SELECT Station, Patient, Amount, Admitted FROM STATION..tbCensus
WHERE {?Station} IS NULL OR Station = {?Station}
ORDER BY Station, Patient

[report-header height=14]
text 0 0 195 6 center bold size=12 : {@Company}
text 0 7 195 5 center : Census as of {?AsOf:mm/dd/yyyy} by [{?Nurse}]

[page-header height=6]
text 0 0 60 5 bold : Patient
text 60 0 40 5 bold right : Amount
text 110 0 60 5 bold : Admitted

[group-header Station key=Station height=6 repeat]
text 0 0 100 5 bold : Station {Station}

[detail height=10]
text 0 0 60 5 : {Patient}
text 60 0 40 5 right : {Amount:#,##0.00}
text 110 0 60 5 : {Admitted:mm/dd/yyyy hh:mm AM/PM}

[group-footer Station height=7]
text 0 0 60 5 : Total for {Station}: {count} patients
text 60 0 40 5 right : {sum(Amount):#,##0.00}

[report-footer height=7]
text 0 0 60 5 bold : Grand total
text 60 0 40 5 right bold : {sum(Amount)}

[page-footer height=6]
text 0 0 195 5 right : Page {#page} of {#pages}
)";

class ReportRun : public ReportFixture {
protected:
    ReportRun() {
        // The table is made through the SQLite backend directly, so its name has one dot here,
        // while rows and report queries go through the connection and use the two-dot form
        // STATION..tbCensus.
        native(
            QStringLiteral("CREATE TABLE STATION.tbCensus (Station varchar(20) COLLATE TSQL, "
                           "Patient varchar(50) COLLATE TSQL, Amount money, Admitted datetime)"));
        writeTemplate(QStringLiteral("Census.rpt"), QString::fromUtf8(kCensus));
    }
    // count rows for the station, amounts 1,000.25 apiece.
    void admit(const QString& station, int count) {
        // The number is padded to three digits so that sorting by name keeps the order of
        // admission: A000, A001, up to A029 for thirty rows. Station and patient are quoted
        // because one test uses a station with an apostrophe. Both go into a single arg call,
        // which does not look for place markers inside the text it has just inserted.
        for (int i = 0; i < count; ++i)
            exec(QStringLiteral("INSERT INTO STATION..tbCensus (Station, Patient, Amount, Admitted) "
                                "VALUES (%1, %2, 1000.25, '2026-03-09T14:05:00')")
                     .arg(db::quote(station),
                          db::quote(QStringLiteral("Patient %1%2").arg(station).arg(i, 3, 10, QChar(u'0')))));
    }
    Report census(const QVector<db::Value>& parameters = {}) {
        // The template is read from the folder on each call, so a test that rewrites Census.rpt
        // before calling this gets its own version.
        Report r = Report::load(QStringLiteral("Census.rpt"));
        r.setGlobal(QStringLiteral("Company"), QStringLiteral("St. Luke's Medical Center"));
        r.setParameters(parameters);
        return r;
    }
};

TEST_F(ReportRun, GroupsSumsAndPagesReadBackFromThePdf) {
    admit(QStringLiteral("A"), 30);
    admit(QStringLiteral("B"), 20);
    const Document doc = census().run(*conn);
    const QStringList pages = pdfPages(doc);
    // The bands add up to 547 mm: fifty rows at 10, the report header 14, two group headers 12,
    // two group footers 14 and the grand total 7. Two pages of 279.4 mm, each less 12 for its page
    // header and footer, hold at most 534.8 even before margins, so a third is needed.
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < pages.size(); ++i) {
        // pdftotext keeps columns apart with runs of spaces whose length depends on the layout, so
        // the patterns accept any run.
        EXPECT_TRUE(pages[i].contains(QRegularExpression(QStringLiteral("Patient\\s+Amount\\s+Admitted"))))
            << "header on page " << i + 1;
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Page %1 of 3").arg(i + 1)));
    }
    const QString all = pages.join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("St. Luke's Medical Center")));
    // Thirty amounts of 1,000.25 make 30,007.50 and twenty make 20,005.00. Each group's sum starts
    // afresh, while the report footer's sum covers both, 50,012.50, and prints with separators
    // although its placeholder gives no format.
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Total for A: 30 patients\\s+30,007.50"))));
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Total for B: 20 patients\\s+20,005.00"))));
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Grand total\\s+50,012.50"))));
    EXPECT_TRUE(
        all.contains(QRegularExpression(QStringLiteral("Patient A000\\s+1,000.25\\s+03/09/2026 02:05 PM"))));
}

TEST_F(ReportRun, AGroupRunningOntoANewPageRepeatsItsHeader) {
    admit(QStringLiteral("A"), 30);
    const Document doc = census().run(*conn);
    const QStringList pages = pdfPages(doc);
    // Thirty rows of 10 mm need 300 mm, more than a letter page's 279.4, so the group has to
    // break.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Station A")));
    // The repeated header on the second page adds no second entry, and page counts from 0, unlike
    // the printed page number.
    ASSERT_EQ(doc.groups.size(), 1u);
    EXPECT_EQ(doc.groups[0].title, QStringLiteral("A"));
    EXPECT_EQ(doc.groups[0].page, 0);
}

TEST_F(ReportRun, AKeptTogetherGroupStartsOnTheNextPage) {
    QString text = QString::fromUtf8(kCensus);
    // The search text must match the group line in kCensus exactly. If that line is edited and
    // this one is not, nothing is replaced and the test runs without keep-together.
    text.replace(QStringLiteral("key=Station height=6 repeat"),
                 QStringLiteral("key=Station height=6 keep-together"));
    writeTemplate(QStringLiteral("Census.rpt"), text);
    admit(QStringLiteral("A"), 15);
    // A takes 163 mm with its header and footer and B takes 113. With the report header and the
    // page bands that is 302 mm, over the 279.4 of a page, so B moves as a whole rather than
    // splitting.
    admit(QStringLiteral("B"), 10);  // fits on a page, but not below A
    const Document doc = census().run(*conn);
    ASSERT_EQ(doc.groups.size(), 2u);
    EXPECT_EQ(doc.groups[1].page, 1);
    const QStringList pages = pdfPages(doc);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Station B")));
}

TEST_F(ReportRun, ParametersFillTheQueryAndTheTextInOrder) {
    admit(QStringLiteral("A"), 2);
    admit(QStringLiteral("O'B"), 3);
    struct Case {
        QVector<db::Value> values;
        qsizetype patients;
        QString heading;
    };
    const QDateTime day(QDate(2026, 3, 9), QTime(0, 0));
    // With no values, Station is null and both stations count, 2 + 3 = 5 patients. The second case
    // also proves that an apostrophe survives the trip into the query. An unset date leaves two
    // spaces in the heading, which read back as one. The last case passes two values more than
    // there are parameters, and they change nothing.
    const Case cases[] = {
        {{}, 5, QStringLiteral("Census as of by []")},
        {{db::Value("O'B")}, 3, QStringLiteral("Census as of by []")},
        {{db::Value("A"), db::Value(day)}, 2, QStringLiteral("Census as of 03/09/2026 by []")},
        {{db::Value("A"), db::Value(day), db::Value("RN Cruz"), db::Value("extra"), db::Value(9)},
         2,
         QStringLiteral("Census as of 03/09/2026 by [RN Cruz]")},
    };
    for (const Case& c : cases) {
        const QString all = pdfPages(census(c.values).run(*conn)).join(u'\n');
        EXPECT_TRUE(all.contains(c.heading)) << all.toStdString();
        // The three digits at the end keep the column heading Patient and the totals line out of
        // the count.
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Patient \\S+\\d{3}"))), c.patients)
            << all.toStdString();
    }
    // The last case ran for station A, so the newest logged statement must hold that value as a
    // quoted literal in place of the placeholder.
    EXPECT_TRUE(conn->statementLog().last().contains(QStringLiteral("Station = 'A'")));
}

TEST_F(ReportRun, ARefusedValueLeavesTheReportAsItWas) {
    Report r = census({db::Value("A")});
    // The new Station is acceptable and only the date fails, so finding A afterwards shows that no
    // value is stored until all have been converted.
    EXPECT_THROW(r.setParameters({db::Value("B"), db::Value("not a date")}), db::Error);
    EXPECT_EQ(r.parameters()[0], db::Value("A"));
}

TEST_F(ReportRun, MissingTemplateAndFailingQueryReachTheCaller) {
    EXPECT_THROW(Report::load(QStringLiteral("NoSuch.rpt")), db::Error);
    // Armed after the fixture's own set-up, so the report's query is the statement that fails. Its
    // description must arrive unchanged.
    conn->failStatement(1, db::Error(QStringLiteral("Invalid object name 'tbCensus'.")));
    try {
        census().run(*conn);
        FAIL() << "the failing query did not reach the caller";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Invalid object name 'tbCensus'."));
    }
}

TEST_F(ReportRun, TemplatesAreFoundWithoutRegardToCaseOrTheWindowsFolder) {
    // The fixture wrote the file as Census.rpt, so a match here cannot rely on a file system that
    // ignores case. name() gives the template's title, not its file name.
    EXPECT_EQ(Report::load(QStringLiteral("CENSUS.RPT")).name(), QStringLiteral("Test Census"));
    // Of a Windows path, the file name decides: this folder need not exist for the template to be
    // found in the reports folder.
    const QString windowsPath = QStringLiteral("C:\\Ward\\Reports\\census.Rpt");
    EXPECT_EQ(Report::load(windowsPath).name(), QStringLiteral("Test Census"));
    EXPECT_EQ(Report::load(folder.filePath(QStringLiteral("census.rpt"))).name(),
              QStringLiteral("Test Census"));
}

TEST_F(ReportRun, AnEmptyResultStillPrintsItsHeadingsOnOnePage) {
    const QStringList pages = pdfPages(census().run(*conn));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1 of 1")));
    // The sum over no rows prints as 0.00, not as a blank.
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("Grand total\\s+0.00"))));
}

TEST_F(ReportRun, WrappedTextGrowsItsBand) {
    writeTemplate(QStringLiteral("Notes.rpt"), QStringLiteral(R"([query main]
SELECT Patient FROM STATION..tbCensus
[detail height=5]
text 0 0 30 5 wrap : {Patient} {Patient} {Patient} {Patient}
text 40 0 30 5 : after
)"));
    admit(QStringLiteral("A"), 2);
    const Document doc = Report::load(QStringLiteral("notes.rpt")).run(*conn);
    const std::vector<Item> items = doc.pageItems(0);
    // Two rows of two texts, stored row by row: items 0 and 1 belong to the first row, 2 and 3 to
    // the second.
    ASSERT_EQ(items.size(), 4u);
    const QRectF wrapped = std::get<TextItem>(items[0]).rect;
    // 5 mm is the height the template gives the band, so anything above it is growth. The
    // comparison below allows one twip for rounding.
    EXPECT_GT(wrapped.height(), 5 * kTwipsPerMm);
    // the second row starts below the first row's wrapped text
    EXPECT_GE(std::get<TextItem>(items[2]).rect.top(), wrapped.bottom() - 1);
}

TEST_F(ReportRun, ASubreportRunsWithItsOwnParametersBelowItsBand) {
    // Report and subreport each declare a parameter called Station. The test gives them different
    // values, so a value leaking from one to the other would change the figures.
    writeTemplate(QStringLiteral("Bill.rpt"), QStringLiteral(R"([parameters]
Station text
[query main]
SELECT count(*) AS N FROM STATION..tbCensus WHERE Station = {?Station}
[report-header height=6]
text 0 0 80 5 : Patients {N}
subreport 10 0 100 0 : Fees
[report-footer height=6]
text 0 0 80 5 : End of bill
[subreport Fees]
[parameters]
Station text
[query main]
SELECT Patient, Amount FROM STATION..tbCensus WHERE Station = {?Station} ORDER BY Patient
[detail height=5]
text 0 0 40 5 : {Patient}
text 40 0 30 5 right : {Amount:#,##0.00}
[report-footer height=5]
text 0 0 40 5 : Fees {sum(Amount)}
[end]
)"));
    admit(QStringLiteral("A"), 2);
    admit(QStringLiteral("B"), 3);
    Report bill = Report::load(QStringLiteral("Bill.rpt"));
    bill.setParameters({db::Value("A")});
    // subreport returns the bill's own subreport, found without regard to case, so the value set
    // here is the one that run uses. It has to be set before run.
    bill.subreport(QStringLiteral("fees")).setParameters({db::Value("B")});
    EXPECT_THROW(bill.subreport(QStringLiteral("Nope")), db::Error);
    const QString text = pdfPages(bill.run(*conn)).join(u'\n');
    // Dots match line breaks here, so one pattern checks the order down the page: the count for A,
    // then B's three patients and their 3,000.75, then the footer. The subreport thus pushes the
    // report's footer below it.
    const QRegularExpression order(
        QStringLiteral("Patients 2.*Patient B000\\s+1,000.25.*Patient B002.*Fees 3,000.75.*End of bill"),
        QRegularExpression::DotMatchesEverythingOption);
    EXPECT_TRUE(text.contains(order)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Patient A000")));
}

// A subreport's groups behave as the report's own: a group that runs onto a
// new page prints its header (the subreport's column headings) again there.
TEST_F(ReportRun, ASubreportGroupRunningOntoANewPageRepeatsItsHeader) {
    // The main query yields a single row just to carry the subreport. Its group is marked
    // keep-together and repeat, yet thirty rows and the 12 mm header need 312 mm, more than a
    // page, so it must split in spite of keep-together and print its header again.
    writeTemplate(QStringLiteral("Ledger.rpt"), QStringLiteral(R"([query main]
SELECT 1 AS Part
[report-header height=6]
text 0 0 80 5 : Ledger
subreport 0 0 190 0 : Lines
[page-footer height=6]
text 0 0 195 5 right : Page {#page} of {#pages}
[subreport Lines]
[query main]
SELECT Station, Patient, Amount FROM STATION..tbCensus ORDER BY Station, Patient
[group-header Station key=Station height=12 keep-together repeat]
text 0 0 100 5 bold : Station {Station}
text 0 6 60 5 bold : Patient
text 60 6 40 5 bold right : Amount
[detail height=10]
text 0 0 60 5 : {Patient}
text 60 0 40 5 right : {Amount:#,##0.00}
[end]
)"));
    admit(QStringLiteral("A"), 30);
    const Document doc = Report::load(QStringLiteral("Ledger.rpt")).run(*conn);
    const QStringList pages = pdfPages(doc);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("Station A"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Patient\\s+Amount"))));
    }
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Patient A029")));
}

// The printer factory outlasts a test, so it is cleared on the way out, even when an assertion has
// ended the test early.
class PrinterSeam : public ReportRun {
protected:
    ~PrinterSeam() override { setPrinterFactory({}); }
};

TEST_F(PrinterSeam, DirectPrintGoesToTheDefaultPrinterWithoutADialog) {
    admit(QStringLiteral("A"), 30);
    const QString path = pdfPath(QStringLiteral("printed.pdf"));
    // Stands in for the default printer with one that writes a PDF. The path is captured by value,
    // so the stored function does not depend on this test's local variable.
    setPrinterFactory([path] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return printer;
    });
    printDirect(census().run(*conn));
    const QStringList pages = pdfText(path);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 2 of 2")));
}

TEST_F(PrinterSeam, WithNoPrinterInstalledDirectPrintSaysSo) {
    // An empty factory brings back the real default printer, so this case can be tested only on a
    // machine without one.
    setPrinterFactory({});  // the real default printer: the test machine has none
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    try {
        printDirect(census().run(*conn));
        FAIL() << "printing without a printer said nothing";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("No printer is installed")));
    }
}

// The shipped sample shows every kind of section against its own tables.
TEST_F(ReportRun, TheSampleCensusRendersEverySection) {
    // Replaces the scratch folder set by the fixture, whose destructor clears the setting again.
    Report::setReportsFolder(ProgramReportsFolder());
    native(QStringLiteral(
        "CREATE TABLE STATION.tbSampleCensus (Station varchar(20) COLLATE TSQL, RoomNo varchar(10) "
        "COLLATE TSQL, PatientName varchar(60) COLLATE TSQL, Diagnosis varchar(200) COLLATE TSQL, "
        "Admitted datetime, Deposit money, Balance money)"));
    // Rooms 200 to 239 are on the second floor and the remaining thirty on the third. The day is 1
    // + i % 9, which stays between 1 and 9 and so fits behind the fixed 0 in the date.
    for (int i = 0; i < 70; ++i)
        exec(QStringLiteral(
                 "INSERT INTO STATION..tbSampleCensus VALUES ('%1', '%2', 'DELA CRUZ, JUAN %3', "
                 "'Community-acquired pneumonia, moderate risk, for chest x-ray and sputum culture', "
                 "'2026-03-0%4T08:30:00', 5000, %5)")
                 .arg(i < 40 ? QStringLiteral("2ND FLOOR") : QStringLiteral("3RD FLOOR"))
                 .arg(200 + i)
                 .arg(i)
                 .arg(1 + i % 9)
                 .arg(1234.5 + i));
    Report sample = Report::load(QStringLiteral("sample_census.RPT"));
    sample.setGlobal(QStringLiteral("Company"), QStringLiteral("St. Luke's Medical Center"));
    sample.setGlobal(QStringLiteral("Address"), QStringLiteral("279 E. Rodriguez Sr. Ave., Quezon City"));
    sample.setParameters({db::Value(QDateTime(QDate(2026, 3, 10), QTime(7, 0)))});
    const Document doc = sample.run(*conn);
    const QStringList pages = pdfPages(doc);
    ASSERT_GE(pages.size(), 2);
    const QString all = pages.join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("279 E. Rodriguez Sr. Ave., Quezon City")));
    // Forty deposits of 5,000 make 200,000. The balances are 1,234.50 + i, so the first forty give
    // 49,380 + 780 = 50,160, and all seventy give 86,415 + 2,415 = 88,830.
    EXPECT_TRUE(all.contains(
        QRegularExpression(QStringLiteral("Patients in 2ND FLOOR: 40\\s+200,000.00\\s+50,160.00"))));
    EXPECT_TRUE(
        all.contains(QRegularExpression(QStringLiteral("Total patients: 70\\s+350,000.00\\s+88,830.00"))));
    // One arg call fills both %1 markers, so this asks for the last page's number to equal the
    // total.
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Page %1 of %1").arg(pages.size())));
    // Set to look at the sample as a nurse would see it on paper.
    if (qEnvironmentVariableIsSet("WARD_SAMPLE_PDF")) exportPdf(doc, qEnvironmentVariable("WARD_SAMPLE_PDF"));
    // Saves a picture of the viewer showing the sample. Pending events are processed after show so
    // that the window is laid out before it is grabbed.
    if (qEnvironmentVariableIsSet("WARD_SAMPLE_VIEW_PNG")) {
        ReportView view;
        view.resize(1000, 760);
        view.setDocument(doc);
        view.setGroupTreeVisible(true);
        view.setZoom(125);
        view.show();
        QApplication::processEvents();
        view.grab().save(qEnvironmentVariable("WARD_SAMPLE_VIEW_PNG"));
    }
}

}  // namespace
}  // namespace report::testing
