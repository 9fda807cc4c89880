#include "hbps_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"

#include <QStringList>

namespace discharge {

QString NoticeStatusSql(const QString& idNum) {
    return QStringLiteral("STATION..Nurse_CheckDcrNotice ") + db::quote(ui::Trim(idNum));
}

QString SendNoticeSql(const NoticeValues& n) {
    QStringList values;
    for (const QString* value : {&n.idNum, &n.employeeCode, &n.serverDateTime, &n.ordered, &n.billUpTo,
                                 &n.operation, &n.medicalDiagnosis, &n.procedure, &n.medicalFees, &n.remarks,
                                 &n.status, &n.patientName, &n.patientType})
        values << db::quote(*value);
    return QStringLiteral("STATION..Nurse_SendDcrNotice ") + values.join(QLatin1Char(','));
}

QString OpenTankSql(const QString& idNum) {
    return QStringLiteral(
               "SELECT A.Idnum, Status FROM PATIENT_DATA..tbpatient2 AS A LEFT OUTER JOIN "
               "station..tbOpenCloseTank "
               "AS B ON A.idnum = B.idnum where A.Idnum = %1 and B.status = 1")
        .arg(db::quote(idNum));
}

QString RevokeOrderSql(const QString& idNum) {
    return QStringLiteral("Billing..sp_Billing_RevokeHBPS ") + db::quote(ui::Trim(idNum));
}

}  // namespace discharge
