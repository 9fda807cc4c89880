#include "hospital.h"

#include "demo/demo_hospital.h"
#include "procedures/procedures.h"
#include "schema.h"
#include "ward_opening.h"

#include "platform/db/server_clock.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <mutex>

namespace localdb {

namespace {
// SQLite's default page cache (2 MB a database) holds a ward's day but not
// the hospital-wide lists: "All Patients" reads tens of thousands of
// admissions, patients and flags at random, and its sort would spill to a
// temporary file. The pages are only taken when a read needs them.
void sizeCaches(db::SqliteBackend& backend) {
    backend.executeNative(QStringLiteral("PRAGMA temp_store = MEMORY"));
    for (const char* database : {"STATION", "PATIENT_DATA", "BILLING", "LABORATORY"})
        backend.executeNative(QStringLiteral("PRAGMA %1.cache_size = -32768").arg(QLatin1String(database)));
}

}  // namespace

void openWard(db::SqliteBackend& backend) {
    sizeCaches(backend);
    ensureSchema(backend);
}

void install() {
    static std::once_flag once;
    std::call_once(once, [] {
        db::SqliteBackend::setInitializer(&openWard);
        registerProcedures();
    });
}

std::unique_ptr<db::Connection> openHospital(const QString& folder) {
    install();
    QDir().mkpath(folder);
    auto connection = db::Connection::open(
        QStringLiteral("Provider=Embedded;Data Source=%1;Initial Catalog=STATION").arg(folder));
    auto* backend = dynamic_cast<db::SqliteBackend*>(&connection->backend());
    if (backend && !isDemoSeeded(backend->handle()))
        seedDemoHospital(backend->handle(), db::ServerClock::now());
    return connection;
}

QString namedDataFolder() {
    return qEnvironmentVariable("WARDSTATION_DATA").trimmed();
}

QString defaultDataFolder() {
    const QString configured = namedDataFolder();
    if (!configured.isEmpty()) return configured;
    // The folder is named after the program even when it runs under another application name (tests).
    const QString appName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("wardstation"));
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(appName);
    return base + QStringLiteral("/hospital");
}

}  // namespace localdb
