#include "sized_hospital.h"

#include "localdb/generate/generator.h"
#include "localdb/hospital.h"
#include "localdb/native.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <QDir>
#include <QFile>

namespace bench {

namespace {
bool tiny() {
    return qgetenv("WARDSTATION_BENCH_SIZE") == "tiny";
}
int scale() {
    return qMax(1, qEnvironmentVariableIntValue("WARDSTATION_BENCH_SCALE"));
}
}  // namespace

QString sizedHospitalFolder() {
    const QString base = qEnvironmentVariableIsSet("WARDSTATION_BENCH_DATA")
                             ? qEnvironmentVariable("WARDSTATION_BENCH_DATA")
                             : QDir::tempPath();
    return base + (tiny() ? QStringLiteral("/wardstation-bench-tiny")
                          : QStringLiteral("/wardstation-bench-%1x").arg(scale()));
}

db::Connection& sizedHospital() {
    static std::unique_ptr<db::Connection> connection = [] {
        const QString folder = sizedHospitalFolder();
        // The marker names what was generated, so a data set of an older generator is made anew.
        const QString marker = folder + QStringLiteral("/generated-with-charges");
        const bool fresh = !QFile::exists(marker);
        if (fresh) QDir(folder).removeRecursively();
        auto c = localdb::openHospital(folder);
        if (fresh) {
            const localdb::GeneratorSize size =
                tiny() ? localdb::GeneratorSize::tiny() : localdb::GeneratorSize::full().times(scale());
            localdb::generateHospital(static_cast<db::SqliteBackend&>(c->backend()), size);
            QFile(marker).open(QIODevice::WriteOnly);
        }
        // A data set made before the medication history was generated gets it added.
        const QString medication = folder + QStringLiteral("/generated-medication");
        if (!QFile::exists(medication)) {
            sqlite3* db = static_cast<db::SqliteBackend&>(c->backend()).handle();
            localdb::inSavepoint(db, QStringLiteral("bench_medication"),
                                 [db] { localdb::generateMedicationHistory(db); });
            QFile(medication).open(QIODevice::WriteOnly);
        }
        // Likewise the discharge history (schema columns it needs come with openHospital).
        const QString discharges = folder + QStringLiteral("/generated-discharges");
        if (!QFile::exists(discharges)) {
            sqlite3* db = static_cast<db::SqliteBackend&>(c->backend()).handle();
            localdb::inSavepoint(db, QStringLiteral("bench_discharges"),
                                 [db] { localdb::generateDischargeHistory(db); });
            QFile(discharges).open(QIODevice::WriteOnly);
        }
        c->setCommandTimeout(0);
        return c;
    }();
    return *connection;
}

}  // namespace bench
