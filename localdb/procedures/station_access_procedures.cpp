// Who may sign in at a station, and the standard remarks of a credit memo.
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

void registerStationAccessProcedures() {
    // The station may be named by its id ("TLM") or its code ("TOLM"): the
    // two validation dialogs pass one each. A row only for an active user whose
    // enciphered code matches and who may work at that station.
    addQueryProcedure(
        QStringLiteral("STATION"), QStringLiteral("sp_Check_User_Department_Access"),
        {QStringLiteral("@EmployeeID"), QStringLiteral("@AccessCode"), QStringLiteral("@StationID")},
        QStringLiteral(
            "SELECT U.EmployeeID, U.LastName AS Lastname, U.FirstName, U.MiddleName, U.Initial, U.Position "
            "FROM STATION..tbNurseUsers U "
            "WHERE U.EmployeeID = %1 AND U.EnciphCode = %2 AND isnull(U.Status, 'A') = 'A' "
            "AND EXISTS (SELECT 1 FROM STATION..tbNurseUserStations S WHERE S.EmployeeID = U.EmployeeID "
            "AND (S.StationID = %3 OR S.StationID IN "
            "(SELECT C.StationID FROM BUILD_FILE..tbCoStation C WHERE C.StationCode = %3 OR C.StationID = "
            "%3)))"),
        50);

    // Kind 11 is the remarks of a credit memo (returns and cancellations).
    db::ProcedureRegistry::instance().add(
        {QStringLiteral("STATION"),
         QStringLiteral("sp_Nurse_Get_CMRemarks"),
         {db::ProcParam{QStringLiteral("@Kind"), db::ParamType::Int, 0, {}, false}},
         [](db::ProcContext& context) {
             return context.query(
                 QStringLiteral(
                     "SELECT RemarkID AS Code, Remarks FROM STATION..tbNurseCMRemarks WHERE Kind = %1 "
                     "ORDER BY RemarkID")
                     .arg(context.arg(0).toInt()));
         }});
}

}  // namespace localdb
