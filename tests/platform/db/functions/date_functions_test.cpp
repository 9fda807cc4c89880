/*
 * Checks the date part functions, date arithmetic and difference counts, then the clock, host name
 * and GUID functions. The first four tests are tables run through expectCases. The clock tests
 * open their own TsqlDb, because they need several queries against one fixed time or more than one
 * row. The fixed time and host name are set by static calls on ServerClock and not on a database,
 * so the test that sets them also has to put them back.
 */
#include "tsql_db.h"

#include "platform/db/server_clock.h"

#include <gtest/gtest.h>

using testing_tsql::Case;
using testing_tsql::expectCases;
using testing_tsql::TsqlDb;

// 2026-12-01 is a Tuesday.
TEST(TsqlDatepart, ReadsEachPartUnderUsEnglish) {
    // Weekdays count from Sunday as 1, so Tuesday is 3 and Saturday 7. Week 1 starts on January 1
    // whatever the weekday, and each Sunday opens the next week: 2026 has 52 Sundays, which puts
    // December 31 in week 53. ISO weeks differ, as 2027-01-01 is a Friday that still belongs to
    // week 53 of 2026. Mind the short names: 'm' and 'mm' are months, 'mi' and 'n' are minutes.
    expectCases({
        {"SELECT tsql_datepart('yy', '2026-12-01 13:05:09.123')", "2026"},
        {"SELECT tsql_datepart('YEAR', '2026-12-01 13:05:09.123')", "2026"},
        {"SELECT tsql_datepart('qq', '2026-12-01 13:05:09.123')", "4"},
        {"SELECT tsql_datepart('m', '2026-12-01 13:05:09.123')", "12"},
        {"SELECT tsql_datepart('dy', '2026-12-01 13:05:09.123')", "335"},
        {"SELECT tsql_datepart('d', '2026-12-01 13:05:09.123')", "1"},
        {"SELECT tsql_datepart('dw', '2026-12-01 13:05:09.123')", "3"},
        {"SELECT tsql_datepart('dw', '2026-11-29')", "1"},  // Sunday
        {"SELECT tsql_datepart('weekday', '2026-12-05')", "7"},
        {"SELECT tsql_datepart('wk', '2026-01-01')", "1"},
        {"SELECT tsql_datepart('wk', '2026-01-04')", "2"},  // the first Sunday starts week 2
        {"SELECT tsql_datepart('wk', '2026-12-31')", "53"},
        {"SELECT tsql_datepart('isowk', '2026-01-01')", "1"},
        {"SELECT tsql_datepart('isowk', '2027-01-01')", "53"},
        {"SELECT tsql_datepart('hh', '2026-12-01 13:05:09.123')", "13"},
        {"SELECT tsql_datepart('mi', '2026-12-01 13:05:09.123')", "5"},
        {"SELECT tsql_datepart('n', '2026-12-01 13:05:09.123')", "5"},
        {"SELECT tsql_datepart('ss', '2026-12-01 13:05:09.123')", "9"},
        {"SELECT tsql_datepart('ms', '2026-12-01 13:05:09.123')", "123"},
        {"SELECT tsql_datepart('mm', '12/25/2026 3:00 PM')", "12"},
        {"SELECT tsql_datepart('hh', '12/25/2026 3:00 PM')", "15"},
        {"SELECT tsql_datepart('dd', 1)", "2"},  // a number is days since 1900-01-01
        {"SELECT tsql_datepart('yy', '')", "1900"},
        {"SELECT tsql_datepart('yy', NULL)", "NULL"},
        {"SELECT tsql_datepart('fortnight', '2026-12-01')",
         "error: 'fortnight' is not a recognized datepart option."},
        {"SELECT tsql_datepart('dd', 'soon')",
         "error: Conversion failed when converting date and/or time from character string."},
    });
}

// Months and weekdays come back as words, while a part without a name, such as the year, gives its
// digits. eval turns values into text, so these cases do not show whether the year is stored as a
// string or a number.
TEST(TsqlDatename, NamesMonthsAndWeekdays) {
    expectCases({
        {"SELECT tsql_datename('month', '2026-12-01 00:00:00.000')", "December"},
        {"SELECT tsql_datename('mm', '2026-02-01')", "February"},
        {"SELECT tsql_datename('dw', '2026-12-01')", "Tuesday"},
        {"SELECT tsql_datename('weekday', '2026-11-29')", "Sunday"},
        {"SELECT tsql_datename('yy', '2026-12-01')", "2026"},
    });
}

// Month, quarter and year steps move the calendar month and then pull the day back to the last one
// that exists. January 31 plus one month is February 28 in 2026 but February 29 in 2028, and the
// time of day stays. Going back 13 months from January 2026 crosses two year ends and lands in
// December 2024.
TEST(TsqlDateadd, ClampsTheDayInMonthArithmetic) {
    // The count is made a whole number before use, so 1.9 adds one day and the text '2' adds two.
    // It must also fit an int, which is why 3000000000 reports an int overflow and not a datetime
    // one. A result past 9999-12-31 is an error and is not clamped. Hours and smaller units carry
    // into the date: 25 hours from midnight is 01:00 the next day.
    expectCases({
        {"SELECT tsql_dateadd('mm', 1, '2026-01-31 10:00:00.000')", "2026-02-28 10:00:00.000"},
        {"SELECT tsql_dateadd('mm', 1, '2028-01-31')", "2028-02-29 00:00:00.000"},
        {"SELECT tsql_dateadd('mm', -1, '2026-03-31')", "2026-02-28 00:00:00.000"},
        {"SELECT tsql_dateadd('mm', -13, '2026-01-15')", "2024-12-15 00:00:00.000"},
        {"SELECT tsql_dateadd('yy', 1, '2028-02-29')", "2029-02-28 00:00:00.000"},
        {"SELECT tsql_dateadd('qq', 1, '2026-11-30')", "2027-02-28 00:00:00.000"},
        {"SELECT tsql_dateadd('dd', 1, '2026-12-31 23:59:59.997')", "2027-01-01 23:59:59.997"},
        {"SELECT tsql_dateadd('d', -1, '2026-03-01')", "2026-02-28 00:00:00.000"},
        {"SELECT tsql_dateadd('wk', 2, '2026-12-01')", "2026-12-15 00:00:00.000"},
        {"SELECT tsql_dateadd('hh', 25, '2026-12-01 00:00:00.000')", "2026-12-02 01:00:00.000"},
        {"SELECT tsql_dateadd('mi', -1, '2026-12-01 00:00:00.000')", "2026-11-30 23:59:00.000"},
        {"SELECT tsql_dateadd('ss', 90, '2026-12-01')", "2026-12-01 00:01:30.000"},
        {"SELECT tsql_dateadd('ms', 1500, '2026-12-01')", "2026-12-01 00:00:01.500"},
        {"SELECT tsql_dateadd('dd', 1.9, '2026-12-01')", "2026-12-02 00:00:00.000"},  // the count truncates
        {"SELECT tsql_dateadd('dd', '2', '12/01/2026')", "2026-12-03 00:00:00.000"},
        {"SELECT tsql_dateadd('dd', NULL, '2026-12-01')", "NULL"},
        {"SELECT tsql_dateadd('dd', 1, NULL)", "NULL"},
        {"SELECT tsql_dateadd('yy', 8000, '2026-12-01')",
         "error: Adding a value to a 'datetime' column caused an overflow."},
        {"SELECT tsql_dateadd('dd', 1, '9999-12-31')",
         "error: Adding a value to a 'datetime' column caused an overflow."},
        {"SELECT tsql_dateadd('dd', 3000000000, '2026-12-01')",
         "error: Arithmetic overflow error converting expression to data type int."},
        {"SELECT tsql_dateadd('eon', 1, '2026-12-01')", "error: 'eon' is not a recognized dateadd option."},
    });
}

// The result counts how many boundaries of the unit lie between the two times, not how much time
// has passed. 23:59 to 00:01 is two minutes but one day, and one second across New Year is a whole
// year, while January 1 to December 31 is 0 years. An earlier second date gives a negative count.
TEST(TsqlDatediff, CountsBoundariesCrossed) {
    // The week boundary is the start of Sunday, so Saturday to Sunday gives 1 and the six days
    // from Sunday to Saturday give 0. The result has to fit an int: the full range is 3012153
    // days, but about 260 trillion milliseconds, so 'ms' fails over the same span.
    expectCases({
        {"SELECT tsql_datediff('dd', '2026-12-01 23:59', '2026-12-02 00:01')", "1"},
        {"SELECT tsql_datediff('dd', '2026-12-01 00:00', '2026-12-01 23:59')", "0"},
        {"SELECT tsql_datediff('dd', '2026-12-02', '2026-12-01')", "-1"},
        {"SELECT tsql_datediff('yy', '2026-12-31 23:59:59', '2027-01-01 00:00:00')", "1"},
        {"SELECT tsql_datediff('yy', '2026-01-01', '2026-12-31')", "0"},
        {"SELECT tsql_datediff('mm', '2026-01-31', '2026-02-01')", "1"},
        {"SELECT tsql_datediff('qq', '2026-03-31', '2026-04-01')", "1"},
        {"SELECT tsql_datediff('wk', '2026-11-28', '2026-11-29')", "1"},  // Saturday to Sunday
        {"SELECT tsql_datediff('wk', '2026-11-29', '2026-12-05')", "0"},  // Sunday to Saturday
        {"SELECT tsql_datediff('wk', '1899-12-31', '1900-01-07')", "1"},
        {"SELECT tsql_datediff('hh', '2026-12-01 10:59', '2026-12-01 11:00')", "1"},
        {"SELECT tsql_datediff('mi', '2026-12-01 10:00:59', '2026-12-01 10:01:00')", "1"},
        {"SELECT tsql_datediff('ss', '2026-12-01 10:00:00.999', '2026-12-01 10:00:01.000')", "1"},
        {"SELECT tsql_datediff('ms', '2026-12-01 10:00:00.000', '2026-12-01 10:00:01.500')", "1500"},
        {"SELECT tsql_datediff('dd', '1753-01-01', '9999-12-31')", "3012153"},
        {"SELECT tsql_datediff('ms', '1753-01-01', '9999-12-31')",
         "error: The datediff function resulted in an overflow. The number of dateparts separating two "
         "date/time "
         "instances is too large. Try to use datediff with a less precise datepart."},
        {"SELECT tsql_datediff('dd', NULL, '2026-12-01')", "NULL"},
        {"SELECT tsql_datediff('dd', '2026-12-01', 'later')",
         "error: Conversion failed when converting date and/or time from character string."},
    });
}

TEST(TsqlClock, GetdateReadsTheServerClock) {
    // 120 ms is exactly 36 ticks of 1/300 second, so the time reads back unchanged even when it is
    // rounded to datetime precision.
    db::ServerClock::setFixed(QDateTime(QDate(2026, 12, 1), QTime(13, 5, 9, 120)));
    db::ServerClock::setHostName(QStringLiteral("WARD-PC"));
    TsqlDb db;
    EXPECT_EQ(db.eval("SELECT tsql_getdate()"), "2026-12-01 13:05:09.120");
    EXPECT_EQ(db.eval("SELECT tsql_host_name()"), "WARD-PC");
    EXPECT_EQ(db.eval("SELECT tsql_datepart('dw', tsql_getdate())"), "3");
    // The left side is '12/01/2026 17:00:00' and the right side 2026-12-01 13:05:09.120. Compared
    // as plain text the left would sort first, because '1' comes before '2'; the expected 1 needs
    // both read as datetimes, where 17:00 is later.
    EXPECT_EQ(db.eval("SELECT tsql_compare(tsql_convert('varchar(10)', tsql_getdate(), 101) || ' 17:00:00',"
                      " tsql_getdate())"),
              "1");
    // Both settings would outlast this TsqlDb and reach later tests. The checks above use EXPECT,
    // which does not end the test on failure, so these resets still run.
    db::ServerClock::setFixed({});
    db::ServerClock::setHostName({});
}

TEST(TsqlClock, NewidGivesDistinctGuids) {
    TsqlDb db;
    // Two rows from one statement show that the function runs again for each row; a value computed
    // once per statement would repeat.
    const auto ids = db.column("SELECT tsql_newid() FROM (SELECT 1 UNION ALL SELECT 2)");
    // This has to be an ASSERT: on an SQL error column returns a single element, and ids[1] would
    // read past the end.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    // GLOB is case sensitive, so each bracket wants an upper-case hex digit, but just for the
    // first character of its group. The 4 opening the third group marks a version 4 GUID. As the
    // stars match text of any length, the length is checked apart.
    EXPECT_EQ(db.eval("SELECT tsql_newid() GLOB '[0-9A-F]*-[0-9A-F]*-4*-*-*' AND length(tsql_newid()) = 36"),
              "1");
}
