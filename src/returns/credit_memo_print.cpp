/*
 * Copies a credit memo's posted lines into the print buffer and opens the slip report.
 * FillCreditMemoLines comes first, and ShowCreditMemo should follow only when it returned true.
 * The buffer rows are keyed by user, admission and reference number.
 */
#include "credit_memo_print.h"
#include "return_queries.h"
#include "return_rules.h"

#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"
#include "shared/pharmacy_checks.h"

#include <cmath>

namespace returns {

bool FillCreditMemoLines(const QString& bufferUser, const QString& idNum, const QString& refNum,
                         bool supplies, CreditMemoPeople* people) {
    db::Recordset lines = CurrentUser->sqlConnection().execute(ReturnQueries::CreditMemoPrint(idNum, refNum));
    // Returns before the erase, so a number without postings leaves the buffer untouched.
    if (lines.eof()) return false;
    if (people != nullptr) {
        people->dispenser = lines[QStringLiteral("DispenserName")].toString();
        people->encoder = lines[QStringLiteral("Encoder")].toString();
    }
    // The buffer is emptied and filled as one, so a print never reads half of it.
    db::atomically(CurrentUser->sqlConnection(), [&] {
        EraseCreditMemo(bufferUser, ui::Trim(idNum), ui::Trim(refNum));
        for (; !lines.eof(); lines.moveNext()) {
            // An item the search does not find is left out of the slip; true therefore means that
            // lines were posted, not that each was copied.
            if (!DrugClass->SearchDrug(lines[QStringLiteral("ItemID")].toString(),
                                       supplies ? QStringLiteral("21") : QStringLiteral("20")))
                continue;
            // Read from the shared DrugClass, so it must follow the search for the same line.
            const QString description = CreditMemoDescription(
                {DrugClass->DrugName, DrugClass->Description, DrugClass->GenericName,
                 DrugClass->Classification.ClassificationCode, DrugClass->Classification.Classification});
            // The quantity loses its sign, so -3 is stored as 3; the amount is passed as posted.
            AppendCreditMemo(bufferUser, ui::Trim(refNum), description,
                             std::fabs(lines[QStringLiteral("Quantity")].toDouble()),
                             lines[QStringLiteral("Amount")].toDecimal(),
                             lines[QStringLiteral("REFNUM")].toString(), 0, ui::Trim(idNum));
        }
    });
    return true;
}

void ShowCreditMemo(const ReportParamArray& params) {
    Load_Report(ProgramReportPath(QStringLiteral("CMSlip.rpt")), params);
    Show_Report(false, QStringLiteral("Reprint Credit Memo Slip"), false, true);
}

}  // namespace returns
