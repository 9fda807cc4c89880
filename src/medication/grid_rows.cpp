/*
 * Answers two questions about a request grid by scanning its rows until the first match, without
 * changing the grid.
 */
#include "grid_rows.h"

#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/vb/vb.h"

namespace medication {

bool CodeOnAnotherRow(const ui::FlexGrid& grid, const QString& code) {
    // A blank code equals any other blank data row, so the answer has meaning for a filled code.
    const QString key = ui::Trim(code);
    for (int row = 1; row < grid.Rows(); ++row)
        if (row != grid.Row() && ui::Trim(grid.TextMatrix(row, 1)) == key) return true;
    return false;
}

bool HoldsTypedList(const ui::EntryGrid& grid) {
    if (!ui::Trim(grid.box().text).isEmpty()) return true;
    for (int row = grid.grid().FixedRows(); row < grid.grid().Rows(); ++row)
        if (grid.QualifiedRow(row)) return true;
    return false;
}

}  // namespace medication
