// What an exam order hands from window to window: the remarks dialog's
// answers, the price of the exam being picked, the STAT by-pass of cash
// basis, and the numbers of the last laboratory send.
#pragma once

#include <QString>

extern QString ExamStat;     // "Y" STAT, "N" routine
extern QString ExamRemarks;  // the nurse's remarks, upper case, at most 100 characters
extern bool IsAMPickUp;      // the specimen is picked up in the morning
extern bool UsePortable;     // the portable x-ray machine
extern QString ExamAmount;   // the exam's price for the patient; "" without one
// True only while a request window opened under a supervisor's by-pass of cash basis is shown.
extern bool IsStatByPass;
extern QString LastRequestNum;    // of the last laboratory send
extern QString LastReferenceNum;  // of the last laboratory send; the request form's key
