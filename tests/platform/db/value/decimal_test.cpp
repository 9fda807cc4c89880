/*
 * Checks exact decimal amounts, the nullable field value that can hold them, and the helpers that
 * turn values and datetimes into SQL text. Amounts are parsed or rounded into whole
 * ten-thousandths, then compared through raw units or printed text, so a rounding slip shows as a
 * wrong digit. Text that is no amount or canonical datetime gives an empty or invalid result,
 * while an impossible conversion or a division by zero throws db::Error. The tests share no state
 * and can run in any order.
 */
#include "platform/db/decimal.h"
#include "platform/db/datetime_steps.h"
#include "platform/db/error.h"
#include "platform/db/sql_text.h"
#include "platform/db/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using db::Decimal;
using db::Value;

TEST(Decimal, ParsesAndPrintsExactly) {
    struct Case {
        const char* text;
        const char* printed;  // two places
    } cases[] = {
        {"0", "0.00"},          {"12", "12.00"},
        {"1,234.5", "1234.50"}, {"-0.25", "-0.25"},
        {" 3.14159 ", "3.14"},  {"0.005", "0.01"},
        {"-0.005", "-0.01"},    {"99999999999.9999", "100000000000.00"},
        {"+7.1", "7.10"},       {".5", "0.50"},
    };
    for (const Case& c : cases) {
        auto d = Decimal::parse(QString::fromUtf8(c.text));
        // Stops here on a failed parse, because the next line dereferences the result.
        ASSERT_TRUE(d) << c.text;
        // Printing to fewer places rounds half away from zero: 0.005 gives 0.01 and -0.005 gives
        // -0.01. In 99999999999.9999 the rounding carries through every digit.
        EXPECT_EQ(d->toString(2), QString::fromUtf8(c.printed)) << c.text;
    }
    // money's whole range reads; one unit more does not
    EXPECT_EQ(Decimal::parse(QStringLiteral("922,337,203,685,477.5807"))->units(),
              std::numeric_limits<std::int64_t>::max());
    // The lower end tried is minus the maximum, the mirror of the upper one, and not int64's
    // minimum, which lies one unit further.
    EXPECT_EQ(Decimal::parse(QStringLiteral("-922337203685477.5807"))->units(),
              -std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(Decimal::parse(QStringLiteral("922337203685477.5808")));
    // A sign or a point needs at least one digit beside it, so "-" and "." fail although ".5"
    // reads.
    for (const char* bad : {"", "abc", "1.2.3", "-", "12a", "."})
        EXPECT_FALSE(Decimal::parse(QString::fromUtf8(bad))) << bad;
}

TEST(Decimal, SumsWithoutBinaryDrift) {
    Decimal total;
    // Each 0.10 is 1000 units, so a thousand of them make 1,000,000 units, exactly 100. A double
    // cannot hold 0.1 exactly and would gather error.
    for (int i = 0; i < 1000; ++i) total += *Decimal::parse(QStringLiteral("0.10"));
    EXPECT_EQ(total, Decimal(100));
    // Each double is rounded to units before the addition: 1000 + 2000 = 3000, with none of the
    // tail that 0.1 + 0.2 has in binary.
    EXPECT_EQ((Decimal::fromDouble(0.1) + Decimal::fromDouble(0.2)).toString(4), QStringLiteral("0.3000"));
}

TEST(Decimal, ADoubleRoundsAsTheDecimalItWasReadFrom) {
    // 1.00005 is 1.0000499999... in binary: the written half still rounds away from zero.
    struct Case {
        double value;
        const char* expected;
    };
    // 0.00005 is half a unit and goes up to one, 1.000049 is 0.49 of a unit above 1 and goes down,
    // and 1e-9 vanishes.
    const Case cases[] = {{1.00005, "1.0001"},           {-1.00005, "-1.0001"}, {1.23456, "1.2346"},
                          {1.000049, "1.0000"},          {2.675, "2.6750"},     {0.00005, "0.0001"},
                          {123456.78905, "123456.7891"}, {1e-9, "0.0000"}};
    for (const Case& c : cases) EXPECT_EQ(Decimal::fromDouble(c.value).toString(4), c.expected) << c.value;
}

TEST(Decimal, TheLargestAmountReadBackFromADoubleStaysTheLargest) {
    // 922337203685477.5807 as a double rounds up to 2^63 ten-thousandths.
    const double largest = 922337203685477.5807;
    // That is one past int64's maximum, so the conversion has to settle on the largest amount
    // instead of overflowing; the negative mirrors it.
    EXPECT_EQ(Decimal::fromDouble(largest).toString(2), QStringLiteral("922337203685477.58"));
    EXPECT_EQ(Decimal::fromDouble(-largest).toString(2), QStringLiteral("-922337203685477.58"));
    // NaN becomes the default amount, the same zero the summing test starts from, and raises no
    // error.
    EXPECT_EQ(Decimal::fromDouble(std::nan("")), Decimal());
}

TEST(Decimal, MultipliesAndDividesRoundingHalfAwayFromZero) {
    const Decimal price = *Decimal::parse(QStringLiteral("33.3333"));
    // The product stays 99.9999, not 100: 333333 units times 3 is 999999 units.
    EXPECT_EQ((price * Decimal(3)).toString(4), QStringLiteral("99.9999"));
    EXPECT_EQ((Decimal(10) / Decimal(3)).toString(4), QStringLiteral("3.3333"));
    // -0.66666... rounds away from zero, to -0.6667.
    EXPECT_EQ((Decimal(-2) / Decimal(3)).toString(4), QStringLiteral("-0.6667"));
    // The exact product is half a unit, which rounds up to one whole unit instead of disappearing.
    EXPECT_EQ((*Decimal::parse("0.0001") * *Decimal::parse("0.5")).toString(4), QStringLiteral("0.0001"));
    EXPECT_THROW(Decimal(1) / Decimal(0), db::Error);
}

TEST(Value, KeepsNullApartFromEmptyText) {
    EXPECT_TRUE(Value().isNull());
    // A default QString is null to Qt, yet a Value made from it is text; only a Value made from
    // nothing is NULL.
    EXPECT_FALSE(Value(QString()).isNull());
    // NULL prints as empty text but refuses to become a number, so printed text alone cannot tell
    // NULL from an empty field.
    EXPECT_EQ(Value().toString(), QString());
    EXPECT_THROW(Value().toInt(), db::Error);
    EXPECT_EQ(Value(QStringLiteral("")).kind(), db::Kind::Text);
}

TEST(Value, ConvertsAsVbReadsAnAdoField) {
    EXPECT_EQ(Value(QStringLiteral(" 42 ")).toInt(), 42);
    // 123450 units are 12.3450; the plain text form drops trailing zeros, and the point too when
    // nothing follows it.
    EXPECT_EQ(Value(Decimal::fromUnits(123450)).toString(), QStringLiteral("12.345"));
    EXPECT_EQ(Value(Decimal(5)).toString(), QStringLiteral("5"));
    EXPECT_EQ(Value(true).toString(), QStringLiteral("True"));
    EXPECT_EQ(Value(QStringLiteral("1,250.75")).toDecimal().toString(2), QStringLiteral("1250.75"));
    EXPECT_EQ(Value(QDateTime(QDate(2026, 12, 1), QTime(15, 4, 5))).toString(),
              QStringLiteral("12/1/2026 3:04:05 PM"));
    // At midnight the time part is left out altogether.
    EXPECT_EQ(Value(QDateTime(QDate(2026, 12, 1), QTime(0, 0))).toString(), QStringLiteral("12/1/2026"));
    EXPECT_THROW(Value(QStringLiteral("abc")).toDouble(), db::Error);
    // Slashed dates read month first, so this is the first of December.
    EXPECT_EQ(Value(QStringLiteral("12/01/2026")).toDateTime().date(), QDate(2026, 12, 1));
}

// Written by hand for speed, so held against Qt's own formatting at the edges.
TEST(Value, DateTextIsQtsFormatAtEveryEdge) {
    // The edges are midnight, a millisecond and a second past it, both sides of noon, one- and
    // two-digit months and days, and a three-digit year.
    const QDateTime cases[] = {
        {QDate(2026, 12, 1), QTime(0, 0)},          {QDate(2026, 1, 9), QTime(0, 0, 0, 1)},
        {QDate(2026, 1, 9), QTime(0, 0, 1)},        {QDate(2026, 10, 31), QTime(11, 59, 59)},
        {QDate(2026, 10, 31), QTime(12, 0)},        {QDate(2026, 10, 31), QTime(12, 5, 7)},
        {QDate(999, 3, 4), QTime(23, 59, 59, 999)}, {QDate(1900, 1, 1), QTime(13, 0)},
    };
    for (const QDateTime& when : cases) {
        // Only exact midnight takes the short form; one millisecond later the time is printed,
        // although its seconds still read zero.
        const QString qt = when.time() == QTime(0, 0) ? when.toString(QStringLiteral("M/d/yyyy"))
                                                      : when.toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
        EXPECT_EQ(Value(when).toString(), qt) << qt.toStdString();
    }
    EXPECT_EQ(Value(QDateTime()).toString(), QString());
}

TEST(Value, CanonicalDateTimeTextRoundTrips) {
    const QDateTime when(QDate(2026, 2, 28), QTime(23, 59, 58, 997));
    EXPECT_EQ(db::canonicalDateTimeText(when), QStringLiteral("2026-02-28 23:59:58.997"));
    EXPECT_EQ(db::parseCanonicalDateTime(db::canonicalDateTimeText(when)), when);
    // A date without a time reads as midnight.
    EXPECT_EQ(db::parseCanonicalDateTime(QStringLiteral("2026-02-28")),
              QDateTime(QDate(2026, 2, 28), QTime(0, 0)));
    // Impossible days and months, another field order and a T separator all give an invalid
    // QDateTime, not an exception.
    for (const char* bad : {"2026-02-30", "2026-13-01 00:00:00", "12/01/2026", "2026-02-28T10:00:00", ""})
        EXPECT_FALSE(db::parseCanonicalDateTime(QString::fromUtf8(bad)).isValid()) << bad;
}

TEST(SqlText, QuotesEveryValueSafely) {
    EXPECT_EQ(db::quote(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    // The leading apostrophe is doubled inside the opening quote, which makes three in a row; the
    // rest stays inside the literal.
    EXPECT_EQ(db::quote(QStringLiteral("'; DROP TABLE x; --")), QStringLiteral("'''; DROP TABLE x; --'"));
    EXPECT_EQ(db::sqlLiteral(Value()), QStringLiteral("NULL"));
    // Numbers go in unquoted: 15 units are 0.0015.
    EXPECT_EQ(db::sqlLiteral(Value(Decimal::fromUnits(15))), QStringLiteral("0.0015"));
    EXPECT_EQ(db::sqlDateTime(QDateTime(QDate(2026, 12, 1), QTime(7, 5))),
              QStringLiteral("'2026-12-01T07:05:00.000'"));
    EXPECT_EQ(db::sqlDate(QDate(2026, 12, 1)), QStringLiteral("'20261201'"));
}

// The server keeps 300 steps a second: each millisecond ending lands on the
// nearer step, and .999 carries into the next second (and day).
TEST(Value, ServerDateTimeKeepsTheServersSteps) {
    // A step is 1000/300 ms, so the kept endings are 0, 3 and 7. For example 5 ms is 1.5 steps and
    // goes up to 7, while 4 ms is 1.2 steps and goes down to 3.
    const struct {
        int ms;
        QTime kept;
    } cases[] = {{0, QTime(10, 0, 0, 0)},     {1, QTime(10, 0, 0, 0)},     {2, QTime(10, 0, 0, 3)},
                 {3, QTime(10, 0, 0, 3)},     {4, QTime(10, 0, 0, 3)},     {5, QTime(10, 0, 0, 7)},
                 {6, QTime(10, 0, 0, 7)},     {8, QTime(10, 0, 0, 7)},     {9, QTime(10, 0, 0, 10)},
                 {123, QTime(10, 0, 0, 123)}, {124, QTime(10, 0, 0, 123)}, {500, QTime(10, 0, 0, 500)},
                 {995, QTime(10, 0, 0, 997)}, {998, QTime(10, 0, 0, 997)}, {999, QTime(10, 0, 1, 0)}};
    for (const auto& c : cases)
        EXPECT_EQ(db::serverDateTime(QDateTime(QDate(2026, 12, 12), QTime(10, 0, 0, c.ms))),
                  QDateTime(QDate(2026, 12, 12), c.kept))
            << c.ms;
    // The carry runs on through the day, the month and the year.
    EXPECT_EQ(db::serverDateTime(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999))),
              QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    EXPECT_FALSE(db::serverDateTime(QDateTime()).isValid());
    // Rounding twice keeps the step.
    for (int ms = 0; ms < 1000; ++ms) {
        // Kept times are themselves cut to whole milliseconds: 7 ms is 2.1 steps, which must round
        // back to step 2.
        const QDateTime once = db::serverDateTime(QDateTime(QDate(2026, 1, 1), QTime(8, 0, 0, ms)));
        EXPECT_EQ(db::serverDateTime(once), once) << ms;
    }
}
