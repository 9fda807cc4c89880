#include "hospital_fixture.h"

#include "localdb/hospital.h"
#include "localdb/native.h"

#include "platform/db/error.h"
#include "platform/db/server_clock.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <sqlite3.h>

namespace testing_hospital {

namespace {
db::SqliteBackend& sqliteOf(db::Connection& connection) {
    auto* backend = dynamic_cast<db::SqliteBackend*>(&connection.backend());
    if (!backend) throw db::Error(QStringLiteral("The test hospital is not the embedded database"));
    return *backend;
}

bool isDateTimeColumn(sqlite3* db, const QString& database, const QString& table, const QString& column) {
    sqlite3_stmt* stmt = nullptr;
    const QString sql =
        QStringLiteral("SELECT type FROM pragma_table_info(?1, ?2) WHERE name = ?3 COLLATE NOCASE");
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) return false;
    const QByteArray t = table.toUtf8(), d = database.toUtf8(), c = column.toUtf8();
    sqlite3_bind_text(stmt, 1, t.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, d.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 3, c.constData(), -1, SQLITE_TRANSIENT);
    bool isDate = false;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        isDate = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))
                     .startsWith(QLatin1String("datetime"), Qt::CaseInsensitive);
    sqlite3_finalize(stmt);
    return isDate;
}

// Texts a test may write for a date: canonical, ISO, or US as the screens show it.
db::Value asDate(const db::Value& value) {
    if (value.kind() != db::Kind::Text) return value;
    const QString text = value.toString();
    QDateTime when = db::parseCanonicalDateTime(text);
    if (!when.isValid()) when = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!when.isValid()) when = QDateTime::fromString(text, QStringLiteral("M/d/yyyy h:mm:ss AP"));
    if (!when.isValid()) when = QDateTime(QDate::fromString(text, QStringLiteral("M/d/yyyy")), QTime(0, 0));
    return when.isValid() ? db::Value(when) : value;
}
}  // namespace

Hospital::Hospital() {
    localdb::install();
    connection_ = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=:memory:"));
}

Hospital::~Hospital() = default;

void Hospital::openIn(const QString& folder) {
    connection_ = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=%1").arg(folder));
}

void Hospital::insert(const QString& table, std::initializer_list<Field> fields) {
    sqlite3* db = sqliteOf(*connection_).handle();
    const auto [database, name] = localdb::splitTableName(table);
    localdb::Row row;
    for (const auto& [column, value] : fields)
        row.emplace_back(column, isDateTimeColumn(db, database, name, column) ? asDate(value) : value);
    localdb::insertRow(db, table, row);
}

db::ResultSet Hospital::query(const QString& what, const QString& table, const QString& where) {
    return connection_->backend().execute(
        QStringLiteral("SELECT %1 FROM %2%3")
            .arg(what, table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
}

db::Value Hospital::value(const QString& table, const QString& column, const QString& where) {
    const db::ResultSet result = query(QStringLiteral("TOP 1 ") + column, table, where);
    return result.rows.empty() ? db::Value() : result.rows.front().front();
}

qint64 Hospital::count(const QString& table, const QString& where) {
    const db::ResultSet result = query(QStringLiteral("count(*)"), table, where);
    return result.rows.front().front().toInt();
}

}  // namespace testing_hospital

const QDateTime HospitalTest::kServerNow(QDate(2026, 12, 12), QTime(9, 30));

void HospitalTest::SetUp() {
    db::ServerClock::setFixed(kServerNow);
}

void HospitalTest::TearDown() {
    db::ServerClock::setFixed(QDateTime());
}
