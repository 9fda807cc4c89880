#include "tsql_db.h"

#include <gtest/gtest.h>

using testing_tsql::Case;
using testing_tsql::expectCases;

TEST(TsqlAdd, ChoosesBetweenSumConcatenationAndDateByTheOperandsTypes) {
    expectCases({
        {"SELECT tsql_add('ab', 'cd')", "abcd"},
        {"SELECT tsql_add('12', '3')", "123"},
        {"SELECT '[' || tsql_add('', '') || ']'", "[]"},
        {"SELECT tsql_add(tsql_add('YBAÑEZ', ', '), 'JOSÉ')", "YBAÑEZ, JOSÉ"},
        {"SELECT typeof(tsql_add('', ''))", "text"},
        {"SELECT tsql_add(NULL, 'a')", "NULL"},
        {"SELECT tsql_add(12, 3)", "15"},
        {"SELECT typeof(tsql_add(12, 3))", "integer"},
        {"SELECT tsql_add(1.5, 2)", "3.5"},
        {"SELECT tsql_add('12', 3)", "15"},
        {"SELECT tsql_add(3, ' 12 ')", "15"},
        {"SELECT tsql_add('1.5', 2.25)", "3.75"},
        {"SELECT tsql_add('x', 1)",
         "error: Conversion failed when converting the varchar value 'x' to data type int."},
        {"SELECT tsql_add('1.5', 1)",
         "error: Conversion failed when converting the varchar value '1.5' to data type int."},
        {"SELECT tsql_add('x', 1.5)", "error: Error converting data type varchar to numeric."},
        {"SELECT tsql_add('2026-12-01 13:05:09.000', 1)", "2026-12-02 13:05:09.000"},
        {"SELECT tsql_add(-1, '2026-12-01 13:05:09.000')", "2026-11-30 13:05:09.000"},
        {"SELECT tsql_add('2026-12-01 00:00:00.000', 0.25)", "2026-12-01 06:00:00.000"},
        {"SELECT tsql_add('2026-12-01 00:00:00.000', ' 17:00')", "2026-12-01 00:00:00.000 17:00"},
        {"SELECT tsql_add('9999-12-31 00:00:00.000', 1)",
         "error: Arithmetic overflow error converting expression to data type datetime."},
        {"SELECT tsql_add('2026-12-01 00:00:00.000', 1e300)",
         "error: Arithmetic overflow error converting expression to data type datetime."},
        {"SELECT tsql_add(9223372036854775807, 1)",
         "error: Arithmetic overflow error converting expression to data type bigint."},
    });
}

TEST(TsqlSub, SubtractsNumbersAndDates) {
    expectCases({
        {"SELECT tsql_sub(10, 3)", "7"},
        {"SELECT tsql_sub(10, 2.5)", "7.5"},
        {"SELECT tsql_sub('10', 3)", "7"},
        {"SELECT tsql_sub('2026-12-01 13:05:09.000', 1)", "2026-11-30 13:05:09.000"},
        {"SELECT tsql_sub('2026-12-02 12:00:00.000', '2026-12-01 00:00:00.000')", "1.5"},
        {"SELECT tsql_sub('2026-12-02 00:00:00.000', '12/01/2026')", "1.0"},
        {"SELECT tsql_sub('2026-12-02 00:00:00.000', 'soon')",
         "error: Conversion failed when converting date and/or time from character string."},
        {"SELECT tsql_sub('b', 'a')", "error: Operand data type varchar is invalid for subtract operator."},
        {"SELECT tsql_sub(-9223372036854775807, 2)",
         "error: Arithmetic overflow error converting expression to data type bigint."},
        {"SELECT tsql_sub(1e300, '2026-12-02 00:00:00.000')",
         "error: Arithmetic overflow error converting expression to data type datetime."},
        {"SELECT tsql_sub(-1e300, '2026-12-02 00:00:00.000')",
         "error: Arithmetic overflow error converting expression to data type datetime."},
    });
}

TEST(TsqlNonZero, ADivisorOfZeroIsRefusedAndAnyOtherPassesUnchanged) {
    expectCases({
        {"SELECT 7 / tsql_nonzero(2)", "3"},
        {"SELECT 7.0 / tsql_nonzero('2')", "3.5"},
        {"SELECT tsql_nonzero(NULL)", "NULL"},
        {"SELECT 1 / tsql_nonzero(0)", "error: Divide by zero error encountered."},
        {"SELECT 1 / tsql_nonzero(0.0)", "error: Divide by zero error encountered."},
        {"SELECT 1 % tsql_nonzero('0')", "error: Divide by zero error encountered."},
    });
}

TEST(TsqlCompare, ComparesDatesNumbersAndTextsEachByTheirOwnRules) {
    expectCases({
        {"SELECT tsql_compare('2026-12-01 17:00:00.000', '12/01/2026 13:00')", "1"},
        {"SELECT tsql_compare('12/01/2026 17:00:00', '2026-12-01 17:00:00.000')", "0"},
        {"SELECT tsql_compare('01/02/2027', '2026-12-31 00:00:00.000')", "1"},  // not as texts
        {"SELECT tsql_compare('2026-12-01 00:00:00.000', 46355)", "0"},
        {"SELECT tsql_compare('2026-12-01 00:00:00.000', 'zzz')", "-1"},  // no date: texts
        {"SELECT tsql_compare(2, 10)", "-1"},
        {"SELECT tsql_compare(2.5, 2)", "1"},
        {"SELECT tsql_compare('10', 9)", "1"},  // numeric, not '10' < '9'
        {"SELECT tsql_compare('abc', 1)",
         "error: Conversion failed when converting the varchar value 'abc' to data type int."},
        {"SELECT tsql_compare('abc', 'ABC  ')", "0"},
        {"SELECT tsql_compare('10', '9')", "-1"},
        {"SELECT tsql_compare(NULL, 1)", "NULL"},
        {"SELECT tsql_compare('a', NULL)", "NULL"},
    });
}

TEST(TsqlRound, RoundsHalfAwayFromZeroAndKeepsIntegersIntegers) {
    expectCases({
        {"SELECT tsql_round(2.5, 0)", "3.0"},
        {"SELECT tsql_round(-2.5, 0)", "-3.0"},
        {"SELECT tsql_round(2.675, 2)", "2.68"},  // as written, not as the binary double
        {"SELECT tsql_round(1.005, 2)", "1.01"},
        {"SELECT tsql_round(123.456, -1)", "120.0"},
        {"SELECT tsql_round(0.5, -1)", "0.0"},
        {"SELECT tsql_round(999.5, 0)", "1000.0"},
        {"SELECT tsql_round(2.678, 2, 1)", "2.67"},
        {"SELECT tsql_round(-2.678, 2, 1)", "-2.67"},
        {"SELECT tsql_round(1250, -2)", "1300"},
        {"SELECT tsql_round(-1250, -2)", "-1300"},
        {"SELECT tsql_round(1249, -2)", "1200"},
        {"SELECT tsql_round(1299, -2, 1)", "1200"},
        {"SELECT tsql_round(15, 2)", "15"},
        {"SELECT typeof(tsql_round(15, -1))", "integer"},
        {"SELECT tsql_round(123, -30)", "0"},
        {"SELECT tsql_round(1.5, 1000)", "1.5"},
        {"SELECT tsql_round('2.5', 0)", "3.0"},
        {"SELECT tsql_round(NULL, 0)", "NULL"},
        {"SELECT tsql_round(2.5, NULL)", "NULL"},
        {"SELECT tsql_round(9223372036854775807, -1)",
         "error: Arithmetic overflow error converting expression to data type bigint."},
    });
}

TEST(TsqlMath, AbsCeilingFloor) {
    expectCases({
        {"SELECT tsql_abs(-5)", "5"},
        {"SELECT tsql_abs(-5.5)", "5.5"},
        {"SELECT tsql_abs('-2')", "2.0"},
        {"SELECT tsql_abs(-9223372036854775808)",
         "error: Arithmetic overflow error converting expression to data type bigint."},
        {"SELECT tsql_ceiling(1.1)", "2.0"},
        {"SELECT tsql_ceiling(-1.1)", "-1.0"},
        {"SELECT tsql_floor(-1.1)", "-2.0"},
        {"SELECT tsql_floor(7)", "7"},
        {"SELECT tsql_floor(NULL)", "NULL"},
    });
}

TEST(TsqlNulls, EveryFunctionGivesNullForNull) {
    for (const char* call :
         {"tsql_len(NULL)", "tsql_left(NULL, 1)", "tsql_right('a', NULL)", "tsql_upper(NULL)",
          "tsql_lower(NULL)", "tsql_ltrim(NULL)", "tsql_rtrim(NULL)", "tsql_replicate(NULL, 2)",
          "tsql_space(NULL)", "tsql_add(NULL, 'a')", "tsql_sub(1, NULL)", "tsql_abs(NULL)",
          "tsql_ceiling(NULL)", "tsql_convert('int', NULL)", "tsql_convert(NULL, 1)",
          "tsql_datename('mm', NULL)", "tsql_datediff('dd', '2026-12-01', NULL)",
          "tsql_datepart(NULL, '2026-12-01')", "tsql_str(1, NULL)"}) {
        testing_tsql::TsqlDb db;
        EXPECT_EQ(db.eval(std::string("SELECT ") + call), "NULL") << call;
    }
}
