// The columns of the request-status lists: titles, the processed and
// cancelled lists' fields, and widths in twips from the grid's width.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace request_status {

// Design widths in twips of the processed, pending and cancelled grids.
inline constexpr int kDesignWidths[3] = {5955, 5715, 5955};

// Row-0 titles of columns 1 to 11 (the pending grid's twelfth is its own).
QStringList RequestTitles();
// The processed and cancelled lists' field of each of those columns.
QStringList RequestFields();

// Widths of columns 0 to 11 (12 for the pending grid): column 0 one twip,
// the wide columns fixed, the narrow ones shares of the grid's width, which
// is never taken below its design width.
QList<int> RequestColumnWidths(int gridTwips, int designTwips, bool pending);

}  // namespace request_status
