// Any text given to the translator ends in statements or a db::Error: never a
// crash, a hang or another exception. What translates also runs on an
// embedded hospital (inside a transaction that is rolled back), so the T-SQL
// functions and the procedures meet the same text.
#include "localdb/hospital.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/tsql/translator.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Calls columns whose names contain "date" datetime, so the date rules run too.
class GuessingCatalog : public db::tsql::Catalog {
public:
    bool isDateTimeColumn(const QString&, const QString&, const QString& column) const override {
        return column.contains(QLatin1String("date"), Qt::CaseInsensitive);
    }
};

std::unique_ptr<db::Connection>& hospital() {
    static std::unique_ptr<db::Connection> connection;
    if (!connection) {
        localdb::install();
        connection = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=:memory:"));
        connection->setCommandTimeout(1);
    }
    return connection;
}

void runOnHospital(const QString& text) {
    auto& connection = hospital();
    try {
        connection->BeginTrans();
        connection->execute(text);
    } catch (const db::Error&) {
    }
    try {
        connection->RollbackTrans();
    } catch (const db::Error&) {
    }
    try {
        connection->execute(QStringLiteral("USE STATION"));
    } catch (const db::Error&) {
    }
    connection->clearStatementLog();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GuessingCatalog catalog;
    db::tsql::Context context;
    context.catalog = &catalog;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const auto statements = db::tsql::translate(text, context);
        for (const auto& statement : statements)
            if (statement.kind == db::tsql::Statement::Kind::Sql && statement.sql.empty()) __builtin_trap();
    } catch (const db::Error&) {
        return 0;
    }
    runOnHospital(text);
    return 0;
}

// The hospital is made before the first input, so its schema (tables,
// indexes and the columns' checks) does not count against an input's time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hospital();
    return 0;
}
