// What the charge entry keeps of its last line for the posting; reset with
// the other shared values (shared_state.h).
#pragma once

#include <QString>

struct ChargeEntryAnswers {
    QString StatHolidayAnswer;  // "Y" or "N": the last answer to "Is it Stat/Holiday?"
};

inline ChargeEntryAnswers ChargeEntry;

inline QString& StatHolidayAnswer = ChargeEntry.StatHolidayAnswer;
