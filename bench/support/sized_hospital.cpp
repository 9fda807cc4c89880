#include "sized_hospital.h"

#include "localdb/generate/generator.h"
#include "localdb/hospital.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <QDir>
#include <QFile>

namespace bench {

db::Connection& sizedHospital() {
    static std::unique_ptr<db::Connection> connection = [] {
        localdb::install();
        const bool tiny = qgetenv("WARDSTATION_BENCH_SIZE") == "tiny";
        const QString base = qEnvironmentVariableIsSet("WARDSTATION_BENCH_DATA")
                                 ? qEnvironmentVariable("WARDSTATION_BENCH_DATA")
                                 : QDir::tempPath();
        const QString folder = base + (tiny ? QStringLiteral("/wardstation-bench-tiny")
                                            : QStringLiteral("/wardstation-bench-full"));
        const bool fresh = !QFile::exists(folder + QStringLiteral("/generated"));
        if (fresh) QDir(folder).removeRecursively();
        auto c = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=") + folder);
        if (fresh) {
            localdb::generateHospital(static_cast<db::SqliteBackend&>(c->backend()),
                                      tiny ? localdb::GeneratorSize::tiny() : localdb::GeneratorSize::full());
            QFile marker(folder + QStringLiteral("/generated"));
            marker.open(QIODevice::WriteOnly);
        }
        c->setCommandTimeout(0);
        return c;
    }();
    return *connection;
}

}  // namespace bench
