// The late charges of a generated hospital: one billed stay in three was
// charged three services after its bill was made, a day to three weeks later,
// posted under "SU" in place of a station as the late-charge window posts them.
#include "generator.h"

#include "../native.h"

namespace localdb {

void generateLateChargeHistory(sqlite3* db) {
    // None dated after the last day the hospital was generated for.
    execNative(
        db,
        QStringLiteral(
            "INSERT INTO BILLING.tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, Description, Quantity, "
            "Amount, TransDate, UserID, StationID) "
            "SELECT 'L' || P.rowid || 'B', P.IDNum, 'SU', 'LATE' || N.n, 'LATE NURSING SERVICE ' || N.n, 1, "
            "100 * N.n, strftime('%Y-%m-%d %H:%M:%f', P.BillingDate, '+' || (1 + P.rowid % 21) || ' days', "
            "'+' || N.n || ' hours'), 'N0101', 'SU' "
            "FROM PATIENT_DATA.tbPatient P "
            "JOIN (SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3) N "
            "WHERE P.BillingDate IS NOT NULL AND P.rowid % 3 = 0 AND P.BillingDate < "
            "(SELECT strftime('%Y-%m-%d %H:%M:%f', max(AdmDate), '-22 days') FROM PATIENT_DATA.tbPatient) "
            "ORDER BY 8, 4"));
}

}  // namespace localdb
