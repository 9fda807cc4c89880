// Something for each of the main window's notice buttons to show: a patient
// whose processing sheet Billing printed three quarters of an hour ago (the
// genie announces him), one with a final notice waiting for Billing, and a
// claim slip to print. The room-transfer notice comes with the patients.
#include "demo_parts.h"

namespace localdb::demo {

void seedNotices(sqlite3* db, const QDateTime& today) {
    const std::vector<Admitted> patients = admittedPatients(db, 3);
    if (patients.size() < 3) return;
    insertRows(
        db, QStringLiteral("STATION.tbNurseDischargeNotice"),
        {QStringLiteral("IDNum"), QStringLiteral("RecordStatus"), QStringLiteral("NoticeDate"),
         QStringLiteral("UserID"), QStringLiteral("StationID"), QStringLiteral("GoodUpTo")},
        {{patients[0].idNum, "P", today.addSecs(-3 * 3600), "N0103", kStationID, today.addSecs(-45 * 60)},
         {patients[1].idNum, "F", today.addSecs(-3600), "N0104", kStationID, db::Value()}});
    insertRows(db, QStringLiteral("BILLING.tbBillClaimSlip"),
               {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("StationID"),
                QStringLiteral("SlipDate")},
               {{patients[2].idNum, patients[2].hospNum, kStationID, today.addSecs(-2 * 3600)}});
}

}  // namespace localdb::demo
