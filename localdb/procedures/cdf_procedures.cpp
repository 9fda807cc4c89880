// The bill rows and the used CDF that the CDF balance reads from Billing.
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {

const QString kBilling = QStringLiteral("BILLING");

// The ward's own postings carry no stock location or hemodialysis mark; they
// are debits of no particular ledger group.
QString billRowsOf(const QString& table, const QString& idNum) {
    return QStringLiteral(
               "SELECT RevenueID, Amount, '' AS LocationID, 0 AS hemorequest, ItemID, "
               "'D' AS DrCr, '' AS LGRP FROM BILLING..%1 WHERE IDNum = %2")
        .arg(table, idNum);
}

}  // namespace

void registerCdfProcedures() {
    addQueryProcedure(kBilling, QStringLiteral("sp_billing_search_for_patient_transactions_Kidney"),
                      {QStringLiteral("@IdNum"), QStringLiteral("@Other")},
                      billRowsOf(QStringLiteral("tbBillDailyBill"), QStringLiteral("%1")));
    // An out-patient registration's bill: its daily-out rows and any daily-bill ones.
    addQueryProcedure(
        kBilling, QStringLiteral("sp_billing_search_for_patient_transactions_Kidney_Consolidated"),
        {QStringLiteral("@Other"), QStringLiteral("@IdNum")},
        billRowsOf(QStringLiteral("tbBillDailyBill"), QStringLiteral("%2")) + QStringLiteral(" UNION ALL ") +
            billRowsOf(QStringLiteral("tbBillOPDailyOut"), QStringLiteral("%2")));
    addQueryProcedure(
        kBilling, QStringLiteral("sp_Pars_Get_UtilizedCDF"), {QStringLiteral("@HospNum")},
        QStringLiteral("SELECT isnull(sum(Amount), 0) AS Amount FROM BILLING..tbParsCDFUtilization "
                       "WHERE HospNum = %1"));
}

}  // namespace localdb
