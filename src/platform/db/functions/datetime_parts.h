// The server's datetime as plain fields, with the calendar arithmetic the
// date functions need. Kept free of QDateTime so per-row work stays cheap.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db::dates {

inline constexpr std::int64_t kMsPerDay = 86400000;
inline constexpr int kCanonicalLength = 23;  // yyyy-MM-dd HH:mm:ss.zzz

struct DateTimeParts {
    int year = 1900, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, msec = 0;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// Day 0 is 1900-01-01, the server's day zero for datetime arithmetic.
std::int64_t dayNumber(int year, int month, int day);
std::int64_t dayNumber(const DateTimeParts& when);
std::int64_t serialMs(const DateTimeParts& when);  // ms since 1900-01-01 00:00
DateTimeParts fromSerialMs(std::int64_t ms);
// 1753-01-01 to 9999-12-31, the datetime type's range.
bool inDatetimeRange(std::int64_t serial);
int weekday(const DateTimeParts& when);  // Sunday = 1, as under us_english
int dayOfYear(const DateTimeParts& when);
// Index of the Sunday-started week holding the day; differences count Sundays crossed.
std::int64_t weekIndex(std::int64_t dayNo);

// datetime keeps time in 1/300 s ticks, so .999 becomes the next second.
std::int64_t roundToDatetimeTicks(std::int64_t serial);
// smalldatetime keeps minutes; 29.998 s rounds down, 29.999 s up.
std::int64_t roundToMinute(std::int64_t serial);

// Exactly the 23-character canonical form every datetime is stored in.
std::optional<DateTimeParts> parseCanonical(std::string_view text);
bool isCanonical(std::string_view text);
void writeCanonical(const DateTimeParts& when, char out[kCanonicalLength]);
std::string canonicalText(const DateTimeParts& when);

// Every date/time text the server reads under us_english (dateformat mdy);
// nullopt when unreadable. Blank text is not a date here; converting callers
// treat it as 1900-01-01 themselves.
std::optional<DateTimeParts> parseDateText(std::string_view text);

// CONVERT's datetime-to-text styles; false for a style that has no datetime meaning.
bool formatStyle(const DateTimeParts& when, int style, std::string& out);

const char* monthName(int month);       // "January"
const char* monthShortName(int month);  // "Jan"
const char* weekdayName(int weekday);   // Sunday = 1

}  // namespace db::dates
