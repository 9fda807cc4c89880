/*
 * Looks up employees by a typed code and shows them in a grid that the caller owns. The search
 * clears, lays out and fills that grid, and its result tells the caller whether there is a row to
 * pick.
 */
#include "nurse_users_grid.h"

#include "platform/db/recordset.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"

#include <QHeaderView>
#include <QStyle>

void LayOutUsersGrid(ui::FlexGrid& grid) {
    grid.setFormatString(QStringLiteral(" | Employee Code | Employee Name | Position "));
    for (int col = 0; col < 4; ++col) grid.setColWidth(col, kUsersGridWidths[std::size_t(col)]);
}

void FitUsersGrid(ui::FlexGrid& grid) {
    int columnsWidth = 0;
    // The header never draws a column narrower than its least section size, so each width is
    // raised to that floor before it is added to the sum.
    for (const int twips : kUsersGridWidths)
        columnsWidth += qMax(ui::twipsToPixels(twips), grid.horizontalHeader()->minimumSectionSize());
    grid.setMinimumWidth(columnsWidth + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                         2 * grid.frameWidth() + 4);
}

bool SearchNurseUsers(ui::FlexGrid& grid, QWidget& frame, const QString& typed) {
    db::Recordset users = CurrentUser->sqlConnection().execute(
        QStringLiteral("STATION..spNurse_SearchNurseUsers ") + db::quote(ui::Trim(CurrentStationID)) +
        QLatin1Char(',') + db::quote(typed));
    // Clearing waits until the query has returned, so a query that throws leaves the earlier rows
    // in place.
    grid.Clear();
    LayOutUsersGrid(grid);
    if (users.eof()) {
        frame.setEnabled(false);
        grid.setVisible(true);
        grid.setEnabled(false);
        return false;
    }
    grid.bindRecordset(users);
    LayOutUsersGrid(grid);
    grid.setEnabled(true);
    frame.setEnabled(true);
    frame.setVisible(true);
    grid.setVisible(true);
    grid.setFocus();
    return true;
}
