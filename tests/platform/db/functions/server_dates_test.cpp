/*
 * Checks how datetime text is read and written, first by calling parseServerDateTime and
 * formatServerDateTime directly and then through the SQL functions tsql_datetime and tsql_isdate.
 * The two levels differ on purpose in the tables: the parser keeps milliseconds as given and
 * rejects empty text, while tsql_datetime rounds to datetime ticks, enforces the year range and
 * turns empty text into 1900-01-01.
 */
#include "tsql_db.h"

#include "platform/db/functions/server_dates.h"

#include <gtest/gtest.h>

using testing_tsql::Case;
using testing_tsql::expectCases;

namespace {
// Turns the optional result into text, so that rejected input fits the same table as dates.
// Milliseconds are printed to make rounding visible.
QString readAsCanonical(const char* text) {
    const auto when = db::parseServerDateTime(QString::fromUtf8(text));
    return when ? when->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) : QStringLiteral("unreadable");
}
}  // namespace

// Numeric dates are month first and are never swapped to make them fit, so 13/01/2026 is rejected.
// Missing pieces get defaults: a time alone falls on 1900-01-01, and a month or year alone starts
// on its first day. Two-digit years up to 49 mean 20xx, and from 50 on 19xx.
TEST(ServerDates, ReadsEveryFormTheServerReadsUnderUsEnglish) {
    // The separator before the last digits changes their meaning: ".5" is a fraction, 500 ms,
    // while ":007" is a count of 7 ms. A fraction of .9996 rounds up and carries into the seconds.
    // With AM or PM the hour must suit a 12-hour clock, so 12 AM is hour 0 and 13:00 PM is
    // rejected. Unused trailing text makes the whole input unreadable.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"2026-12-01 13:05:09.123", "2026-12-01 13:05:09.123"},
        {"12/01/2026", "2026-12-01 00:00:00.000"},
        {"1/2/2026", "2026-01-02 00:00:00.000"},  // month first
        {"12/01/2026 03:04:05 PM", "2026-12-01 15:04:05.000"},
        {"12/01/2026 12:00:00 AM", "2026-12-01 00:00:00.000"},
        {"12/01/2026 12:30 pm", "2026-12-01 12:30:00.000"},
        {"12/01/2026 13:05", "2026-12-01 13:05:00.000"},
        {"12-01-2026", "2026-12-01 00:00:00.000"},
        {"12.01.2026", "2026-12-01 00:00:00.000"},
        {"12/01/26", "2026-12-01 00:00:00.000"},
        {"12/01/49", "2049-12-01 00:00:00.000"},  // the two-digit-year cutoff
        {"12/01/50", "1950-12-01 00:00:00.000"},
        {"2026-12-01", "2026-12-01 00:00:00.000"},
        {"2026/12/01", "2026-12-01 00:00:00.000"},
        {"2026-12-01T13:05:09", "2026-12-01 13:05:09.000"},
        {"2026-12-01T13:05:09.5", "2026-12-01 13:05:09.500"},
        {"2026-12-01 13:05:09.9996", "2026-12-01 13:05:10.000"},
        {"2026-12-01 13:05:09:007", "2026-12-01 13:05:09.007"},  // colon: milliseconds
        {"20261201", "2026-12-01 00:00:00.000"},
        {"20261201 13:05:09", "2026-12-01 13:05:09.000"},
        {"261201", "2026-12-01 00:00:00.000"},
        {"Dec 12 2026", "2026-12-12 00:00:00.000"},
        {"Dec 12 2026  3:04PM", "2026-12-12 15:04:00.000"},
        {"December 12, 2026", "2026-12-12 00:00:00.000"},
        {"12 December 2026", "2026-12-12 00:00:00.000"},
        {"12-Dec-2026", "2026-12-12 00:00:00.000"},
        {"2026 Dec 12", "2026-12-12 00:00:00.000"},
        {"Dec 2026", "2026-12-01 00:00:00.000"},
        {"2026", "2026-01-01 00:00:00.000"},
        {"13:05", "1900-01-01 13:05:00.000"},
        {"3PM", "1900-01-01 15:00:00.000"},
        {"13:05 12/01/2026", "2026-12-01 13:05:00.000"},  // time first
        {"  12/01/2026  ", "2026-12-01 00:00:00.000"},
        {"02/29/2028", "2028-02-29 00:00:00.000"},
        {"02/29/2026", "unreadable"},
        {"13/01/2026", "unreadable"},  // not day first
        {"12/01/2026 25:00", "unreadable"},
        {"12/01/2026 13:00 PM", "unreadable"},
        {"Decem 12 2026", "unreadable"},
        {"12/01", "unreadable"},
        {"", "unreadable"},
        {"abc", "unreadable"},
        {"2026-12-01 13:05:09.123 extra", "unreadable"},
        {"99999999999999999999", "unreadable"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(readAsCanonical(text), QString::fromUtf8(expected)) << text;
}

// Styles below 100 give the two-digit year where the layout has a numeric date, so 1 writes
// 12/01/26 and 101 writes 12/01/2026. Style 126 leaves out the milliseconds when they are zero, as
// the midnight case shows. An unknown style gives empty text here, which leaves the error message
// to the caller.
TEST(ServerDates, FormatsConvertStyles) {
    // The values are chosen to expose mix-ups: day 1 and month 12 show a swapped order, 15 hours
    // tells 12-hour from 24-hour layouts, and 5 seconds and 7 ms show missing zero padding.
    const QDateTime afternoon(QDate(2026, 12, 1), QTime(15, 4, 5, 7));
    const QDateTime midnight(QDate(2026, 12, 12), QTime(0, 0));
    const std::vector<std::tuple<QDateTime, int, const char*>> cases = {
        {afternoon, 0, "Dec  1 2026  3:04PM"},
        {midnight, 100, "Dec 12 2026 12:00AM"},
        {afternoon, 1, "12/01/26"},
        {afternoon, 101, "12/01/2026"},
        {afternoon, 102, "2026.12.01"},
        {afternoon, 103, "01/12/2026"},
        {afternoon, 104, "01.12.2026"},
        {afternoon, 105, "01-12-2026"},
        {afternoon, 106, "01 Dec 2026"},
        {afternoon, 107, "Dec 01, 2026"},
        {afternoon, 108, "15:04:05"},
        {afternoon, 109, "Dec  1 2026  3:04:05:007PM"},
        {afternoon, 110, "12-01-2026"},
        {afternoon, 111, "2026/12/01"},
        {afternoon, 112, "20261201"},
        {afternoon, 12, "261201"},
        {afternoon, 113, "01 Dec 2026 15:04:05:007"},
        {afternoon, 114, "15:04:05:007"},
        {afternoon, 120, "2026-12-01 15:04:05"},
        {afternoon, 121, "2026-12-01 15:04:05.007"},
        {afternoon, 126, "2026-12-01T15:04:05.007"},
        {midnight, 126, "2026-12-12T00:00:00"},
        {afternoon, 99, ""},
    };
    for (const auto& [when, style, expected] : cases)
        EXPECT_EQ(db::formatServerDateTime(when, style), QString::fromUtf8(expected)) << style;
}

// Stored times fall on ticks of 1/300 second. For .999 that is 299.7 ticks, which rounds to 300, a
// full second, and so moves 23:59:59 into the next day. For .002 it is 0.6 of a tick, rounded to
// one tick of 3.33 ms and printed as .003.
TEST(TsqlDatetime, StoresAnyReadableTextCanonically) {
    // 1753-01-01 is the first day allowed, so the day before it is readable but out of range, with
    // a message of its own. tsql_isdate answers 0 for such dates, and also for empty text,
    // although tsql_datetime accepts that.
    expectCases({
        {"SELECT tsql_datetime('12/01/2026')", "2026-12-01 00:00:00.000"},
        {"SELECT tsql_datetime('Dec 12 2026  3:04PM')", "2026-12-12 15:04:00.000"},
        {"SELECT tsql_datetime('')", "1900-01-01 00:00:00.000"},
        {"SELECT tsql_datetime('   ')", "1900-01-01 00:00:00.000"},
        {"SELECT tsql_datetime(NULL)", "NULL"},
        {"SELECT tsql_datetime('2026-12-01 23:59:59.999')", "2026-12-02 00:00:00.000"},  // 1/300 s ticks
        {"SELECT tsql_datetime('2026-12-01 10:00:00.002')", "2026-12-01 10:00:00.003"},
        {"SELECT tsql_datetime(46000)", "2025-12-11 00:00:00.000"},
        {"SELECT tsql_datetime(1.5)", "1900-01-02 12:00:00.000"},
        {"SELECT tsql_datetime('1752-12-31')",
         "error: The conversion of a varchar data type to a datetime data type resulted in an out-of-range "
         "value."},
        {"SELECT tsql_datetime('next tuesday')",
         "error: Conversion failed when converting date and/or time from character string."},
        {"SELECT tsql_isdate('12/01/2026')", "1"},
        {"SELECT tsql_isdate('02/30/2026')", "0"},
        {"SELECT tsql_isdate('')", "0"},
        {"SELECT tsql_isdate(NULL)", "0"},
        {"SELECT tsql_isdate('1700-01-01')", "0"},
    });
}
