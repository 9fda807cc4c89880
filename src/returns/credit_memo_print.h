// The credit memo's print: its lines put into the print buffer from what was
// posted under the number, then "CMSlip.rpt" in the medication-sheet viewer.
#pragma once

#include "shared/report_printing.h"

#include <QString>

namespace returns {

// Who dispensed and who encoded the returned items, from the memo's first line.
struct CreditMemoPeople {
    QString dispenser;
    QString encoder;
};

// Empties the buffer of the user, admission and number and fills it with the
// lines posted under the number; false when nothing was posted under it.
bool FillCreditMemoLines(const QString& bufferUser, const QString& idNum, const QString& refNum,
                         bool supplies, CreditMemoPeople* people = nullptr);

// Shows "CMSlip.rpt" with its eleven values.
void ShowCreditMemo(const ReportParamArray& params);

}  // namespace returns
