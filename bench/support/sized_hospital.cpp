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

// Parts of the history added after data sets were made with the generator
// (which now makes them too): each runs once over an older data set.
struct HistoryPart {
    const char* marker;
    void (*generate)(sqlite3*);
};
const HistoryPart kLaterParts[] = {
    {"generated-medication", localdb::generateMedicationHistory},
    // orders, maintained rooms, diets, moves
    {"generated-discharge-history", localdb::generateDischargeHistory},
    // codes, instructions, hemodialysis
    {"generated-discharges", localdb::generateDischargeListHistory},
    {"generated-late-charges", localdb::generateLateChargeHistory},
};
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
        const QString marker = folder + QStringLiteral("/generated-as-a-ward-writes");
        const bool fresh = !QFile::exists(marker);
        if (fresh) QDir(folder).removeRecursively();
        auto c = localdb::openHospital(folder);
        sqlite3* db = static_cast<db::SqliteBackend&>(c->backend()).handle();
        if (fresh) {
            const localdb::GeneratorSize size =
                tiny() ? localdb::GeneratorSize::tiny() : localdb::GeneratorSize::full().times(scale());
            localdb::generateHospital(static_cast<db::SqliteBackend&>(c->backend()), size);
            QFile(marker).open(QIODevice::WriteOnly);
        }
        for (const HistoryPart& part : kLaterParts) {
            const QString partMarker = folder + QLatin1Char('/') + QLatin1String(part.marker);
            if (QFile::exists(partMarker)) continue;
            if (!fresh)
                localdb::inSavepoint(db, QStringLiteral("bench_history"), [db, &part] { part.generate(db); });
            QFile(partMarker).open(QIODevice::WriteOnly);
        }
        c->setCommandTimeout(0);
        return c;
    }();
    return *connection;
}

}  // namespace bench
