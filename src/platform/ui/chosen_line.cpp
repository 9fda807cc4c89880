/*
 * Carries a grid's current line across a refill by a key made from its cells. Two marks are held
 * apart: chosen_ ends with a read or with end, while kept_ lasts until forget or a read of another
 * list. A choice made while the window was behind survives the end that follows it, and a read
 * before that end if the line is found again.
 */
#include "chosen_line.h"

#include "flex_grid.h"

#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

// A separator no cell holds, so two lines never join to the same key.
constexpr QChar kBetweenCells(0x1F);

}  // namespace

ChosenLine::ChosenLine(FlexGrid& list, Key key) : list_(list), key_(std::move(key)) {}

void ChosenLine::choose() {
    // Set while reread fills the grid or puts its row back, so a move reported meanwhile does not
    // count as her choice.
    if (filling_) return;
    chosen_ = kept_ = true;
    chosenBehind_ = behind_;
}

void ChosenLine::forget() {
    kept_ = false;
    ended();
}

void ChosenLine::end() {
    // Taken before the flags are cleared. The exemption holds for one call: the next end, with no
    // choice made behind in between, ends the choice.
    const bool byTheClickBringingItFront = chosen_ && chosenBehind_;
    behind_ = chosenBehind_ = false;
    if (!byTheClickBringingItFront) ended();
}

void ChosenLine::ended() {
    chosen_ = false;
    if (waitForChoice_) waitForChoice_();
}

ChosenLine::Key ChosenLine::cellsOf(QVector<int> columns) {
    return [columns = std::move(columns)](const FlexGrid& list, int row) {
        QStringList cells;
        // A column the list lacks counts as an empty cell, so the key keeps its number of cells.
        for (int col : columns) cells << (col < list.Cols() ? list.TextMatrix(row, col) : QString());
        return cells.join(kBetweenCells);
    };
}

ChosenLine::Key ChosenLine::cellsFrom(int firstColumn) {
    return [firstColumn](const FlexGrid& list, int row) {
        QStringList cells;
        for (int col = firstColumn; col < list.Cols(); ++col) cells << list.TextMatrix(row, col);
        return cells.join(kBetweenCells);
    };
}

bool ChosenLine::reread(const QString& listOf, const std::function<void()>& fill) {
    // Must come before held is read: another list is then filled without looking for the old line.
    if (listOf != listOf_) kept_ = false;
    const bool held = kept_;
    const bool byTheClickBringingItFront = chosen_ && chosenBehind_;
    const int current = list_.Row();
    const bool onALine = current >= list_.FixedRows() && current >= 1 && current < list_.Rows();
    // The key is read before fill replaces the cells it is made of.
    const QString wanted = held && onALine ? key_(list_, current) : QString();
    {
        const QScopedValueRollback<bool> filling(filling_, true);
        fill();
    }
    listOf_ = listOf;
    if (!held) {
        ended();
        return false;
    }
    // The first line with the same key is taken. An empty key, as from a single blank cell, is not
    // searched for and counts as gone.
    if (!wanted.isEmpty())
        for (int row = std::max(1, list_.FixedRows()); row < list_.Rows(); ++row)
            if (key_(list_, row) == wanted) {
                {
                    const QScopedValueRollback<bool> placing(filling_, true);
                    list_.setRow(row);
                }
                if (!byTheClickBringingItFront) ended();
                return true;
            }
    // Gone, or none was current: none is current until she picks one.
    ended();
    // kept_ stays set, so a later read of the same list still returns true.
    list_.setRow(0);
    list_.selectionModel()->clear();
    return true;
}

}  // namespace ui
