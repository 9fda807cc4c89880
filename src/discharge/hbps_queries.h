// The statements of the discharge order (frmHBPS): the notice's status, the
// send, the open-tank check and Billing's revoke.
#pragma once

#include <QString>

namespace discharge {

// The thirteen values of a notice as sent, in the procedure's order.
struct NoticeValues {
    QString idNum;  // untrimmed, as the chart's box holds it
    QString employeeCode;
    QString serverDateTime;  // "MM/DD/YYYY hh:mm:ss AM/PM"
    QString ordered;         // date, a blank, time
    QString billUpTo;        // "MM/DD/YYYY hh:mm:ss AM/PM", midnight
    QString operation;       // date, a blank, time: sent with or without an operation
    QString medicalDiagnosis;
    QString procedure;  // "" without an operation
    QString medicalFees;
    QString remarks;
    QString status;       // "S" preliminary, "F" final
    QString patientName;  // trimmed
    QString patientType;  // "I" or "O"
};

QString NoticeStatusSql(const QString& idNum);
QString SendNoticeSql(const NoticeValues& notice);
QString OpenTankSql(const QString& idNum);
QString RevokeOrderSql(const QString& idNum);

}  // namespace discharge
