#include "platform/vb/vb.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kAfternoon(QDate(2026, 12, 12), QTime(15, 4, 5));
const QDateTime kMorning(QDate(2026, 3, 7), QTime(0, 9, 0));

struct DateCase {
    QDateTime when;
    const char* pattern;
    const char* expected;
};

class FormatDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(FormatDate, MatchesVb) {
    EXPECT_EQ(ui::Format(GetParam().when, QString::fromUtf8(GetParam().pattern)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatDate,
    ::testing::Values(
        DateCase{kAfternoon, "mm/dd/yyyy", "12/12/2026"}, DateCase{kMorning, "mm/dd/yyyy", "03/07/2026"},
        DateCase{kMorning, "MM/DD/YYYY", "03/07/2026"},  // capitals are months in a date
        DateCase{kAfternoon, "mm/dd/yyyy hh:mm:ss AM/PM", "12/12/2026 03:04:05 PM"},
        DateCase{kMorning, "mm/dd/yyyy hh:mm:ss AM/PM", "03/07/2026 12:09:00 AM"},
        DateCase{kAfternoon, "hh:mm AM/PM", "03:04 PM"},  // mm after hh is minutes
        DateCase{kAfternoon, "h:mm am/pm", "3:04 pm"}, DateCase{kAfternoon, "hh:nn", "15:04"},
        DateCase{kAfternoon, "Long Date", "Saturday, December 12, 2026"},
        DateCase{kMorning, "Short Date", "3/7/2026"}, DateCase{kMorning, "mmmm dd, yyyy", "March 07, 2026"},
        DateCase{kAfternoon, "mmm", "Dec"}, DateCase{kAfternoon, "dddd", "Saturday"},
        DateCase{kAfternoon, "ddd", "Sat"}, DateCase{kAfternoon, "yyyy", "2026"},
        DateCase{kAfternoon, "yy", "26"}, DateCase{kAfternoon, "m/d/yy", "12/12/26"},
        DateCase{kAfternoon, "Medium Date", "12-Dec-26"}, DateCase{kAfternoon, "Short Time", "15:04"},
        DateCase{kAfternoon, "Long Time", "3:04:05 PM"},
        DateCase{kAfternoon, "General Date", "12/12/2026 3:04:05 PM"},
        DateCase{kAfternoon, "mm:ss", "04:05"},  // mm before ss is minutes too
        DateCase{kAfternoon, "\"Day\" d", "Day 12"}, DateCase{kAfternoon, "q", "4"}));

struct NumberCase {
    double number;
    const char* pattern;
    const char* expected;
};

class FormatNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatNumber, MatchesVb) {
    EXPECT_EQ(ui::Format(GetParam().number, QString::fromUtf8(GetParam().pattern)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumber,
    ::testing::Values(NumberCase{1234567.891, "#,##0.00", "1,234,567.89"}, NumberCase{0, "#,##0.00", "0.00"},
                      NumberCase{-1234.5, "#,##0.00", "-1,234.50"}, NumberCase{1.005, "0.00", "1.01"},
                      NumberCase{2.5, "##0", "3"}, NumberCase{-2.5, "##0", "-3"},
                      NumberCase{42, "00000", "00042"}, NumberCase{0, "##0", "0"}, NumberCase{0, "#", ""},
                      NumberCase{0.5, "#.##", ".5"}, NumberCase{1234.5, "Standard", "1,234.50"},
                      NumberCase{1234.5, "Fixed", "1234.50"}, NumberCase{1234.5, "Currency", "1,234.50"},
                      NumberCase{0.125, "Percent", "12.50%"}, NumberCase{-0.001, "0.00", "0.00"},
                      NumberCase{-5, "0.00;(0.00)", "(5.00)"}, NumberCase{0, "0.00;(0.00);\"nil\"", "nil"},
                      NumberCase{999.995, "#,##0.00", "1,000.00"},
                      NumberCase{12, "\"P\" #,##0.00", "P 12.00"}, NumberCase{1.5, "", "1.5"},
                      NumberCase{0, "Yes/No", "No"}, NumberCase{-1, "True/False", "True"}));

TEST(FormatMoney, DecimalIsFormattedExactly) {
    // 92233720368547.5807 is beyond a double's 15 digits.
    const db::Decimal large = db::Decimal::fromUnits(922337203685475807LL);
    EXPECT_EQ(ui::Format(large, "#,##0.00"), "92,233,720,368,547.58");
    EXPECT_EQ(ui::Format(db::Decimal::fromUnits(12345), "0.000"), "1.235");  // half away from zero
    EXPECT_EQ(ui::Format(db::Decimal::fromUnits(-12345), "Standard"), "-1.23");
}

struct ValueCase {
    db::Value value;
    const char* pattern;
    const char* expected;
};

class FormatValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FormatValue, CoercesAsAVariant) {
    EXPECT_EQ(ui::Format(GetParam().value, QString::fromUtf8(GetParam().pattern)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FormatValue,
    ::testing::Values(ValueCase{db::Value(), "#,##0.00", ""},
                      ValueCase{db::Value("1234.5"), "#,##0.00", "1,234.50"},
                      ValueCase{db::Value("12/31/2026"), "mmmm d, yyyy", "December 31, 2026"},
                      ValueCase{db::Value("2026-12-31 08:30:00.000"), "hh:mm AM/PM", "08:30 AM"},
                      ValueCase{db::Value("abc"), "0.00", "abc"},
                      ValueCase{db::Value(qint64(7)), "000", "007"},
                      ValueCase{db::Value(db::Decimal::fromUnits(15000)), "0.00", "1.50"},
                      ValueCase{db::Value(kAfternoon), "mm/dd/yyyy", "12/12/2026"},
                      ValueCase{db::Value("1.23456789"), "0.0000000", "1.2345679"},
                      ValueCase{db::Value(true), "", "True"}));

}  // namespace
