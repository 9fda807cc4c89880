// VB's value functions, in one place, so every window converts, formats and
// compares values the way the original program did.
#pragma once

#include "platform/db/decimal.h"
#include "platform/db/value.h"
#include "vb_error.h"

#include <QDateTime>
#include <QString>

namespace ui {

// ---- Format ---------------------------------------------------------------
// Date patterns: d dd ddd dddd, m mm mmm mmmm (minutes after h or before s),
// yy yyyy, h hh, n nn, s ss, AM/PM am/pm A/P, w ww q y, "quoted" and \x
// literals; letters in either case ("MM/DD/YYYY"). Named: General Date,
// Long Date, Medium Date, Short Date, Long Time, Medium Time, Short Time.
// Number patterns: 0 # . , % with ';' sections (positive;negative;zero;null).
// Named: General Number, Standard, Fixed, Currency (no symbol), Percent,
// Yes/No, True/False, On/Off.
QString Format(const db::Value& value, const QString& pattern = {});
QString Format(const QDateTime& when, const QString& pattern);
QString Format(const QDate& day, const QString& pattern);
QString Format(double number, const QString& pattern);
QString Format(db::Decimal amount, const QString& pattern);  // exact, never through a double
QString Format(qint64 number, const QString& pattern);
inline QString Format(int number, const QString& pattern) {
    return Format(qint64(number), pattern);
}
// Text is formatted as the date or number it reads as; other text comes back as it is.
QString Format(const QString& text, const QString& pattern);
inline QString Format(const char* text, const QString& pattern) {
    return Format(QString::fromUtf8(text), pattern);
}

// ---- Text -----------------------------------------------------------------
// A leading blank for non-negative numbers; no leading zero before the point.
QString Str(double number);
QString Str(qint64 number);
inline QString Str(int number) {
    return Str(qint64(number));
}
QString Str(db::Decimal amount);
// The numeric prefix of the text, blanks anywhere ignored; &H and &O prefixes.
double Val(const QString& text);

QString Trim(const QString& text);  // blanks only, not tabs
QString LTrim(const QString& text);
QString RTrim(const QString& text);
QString Left(const QString& text, int length);
QString Right(const QString& text, int length);
QString Mid(const QString& text, int start, int length = -1);  // start is 1-based
QString UCase(const QString& text);
QString LCase(const QString& text);
int Len(const QString& text);
QString Space(int count);
// 1-based position of what in text at or after start, 0 when absent.
int InStr(const QString& text, const QString& what, int start = 1);

// NULL read as text becomes ifNull ("" by default), as NullToSpace does.
QString Nz(const db::Value& value, const QString& ifNull = {});

// ---- Conversions ----------------------------------------------------------
bool IsNumeric(const QString& text);
bool IsNumeric(const db::Value& value);
inline bool IsNumeric(const char* text) {
    return IsNumeric(QString::fromUtf8(text));
}
// Integer conversions round half to even and throw VbError on overflow.
int CInt(double number);
int CInt(const QString& text);
int CInt(const db::Value& value);
qint32 CLng(double number);
qint32 CLng(const QString& text);
qint32 CLng(const db::Value& value);
double CDbl(const QString& text);  // throws VbError (Type mismatch) when not numeric
double CDbl(const db::Value& value);
db::Decimal CCur(const QString& text);
db::Decimal CCur(const db::Value& value);

// ---- Dates ----------------------------------------------------------------
// VB's empty date, 12/30/1899 00:00:00.
QDateTime ZeroDate();
bool IsZeroDate(const QDateTime& when);
bool IsDate(const QString& text);
bool IsDate(const db::Value& value);
inline bool IsDate(const char* text) {
    return IsDate(QString::fromUtf8(text));
}
// Reads "12/31/2026", "12/31/26 3:04 PM", "2026-12-31 15:04:05", "December 31, 2026",
// "31-Dec-2026", "15:04". Throws VbError (Type mismatch) otherwise.
QDateTime CDate(const QString& text);
QDateTime CDate(const db::Value& value);
inline QDateTime CDate(const char* text) {
    return CDate(QString::fromUtf8(text));
}
// Intervals: yyyy q m y d w ww h n s. Boundaries crossed from a to b (negative when b < a).
qint64 DateDiff(const QString& interval, const QDateTime& a, const QDateTime& b);
QDateTime DateAdd(const QString& interval, qint64 count, const QDateTime& when);
// Months and days out of range roll over (month 13 is January of the next year, day 0 the last of the
// previous month).
QDateTime DateSerial(int year, int month, int day);
QDateTime TimeSerial(int hour, int minute, int second);
int Weekday(const QDateTime& when);  // Sunday = 1
int Year(const QDateTime& when);
int Month(const QDateTime& when);
int Day(const QDateTime& when);
int Hour(const QDateTime& when);
int Minute(const QDateTime& when);
int Second(const QDateTime& when);
QString MonthName(int month, bool abbreviate = false);
QString WeekdayName(int weekday, bool abbreviate = false);  // Sunday = 1

}  // namespace ui
