/*
 * Drives the entry grid engine over a bare table model, with no widget, and checks the cursor, the
 * box, the hint, the stored cells and the row count after each step. Tests fill cells directly or
 * type through press, which sends keys as the box would. A filled row gains a successor only
 * through AddRow or when the engine itself leaves a complete row, so the order of filling and
 * moving matters. The same fixture serves two set-ups, the request window's and the charge
 * window's.
 */
#include "platform/ui/entry_grid/entry_grid.h"
#include "entry_grid_helpers.h"
#include "platform/ui/flex_grid_model.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

using entry_grid_test::fillRow;
using entry_grid_test::kCodeHint;
using entry_grid_test::press;
using entry_grid_test::requestConfig;

namespace {

class EntryGridTest : public ::testing::Test {
protected:
    // The configuration is a parameter so that a derived fixture can run the same engine with
    // other tables. Googletest builds a fixture for each test, so no test sees another's rows.
    explicit EntryGridTest(ui::EntryGridConfig config = requestConfig()) : grid(model, std::move(config)) {
        grid.Load();
    }
    // A complete laboratory row typed into row 1, as the screen's Enter work would leave it.
    void completeFirstRow() { fillRow(grid, 1, {"L001", "COMPLETE BLOOD COUNT", "1", "350", "HEM"}); }
    // Row and column come from the model, not the box: over an exempt cell the box is hidden and
    // still holds its former place.
    void expectCursor(int row, int col, const QString& boxText) {
        EXPECT_EQ(model.Row(), row);
        EXPECT_EQ(model.Col(), col);
        EXPECT_EQ(grid.box().text, boxText);
    }

    // Declared before the grid, which is constructed on it and must be destroyed first.
    ui::FlexGridModel model;
    ui::EntryGrid grid;
};

TEST_F(EntryGridTest, LoadShowsOneBlankRowWithTheBoxOverItsCode) {
    // The header counts as row 0, so one blank entry row makes 2.
    EXPECT_EQ(model.Rows(), 2);
    EXPECT_EQ(model.Cols(), 13);
    EXPECT_EQ(model.TextMatrix(0, 1), "CODE");
    EXPECT_TRUE(grid.box().visible);
    EXPECT_EQ(grid.box().row, 1);
    EXPECT_EQ(grid.box().col, 1);
    EXPECT_EQ(grid.box().maxLength, 4);
    EXPECT_EQ(grid.message(), kCodeHint);
    EXPECT_EQ(grid.RowCounter, 1);
}

// What typing leaves in the box, column by column.
TEST_F(EntryGridTest, TypedKeysAreFilteredByColumn) {
    struct Case {
        const char* name;
        int col;
        QString keys;
        QString box;
    } cases[] = {
        {"letters become capitals", 1, "ab", "AB"},
        {"the apostrophe never appears", 7, "o'neil", "ONEIL"},
        {"at most the column's length", 1, "abcdef", "ABCD"},
        {"no limit where the table says 0 is not here: remarks take 100", 7, QString(120, 'x'),
         QString(100, 'X')},
        {"quantity takes digits, point and slash only", 3, "1a", "1"},
        {"quantity keeps point and slash", 3, "./", "./"},
        {"quantity keeps at most two", 3, "123", "12"},
        {"backspace edits", 1, "ab {Back} c", "AC"},
        {"STAT takes one character", 6, "yes", "Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.setCol(c.col);
        // Typing adds to what the box holds, so each case must start from an empty one.
        grid.setBoxText(QString());
        press(grid, c.keys);
        EXPECT_EQ(grid.box().text, c.box);
        grid.setCol(1);
    }
}

TEST_F(EntryGridTest, AScreenMayKeepTheApostrophe) {
    ui::EntryGridConfig config = requestConfig();
    config.dropApostrophes = false;
    ui::FlexGridModel other;
    // A second engine on its own model, because the configuration is handed over at construction
    // and the fixture's grid already has its own.
    ui::EntryGrid keeping(other, config);
    keeping.Load();
    keeping.setCol(7);
    press(keeping, "o'neil");
    EXPECT_EQ(keeping.box().text, "O'NEIL");
}

TEST_F(EntryGridTest, QuantityLettersAreNotUpperCased) {
    grid.setCol(3);
    // In a numeric column a letter is swallowed, giving 0, rather than returned as a capital;
    // Backspace has to pass or the box could not be corrected.
    EXPECT_EQ(grid.txtEntry_KeyPress('a'), 0);
    EXPECT_EQ(grid.txtEntry_KeyPress(ui::kKeyBack), ui::kKeyBack);
    EXPECT_EQ(grid.txtEntry_KeyPress(0), 0);
}

// Key sequences from a fresh laboratory window; rows 1 and 2 filled where asked.
TEST_F(EntryGridTest, MovementKeys) {
    struct Case {
        const char* name;
        bool twoCompleteRows;
        int startRow, startCol;
        QString keys;
        int row, col;
        QString box;
    } cases[] = {
        {"Enter stores the code and skips the exempt description", false, 1, 1, "x1 {Enter}", 1, 3, ""},
        {"Enter in QTY skips amount and section", false, 1, 3, "2 {Enter}", 1, 6, ""},
        {"Enter in REMARKS of an incomplete only row wraps to its code", false, 1, 7, "ok {Enter}", 1, 1,
         "X1"},
        {"Home from CODE moves nothing", false, 1, 1, "{Home}", 1, 1, ""},
        {"Home from STAT skips the exempt columns back to QTY", false, 1, 6, "{Home}", 1, 3, ""},
        {"End from REMARKS moves nothing", false, 1, 7, "{End}", 1, 7, ""},
        {"End from QTY goes to STAT", false, 1, 3, "{End}", 1, 6, ""},
        {"Up from row 1 moves nothing", false, 1, 1, "{Up}", 1, 1, ""},
        {"Down from the last row moves nothing", false, 1, 1, "{Down}", 1, 1, ""},
        {"Down and Up between rows", true, 1, 1, "{Down} {Down} {Up}", 2, 1, "L002"},
        {"Up drops what was typed", true, 2, 1, "L999 {Up} {Down}", 2, 1, "L002"},
        {"Left drops what was typed", true, 2, 1, "L999 {Left}", 2, 1, "L002"},
        {"Right drops what was typed", true, 2, 7, "note {Right}", 2, 7, ""},
        {"Tab and Escape are not the engine's", true, 2, 1, "L9 {Tab} {Esc}", 2, 1, "L9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.Load();
        // Gives the wrap from REMARKS a code to show in the box. CODE alone does not complete the
        // row, since columns 2 to 4 are required too, so Enter returns to row 1 instead of adding
        // row 2.
        if (c.startCol == 7 && !c.twoCompleteRows) model.setTextMatrix(1, 1, "X1");
        if (c.twoCompleteRows) {
            completeFirstRow();
            // Makes row 2, and the second AddRow makes a blank row 3. So "{Down} {Down} {Up}" from
            // row 1 passes 2 and 3 and ends on 2, with L002 in the box.
            grid.AddRow(1);
            fillRow(grid, 2, {"L002", "URINALYSIS", "1", "150", "CM"});
            grid.AddRow(2);
        }
        grid.setRow(c.startRow);
        grid.setCol(c.startCol);
        press(grid, c.keys);
        expectCursor(c.row, c.col, c.box);
    }
}

TEST_F(EntryGridTest, AMovementKeyLeavesTheStoredTextSelected) {
    model.setTextMatrix(1, 1, "L001");
    // Left has nowhere to go from CODE, yet it reloads the cell: the typed x is dropped and all
    // four characters of L001 are selected, so the next character typed would replace them.
    press(grid, "x {Left}");
    EXPECT_EQ(grid.box().text, "L001");
    EXPECT_EQ(grid.box().selStart, 0);
    EXPECT_EQ(grid.box().selLength, 4);
}

TEST_F(EntryGridTest, EnterInRemarksOfACompleteLastRowAddsTheNextRow) {
    completeFirstRow();
    grid.setCol(7);
    // Enter stores the remark, finds columns 1 to 4 filled in the last row, appends row 2 and puts
    // the box over its code. Rows is then 3 with the header.
    press(grid, "see_chart {Enter}");
    EXPECT_EQ(model.TextMatrix(1, 7), "SEE CHART");
    EXPECT_EQ(model.Rows(), 3);
    EXPECT_EQ(model.TextMatrix(2, 0), " 2");
    EXPECT_EQ(grid.RowCounter, 2);
    expectCursor(2, 1, "");
    EXPECT_TRUE(grid.box().visible);
    EXPECT_EQ(grid.message(), kCodeHint);
}

TEST_F(EntryGridTest, LeavingACellOfACompleteRowAddsOneRowOnly) {
    completeFirstRow();
    grid.setCol(3);  // leaves CODE: the row is complete
    EXPECT_EQ(model.Rows(), 3);
    grid.setCol(6);  // the new last row is blank: nothing more is added
    EXPECT_EQ(model.Rows(), 3);
    EXPECT_EQ(model.TextMatrix(2, 0), " 2");
}

TEST_F(EntryGridTest, LeavingRemarksAddsNoRow) {
    // The cursor goes to REMARKS before the row is filled; leaving CODE with the row already
    // complete would add a row and spoil the count.
    grid.setCol(7);
    completeFirstRow();
    grid.setCol(1);
    EXPECT_EQ(model.Rows(), 2);
}

TEST_F(EntryGridTest, ExemptCellsHideTheBoxAndKeepTheHint) {
    grid.setCol(7);
    ASSERT_TRUE(grid.box().visible);
    grid.setCol(4);  // a click on AMOUNT
    EXPECT_FALSE(grid.box().visible);
    // The hidden box keeps the column it was last shown in, so its place is not the cursor's while
    // it is invisible.
    EXPECT_EQ(grid.box().col, 7);
    EXPECT_EQ(grid.message(), "Type additional Remarks.....");
    grid.setCol(3);  // QTY has no hint: the label is cleared
    EXPECT_TRUE(grid.box().visible);
    EXPECT_EQ(grid.message(), "");
}

TEST_F(EntryGridTest, RefusedEnterLeavesTheCursorAndTheBox) {
    ui::EntryGridConfig config = requestConfig();
    // A false result from this hook refuses Enter: the cursor stays, the typed text remains in the
    // box and the cell is not written.
    config.enterWork = [](ui::EntryGrid&, int, int) { return false; };
    ui::FlexGridModel other;
    ui::EntryGrid refusing(other, config);
    refusing.Load();
    press(refusing, "zz {Enter}");
    EXPECT_EQ(other.Col(), 1);
    EXPECT_EQ(refusing.box().text, "ZZ");
    EXPECT_EQ(other.TextMatrix(1, 1), "");
}

TEST_F(EntryGridTest, StatByPassExemptsStat) {
    // Adds STAT to the exempt list 2, 4, 5. Slot 3 is still zero, so a gap must not end the
    // search. End from QTY now passes 4, 5 and 6 to reach 7, where it would otherwise stop at 6.
    grid.ExcemptColumns[4] = 6;
    grid.setCol(3);
    press(grid, "{End}");
    EXPECT_EQ(model.Col(), 7);
    press(grid, "{Home}");
    EXPECT_EQ(model.Col(), 3);
    grid.Load();  // a new window starts from fresh tables
    EXPECT_FALSE(grid.ExcemptCol(6));
}

TEST_F(EntryGridTest, F3BlanksTheFirstRowAndRemovesLaterOnes) {
    completeFirstRow();
    // A cell beyond the visible columns, filled to show at the end that F3 on row 1 blanks the
    // hidden ones as well.
    model.setTextMatrix(1, 12, "hidden");
    grid.AddRow(1);
    fillRow(grid, 2, {"L002", "URINALYSIS", "1", "150", "CM"});
    grid.AddRow(2);
    ASSERT_EQ(model.Rows(), 4);
    ASSERT_EQ(grid.RowCounter, 3);

    grid.setRow(2);
    press(grid, "{F3}");
    // Four rows less one: the header, row 1 and the blank row that was third, which moves up to
    // index 2 but is still labelled 3.
    EXPECT_EQ(model.Rows(), 3);
    EXPECT_EQ(grid.RowCounter, 2);
    EXPECT_EQ(model.TextMatrix(2, 0), " 3");  // the others keep their labels
    EXPECT_EQ(grid.box().row, 2);
    EXPECT_EQ(grid.box().col, 1);

    grid.setRow(1);
    press(grid, "{F3}");
    // Row 1 is emptied in place, so neither the table nor the counter shrinks.
    EXPECT_EQ(model.Rows(), 3);
    EXPECT_EQ(grid.RowCounter, 2);
    EXPECT_FALSE(grid.QualifiedRow(1));
    EXPECT_EQ(model.TextMatrix(1, 12), "");
}

TEST_F(EntryGridTest, CompleteRowCountsBlanksAsText) {
    // Completeness only asks that the four required cells are not empty, so a single blank passes;
    // QualifiedRow, tested next, ignores blanks.
    fillRow(grid, 1, {" ", " ", " ", " "});
    EXPECT_TRUE(grid.CompleteRow(1));
    model.setTextMatrix(1, 4, "");
    EXPECT_FALSE(grid.CompleteRow(1));
}

TEST_F(EntryGridTest, QualifiedRowSeesHiddenColumnsButNotBlanks) {
    model.setTextMatrix(1, 2, "   ");
    EXPECT_FALSE(grid.QualifiedRow(1));
    model.setTextMatrix(1, 11, "3");
    EXPECT_TRUE(grid.QualifiedRow(1));
}

TEST_F(EntryGridTest, CheckCodeSkipsTheCurrentAndTheLastRow) {
    for (const char* code : {"L001", "L002", "L003"}) {
        // Rows() - 1 is the last row, so the codes land in rows 1, 2 and 3 and the final AddRow
        // leaves row 4 blank.
        fillRow(grid, model.Rows() - 1, {code, "X", "1", "1"});
        grid.AddRow(model.Rows() - 1);
    }
    model.setTextMatrix(4, 1, "L009");  // the row being typed into
    grid.setRow(2);
    // The code asked for is trimmed before it is compared, so the surrounding blanks do not hide
    // the match in row 1.
    EXPECT_TRUE(grid.Check_Code(" L001 "));
    EXPECT_FALSE(grid.Check_Code("L002"));  // the current row itself
    EXPECT_FALSE(grid.Check_Code("L009"));  // the last row
    EXPECT_FALSE(grid.Check_Code("l001"));  // exact, case included
}

TEST_F(EntryGridTest, CheckCodeExistNeedsTheSameDepartment) {
    ui::FlexGridModel orders;
    orders.setCols(17);
    orders.setRows(3);
    orders.setTextMatrix(1, 1, "LB");
    // This table has the department in column 1 and the code in column 2. The trailing blank here
    // and the leading one in " LB" below show that both sides are trimmed.
    orders.setTextMatrix(1, 2, "L001 ");
    orders.setTextMatrix(2, 1, "XR");
    orders.setTextMatrix(2, 2, "X001");
    EXPECT_TRUE(ui::EntryGrid::Check_Code_Exist("L001", " LB", orders));
    EXPECT_FALSE(ui::EntryGrid::Check_Code_Exist("X001", "LB", orders));
    EXPECT_FALSE(ui::EntryGrid::Check_Code_Exist("L002", "LB", orders));
}

TEST_F(EntryGridTest, RowCounterOverflowIsARunTimeError) {
    completeFirstRow();
    // The largest signed 16-bit value: counting one more row throws, and the table must not have
    // grown by then.
    grid.RowCounter = 32767;
    EXPECT_THROW(grid.AddRow(1), ui::VbError);
    EXPECT_EQ(model.Rows(), 2);
}

// The charge window's form: its own completeness, wrap column and code
// comparison, no reload on Up, Down, Left and Right, the box focused after F3.
class ChargeEntryGridTest : public EntryGridTest {
protected:
    // Static because the constructor below calls it for the base class's argument, before any part
    // of the fixture exists.
    static ui::EntryGridConfig chargeConfig() {
        ui::EntryGridConfig config;
        config.formatString = QStringLiteral("#|Dept.Code|Item|Qty|Description|Unit Price|Amount");
        config.cols = 10;
        config.maxLength = {0, 2, 10, 5, 0, 8, 0, 0};
        config.numeric = {false, false, false, true, false, true, false, false};
        config.exempt = {4, 6, 0, 0, 0, 0, 0, 0};
        config.leaveLimit = 8;
        config.endLimit = 9;
        config.lastColumn = 5;
        config.reloadAfterEveryKey = false;
        config.focusAfterDelete = true;
        config.codeColumn = 2;
        config.sameAsCurrent = {1};
        // Complete means a price above zero and a department. Empty or non-numeric text converts
        // to 0, so such a row never counts as complete.
        config.completeRow = [](const ui::EntryGrid& g, int row) {
            return g.grid().TextMatrix(row, 5).toDouble() > 0 && !g.grid().TextMatrix(row, 1).isEmpty();
        };
        return config;
    }
    ChargeEntryGridTest() : EntryGridTest(chargeConfig()) {}
};

TEST_F(ChargeEntryGridTest, LineTypedAcrossWrapsToTheNextRow) {
    // The cursor goes 1, 2, 3, then past the exempt description to 5. There the price 150
    // completes the row, and as 5 is the last column Enter appends row 2 and moves to its first
    // cell.
    press(grid, "su {Enter} n01 {Enter} 2 {Enter} 150 {Enter}");
    EXPECT_EQ(model.TextMatrix(1, 1), "SU");
    EXPECT_EQ(model.TextMatrix(1, 5), "150");
    EXPECT_EQ(model.Rows(), 3);
    expectCursor(2, 1, "");
}

TEST_F(ChargeEntryGridTest, ArrowsKeepTheTypingAndEndReachesHiddenColumns) {
    press(grid, "s {Left} {Up}");
    expectCursor(1, 1, "S");
    grid.setCol(5);
    // From 5, End skips the exempt amount in 6 and stops at 7, past the last titled column.
    press(grid, "{End}");
    EXPECT_EQ(model.Col(), 7);
}

TEST_F(ChargeEntryGridTest, CheckCodeComparesDepartmentToo) {
    fillRow(grid, 1, {"SU", "N01", "1", "", "10"});
    grid.AddRow(1);
    fillRow(grid, 2, {"OR", "N01", "1", "", "10"});
    grid.AddRow(2);
    grid.setRow(3);
    // Row 3 is the current row, and only rows with its department are compared: OR finds N01 in
    // row 2, while MD below finds none although the code is there twice.
    model.setTextMatrix(3, 1, "OR");
    EXPECT_TRUE(grid.Check_Code("N01"));
    model.setTextMatrix(3, 1, "MD");
    EXPECT_FALSE(grid.Check_Code("N01"));
}

TEST_F(ChargeEntryGridTest, F3FocusesTheBox) {
    // Uses up any request left from loading, so the one found below is F3's own.
    grid.takeFocusRequest();
    press(grid, "{F3}");
    EXPECT_TRUE(grid.takeFocusRequest());
}

}  // namespace
