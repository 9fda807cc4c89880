/*
 * Hands out assessment numbers. A series names a counter table, a number format and a print table;
 * TakeAssessmentNumber steps the counter through a row class that rejects numbers already in use,
 * then empties the print table for the new slip. It belongs inside the save's transaction, so that
 * a rollback undoes both steps.
 */
#include "assessment_numbers.h"

#include "assessment_queries.h"

#include "charges/charge_slip_queries.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/parameters.h"

namespace assessment {

namespace {

// A number already on an assessment line is passed over.
class AssessmentCounterRow : public ChargeSlipCounterRow {
public:
    using ChargeSlipCounterRow::ChargeSlipCounterRow;
    // True sends the search on to a further number. The lookup has no filter by station or series,
    // so a match from either kind of window counts.
    bool used(const QString& number) override {
        return hospital_query::HasRow(
            QStringLiteral("Select Refnum From BILLING..tbCashAssessment Where Refnum = ") +
            db::quote(number));
    }
};

}  // namespace

AssessmentSeries AssessmentSeries::chart() {
    return {QStringLiteral("STATION..tbRUVChargeSlip"),
            {QStringLiteral("AssessNum"), QStringLiteral("SU"), clsParameters::instance().NewCSlipFormat(),
             QString()},
            QStringLiteral("STATION..tbRUVAssessPrint")};
}

AssessmentSeries AssessmentSeries::walkIn() {
    return {QStringLiteral("STATION..tbICUChargeSlip"),
            {QStringLiteral("ChargeSlip"), QStringLiteral("C"), QString(), QStringLiteral("Q")},
            QStringLiteral("STATION..tbICUAssessPrint")};
}

QString TakeAssessmentNumber(const AssessmentSeries& series) {
    AssessmentCounterRow counter(series.counterTable);
    const std::optional<QString> number = TakeFreeSlipNumber(counter, series.series);
    // Thrown ahead of the delete, so a station without a counter row keeps its print table as it
    // was.
    if (!number) throw db::Error(QString::fromLatin1(NoAssessmentCounterMessage));
    CurrentUser->sqlConnection().execute(AssessmentQueries::emptyPrintTable(series.printTable));
    return *number;
}

}  // namespace assessment
