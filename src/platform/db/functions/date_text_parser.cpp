// Reading date text the way the server does under us_english: numeric dates
// are month/day/year unless they start with a four-digit year, month names
// may stand anywhere in the date, and the time may come before or after it.
#include "datetime_parts.h"

#include <cstring>

namespace db::dates {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// Two-digit years as the server's default cutoff of 2049 reads them.
int fullYear(int value, int digits) {
    if (digits <= 2) return value < 50 ? 2000 + value : 1900 + value;
    return value;
}

class DateTextParser {
public:
    explicit DateTextParser(std::string_view text) : s_(text) {}

    std::optional<DateTimeParts> run() {
        bool haveDate = false, haveTime = false;
        while (true) {
            skipBlanks();
            if (i_ >= s_.size()) break;
            if (!haveTime && looksLikeTime()) {
                if (!parseTime()) return std::nullopt;
                haveTime = true;
            } else if (!haveDate) {
                if (!parseDate()) return std::nullopt;
                haveDate = true;
                if (iso_ && i_ < s_.size() && (s_[i_] == 'T' || s_[i_] == 't')) {
                    ++i_;
                    if (haveTime || !parseTime()) return std::nullopt;
                    haveTime = true;
                    if (i_ < s_.size() && (s_[i_] == 'Z' || s_[i_] == 'z')) ++i_;
                }
            } else {
                return std::nullopt;
            }
        }
        if (!haveDate && !haveTime) return std::nullopt;
        if (year_ < 1 || year_ > 9999 || month_ < 1 || month_ > 12 || day_ < 1 ||
            day_ > daysInMonth(year_, month_))
            return std::nullopt;
        DateTimeParts p{year_, month_, day_, hour_, minute_, second_, 0};
        // A fraction that rounds up to a whole second carries through the calendar.
        return fromSerialMs(serialMs(p) + msec_);
    }

private:
    void skipBlanks() {
        while (i_ < s_.size() && isBlank(s_[i_])) ++i_;
    }

    // A run of digits; false when absent or too long to be a date field.
    bool number(int& value, int& digits) {
        value = 0;
        digits = 0;
        while (i_ < s_.size() && isDigit(s_[i_])) {
            if (++digits > 9) return false;
            value = value * 10 + (s_[i_++] - '0');
        }
        return digits > 0;
    }

    bool meridiemAt(std::size_t at, bool& pm) const {
        if (at + 2 > s_.size()) return false;
        const char a = lower(s_[at]), m = lower(s_[at + 1]);
        if ((a != 'a' && a != 'p') || m != 'm') return false;
        if (at + 2 < s_.size() && isAlpha(s_[at + 2])) return false;
        pm = a == 'p';
        return true;
    }

    bool looksLikeTime() const {
        std::size_t j = i_;
        while (j < s_.size() && isDigit(s_[j])) ++j;
        if (j == i_) return false;
        if (j < s_.size() && s_[j] == ':') return true;
        while (j < s_.size() && isBlank(s_[j])) ++j;
        bool pm = false;
        return meridiemAt(j, pm);
    }

    bool parseTime() {
        int value = 0, digits = 0;
        if (!number(hour_, digits) || digits > 2) return false;
        if (i_ < s_.size() && s_[i_] == ':') {
            ++i_;
            if (!number(minute_, digits) || digits > 2) return false;
            if (i_ < s_.size() && s_[i_] == ':') {
                ++i_;
                if (!number(second_, digits) || digits > 2) return false;
                if (i_ + 1 < s_.size() && s_[i_] == '.' && isDigit(s_[i_ + 1])) {
                    ++i_;
                    if (!fraction()) return false;
                } else if (i_ + 1 < s_.size() && s_[i_] == ':' && isDigit(s_[i_ + 1])) {
                    ++i_;  // hh:mm:ss:mmm counts milliseconds
                    if (!number(value, digits) || digits > 3) return false;
                    msec_ = value;
                }
            }
        }
        std::size_t j = i_;
        while (j < s_.size() && isBlank(s_[j])) ++j;
        bool pm = false;
        if (meridiemAt(j, pm)) {
            i_ = j + 2;
            if (hour_ > 12) return false;
            if (pm && hour_ < 12) hour_ += 12;
            if (!pm && hour_ == 12) hour_ = 0;
        }
        return hour_ < 24 && minute_ < 60 && second_ < 60;
    }

    // Fractions of a second, rounded to the millisecond.
    bool fraction() {
        int digits = 0, ms = 0;
        bool roundUp = false;
        while (i_ < s_.size() && isDigit(s_[i_])) {
            const int d = s_[i_++] - '0';
            if (digits < 3)
                ms = ms * 10 + d;
            else if (digits == 3)
                roundUp = d >= 5;
            ++digits;
        }
        for (int k = digits; k < 3; ++k) ms *= 10;
        msec_ = ms + (roundUp ? 1 : 0);
        return digits > 0;
    }

    bool monthWord(int& month) {
        const std::size_t start = i_;
        while (i_ < s_.size() && isAlpha(s_[i_])) ++i_;
        const std::size_t len = i_ - start;
        if (len < 3) return false;
        for (int m = 1; m <= 12; ++m) {
            const char* full = monthName(m);
            const std::size_t fullLen = std::strlen(full);
            if (len != 3 && len != fullLen) continue;
            bool same = true;
            for (std::size_t k = 0; k < len && same; ++k) same = lower(s_[start + k]) == lower(full[k]);
            if (same) {
                month = m;
                if (i_ < s_.size() && s_[i_] == '.') ++i_;
                return true;
            }
        }
        return false;
    }

    bool year(int& out) {
        int value = 0, digits = 0;
        if (!number(value, digits) || digits == 3 || digits > 4) return false;
        out = fullYear(value, digits);
        return true;
    }

    void skipComma() {
        skipBlanks();
        if (i_ < s_.size() && s_[i_] == ',') ++i_;
        skipBlanks();
    }

    bool parseDate() {
        if (isAlpha(s_[i_])) return namedMonthFirst();
        int first = 0, digits = 0;
        if (!number(first, digits)) return false;
        const char next = i_ < s_.size() ? s_[i_] : '\0';
        if (next == '/' || next == '-' || next == '.') return separatedDate(first, digits, next);
        if (digits == 8) return setDate(first / 10000, first / 100 % 100, first % 100);
        if (digits == 6) return setDate(fullYear(first / 10000, 2), first / 100 % 100, first % 100);
        skipBlanks();
        if (i_ < s_.size() && isAlpha(s_[i_])) {
            int month = 0;
            if (!monthWord(month)) return false;
            skipComma();
            if (digits == 4) {  // 2026 Dec 12
                int day = 1, dd = 0;
                if (i_ < s_.size() && isDigit(s_[i_]) && !looksLikeTime() && !number(day, dd)) return false;
                return setDate(first, month, day);
            }
            int y = 0;
            if (digits > 2 || !year(y)) return false;  // 12 Dec 2026
            return setDate(y, month, first);
        }
        if (digits == 4) return setDate(first, 1, 1);  // a bare year
        return false;
    }

    bool namedMonthFirst() {
        int month = 0, value = 0, digits = 0;
        if (!monthWord(month)) return false;
        skipBlanks();
        if (!number(value, digits)) return false;
        if (digits == 4) {  // Dec 2026 [12]
            int day = 1, dd = 0;
            skipComma();
            if (i_ < s_.size() && isDigit(s_[i_]) && !looksLikeTime() && !number(day, dd)) return false;
            return setDate(value, month, day);
        }
        if (digits > 2) return false;
        skipComma();
        int y = 0;
        if (i_ >= s_.size() || !isDigit(s_[i_]) || looksLikeTime() || !year(y)) return false;
        return setDate(y, month, value);
    }

    bool separatedDate(int first, int firstDigits, char sep) {
        ++i_;
        if (i_ < s_.size() && isAlpha(s_[i_])) {  // 12-Dec-2026 or 2026-Dec-12
            int month = 0, value = 0, digits = 0;
            if (!monthWord(month) || i_ >= s_.size() || s_[i_] != sep) return false;
            ++i_;
            if (!number(value, digits)) return false;
            if (firstDigits == 4) return digits <= 2 && setDate(first, month, value);
            if (firstDigits > 2 || digits == 3 || digits > 4) return false;
            return setDate(fullYear(value, digits), month, first);
        }
        int second = 0, secondDigits = 0, third = 0, thirdDigits = 0;
        if (!number(second, secondDigits) || secondDigits > 2) return false;
        if (i_ >= s_.size() || s_[i_] != sep) return false;
        ++i_;
        if (!number(third, thirdDigits)) return false;
        if (firstDigits == 4) {
            iso_ = sep == '-';
            return thirdDigits <= 2 && setDate(first, second, third);
        }
        if (firstDigits > 2 || thirdDigits == 3 || thirdDigits > 4) return false;
        return setDate(fullYear(third, thirdDigits), first, second);
    }

    bool setDate(int y, int m, int d) {
        year_ = y;
        month_ = m;
        day_ = d;
        return true;
    }

    std::string_view s_;
    std::size_t i_ = 0;
    bool iso_ = false;
    int year_ = 1900, month_ = 1, day_ = 1;
    int hour_ = 0, minute_ = 0, second_ = 0, msec_ = 0;
};

}  // namespace

std::optional<DateTimeParts> parseDateText(std::string_view text) {
    if (auto canonical = parseCanonical(text)) return canonical;
    return DateTextParser(text).run();
}

}  // namespace db::dates
