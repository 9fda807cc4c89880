#include "datetime_parts.h"

#include "../datetime_steps.h"

namespace db::dates {

namespace {
// Days since 1970-01-01 (Howard Hinnant's civil-date algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + std::int64_t(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(std::int64_t(yoe) + era * 400 + (month <= 2));
}

constexpr std::int64_t kDay1900 = -25567;   // 1900-01-01 counted from 1970-01-01
constexpr std::int64_t kFirstDay = -53690;  // 1753-01-01
constexpr std::int64_t kLastDay = 2958463;  // 9999-12-31

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

bool digitsAt(std::string_view s, std::size_t from, std::size_t count, int& out) {
    out = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

void writeDigits(char* out, int value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
}

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthsShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
}  // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::int64_t dayNumber(int year, int month, int day) {
    return daysFromCivil(year, unsigned(month), unsigned(day)) - kDay1900;
}

std::int64_t dayNumber(const DateTimeParts& when) {
    return dayNumber(when.year, when.month, when.day);
}

std::int64_t serialMs(const DateTimeParts& when) {
    return dayNumber(when) * kMsPerDay + ((when.hour * 60 + when.minute) * 60 + when.second) * 1000LL +
           when.msec;
}

DateTimeParts fromSerialMs(std::int64_t ms) {
    DateTimeParts p;
    const std::int64_t days = floorDiv(ms, kMsPerDay);
    std::int64_t rest = ms - days * kMsPerDay;
    civilFromDays(days + kDay1900, p.year, p.month, p.day);
    p.msec = int(rest % 1000);
    rest /= 1000;
    p.second = int(rest % 60);
    rest /= 60;
    p.minute = int(rest % 60);
    p.hour = int(rest / 60);
    return p;
}

bool inDatetimeRange(std::int64_t serial) {
    return serial >= kFirstDay * kMsPerDay && serial < (kLastDay + 1) * kMsPerDay;
}

int weekday(const DateTimeParts& when) {
    // Day 0 was a Monday.
    return int(((dayNumber(when) + 1) % 7 + 7) % 7) + 1;
}

int dayOfYear(const DateTimeParts& when) {
    return int(dayNumber(when) - dayNumber(when.year, 1, 1)) + 1;
}

std::int64_t weekIndex(std::int64_t dayNo) {
    return floorDiv(dayNo + 1, 7);
}

std::int64_t roundToDatetimeTicks(std::int64_t serial) {
    return roundToDatetimeSteps(serial);
}

std::int64_t roundToMinute(std::int64_t serial) {
    constexpr std::int64_t kMinute = 60000;
    return floorDiv(serial + kMinute - 29999, kMinute) * kMinute;
}

std::optional<DateTimeParts> parseCanonical(std::string_view s) {
    if (s.size() != std::size_t(kCanonicalLength) || s[4] != '-' || s[7] != '-' || s[10] != ' ' ||
        s[13] != ':' || s[16] != ':' || s[19] != '.')
        return std::nullopt;
    DateTimeParts p;
    if (!digitsAt(s, 0, 4, p.year) || !digitsAt(s, 5, 2, p.month) || !digitsAt(s, 8, 2, p.day) ||
        !digitsAt(s, 11, 2, p.hour) || !digitsAt(s, 14, 2, p.minute) || !digitsAt(s, 17, 2, p.second) ||
        !digitsAt(s, 20, 3, p.msec))
        return std::nullopt;
    if (p.month < 1 || p.month > 12 || p.day < 1 || p.day > daysInMonth(p.year, p.month) || p.hour > 23 ||
        p.minute > 59 || p.second > 59)
        return std::nullopt;
    return p;
}

bool isCanonical(std::string_view text) {
    return parseCanonical(text).has_value();
}

void writeCanonical(const DateTimeParts& p, char out[kCanonicalLength]) {
    writeDigits(out, p.year, 4);
    out[4] = '-';
    writeDigits(out + 5, p.month, 2);
    out[7] = '-';
    writeDigits(out + 8, p.day, 2);
    out[10] = ' ';
    writeDigits(out + 11, p.hour, 2);
    out[13] = ':';
    writeDigits(out + 14, p.minute, 2);
    out[16] = ':';
    writeDigits(out + 17, p.second, 2);
    out[19] = '.';
    writeDigits(out + 20, p.msec, 3);
}

std::string canonicalText(const DateTimeParts& when) {
    std::string out(kCanonicalLength, ' ');
    writeCanonical(when, out.data());
    return out;
}

const char* monthName(int month) {
    return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}
const char* monthShortName(int month) {
    return month >= 1 && month <= 12 ? kMonthsShort[month - 1] : "";
}
const char* weekdayName(int day) {
    return day >= 1 && day <= 7 ? kWeekdays[day - 1] : "";
}

}  // namespace db::dates
