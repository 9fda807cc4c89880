// What an exam order hands from window to window: the remarks dialog's
// answers, the price of the exam being picked, the STAT by-pass of cash
// basis, and the numbers of the last laboratory send. One group, reset with
// the other shared values (shared_state.h); each keeps its name.
#pragma once

#include <QString>

struct ExamOrderValues {
    QString ExamStat;     // "Y" STAT, "N" routine
    QString ExamRemarks;  // the nurse's remarks, upper case, at most 100 characters
    bool IsAMPickUp = false;
    bool UsePortable = false;  // the portable x-ray machine
    QString ExamAmount;        // the exam's price for the patient; "" without one
    // True only while a request window opened under a supervisor's by-pass of cash basis is shown.
    bool IsStatByPass = false;
    QString LastRequestNum;    // of the last laboratory send
    QString LastReferenceNum;  // of the last laboratory send; the request form's key
};

inline ExamOrderValues ExamOrder;

inline QString& ExamStat = ExamOrder.ExamStat;
inline QString& ExamRemarks = ExamOrder.ExamRemarks;
inline bool& IsAMPickUp = ExamOrder.IsAMPickUp;
inline bool& UsePortable = ExamOrder.UsePortable;
inline QString& ExamAmount = ExamOrder.ExamAmount;
inline bool& IsStatByPass = ExamOrder.IsStatByPass;
inline QString& LastRequestNum = ExamOrder.LastRequestNum;
inline QString& LastReferenceNum = ExamOrder.LastReferenceNum;
