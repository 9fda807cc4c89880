#include "demo_hospital.h"

#include "demo_parts.h"

#include "../native.h"

#include <sqlite3.h>

namespace localdb {

namespace {
// 'WARD' in the STATION file's header: set in the seeding transaction, so a
// folder is either fully seeded or not at all.
constexpr int kSeededMark = 0x57415244;
}  // namespace

namespace demo {
void insertRows(sqlite3* db, const QString& table, const QStringList& columns, const Rows& rows) {
    NativeInsert insert(db, table, columns);
    for (const auto& row : rows) insert.run(row);
}
}  // namespace demo

bool isDemoSeeded(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA STATION.application_id", -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    const bool seeded = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == kSeededMark;
    sqlite3_finalize(stmt);
    return seeded;
}

void seedDemoHospital(sqlite3* db, const QDateTime& today) {
    inSavepoint(db, QStringLiteral("localdb_demo"), [&] {
        demo::seedHospitalSettings(db);
        demo::seedWard(db);
        demo::seedCodes(db);
        demo::seedPricing(db);
        demo::seedStaff(db, today);
        demo::seedPatients(db, today);
        demo::seedConfinementHistory(db, today);
        demo::seedNotices(db, today);
        demo::seedLedger(db, today);
        demo::seedOperatingRoom(db, today);
        demo::seedRequestHistory(db);
        execNative(db, QStringLiteral("PRAGMA STATION.application_id = %1").arg(kSeededMark));
    });
}

}  // namespace localdb
