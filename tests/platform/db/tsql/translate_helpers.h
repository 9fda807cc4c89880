// Shorthands for the translator's tests.
#pragma once

#include "platform/db/tsql/translator.h"

#include <QSet>
#include <string>

namespace db::tsql::testing {

// Datetime columns given as "DATABASE.table.column", any case.
class FakeCatalog : public Catalog {
public:
    explicit FakeCatalog(QSet<QString> columns);
    bool isDateTimeColumn(const QString& database, const QString& table,
                          const QString& column) const override;

private:
    QSet<QString> columns_;
};

// The SQLite text of a batch that must hold exactly one SQL statement.
std::string sqlOf(const std::string& tsql, const Context& context = {});
// The error message translate() throws, or "" when it translates.
std::string errorOf(const std::string& tsql, const Context& context = {});

}  // namespace db::tsql::testing
