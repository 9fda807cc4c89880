// The questions the ordering screens ask before an exam (or a medicine or
// supply item) joins the orders, and before a sent request is revoked: is it
// pending, was it processed today, is the department's clearance given, how
// many may go in one line, which specimen it takes and whether it goes STAT.
// None traps: a database error reaches the caller's handler.
#pragma once

#include <QString>
#include <QVector>

class QRadioButton;

// The two halves of Check_ExamRequested's message, set by the chart's initialisation.
extern QString RequestedMsgHead;  // "The same exam had been requested at..."
extern QString RequestedMsgTail;  // "   and it is Pending..."
// The specimen of the laboratory exam last looked up: its code, "0" for none, "" for several.
extern QString SpecimenCode;
extern bool MultipleSpecimens;

// True (after telling the nurse when it was requested) while the same exam is pending.
bool Check_ExamRequested(const QString& idNum, const QString& examCode, const QString& deptCode);
// True when the exam was processed today and the nurse declines to repeat it.
bool Check_ExamPostedToday(const QString& idNum, const QString& examCode, const QString& deptCode);
bool Check_DepartmentCleared(const QString& idNum, const QString& deptCode);
// True (after saying why) when the request may no longer be revoked from this station.
bool Check_RevokeRefused(const QString& requestNo);
// The specimen's description ("None" without one, "" with several); its code
// goes to specimenCode and SpecimenCode.
QString Get_LabSpecimen(const QString& examID, QString& specimenCode);
// Presets the exam-remarks window's Option1(0) "Routine" / Option1(1) "Stat"
// from the exam's STAT flag, or by the server's clock: Saturdays and after 17:00 go STAT.
void SetStatOption(const QString& examID, const QVector<QRadioButton*>& Option1);
struct StatPreset {
    bool stat;  // false: "Routine"
    bool routineEnabled;
    bool statEnabled;
};
// The exam's flag "Y" always STAT, "N" never, each locking the other choice;
// otherwise STAT on Saturdays (day 7, Sunday = 1) and after 17:00, both open.
StatPreset DecideStatOption(const QString& examStatFlag, int dayOfWeek, bool afterFive);
// How many may be ordered in one line: MaxQty for an open-quantity procedure, else 1.
double Get_LabMaxQty(const QString& examID);
double Get_XrayMaxQty(const QString& examID);
double Get_UltrasoundMaxQty(const QString& examID);

// Runs a "posted today" probe; on a row asks opening + its ProcessDate +
// "! Do you wish to REPEAT it ?" and answers True when the nurse says No.
bool DeclinedToRepeatPostedRow(const QString& probe, const QString& opening);
