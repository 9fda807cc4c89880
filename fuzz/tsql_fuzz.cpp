// Any text given to the translator ends in statements or a db::Error: never a
// crash, a hang or another exception.
#include "platform/db/error.h"
#include "platform/db/tsql/translator.h"

#include <cstddef>
#include <cstdint>

namespace {

// Calls columns whose names contain "date" datetime, so the date rules run too.
class GuessingCatalog : public db::tsql::Catalog {
public:
    bool isDateTimeColumn(const QString&, const QString&, const QString& column) const override {
        return column.contains(QLatin1String("date"), Qt::CaseInsensitive);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GuessingCatalog catalog;
    db::tsql::Context context;
    context.catalog = &catalog;
    try {
        const auto statements = db::tsql::translate(
            QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)), context);
        for (const auto& statement : statements)
            if (statement.kind == db::tsql::Statement::Kind::Sql && statement.sql.empty()) __builtin_trap();
    } catch (const db::Error&) {
    }
    return 0;
}
