/*
 * Each function returns the text of one SQL statement and runs nothing; the text values go in
 * through db::quote, and executing the string is left to the caller.
 */
#include "discharge_menu_queries.h"

#include "platform/db/sql_text.h"

namespace discharge {

QString DischargeNoticeSql(const QString& idNum) {
    return QStringLiteral("STATION..Nurse_CheckDischargeNotice ") + db::quote(idNum);
}

QString PendingRequestSql(const QString& idNum) {
    return QStringLiteral("STATION..List_PendingRequest ") + db::quote(idNum);
}

// The test on B.Status in the WHERE drops the rows the outer join fills with nulls, so a patient
// without a status 1 tank record yields no row.
QString TransferTankSql(const QString& idNum) {
    return QStringLiteral(
               "SELECT 1 FROM PATIENT_DATA..tbpatient2 AS A LEFT OUTER JOIN station..tbOpenCloseTank AS B ON "
               "A.idnum = B.idnum WHERE A.Idnum = %1 and B.Status = 1")
        .arg(db::quote(idNum));
}

QString RoomTransferSql(const QString& idNum, const QString& roomID, const QString& when,
                        const QString& employeeCode, db::Decimal rate) {
    // One arg() call with all five strings fills the places in a single pass, so a "%1" inside a
    // value is not replaced in turn.
    return QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer %1,%2,%3,%4,%5,'1'")
        .arg(db::quote(idNum), db::quote(roomID), db::quote(when), db::quote(employeeCode), rate.toString(2));
}

}  // namespace discharge
