#include "translate_helpers.h"

#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace db::tsql::testing {

FakeCatalog::FakeCatalog(QSet<QString> columns) {
    for (const QString& column : columns) columns_.insert(column.toLower());
}

bool FakeCatalog::isDateTimeColumn(const QString& database, const QString& table,
                                   const QString& column) const {
    return columns_.contains((database + '.' + table + '.' + column).toLower());
}

std::string sqlOf(const std::string& tsql, const Context& context) {
    const std::vector<Statement> statements = translate(QString::fromStdString(tsql), context);
    if (statements.size() != 1 || statements.front().kind != Statement::Kind::Sql) {
        ADD_FAILURE() << "not one SQL statement: " << tsql;
        return {};
    }
    return statements.front().sql;
}

std::string errorOf(const std::string& tsql, const Context& context) {
    try {
        translate(QString::fromStdString(tsql), context);
    } catch (const Error& error) {
        return error.description().toStdString();
    }
    return {};
}

}  // namespace db::tsql::testing
