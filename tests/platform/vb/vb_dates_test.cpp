/*
 * Checks the VB date functions against fixed dates: differences, additions, dates built from
 * parts, weekday and month names, and texts read as dates. Most expected values come from one
 * helper that builds a date and time from numbers. The cases gather where VB differs from plain
 * calendar arithmetic, such as counting crossed boundaries, clamping to a month's end and counting
 * days from the end of 1899.
 */
#include "platform/vb/vb.h"

#include <gtest/gtest.h>

namespace {

// Time parts left out are 0, so a bare date means its midnight.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

struct DiffCase {
    const char* interval;
    QDateTime a, b;
    qint64 expected;
};

class DateDiffTest : public ::testing::TestWithParam<DiffCase> {};

// The result is the number of unit boundaries between the two moments, not the time that passed;
// it is negative when the second lies earlier.
TEST_P(DateDiffTest, CountsBoundariesCrossed) {
    const DiffCase& c = GetParam();
    EXPECT_EQ(ui::DateDiff(c.interval, c.a, c.b), c.expected) << c.interval;
}

// From 01:00 back to 23:30 is an hour and a half, yet "h" gives -2, because the hour changes from
// 1 to 0 and from 0 to 23. "ww" counts the Sunday reached, while "w" counts whole weeks of seven
// days, so one day gives 0.
INSTANTIATE_TEST_SUITE_P(
    Intervals, DateDiffTest,
    ::testing::Values(DiffCase{"d", at(2026, 1, 1, 23), at(2026, 1, 2, 1), 1},  // one midnight in two hours
                      DiffCase{"d", at(2026, 1, 2), at(2026, 1, 1), -1},
                      DiffCase{"m", at(2026, 1, 31), at(2026, 2, 1), 1},
                      DiffCase{"yyyy", at(2026, 12, 31), at(2027, 1, 1), 1},
                      DiffCase{"h", at(2026, 1, 1, 10, 59), at(2026, 1, 1, 11, 0), 1},
                      DiffCase{"h", at(2026, 1, 1, 11, 0), at(2026, 1, 1, 11, 59), 0},
                      DiffCase{"n", at(2026, 1, 1, 10, 0, 59), at(2026, 1, 1, 10, 1, 0), 1},
                      DiffCase{"s", at(2026, 1, 1), at(2026, 1, 2), 86400},
                      DiffCase{"h", at(2026, 1, 2, 1), at(2026, 1, 1, 23, 30), -2},
                      DiffCase{"ww", at(2026, 12, 12), at(2026, 12, 13), 1},  // Saturday to Sunday
                      DiffCase{"w", at(2026, 12, 12), at(2026, 12, 13), 0},
                      DiffCase{"q", at(2026, 3, 31), at(2026, 4, 1), 1}));

// A day the target month lacks becomes its last day, and the time is kept: 31 January 08:00 plus a
// month is 28 February 08:00. An unknown interval throws.
TEST(DateAdd, ClampsToTheMonthsEnd) {
    EXPECT_EQ(ui::DateAdd("m", 1, at(2026, 1, 31, 8)), at(2026, 2, 28, 8));
    EXPECT_EQ(ui::DateAdd("yyyy", 1, at(2024, 2, 29)), at(2025, 2, 28));
    EXPECT_EQ(ui::DateAdd("d", -1, at(2026, 3, 1)), at(2026, 2, 28));
    EXPECT_EQ(ui::DateAdd("h", 3, at(2026, 12, 31, 22)), at(2027, 1, 1, 1));
    EXPECT_EQ(ui::DateAdd("n", -30, at(2026, 1, 1, 0, 10)), at(2025, 12, 31, 23, 40));
    EXPECT_THROW(ui::DateAdd("x", 1, at(2026, 1, 1)), ui::VbError);
}

// Parts out of range carry over instead of failing: month 13 is January of the next year, month 0
// the December before, and day 0 the last day of the month before.
TEST(DateSerial, RollsMonthsAndDaysOver) {
    EXPECT_EQ(ui::DateSerial(2026, 13, 1), at(2027, 1, 1));
    EXPECT_EQ(ui::DateSerial(2026, 3, 0), at(2026, 2, 28));
    EXPECT_EQ(ui::DateSerial(2026, 0, 1), at(2025, 12, 1));
    EXPECT_EQ(ui::DateSerial(26, 1, 1), at(2026, 1, 1));
    EXPECT_EQ(ui::DateSerial(2026, 1, 32), at(2026, 2, 1));
}

TEST(Weekday, SundayIsOne) {
    EXPECT_EQ(ui::Weekday(at(2026, 12, 13)), 1);
    EXPECT_EQ(ui::Weekday(at(2026, 12, 12)), 7);
    EXPECT_EQ(ui::WeekdayName(1), "Sunday");
    EXPECT_EQ(ui::MonthName(12, true), "Dec");
}

TEST(ZeroDate, IsTheLastDaysOf1899) {
    EXPECT_EQ(ui::ZeroDate(), at(1899, 12, 30));
    EXPECT_TRUE(ui::IsZeroDate(ui::CDate(db::Value(qint64(0)))));
    // The whole part counts days from 30 December 1899 and the fraction is the time of day, so 1.5
    // is noon on the 31st.
    EXPECT_EQ(ui::CDate(db::Value(1.5)), at(1899, 12, 31, 12));
}

struct ParseCase {
    const char* text;
    QDateTime expected;  // invalid: not a date
};

class CDateTest : public ::testing::TestWithParam<ParseCase> {};

// An invalid expected date stands for a text that must be refused, by IsDate with false and by
// CDate with an exception, so the two functions have to agree on each text.
TEST_P(CDateTest, ReadsTheFormsScreensUse) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ui::IsDate(c.text), c.expected.isValid()) << c.text;
    if (c.expected.isValid())
        EXPECT_EQ(ui::CDate(c.text), c.expected) << c.text;
    else
        EXPECT_THROW(ui::CDate(c.text), ui::VbError);
}

// Slashed dates are read month first. Two-digit years fall in either century: 26 is 2026 but 45 is
// 1945. A time alone lands on the zero date. 2/30 is refused, not rolled over into March as
// DateSerial would do.
INSTANTIATE_TEST_SUITE_P(
    Texts, CDateTest,
    ::testing::Values(ParseCase{"12/31/2026", at(2026, 12, 31)}, ParseCase{"1/2/26", at(2026, 1, 2)},
                      ParseCase{"1/2/45", at(1945, 1, 2)},
                      ParseCase{"12/31/2026 3:04 PM", at(2026, 12, 31, 15, 4)},
                      ParseCase{"12/31/2026 12:00:00 AM", at(2026, 12, 31)},
                      ParseCase{"2026-12-31 15:04:05", at(2026, 12, 31, 15, 4, 5)},
                      ParseCase{"December 31, 2026", at(2026, 12, 31)},
                      ParseCase{"31-Dec-2026", at(2026, 12, 31)}, ParseCase{"15:04", at(1899, 12, 30, 15, 4)},
                      ParseCase{"2/30/2026", QDateTime()}, ParseCase{"", QDateTime()},
                      ParseCase{"hello", QDateTime()}, ParseCase{"12/31/2026 25:00", QDateTime()},
                      ParseCase{"13:00 PM", QDateTime()}));

}  // namespace
