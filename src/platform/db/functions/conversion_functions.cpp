// CONVERT / CAST by target type, plus tsql_datetime, isnumeric, isdate and str.
// A value's runtime type stands for its declared one: a 23-character canonical
// text is a datetime, an SQLite number is a number.
#include "function_families.h"
#include "numeric_text.h"
#include "sqlite_args.h"
#include "target_type.h"
#include "utf8_text.h"

#include <cmath>
#include <memory>

namespace db::sqlfunc {

namespace {

using Base = TargetType::Base;

constexpr std::string_view kNumericOverflowToText =
    "Arithmetic overflow error converting numeric to data type varchar.";

// Empty text counts as blank too, since there is no other character to find.
bool isBlank(std::string_view s) {
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string overflowMessage(std::string_view from, std::string_view to) {
    return "Arithmetic overflow error converting " + std::string(from) + " to data type " + std::string(to) +
           ".";
}

// ---- to text -------------------------------------------------------------

void toText(sqlite3_context* ctx, sqlite3_value* value, const TargetType& type,
            std::optional<std::int64_t> style) {
    // The value is not NULL here, because convertFunction has answered that case. Numbers and text
    // part ways below: a number that does not fit its length is refused or starred, while text is
    // cut.
    const int kind = sqlite3_value_type(value);
    std::string out;
    if (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT) {
        // Styles 1 and 2 are money's: thousands separators, or four places.
        const double number = sqlite3_value_double(value);
        // An absent style equals neither 1 nor 2 and goes on to the plain forms. There an integer
        // is printed from its 64 bits, because a double would lose digits above 2^53.
        if (style == 1)
            out = numeric::formatFixed(number, 2, true);
        else if (style == 2)
            out = numeric::formatFixed(number, 4);
        else if (kind == SQLITE_INTEGER)
            out = std::to_string(sqlite3_value_int64(value));
        else
            out = numeric::formatReal(number);
        // kMax stands for no length limit. The integer 12345 as varchar(3) becomes "*", while
        // 12345 with style 1 or a float that is too long raises the overflow error, so that no
        // shortened number passes for a real one.
        if (type.length != TargetType::kMax && std::int64_t(out.size()) > type.length) {
            if (kind == SQLITE_INTEGER && style != 1 && style != 2)
                out = "*";
            else
                return resultError(ctx, kNumericOverflowToText);
        }
    } else {
        const std::string_view text = textOf(value);
        if (const auto when = dates::parseCanonical(text)) {
            const std::int64_t chosen = style.value_or(0);
            // The range is checked before the cast to int, since a huge style could otherwise wrap
            // round to a valid number. formatStyle then refuses the numbers it does not know.
            if (chosen < 0 || chosen > 1000 || !dates::formatStyle(*when, int(chosen), out))
                return resultError(ctx, std::to_string(chosen) +
                                            " is not a valid style number when converting from datetime to a "
                                            "character string.");
        } else {
            out = text;
        }
        // Text and formatted dates are cut without an error. The cut counts characters, not bytes,
        // so a multibyte character is not split.
        if (type.length != TargetType::kMax) out = text::leftCharacters(out, type.length);
    }
    if (type.base == Base::FixedText && type.length != TargetType::kMax) {
        // Padding counts characters as well: 'ab' as char(5) gets three blanks. Text already at
        // its full length gives 0 and is left alone.
        const std::int64_t missing = type.length - std::int64_t(text::characterCount(out));
        if (missing > 0) out.append(std::size_t(missing), ' ');
    }
    resultText(ctx, out);
}

// ---- to whole numbers ----------------------------------------------------

struct IntRange {
    // Both ends belong to the range.
    std::int64_t low, high;
};

IntRange rangeOf(Base base) {
    switch (base) {
        case Base::TinyInt:
            return {0, 255};
        case Base::SmallInt:
            return {-32768, 32767};
        case Base::BigInt:
            return {INT64_MIN, INT64_MAX};
        default:
            return {INT32_MIN, INT32_MAX};
    }
}

// Each kind of input is first brought to a 64-bit n, and the target's range is checked at the end.
// Text has its own range check because its message quotes the value.
void toInteger(sqlite3_context* ctx, sqlite3_value* value, const TargetType& type) {
    const IntRange range = rangeOf(type.base);
    // Messages carry the bare type name. Without a parenthesis find gives npos, and substr then
    // keeps the whole name.
    const std::string typeName = type.name.substr(0, type.name.find('('));
    const std::string overflow = overflowMessage("expression", typeName);
    std::int64_t n = 0;
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            n = sqlite3_value_int64(value);
            break;
        case SQLITE_FLOAT: {
            const double d = std::trunc(sqlite3_value_double(value));
            // Written as a negated condition so that NaN, for which both comparisons are false, is
            // refused too. The bounds lie inside the 64-bit range, which the cast below needs to
            // be defined. The fraction is already gone: -2.7 has become -2.
            if (!(d >= -9.2e18 && d <= 9.2e18)) return resultError(ctx, overflow);
            n = std::int64_t(d);
            break;
        }
        default: {
            const std::string_view text = textOf(value);
            if (const auto when = dates::parseCanonical(text)) {
                // A datetime becomes its day number, rounded at noon.
                const std::int64_t fromNoon = dates::serialMs(*when) + dates::kMsPerDay / 2;
                // Division truncates toward zero, so one is taken off for a negative remainder to
                // round down instead. A serial of 1.75 days gives 2.25 after the half day and then
                // day 2; -0.75 gives -0.25 and then day -1.
                n = fromNoon / dates::kMsPerDay - (fromNoon < 0 && fromNoon % dates::kMsPerDay != 0);
                break;
            }
            const auto parsed = numeric::parseInteger(text);
            if (!parsed) {
                if (type.base == Base::BigInt)
                    return resultError(ctx, "Error converting data type varchar to bigint.");
                return resultError(ctx, conversionFailed(text, typeName));
            }
            // Text that reads as a number but lies outside the target ends here, such as '300' for
            // tinyint. For bigint the range is the full 64 bits, so this test does not apply to
            // it.
            if (*parsed < range.low || *parsed > range.high)
                return resultError(ctx, "The conversion of the varchar value '" + std::string(text) +
                                            "' overflowed an " + typeName + " column.");
            n = *parsed;
        }
    }
    // Covers the inputs that had no range check above: the integer 300 for tinyint, or a datetime
    // whose day number is 45000 for smallint.
    if (n < range.low || n > range.high) return resultError(ctx, overflow);
    sqlite3_result_int64(ctx, n);
}

// A number is compared with zero without truncation, so 0.5 gives 1. Text is tried as a word
// first, then as a whole number, and anything else is a conversion error.
void toBit(sqlite3_context* ctx, sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return sqlite3_result_int(ctx, sqlite3_value_double(value) != 0 ? 1 : 0);
        default: {
            const std::string_view text = textOf(value);
            std::string word;
            // Blanks are left out and letters folded, so ' TRUE ' is compared as "true".
            for (const char c : text)
                if (c != ' ') word += text::foldAscii(c);
            if (word == "true") return sqlite3_result_int(ctx, 1);
            if (word == "false") return sqlite3_result_int(ctx, 0);
            if (const auto n = numeric::parseInteger(text)) return sqlite3_result_int(ctx, *n != 0 ? 1 : 0);
            resultError(ctx, conversionFailed(text, "bit"));
        }
    }
}

// ---- to fractional numbers -----------------------------------------------

// The value as a number for money, decimal and float; `from` names its type for messages.
bool numberFrom(sqlite3_context* ctx, sqlite3_value* value, const TargetType& type, double& out,
                std::string& from) {
    // Fills out and from and returns true, or sets the error on ctx and returns false. The caller
    // must not set another result after false.
    const int kind = sqlite3_value_type(value);
    if (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT) {
        out = sqlite3_value_double(value);
        from = kind == SQLITE_INTEGER ? "int" : "float";
        return true;
    }
    const std::string_view text = textOf(value);
    from = "varchar";
    // Dates are tried before the number parsers. The result counts days with the time as a
    // fraction, so noon on day 2 gives 2.5.
    if (const auto when = dates::parseCanonical(text)) {
        out = double(dates::serialMs(*when)) / double(dates::kMsPerDay);
        from = "datetime";
        return true;
    }
    std::optional<double> parsed;
    switch (type.base) {
        case Base::Money:
        case Base::SmallMoney:
            parsed = numeric::parseMoney(text);
            break;
        case Base::Decimal:
            parsed = numeric::parseFloat(text, false);
            break;
        default:
            parsed = numeric::parseFloat(text);
            break;
    }
    if (parsed) {
        out = *parsed;
        return true;
    }
    if (type.base == Base::Money || type.base == Base::SmallMoney)
        resultError(ctx, "Cannot convert a char value to money. The char value has incorrect syntax.");
    else if (type.base == Base::Decimal)
        resultError(ctx, "Error converting data type varchar to numeric.");
    else
        resultError(ctx, "Error converting data type varchar to float.");
    return false;
}

void toFractional(sqlite3_context* ctx, sqlite3_value* value, const TargetType& type) {
    double number = 0;
    std::string from;
    if (!numberFrom(ctx, value, type, number, from)) return;
    switch (type.base) {
        case Base::Money:
        case Base::SmallMoney: {
            // These are the largest 64-bit and 32-bit integers divided by 10000, the range of a
            // whole number that counts ten-thousandths.
            const double limit = type.base == Base::Money ? 922337203685477.5807 : 214748.3647;
            const double rounded = numeric::roundPlaces(number, 4);
            if (std::fabs(rounded) > limit) return resultError(ctx, overflowMessage(from, type.name));
            return sqlite3_result_double(ctx, rounded);
        }
        case Base::Decimal: {
            const double rounded = numeric::roundPlaces(number, type.scale);
            // The limit is the room left of the decimal point: decimal(5,2) allows less than 10^3.
            // Rounding has to come first, because 999.996 is below 1000 but turns into 1000.00 and
            // no longer fits.
            if (std::fabs(rounded) >= std::pow(10.0, type.precision - type.scale))
                return resultError(ctx, overflowMessage(from, "numeric"));
            // With scale 0 the result is an SQLite integer, so a later conversion to text treats
            // it as a whole number. The bound of 9e18 keeps the cast inside 64 bits; larger values
            // stay doubles.
            if (type.scale == 0 && std::fabs(rounded) < 9e18)
                return sqlite3_result_int64(ctx, std::int64_t(rounded));
            return sqlite3_result_double(ctx, rounded);
        }
        case Base::Real:
            // The trip through float drops the digits that a real cannot hold: 0.1 comes back as
            // about 0.100000001.
            return sqlite3_result_double(ctx, double(float(number)));
        default:
            return sqlite3_result_double(ctx, number);
    }
}

// ---- to dates ------------------------------------------------------------

void toDate(sqlite3_context* ctx, sqlite3_value* value, Base base) {
    const char* typeName = base == Base::SmallDateTime ? "smalldatetime"
                           : base == Base::Date        ? "date"
                                                       : "datetime";
    // Blank text skips the parsing below and leaves this at its initial value, which is then
    // converted like a parsed date.
    dates::DateTimeParts when;
    const int kind = sqlite3_value_type(value);
    if (kind == SQLITE_TEXT || kind == SQLITE_BLOB) {
        const std::string_view text = textOf(value);
        if (!isBlank(text)) {
            const auto parsed = dates::parseDateText(text);
            if (!parsed) return resultError(ctx, kDateConversionFailed);
            when = *parsed;
            // Text that is no date and a date outside the datetime range fail with different
            // messages, so parsing and range are tested one after the other.
            if (!dates::inDatetimeRange(dates::serialMs(when)))
                return resultError(ctx, std::string("The conversion of a varchar data type to a ") +
                                            typeName + " data type resulted in an out-of-range value.");
        }
    } else if (dateArg(ctx, value, when) != Arg::Ok) {
        return;
    }
    std::int64_t serial = dates::serialMs(when);
    switch (base) {
        case Base::SmallDateTime:
            // Rounding comes before the range check, so a time late on 2079-06-06 that rounds up
            // to midnight is refused. The upper bound is the first moment that is too late, hence
            // the >=.
            serial = dates::roundToMinute(serial);
            if (serial < 0 || serial >= dates::dayNumber(2079, 6, 7) * dates::kMsPerDay)
                return resultError(
                    ctx,
                    "The conversion of a varchar data type to a smalldatetime data type resulted in "
                    "an out-of-range value.");
            break;
        case Base::Date:
            // Going through the day number drops the time of day and leaves midnight.
            serial = dates::dayNumber(when) * dates::kMsPerDay;
            break;
        default:
            serial = dates::roundToDatetimeTicks(serial);
            break;
    }
    resultSerialDateTime(ctx, serial);
}

// ---- the functions -------------------------------------------------------

// The target type: parsed once per statement when it is a constant, as it always is.
const TargetType* targetTypeArg(sqlite3_context* ctx, sqlite3_value* value, TargetType& local) {
    // SQLite keeps this data between calls of a statement as long as the argument is constant, so
    // the type text is not parsed again for each row.
    if (auto* cached = static_cast<TargetType*>(sqlite3_get_auxdata(ctx, 0))) return cached;
    const std::string_view written = textOf(value);
    const auto parsed = parseTargetType(written);
    if (!parsed) {
        resultError(ctx, "Type " + std::string(written) + " is not a defined system type.");
        return nullptr;
    }
    local = *parsed;
    // SQLite owns the heap copy and deletes it through the lambda. It may do so at once, even
    // during this call, which is why the result points to the caller's local and not to the copy.
    sqlite3_set_auxdata(ctx, 0, new TargetType(local), [](void* p) { delete static_cast<TargetType*>(p); });
    return &local;
}

void convertFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    TargetType local;
    const TargetType* type = targetTypeArg(ctx, argv[0], local);
    // The type is looked up before the value is tested, so an unknown type is an error even for a
    // NULL value. When type is null the error is already set, and a NULL result would overwrite
    // it.
    if (!type || isNull(argv[1])) {
        if (type) sqlite3_result_null(ctx);
        return;
    }
    std::optional<std::int64_t> style;
    // A NULL style counts as no style and does not make the result NULL.
    if (argc == 3 && !isNull(argv[2])) {
        std::int64_t n = 0;
        if (integerArg(ctx, argv[2], n) != Arg::Ok) return;
        style = n;
    }
    // There is no default case: a new Base without a case here would leave no result set, which
    // SQLite returns as NULL.
    switch (type->base) {
        case Base::Text:
        case Base::FixedText:
            return toText(ctx, argv[1], *type, style);
        case Base::Int:
        case Base::BigInt:
        case Base::SmallInt:
        case Base::TinyInt:
            return toInteger(ctx, argv[1], *type);
        case Base::Bit:
            return toBit(ctx, argv[1]);
        case Base::Money:
        case Base::SmallMoney:
        case Base::Decimal:
        case Base::Float:
        case Base::Real:
            return toFractional(ctx, argv[1], *type);
        case Base::DateTime:
        case Base::SmallDateTime:
        case Base::Date:
            return toDate(ctx, argv[1], type->base);
        case Base::UniqueIdentifier:
            return resultText(ctx, textOf(argv[1]));
    }
}

// Takes the same path as a conversion to datetime, so the two agree on what they accept and how
// they round.
void datetimeFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    toDate(ctx, argv[0], Base::DateTime);
}

// ISNUMERIC and ISDATE answer 0 for NULL rather than NULL.
void isnumericFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const int kind = sqlite3_value_type(argv[0]);
    if (kind == SQLITE_NULL) return sqlite3_result_int(ctx, 0);
    if (isNumber(kind)) return sqlite3_result_int(ctx, 1);
    sqlite3_result_int(ctx, numeric::looksNumeric(textOf(argv[0])) ? 1 : 0);
}

void isdateFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_int(ctx, 0);
    const auto parsed = dates::parseDateText(textOf(argv[0]));
    // A date that can be read but lies outside the datetime range answers 0, as toDate would
    // refuse it too. The range test runs only after a successful parse.
    sqlite3_result_int(ctx, parsed && dates::inDatetimeRange(dates::serialMs(*parsed)) ? 1 : 0);
}

// STR(x[, length[, decimals]]): right-aligned; fewer decimals when they do not
// fit, stars when the whole part does not.
void strFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    double number = 0;
    std::int64_t length = 10, decimals = 0;
    const Arg x = realArg(ctx, argv[0], number);
    if (x == Arg::Failed) return;
    bool null = x == Arg::Null;
    // The arguments are all read before NULL is answered, so a bad decimals argument is an error
    // even when the length is NULL. Missing arguments keep the defaults of 10 and 0.
    for (int i = 1; i < argc; ++i) {
        const Arg arg = integerArg(ctx, argv[i], i == 1 ? length : decimals);
        if (arg == Arg::Failed) return;
        null = null || arg == Arg::Null;
    }
    if (null || length <= 0 || length > 8000 || decimals < 0) return sqlite3_result_null(ctx);
    // Drops one decimal at a time until the text fits. For 123.456 with length 5 and 2 decimals,
    // "123.46" is too long and "123.5" fits. If even zero decimals are too long, as 1234 in length
    // 3, the loop ends and the stars follow.
    for (std::int64_t places = std::min<std::int64_t>(decimals, 16); places >= 0; --places) {
        const std::string digits = numeric::formatFixed(number, int(places));
        if (std::int64_t(digits.size()) <= length)
            return resultText(ctx, std::string(std::size_t(length) - digits.size(), ' ') + digits);
    }
    resultText(ctx, std::string(std::size_t(length), '*'));
}

}  // namespace

// SQLite refuses a call with an argument count not defined here. convertFunction and strFunction
// rely on that when they read argv by argc.
void registerConversionFunctions(sqlite3* db) {
    define(db, "tsql_convert", 2, convertFunction);
    define(db, "tsql_convert", 3, convertFunction);
    define(db, "tsql_datetime", 1, datetimeFunction);
    define(db, "tsql_isnumeric", 1, isnumericFunction);
    define(db, "tsql_isdate", 1, isdateFunction);
    define(db, "tsql_str", 1, strFunction);
    define(db, "tsql_str", 2, strFunction);
    define(db, "tsql_str", 3, strFunction);
}

}  // namespace db::sqlfunc
