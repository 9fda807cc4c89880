// The billed accounts that take late charges: the earlier stays of the
// confinement history, one of them paid by a company and one already
// invoiced by the receivable section, which the receivable list refuses.
#include "demo_parts.h"

#include <sqlite3.h>

namespace localdb::demo {

void seedReceivables(sqlite3* db, const QDateTime& today) {
    // The second earlier stay is a company's account with its membership and type of admission.
    sqlite3_exec(db,
                 "UPDATE PATIENT_DATA.tbPatient SET AccountNum = 'C-2207', Company = 'PHILAM LIFE', "
                 "Membership = 'PHILHEALTH MEMBER', LateCharges = 1 WHERE IDNum = '2511108'",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "UPDATE PATIENT_DATA.tbPatient SET Membership = 'NON-MEMBER', LateCharges = 1 "
                 "WHERE IDNum IN ('2511101', '2511115')",
                 nullptr, nullptr, nullptr);
    insertRows(db, QStringLiteral("BILLING.tbBillInvoice"),
               {QStringLiteral("IDNum"), QStringLiteral("InvoiceNum"), QStringLiteral("InvoiceDate")},
               {{"2511122", "INV-0413", today.addDays(-20)}});
}

}  // namespace localdb::demo
