// getdate(), host_name() and newid(): the ones that are not deterministic;
// and what the server tells of itself and its databases.
#include "../server_clock.h"
#include "function_families.h"
#include "sqlite_args.h"
#include "utf8_text.h"

namespace db::sqlfunc {

namespace {

void getdateFunction(sqlite3_context* ctx, int, sqlite3_value**) {
    const QDateTime now = ServerClock::now();
    const QDate d = now.date();
    const QTime t = now.time();
    resultDateTime(ctx, {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()});
}

void hostNameFunction(sqlite3_context* ctx, int, sqlite3_value**) {
    resultText(ctx, text::toUtf8(ServerClock::hostName()));
}

// A random (version 4) GUID in the server's upper-case text form.
void newidFunction(sqlite3_context* ctx, int, sqlite3_value**) {
    unsigned char bytes[16];
    sqlite3_randomness(sizeof bytes, bytes);
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    static constexpr char kHex[] = "0123456789ABCDEF";
    char out[36];
    int at = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out[at++] = '-';
        out[at++] = kHex[bytes[i] >> 4];
        out[at++] = kHex[bytes[i] & 0x0F];
    }
    resultText(ctx, std::string_view(out, sizeof out));
}

// The embedded hospital compares text without regard to case and with regard
// to accents, as this collation does; it answers for itself and for each
// database it has attached.
constexpr std::string_view kCollation = "SQL_Latin1_General_CP1_CI_AS";

bool isCollation(sqlite3_value* property) {
    return !isNull(property) && sqlite3_stricmp(std::string(textOf(property)).c_str(), "Collation") == 0;
}

void serverPropertyFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isCollation(argv[0]))
        resultText(ctx, kCollation);
    else
        sqlite3_result_null(ctx);
}

void databasePropertyFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || !isCollation(argv[1])) return sqlite3_result_null(ctx);
    const std::string database(textOf(argv[0]));
    const bool attached = sqlite3_stricmp(database.c_str(), "main") != 0 &&
                          sqlite3_stricmp(database.c_str(), "temp") != 0 &&
                          sqlite3_txn_state(sqlite3_context_db_handle(ctx), database.c_str()) >= 0;
    if (attached)
        resultText(ctx, kCollation);
    else
        sqlite3_result_null(ctx);
}

}  // namespace

void registerSessionFunctions(sqlite3* db) {
    define(db, "tsql_getdate", 0, getdateFunction, kVolatile);
    define(db, "tsql_host_name", 0, hostNameFunction, kVolatile);
    define(db, "tsql_newid", 0, newidFunction, kVolatile);
    define(db, "tsql_serverproperty", 1, serverPropertyFunction);
    define(db, "tsql_databasepropertyex", 2, databasePropertyFunction, kVolatile);
}

}  // namespace db::sqlfunc
