#include "nurse_users_grid.h"

#include "platform/db/recordset.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"

void LayOutUsersGrid(ui::FlexGrid& grid, const UsersGridWidths& widths) {
    grid.setFormatString(QStringLiteral(" | Employee Code | Employee Name | Position "));
    for (int col = 0; col < 4; ++col) grid.setColWidth(col, widths[std::size_t(col)]);
}

bool SearchNurseUsers(ui::FlexGrid& grid, QWidget& frame, const QString& typed,
                      const UsersGridWidths& widths) {
    db::Recordset users = CurrentUser->sqlConnection().execute(
        QStringLiteral("STATION..spNurse_SearchNurseUsers ") + db::quote(ui::Trim(CurrentStationID)) +
        QLatin1Char(',') + db::quote(typed));
    grid.Clear();
    LayOutUsersGrid(grid, widths);
    if (users.eof()) {
        frame.setEnabled(false);
        grid.setVisible(true);
        grid.setEnabled(false);
        return false;
    }
    grid.bindRecordset(users);
    LayOutUsersGrid(grid, widths);
    grid.setEnabled(true);
    frame.setEnabled(true);
    frame.setVisible(true);
    grid.setVisible(true);
    grid.setFocus();
    return true;
}
