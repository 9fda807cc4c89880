// The numbered rights of STATION..tbNurseUserRights that the program checks,
// by what each one opens. The numbers are the hospital's: stored rights texts
// ("|1|4|13") and the rights screen use them.
#pragma once

#include <QString>

namespace rights {

// Exams, medicines and central supplies alike.
inline const QString RequestOrders = QStringLiteral("1");
inline const QString CancelRequestedExams = QStringLiteral("2");
inline const QString PostCharges = QStringLiteral("3");
inline const QString DischargePatients = QStringLiteral("4");
inline const QString TransferRoom = QStringLiteral("5");
// The chart's diet button and its clearance or discharge order.
inline const QString PostDietAndDischargeOrder = QStringLiteral("6");
// The cash assessments: the chart's and the walk-in's.
inline const QString AssessmentEntry = QStringLiteral("9");
inline const QString ViewResults = QStringLiteral("10");
inline const QString UpdatePatientProfile = QStringLiteral("11");
inline const QString ScheduleOperation = QStringLiteral("12");
inline const QString ReceivableEntry = QStringLiteral("13");
inline const QString PrintResults = QStringLiteral("16");
inline const QString PrintStatementOfAccount = QStringLiteral("17");
inline const QString ViewStatementOfAccount = QStringLiteral("19");
inline const QString ChargeSlipSetting = QStringLiteral("20");
inline const QString CancelCharges = QStringLiteral("22");
// The supervisory right: the user-rights screen and the supervisor's access code.
inline const QString Supervisory = QStringLiteral("29");

}  // namespace rights
