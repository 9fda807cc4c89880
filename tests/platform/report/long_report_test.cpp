// A long report in the viewer: its first page at once, the rest laid out
// from the event loop, Stop, print and export of every page, and the
// viewer's keys.
#include "platform/report/page_area.h"
#include "platform/report/report_view.h"
#include "report_helpers.h"

#include <QApplication>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>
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

TEST_F(LongReport, StopLeavesTheLaidOutPagesAsAWholeReport) {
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

    QString path;
    ReportView::setSaveDialogHook([&](QWidget*, const QString&) { return path = pdfPath("stopped.pdf"); });
    ASSERT_TRUE(view.exportToPdf());
    const QStringList printed = pdfText(path);
    ASSERT_EQ(printed.size(), pages);
    EXPECT_TRUE(printed.last().contains(QStringLiteral("Page %1 of %1").arg(pages)));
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
    }
}

// Every action of the tool bar is reached by Tab; Export has its key as Print
// has; Escape from the tool bar closes the window as from the pages.
TEST_F(LongReport, TheToolBarIsReachedByTabAndExportHasAKey) {
    view.setDocument(log().run(*conn));
    showActive();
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

}  // namespace
}  // namespace report::testing
