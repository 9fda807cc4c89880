// The report engine on a long census (2,000 rows, about 60 pages) and on a
// one-page charge slip: time to the first page on screen, to a whole PDF,
// and the memory the laid-out pages take. Targets: first page under 300 ms,
// PDF under 2 s, memory under 200 MB, a slip in the view under 50 ms.
#include "platform/db/connection.h"
#include "platform/db/sql_text.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/report/page_area.h"
#include "platform/report/renderer.h"
#include "platform/report/report.h"
#include "platform/report/report_view.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// The template is parsed at run time. Letter width 215.9 less two margins of 12.7 leaves 190.5, so
// the widest elements stop at 190; a wider element would run into the margin.
const char* kCensus = R"([report]
title = Census
page = letter portrait
margins = 12.7
[parameters]
AsOf datetime
[query main]
SELECT Station, RoomNo, PatientName, Admitted, Balance FROM STATION..tbBenchCensus ORDER BY Station, RoomNo
[report-header height=20]
text 0 0 190 7 center bold size=14 : {@Company}
text 0 8 190 6 center bold size=12 : CENSUS REPORT BY STATION
[page-header height=7]
box 0 0 190 6.5 fill=#e6e6e6
text 1 0 20 6.5 bold : Room
text 22 0 70 6.5 bold : Patient Name
text 95 0 40 6.5 bold : Admitted
text 140 0 49 6.5 bold right : Balance
[group-header Station key=Station height=7 repeat]
text 1 1 100 5.5 bold : Station: {Station}
[detail height=6.5]
text 1 0.5 20 5 : {RoomNo}
text 22 0.5 70 5 : {PatientName}
text 95 0.5 40 5 : {Admitted:mm/dd/yyyy hh:mm AM/PM}
text 140 0.5 49 5 right : {Balance:#,##0.00}
[group-footer Station height=8]
text 22 1 100 5 bold : Patients in {Station}: {count}
text 140 1 49 5 bold right : {sum(Balance):#,##0.00}
[report-footer height=8]
text 22 1 100 5 bold : Total patients: {count}
text 140 1 49 5 bold right : {sum(Balance):#,##0.00}
[page-footer height=6]
text 0 1 190 5 right size=8 : Page {#page} of {#pages}
)";

// The page is 140 wide with margins of 8, which leaves 124, and the amount column ends exactly
// there (96 + 28). The SlipNo parameter feeds both the query and the heading.
const char* kSlip = R"([report]
title = Charge Slip
page = 140x216
margins = 8
[parameters]
SlipNo text
[query main]
SELECT ItemName, Qty, Amount FROM STATION..tbBenchSlip WHERE SlipNo = {?SlipNo}
[report-header height=18]
text 0 0 124 6 center bold size=12 : {@Company}
text 0 7 124 5 center bold : CHARGE SLIP No. {?SlipNo}
[detail height=5]
text 0 0 80 5 : {ItemName}
text 80 0 14 5 right : {Qty}
text 96 0 28 5 right : {Amount:#,##0.00}
[report-footer height=8]
text 60 1 64 5 right bold : Total {sum(Amount):#,##0.00}
[page-footer height=5]
text 0 0 124 5 right size=7 : Page {#page} of {#pages}
)";

// One connection serves all the benchmarks here. It is built on the first call and kept to the end
// of the process, so that first call also pays for creating and filling the tables.
db::Connection& database() {
    static std::unique_ptr<db::Connection> conn = [] {
        auto c = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=:memory:"));
        // The cast is unchecked: it holds only while the connection string above selects the
        // embedded SQLite provider.
        auto& native = static_cast<db::SqliteBackend&>(c->backend());
        native.executeNative(
            QStringLiteral("CREATE TABLE STATION.tbBenchCensus (Station varchar(20) COLLATE TSQL, RoomNo "
                           "varchar(10) COLLATE TSQL, "
                           "PatientName varchar(60) COLLATE TSQL, Admitted datetime, Balance money)"));
        native.executeNative(
            QStringLiteral("CREATE TABLE STATION.tbBenchSlip (SlipNo varchar(10) COLLATE TSQL, "
                           "ItemName varchar(60) COLLATE TSQL, Qty int, Amount money)"));
        // All 2,012 inserts share one transaction, as SQLite would otherwise commit each of them
        // separately.
        c->BeginTrans();
        // Ten stations of 200 patients each, with balances from 1000.25 to 1096.25. Row 450
        // becomes STATION 2, room 1450, with a balance of 1062.25 (450 % 97 = 62).
        for (int i = 0; i < 2000; ++i)
            c->execute(
                QStringLiteral(
                    "INSERT INTO STATION..tbBenchCensus VALUES (%1, %2, %3, '2026-03-09T14:05:00', %4)")
                    .arg(db::quote(QStringLiteral("STATION %1").arg(i / 200)),
                         db::quote(QString::number(1000 + i)),
                         db::quote(QStringLiteral("DELA CRUZ, JUAN %1").arg(i)),
                         QString::number(1000 + i % 97) + ".25"));
        // Twelve lines of 150.50 total 1,806.00. At a height of 5 each they take 60, so with the
        // header and footers the slip stays on one page. The number S1 must match the parameter
        // that BM_SlipToView passes.
        for (int i = 0; i < 12; ++i)
            c->execute(QStringLiteral("INSERT INTO STATION..tbBenchSlip VALUES ('S1', %1, 2, 150.50)")
                           .arg(db::quote(QStringLiteral("Item %1").arg(i))));
        c->CommitTrans();
        return c;
    }();
    return *conn;
}

// Parsing the template, running the query and laying out are all repeated on each call, so a
// caller's timing includes the three of them.
report::Document runCensus() {
    report::Report r = report::Report::fromText(QString::fromUtf8(kCensus), QStringLiteral("Census"));
    r.setGlobal(QStringLiteral("Company"), QStringLiteral("St. Luke's Medical Center"));
    return r.run(database());
}

// The bitmap is 8.5 x 96 by 11 x 96 pixels. It must be declared before the painter, so that the
// painter is destroyed first and never outlives its target.
void paintFirstPage(const report::Document& doc) {
    QImage image(816, 1056, QImage::Format_ARGB32_Premultiplied);  // a letter page at 96 dpi
    image.fill(Qt::white);
    QPainter painter(&image);
    report::beginTwips(painter, 96, 96);
    report::paintPage(painter, doc.pageItems(0));
}

long maxResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this figure in kilobytes. It is the peak of the whole process and never falls,
    // so a benchmark also shows what earlier ones in the same run reached.
    return usage.ru_maxrss / 1024;
}

void BM_CensusFirstPagePainted(benchmark::State& state) {
    // Fills the tables before the loop, which keeps the seeding out of the measured time.
    database();
    int pages = 0;
    for (auto _ : state) {
        const report::Document doc = runCensus();
        paintFirstPage(doc);
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["max_rss_mb"] = double(maxResidentMb());
}
BENCHMARK(BM_CensusFirstPagePainted)->Unit(benchmark::kMillisecond);

void BM_CensusWholePdf(benchmark::State& state) {
    database();
    QTemporaryDir dir;
    // The time covers a fresh census run as well as the export. Each pass writes to the same path,
    // and the temporary folder goes when the function returns.
    for (auto _ : state) report::exportPdf(runCensus(), dir.filePath(QStringLiteral("census.pdf")));
    state.counters["max_rss_mb"] = double(maxResidentMb());
}
BENCHMARK(BM_CensusWholePdf)->Unit(benchmark::kMillisecond);

void BM_SlipToView(benchmark::State& state) {
    database();
    report::ReportView view;
    view.resize(900, 700);
    view.show();
    QApplication::processEvents();  // the window is exposed before the clock starts
    for (auto _ : state) {
        report::Report slip = report::Report::fromText(QString::fromUtf8(kSlip), QStringLiteral("Slip"));
        // Values are given in the order of the template's [parameters] section, here SlipNo alone.
        slip.setParameters({db::Value("S1")});
        view.setDocument(slip.run(database()));
        view.setZoom(125);
        // repaint() paints before it returns, whereas update() would only queue the paint and
        // leave it outside the measured pass.
        view.pageArea()->viewport()->repaint();
    }
    state.counters["pages_painted"] = double(view.pageArea()->lastPaintedPages().size());
}
BENCHMARK(BM_SlipToView)->Unit(benchmark::kMillisecond);

}  // namespace
