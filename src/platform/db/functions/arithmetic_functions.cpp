// SQL Server's +, - and comparison decided by the operands' runtime types
// (the translator cannot always know them), and round/abs/ceiling/floor.
#include "function_families.h"
#include "numeric_text.h"
#include "sqlite_args.h"

#include <algorithm>
#include <cmath>

namespace db::sqlfunc {

namespace {

constexpr std::string_view kBigintOverflow =
    "Arithmetic overflow error converting expression to data type bigint.";

// One argument, read by readOperand and then converted in place by the helpers below, so an
// operator first settles both kinds and only then computes. The kind says which field counts. A
// DateTime that came from text keeps that text too, because it may still be joined or compared as
// text.
struct Operand {
    enum class Kind { Null, Integer, Real, Text, DateTime };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
    std::int64_t serial = 0;  // DateTime: ms since 1900-01-01

    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    // Datetimes arrive from SQLite as text, so they count as text here. Callers that treat dates
    // specially must therefore test for DateTime before they rely on isText.
    bool isText() const { return kind == Kind::Text || kind == Kind::DateTime; }
    double number() const { return kind == Kind::Integer ? double(integer) : real; }
};

Operand readOperand(sqlite3_value* value) {
    Operand op;
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            op.kind = Operand::Kind::Integer;
            op.integer = sqlite3_value_int64(value);
            break;
        case SQLITE_FLOAT:
            op.kind = Operand::Kind::Real;
            op.real = sqlite3_value_double(value);
            break;
        default:
            op.text = textOf(value);
            op.kind = Operand::Kind::Text;
            // The length test spares other texts the parse. A text of the right length that does
            // not parse stays plain Text.
            if (op.text.size() == std::size_t(dates::kCanonicalLength)) {
                if (const auto when = dates::parseCanonical(op.text)) {
                    op.kind = Operand::Kind::DateTime;
                    op.serial = dates::serialMs(*when);
                }
            }
    }
    return op;
}

// Text meeting a number takes the number's type, as the server's type precedence has it.
bool textToNumber(sqlite3_context* ctx, Operand& text, const Operand& partner) {
    // Against an integer, a text that parseInteger refuses is an error, even if it would read as a
    // fraction. The error is already set when this returns false, so callers just return.
    if (partner.kind == Operand::Kind::Integer) {
        if (const auto n = numeric::parseInteger(text.text)) {
            text.kind = Operand::Kind::Integer;
            text.integer = *n;
            return true;
        }
        resultError(ctx, conversionFailed(text.text, "int"));
        return false;
    }
    if (const auto d = numeric::parseFloat(text.text)) {
        text.kind = Operand::Kind::Real;
        text.real = *d;
        return true;
    }
    resultError(ctx, "Error converting data type varchar to numeric.");
    return false;
}

// Ten million days are about 8.64e14 milliseconds, well inside 64 bits, so later products and sums
// cannot overflow. A NaN fails the comparison and is refused as well. The operand must already be
// a number.
bool daysInRange(const Operand& days) {
    return std::fabs(days.number()) < 1e7;
}

// A text compared or subtracted with a datetime reads as a date.
bool textToDateTime(sqlite3_context* ctx, Operand& op) {
    if (op.kind == Operand::Kind::DateTime) return true;
    if (op.isNumber()) {
        // Far outside the datetime range the milliseconds would not fit their integer.
        if (!daysInRange(op)) {
            resultError(ctx, kDatetimeOverflow);
            return false;
        }
        // A number counts as days since 1900-01-01: 1.5 becomes 129600000 ms, noon on 2 January
        // 1900.
        op.serial = std::llround(op.number() * double(dates::kMsPerDay));
    } else if (const auto when = dates::parseDateText(op.text)) {
        op.serial = dates::serialMs(*when);
    } else if (op.text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        // A blank text that gave no date stands for day zero, 1900-01-01.
        op.serial = 0;
    } else {
        resultError(ctx, kDateConversionFailed);
        return false;
    }
    op.kind = Operand::Kind::DateTime;
    return true;
}

// Whole days multiply exactly, and fractions round to the nearest millisecond (0.5 gives
// 43200000). Call daysInRange first, or the integer product may overflow.
std::int64_t daysAsMs(const Operand& days) {
    return days.kind == Operand::Kind::Integer ? days.integer * dates::kMsPerDay
                                               : std::llround(days.real * double(dates::kMsPerDay));
}

// Two integers stay an exact integer; one real operand makes the result a double. Both operands
// must be numbers by now.
void resultNumbers(sqlite3_context* ctx, const Operand& a, const Operand& b, bool subtract) {
    if (a.kind == Operand::Kind::Integer && b.kind == Operand::Kind::Integer) {
        std::int64_t r = 0;
        const bool overflow = subtract ? __builtin_sub_overflow(a.integer, b.integer, &r)
                                       : __builtin_add_overflow(a.integer, b.integer, &r);
        if (overflow) return resultError(ctx, kBigintOverflow);
        return sqlite3_result_int64(ctx, r);
    }
    sqlite3_result_double(ctx, subtract ? a.number() - b.number() : a.number() + b.number());
}

void addFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Operand a = readOperand(argv[0]), b = readOperand(argv[1]);
    if (a.kind == Operand::Kind::Null || b.kind == Operand::Kind::Null) return sqlite3_result_null(ctx);
    // Two texts are joined, so '5' + '6' gives '56', and two datetimes are joined the same way.
    // Past this point at most one operand is text.
    if (a.isText() && b.isText()) return resultJoinedText(ctx, a.text, b.text);
    if (a.kind == Operand::Kind::DateTime || b.kind == Operand::Kind::DateTime) {
        // Addition works in either order, so pick out which side is the date. The other must be a
        // number, since two texts have already left.
        const Operand& when = a.kind == Operand::Kind::DateTime ? a : b;
        const Operand& days = a.kind == Operand::Kind::DateTime ? b : a;
        if (!daysInRange(days)) return resultError(ctx, kDatetimeOverflow);
        return resultSerialDateTime(ctx, when.serial + daysAsMs(days));
    }
    if (a.kind == Operand::Kind::Text && !textToNumber(ctx, a, b)) return;
    if (b.kind == Operand::Kind::Text && !textToNumber(ctx, b, a)) return;
    resultNumbers(ctx, a, b, false);
}

// The result type depends on the pair: datetime minus number is a datetime, number minus datetime
// is too, and a datetime with another datetime or a date text gives a count of days as a double.
void subFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Operand a = readOperand(argv[0]), b = readOperand(argv[1]);
    if (a.kind == Operand::Kind::Null || b.kind == Operand::Kind::Null) return sqlite3_result_null(ctx);
    if (a.kind == Operand::Kind::DateTime && b.isNumber()) {
        if (!daysInRange(b)) return resultError(ctx, kDatetimeOverflow);
        return resultSerialDateTime(ctx, a.serial - daysAsMs(b));
    }
    if (a.kind == Operand::Kind::DateTime || b.kind == Operand::Kind::DateTime) {
        // Noted before textToDateTime turns the number into a DateTime and its original kind is
        // lost.
        const bool numberFirst = a.isNumber();
        if (!textToDateTime(ctx, a) || !textToDateTime(ctx, b)) return;
        if (numberFirst) return resultSerialDateTime(ctx, a.serial - b.serial);
        // Noon on 2 January less midnight on 1 January is 129600000 ms, which gives 1.5 days.
        return sqlite3_result_double(ctx, double(a.serial - b.serial) / double(dates::kMsPerDay));
    }
    // Must follow the datetime branches, because isText is true for datetimes too.
    if (a.isText() && b.isText())
        return resultError(ctx, "Operand data type varchar is invalid for subtract operator.");
    if (a.kind == Operand::Kind::Text && !textToNumber(ctx, a, b)) return;
    if (b.kind == Operand::Kind::Text && !textToNumber(ctx, b, a)) return;
    resultNumbers(ctx, a, b, true);
}

// The divisor of / and %: the server refuses a zero where SQLite answers NULL.
void nonZeroFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* divisor = argv[0];
    // Numeric affinity is tried on text, so '0' is caught as well as 0 and 0.0. NULL and text that
    // is no number pass through to the division.
    const int type = sqlite3_value_numeric_type(divisor);
    if ((type == SQLITE_INTEGER && sqlite3_value_int64(divisor) == 0) ||
        (type == SQLITE_FLOAT && sqlite3_value_double(divisor) == 0.0))
        return resultError(ctx, "Divide by zero error encountered.");
    sqlite3_result_value(ctx, divisor);
}

template <class T>
int sign(T a, T b) {
    // Comparing rather than subtracting avoids overflow between distant 64-bit values.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Answers -1, 0 or 1 for less, equal or greater, and NULL when either side is NULL.
void compareFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Operand a = readOperand(argv[0]), b = readOperand(argv[1]);
    if (a.kind == Operand::Kind::Null || b.kind == Operand::Kind::Null) return sqlite3_result_null(ctx);
    if (a.kind == Operand::Kind::DateTime || b.kind == Operand::Kind::DateTime) {
        // Against a text that is no date at all the two compare as texts.
        Operand& other = a.kind == Operand::Kind::DateTime ? b : a;
        if (other.isNumber() || other.kind == Operand::Kind::DateTime || dates::parseDateText(other.text)) {
            if (!textToDateTime(ctx, a) || !textToDateTime(ctx, b)) return;
            return sqlite3_result_int(ctx, sign(a.serial, b.serial));
        }
    }
    if (a.isText() && b.isText()) return sqlite3_result_int(ctx, compareTsqlText(a.text, b.text));
    // Only one side can still be text here. Unlike textToNumber, this reads it as a float even
    // against an integer, so '1.5' compared with 1 gives 1; the partner's kind only chooses the
    // error message.
    for (Operand* text : {&a, &b}) {
        if (!text->isText()) continue;
        const Operand& partner = text == &a ? b : a;
        if (const auto d = numeric::parseFloat(text->text)) {
            text->kind = Operand::Kind::Real;
            text->real = *d;
        } else {
            return resultError(ctx, partner.kind == Operand::Kind::Integer
                                        ? conversionFailed(text->text, "int")
                                        : std::string("Error converting data type varchar to float."));
        }
    }
    // Integers are compared as integers because neighbours above 2^53 could look equal as doubles.
    if (a.kind == Operand::Kind::Integer && b.kind == Operand::Kind::Integer)
        return sqlite3_result_int(ctx, sign(a.integer, b.integer));
    sqlite3_result_int(ctx, sign(a.number(), b.number()));
}

// Round or truncate a whole number to tens, hundreds...; integers stay integers.
void roundInteger(sqlite3_context* ctx, std::int64_t x, std::int64_t places, bool truncate) {
    if (places >= 0) return sqlite3_result_int64(ctx, x);
    // 10^18 is the largest power of ten that fits 64 bits, so no larger step can be built.
    if (places < -18) return sqlite3_result_int64(ctx, 0);
    std::int64_t step = 1;
    for (std::int64_t i = 0; i < -places; ++i) step *= 10;
    // The remainder takes the sign of x, so halves go away from zero: -1250 at -2 places has step
    // 100 and rest -50, giving -1200 and then -1300. Truncating stops at -1200. Near the 64-bit
    // limit the added step can overflow, which is reported as an error.
    const std::int64_t rest = x % step;
    std::int64_t result = x - rest;
    if (!truncate && (rest < 0 ? -rest : rest) * 2 >= step &&
        __builtin_add_overflow(result, rest < 0 ? -step : step, &result))
        return resultError(ctx, kBigintOverflow);
    sqlite3_result_int64(ctx, result);
}

void roundFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    std::int64_t places = 0, truncate = 0;
    // The places and truncate arguments are read before the NULL test, so one that fails to
    // convert is an error even when the value is NULL.
    const Arg p = integerArg(ctx, argv[1], places);
    if (p == Arg::Failed) return;
    if (argc == 3 && integerArg(ctx, argv[2], truncate) == Arg::Failed) return;
    if (isNull(argv[0]) || p == Arg::Null) return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER)
        return roundInteger(ctx, sqlite3_value_int64(argv[0]), places, truncate != 0);
    double x = 0;
    if (realArg(ctx, argv[0], x) != Arg::Ok) return;
    // Limits the value before the cast to int; 400 places either way already exceed a double's
    // decimal range.
    places = std::clamp<std::int64_t>(places, -400, 400);
    sqlite3_result_double(ctx, numeric::roundPlaces(x, int(places), truncate != 0));
}

// abs, ceiling, floor: integers stay integers, text reads as float.
template <std::int64_t (*OnInteger)(std::int64_t, bool&), double (*OnReal)(double)>
void unaryFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // The two operations are template arguments, so each pair yields a plain function with the
    // signature SQLite calls.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
        bool overflow = false;
        const std::int64_t r = OnInteger(sqlite3_value_int64(argv[0]), overflow);
        if (overflow) return resultError(ctx, kBigintOverflow);
        return sqlite3_result_int64(ctx, r);
    }
    double x = 0;
    const Arg arg = realArg(ctx, argv[0], x);
    if (arg == Arg::Null) return sqlite3_result_null(ctx);
    if (arg == Arg::Ok) sqlite3_result_double(ctx, OnReal(x));
}

std::int64_t absInteger(std::int64_t x, bool& overflow) {
    // The smallest 64-bit integer has no positive counterpart, so the flag is raised and the 0 is
    // never used as a result.
    overflow = x == INT64_MIN;
    return overflow ? 0 : (x < 0 ? -x : x);
}
// A whole number is its own ceiling and floor, so overflow stays false.
std::int64_t sameInteger(std::int64_t x, bool&) {
    return x;
}
// The std function is overloaded; a wrapper with one signature can serve as the template argument.
double absReal(double x) {
    return std::fabs(x);
}
double ceilReal(double x) {
    return std::ceil(x);
}
double floorReal(double x) {
    return std::floor(x);
}

}  // namespace

// SQLite keeps functions per database handle, so each new handle needs this call.
void registerArithmeticFunctions(sqlite3* db) {
    define(db, "tsql_add", 2, addFunction);
    define(db, "tsql_sub", 2, subFunction);
    define(db, "tsql_compare", 2, compareFunction);
    define(db, "tsql_nonzero", 1, nonZeroFunction);
    // SQLite chooses by argument count, so both forms of round are registered; roundFunction looks
    // at argc to see whether a truncate flag was given.
    define(db, "tsql_round", 2, roundFunction);
    define(db, "tsql_round", 3, roundFunction);
    define(db, "tsql_abs", 1, unaryFunction<absInteger, absReal>);
    define(db, "tsql_ceiling", 1, unaryFunction<sameInteger, ceilReal>);
    define(db, "tsql_floor", 1, unaryFunction<sameInteger, floorReal>);
}

}  // namespace db::sqlfunc
