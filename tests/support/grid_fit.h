// The cells of a flex grid whose text its column cuts, as "row,col: text",
// measured in the grid's own font with the cell's padding.
#pragma once

#include "platform/ui/flex_grid.h"
#include "platform/ui/units.h"

#include <QStringList>

inline QStringList CutCells(const ui::FlexGrid& grid) {
    constexpr int kPadding = 8;  // the cell's margin on either side of its text
    QStringList cut;
    for (int col = 0; col < grid.Cols(); ++col) {
        const int width = ui::twipsToPixels(grid.ColWidth(col));
        if (width == 0) continue;  // a hidden key column
        for (int row = 0; row < grid.Rows(); ++row) {
            const QString text = grid.TextMatrix(row, col);
            if (!text.trimmed().isEmpty() && grid.fontMetrics().horizontalAdvance(text) + kPadding > width)
                cut << QStringLiteral("%1,%2: %3").arg(row).arg(col).arg(text);
        }
    }
    return cut;
}
