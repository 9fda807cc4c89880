// Reading arguments and setting results for the T-SQL functions registered on
// SQLite. Texts are viewed in place; nothing is copied unless a result needs it.
#pragma once

#include "datetime_parts.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace db::sqlfunc {

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

inline constexpr int kDeterministic = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
inline constexpr int kVolatile = SQLITE_UTF8;

void define(sqlite3* db, const char* name, int argumentCount, Function function, int flags = kDeterministic);

// The value as UTF-8 text (numbers in SQLite's text form). Read the type first:
// this may convert the value in place.
std::string_view textOf(sqlite3_value* value);
inline bool isNull(sqlite3_value* value) {
    return sqlite3_value_type(value) == SQLITE_NULL;
}
inline bool isNumber(int type) {
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

void resultText(sqlite3_context* ctx, std::string_view text);
// The two texts one after the other.
void resultJoinedText(sqlite3_context* ctx, std::string_view first, std::string_view second);
void resultError(sqlite3_context* ctx, std::string_view message);
void resultDateTime(sqlite3_context* ctx, const dates::DateTimeParts& when);
// A serial datetime, or the server's overflow error when it leaves the datetime range.
void resultSerialDateTime(sqlite3_context* ctx, std::int64_t serial);

std::string conversionFailed(std::string_view text, std::string_view type);
inline constexpr std::string_view kDateConversionFailed =
    "Conversion failed when converting date and/or time from character string.";
inline constexpr std::string_view kDivideByZero = "Divide by zero error encountered.";
inline constexpr std::string_view kDatetimeOverflow =
    "Arithmetic overflow error converting expression to data type datetime.";

enum class Arg { Ok, Null, Failed };  // Failed: the error is already set on the context

// An int argument: reals truncate toward zero, text must read as an int.
Arg integerArg(sqlite3_context* ctx, sqlite3_value* value, std::int64_t& out);
// A float argument: text must read as a number.
Arg realArg(sqlite3_context* ctx, sqlite3_value* value, double& out);
// A datetime argument: canonical or any readable date text, or a number of days since 1900.
Arg dateArg(sqlite3_context* ctx, sqlite3_value* value, dates::DateTimeParts& out);

}  // namespace db::sqlfunc
