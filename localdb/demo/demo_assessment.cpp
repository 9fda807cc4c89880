// What the assessment slips need beyond the ward: the walk-in slips' counter,
// slips the cash-basis patients already have, one of them paid, so that the
// lists show every status, and a patient whose heart station, nuclear
// medicine, physical therapy and pulmonary exams are paid at the cashier too.
#include "../native.h"
#include "demo_parts.h"

namespace localdb::demo {

void seedAssessment(sqlite3* db, const QDateTime& today) {
    // The demo's own clock, so that a hospital made twice on one day is the same.
    const QString now = today.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    insertRows(db, QStringLiteral("STATION.tbICUChargeSlip"), {QStringLiteral("ChargeSlip")}, {{1001}});
    // The clinical assessment lists only the departments on cash basis for the
    // admission: the first cash-basis patient has every one of the chart's
    // picker departments there but audiometry.
    execNative(db, QStringLiteral("UPDATE PATIENT_DATA.tbPatient2 SET OkeyPT = 0, OkeyHS = 0, OkeyRTS = 0, "
                                  "OkeyNU = 0 WHERE IDNum = (SELECT IDNum FROM PATIENT_DATA.tbPatient2 "
                                  "WHERE OkeySU = 0 AND DischDate IS NULL ORDER BY IDNum LIMIT 1)"));
    // Yesterday's slip of each cash-basis patient still in: a nebulization the
    // cashier has taken and pending paracetamol.
    for (const auto& [line, item, description, amount, status] :
         {std::tuple{0, "SU01", "NEBULIZATION (WARD)", 250, "'P'"},
          std::tuple{1, "PH0001", "PARACETAMOL 500MG TAB", 15, "NULL"}})
        execNative(
            db,
            QStringLiteral("INSERT INTO BILLING.tbCashAssessment (Refnum, IDNum, HospNum, PatientName, "
                           "RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, "
                           "StationID, RecordStatus) "
                           "SELECT 'SU' || (4000 + rowid), P.IDNum, P.HospNum, '', '%1', '%2', '%3', "
                           "1, %4, datetime('%7', '-1 day', '+%5 minutes'), 'N0101', "
                           "'TLM', %6 FROM PATIENT_DATA.tbPatient2 P "
                           "WHERE P.OkeySU = 0 AND P.DischDate IS NULL")
                .arg(QLatin1String(line == 0 ? "SU" : "PH"), QLatin1String(item), QLatin1String(description),
                     QString::number(amount), QString::number(line), QLatin1String(status), now));
    execNative(
        db, QStringLiteral("INSERT INTO BILLING.tbCashAssessment (Refnum, IDNum, HospNum, PatientName, "
                           "RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, StationID) "
                           "VALUES ('C1000Q', 'CASH', 'CASH', 'VILLANUEVA, ROSA', 'SU', 'SU01', "
                           "'NEBULIZATION (WARD)', 1, 250, datetime('%1', '-2 hours'), 'N0101', "
                           "'TLM')")
                .arg(now));
}

}  // namespace localdb::demo
