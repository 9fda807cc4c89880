// What the chart's result lists share: how a list is laid out and filled from
// a department's results, and the laboratory's section colours.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Recordset;
}

namespace inhouse {
class clsResults;
class Labresultviewer;
}  // namespace inhouse

namespace ui {
class FlexGrid;
}

namespace chart {

// The header and one blank row under the format string (none: a blank
// header, for a list whose binding names its columns); column 0 is 1 twip
// and column k gets column 0's width plus extraTwips[k - 1].
void layOutResultList(ui::FlexGrid& grid, const QString& format, const std::vector<int>& extraTwips);

// One row per result, in the order given: the first into the blank row 1,
// each further one appended, also when an earlier result has an empty first
// cell. fields[k - 1] fills column k ("" leaves it empty); a NULL reads as
// empty. Returns the number of results.
int fillResultList(ui::FlexGrid& grid, db::Recordset& results, const QStringList& fields);

// The background of a laboratory section's rows; none for a name the
// laboratory does not colour (compared exactly, after trimming).
std::optional<QColor> LabSectionColour(const QString& sectionName);

// The start-up's result objects; a start-up chain that stopped early, or a
// shut-down, leaves them unmade, and asking them is VB's error 91.
inhouse::clsResults& ResultList();
inhouse::Labresultviewer& ResultViewer();

}  // namespace chart
