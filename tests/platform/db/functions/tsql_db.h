// A raw in-memory SQLite with the T-SQL functions registered, answering one
// value per query as text so tables of cases read naturally.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

namespace testing_tsql {

class TsqlDb {
public:
    TsqlDb();
    ~TsqlDb();
    TsqlDb(const TsqlDb&) = delete;
    TsqlDb& operator=(const TsqlDb&) = delete;

    // First column of the first row: its text, "NULL", or "error: <message>".
    std::string eval(const std::string& sql);
    // The first column of every row, in order.
    std::vector<std::string> column(const std::string& sql);
    // Runs statements that must succeed; returns the error message otherwise.
    std::string exec(const std::string& sql);

    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

struct Case {
    std::string sql;
    std::string expected;
};

// Each case's SQL evaluated on a fresh database of its own is expected to give its value.
void expectCases(const std::vector<Case>& cases);

}  // namespace testing_tsql
