/*
 * Reads the bill rows and the CDF amounts over the current user's connection and turns them into
 * plain values for the balance. Bill rows go by the admission's id, CDF amounts by the hospital
 * number. Codes are cleaned while they are read, since the grouping compares them exactly. A query
 * that throws is not caught here.
 */
#include "cdf_queries.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"

using hospital_query::NotNull;

namespace {

db::Recordset ask(const QString& sql) {
    return CurrentUser->sqlConnection().execute(sql);
}

QString codeOf(const db::Recordset& row, const char* column) {
    return Clean_Code(row[QLatin1String(column)].toString());
}

}  // namespace

namespace CdfQueries {

QString billCall(const QString& idNum) {
    // Case counts: only a capital B marks the out-patient registration.
    if (idNum.trimmed().endsWith(QLatin1Char('B')))
        return QStringLiteral(
                   "BILLING..sp_billing_search_for_patient_transactions_Kidney_Consolidated '', ") +
               db::quote(idNum);
    // The id comes first here but last in the consolidated call, so the two argument lists cannot
    // be swapped. "123B" takes the call above, "123b" this one.
    return QStringLiteral("BILLING..sp_billing_search_for_patient_transactions_Kidney ") + db::quote(idNum) +
           QStringLiteral(",''");
}

std::vector<CdfBillRow> billRows(const QString& idNum) {
    db::Recordset rows = ask(billCall(idNum));
    std::vector<CdfBillRow> bill;
    for (; !rows.eof(); rows.moveNext()) {
        // Just a value of exactly 1 marks the row; NULL counts as no hemorequest.
        const db::Value& hemo = rows[QStringLiteral("hemorequest")];
        bill.push_back({codeOf(rows, "RevenueID"), NotNull(rows[QStringLiteral("Amount")]).toDecimal(),
                        codeOf(rows, "LocationID"), !hemo.isNull() && hemo.toDouble() == 1.0,
                        codeOf(rows, "ItemID"), codeOf(rows, "DrCr"), codeOf(rows, "LGRP")});
    }
    return bill;
}

std::optional<db::Decimal> totalCDF(const QString& hospNum) {
    db::Recordset rows =
        ask(QStringLiteral("Select Amount from BILLING..tbParsCDFTransaction where hospnum = ") +
            db::quote(hospNum));
    if (rows.eof()) return std::nullopt;
    if (rows.recordCount() == 1) return NotNull(rows[QStringLiteral("Amount")]).toDecimal();
    // Several rows are added by the server: 100 and 50 give 150. SUM skips NULL amounts and is
    // itself NULL when all of them are.
    db::Recordset sum =
        ask(QStringLiteral("Select sum(amount) as amount from Billing..tbParsCDFTransaction where "
                           "hospnum = ") +
            db::quote(hospNum));
    return NotNull(sum[QStringLiteral("amount")]).toDecimal();
}

std::optional<db::Decimal> usedCDF(const QString& hospNum) {
    db::Recordset row = ask(QStringLiteral("BILLING..sp_Pars_Get_UtilizedCDF ") + db::quote(hospNum));
    // No row is a failed read, not "nothing used"; the latter is a row whose Amount is NULL.
    if (row.eof()) throw db::Error(QStringLiteral("The utilized CDF of the patient could not be read."));
    const db::Value& amount = row[QStringLiteral("Amount")];
    if (amount.isNull()) return std::nullopt;
    return amount.toDecimal();
}

}  // namespace CdfQueries
