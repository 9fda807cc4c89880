/*
 * Reads an employee's rights text with one query and looks the right up in it; the lookup needs no
 * database, so it can be used on a text already at hand.
 */
#include "user_rights.h"

#include "globals.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/vb/vb.h"

bool RightsTextHolds(const QString& rightsText, const QString& right) {
    if (rightsText.size() <= 1) return false;
    const QStringList elements = rightsText.split(QLatin1Char('|'));
    const QString wanted = ui::Trim(right);
    // "|1|2|13" splits into "", "1", "2" and "13"; starting at 1 skips the part before the first
    // bar, and comparing whole elements keeps "1" from matching "13".
    for (qsizetype i = 1; i < elements.size(); ++i)
        if (ui::Trim(elements[i]) == wanted) return true;
    return false;
}

bool Check_UserRight(const QString& right, const QString& employeeID) {
    QString employee = ui::Trim(employeeID);
    if (employee.isEmpty()) employee = ui::Trim(CurrentUser->EmployeeCode);
    db::Recordset rights = CurrentUser->sqlConnection().execute(
        QStringLiteral("SELECT * FROM STATION..tbNurseUserRights WHERE EmployeeID = ") + db::quote(employee));
    // An employee without a row gets an empty text, which holds no right.
    const QString rightsText = rights.eof() ? QString() : ui::Nz(rights[QStringLiteral("EmployeeRights")]);
    return RightsTextHolds(rightsText, right);
}
