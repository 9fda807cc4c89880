// VB's date functions. Arithmetic is on wall-clock date and time (no time
// zone or daylight-saving shifts), as VB's Date type is.
#include "vb.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace ui {

namespace {

constexpr qint64 kSecondsPerDay = 86400;

// Seconds counted from Julian day 0, so moments on different days subtract as plain integers.
// Milliseconds are dropped; a caller that must keep them hands them to fromSerialSeconds, as
// DateAdd does.
qint64 serialSeconds(const QDateTime& when) {
    return when.date().toJulianDay() * kSecondsPerDay + when.time().msecsSinceStartOfDay() / 1000;
}

// The inverse of serialSeconds. The day is rounded down, not toward zero, so that the rest stays
// within 0 to 86399 and makes a valid time: -1 second gives day -1 and rest 86399, which is
// 23:59:59.
QDateTime fromSerialSeconds(qint64 seconds, int msec = 0) {
    const qint64 day =
        seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    const qint64 rest = seconds - day * kSecondsPerDay;
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(rest * 1000 + msec)));
}

// Rounds down for a negative a as well, where C++ division rounds toward zero; b must be positive.
// floorDiv(-1, 12) is -1, not 0.
qint64 floorDiv(qint64 a, qint64 b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// VB's window for two-digit years.
int fullYear(int year, int digits) {
    // Judged by the digits typed, not the value: "0026" stays year 26, while "26" becomes 2026 and
    // "30" becomes 1930.
    if (digits > 2) return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// Matches English full and short names in either case. No match gives 0, which makes the QDate
// built in parseDatePart invalid.
int monthFromName(const QString& name) {
    const QLocale c = QLocale::c();
    for (int m = 1; m <= 12; ++m) {
        if (name.compare(c.monthName(m, QLocale::LongFormat), Qt::CaseInsensitive) == 0 ||
            name.compare(c.monthName(m, QLocale::ShortFormat), Qt::CaseInsensitive) == 0)
            return m;
    }
    if (name.compare(QLatin1String("Sept"), Qt::CaseInsensitive) == 0) return 9;
    return 0;
}

// The date part at the front of the text; `rest` gets what follows it.
QDate parseDatePart(const QString& text, QString& rest) {
    struct Form {
        QRegularExpression pattern;
        int year, month, day;  // capture numbers; a month capture may be a name
    };
    // Tried from the top; the first form that matches decides. (?!\d) stops a two-digit year from
    // matching the front of a longer number: "12/31/202" fits no form instead of reading as 2020.
    static const std::vector<Form> forms = {
        {QRegularExpression(QStringLiteral(R"(^(\d{4})[-/](\d{1,2})[-/](\d{1,2}))")), 1, 2, 3},
        {QRegularExpression(QStringLiteral(R"(^(\d{1,2})[/-](\d{1,2})[/-](\d{4}|\d{2})(?!\d))")), 3, 1, 2},
        {QRegularExpression(QStringLiteral(R"(^([A-Za-z]+)\.?\s+(\d{1,2}),?\s+(\d{4}|\d{2})(?!\d))")), 3, 1,
         2},
        {QRegularExpression(QStringLiteral(R"(^(\d{1,2})[- ]([A-Za-z]+)[- ](\d{4}|\d{2})(?!\d))")), 3, 2, 1},
    };
    for (const Form& form : forms) {
        const QRegularExpressionMatch m = form.pattern.match(text);
        if (!m.hasMatch()) continue;
        const QString monthText = m.captured(form.month);
        const int month = monthText.at(0).isDigit() ? monthText.toInt() : monthFromName(monthText);
        const QString yearText = m.captured(form.year);
        const QDate date(fullYear(yearText.toInt(), int(yearText.size())), month,
                         m.captured(form.day).toInt());
        // A form that fits but names an impossible day ends the search, so "31/12/2026" (month 31)
        // is not retried as day first.
        if (!date.isValid()) return {};
        rest = text.mid(m.capturedLength(0));
        return date;
    }
    return {};
}

// The pattern is anchored at both ends, so trailing words fail. Without an A or P the hour is on
// the 24-hour clock, and QTime itself turns hour 24 or minute 60 into an invalid time.
QTime parseTimePart(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?\s*([AaPp])?[Mm]?$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) return {};
    int hour = m.captured(1).toInt();
    const QString half = m.captured(5).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12) return {};
        // 12 % 12 is 0, so 12 AM becomes hour 0 and 12 PM hour 12; 3 PM becomes 15.
        hour = hour % 12 + (half == QLatin1String("P") ? 12 : 0);
    }
    // The digits are a decimal fraction, so they are padded on the right: ".5" is 500 ms, not 5.
    const int msec = m.captured(4).isEmpty() ? 0 : m.captured(4).leftJustified(3, QLatin1Char('0')).toInt();
    return QTime(hour, m.captured(2).toInt(), m.captured(3).toInt(), msec);
}

// Date first, then an optional time behind it; a time alone lands on the zero date. Anything else
// after the date makes the whole result invalid, which is how IsDate and CDate learn of failure.
QDateTime parseDateTime(const QString& input) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return {};
    QString rest;
    const QDate date = parseDatePart(text, rest);
    if (date.isValid()) {
        rest = rest.trimmed();
        if (rest.startsWith(QLatin1Char('T'))) rest.remove(0, 1);
        if (rest.isEmpty()) return QDateTime(date, QTime(0, 0));
        const QTime time = parseTimePart(rest);
        return time.isValid() ? QDateTime(date, time) : QDateTime();
    }
    const QTime time = parseTimePart(text);
    return time.isValid() ? QDateTime(ZeroDate().date(), time) : QDateTime();
}

QString normalizedInterval(const QString& interval) {
    return interval.trimmed().toLower();
}

}  // namespace

QDateTime ZeroDate() {
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

bool IsZeroDate(const QDateTime& when) {
    return when == ZeroDate();
}

bool IsDate(const QString& text) {
    return parseDateTime(text).isValid();
}

// Numbers answer false here, although CDate converts them.
bool IsDate(const db::Value& value) {
    if (value.kind() == db::Kind::DateTime) return true;
    return value.kind() == db::Kind::Text && IsDate(value.toString());
}

QDateTime CDate(const QString& text) {
    const QDateTime when = parseDateTime(text);
    if (!when.isValid()) throw VbError::typeMismatch();
    return when;
}

QDateTime CDate(const db::Value& value) {
    switch (value.kind()) {
        case db::Kind::Null:
            throw VbError::invalidUseOfNull();
        case db::Kind::DateTime:
            return value.toDateTime();
        case db::Kind::Text:
            return CDate(value.toString());
        default: {
            // A number is a day count from the zero date, the fraction the time of day.
            const double days = value.toDouble();
            // 1.5 days is 129600 seconds and gives 12/31/1899 12:00. Rounding to whole seconds
            // absorbs the binary error of the fraction.
            return fromSerialSeconds(serialSeconds(ZeroDate()) + qint64(std::llround(days * kSecondsPerDay)));
        }
    }
}

// Years, quarters and months compare calendar numbers and ignore the smaller parts, so 12/31/2025
// to 1/1/2026 is one year. Hours, minutes and seconds work on serialSeconds.
qint64 DateDiff(const QString& interval, const QDateTime& a, const QDateTime& b) {
    const QString unit = normalizedInterval(interval);
    const QDate da = a.date(), db = b.date();
    if (unit == QLatin1String("yyyy")) return db.year() - da.year();
    if (unit == QLatin1String("q"))
        return (db.year() * 4 + (db.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3);
    if (unit == QLatin1String("m")) return (db.year() * 12 + db.month()) - (da.year() * 12 + da.month());
    if (unit == QLatin1String("d") || unit == QLatin1String("y")) return da.daysTo(db);
    // Full seven-day spans, whatever the weekday: 13 days give 1. "ww" below counts Sundays
    // instead, so Saturday to the next day is 0 here and 1 there.
    if (unit == QLatin1String("w")) return da.daysTo(db) / 7;
    if (unit == QLatin1String("ww")) {
        // Sundays crossed: the distance between the weeks' first days.
        const QDate weekA = da.addDays(-(Weekday(a) - 1));
        const QDate weekB = db.addDays(-(Weekday(b) - 1));
        return weekA.daysTo(weekB) / 7;
    }
    const qint64 sa = serialSeconds(a), sb = serialSeconds(b);
    if (unit == QLatin1String("h")) return floorDiv(sb, 3600) - floorDiv(sa, 3600);
    if (unit == QLatin1String("n")) return floorDiv(sb, 60) - floorDiv(sa, 60);
    if (unit == QLatin1String("s")) return sb - sa;
    throw VbError::invalidProcedureCall();
}

// Years, quarters and months leave the time alone, and QDate pulls a missing day back to the
// month's end: January 31 plus one month is February 28 or 29. Here "w" adds days, just as "d"
// does.
QDateTime DateAdd(const QString& interval, qint64 count, const QDateTime& when) {
    const QString unit = normalizedInterval(interval);
    const QTime time = when.time();
    if (unit == QLatin1String("yyyy")) return QDateTime(when.date().addYears(int(count)), time);
    if (unit == QLatin1String("q")) return QDateTime(when.date().addMonths(int(count * 3)), time);
    if (unit == QLatin1String("m")) return QDateTime(when.date().addMonths(int(count)), time);
    if (unit == QLatin1String("d") || unit == QLatin1String("y") || unit == QLatin1String("w"))
        return QDateTime(when.date().addDays(count), time);
    if (unit == QLatin1String("ww")) return QDateTime(when.date().addDays(count * 7), time);
    const int msec = time.msec();
    if (unit == QLatin1String("h")) return fromSerialSeconds(serialSeconds(when) + count * 3600, msec);
    if (unit == QLatin1String("n")) return fromSerialSeconds(serialSeconds(when) + count * 60, msec);
    if (unit == QLatin1String("s")) return fromSerialSeconds(serialSeconds(when) + count, msec);
    throw VbError::invalidProcedureCall();
}

QDateTime DateSerial(int year, int month, int day) {
    if (year >= 0 && year < 100) year = fullYear(year, 2);
    // Months counted from January of year 0, which lets the month carry into the year: 2025 and
    // month 13 give 24312, that is year 2026, month 1.
    const int monthIndex = year * 12 + (month - 1);
    const QDate first(int(floorDiv(monthIndex, 12)), int(monthIndex - floorDiv(monthIndex, 12) * 12) + 1, 1);
    return QDateTime(first.addDays(day - 1), QTime(0, 0));
}

// Parts out of range carry over rather than fail: 90 minutes is 1:30, and hour 25 is 1:00 on
// 12/31/1899.
QDateTime TimeSerial(int hour, int minute, int second) {
    return fromSerialSeconds(serialSeconds(ZeroDate()) + qint64(hour) * 3600 + qint64(minute) * 60 + second);
}

// Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 first, so it ends as 1 and
// Saturday as 7.
int Weekday(const QDateTime& when) {
    return when.date().dayOfWeek() % 7 + 1;
}
int Year(const QDateTime& when) {
    return when.date().year();
}
int Month(const QDateTime& when) {
    return when.date().month();
}
int Day(const QDateTime& when) {
    return when.date().day();
}
int Hour(const QDateTime& when) {
    return when.time().hour();
}
int Minute(const QDateTime& when) {
    return when.time().minute();
}
int Second(const QDateTime& when) {
    return when.time().second();
}

QString MonthName(int month, bool abbreviate) {
    if (month < 1 || month > 12) throw VbError::invalidProcedureCall();
    return QLocale::c().monthName(month, abbreviate ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString WeekdayName(int weekday, bool abbreviate) {
    if (weekday < 1 || weekday > 7) throw VbError::invalidProcedureCall();
    // Back from VB's numbering to Qt's: 1 becomes 7 (Sunday), 2 becomes 1 (Monday).
    const int qtDay = weekday == 1 ? 7 : weekday - 1;
    return QLocale::c().dayName(qtDay, abbreviate ? QLocale::ShortFormat : QLocale::LongFormat);
}

}  // namespace ui
