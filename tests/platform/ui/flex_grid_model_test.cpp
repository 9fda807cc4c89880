/*
 * Drives ui::FlexGridModel through its VB-style members and through Qt's item-model interface, and
 * checks that both show the same state. Grid rows count the fixed header rows, while model indexes
 * and rowCount() count data rows alone, so grid row r is model row r - FixedRows(). Tests for
 * edits and styles mostly start from a filled fixture grid; those for binding and signals build
 * their own. Bulk loads come in through bindRecordset, bindResult or takeDataRows and replace the
 * data rows under the header. The signal tests connect their counters before the edits they
 * measure, because a signal sent earlier would be missed.
 */
#include "platform/ui/flex_grid_model.h"
#include "platform/db/recordset.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Googletest builds a new fixture object for each test, so edits don't carry over. The texts name
// the cell they start in, which lets a test recognise a row after it has moved.
class FlexGridModelTest : public ::testing::Test {
protected:
    // A header and three data rows: "r1c0".."r3c2".
    void SetUp() override {
        // A new grid is 2 by 2, so both sizes have to be set before the fill: writing "r3c2" first
        // would fall outside the grid.
        grid.setCols(3);
        grid.setRows(4);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) grid.setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    }
    ui::FlexGridModel grid;
};

// Other tests lean on these defaults, writing to row 1 or column 1 without sizing the grid. The
// current cell starts just past the one fixed row and the one fixed column.
TEST(FlexGridModelNew, StartsAsVbsNewGrid) {
    ui::FlexGridModel grid;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
}

TEST_F(FlexGridModelTest, GrowingKeepsTheContentShrinkingDropsTheRest) {
    grid.setRows(6);
    grid.setCols(5);
    EXPECT_EQ(grid.TextMatrix(3, 2), "r3c2");
    EXPECT_EQ(grid.TextMatrix(5, 4), "");
    // Shrinking to two rows and growing back to four brings row 3 back blank, so a shrink has to
    // discard the texts and not just hide them.
    grid.setRows(2);
    EXPECT_EQ(grid.Rows(), 2);
    grid.setRows(4);
    EXPECT_EQ(grid.TextMatrix(3, 2), "");
}

TEST_F(FlexGridModelTest, OutsideTheGridIsSubscriptOutOfRange) {
    // One step past each edge of rows 0 to 3 and columns 0 to 2. Row and column need checks of
    // their own: in a block laid out row by row, (0, 3) gives offset 0 * 3 + 3 = 3, which is the
    // valid cell (1, 0).
    for (auto [r, c] : {std::pair{4, 0}, {0, 3}, {-1, 0}, {0, -1}}) {
        try {
            grid.TextMatrix(r, c);
            // Reached when nothing was thrown. It records a failure without leaving the loop, so
            // the remaining pairs are still tried.
            ADD_FAILURE() << r << "," << c;
        } catch (const ui::VbError& e) {
            // The number is compared as well as the type, so a VbError raised for another reason
            // does not pass.
            EXPECT_EQ(e.number(), 381);
        }
    }
    EXPECT_THROW(grid.setColWidth(3, 100), ui::VbError);
}

TEST_F(FlexGridModelTest, TextArrayRunsRowByRow) {
    // The index is row * Cols() + column with the header row counted: 4 = 1 * 3 + 1 and 5 = 1 * 3
    // + 2.
    EXPECT_EQ(grid.TextArray(4), "r1c1");
    grid.setTextArray(5, "x");
    EXPECT_EQ(grid.TextMatrix(1, 2), "x");
}

TEST_F(FlexGridModelTest, AddItemSplitsTabsFromColumnZero) {
    grid.AddItem("a\tb\tc\td");  // the extra text is dropped
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.TextMatrix(4, 0), "a");
    EXPECT_EQ(grid.TextMatrix(4, 2), "c");
    // The index names the row the new one takes, so the old row 2 moves down to row 3. The leading
    // tab leaves column 0 blank and puts "z" in column 1.
    grid.AddItem("\tz", 2);
    EXPECT_EQ(grid.TextMatrix(2, 1), "z");
    EXPECT_EQ(grid.TextMatrix(3, 0), "r2c0");
    // Six grid rows by now, less the one header row.
    EXPECT_EQ(grid.rowCount(), 5);
}

TEST_F(FlexGridModelTest, RemoveItemKeepsCellColoursWithTheirRows) {
    grid.setCellBackColor(3, 1, Qt::red);
    // The red row 3 moves up to row 2 and its colour goes with it. Row 1 now holds the old row 2,
    // which had no colour; an invalid QColor is how the grid reports that.
    grid.RemoveItem(1);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 0), "r2c0");
    EXPECT_EQ(grid.CellBackColor(2, 1), QColor(Qt::red));
    EXPECT_FALSE(grid.CellBackColor(1, 1).isValid());
}

// The cells sit in one block row by row: a change of width, a row put in
// between and a row's colours filled at once keep every cell and colour on
// its own row and column.
TEST_F(FlexGridModelTest, ColumnsAndRowsChangedKeepEachCellsTextAndColours) {
    grid.setCellForeColor(2, 2, Qt::blue);
    // Column 2 is dropped here and comes back blank at the next call, without its text or its
    // blue. Cell (2, 1) has to survive while its place in the block goes from 2 * 3 + 1 = 7 to 5
    // and then to 9.
    grid.setCols(2);
    grid.setCols(4);
    EXPECT_EQ(grid.TextMatrix(2, 1), "r2c1");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_FALSE(grid.CellForeColor(2, 2).isValid());
    // This form takes one row, then the first and last column, both included, then the background
    // and the text colour.
    grid.setCellColors(3, 1, 3, Qt::yellow, Qt::red);
    // Inserting at row 2 pushes the coloured row 3 down to row 4. The new row starts without
    // colours even though coloured cells lie after it in the block.
    grid.AddItem("a\tb", 2);
    EXPECT_EQ(grid.TextMatrix(2, 1), "b");
    EXPECT_FALSE(grid.CellBackColor(2, 1).isValid());
    EXPECT_EQ(grid.TextMatrix(4, 3), "");
    EXPECT_EQ(grid.TextMatrix(4, 1), "r3c1");
    for (int col = 1; col <= 3; ++col) {
        EXPECT_EQ(grid.CellBackColor(4, col), QColor(Qt::yellow)) << col;
        EXPECT_EQ(grid.CellForeColor(4, col), QColor(Qt::red)) << col;
    }
    EXPECT_FALSE(grid.CellBackColor(4, 0).isValid());
    EXPECT_FALSE(grid.CellBackColor(3, 1).isValid());
    // With four columns the last valid one is 3, so a range ending at column 4 is refused.
    EXPECT_THROW(grid.setCellColors(3, 1, 4, Qt::yellow, Qt::red), ui::VbError);
}

// A range of rows coloured at once: each of its cells takes both colours and
// keeps what else it had (bold, another colour before), the cells around it
// stay as they were, and a range past the grid is refused.
TEST_F(FlexGridModelTest, ARangeOfRowsTakesItsColoursAndKeepsTheRest) {
    grid.setRows(8);
    grid.setCellFontBold(2, 1, true);
    grid.setCellBackColor(4, 2, Qt::green);
    grid.setCellForeColor(6, 1, Qt::blue);
    // This form takes the first and last row, then the first and last column, all included. The
    // invalid QColor is applied like a colour: it removes the green set at (4, 2) and does not
    // mean "leave the background alone".
    grid.setCellColors(2, 5, 1, 2, QColor(), Qt::red);
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 3; ++col) {
            SCOPED_TRACE(testing::Message() << row << ' ' << col);
            // Bold at (2, 1) lies on the first row of the range and blue at (6, 1) just below its
            // last row, so a range one row too long would show as a lost blue.
            const bool inRange = row >= 2 && row <= 5 && col >= 1;
            EXPECT_EQ(grid.CellForeColor(row, col), inRange                ? QColor(Qt::red)
                                                    : row == 6 && col == 1 ? QColor(Qt::blue)
                                                                           : QColor());
            EXPECT_FALSE(grid.CellBackColor(row, col).isValid());
            EXPECT_EQ(grid.CellFontBold(row, col), row == 2 && col == 1);
        }
    }
    EXPECT_THROW(grid.setCellColors(5, 8, 1, 2, QColor(), Qt::red), ui::VbError);
    // Cell (7, 1) lies inside the refused range of rows 5 to 8. That it has no colour shows the
    // range is checked before cells are changed.
    EXPECT_EQ(grid.CellForeColor(7, 1), QColor());
}

// Cells that share a style each keep their own: changing one cell's colour,
// boldness or picture leaves the others as they were, alike or not, over
// many rows of alternating colours, and after the styles are cleared.
TEST_F(FlexGridModelTest, CellsSharingAStyleChangeAlone) {
    const QColor white(Qt::white), grey(240, 240, 240), blue(Qt::blue), red(Qt::red);
    grid.setRows(200);
    // The second round repeats the fill and the edits on a grid that Clear() has emptied, so
    // styles set up anew after a clear have to behave as they did the first time.
    for (int round = 0; round < 2; ++round) {
        for (int row = 1; row < grid.Rows(); ++row)
            grid.setCellColors(row, 0, 2, row % 2 ? white : grey, blue);
        // Three single-cell edits, each in a row whose style about a hundred other rows share: 5
        // and 7 are white, 6 is grey. The last one takes the background away and has to leave the
        // blue text colour.
        grid.setCellForeColor(5, 1, red);
        grid.setCellFontBold(6, 2, true);
        grid.setCellBackColor(7, 0, QColor());
        for (int row = 1; row < grid.Rows(); ++row) {
            for (int col = 0; col < 3; ++col) {
                const bool backless = row == 7 && col == 0;
                EXPECT_EQ(grid.CellBackColor(row, col), backless ? QColor() : row % 2 ? white : grey) << row;
                EXPECT_EQ(grid.CellForeColor(row, col), row == 5 && col == 1 ? red : blue) << row;
                EXPECT_EQ(grid.CellFontBold(row, col), row == 6 && col == 2) << row;
            }
        }
        grid.Clear();
        EXPECT_EQ(grid.CellForeColor(5, 1), QColor());
        EXPECT_FALSE(grid.CellFontBold(6, 2));
    }
}

TEST_F(FlexGridModelTest, RemovingTheLastDataRowClearsIt) {
    grid.RemoveItem(3);
    grid.RemoveItem(2);
    // One data row is left at this point, so the row is blanked and kept: Rows() goes 4, 3, 2 and
    // then stays at FixedRows() + 1.
    grid.RemoveItem(1);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 0), "");
    EXPECT_EQ(grid.TextMatrix(0, 0), "r0c0");
    // Row 0 is a fixed row, and removing it is refused.
    EXPECT_THROW(grid.RemoveItem(0), ui::VbError);
}

TEST_F(FlexGridModelTest, ClearDataKeepsTheHeaderAndOneBlankRow) {
    grid.setCellForeColor(2, 2, Qt::blue);
    // Puts the current row on a line that clearData() takes away, so the model has to bring it
    // back to row 1.
    grid.setRow(3);
    grid.clearData();
    EXPECT_EQ(grid.Rows(), grid.FixedRows() + 1);
    EXPECT_EQ(grid.TextMatrix(0, 1), "r0c1");
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_EQ(grid.Row(), 1);
    // Row 2 exists again after this, which shows that its blue went with the data and was not
    // waiting for the row to return.
    grid.setRows(3);
    EXPECT_FALSE(grid.CellForeColor(2, 2).isValid());
}

TEST_F(FlexGridModelTest, ClearEmptiesEveryTextButKeepsTheShape) {
    // Clear() empties the header texts too, where clearData() keeps them; it leaves the number of
    // rows alone, where clearData() cuts it to one blank data row.
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_EQ(grid.TextMatrix(3, 2), "");
}

TEST_F(FlexGridModelTest, FixedRowsAreTheHeaderNotData) {
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "r0c1");
    // Model row 0 is grid row 1, the first one under the header.
    EXPECT_EQ(grid.data(grid.index(0, 1), Qt::DisplayRole).toString(), "r1c1");
    EXPECT_FALSE(grid.flags(grid.index(0, 0)) & Qt::ItemIsSelectable);  // the fixed column
    EXPECT_TRUE(grid.flags(grid.index(0, 1)) & Qt::ItemIsSelectable);
    // The second fixed row leaves the data and joins the header, whose section text becomes the
    // two rows' texts joined by a line break.
    grid.setFixedRows(2);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "r0c1\nr1c1");
}

TEST_F(FlexGridModelTest, SettingRowMovesRowSel) {
    grid.setRowSel(3);
    // Setting the current row collapses the selection onto it, so RowSel falls from 3 to 2. A
    // caller that wants a range has to set Row first and RowSel after it.
    grid.setRow(2);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_THROW(grid.setRow(4), ui::VbError);
    grid.setRows(2);
    EXPECT_EQ(grid.Row(), 1);  // kept inside the grid
}

// One format string with what it should give. Both lists run by column and need the same length,
// since the test reads them with the same index.
struct FormatCase {
    const char* format;
    std::vector<const char*> headers;
    // Alignment numbers as ColAlignment() returns them: "<" gives 1, "^" gives 4 and ">" gives 7.
    std::vector<int> alignments;
};

class FormatStringTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatStringTest, SetsColumnsHeadersAndAlignment) {
    ui::FlexGridModel grid;
    grid.setFormatString(GetParam().format);
    // Has to stop the test on a mismatch, as the loop below would otherwise read past the ends of
    // the expected lists.
    ASSERT_EQ(grid.Cols(), int(GetParam().headers.size()));
    for (int c = 0; c < grid.Cols(); ++c) {
        EXPECT_EQ(grid.TextMatrix(0, c), GetParam().headers[std::size_t(c)]);
        EXPECT_EQ(grid.ColAlignment(c), GetParam().alignments[std::size_t(c)]);
    }
}

// A leading "|" makes a blank first column, and a heading without a mark gets alignment 1. Text
// after ";" adds neither columns nor column headings, so the last case has two columns, not three.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatStringTest,
    ::testing::Values(FormatCase{"<Code|^Date|>Amount", {"Code", "Date", "Amount"}, {1, 4, 7}},
                      FormatCase{"|<Name", {"", "Name"}, {1, 1}},
                      FormatCase{"Plain|>Qty;Row1|Row2", {"Plain", "Qty"}, {1, 7}}));

TEST(FlexGridModelAlignment, GeneralPutsNumbersRight) {
    ui::FlexGridModel grid;
    grid.setTextMatrix(1, 0, "12.50");
    grid.setTextMatrix(1, 1, "abc");
    // The role's value also holds the vertical alignment; the mask leaves the horizontal part to
    // compare.
    const auto align = [&](int c) {
        return grid.data(grid.index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(align(0), Qt::AlignRight);
    EXPECT_EQ(align(1), Qt::AlignLeft);
    // An alignment set for the column wins over the one chosen from the cell's text.
    grid.setColAlignment(0, ui::flexAlignCenterCenter);
    EXPECT_EQ(align(0), Qt::AlignHCenter);
}

// Builds a result of three fields with the given number of rows, numbered from "H0". The date is
// at midnight and the balance is null, so a bind also shows how those two read as text.
db::ResultSet patients(int rows) {
    db::ResultSet result;
    result.columns = {
        {"Hospital #", db::Kind::Text}, {"Admitted", db::Kind::DateTime}, {"Balance", db::Kind::Decimal}};
    for (int r = 0; r < rows; ++r)
        result.rows.push_back({db::Value(QStringLiteral("H%1").arg(r)),
                               db::Value(QDateTime(QDate(2026, 1, 2), QTime(0, 0))), db::Value()});
    return result;
}

TEST(FlexGridModelBind, FieldsStartAfterTheFixedColumns) {
    ui::FlexGridModel grid;
    // Wider than the result needs, so the bind has to narrow the grid: one fixed column and three
    // fields make 4 columns, one header row and two records make 3 rows.
    grid.setCols(12);
    grid.bindRecordset(db::Recordset(patients(2)));
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Hospital #");
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_EQ(grid.TextMatrix(2, 1), "H1");
    // A date at midnight reads without a time.
    EXPECT_EQ(grid.TextMatrix(1, 2), "1/2/2026");
    EXPECT_EQ(grid.TextMatrix(1, 3), "");  // NULL

    grid.setFixedCols(0);
    // A second bind replaces the first. With no fixed columns the fields start at column 0, and
    // the grid shrinks to three columns.
    grid.bindRecordset(db::Recordset(patients(1)));
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 0), "H0");
}

// A field's value set in a cell reads and shows as the text VB gives it,
// the same as that text set in the cell.
TEST(FlexGridModelBind, AValueSetInACellShowsAsItsText) {
    // A null, text built in two ways, dates with and without a time, and a number. Value i goes to
    // grid row i + 1, under the header.
    const std::vector<db::Value> values{db::Value(),
                                        db::Value::utf8Text("H0001", 5),
                                        db::Value(QStringLiteral("DELA CRUZ, JUAN PEDRO SANTOS JR")),
                                        db::Value::dateTimeFields(2026, 1, 2, 0, 0, 0, 0),
                                        db::Value::dateTimeFields(2026, 12, 1, 15, 4, 5, 0),
                                        db::Value(qint64(42))};
    ui::FlexGridModel byValue, byText;
    for (ui::FlexGridModel* grid : {&byValue, &byText}) {
        grid->setCols(2);
        grid->setRows(int(values.size()) + 1);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int row = int(i) + 1;
        byValue.setCellValue(row, 1, values[i]);
        byText.setTextMatrix(row, 1, values[i].toString());
        SCOPED_TRACE(values[i].toString().toStdString());
        EXPECT_EQ(byValue.TextMatrix(row, 1), byText.TextMatrix(row, 1));
        const QModelIndex cell = byValue.index(row - 1, 1);
        // Alignment is compared too, as it depends on the content: the number 42 has to line up as
        // the text "42" does.
        for (int role : {int(Qt::DisplayRole), int(Qt::TextAlignmentRole)})
            EXPECT_EQ(byValue.data(cell, role), byText.data(byText.index(row - 1, 1), role));
    }
    EXPECT_EQ(byValue.TextMatrix(5, 1), "12/1/2026 3:04:05 PM");
    EXPECT_EQ(byValue.TextMatrix(1, 1), "");
    // Six values and a header make rows 0 to 6, so row 7 is one past the end.
    EXPECT_THROW(byValue.setCellValue(7, 1, db::Value()), ui::VbError);
}

// Rows taken become the data rows under the header as they are; the header
// keeps its texts and colours, the data rows come unstyled, and rows of
// another width are refused with the grid untouched.
TEST(FlexGridModelBind, RowsTakenBecomeTheDataUnderTheHeader) {
    ui::FlexGridModel grid;
    grid.setCols(3);
    grid.setRows(6);
    grid.setTextMatrix(0, 1, QStringLiteral("Hospital #"));
    grid.setCellForeColor(0, 1, Qt::red);
    // A colour on a data row about to be replaced; the new row 2 has to come without it, while the
    // red in the header stays.
    grid.setCellForeColor(2, 1, Qt::blue);
    db::Rows rows;
    rows.push_back({db::Value(), db::Value::utf8Text("H1", 2), db::Value(qint64(7))});
    rows.push_back({db::Value(), db::Value::utf8Text("H2", 2), db::Value()});
    // Each row brings a cell for each of the grid's three columns, the fixed one included. The two
    // rows replace the five there were, so Rows() goes from 6 to 3.
    grid.takeDataRows(std::move(rows));
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Hospital #");
    EXPECT_EQ(grid.CellForeColor(0, 1), QColor(Qt::red));
    EXPECT_EQ(grid.TextMatrix(1, 1), "H1");
    EXPECT_EQ(grid.TextMatrix(1, 2), "7");
    EXPECT_EQ(grid.TextMatrix(2, 1), "H2");
    EXPECT_EQ(grid.CellForeColor(2, 1), QColor());

    db::Rows narrow;
    narrow.push_back({db::Value(), db::Value()});
    // A wrong width throws std::invalid_argument, not the VbError used for a cell outside the
    // grid.
    EXPECT_THROW(grid.takeDataRows(std::move(narrow)), std::invalid_argument);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "H2");
}

// Rows narrower than the grid by its blank first columns get them in place.
TEST(FlexGridModelBind, RowsTakenGetTheBlankColumnsBeforeThem) {
    ui::FlexGridModel grid;
    grid.setFixedCols(0);
    grid.setCols(3);
    grid.setTextMatrix(0, 1, QStringLiteral("Hospital #"));
    db::Rows rows;
    rows.push_back({db::Value::utf8Text("H1", 2), db::Value(qint64(7))});
    rows.push_back({db::Value::utf8Text("H2", 2), db::Value()});
    // The second argument is the number of blank columns put in front: 1 plus the rows' 2 cells
    // has to equal the grid's 3 columns.
    grid.takeDataRows(std::move(rows), 1);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Hospital #");
    EXPECT_EQ(grid.TextMatrix(1, 0), "");
    EXPECT_EQ(grid.TextMatrix(1, 1), "H1");
    EXPECT_EQ(grid.TextMatrix(1, 2), "7");
    EXPECT_EQ(grid.TextMatrix(2, 1), "H2");
    db::Rows wide;
    // Three cells would fit the grid as they are, but with the blank column asked for they make
    // four, so the width is judged with the blanks included.
    wide.push_back({db::Value(), db::Value(), db::Value()});
    EXPECT_THROW(grid.takeDataRows(std::move(wide), 1), std::invalid_argument);
    EXPECT_EQ(grid.TextMatrix(2, 1), "H2");
}

TEST(FlexGridModelBind, AnEmptyResultLeavesOneBlankRow) {
    ui::FlexGridModel grid;
    // The headings come from the result's columns, so they are set even with no records; the data
    // part keeps its minimum of one row.
    grid.bindRecordset(db::Recordset(patients(0)));
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Hospital #");
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
}

// Every cell of a grid, header included, and where the current cell is.
std::vector<QString> cellsOf(const ui::FlexGridModel& grid) {
    // The first entry packs the size and the current cell into one text, so comparing two lists
    // also catches a difference there that the cell texts would not show.
    std::vector<QString> cells{
        QStringLiteral("%1x%2 at %3,%4").arg(grid.Rows()).arg(grid.Cols()).arg(grid.Row()).arg(grid.Col())};
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(r, c));
    return cells;
}

// A recordset given up becomes the grid's cells as they lie; the grid reads
// as one bound from a recordset kept, with any fixed rows and columns, after
// a longer or a shorter list, and takes edits after it.
TEST(FlexGridModelBind, ARecordsetGivenUpBindsAsOneKept) {
    // "before" is the number of rows bound first, with 0 for no earlier bind, and "rows" the
    // number in the bind under test. The cases cover a list that grows, one that shrinks and one
    // that becomes empty.
    struct Case {
        int fixedRows, fixedCols, before, rows;
    };
    for (const Case& c : {Case{1, 0, 0, 3}, Case{1, 0, 5, 2}, Case{2, 0, 1, 4}, Case{1, 0, 3, 0},
                          Case{1, 1, 2, 3}, Case{2, 2, 0, 1}}) {
        // Called twice, so the two grids start out alike and can differ only through the way they
        // are bound.
        const auto prepared = [&] {
            auto grid = std::make_unique<ui::FlexGridModel>();
            // The sizes go in before the fixed counts, leaving one data row and one data column
            // beyond them.
            grid->setCols(c.fixedCols + 1);
            grid->setRows(c.fixedRows + 1);
            grid->setFixedRows(c.fixedRows);
            grid->setFixedCols(c.fixedCols);
            if (c.before > 0) grid->bindResult(patients(c.before));
            grid->setCellBackColor(grid->Rows() - 1, grid->Cols() - 1, QColor(Qt::red));
            return grid;
        };
        const auto kept = prepared();
        const db::Recordset keptRecords(patients(c.rows));
        // A const recordset can't give up its rows, so this bind sets the result that the moved
        // one below is held to.
        kept->bindRecordset(keptRecords);
        const auto given = prepared();
        db::Recordset givenRecords(patients(c.rows));
        given->bindRecordset(std::move(givenRecords));
        const std::string where = "case " + std::to_string(c.fixedRows) + std::to_string(c.fixedCols) +
                                  std::to_string(c.before) + std::to_string(c.rows);
        EXPECT_EQ(cellsOf(*given), cellsOf(*kept)) << where;
        // Giving the recordset up leaves it closed, so the caller can't go on reading rows from
        // it.
        EXPECT_FALSE(givenRecords.isOpen()) << where;
        EXPECT_EQ(given->CellBackColor(given->Rows() - 1, given->Cols() - 1), QColor()) << where;

        // Inserting, appending, removing, widening and writing run on both grids in the same
        // order, so a difference in how the two hold their cells would show in the second
        // comparison.
        for (ui::FlexGridModel* grid : {kept.get(), given.get()}) {
            grid->AddItem(QStringLiteral("a\tb\tc\td\te"), grid->FixedRows());
            grid->AddItem(QStringLiteral("z"));
            grid->RemoveItem(grid->Rows() - 2);
            grid->setCols(grid->Cols() + 1);
            grid->setTextMatrix(grid->Rows() - 1, grid->Cols() - 1, QStringLiteral("new"));
        }
        EXPECT_EQ(cellsOf(*given), cellsOf(*kept)) << where;
    }
}

// A recordset shared with a copy is copied: the copy keeps its rows.
TEST(FlexGridModelBind, ARecordsetSharedWithACopyKeepsItsRows) {
    db::Recordset records(patients(2));
    const db::Recordset copy = records;
    ui::FlexGridModel grid;
    grid.setFixedCols(0);
    // The copy still refers to the same result, so moving from this recordset must not empty the
    // rows the copy reads.
    grid.bindRecordset(std::move(records));
    EXPECT_EQ(grid.TextMatrix(2, 0), "H1");
    EXPECT_EQ(copy.recordCount(), 2);
    EXPECT_EQ(copy.result().rows[1][0].toString(), "H1");
}

TEST(FlexGridModelSignals, ACellChangeRepaintsOnlyThatCell) {
    ui::FlexGridModel grid;
    grid.setRows(3);
    std::vector<std::pair<QModelIndex, QModelIndex>> changed;
    int headerChanges = 0;
    QObject::connect(&grid, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         changed.push_back({from, to});
                     });
    QObject::connect(&grid, &QAbstractItemModel::headerDataChanged, [&] { ++headerChanges; });
    grid.setTextMatrix(2, 1, "x");
    // A header text is announced through headerDataChanged and adds nothing to dataChanged, which
    // is why one entry is expected after two writes.
    grid.setTextMatrix(0, 1, "Heading");
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].first, grid.index(1, 1));
    EXPECT_EQ(changed[0].second, grid.index(1, 1));
    EXPECT_EQ(headerChanges, 1);
    grid.setCellColors(1, 0, 1, Qt::yellow, Qt::red);  // a row's colours: one change of its cells
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[1].first, grid.index(0, 0));
    EXPECT_EQ(changed[1].second, grid.index(0, 1));
}

// A fill of thousands of rows must cost the view one reset, not a signal a
// cell; the view still learns the shape and widths set inside the batch.
TEST(FlexGridModelSignals, ABatchReachesTheViewAsOneReset) {
    ui::FlexGridModel grid;
    int resets = 0, cellSignals = 0, reshapes = 0, widths = 0;
    QObject::connect(&grid, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&grid, &QAbstractItemModel::dataChanged, [&] { ++cellSignals; });
    // Rows put in and taken out are counted together with cell changes, since a batch has to hold
    // back all three signals.
    QObject::connect(&grid, &QAbstractItemModel::rowsInserted, [&] { ++cellSignals; });
    QObject::connect(&grid, &QAbstractItemModel::rowsRemoved, [&] { ++cellSignals; });
    QObject::connect(&grid, &ui::FlexGridModel::columnsReshaped, [&] { ++reshapes; });
    QObject::connect(&grid, &ui::FlexGridModel::columnWidthChanged, [&] { ++widths; });
    {
        // The reset is sent when the outermost batch ends, so the braces decide when the view
        // hears of the changes.
        ui::FlexGridModel::Batch outer(grid);
        grid.setFormatString("|<Hospital #|<Admitted");
        grid.setColWidth(1, 960);
        {
            ui::FlexGridModel::Batch inner(grid);  // a helper's own batch inside the caller's
            // The end of the inner batch sends nothing, as the check for zero resets further down
            // shows. The format string and this bind both set the columns, yet columnsReshaped
            // comes once.
            grid.bindRecordset(db::Recordset(patients(3)));
        }
        // Signals wait for the end of the batch but the data does not: Rows() already counts the
        // rows just bound.
        for (int row = 1; row < grid.Rows(); ++row) grid.setCellBackColor(row, 1, Qt::yellow);
        grid.AddItem("\tH9");
        // Takes out "H0", so "H1" and "H2" move up with their yellow and "H9" ends in row 3: 4
        // rows after the bind, 5 after the add, 4 again here.
        grid.RemoveItem(1);
        grid.setRow(2);
        EXPECT_EQ(resets, 0);
    }
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(cellSignals, 0);
    EXPECT_EQ(widths, 0);
    EXPECT_EQ(reshapes, 1);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(3, 1), "H9");
    EXPECT_EQ(grid.CellBackColor(1, 1), QColor(Qt::yellow));
    EXPECT_EQ(grid.Row(), 2);
}

}  // namespace
