// datepart, datename, dateadd and datediff with the server's part names and
// its boundary-counting datediff (weeks start on Sunday under us_english).
#include "datetime_parts.h"
#include "function_families.h"
#include "numeric_text.h"
#include "sqlite_args.h"
#include "utf8_text.h"

#include <cmath>
#include <limits>

namespace db::sqlfunc {

namespace {

using dates::DateTimeParts;

enum class DatePart {
    Year,
    Quarter,
    Month,
    DayOfYear,
    Day,
    Week,
    Weekday,
    Hour,
    Minute,
    Second,
    Millisecond,
    IsoWeek
};

struct DatePartName {
    const char* name;
    DatePart part;
};

// Names must be lower case, because partArg folds what the query wrote but not these. Mind the
// short ones: y is the day of the year, m is the month, and minutes are mi or n.
constexpr DatePartName kPartNames[] = {
    {"year", DatePart::Year},       {"yy", DatePart::Year},
    {"yyyy", DatePart::Year},       {"quarter", DatePart::Quarter},
    {"qq", DatePart::Quarter},      {"q", DatePart::Quarter},
    {"month", DatePart::Month},     {"mm", DatePart::Month},
    {"m", DatePart::Month},         {"dayofyear", DatePart::DayOfYear},
    {"dy", DatePart::DayOfYear},    {"y", DatePart::DayOfYear},
    {"day", DatePart::Day},         {"dd", DatePart::Day},
    {"d", DatePart::Day},           {"week", DatePart::Week},
    {"wk", DatePart::Week},         {"ww", DatePart::Week},
    {"weekday", DatePart::Weekday}, {"dw", DatePart::Weekday},
    {"w", DatePart::Weekday},       {"hour", DatePart::Hour},
    {"hh", DatePart::Hour},         {"minute", DatePart::Minute},
    {"mi", DatePart::Minute},       {"n", DatePart::Minute},
    {"second", DatePart::Second},   {"ss", DatePart::Second},
    {"s", DatePart::Second},        {"millisecond", DatePart::Millisecond},
    {"ms", DatePart::Millisecond},  {"iso_week", DatePart::IsoWeek},
    {"isowk", DatePart::IsoWeek},   {"isoww", DatePart::IsoWeek},
};

// The part named by the first argument; sets "'x' is not a recognized <function> option." otherwise.
bool partArg(sqlite3_context* ctx, sqlite3_value* value, const char* function, DatePart& out) {
    const std::string_view name = textOf(value);
    for (const DatePartName& candidate : kPartNames) {
        const std::string_view known = candidate.name;
        // Equal lengths are needed before the loop, which reads both names by the same index. They
        // also rule out a match on a mere beginning, such as "da" for "day".
        if (known.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) same = text::foldAscii(name[i]) == known[i];
        if (same) {
            out = candidate.part;
            return true;
        }
    }
    resultError(ctx, "'" + std::string(name) + "' is not a recognized " + function + " option.");
    return false;
}

int isoWeek(const DateTimeParts& p) {
    // The week holding the year's first Thursday is week 1.
    const std::int64_t day = dates::dayNumber(p);
    // weekday counts from Sunday = 1, so Monday gives (2 + 5) % 7 = 0 and Sunday gives 6.
    const int mondayBased = (dates::weekday(p) + 5) % 7;  // Monday = 0
    // The Thursday of the same week decides which year the week belongs to. Friday 2021-01-01 has
    // mondayBased 4, so its Thursday is 2020-12-31. That is 365 days after 2020-01-01, and 365 / 7
    // + 1 gives week 53.
    const std::int64_t thursday = day - mondayBased + 3;
    const DateTimeParts t = dates::fromSerialMs(thursday * dates::kMsPerDay);
    return int((thursday - dates::dayNumber(t.year, 1, 1)) / 7) + 1;
}

std::int64_t partValue(DatePart part, const DateTimeParts& p) {
    switch (part) {
        case DatePart::Year:
            return p.year;
        case DatePart::Quarter:
            // Whole division groups the months by three: May gives 4 / 3 + 1 = 2.
            return (p.month - 1) / 3 + 1;
        case DatePart::Month:
            return p.month;
        case DatePart::DayOfYear:
            return dates::dayOfYear(p);
        case DatePart::Day:
            return p.day;
        case DatePart::Week: {
            const std::int64_t day = dates::dayNumber(p);
            // January 1 is in week 1 whatever its weekday, and the number grows with each week
            // start after it. In 2021 January 1 and 2 are week 1, and Sunday the 3rd begins week
            // 2.
            return dates::weekIndex(day) - dates::weekIndex(dates::dayNumber(p.year, 1, 1)) + 1;
        }
        case DatePart::Weekday:
            return dates::weekday(p);
        case DatePart::Hour:
            return p.hour;
        case DatePart::Minute:
            return p.minute;
        case DatePart::Second:
            return p.second;
        case DatePart::Millisecond:
            return p.msec;
        case DatePart::IsoWeek:
            return isoWeek(p);
    }
    return 0;
}

void datepartFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Has no value until partArg returns true, so it must not be read before that.
    DatePart part;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    if (!partArg(ctx, argv[0], "datepart", part)) return;
    DateTimeParts when;
    const Arg arg = dateArg(ctx, argv[1], when);
    if (arg == Arg::Null) return sqlite3_result_null(ctx);
    // A failed date gets no result here; reporting it is left to dateArg.
    if (arg == Arg::Ok) sqlite3_result_int64(ctx, partValue(part, when));
}

void datenameFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    DatePart part;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    if (!partArg(ctx, argv[0], "datename", part)) return;
    DateTimeParts when;
    const Arg arg = dateArg(ctx, argv[1], when);
    if (arg == Arg::Null) return sqlite3_result_null(ctx);
    if (arg != Arg::Ok) return;
    // Month and weekday come back as words. The other parts are the numbers of partValue, written
    // as text.
    if (part == DatePart::Month) return resultText(ctx, dates::monthName(when.month));
    if (part == DatePart::Weekday) return resultText(ctx, dates::weekdayName(dates::weekday(when)));
    resultText(ctx, std::to_string(partValue(part, when)));
}

// Month arithmetic keeps the day where the month has it, else its last day.
std::int64_t addMonths(const DateTimeParts& p, std::int64_t months, bool& inRange) {
    // Counts months from year 0, so that adding is plain arithmetic. January 2024 plus one is
    // 24289, which divides into year 2024 and a remainder of 1, February.
    const std::int64_t total = std::int64_t(p.year) * 12 + (p.month - 1) + months;
    // Rounds down for negative totals too: -1 belongs to year -1, where plain division would give
    // 0 and a negative month.
    const std::int64_t year = total >= 0 ? total / 12 : (total - 11) / 12;
    // The year is checked while still 64 bits wide, before the cast to int. The 0 returned on
    // failure is itself a serial value, so callers have to look at inRange.
    inRange = year >= 1753 && year <= 9999;
    if (!inRange) return 0;
    DateTimeParts r = p;
    r.year = int(year);
    r.month = int(total - year * 12) + 1;
    // January 31, 2024 plus one month is February 29. The lost days do not come back: one more
    // month gives March 29. The time of day is carried over from p.
    r.day = std::min(p.day, dates::daysInMonth(r.year, r.month));
    return dates::serialMs(r);
}

void dateaddFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    DatePart part;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    if (!partArg(ctx, argv[0], "dateadd", part)) return;
    std::int64_t n = 0;
    const Arg count = integerArg(ctx, argv[1], n);
    if (count != Arg::Ok) {
        if (count == Arg::Null) sqlite3_result_null(ctx);
        return;
    }
    // This limit also keeps the products below inside 64 bits: the largest, 2^31 weeks in
    // milliseconds, is about 1.3e18.
    if (n > std::numeric_limits<std::int32_t>::max() || n < std::numeric_limits<std::int32_t>::min())
        return resultError(ctx, "Arithmetic overflow error converting expression to data type int.");
    DateTimeParts when;
    const Arg arg = dateArg(ctx, argv[2], when);
    if (arg == Arg::Null) return sqlite3_result_null(ctx);
    if (arg != Arg::Ok) return;
    const std::int64_t base = dates::serialMs(when);
    std::int64_t serial = 0;
    bool inRange = true;
    switch (part) {
        case DatePart::Year:
            serial = addMonths(when, n * 12, inRange);
            break;
        case DatePart::Quarter:
            serial = addMonths(when, n * 3, inRange);
            break;
        case DatePart::Month:
            serial = addMonths(when, n, inRange);
            break;
        // The three day parts add the same whole days here, though datepart tells them apart.
        case DatePart::DayOfYear:
        case DatePart::Day:
        case DatePart::Weekday:
            serial = base + n * dates::kMsPerDay;
            break;
        case DatePart::Week:
        case DatePart::IsoWeek:
            serial = base + n * 7 * dates::kMsPerDay;
            break;
        case DatePart::Hour:
            serial = base + n * 3600000;
            break;
        case DatePart::Minute:
            serial = base + n * 60000;
            break;
        case DatePart::Second:
            serial = base + n * 1000;
            break;
        case DatePart::Millisecond:
            serial = base + n;
            break;
    }
    // The month cases can fail before there is a serial, so inRange is tested along with the range
    // of the result.
    if (!inRange || !dates::inDatetimeRange(serial))
        return resultError(ctx, "Adding a value to a 'datetime' column caused an overflow.");
    resultSerialDateTime(ctx, serial);
}

// Boundaries of the part crossed going from a to b.
std::int64_t boundariesCrossed(DatePart part, const DateTimeParts& a, const DateTimeParts& b) {
    // Numbers the units from one common start and subtracts, so the result counts boundaries and
    // not elapsed time. From 10:59 to 11:01 is one hour, and from December 31 to January 1 is one
    // year. It is negative when b is the earlier date.
    const std::int64_t dayA = dates::dayNumber(a), dayB = dates::dayNumber(b);
    const auto hours = [](std::int64_t day, const DateTimeParts& p) { return day * 24 + p.hour; };
    const auto minutes = [&](std::int64_t day, const DateTimeParts& p) {
        return hours(day, p) * 60 + p.minute;
    };
    const auto seconds = [&](std::int64_t day, const DateTimeParts& p) {
        return minutes(day, p) * 60 + p.second;
    };
    switch (part) {
        case DatePart::Year:
            return b.year - a.year;
        case DatePart::Quarter:
            // The fourth quarter of 2023 is 2023 * 4 + 3 = 8095 and the first of 2024 is 8096, so
            // one boundary lies between them.
            return (b.year * 4 + (b.month - 1) / 3) - (a.year * 4 + (a.month - 1) / 3);
        case DatePart::Month:
            return (b.year * 12 + b.month) - (a.year * 12 + a.month);
        case DatePart::DayOfYear:
        case DatePart::Day:
        case DatePart::Weekday:
            return dayB - dayA;
        case DatePart::Week:
            return dates::weekIndex(dayB) - dates::weekIndex(dayA);
        case DatePart::IsoWeek:
            // Moving both days back by one shifts the week start from Sunday to Monday. Sunday to
            // Monday then counts 1, and Saturday to Sunday counts 0.
            return dates::weekIndex(dayB - 1) - dates::weekIndex(dayA - 1);
        case DatePart::Hour:
            return hours(dayB, b) - hours(dayA, a);
        case DatePart::Minute:
            return minutes(dayB, b) - minutes(dayA, a);
        case DatePart::Second:
            return seconds(dayB, b) - seconds(dayA, a);
        case DatePart::Millisecond:
            return dates::serialMs(b) - dates::serialMs(a);
    }
    return 0;
}

void datediffFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    DatePart part;
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    if (!partArg(ctx, argv[0], "datediff", part)) return;
    DateTimeParts a, b;
    const Arg first = dateArg(ctx, argv[1], a);
    // Both dates are read before NULL is answered, so an unreadable second date is an error even
    // when the first is NULL.
    if (first == Arg::Failed) return;
    const Arg second = dateArg(ctx, argv[2], b);
    if (second == Arg::Failed) return;
    if (first == Arg::Null || second == Arg::Null) return sqlite3_result_null(ctx);
    const std::int64_t n = boundariesCrossed(part, a, b);
    // The result has to fit a 32-bit int. Milliseconds reach that limit after 2147483647 /
    // 86400000, or nearly 25 days.
    if (n > std::numeric_limits<std::int32_t>::max() || n < std::numeric_limits<std::int32_t>::min())
        return resultError(
            ctx,
            "The datediff function resulted in an overflow. The number of dateparts separating two "
            "date/time instances is too large. Try to use datediff with a less precise datepart.");
    sqlite3_result_int64(ctx, n);
}

}  // namespace

// The argument counts are fixed here, and the functions index argv without looking at argc. A
// count changed here needs the matching change there.
void registerDateFunctions(sqlite3* db) {
    define(db, "tsql_datepart", 2, datepartFunction);
    define(db, "tsql_datename", 2, datenameFunction);
    define(db, "tsql_dateadd", 3, dateaddFunction);
    define(db, "tsql_datediff", 3, datediffFunction);
}

}  // namespace db::sqlfunc
