// The number of an assessment: "SU" and the station's assessment counter, or
// the walk-in's "C", counter, "Q". Taken inside the save's transaction from
// the counter row with a compare-and-set, so that two stations never leave
// with one number and a save rolled back gives its number back.
#pragma once

#include "charges/charge_slip_numbers.h"

#include <QString>

namespace assessment {

struct AssessmentSeries {
    QString counterTable;
    ChargeSlipSeries series;
    QString printTable;

    static AssessmentSeries chart();  // "SU", formatted by NewCSlipFormat
    static AssessmentSeries walkIn();
};

inline constexpr const char* NoAssessmentCounterMessage = "There is no assessment counter for this station.";

// The next free number of the series, the counter moved past it and the print
// table emptied. Throws when the station has no counter row.
QString TakeAssessmentNumber(const AssessmentSeries& series);

}  // namespace assessment
