#include "platform/vb/vb.h"

#include <gtest/gtest.h>

namespace {

struct ValCase {
    const char* text;
    double expected;
};

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheNumericPrefix) {
    EXPECT_DOUBLE_EQ(ui::Val(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ValTest,
                         ::testing::Values(ValCase{"12abc", 12}, ValCase{"  -3.5x", -3.5}, ValCase{"", 0},
                                           ValCase{"abc", 0}, ValCase{"&H1F", 31}, ValCase{"&HFFFF", -1},
                                           ValCase{"&O17", 15}, ValCase{"1 2 3", 123}, ValCase{"1.2.3", 1.2},
                                           ValCase{"1e3", 1000}, ValCase{".5", 0.5}, ValCase{"1,234", 1}));

struct StrCase {
    double number;
    const char* expected;
};

class StrTest : public ::testing::TestWithParam<StrCase> {};

TEST_P(StrTest, LeavesRoomForTheSign) {
    EXPECT_EQ(ui::Str(GetParam().number), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, StrTest,
                         ::testing::Values(StrCase{12, " 12"}, StrCase{-12, "-12"}, StrCase{0, " 0"},
                                           StrCase{0.5, " .5"}, StrCase{-0.5, "-.5"}, StrCase{1e16, " 1E+16"},
                                           StrCase{1.25, " 1.25"}));

TEST(Str, IntegersAndMoney) {
    EXPECT_EQ(ui::Str(qint64(1234567890123)), " 1234567890123");
    EXPECT_EQ(ui::Str(db::Decimal::fromUnits(15000)), " 1.5");
}

TEST(Trim, BlanksOnlyNotTabs) {
    EXPECT_EQ(ui::Trim("  a b  "), "a b");
    EXPECT_EQ(ui::LTrim("  a "), "a ");
    EXPECT_EQ(ui::RTrim(" a  "), " a");
    EXPECT_EQ(ui::Trim("\tA\t"), "\tA\t");
}

TEST(Substrings, OneBasedAndForgiving) {
    EXPECT_EQ(ui::Left("ABCDE", 2), "AB");
    EXPECT_EQ(ui::Left("AB", 9), "AB");
    EXPECT_EQ(ui::Right("ABCDE", 2), "DE");
    EXPECT_EQ(ui::Mid("ABCDE", 2, 3), "BCD");
    EXPECT_EQ(ui::Mid("ABCDE", 4), "DE");
    EXPECT_EQ(ui::Mid("ABC", 9), "");
    EXPECT_THROW(ui::Mid("ABC", 0), ui::VbError);
    EXPECT_THROW(ui::Left("ABC", -1), ui::VbError);
    EXPECT_EQ(ui::InStr("ABCABC", "C", 4), 6);
    EXPECT_EQ(ui::InStr("ABC", "X"), 0);
    EXPECT_EQ(ui::Len("ABC"), 3);
    EXPECT_EQ(ui::UCase("abC"), "ABC");
}

TEST(Nz, NullReadsAsEmptyText) {
    EXPECT_EQ(ui::Nz(db::Value()), "");
    EXPECT_EQ(ui::Nz(db::Value(), "0"), "0");
    EXPECT_EQ(ui::Nz(db::Value(qint64(5))), "5");
    EXPECT_EQ(ui::Nz(db::Value("")), "");
}

struct NumericCase {
    const char* text;
    bool numeric;
};

class IsNumericTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(IsNumericTest, AsVbDecides) {
    EXPECT_EQ(ui::IsNumeric(GetParam().text), GetParam().numeric) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, IsNumericTest,
                         ::testing::Values(NumericCase{"12", true}, NumericCase{" -3.5 ", true},
                                           NumericCase{"1,234.50", true}, NumericCase{"1e5", true},
                                           NumericCase{".5", true}, NumericCase{"&H1F", true},
                                           NumericCase{"", false}, NumericCase{"   ", false},
                                           NumericCase{"12abc", false}, NumericCase{"-", false},
                                           NumericCase{".", false}, NumericCase{"1.2.3", false},
                                           NumericCase{"&HZZ", false}));

TEST(IsNumeric, Values) {
    EXPECT_FALSE(ui::IsNumeric(db::Value()));
    EXPECT_TRUE(ui::IsNumeric(db::Value(qint64(1))));
    EXPECT_FALSE(ui::IsNumeric(db::Value(QDateTime(QDate(2026, 1, 1), QTime(0, 0)))));
    EXPECT_TRUE(ui::IsNumeric(db::Value(" 42 ")));
}

struct CIntCase {
    double number;
    int expected;
};

class CIntTest : public ::testing::TestWithParam<CIntCase> {};

TEST_P(CIntTest, RoundsHalfToEven) {
    EXPECT_EQ(ui::CInt(GetParam().number), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, CIntTest,
                         ::testing::Values(CIntCase{2.5, 2}, CIntCase{3.5, 4}, CIntCase{-2.5, -2},
                                           CIntCase{2.6, 3}, CIntCase{0.5, 0}, CIntCase{32767.4, 32767},
                                           CIntCase{-32768, -32768}));

TEST(Conversions, OverflowAndMismatchAreVbErrors) {
    EXPECT_THROW(ui::CInt(32767.5), ui::VbError);  // rounds to 32768
    EXPECT_THROW(ui::CInt(-32768.6), ui::VbError);
    EXPECT_THROW(ui::CLng(2147483648.0), ui::VbError);
    EXPECT_EQ(ui::CLng(2147483647.0), 2147483647);
    try {
        ui::CInt(QStringLiteral("abc"));
        FAIL();
    } catch (const ui::VbError& e) {
        EXPECT_EQ(e.number(), 13);
    }
    try {
        ui::CDbl(db::Value());
        FAIL();
    } catch (const ui::VbError& e) {
        EXPECT_EQ(e.number(), 94);
    }
    EXPECT_EQ(ui::CInt(QStringLiteral(" 1,234 ")), 1234);
    EXPECT_DOUBLE_EQ(ui::CDbl(QStringLiteral("-1.5")), -1.5);
    EXPECT_EQ(ui::CCur(QStringLiteral("1,234.5")), db::Decimal::fromUnits(12345000));
    EXPECT_EQ(ui::CInt(db::Value(true)), -1);
}

}  // namespace
