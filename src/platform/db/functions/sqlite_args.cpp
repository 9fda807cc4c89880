/*
 * Carries values between SQLite and the T-SQL functions: arguments come in as C++ types, and one
 * result or error goes back on the context. The typed readers switch on the SQLite storage class
 * first, so numbers skip text parsing and whatever is neither NULL nor a number is read as text.
 * Null is reported without setting a result, leaving that choice to the caller, while Failed means
 * the caller should simply return.
 */
#include "sqlite_args.h"

#include "numeric_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace db::sqlfunc {

void define(sqlite3* db, const char* name, int argumentCount, Function function, int flags) {
    // The null pointers stand for user data and the aggregate step and final callbacks, as these
    // are scalar functions. SQLite tells functions apart by name and argument count, so one name
    // can be defined once per count.
    sqlite3_create_function(db, name, argumentCount, flags, nullptr, function, nullptr, nullptr);
}

std::string_view textOf(sqlite3_value* value) {
    // The text call must come before the byte count below: it may convert the value to UTF-8, and
    // the count has to describe that form. The view belongs to the SQLite value, not to the
    // caller.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (!bytes) return {};
    return std::string_view(bytes, std::size_t(sqlite3_value_bytes(value)));
}

void resultText(sqlite3_context* ctx, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a view of a local string is fine here. A
    // view whose data pointer is null sets SQL NULL rather than an empty text.
    sqlite3_result_text64(ctx, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void resultJoinedText(sqlite3_context* ctx, std::string_view first, std::string_view second) {
    // Written once into memory SQLite takes over: a name built of three
    // parts in every row of a list would otherwise be copied twice a part.
    const std::size_t size = first.size() + second.size();
    // At least one byte is asked for, because sqlite3_malloc64(0) returns null and two empty texts
    // would then look like a lack of memory.
    char* joined = static_cast<char*>(sqlite3_malloc64(std::max<std::size_t>(size, 1)));
    if (!joined) return sqlite3_result_error_nomem(ctx);
    if (!first.empty()) std::memcpy(joined, first.data(), first.size());
    if (!second.empty()) std::memcpy(joined + first.size(), second.data(), second.size());
    // SQLite owns the buffer from here and releases it with sqlite3_free, so it must not be used
    // or freed afterwards.
    sqlite3_result_text64(ctx, joined, size, sqlite3_free, SQLITE_UTF8);
}

void resultError(sqlite3_context* ctx, std::string_view message) {
    sqlite3_result_error(ctx, message.data(), int(message.size()));
}

void resultDateTime(sqlite3_context* ctx, const dates::DateTimeParts& when) {
    char buf[dates::kCanonicalLength];
    dates::writeCanonical(when, buf);
    sqlite3_result_text(ctx, buf, dates::kCanonicalLength, SQLITE_TRANSIENT);
}

void resultSerialDateTime(sqlite3_context* ctx, std::int64_t serial) {
    if (!dates::inDatetimeRange(serial)) return resultError(ctx, kDatetimeOverflow);
    resultDateTime(ctx, dates::fromSerialMs(serial));
}

std::string conversionFailed(std::string_view text, std::string_view type) {
    std::string message = "Conversion failed when converting the varchar value '";
    message.append(text);
    message += "' to data type ";
    message.append(type);
    message += '.';
    return message;
}

Arg integerArg(sqlite3_context* ctx, sqlite3_value* value, std::int64_t& out) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return Arg::Null;
        case SQLITE_INTEGER:
            out = sqlite3_value_int64(value);
            return Arg::Ok;
        case SQLITE_FLOAT: {
            const double d = std::trunc(sqlite3_value_double(value));
            // Written as a negated range test so NaN fails too. The bounds sit just inside the
            // 64-bit range, which keeps the cast below defined; -2.7 has already become -2.
            if (!(d > -9.2e18 && d < 9.2e18)) {
                resultError(ctx, "Arithmetic overflow error converting expression to data type int.");
                return Arg::Failed;
            }
            out = std::int64_t(d);
            return Arg::Ok;
        }
        default: {
            const std::string_view text = textOf(value);
            if (const auto n = numeric::parseInteger(text)) {
                out = *n;
                return Arg::Ok;
            }
            resultError(ctx, conversionFailed(text, "int"));
            return Arg::Failed;
        }
    }
}

Arg realArg(sqlite3_context* ctx, sqlite3_value* value, double& out) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return Arg::Null;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            out = sqlite3_value_double(value);
            return Arg::Ok;
        default:
            if (const auto d = numeric::parseFloat(textOf(value))) {
                out = *d;
                return Arg::Ok;
            }
            resultError(ctx, "Error converting data type varchar to float.");
            return Arg::Failed;
    }
}

Arg dateArg(sqlite3_context* ctx, sqlite3_value* value, dates::DateTimeParts& out) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return Arg::Null;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: {
            const double days = sqlite3_value_double(value);
            const double ms = std::round(days * double(dates::kMsPerDay));
            // The size test comes first because casting a huge or infinite double to int64 is
            // undefined. A value of 1.5 days passes and reads as noon on 1900-01-02.
            if (!(std::fabs(ms) < 1e15) || !dates::inDatetimeRange(std::int64_t(ms))) {
                resultError(ctx, kDatetimeOverflow);
                return Arg::Failed;
            }
            out = dates::fromSerialMs(std::int64_t(ms));
            return Arg::Ok;
        }
        default: {
            const std::string_view text = textOf(value);
            if (const auto parts = dates::parseDateText(text)) {
                out = *parts;
                return Arg::Ok;
            }
            if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
                out = dates::DateTimeParts{};  // blank reads as 1900-01-01
                return Arg::Ok;
            }
            resultError(ctx, kDateConversionFailed);
            return Arg::Failed;
        }
    }
}

}  // namespace db::sqlfunc
