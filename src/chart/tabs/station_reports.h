// The station reports list of the requests tab: the reports a site lists,
// each row with its picture, and the printing of the report a row names.
#pragma once

#include <QPixmap>
#include <QString>

namespace ui {
class FlexGrid;
}

namespace chart {

// The pictures of the list, by their place 1 to 10: "Census", "Diet", "Home",
// "Run", "Cash", "Document", "Medicine", "Orders", "Supplies", "Notice";
// a null pixmap for any other place.
QPixmap ReportListPicture(int index);
// The second picture drawn over the first, its white left transparent.
QPixmap ReportListOverlay(int under, int over);

// Lays the grid out and fills it with the listed reports, in the order of
// their names; enabled only when some are listed. Then their pictures.
void LoadStationReportList(ui::FlexGrid& grid);
// Each row's height and picture, given by the row's place, not by its report;
// a row whose picture fails keeps an empty cell.
void Set_ReportListIcons(ui::FlexGrid& grid);

// Prints the report of a report-type cell (blanks around the code do not
// matter; a code other than "0" to "9" prints nothing) for the chart's
// admission. Errors reach the caller's trap.
void PrintStationReportOfType(const QString& reportTypeCell, const QString& chartIdNum);

}  // namespace chart
