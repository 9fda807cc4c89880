#include "request_status_layout.h"

#include <algorithm>
#include <cmath>

namespace request_status {

namespace {

struct RequestColumn {
    const char* title;
    const char* field;
    int added;  // twips added to column 0's width; 0: a share of the grid
    int share;  // the grid's width divided by this, to the nearest twip
};

const RequestColumn kColumns[] = {
    {"ITEM DESCRIPTION", "ITEM DESCRIPTION", 3000, 0},
    {"QTY", "QTY", 0, 13},
    {"DEPT", "DEPT", 0, 13},
    {"REQUEST DATE/TIME", "Request Date/Time", 2000, 0},
    {"Code", "Code", 0, 13},
    {"REQUESTED BY", "REQUESTED BY", 0, 5},
    {"PROCESS DATE/TIME", "PROCESS DATE/TIME", 2000, 0},
    {"PROCESSED BY", "PROCESSED BY", 0, 5},
    {"RESULT DATE/TIME", "RESULT DATE/TIME", 2000, 0},
    {"RESULT BY", "RESULT BY", 0, 5},
    {"REMARKS", "Remarks", 3000, 0},
};

constexpr int kFirstColumn = 1;  // VB's way to hide the fixed column
constexpr int kRequestNumberWidth = 1000;

}  // namespace

QStringList RequestTitles() {
    QStringList titles;
    for (const RequestColumn& c : kColumns) titles << QLatin1String(c.title);
    return titles;
}

QStringList RequestFields() {
    QStringList fields;
    for (const RequestColumn& c : kColumns) fields << QLatin1String(c.field);
    return fields;
}

// A grid laid out wider than designed shares its width out, so the narrow
// columns keep a code or a name readable.
QList<int> RequestColumnWidths(int gridTwips, int designTwips, bool pending) {
    const double width = std::max(gridTwips, designTwips);
    QList<int> widths{kFirstColumn};
    for (const RequestColumn& c : kColumns)
        widths << (c.share == 0 ? c.added + kFirstColumn : int(std::lround(width / c.share)));
    if (pending) widths << kRequestNumberWidth;
    return widths;
}

}  // namespace request_status
