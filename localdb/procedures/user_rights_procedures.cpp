// The user-rights screen's search of the station's employees and its save.
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

// The search tests station membership with EXISTS, so an employee with several matching station
// rows still appears once. The station may be given as its id or, through tbCoStation, as its
// code. The text is a prefix: "Sm" becomes 'Sm%' and finds Smith, and an empty text matches every
// code. A null Status counts as active.
void registerUserRightsProcedures() {
    // The station's active employees whose code or last name begins with the
    // text; the grid's columns follow the fixed one: code, name, position.
    addQueryProcedure(
        QStringLiteral("STATION"), QStringLiteral("spNurse_SearchNurseUsers"),
        {QStringLiteral("@StationID"), QStringLiteral("@SearchText")},
        QStringLiteral("SELECT U.EmployeeID, U.LastName + ', ' + isnull(U.FirstName, '') + ' ' + "
                       "isnull(U.MiddleName, '') AS EmployeeName, U.Position "
                       "FROM STATION..tbNurseUsers U "
                       "WHERE isnull(U.Status, 'A') = 'A' "
                       "AND EXISTS (SELECT 1 FROM STATION..tbNurseUserStations S "
                       "WHERE S.EmployeeID = U.EmployeeID AND (S.StationID = %1 OR S.StationID IN "
                       "(SELECT C.StationID FROM BUILD_FILE..tbCoStation C WHERE C.StationCode = %1))) "
                       "AND (U.EmployeeID like %2 + '%' OR U.LastName like %2 + '%') "
                       "ORDER BY U.LastName, U.FirstName"),
        50);

    // Stores the rights text as the employee's row, with who saved it and when.
    db::ProcedureRegistry::instance().add(
        {QStringLiteral("STATION"),
         QStringLiteral("spNurse_SaveUserRights"),
         {db::ProcParam{QStringLiteral("@EmployeeID"), db::ParamType::VarChar, 10, {}, false},
          db::ProcParam{QStringLiteral("@EmployeeRights"), db::ParamType::VarChar, 500, {}, false},
          db::ProcParam{QStringLiteral("@UserID"), db::ParamType::VarChar, 10, {}, false}},
         [](db::ProcContext& context) {
             // These three values are already complete SQL literals with their quotes, so the
             // statements below must not put quotes around the placeholders.
             const QString employee = db::quote(context.text(QStringLiteral("@EmployeeID")));
             const QString rights = db::quote(context.text(QStringLiteral("@EmployeeRights")));
             const QString user = db::quote(context.text(QStringLiteral("@UserID")));
             // Only the presence of a row matters here, so the query selects a constant. The
             // answer picks INSERT or UPDATE, which keeps a second save from adding another row
             // for the same employee.
             const db::ResultSet existing = context.query(
                 QStringLiteral("SELECT 1 FROM STATION..tbNurseUserRights WHERE EmployeeID = ") + employee);
             // Both branches fill their placeholders with one multi-argument arg call, which
             // substitutes in a single pass. A rights text that happens to contain "%3" is
             // therefore stored as it stands; chained single calls would replace it with the user.
             // The new text replaces the old one whole and is not merged with it.
             if (existing.rows.empty())
                 context.exec(
                     QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights, "
                                    "UpdatedBy, UpdateDate) VALUES (%1, %2, %3, getdate())")
                         .arg(employee, rights, user));
             else
                 context.exec(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = %2, "
                                             "UpdatedBy = %3, UpdateDate = getdate() WHERE EmployeeID = %1")
                                  .arg(employee, rights, user));
             // The save has no rows to report; a failure reaches the caller as an exception from
             // one of the statements.
             return db::ResultSet{};
         }});
}

}  // namespace localdb
