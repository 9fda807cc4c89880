// Every function, every argument slot, fed values that break naive code:
// the statement may fail with a server message but must never crash or hang.
#include "tsql_db.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A name and one argument count; a function with optional arguments needs an entry for each count.
struct Signature {
    const char* name;
    int arity;
};

// This list is kept by hand, so a newly registered function is not covered until it is added. The
// "like" entries are the functions SQLite calls for the LIKE operator, the three-argument one when
// ESCAPE is given.
constexpr Signature kFunctions[] = {
    {"tsql_len", 1},       {"tsql_left", 2},      {"tsql_right", 2},   {"tsql_substring", 3},
    {"tsql_charindex", 2}, {"tsql_charindex", 3}, {"tsql_replace", 3}, {"tsql_space", 1},
    {"tsql_replicate", 2}, {"tsql_round", 2},     {"tsql_round", 3},   {"tsql_upper", 1},
    {"tsql_lower", 1},     {"tsql_ltrim", 1},     {"tsql_rtrim", 1},   {"tsql_isnumeric", 1},
    {"tsql_isdate", 1},    {"tsql_str", 1},       {"tsql_str", 3},     {"tsql_abs", 1},
    {"tsql_ceiling", 1},   {"tsql_floor", 1},     {"tsql_add", 2},     {"tsql_sub", 2},
    {"tsql_compare", 2},   {"tsql_datetime", 1},  {"tsql_convert", 2}, {"tsql_convert", 3},
    {"tsql_datepart", 2},  {"tsql_datename", 2},  {"tsql_dateadd", 3}, {"tsql_datediff", 3},
    {"like", 2},           {"like", 3},
};

using Binder = std::function<void(sqlite3_stmt*, int)>;

std::vector<Binder> hostileValues() {
    static const std::string big(20000, 'a');
    // The closure holds its own copy of the string, and SQLITE_TRANSIENT makes SQLite copy the
    // bytes again, so no binding depends on a temporary.
    const auto text = [](std::string s) {
        return Binder([s](sqlite3_stmt* st, int i) {
            sqlite3_bind_text(st, i, s.data(), int(s.size()), SQLITE_TRANSIENT);
        });
    };
    // Valid words such as 'dd' and 'varchar(5)' are included so that some calls get past the first
    // argument check and reach the code behind it.
    return {
        [](sqlite3_stmt* st, int i) { sqlite3_bind_null(st, i); },
        text(""),
        text("   "),
        text("dd"),
        text("varchar(5)"),
        text("%[^a-"),
        text("\xff\x80\xc3"),
        text("9999-12-31 23:59:59.999"),
        text("1753-01-01 00:00:00.000"),
        text(big),
        [](sqlite3_stmt* st, int i) { sqlite3_bind_int64(st, i, -1); },
        [](sqlite3_stmt* st, int i) { sqlite3_bind_int64(st, i, INT64_MAX); },
        [](sqlite3_stmt* st, int i) { sqlite3_bind_int64(st, i, INT64_MIN); },
        [](sqlite3_stmt* st, int i) { sqlite3_bind_double(st, i, -1e308); },
        [](sqlite3_stmt* st, int i) { sqlite3_bind_double(st, i, 5e-324); },
        [](sqlite3_stmt* st, int i) { sqlite3_bind_zeroblob(st, i, 3); },
    };
}

}  // namespace

TEST(TsqlHostileInput, NoFunctionCrashesOnAnyArgument) {
    testing_tsql::TsqlDb db;
    const std::vector<Binder> values = hostileValues();
    for (const Signature& f : kFunctions) {
        std::string sql = std::string("SELECT ") + f.name + "(";
        for (int i = 0; i < f.arity; ++i) sql += i ? ",?" : "?";
        sql += ")";
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
        // There are 16 values, so three arguments mean 16 * 16 * 16 = 4096 calls; each further
        // value raises that steeply.
        std::size_t combinations = 1;
        for (int i = 0; i < f.arity; ++i) combinations *= values.size();
        for (std::size_t n = 0; n < combinations; ++n) {
            std::size_t pick = n;
            // n is read as a number in base 16, one digit per argument. For two arguments, n = 35
            // gives 35 % 16 = 3, the text "dd", and then 35 / 16 = 2, the three blanks.
            for (int i = 1; i <= f.arity; ++i, pick /= values.size()) values[pick % values.size()](stmt, i);
            const int rc = sqlite3_step(stmt);
            // An ordinary SQL error is an accepted answer; other codes, such as out of memory,
            // fail the test.
            EXPECT_TRUE(rc == SQLITE_ROW || rc == SQLITE_ERROR) << sql << " combination " << n;
            // SQLite refuses new bindings on a statement that has been stepped until it is reset.
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    }
}
