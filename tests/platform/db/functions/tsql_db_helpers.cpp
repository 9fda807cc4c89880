/*
 * Opens an in-memory SQLite connection, registers the T-SQL functions on it and turns query
 * results into text for the tests. eval relies on column, and expectCases runs its whole list in
 * order on one TsqlDb.
 */
#include "tsql_db.h"

#include "platform/db/functions/tsql_functions.h"

#include <gtest/gtest.h>

namespace testing_tsql {

namespace {
std::string columnText(sqlite3_stmt* stmt) {
    if (sqlite3_column_type(stmt, 0) == SQLITE_NULL) return "NULL";
    // The text is fetched before its size, so that sqlite3_column_bytes counts the converted UTF-8
    // form. It is copied because the next step invalidates the pointer.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    return std::string(text, std::size_t(sqlite3_column_bytes(stmt, 0)));
}
}  // namespace

TsqlDb::TsqlDb() {
    sqlite3_open(":memory:", &db_);
    db::registerTsqlFunctions(db_);
}

TsqlDb::~TsqlDb() {
    sqlite3_close(db_);
}

std::vector<std::string> TsqlDb::column(const std::string& sql) {
    std::vector<std::string> values;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        return {"error: " + std::string(sqlite3_errmsg(db_))};
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) values.push_back(columnText(stmt));
    // An error partway replaces the rows already read, so eval cannot mistake them for success.
    if (rc != SQLITE_DONE) values = {"error: " + std::string(sqlite3_errmsg(db_))};
    // sqlite3_close refuses to close a connection that still has open statements.
    sqlite3_finalize(stmt);
    return values;
}

std::string TsqlDb::eval(const std::string& sql) {
    const std::vector<std::string> values = column(sql);
    return values.empty() ? "(no row)" : values.front();
}

std::string TsqlDb::exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return {};
    std::string text = message ? message : "error";
    // SQLite allocated the message, so it must be released with sqlite3_free, after the copy.
    sqlite3_free(message);
    return text;
}

void expectCases(const std::vector<Case>& cases) {
    TsqlDb db;
    for (const Case& c : cases) EXPECT_EQ(db.eval(c.sql), c.expected) << c.sql;
}

}  // namespace testing_tsql
