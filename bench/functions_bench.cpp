// Per-row cost of the T-SQL runtime on ASCII text: the collation behind every
// text index and comparison, and tsql_compare, the translator's mixed compare.
#include "platform/db/functions/function_families.h"
#include "platform/db/functions/tsql_functions.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

// Times one text compare by itself and three queries over a shared in-memory table. The table is
// filled once, on first use, and each query benchmark then only steps its own prepared statement
// over it, so the cost of filling stays out of the figures.
constexpr int kRows = 100000;

// A table of patient-like names, mixed case with trailing blanks.
class ScanTable {
public:
    ScanTable() {
        sqlite3_open(":memory:", &db_);
        // Must come before CREATE TABLE, which already names the TSQL collation; SQLite keeps
        // collations per connection.
        db::registerTsqlFunctions(db_);
        sqlite3_exec(db_, "CREATE TABLE t (name TEXT COLLATE TSQL)", nullptr, nullptr, nullptr);
        // One transaction for the whole fill, or each INSERT would commit by itself.
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO t VALUES (?)", -1, &insert, nullptr);
        for (int i = 0; i < kRows; ++i) {
            const std::string name = (i % 2 ? "DELA CRUZ, JUAN " : "dela Cruz, Maria  ") + std::to_string(i);
            // SQLite takes its own copy, since name dies at the end of each pass.
            sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }
    ~ScanTable() { sqlite3_close(db_); }

    void scan(benchmark::State& state, const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        for (auto _ : state) {
            // A bare count(*) yields one row, so this single step runs the whole scan.
            sqlite3_step(stmt);
            benchmark::DoNotOptimize(sqlite3_column_int(stmt, 0));
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        state.SetItemsProcessed(state.iterations() * kRows);
    }

private:
    sqlite3* db_ = nullptr;
};

ScanTable& table() {
    static ScanTable t;
    return t;
}

void BM_CollationCompareAscii(benchmark::State& state) {
    // Apart from case, the texts first differ at the 21st character, 5 against 6, so a case-blind
    // compare walks nearly all of both.
    const std::string a = "DELA CRUZ, JUAN 12345  ";
    const std::string b = "dela cruz, juan 12346";
    for (auto _ : state) benchmark::DoNotOptimize(db::sqlfunc::compareTsqlText(a, b));
}
BENCHMARK(BM_CollationCompareAscii);

void BM_CollationScan(benchmark::State& state) {
    table().scan(state, "SELECT count(*) FROM t WHERE name = 'dela cruz, juan 99999' COLLATE TSQL");
}
BENCHMARK(BM_CollationScan);

void BM_TsqlCompareScan(benchmark::State& state) {
    table().scan(state, "SELECT count(*) FROM t WHERE tsql_compare(name, 'DELA CRUZ, M') > 0");
}
BENCHMARK(BM_TsqlCompareScan);

void BM_LikeScan(benchmark::State& state) {
    // The leading % rules out an index search; even rows hold Maria, so only odd ones can match.
    table().scan(state, "SELECT count(*) FROM t WHERE name LIKE '%juan 9%'");
}
BENCHMARK(BM_LikeScan);

}  // namespace

BENCHMARK_MAIN();
