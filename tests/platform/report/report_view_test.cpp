/*
 * Drives the report viewer as a user would, by its buttons, keys and group tree, and checks the
 * page, zoom and files that result. Most tests share a fixture that shows a six-page document
 * built in memory, so no database or template is involved. Static hooks take the place of the
 * print and save dialogs: a test installs one, triggers the action, and reads the output back with
 * pdfText. Page numbers count from 1 in the viewer's own calls but from 0 in the document and in
 * the list of painted pages.
 */
#include "platform/report/report_view.h"
#include "platform/db/error.h"
#include "platform/report/page_area.h"
#include "platform/report/renderer.h"
#include "report_helpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>

namespace report::testing {
namespace {

// A document of n pages, each with its number, and a group starting on every other page.
Document pages(int n) {
    Document doc;
    doc.title = QStringLiteral("Vital Signs.rpt");
    doc.pageSize = QSizeF(215.9, 279.4) * kTwipsPerMm;
    for (int i = 0; i < n; ++i) {
        Page page;
        page.items.emplace_back(
            TextItem{QRectF(1000, 1000, 4000, 400), QStringLiteral("Page %1").arg(i + 1), QFont(), 0});
        doc.pages.push_back(page);
        // Six pages give groups 1, 2 and 3, starting at page indexes 0, 2 and 4.
        if (i % 2 == 0) doc.groups.push_back(GroupEntry{QStringLiteral("Group %1").arg(i / 2 + 1), 0, i});
    }
    return doc;
}

// Delivers the key straight to the widget and returns after it has been handled, so the tests need
// neither keyboard focus nor an event loop.
void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
}

class ReportViewTest : public ::testing::Test {
protected:
    ReportViewTest() {
        view.resize(900, 700);
        view.setDocument(pages(6));
        view.show();
        QApplication::processEvents();
    }
    ~ReportViewTest() override {
        // The hooks are static and the tests' lambdas capture local variables by reference, so one
        // left in place would refer to variables that are gone.
        ReportView::setPrintDialogHook({});
        ReportView::setSaveDialogHook({});
    }
    ReportView view;
};

TEST_F(ReportViewTest, NavigatesAndClampsAtBothEnds) {
    EXPECT_EQ(view.pageCount(), 6);
    EXPECT_EQ(view.currentPage(), 1);
    struct Step {
        void (ReportView::*move)();
        int expected;
    };
    // Run in order, each step starting from the page the last one left. The first and fourth push
    // against an end and must stay there.
    const Step steps[] = {{&ReportView::previousPage, 1}, {&ReportView::nextPage, 2},
                          {&ReportView::lastPage, 6},     {&ReportView::nextPage, 6},
                          {&ReportView::previousPage, 5}, {&ReportView::firstPage, 1}};
    for (const Step& s : steps) {
        (view.*s.move)();
        EXPECT_EQ(view.currentPage(), s.expected);
    }
    view.goToPage(4);
    EXPECT_EQ(view.currentPage(), 4);
    view.goToPage(99);
    EXPECT_EQ(view.currentPage(), 6);
}

// A spin box finishes its edit when it loses focus, and deleting the view takes the focus away.
// That must not move a view already being destroyed. The view is created with new so that the test
// can delete it while still counting moves.
TEST(ReportViewLifetime, APageTypedButNotEnteredIsNotGoneToWhileTheViewCloses) {
    auto* view = new ReportView;
    view->setDocument(pages(6));
    view->show();
    view->activateWindow();
    QApplication::processEvents();
    auto* pageBox = view->findChild<QSpinBox*>();
    ASSERT_NE(pageBox, nullptr);
    pageBox->setFocus();
    // Changes the number in the box without pressing Enter, so the move is still pending when the
    // view is deleted.
    pageBox->setValue(4);
    int moves = 0;
    QObject::connect(view, &ReportView::pageChanged, [&moves] { ++moves; });
    delete view;
    EXPECT_EQ(moves, 0) << "a page move during destruction";
}

TEST_F(ReportViewTest, ZoomStepsFitWidthAndOpeningZoom) {
    view.setZoom(125);
    EXPECT_EQ(view.zoom(), 125);
    view.zoomIn();
    EXPECT_EQ(view.zoom(), 150);
    view.zoomOut();
    view.zoomOut();
    EXPECT_EQ(view.zoom(), 100);
    view.setZoom(1000);
    EXPECT_EQ(view.zoom(), 400);
    view.fitWidth();
    // Turns the page's 215.9 mm, or 8.5 inches, into screen pixels: at 96 dots per inch and 100
    // percent that is 816. The fitted page must be no wider than the viewport but fill more than
    // 80 percent of it.
    const double pageWidth = 215.9 / 25.4 * view.pageArea()->logicalDpiX() * view.zoom() / 100.0;
    EXPECT_LE(pageWidth, view.pageArea()->viewport()->width());
    EXPECT_GT(pageWidth, view.pageArea()->viewport()->width() * 0.8);
}

TEST_F(ReportViewTest, KeysPageZoomPrintAndClose) {
    QWidget* target = view.pageArea();
    press(target, Qt::Key_PageDown);
    press(target, Qt::Key_PageDown);
    EXPECT_EQ(view.currentPage(), 3);
    press(target, Qt::Key_PageUp);
    EXPECT_EQ(view.currentPage(), 2);
    view.setZoom(100);
    press(target, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(view.zoom(), 125);
    press(target, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(view.zoom(), 100);

    int dialogs = 0;
    // The comma expression counts the call and then returns false, which stands for a cancelled
    // dialog, so nothing is printed.
    ReportView::setPrintDialogHook([&](QPrinter&, int, QWidget*) { return ++dialogs, false; });
    press(target, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs, 1);
    view.setPrintEnabled(false);
    press(target, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs, 1);  // a disabled print stays disabled from the keyboard too

    press(target, Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}

TEST_F(ReportViewTest, FlagsDisableButtonsAndShowTheGroupTree) {
    EXPECT_FALSE(view.isGroupTreeVisible());
    view.setGroupTreeVisible(true);
    EXPECT_TRUE(view.isGroupTreeVisible());
    EXPECT_TRUE(view.groupTreeButton()->isChecked());
    // The tree was switched on in code. One click has to switch it off, which works only if the
    // button's checked state followed.
    view.groupTreeButton()->click();
    EXPECT_FALSE(view.isGroupTreeVisible());
    view.setPrintEnabled(false);
    view.setExportEnabled(false);
    EXPECT_FALSE(view.printButton()->isEnabled());
    EXPECT_FALSE(view.exportButton()->isEnabled());
}

TEST_F(ReportViewTest, TheGroupTreeJumpsToAGroupsPage) {
    view.setGroupTreeVisible(true);
    ASSERT_EQ(view.groupTree()->topLevelItemCount(), 3);
    QTreeWidgetItem* third = view.groupTree()->topLevelItem(2);
    EXPECT_EQ(third->text(0), QStringLiteral("Group 3"));
    // Emits the tree's signal directly, so no mouse position is needed. Group 3 starts at index 4,
    // which the viewer calls page 5.
    Q_EMIT view.groupTree()->itemClicked(third, 0);
    EXPECT_EQ(view.currentPage(), 5);
}

TEST_F(ReportViewTest, PaintsOnlyThePagesInView) {
    view.setZoom(100);
    view.goToPage(3);
    // repaint paints at once, unlike update, so the list read next belongs to page 3.
    view.pageArea()->viewport()->repaint();
    const auto& painted = view.pageArea()->lastPaintedPages();
    ASSERT_FALSE(painted.empty());
    EXPECT_LE(painted.size(), 3u);
    // Page 3 is index 2 in this list.
    EXPECT_NE(std::find(painted.begin(), painted.end(), 2), painted.end());
}

TEST_F(ReportViewTest, PrintGoesThroughTheDialogHookAndItsPageRange) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    int clicked = 0;
    QObject::connect(&view, &ReportView::printClicked, [&] { ++clicked; });
    // Acts as the user in the dialog: sends the output to a PDF, picks pages 2 to 3 and accepts by
    // returning true.
    ReportView::setPrintDialogHook([&](QPrinter& printer, int pageCount, QWidget*) {
        EXPECT_EQ(pageCount, 6);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        return true;
    });
    view.printButton()->click();
    EXPECT_EQ(clicked, 1);
    const QStringList text = pdfText(path);
    // Two pages starting with Page 2 show that the range was followed instead of all six being
    // printed.
    ASSERT_EQ(text.size(), 2);
    EXPECT_TRUE(text[0].contains(QStringLiteral("Page 2")));
}

TEST_F(ReportViewTest, ExportSavesWhereTheSaveHookSaysAndCancelWritesNothing) {
    QTemporaryDir dir;
    QString answer;
    QString suggested;
    // The hook returns answer as it stands at the time of the call: empty at first, which means
    // cancel, and a path for the second export.
    ReportView::setSaveDialogHook([&](QWidget*, const QString& name) {
        suggested = name;
        return answer;
    });
    EXPECT_FALSE(view.exportToPdf());
    // The title ends in .rpt, and the suggested name replaces that ending.
    EXPECT_EQ(suggested, QStringLiteral("Vital Signs.pdf"));
    answer = dir.filePath(QStringLiteral("export.pdf"));
    view.exportButton()->click();
    EXPECT_EQ(pdfText(answer).size(), 6);
}

TEST_F(ReportViewTest, AFailingExportIsReportedNotThrownFromTheButton) {
    QStringList failed;
    QObject::connect(&view, &ReportView::failed, [&](const QString& message) { failed << message; });
    ReportView::setSaveDialogHook(
        [](QWidget*, const QString&) { return QStringLiteral("/no/such/folder/x.pdf"); });
    // The same failure takes two routes: the button turns it into one failed signal that names the
    // path, while a direct call to exportToPdf throws to its caller.
    view.exportButton()->click();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(QStringLiteral("/no/such/folder/x.pdf")));
    EXPECT_THROW(view.exportToPdf(), db::Error);
}

}  // namespace
}  // namespace report::testing
