#include "platform/ui/entry_grid/entry_grid_view.h"
#include "entry_grid_helpers.h"
#include "keyboard.h"
#include "painted_area.h"
#include "platform/ui/flex_grid.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

class EntryGridViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        view = new ui::EntryGridView(entry_grid_test::requestConfig(), &window);
        lblMessage = new QLabel(&window);
        layout->addWidget(view);
        layout->addWidget(lblMessage);
        view->setMessageLabel(lblMessage);
        window.resize(900, 300);
        view->Load();
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        view->txtEntry->setFocus();
    }
    void click(int row, int col) {
        ui::FlexGrid* grid = view->mshflexEntry;
        const QPoint at = grid->visualRect(grid->grid().index(row - 1, col)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    QRect cellRect(int row, int col) const {
        ui::FlexGrid* grid = view->mshflexEntry;
        QRect cell = grid->visualRect(grid->grid().index(row - 1, col));
        cell.moveTopLeft(grid->viewport()->mapTo(view, cell.topLeft()));
        return cell;
    }

    QWidget window;
    ui::EntryGridView* view = nullptr;
    QLabel* lblMessage = nullptr;
};

TEST_F(EntryGridViewTest, TheBoxFloatsOverTheCodeCellAndTakesCapitals) {
    QLineEdit* box = view->txtEntry;
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(cellRect(1, 1).contains(box->geometry().topLeft()));
    EXPECT_EQ(lblMessage->text(), entry_grid_test::kCodeHint);
    QTest::keyClicks(box, "l'0019");
    EXPECT_EQ(box->text(), "L001");
}

// Every entry screen's box: capitals typed with Shift, and a modifier key
// pressed alone, add to what it holds and never replace it.
TEST_F(EntryGridViewTest, ShiftAndTheOtherModifiersKeepWhatTheBoxHolds) {
    QLineEdit* box = view->txtEntry;
    ASSERT_EQ(QApplication::focusWidget(), box);
    typeWithShift(QStringLiteral("l"));
    const Qt::Key digits[] = {Qt::Key_0, Qt::Key_0, Qt::Key_1, Qt::Key_unknown};
    for (int i = 0; i < 4; ++i) {
        pressAlone(kModifierKeys[i]);
        if (digits[i] != Qt::Key_unknown) pressKey(digits[i]);
    }
    EXPECT_EQ(box->text(), "L001");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(view->mshflexEntry->TextMatrix(1, 1), "L001");
}

TEST_F(EntryGridViewTest, EnterCommitsAndMovesTheBox) {
    QLineEdit* box = view->txtEntry;
    QTest::keyClicks(box, "l001");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(view->mshflexEntry->TextMatrix(1, 1), "L001");
    EXPECT_EQ(view->mshflexEntry->Col(), 3);
    EXPECT_TRUE(cellRect(1, 3).contains(box->geometry().topLeft()));
    EXPECT_EQ(lblMessage->text(), "");
    QTest::keyClicks(box, "4x");
    EXPECT_EQ(box->text(), "4");
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(view->mshflexEntry->Col(), 1);
    EXPECT_EQ(box->selectedText(), "L001");
}

// A ten-digit quantity or an amount of many digits is shown whole: its
// column widens to it and never narrows again; a value that fits changes nothing.
TEST_F(EntryGridViewTest, AValueWiderThanItsColumnWidensIt) {
    ui::FlexGrid* grid = view->mshflexEntry;
    const int quantity = 3;
    const int before = grid->ColWidth(quantity);
    grid->setTextMatrix(1, quantity, "4");
    EXPECT_EQ(grid->ColWidth(quantity), before);

    const QString wide = QStringLiteral("54,999,999,994,500.00");
    grid->setTextMatrix(1, quantity, wide);
    const QRect cell = grid->visualRect(grid->grid().index(0, quantity));
    EXPECT_GT(cell.width(), grid->fontMetrics().horizontalAdvance(wide));
    const int widened = grid->ColWidth(quantity);
    grid->setTextMatrix(1, quantity, "4");
    EXPECT_EQ(grid->ColWidth(quantity), widened);

    // The widths measured are the font's: a larger one measures again.
    QFont larger = grid->font();
    larger.setPointSize(larger.pointSize() * 2);
    grid->setFont(larger);
    grid->setTextMatrix(1, quantity, wide);
    EXPECT_GT(grid->visualRect(grid->grid().index(0, quantity)).width(),
              grid->fontMetrics().horizontalAdvance(wide));
}

// Enter on a long list repaints the cells it filled and the box's way, not
// the whole grid (the box, hidden and shown again as it moves, passes the
// focus to the grid and back), and the window shows what a whole repaint shows.
TEST_F(EntryGridViewTest, EnterOnALongListRepaintsTheLineNotTheGrid) {
    ui::FlexGrid* grid = view->mshflexEntry;
    for (int row = 1; row <= 40; ++row) {
        entry_grid_test::fillRow(view->engine(), row, {"L001", "COMPLETE BLOOD COUNT", "1", "350"});
        view->engine().AddRow(row);
    }
    view->engine().setRow(grid->Rows() - 1);
    view->txtEntry->setFocus();

    // What the lines filled still owe the screen is painted first; on a busy
    // machine that takes more than one short wait.
    ui_test::PaintedArea cells(grid->viewport());
    for (int wait = 0; wait < 40; ++wait) {
        cells.area = QRegion();
        QTest::qWait(50);
        if (cells.area.isEmpty()) break;
    }
    cells.area = QRegion();
    QTest::keyClicks(view->txtEntry, "l001");
    QTest::keyClick(view->txtEntry, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(grid->Col(), 3);
    ASSERT_TRUE(view->txtEntry->hasFocus());
    EXPECT_LE(cells.area.boundingRect().height(), 2 * grid->rowHeight(0)) << "the grid repainted";

    QScreen* screen = window.screen();
    const QImage shown = screen->grabWindow(window.winId()).toImage();
    window.repaint();
    EXPECT_EQ(shown, screen->grabWindow(window.winId()).toImage());
}

TEST_F(EntryGridViewTest, ClicksShowOrHideTheBox) {
    view->mshflexEntry->setTextMatrix(1, 7, "FASTING");
    click(1, 2);
    EXPECT_FALSE(view->txtEntry->isVisible());
    click(1, 7);
    EXPECT_TRUE(view->txtEntry->isVisible());
    EXPECT_TRUE(view->txtEntry->hasFocus());
    EXPECT_EQ(view->txtEntry->selectedText(), "FASTING");
}

TEST_F(EntryGridViewTest, F3BlanksTheOnlyRow) {
    view->mshflexEntry->setTextMatrix(1, 2, "COMPLETE BLOOD COUNT");
    QTest::keyClick(view->txtEntry, Qt::Key_F3);
    EXPECT_EQ(view->mshflexEntry->TextMatrix(1, 2), "");
    EXPECT_EQ(view->mshflexEntry->Rows(), 2);
}

}  // namespace
