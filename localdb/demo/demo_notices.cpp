// Something for each of the main window's notice buttons to show: a patient
// whose processing sheet Billing printed three quarters of an hour ago (the
// genie announces him), one with a final notice waiting for Billing, and a
// claim slip to print. The room-transfer notice comes with the patients.
#include "demo_parts.h"

#include <sqlite3.h>

namespace localdb::demo {

std::vector<std::pair<QString, QString>> AdmittedPatients(sqlite3* db, int count) {
    std::vector<std::pair<QString, QString>> patients;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = QStringLiteral(
                               "SELECT IDNum, HospNum FROM PATIENT_DATA.tbPatient WHERE StationID = '%1' "
                               "AND DischDate IS NULL ORDER BY IDNum LIMIT %2")
                               .arg(kStationID)
                               .arg(count)
                               .toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) return patients;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        patients.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))),
                              QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))));
    sqlite3_finalize(stmt);
    return patients;
}

void seedNotices(sqlite3* db, const QDateTime& today) {
    const auto patients = AdmittedPatients(db, 3);
    if (patients.size() < 3) return;
    insertRows(
        db, QStringLiteral("STATION.tbNurseDischargeNotice"),
        {QStringLiteral("IDNum"), QStringLiteral("RecordStatus"), QStringLiteral("NoticeDate"),
         QStringLiteral("UserID"), QStringLiteral("StationID"), QStringLiteral("GoodUpTo")},
        {{patients[0].first, "P", today.addSecs(-3 * 3600), "N0103", kStationID, today.addSecs(-45 * 60)},
         {patients[1].first, "F", today.addSecs(-3600), "N0104", kStationID, db::Value()}});
    insertRows(db, QStringLiteral("BILLING.tbBillClaimSlip"),
               {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("StationID"),
                QStringLiteral("SlipDate")},
               {{patients[2].first, patients[2].second, kStationID, today.addSecs(-2 * 3600)}});
}

}  // namespace localdb::demo
