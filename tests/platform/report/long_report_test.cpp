// A long report in the viewer: its first page at once, the rest laid out
// from the event loop, Stop, print and export of every page, and the
// viewer's keys.
#include "platform/db/error.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/report/page_area.h"
#include "platform/report/renderer.h"
#include "platform/report/report_view.h"
#include "report_helpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <set>

namespace report::testing {
namespace {

const char* kLog = R"([report]
title = Request Log
page = letter portrait
margins = 10

[query main]
SELECT Station, Item FROM STATION..tbRequestLog ORDER BY Station, Item

[page-header height=6]
text 0 0 100 5 bold : Item

[group-header Station key=Station height=6 repeat]
text 0 0 100 5 bold : Station {Station}

[detail height=10]
text 0 0 100 5 : {Item}

[page-footer height=6]
text 0 0 195 5 right : Page {#page} of {#pages}
)";

class LongReport : public ReportFixture {
protected:
    LongReport() {
        native(QStringLiteral("CREATE TABLE STATION.tbRequestLog (Station varchar(10), Item varchar(40))"));
        native(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
                           "INSERT INTO STATION.tbRequestLog SELECT 'S' || (i / 100), printf('ITEM %03d', "
                           "i) FROM n"));
        writeTemplate(QStringLiteral("RequestLog.rpt"), QString::fromUtf8(kLog));
        view.resize(900, 700);
    }
    ~LongReport() override {
        ReportView::setPrintDialogHook({});
        ReportView::setSaveDialogHook({});
    }
    Report log() { return Report::load(QStringLiteral("RequestLog.rpt")); }
    int wholeCount() { return log().run(*conn).pageCount(); }
    // Turns of the event loop until the layout ends; bounded by turns, not time.
    void letTheLayoutRun() {
        for (int turn = 0; turn < 100000 && !view.document().isComplete(); ++turn)
            QApplication::processEvents();
    }
    QString pageText(int page) {
        QString text;
        for (const Item& item : view.document().pageItems(page))
            if (const auto* t = std::get_if<TextItem>(&item)) text += t->text + u'\n';
        return text;
    }
    void showActive() {
        view.show();
        view.activateWindow();
        QApplication::setActiveWindow(&view);
        QApplication::processEvents();
    }

    ReportView view;
};

TEST_F(LongReport, ShowsTheFirstPageAtOnceAndLaysOutTheRestFromTheEventLoop) {
    const int whole = wholeCount();
    ASSERT_GT(whole, 5);
    showActive();
    view.setDocument(log().begin(*conn));
    view.pageArea()->viewport()->repaint();
    EXPECT_FALSE(view.document().isComplete());
    EXPECT_GE(view.pageCount(), 1);
    EXPECT_LT(view.pageCount(), whole);
    ASSERT_FALSE(view.pageArea()->lastPaintedPages().empty());
    EXPECT_EQ(view.pageArea()->lastPaintedPages().front(), 0);
    EXPECT_TRUE(pageText(0).contains(QStringLiteral("Page 1 of ?")));
    EXPECT_TRUE(view.stopButton()->isVisible());

    letTheLayoutRun();
    ASSERT_TRUE(view.document().isComplete());
    EXPECT_FALSE(view.document().wasStopped());
    EXPECT_EQ(view.pageCount(), whole);
    EXPECT_TRUE(pageText(0).contains(QStringLiteral("Page 1 of %1").arg(whole)));
    EXPECT_TRUE(pageText(whole - 1).contains(QStringLiteral("ITEM 299")));
    EXPECT_FALSE(view.stopButton()->isVisible());
    view.lastPage();
    EXPECT_EQ(view.currentPage(), whole);
}

// The window's turns while a long list is laid out: a turn that paints pages
// (the first, or one the nurse turned to) adds no slice of layout to the
// paint; the scroll bar, sized only a few times a second meanwhile, is sized
// before a scroll, so Last Page and Page Down reach the last page laid out.
TEST_F(LongReport, ALayoutSliceNeverFollowsAPaintInOneTurnAndAScrollReachesTheLastPageLaidOut) {
    native(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 29999) "
                       "INSERT INTO STATION.tbRequestLog SELECT 'T' || (i / 1000), printf('ITEM %05d', i) "
                       "FROM n"));
    showActive();
    view.setDocument(log().begin(*conn));
    int paintTurns = 0, scrolls = 0;
    for (int turn = 0; turn < 100000 && !view.document().isComplete(); ++turn) {
        if (turn % 3 == 0) view.pageArea()->viewport()->update();
        const int paints = view.pageArea()->paints(), pages = view.pageCount();
        QApplication::processEvents();
        if (view.pageArea()->paints() != paints) {
            ++paintTurns;
            EXPECT_EQ(view.pageCount(), pages) << "turn " << turn;
        }
        if (turn % 2 == 1 && view.pageCount() > view.currentPage() + 2) {
            ++scrolls;
            if (scrolls % 2 == 1) {
                view.lastPage();
            } else {
                view.goToPage(view.pageCount() - 1);
                QTest::keyClick(view.pageArea()->viewport(), Qt::Key_PageDown);
                QTest::keyClick(view.pageArea()->viewport(), Qt::Key_PageDown);
            }
            EXPECT_EQ(view.currentPage(), view.pageCount()) << "turn " << turn;
            view.firstPage();
        }
    }
    ASSERT_TRUE(view.document().isComplete());
    EXPECT_GT(paintTurns, 2);
    EXPECT_GT(scrolls, 1);
    view.lastPage();
    EXPECT_EQ(view.currentPage(), view.pageCount());
}

// How many of the list's rows the paper says it holds, from the notice of a list cut short.
int rowsSaidOnPaper(const QString& page, const QString& cut) {
    const QRegularExpression notice(
        QStringLiteral(
            "NOT COMPLETE: the list %1 after row (\\d+)\\. The rows after it are not in this report\\.")
            .arg(cut));
    const QRegularExpressionMatch match = notice.match(page);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Stopped, the list prints and exports the pages laid out, every one saying
// where the list was stopped: the paper never reads as the whole list.
TEST_F(LongReport, StopPrintsAndExportsThePagesSayingWhereTheListWasStopped) {
    for (const bool printing : {true, false}) {
        SCOPED_TRACE(printing ? "print" : "export");
        showActive();
        view.setDocument(log().begin(*conn));
        // Stop by the keyboard, before the event loop lays out more: a Tab stop, pressed with Space.
        view.stopButton()->setFocus();
        QTest::keyClick(view.stopButton(), Qt::Key_Space);
        ASSERT_TRUE(view.document().isComplete());
        EXPECT_TRUE(view.document().wasStopped());
        const int pages = view.pageCount();
        ASSERT_GE(pages, 1);
        EXPECT_LT(pages, wholeCount());
        EXPECT_FALSE(view.stopButton()->isVisible());

        const QString path = pdfPath(printing ? "stopped-printed.pdf" : "stopped-exported.pdf");
        ReportView::setPrintDialogHook([&](QPrinter& printer, int, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        ReportView::setSaveDialogHook([&](QWidget*, const QString&) { return path; });
        (printing ? view.printButton() : view.exportButton())->click();
        const QStringList printed = pdfText(path);
        ASSERT_EQ(printed.size(), pages);
        const int rows = rowsSaidOnPaper(printed.last(), QStringLiteral("was stopped"));
        ASSERT_GT(rows, 0) << printed.last().toStdString();
        for (int page = 0; page < pages; ++page) {
            EXPECT_EQ(rowsSaidOnPaper(printed[page], QStringLiteral("was stopped")), rows)
                << "page " << page + 1;
            EXPECT_TRUE(printed[page].contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages)));
        }
        // The row it names is the last on paper.
        EXPECT_TRUE(
            printed.last().contains(QStringLiteral("ITEM %1").arg(rows - 1, 3, 10, QLatin1Char('0'))));
        EXPECT_FALSE(
            printed.join(u'\n').contains(QStringLiteral("ITEM %1").arg(rows, 3, 10, QLatin1Char('0'))));
        // The screen shows what the paper says.
        EXPECT_EQ(rowsSaidOnPaper(pageText(0), QStringLiteral("was stopped")), rows);
    }
}

// Print and export take every page, laid out first, though the event loop never ran the layout.
TEST_F(LongReport, PrintAndExportLayOutEveryPageFirst) {
    const int whole = wholeCount();
    for (const bool printing : {true, false}) {
        SCOPED_TRACE(printing ? "print" : "export");
        view.setDocument(log().begin(*conn));
        const QString path = pdfPath(printing ? "printed.pdf" : "exported.pdf");
        int offered = 0;
        ReportView::setPrintDialogHook([&](QPrinter& printer, int pageCount, QWidget*) {
            offered = pageCount;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        ReportView::setSaveDialogHook([&](QWidget*, const QString&) { return path; });
        ASSERT_TRUE(printing ? view.print() : view.exportToPdf());
        if (printing) EXPECT_EQ(offered, whole);
        const QStringList printed = pdfText(path);
        ASSERT_EQ(printed.size(), whole);
        EXPECT_TRUE(printed.first().contains(QStringLiteral("Page 1 of %1").arg(whole)));
        EXPECT_TRUE(printed.last().contains(QStringLiteral("ITEM 299")));
        EXPECT_FALSE(printed.join(u'\n').contains(QStringLiteral("NOT COMPLETE")));
    }
}

// A long print or export goes out in slices of the event loop: the viewer
// shows how far it is, the window keeps painting, and Stop ends it without
// paper or a file that reads as the whole list. An export stopped leaves no
// file (an older one of the name stays as it was); a print, which the printer
// cannot take back, ends with a page saying where it was stopped.
TEST_F(LongReport, ALongPrintOrExportShowsItsProgressKeepsPaintingAndStopsShortOfAWholeList) {
    const int whole = wholeCount();
    ASSERT_GT(whole, 5);
    // A page a slice, so that a short list takes several.
    const auto restoreSlice = qScopeGuard([slice = ReportView::setOutputSlice(std::chrono::milliseconds(0))] {
        ReportView::setOutputSlice(slice);
    });
    constexpr int kStopAfter = 3;
    for (const bool printing : {true, false}) {
        SCOPED_TRACE(printing ? "print" : "export");
        showActive();
        view.setDocument(log().run(*conn));
        const QString path = pdfPath(printing ? "stopped-print.pdf" : "stopped-export.pdf");
        const QByteArray older("an older export");
        if (!printing) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(older);
        }
        ReportView::setPrintDialogHook([&](QPrinter& printer, int, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        ReportView::setSaveDialogHook([&](QWidget*, const QString&) { return path; });

        QStringList toldAfterStop;
        const QMetaObject::Connection told = QObject::connect(
            &view, &ReportView::exportStopped, [&](const QString& message) { toldAfterStop << message; });
        const auto disconnect = qScopeGuard([&] { QObject::disconnect(told); });

        // What the nurse sees between slices, and Stop once a few pages are out.
        QStringList shown;
        int paintsMeanwhile = 0, lastPaints = view.pageArea()->paints();
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (view.pageArea()->paints() != lastPaints) ++paintsMeanwhile;
            lastPaints = view.pageArea()->paints();
            view.pageArea()->viewport()->update();
            if (!view.outputProgressLabel()->isVisible()) return;
            const QProgressBar* bar = view.outputProgressBar();
            shown << QStringLiteral("%1 [%2/%3]%4")
                         .arg(view.outputProgressLabel()->text())
                         .arg(bar->value())
                         .arg(bar->maximum())
                         .arg(bar->isVisible() && view.stopButton()->isVisible() ? "" : " no bar or Stop");
            if (bar->value() == kStopAfter) QTest::mouseClick(view.stopButton(), Qt::LeftButton);
        });
        watch.start();
        (printing ? view.printButton() : view.exportButton())->click();
        watch.stop();

        const QString verb = printing ? QStringLiteral("printed") : QStringLiteral("exported");
        ASSERT_GE(shown.size(), kStopAfter) << shown.join(u'\n').toStdString();
        for (int page = 1; page <= kStopAfter; ++page)
            EXPECT_TRUE(
                shown.contains(QStringLiteral("%1 of %2 pages %3 [%1/%2]").arg(page).arg(whole).arg(verb)))
                << "page " << page << ": " << shown.join(u'\n').toStdString();
        EXPECT_GE(paintsMeanwhile, kStopAfter - 1);
        EXPECT_FALSE(view.outputProgressLabel()->isVisible());
        EXPECT_FALSE(view.outputProgressBar()->isVisible());
        EXPECT_FALSE(view.stopButton()->isVisible());
        if (printing) {
            const QStringList printed = pdfText(path);
            ASSERT_EQ(printed.size(), kStopAfter + 1);
            for (int page = 0; page < kStopAfter; ++page)
                EXPECT_TRUE(printed[page].contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(whole)));
            EXPECT_TRUE(printed.last().simplified().contains(
                QStringLiteral(
                    "NOT COMPLETE: the printing was stopped after page %1 of %2. The pages after it "
                    "were not printed.")
                    .arg(kStopAfter)
                    .arg(whole)))
                << printed.last().toStdString();
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), older);
            EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("stopped-export.pdf")})
                << "nothing of the stopped export is left beside it";
        }
        // A print says it on its last page; an export, which leaves nothing to look at, in words.
        EXPECT_EQ(
            toldAfterStop,
            printing ? QStringList()
                     : QStringList{QStringLiteral(
                                       "The export was stopped: no file was written. %1 is as it was before.")
                                       .arg(path)});
        QFile::remove(path);
    }
}

// The last page handed to the file is shown as exported while the file's
// tail is written and the file put to disk, off the window thread: the window
// answers meanwhile. Stop pressed then comes too late to drop anything: the
// whole file stands.
TEST_F(LongReport, AnExportFinishesOffTheWindowThreadAndStopAtItsEndLeavesTheWholeFile) {
    const int whole = wholeCount();
    const auto restoreSlice = qScopeGuard([slice = ReportView::setOutputSlice(std::chrono::milliseconds(0))] {
        ReportView::setOutputSlice(slice);
    });
    showActive();
    view.setDocument(log().run(*conn));
    const QString path = pdfPath("ended.pdf");
    ReportView::setSaveDialogHook([&](QWidget*, const QString&) { return path; });
    int turnsAfterTheLastPage = 0;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QProgressBar* bar = view.outputProgressBar();
        if (!bar->isVisible() || bar->value() != whole) return;
        if (++turnsAfterTheLastPage == 1) QTest::mouseClick(view.stopButton(), Qt::LeftButton);
    });
    watch.start();
    EXPECT_TRUE(view.exportToPdf());
    watch.stop();
    EXPECT_EQ(turnsAfterTheLastPage, 1);
    const QStringList exported = pdfText(path);
    ASSERT_EQ(exported.size(), whole);
    EXPECT_TRUE(exported.last().contains(QStringLiteral("ITEM 299")));
    EXPECT_FALSE(exported.join(u'\n').contains(QStringLiteral("NOT COMPLETE")));
}

// Rows that fail part way, however they fail, end the list where they
// failed: the viewer says so, and neither prints nor exports the pages read
// so far, whether asked after the failure or while the list is still read.
TEST_F(LongReport, AListWhoseRowsFailPartWayIsNeitherPrintedNorExported) {
    // The same list read in its stored order without a sort, so that a row
    // the server cannot convert fails part way, as it does on the hospital's server.
    writeTemplate(
        QStringLiteral("RequestLogConverted.rpt"),
        QString::fromUtf8(kLog).replace(
            QStringLiteral("SELECT Station, Item FROM STATION..tbRequestLog ORDER BY Station, Item"),
            QStringLiteral("SELECT Station, Item, CONVERT(int, SUBSTRING(Item, 6, 3)) AS Number "
                           "FROM STATION..tbRequestLog")));
    const int rowsPerRead = Report::rowsPerRead();
    Report::setRowsPerRead(50);
    struct Road {
        const char* name;
        const char* report;
        std::function<void()> plan;
        QString error;
    };
    const QString lock = QStringLiteral("Lock request time out period exceeded.");
    const QString lost =
        QStringLiteral("[Microsoft][ODBC Driver 17 for SQL Server]Communication link failure");
    const Road roads[] = {
        {"a lock held past the wait", "RequestLog.rpt",
         [&] { conn->failStreamAtRow(280, db::Error(lock, QStringLiteral("HY000"), 1222)); }, lock},
        {"a lost connection", "RequestLog.rpt",
         [&] { conn->failStreamAtRow(280, db::Error(lost, QStringLiteral("08S01"))); }, lost},
        {"a row the server cannot convert", "RequestLogConverted.rpt",
         [&] {
             exec(QStringLiteral(
                 "UPDATE STATION..tbRequestLog SET Item = 'ITEM 27X' WHERE Item = 'ITEM 279'"));
         },
         QStringLiteral("Conversion failed when converting the varchar value '27X' to data type int.")},
    };
    showActive();
    for (const Road& road : roads) {
        for (const bool whileRead : {false, true}) {
            for (const bool printing : {true, false}) {
                SCOPED_TRACE(std::string(road.name) + (whileRead ? ", asked while read" : ", asked after") +
                             (printing ? ", print" : ", export"));
                road.plan();
                view.setDocument(Report::load(QString::fromLatin1(road.report)).begin(*conn));
                QStringList told;
                const QMetaObject::Connection listening = QObject::connect(
                    &view, &ReportView::failed, [&](const QString& message) { told << message; });
                int dialogs = 0;
                ReportView::setPrintDialogHook([&](QPrinter&, int, QWidget*) { return ++dialogs, false; });
                ReportView::setSaveDialogHook([&](QWidget*, const QString&) { return ++dialogs, QString(); });
                if (!whileRead) {
                    letTheLayoutRun();
                    ASSERT_EQ(told.size(), 1);
                }
                (printing ? view.printButton() : view.exportButton())->click();
                QObject::disconnect(listening);
                ASSERT_TRUE(view.document().isComplete());
                EXPECT_EQ(dialogs, 0) << "the cut list was offered to the printer or a file";
                ASSERT_EQ(told.size(), 2);
                EXPECT_EQ(told[0], road.error);
                EXPECT_TRUE(told[1].startsWith(QStringLiteral(
                    "This report is not complete, so it cannot be printed or exported. Its list "
                    "could not be read after row ")))
                    << told[1].toStdString();
                EXPECT_TRUE(told[1].contains(road.error));
                // The screen marks every page it shows as cut short, at the row it names.
                const QRegularExpression notice(
                    QStringLiteral("NOT COMPLETE: the list could not be read after row (\\d+)\\."));
                const QRegularExpressionMatch said = notice.match(pageText(view.pageCount() - 1));
                ASSERT_TRUE(said.hasMatch());
                const int rows = said.captured(1).toInt();
                EXPECT_GT(rows, 0);
                EXPECT_LT(rows, 280);
                EXPECT_TRUE(told[1].contains(QStringLiteral("after row %1:").arg(rows)));
                for (int page = 0; page < view.pageCount(); ++page)
                    EXPECT_TRUE(notice.match(pageText(page)).hasMatch()) << "page " << page + 1;
                EXPECT_TRUE(pageText(view.pageCount() - 1)
                                .contains(QStringLiteral("ITEM %1").arg(rows - 1, 3, 10, QLatin1Char('0'))));
                // A direct print of it is refused as well, before any printer is asked for.
                int printers = 0;
                const PrinterFactory before = setPrinterFactory([&] {
                    ++printers;
                    auto printer = std::make_unique<QPrinter>();
                    printer->setOutputFormat(QPrinter::PdfFormat);
                    printer->setOutputFileName(pdfPath("direct.pdf"));
                    return printer;
                });
                EXPECT_THROW(printDirect(view.document()), db::Error);
                setPrinterFactory(before);
                EXPECT_EQ(printers, 0);
            }
        }
    }
    Report::setRowsPerRead(rowsPerRead);
}

// Every action of the tool bar is reached by Tab; Export has its key as Print
// has; Escape from the tool bar closes the window as from the pages.
TEST_F(LongReport, TheToolBarIsReachedByTabAndExportHasAKey) {
    view.setDocument(log().run(*conn));
    showActive();
    EXPECT_EQ(QApplication::focusWidget(), view.pageArea())
        << "a window of the view alone opens on its pages";
    view.goToPage(2);  // every page button enabled
    view.pageArea()->setFocus();
    std::set<QWidget*> reached;
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    for (QToolButton* button : view.findChildren<QToolButton*>()) {
        if (button->isHidden()) continue;
        EXPECT_TRUE(reached.count(button)) << button->toolTip().toStdString();
    }
    EXPECT_TRUE(reached.count(view.pageArea()));

    int exported = 0;
    ReportView::setSaveDialogHook([&](QWidget*, const QString&) { return ++exported, QString(); });
    QTest::keyClick(view.pageArea(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(exported, 1);
    view.setExportEnabled(false);
    QTest::keyClick(view.pageArea(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(exported, 1);  // a disabled export stays disabled from the keyboard too

    view.printButton()->setFocus();
    QTest::keyClick(view.printButton(), Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}

// Sums and counts in every band that has them: the report's and the
// station's headers wait for the rows they cover, the patient's group keeps
// together, both repeat their headers on a new page.
const char* kCensusInBatches = R"([report]
title = Census
page = letter portrait
margins = 10

[query main]
SELECT Station, Patient, Item, Amount FROM STATION..tbCensus ORDER BY Station, Patient, Item

[report-header height=8]
text 0 0 190 6 : Lines in all: {count}, amounting to {sum(Amount)}

[page-header height=6]
text 0 0 100 5 bold : Item

[group-header Station key=Station height=6 repeat]
text 0 0 190 5 bold : Station {Station}: {count} lines, {sum(Amount)}

[group-header Patient key=Patient height=6 keep-together repeat]
text 0 0 150 5 : {Patient}

[detail height=7]
text 0 0 100 5 : {Item}
text 100 0 40 5 right : {Amount:#,##0.00}

[group-footer Patient height=6]
text 100 0 40 5 right : {sum(Amount)}

[group-footer Station height=6]
text 0 0 150 5 : Station total {sum(Amount)}

[report-footer height=6]
text 0 0 150 5 : Grand total {sum(Amount)}, {count} lines

[page-footer height=6]
text 0 0 195 5 right : Page {#page} of {#pages}
)";

class ListReadInBatches : public ReportFixture {
protected:
    ListReadInBatches() {
        native(
            QStringLiteral("CREATE TABLE STATION.tbCensus (Station varchar(10), Patient varchar(40), "
                           "Item varchar(40), Amount money)"));
        // Three stations; patients of 1 to 23 lines, some longer than a page.
        native(QStringLiteral(
            "WITH RECURSIVE p(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM p WHERE i < 29), "
            "l(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM l WHERE j < 60) "
            "INSERT INTO STATION.tbCensus SELECT 'S' || (i % 3), printf('PATIENT %02d', i), "
            "printf('ITEM %02d', j), 10 + i + j FROM p, l WHERE j <= (i * 7) % 23 OR (i = 4 AND j < 61)"));
        const QString census = QString::fromUtf8(kCensusInBatches);
        writeTemplate(QStringLiteral("Census.rpt"), census);
        // The same with headers that print no sums: their groups are laid out as they are read.
        writeTemplate(QStringLiteral("CensusPlain.rpt"),
                      QString(census)
                          .replace(QStringLiteral("Lines in all: {count}, amounting to {sum(Amount)}"),
                                   QStringLiteral("Census"))
                          .replace(QStringLiteral(": {count} lines, {sum(Amount)}"), QString()));
    }
    // A test that sets its own batch gives the next one the program's back.
    ~ListReadInBatches() override { Report::setRowsPerRead(programsRowsPerRead_); }
    const int programsRowsPerRead_ = Report::rowsPerRead();

    // The request log of `rows` items ("ITEM 0000" on), a hundred a station, and its template.
    void requestLog(db::Connection& connection, int rows) {
        static_cast<db::SqliteBackend&>(connection.backend())
            .executeNative(
                QStringLiteral("CREATE TABLE STATION.tbRequestLog (Station varchar(10), Item varchar(40)); "
                               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ") +
                QString::number(rows - 1) +
                QStringLiteral(") INSERT INTO STATION.tbRequestLog SELECT 'S' || (i / 100), "
                               "printf('ITEM %04d', i) FROM n"));
        writeTemplate(QStringLiteral("RequestLog.rpt"), QString::fromUtf8(kLog));
    }
    // Files that a second connection reaches too.
    static QString filesIn(const QTemporaryDir& data) {
        return QStringLiteral("Provider=Embedded;Data Source=%1").arg(data.path());
    }

    // Every page's text and where each piece stands.
    static QStringList pages(const Document& document) {
        QStringList out;
        for (int page = 0; page < document.pageCount(); ++page) {
            QString text;
            for (const Item& item : document.pageItems(page))
                if (const auto* t = std::get_if<TextItem>(&item))
                    text += QStringLiteral("%1,%2 %3\n").arg(t->rect.x()).arg(t->rect.y()).arg(t->text);
            out << text;
        }
        return out;
    }
};

TEST_F(ListReadInBatches, LaysOutTheSamePagesAsTheListReadWhole) {
    for (const char* name : {"Census.rpt", "CensusPlain.rpt"}) {
        SCOPED_TRACE(name);
        Report::setRowsPerRead(100000);
        Document whole = Report::load(QString::fromLatin1(name)).begin(*conn);
        whole.layOutAll();
        const QStringList expected = pages(whole);
        ASSERT_GT(expected.size(), 4);
        for (const int batch : {1, 2, 7, 61}) {
            SCOPED_TRACE(batch);
            Report::setRowsPerRead(batch);
            Document read = Report::load(QString::fromLatin1(name)).begin(*conn);
            read.layOutAll();
            EXPECT_EQ(pages(read), expected);
            ASSERT_EQ(read.groups.size(), whole.groups.size());
            for (size_t g = 0; g < whole.groups.size(); ++g)
                EXPECT_EQ(read.groups[g].page, whole.groups[g].page) << whole.groups[g].title.toStdString();
        }
    }
}

// The first page is shown while the list is still read: the files stay held
// until its last row, and Stop lets go of them at once.
TEST_F(ListReadInBatches, TheFirstPageComesBeforeTheLastRowAndStopLetsGoOfTheFiles) {
    QTemporaryDir data;
    auto reader = db::Connection::open(filesIn(data));
    auto writer = db::Connection::open(filesIn(data));
    writer->setLockWaitMs(0);
    requestLog(*reader, 300);
    const auto write = [&] {
        writer->execute(QStringLiteral("INSERT INTO tbRequestLog VALUES ('S9', 'NEW')"));
    };
    Report::setRowsPerRead(10);

    ReportView view;
    view.setDocument(Report::load(QStringLiteral("RequestLog.rpt")).begin(*reader));
    ASSERT_GE(view.pageCount(), 1);
    EXPECT_THROW(write(), db::Error);
    view.stopButton()->click();
    ASSERT_TRUE(view.document().wasStopped());
    EXPECT_NO_THROW(write());

    // Read to its end, the list lets go as well.
    Document read = Report::load(QStringLiteral("RequestLog.rpt")).begin(*reader);
    EXPECT_THROW(write(), db::Error);
    read.layOutAll();
    EXPECT_NO_THROW(write());
    EXPECT_EQ(read.pageCount(), Report::load(QStringLiteral("RequestLog.rpt")).run(*reader).pageCount());
}

// In the viewer the rows are read apart from the layout, as fast as they
// come: the files are let go of long before the last page is laid out (read
// a row a batch, the layout cannot go faster than its rows are read), and
// the pages are those of the list read whole.
TEST_F(ListReadInBatches, TheViewerLetsGoOfTheFilesBeforeItLaysOutTheRest) {
    QTemporaryDir data;
    auto reader = db::Connection::open(filesIn(data));
    auto writer = db::Connection::open(filesIn(data));
    writer->setLockWaitMs(0);
    requestLog(*reader, 6000);
    const int whole = Report::load(QStringLiteral("RequestLog.rpt")).run(*reader).pageCount();
    Report::setRowsPerRead(1);

    ReportView view;
    view.resize(900, 700);
    view.show();
    view.setDocument(Report::load(QStringLiteral("RequestLog.rpt")).begin(*reader));
    int pagesWhenLetGo = -1;
    for (int turn = 0; turn < 100000 && !view.document().isComplete(); ++turn) {
        QApplication::processEvents();
        if (pagesWhenLetGo < 0) {
            try {
                writer->execute(QStringLiteral("UPDATE tbRequestLog SET Item = Item WHERE 0 = 1"));
                pagesWhenLetGo = view.pageCount();
            } catch (const db::Error&) {
                // still read
            }
        }
    }
    ASSERT_TRUE(view.document().isComplete());
    EXPECT_FALSE(view.document().wasStopped());
    EXPECT_GE(pagesWhenLetGo, 1);
    EXPECT_LT(pagesWhenLetGo, whole / 2);
    EXPECT_EQ(view.pageCount(), whole);
}

// Rows read ahead of the layout are laid out before a failure of the
// statement after them is told, as when each was read as the layout reached it.
TEST_F(ListReadInBatches, AFailureAfterTheRowsReadAheadIsToldWhenTheLayoutReachesIt) {
    auto reader = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=:memory:"));
    requestLog(*reader, 300);
    // The last item laid out: items are laid out in order, one a row.
    const auto lastItem = [](const Document& document) {
        const QString text = pages(document).join(u'\n');
        const qsizetype at = text.lastIndexOf(QStringLiteral("ITEM "));
        return at < 0 ? -1 : text.mid(at + 5, 4).toInt();
    };
    Report::setRowsPerRead(10);
    Document document = Report::load(QStringLiteral("RequestLog.rpt")).begin(*reader);
    const int onThePageShown = lastItem(document);
    ASSERT_TRUE(document.readAhead(std::chrono::milliseconds(0)));  // a batch more
    reader.reset();                                                 // the next batch fails
    document.readAhead(std::chrono::hours(1));
    EXPECT_FALSE(document.readAhead(std::chrono::hours(1)));
    EXPECT_THROW(document.layOutAll(), db::Error);
    document.stopLayout();
    const int last = lastItem(document);
    EXPECT_GE(last, onThePageShown + 10);
    EXPECT_EQ((last + 1) % 10, 0) << last;  // every row of the batches read
}

}  // namespace
}  // namespace report::testing
