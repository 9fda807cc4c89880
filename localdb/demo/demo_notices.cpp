// Something for each of the main window's notice buttons to show: a patient
// whose processing sheet Billing printed three quarters of an hour ago (the
// genie announces him), one with a final notice waiting for Billing, and a
// claim slip to print. The room-transfer notice comes with the patients.
#include "demo_parts.h"

#include <sqlite3.h>

namespace localdb::demo {

std::vector<AdmittedPatient> AdmittedPatients(sqlite3* db, int count) {
    std::vector<AdmittedPatient> patients;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql =
        QStringLiteral(
            "SELECT P.IDNum, P.HospNum, P.AdmDate, coalesce(R.RoomRate, 0) "
            "FROM PATIENT_DATA.tbPatient P LEFT JOIN BUILD_FILE.tbCoRoom R ON R.RoomID = P.RoomID "
            "WHERE P.StationID = '%1' AND P.DischDate IS NULL ORDER BY P.IDNum LIMIT %2")
            .arg(kStationID)
            .arg(count)
            .toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) return patients;
    const auto text = [&](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
    };
    while (sqlite3_step(stmt) == SQLITE_ROW)
        patients.push_back({text(0), text(1),
                            QDateTime::fromString(text(2).left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                            sqlite3_column_int(stmt, 3)});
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
        {{patients[0].idNum, "P", today.addSecs(-3 * 3600), "N0103", kStationID, today.addSecs(-45 * 60)},
         {patients[1].idNum, "F", today.addSecs(-3600), "N0104", kStationID, db::Value()}});
    insertRows(db, QStringLiteral("BILLING.tbBillClaimSlip"),
               {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("StationID"),
                QStringLiteral("SlipDate")},
               {{patients[2].idNum, patients[2].hospNum, kStationID, today.addSecs(-2 * 3600)}});
}

}  // namespace localdb::demo
