// CONVERT(varchar, datetime, style): the styles below 100 print a two-digit
// year where their 100-based twin prints four.
#include "datetime_parts.h"

namespace db::dates {

namespace {

class StyleWriter {
public:
    StyleWriter(const DateTimeParts& when, std::string& out) : p_(when), out_(out) {}

    void digits(int value, int count) {
        char buf[8];
        for (int i = count - 1; i >= 0; --i) {
            buf[i] = char('0' + value % 10);
            value /= 10;
        }
        out_.append(buf, std::size_t(count));
    }
    // Day or hour padded with a blank, as style 0 prints " 1" and " 3".
    void blankPadded(int value) {
        if (value < 10) out_ += ' ';
        out_ += std::to_string(value);
    }
    void year(bool century) { century ? digits(p_.year, 4) : digits(p_.year % 100, 2); }
    void month() { digits(p_.month, 2); }
    void day() { digits(p_.day, 2); }
    void text(const char* s) { out_ += s; }
    void ch(char c) { out_ += c; }
    void monthShort() { out_ += monthShortName(p_.month); }
    void hms() {
        digits(p_.hour, 2);
        ch(':');
        digits(p_.minute, 2);
        ch(':');
        digits(p_.second, 2);
    }
    void hour12() {
        const int h = p_.hour % 12 == 0 ? 12 : p_.hour % 12;
        blankPadded(h);
    }
    void meridiem() { text(p_.hour < 12 ? "AM" : "PM"); }
    void ymd(char sep, bool century) {
        year(century);
        ch(sep);
        month();
        ch(sep);
        day();
    }
    void dmy(char sep, bool century) {
        day();
        ch(sep);
        month();
        ch(sep);
        year(century);
    }
    void mdy(char sep, bool century) {
        month();
        ch(sep);
        day();
        ch(sep);
        year(century);
    }
    // mon dd yyyy hh:mi[:ss:mmm]AM
    void defaultStyle(bool seconds) {
        monthShort();
        ch(' ');
        blankPadded(p_.day);
        ch(' ');
        digits(p_.year, 4);
        ch(' ');
        hour12();
        ch(':');
        digits(p_.minute, 2);
        if (seconds) {
            ch(':');
            digits(p_.second, 2);
            ch(':');
            digits(p_.msec, 3);
        }
        meridiem();
    }

    const DateTimeParts& p_;
    std::string& out_;
};

}  // namespace

bool formatStyle(const DateTimeParts& p, int style, std::string& out) {
    out.clear();
    StyleWriter w(p, out);
    const bool century = style >= 100;
    switch (style) {
        case 0:
        case 100:
            w.defaultStyle(false);
            return true;
        case 9:
        case 109:
            w.defaultStyle(true);
            return true;
        case 1:
        case 101:
            w.mdy('/', century);
            return true;
        case 2:
        case 102:
            w.ymd('.', century);
            return true;
        case 3:
        case 103:
            w.dmy('/', century);
            return true;
        case 4:
        case 104:
            w.dmy('.', century);
            return true;
        case 5:
        case 105:
            w.dmy('-', century);
            return true;
        case 6:
        case 106:
            w.day();
            w.ch(' ');
            w.monthShort();
            w.ch(' ');
            w.year(century);
            return true;
        case 7:
        case 107:
            w.monthShort();
            w.ch(' ');
            w.day();
            w.text(", ");
            w.year(century);
            return true;
        case 8:
        case 24:
        case 108:
            w.hms();
            return true;
        case 10:
        case 110:
            w.mdy('-', century);
            return true;
        case 11:
        case 111:
            w.ymd('/', century);
            return true;
        case 12:
        case 112:
            w.year(century);
            w.month();
            w.day();
            return true;
        case 13:
        case 113:
            w.day();
            w.ch(' ');
            w.monthShort();
            w.ch(' ');
            w.year(true);
            w.ch(' ');
            w.hms();
            w.ch(':');
            w.digits(p.msec, 3);
            return true;
        case 14:
        case 114:
            w.hms();
            w.ch(':');
            w.digits(p.msec, 3);
            return true;
        case 20:
        case 120:
            w.ymd('-', true);
            w.ch(' ');
            w.hms();
            return true;
        case 21:
        case 25:
        case 121:
            w.ymd('-', true);
            w.ch(' ');
            w.hms();
            w.ch('.');
            w.digits(p.msec, 3);
            return true;
        case 22:
            w.mdy('/', false);
            w.ch(' ');
            w.hour12();
            w.ch(':');
            w.digits(p.minute, 2);
            w.ch(':');
            w.digits(p.second, 2);
            w.ch(' ');
            w.meridiem();
            return true;
        case 23:
            w.ymd('-', true);
            return true;
        case 126:
        case 127:
            w.ymd('-', true);
            w.ch('T');
            w.hms();
            if (p.msec != 0) {
                w.ch('.');
                w.digits(p.msec, 3);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace db::dates
