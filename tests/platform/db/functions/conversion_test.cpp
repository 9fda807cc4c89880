/*
 * Runs tables of SQL calls to tsql_convert, tsql_isnumeric and tsql_str, and compares each answer
 * as text. A case pairs a statement with the text it should give; expectCases passes the statement
 * to TsqlDb::eval, which gives back the first column, "NULL" or "error: " plus the SQLite message.
 * Failures therefore sit in the same tables as values, and their wording is part of what is
 * checked. The statements use literals and no tables, so a case does not depend on the ones before
 * it.
 */
#include "tsql_db.h"

#include <gtest/gtest.h>

using testing_tsql::Case;
using testing_tsql::expectCases;

// The style picks the layout first and the target length cuts the result afterwards. Style 121
// writes 2026-12-01 13:05:09.000, and varchar(10) keeps its first ten characters, 2026-12-01.
// Without a style the layout is that of style 0.
TEST(TsqlConvert, DatetimeToTextByStyleAndLength) {
    // Only text in the stored form, yyyy-MM-dd HH:mm:ss.zzz, counts as a datetime here.
    // '12/01/2026 13:00' is plain text, so its 12/01/2026 comes from the cut to ten characters and
    // not from style 101.
    expectCases({
        {"SELECT tsql_convert('varchar(10)', '2026-12-01 13:05:09.000', 101)", "12/01/2026"},
        {"SELECT tsql_convert('varchar(10)', '2026-12-01 13:05:09.000', 103)", "01/12/2026"},
        {"SELECT tsql_convert('varchar(10)', '2026-12-01 13:05:09.000', 121)", "2026-12-01"},
        {"SELECT tsql_convert('varchar(8)', '2026-12-01 13:05:09.000', 108)", "13:05:09"},
        {"SELECT tsql_convert('varchar(8)', '2026-12-01 13:05:09.000', 112)", "20261201"},
        {"SELECT tsql_convert('varchar', '2026-12-01 13:05:09.000')", "Dec  1 2026  1:05PM"},
        {"SELECT tsql_convert('varchar(30)', '2026-12-01 13:05:09.000', 0)", "Dec  1 2026  1:05PM"},
        {"SELECT tsql_convert('char(10)', '2026-12-01 13:05:09.000', 110)", "12-01-2026"},
        {"SELECT tsql_convert('varchar(10)', '2026-12-01 13:05:09.000', 131)",
         "error: 131 is not a valid style number when converting from datetime to a character string."},
        // A text that is not a stored datetime ignores the style.
        {"SELECT tsql_convert('varchar(10)', '12/01/2026 13:00', 101)", "12/01/2026"},
        {"SELECT tsql_convert('varchar(10)', NULL, 101)", "NULL"},
    });
}

// A varchar without a length holds 30 characters, so 40 x's come back as 30, while varchar(max)
// keeps them all. Lengths count characters and not bytes: nvarchar(2) keeps 'Ña' although Ñ takes
// two bytes in UTF-8. The brackets around the char(5) case make the padding blanks visible.
TEST(TsqlConvert, TextTargetsCutOrPad) {
    // A number that does not fit is not cut like text, since a shortened number would be a wrong
    // one: 42 in varchar(1) gives "*", and 12.5 in varchar(2) gives an overflow error. Style 1
    // groups thousands and keeps two decimals, style 2 keeps four without grouping. Type names may
    // vary in case and hold blanks, as in 'VarChar ( 4 )'.
    expectCases({
        {"SELECT tsql_convert('varchar(3)', 'abcdef')", "abc"},
        {"SELECT tsql_convert('varchar', '" + std::string(40, 'x') + "')", std::string(30, 'x')},
        {"SELECT tsql_convert('varchar(max)', '" + std::string(40, 'x') + "')", std::string(40, 'x')},
        {"SELECT tsql_convert('nvarchar(2)', 'Ñandú')", "Ña"},
        {"SELECT '[' || tsql_convert('char(5)', 'ab') || ']'", "[ab   ]"},
        {"SELECT tsql_convert('varchar(10)', 42)", "42"},
        {"SELECT tsql_convert('varchar(10)', 12.5)", "12.5"},
        {"SELECT tsql_convert('varchar(10)', 0.1 + 0.2)", "0.3"},
        {"SELECT tsql_convert('varchar(1)', 42)", "*"},
        {"SELECT tsql_convert('varchar(2)', 12.5)",
         "error: Arithmetic overflow error converting numeric to data type varchar."},
        {"SELECT tsql_convert('varchar(20)', 1234567.891, 1)", "1,234,567.89"},
        {"SELECT tsql_convert('varchar(20)', -1234.5, 1)", "-1,234.50"},
        {"SELECT tsql_convert('varchar(20)', 12.5, 2)", "12.5000"},
        {"SELECT tsql_convert('VarChar ( 4 )', 'abcdef')", "abcd"},
        {"SELECT tsql_convert('blob(4)', 'abcdef')", "error: Type blob(4) is not a defined system type."},
    });
}

// Numbers lose their fraction toward zero, so -12.9 becomes -12 and not -13. Text is stricter:
// '12.5' is refused, though outer blanks are accepted and empty text is 0. The range check follows
// the target type, so 3000000000 overflows int but fits bigint, and tinyint refuses -1 because it
// starts at 0.
TEST(TsqlConvert, WholeNumbersTruncateAndCheckTheirRange) {
    // A stored datetime becomes its count of days since 1900-01-01, rounded and not truncated:
    // 2026-12-01 is day 46355, and from noon on it gives 46356. The typeof case is needed because
    // eval returns text, where the integer 42 and the string '42' look the same.
    expectCases({
        {"SELECT tsql_convert('int', '42')", "42"},
        {"SELECT tsql_convert('int', ' -42 ')", "-42"},
        {"SELECT tsql_convert('int', '')", "0"},
        {"SELECT tsql_convert('int', 12.9)", "12"},
        {"SELECT tsql_convert('int', -12.9)", "-12"},
        {"SELECT tsql_convert('int', '12.5')",
         "error: Conversion failed when converting the varchar value '12.5' to data type int."},
        {"SELECT tsql_convert('int', 'abc')",
         "error: Conversion failed when converting the varchar value 'abc' to data type int."},
        {"SELECT tsql_convert('int', '99999999999')",
         "error: The conversion of the varchar value '99999999999' overflowed an int column."},
        {"SELECT tsql_convert('int', 3000000000)",
         "error: Arithmetic overflow error converting expression to data type int."},
        {"SELECT tsql_convert('bigint', 3000000000)", "3000000000"},
        {"SELECT tsql_convert('bigint', 'x')", "error: Error converting data type varchar to bigint."},
        {"SELECT tsql_convert('smallint', 40000)",
         "error: Arithmetic overflow error converting expression to data type smallint."},
        {"SELECT tsql_convert('tinyint', -1)",
         "error: Arithmetic overflow error converting expression to data type tinyint."},
        {"SELECT tsql_convert('int', '2026-12-01 11:59:59.997')", "46355"},
        {"SELECT tsql_convert('int', '2026-12-01 12:00:00.000')", "46356"},  // rounds at noon
        {"SELECT typeof(tsql_convert('int', '42'))", "integer"},
    });
}

// A nonzero number becomes 1, so 7 gives 1 and not an overflow. Among words, true and false are
// read in either case, while 'yes' is an error.
TEST(TsqlConvert, BitReadsTrueFalseAndNumbers) {
    expectCases({
        {"SELECT tsql_convert('bit', 'true')", "1"},
        {"SELECT tsql_convert('bit', 'FALSE')", "0"},
        {"SELECT tsql_convert('bit', '0')", "0"},
        {"SELECT tsql_convert('bit', 7)", "1"},
        {"SELECT tsql_convert('bit', 0.0)", "0"},
        {"SELECT tsql_convert('bit', 'yes')",
         "error: Conversion failed when converting the varchar value 'yes' to data type bit."},
    });
}

// Ties move away from zero on both sides, so 2.675 gives 2.68 and -2.675 gives -2.68. The double
// nearest to 2.675 lies slightly below it, so rounding the raw binary value would give 2.67; the
// tie has to be judged on the decimal digits.
TEST(TsqlConvert, MoneyAndDecimalRoundHalfAwayFromZero) {
    // A bare decimal has scale 0, so 2.5 becomes 3, and a scale of 0 yields an SQLite integer
    // while money stays real even for 5. In decimal(4,2) two of the four digits follow the point,
    // which leaves 99.99 as the largest value and makes 123.4 overflow. Exponent text is accepted
    // for float but refused for decimal. Unlike int, float keeps the time of day: noon is .5.
    expectCases({
        {"SELECT tsql_convert('money', 2.34565)", "2.3457"},
        {"SELECT tsql_convert('money', -2.34565)", "-2.3457"},
        {"SELECT tsql_convert('money', '$1,234.5')", "1234.5"},
        {"SELECT tsql_convert('money', '')", "0.0"},
        {"SELECT typeof(tsql_convert('money', 5))", "real"},
        {"SELECT tsql_convert('money', 'ten')",
         "error: Cannot convert a char value to money. The char value has incorrect syntax."},
        {"SELECT tsql_convert('decimal(18,2)', 2.675)", "2.68"},
        {"SELECT tsql_convert('decimal(18,2)', -2.675)", "-2.68"},
        {"SELECT tsql_convert('numeric(10,4)', '1.23456')", "1.2346"},
        {"SELECT tsql_convert('decimal', 2.5)", "3"},
        {"SELECT typeof(tsql_convert('decimal(10,0)', 2.5))", "integer"},
        {"SELECT tsql_convert('decimal(4,2)', 123.4)",
         "error: Arithmetic overflow error converting float to data type numeric."},
        {"SELECT tsql_convert('decimal(18,2)', '1e5')",
         "error: Error converting data type varchar to numeric."},
        {"SELECT tsql_convert('float', '1e3')", "1000.0"},
        {"SELECT tsql_convert('float', ' -.5 ')", "-0.5"},
        {"SELECT tsql_convert('float', 'abc')", "error: Error converting data type varchar to float."},
        {"SELECT tsql_convert('float', '2026-12-01 12:00:00.000')", "46355.5"},
    });
}

// A number is read as days since 1900-01-01 with the fraction as time of day: 2.25 is two days and
// six hours, hence 1900-01-03 06:00. Negative counts go back before that day, and empty text
// counts as day 0.
TEST(TsqlConvert, DatetimeTargets) {
    // smalldatetime rounds to the minute, so 29.998 seconds drop and 30 seconds carry 13:05 to
    // 13:06. A date target keeps the full datetime text with a zero time.
    expectCases({
        {"SELECT tsql_convert('datetime', '12/01/2026 3:04 PM')", "2026-12-01 15:04:00.000"},
        {"SELECT tsql_convert('datetime', 0)", "1900-01-01 00:00:00.000"},
        {"SELECT tsql_convert('datetime', -1)", "1899-12-31 00:00:00.000"},
        {"SELECT tsql_convert('datetime', 2.25)", "1900-01-03 06:00:00.000"},
        {"SELECT tsql_convert('datetime', '')", "1900-01-01 00:00:00.000"},
        {"SELECT tsql_convert('datetime', 1e10)",
         "error: Arithmetic overflow error converting expression to data type datetime."},
        {"SELECT tsql_convert('smalldatetime', '2026-12-01 13:05:29.998')", "2026-12-01 13:05:00.000"},
        {"SELECT tsql_convert('smalldatetime', '2026-12-01 13:05:30')", "2026-12-01 13:06:00.000"},
        {"SELECT tsql_convert('smalldatetime', '2080-01-01')",
         "error: The conversion of a varchar data type to a smalldatetime data type resulted in an "
         "out-of-range value."},
        {"SELECT tsql_convert('date', '2026-12-01 13:05:09.000')", "2026-12-01 00:00:00.000"},
        {"SELECT tsql_convert('datetime', 'never')",
         "error: Conversion failed when converting date and/or time from character string."},
    });
}

// The answer is 1 or 0 even for NULL, which gives 0 and not NULL. A lone '.' or '-' counts as
// numeric without a digit, but '1e' does not because its exponent is empty. A 1 is therefore no
// promise that a conversion to int will succeed.
TEST(TsqlNumericChecks, IsnumericKeepsTheServersQuirks) {
    expectCases({
        {"SELECT tsql_isnumeric('12')", "1"},
        {"SELECT tsql_isnumeric(' -12.5 ')", "1"},
        {"SELECT tsql_isnumeric('1,234.5')", "1"},
        {"SELECT tsql_isnumeric('$12')", "1"},
        {"SELECT tsql_isnumeric('1e5')", "1"},
        {"SELECT tsql_isnumeric('1e')", "0"},
        {"SELECT tsql_isnumeric('.')", "1"},
        {"SELECT tsql_isnumeric('-')", "1"},
        {"SELECT tsql_isnumeric('')", "0"},
        {"SELECT tsql_isnumeric('12a')", "0"},
        {"SELECT tsql_isnumeric(12)", "1"},
        {"SELECT tsql_isnumeric(NULL)", "0"},
    });
}

// The width defaults to 10 and the decimals to 0, so 12.5 becomes 13 behind eight blanks. If the
// text is too wide, decimals go first: 123.45 fits width 5 as 123.5 and width 4 as " 123".
TEST(TsqlStr, RightAlignsAndGivesUpDecimalsBeforeDigits) {
    // When the whole digits themselves do not fit, the width is filled with stars, so 12345 in
    // width 3 gives "***". Text is first read as a float, so '2.5' rounds to 3 and 'x' fails with
    // the float message.
    expectCases({
        {"SELECT '[' || tsql_str(12.5) || ']'", "[        13]"},
        {"SELECT '[' || tsql_str(-12.5, 6) || ']'", "[   -13]"},
        {"SELECT '[' || tsql_str(3.14159, 6, 2) || ']'", "[  3.14]"},
        {"SELECT tsql_str(123.45, 5, 2)", "123.5"},
        {"SELECT tsql_str(123.45, 4, 2)", " 123"},
        {"SELECT tsql_str(12345, 3)", "***"},
        {"SELECT tsql_str(1, 0)", "NULL"},
        {"SELECT tsql_str(NULL)", "NULL"},
        {"SELECT tsql_str('2.5', 3)", "  3"},
        {"SELECT tsql_str('x')", "error: Error converting data type varchar to float."},
    });
}
