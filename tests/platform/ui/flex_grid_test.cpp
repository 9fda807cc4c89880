#include "platform/ui/flex_grid.h"
#include "painted_area.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTest>

namespace {

class FlexGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.resize(600, 300);
        grid.setFormatString("|<Code|>Amount");
        grid.setRows(4);
        for (int r = 1; r < 4; ++r) grid.setTextMatrix(r, 1, QStringLiteral("C%1").arg(r));
        grid.show();
    }
    void click(int row, int col, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint at = grid.visualRect(grid.grid().index(row - grid.FixedRows(), col)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &release);
    }
    ui::FlexGrid grid;
};

TEST_F(FlexGridTest, ColumnWidthsInTwipsAndZeroHides) {
    grid.setColWidth(1, 1500);
    grid.setColWidth(0, 1);
    EXPECT_EQ(grid.columnWidth(1), 100);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.ColWidth(1), 1500);
    grid.setColWidth(0, 300);
    EXPECT_FALSE(grid.isColumnHidden(0));
}

TEST_F(FlexGridTest, HeaderShowsTheFixedRow) {
    EXPECT_TRUE(grid.horizontalHeader()->isVisibleTo(&grid));
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "Amount");
    grid.setFixedRows(0);
    EXPECT_FALSE(grid.horizontalHeader()->isVisibleTo(&grid));
}

TEST_F(FlexGridTest, ClickMovesTheCurrentCellBeforeClickFires) {
    int clickedRow = -1, enterCells = 0;
    QObject::connect(&grid, &ui::FlexGrid::Click, [&] { clickedRow = grid.Row(); });
    QObject::connect(&grid, &ui::FlexGrid::EnterCell, [&] { ++enterCells; });
    click(3, 2);
    EXPECT_EQ(clickedRow, 3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.MouseRow(), 3);
    EXPECT_EQ(enterCells, 1);
}

// A window's Click and DblClick act on the current line: a click on a
// heading, or a double-click on the blank space under the last line, leaves
// the current line where it was and must choose nothing.
TEST_F(FlexGridTest, ClickAndDoubleClickFireOnlyOnALine) {
    grid.setRow(1);
    const QRect lastLine = grid.visualRect(grid.grid().index(2, 1));
    const struct {
        const char* where;
        QWidget* target;
        QPoint at;
        int clicks, doubleClicks;
    } cases[] = {
        {"a line", grid.viewport(), grid.visualRect(grid.grid().index(1, 1)).center(), 2, 1},
        {"the blank space under the last line", grid.viewport(), lastLine.center() + QPoint(0, 80), 0, 0},
        {"a heading", grid.horizontalHeader()->viewport(),
         QPoint(grid.columnViewportPosition(1) + 5, grid.horizontalHeader()->height() / 2), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        int clicks = 0, doubleClicks = 0;
        const QMetaObject::Connection click =
            QObject::connect(&grid, &ui::FlexGrid::Click, [&] { ++clicks; });
        const QMetaObject::Connection doubleClick =
            QObject::connect(&grid, &ui::FlexGrid::DblClick, [&] { ++doubleClicks; });
        // As the window system sends a double-click: press, release, double-click, release.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, c.at, c.target->mapToGlobal(c.at), Qt::LeftButton,
                              down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(c.target, &event);
        }
        QObject::disconnect(click);
        QObject::disconnect(doubleClick);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(doubleClicks, c.doubleClicks);
    }
}

// A list that takes the focus with no line current leaves none current:
// the first line is the nurse's to reach by the arrows or a click.
TEST(FlexGridFocus, TakingTheFocusMakesNoLineCurrent) {
    QWidget window;
    window.resize(600, 400);
    ui::FlexGrid list(&window);
    list.setFormatString("|<Code|>Amount");
    list.setRows(3);
    for (int r = 1; r < 3; ++r) list.setTextMatrix(r, 1, QStringLiteral("C%1").arg(r));
    list.setRow(0);
    list.selectionModel()->clear();
    window.show();
    window.activateWindow();
    list.setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(list.hasFocus());
    EXPECT_EQ(list.Row(), 0);
    EXPECT_FALSE(list.currentIndex().isValid());
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.Row(), 1) << "Down reaches the first line";
}

TEST_F(FlexGridTest, RightClickIsItsOwnSignal) {
    int rightClicks = 0;
    QObject::connect(&grid, &ui::FlexGrid::RightClick, [&] { ++rightClicks; });
    click(2, 1, Qt::RightButton);
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(FlexGridTest, CodeSettingRowMovesTheViewsCurrentCell) {
    grid.setRow(2);
    grid.setCol(1);
    EXPECT_EQ(grid.currentIndex(), grid.grid().index(1, 1));
}

TEST_F(FlexGridTest, EnterGivesKeyAscii13) {
    std::vector<int> keys;
    QObject::connect(&grid, &ui::FlexGrid::KeyPress, [&](int key) { keys.push_back(key); });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&grid, &enter);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&grid, &a);
    EXPECT_EQ(keys, (std::vector<int>{13, 'a'}));
}

TEST_F(FlexGridTest, TopRowScrollsTheData) {
    grid.setRows(200);
    grid.setTopRow(50);
    EXPECT_EQ(grid.TopRow(), 50);
    EXPECT_THROW(grid.setTopRow(0), ui::VbError);
}

// The grid draws its plain cells itself, faster than the style lays them
// out: what it shows must be what the style shows, pixel for pixel, for
// coloured, bold, right-aligned, cut-short, selected, current and blank cells,
// enabled and not.
TEST_F(FlexGridTest, CellsLookAsTheStyleDrawsThem) {
    grid.setCols(4);
    grid.setColWidth(3, 600);
    grid.setTextMatrix(1, 3, "a text far too long for its narrow column");
    grid.setTextMatrix(2, 2, "1,234.50");
    grid.setCellColors(2, 1, 3, Qt::yellow, Qt::red);
    grid.setCellFontBold(3, 1, true);
    grid.setRow(2);
    grid.setRowSel(3);
    grid.setFocus();
    const auto drawn = [this] {
        QApplication::processEvents();
        return grid.grab().toImage();
    };
    for (const bool enabled : {true, false}) {
        grid.setEnabled(enabled);
        const QImage own = drawn();
        QStyledItemDelegate styles;
        QAbstractItemDelegate* mine = grid.itemDelegate();
        grid.setItemDelegate(&styles);
        const QImage style = drawn();
        grid.setItemDelegate(mine);
        EXPECT_EQ(own, style) << (enabled ? "enabled" : "disabled");
    }
}

// A click on another control takes the focus from a long list at its press,
// and an entry grid's box passes it to the grid and back at each Enter: the
// grid then repaints its frame and its current cell's focus mark, not every
// cell, and the window shows what a whole repaint would show. Where the
// palette colours a selection apart without focus, every cell repaints.
TEST(FlexGridFocus, FocusComingOrGoingRepaintsOnlyWhatFocusChanges) {
    const struct {
        const char* name;
        bool coming;
        bool selectionFadesWithoutFocus;
    } cases[] = {{"the grid loses the focus", false, false},
                 {"the grid takes the focus", true, false},
                 {"the grid takes the focus, its selection fades without it", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(600, 400);
        ui::FlexGrid grid(&window);
        grid.setGeometry(0, 0, 600, 300);
        QLineEdit elsewhere(&window);
        elsewhere.setGeometry(10, 320, 200, 24);
        if (c.selectionFadesWithoutFocus) {
            QPalette faded = grid.palette();
            faded.setColor(QPalette::Inactive, QPalette::Highlight, Qt::lightGray);
            grid.setPalette(faded);
        }
        grid.setFormatString("|<Code|>Amount");
        grid.setRows(60);
        for (int r = 1; r < 60; ++r) grid.setTextMatrix(r, 1, QStringLiteral("C%1").arg(r));
        grid.setRow(3);
        grid.setCol(1);
        grid.setRowSel(9);
        window.show();
        window.activateWindow();
        QWidget& first = c.coming ? static_cast<QWidget&>(elsewhere) : grid;
        QWidget& then = c.coming ? grid : static_cast<QWidget&>(elsewhere);
        first.setFocus();
        for (int i = 0; i < 20 && !first.hasFocus(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(first.hasFocus());
        QApplication::processEvents();

        ui_test::PaintedArea cells(grid.viewport());
        then.setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(then.hasFocus());
        if (!c.selectionFadesWithoutFocus)
            EXPECT_LE(cells.area.boundingRect().height(), grid.rowHeight(2)) << "the cells repainted";

        QScreen* screen = window.screen();
        const QImage shown = screen->grabWindow(window.winId()).toImage();
        window.repaint();
        EXPECT_EQ(shown, screen->grabWindow(window.winId()).toImage());
    }
}

}  // namespace
