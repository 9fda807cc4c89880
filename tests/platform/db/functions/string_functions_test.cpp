/*
 * Checks the string functions on ordinary text, accented letters, extreme counts and broken UTF-8.
 * The tables share three rules: positions and lengths count characters and start at 1, searching
 * ignores case beyond ASCII too, and built-up results stop at 8000 characters. Cases wrap a result
 * in brackets where blanks matter and in hex() where its bytes are not valid text.
 */
#include "tsql_db.h"

#include <gtest/gtest.h>

using testing_tsql::Case;
using testing_tsql::expectCases;

// tsql_len leaves out trailing blanks but counts leading ones. Too long a count returns the whole
// text, a fraction is cut so that 1.9 takes one character, and a negative count is an error.
TEST(TsqlStrings, LengthAndPiecesCountCharactersNotBytes) {
    expectCases({
        {"SELECT tsql_len('abc  ')", "3"},
        {"SELECT tsql_len('  abc')", "5"},
        {"SELECT tsql_len('')", "0"},
        {"SELECT tsql_len('Ñandú')", "5"},
        {"SELECT tsql_len(12.5)", "4"},
        {"SELECT tsql_left('Ñandú', 2)", "Ña"},
        {"SELECT tsql_left('abc', 10)", "abc"},
        {"SELECT tsql_left('abc', 0)", ""},
        {"SELECT tsql_left('abc', 1.9)", "a"},
        {"SELECT tsql_left('abc', -1)", "error: Invalid length parameter passed to the left function."},
        {"SELECT tsql_right('Ñandú', 2)", "dú"},
        {"SELECT tsql_right('abc', 5)", "abc"},
        {"SELECT tsql_right('abc', -1)", "error: Invalid length parameter passed to the right function."},
        {"SELECT tsql_left(12345, 2)", "12"},
    });
}

// The length is measured from the given start even when that lies before the text. Start 0 with
// length 3 covers positions 0, 1 and 2, of which 1 and 2 exist, giving "ab". With both numbers at
// the 64-bit maximum, start plus length would overflow, yet the answer must be empty.
TEST(TsqlStrings, SubstringCountsAStartBeforeOneAgainstTheLength) {
    expectCases({
        {"SELECT tsql_substring('abcdef', 2, 3)", "bcd"},
        {"SELECT tsql_substring('abcdef', 0, 3)", "ab"},
        {"SELECT tsql_substring('abcdef', -1, 3)", "a"},
        {"SELECT tsql_substring('abcdef', -5, 3)", ""},
        {"SELECT tsql_substring('abcdef', 5, 100)", "ef"},
        {"SELECT tsql_substring('abcdef', 7, 1)", ""},
        {"SELECT tsql_substring('abc', 1, 0)", ""},
        {"SELECT tsql_substring('abc', 1, -1)",
         "error: Invalid length parameter passed to the substring function."},
        {"SELECT tsql_substring('Ñandú', 4, 2)", "dú"},
        {"SELECT tsql_substring('abc', 9223372036854775807, 9223372036854775807)", ""},
        {"SELECT tsql_substring(NULL, 1, 1)", "NULL"},
        {"SELECT tsql_substring('abc', NULL, 1)", "NULL"},
    });
}

// The result is a position in the whole text, not one relative to the start argument: searching
// 'abcabc' from 3 finds b at 5. Empty search text is not found and gives 0.
TEST(TsqlStrings, CharindexIgnoresCaseAndCountsFromStart) {
    expectCases({
        {"SELECT tsql_charindex('B', 'abcabc')", "2"},
        {"SELECT tsql_charindex('b', 'abcabc', 3)", "5"},
        {"SELECT tsql_charindex('b', 'abcabc', 0)", "2"},
        {"SELECT tsql_charindex('b', 'abcabc', 99)", "0"},
        {"SELECT tsql_charindex('x', 'abc')", "0"},
        {"SELECT tsql_charindex('', 'abc')", "0"},
        {"SELECT tsql_charindex('DÚ', 'Ñandú')", "4"},
        {"SELECT tsql_charindex('a', 'Ñandú', 3)", "0"},
        {"SELECT tsql_charindex(NULL, 'abc')", "NULL"},
    });
}

// Matches are taken from the left and do not overlap, so 'aaa' gives "b" for the first two letters
// and keeps the last. Empty search text changes nothing. The last case would grow to 32000
// characters and is cut to 8000.
TEST(TsqlStrings, ReplaceFindsWithoutRegardToCase) {
    expectCases({
        {"SELECT tsql_replace('Abc abc ABC', 'abc', 'x')", "x x x"},
        {"SELECT tsql_replace('aaa', 'aa', 'b')", "ba"},
        {"SELECT tsql_replace('abc', '', 'x')", "abc"},
        {"SELECT tsql_replace('abc', 'b', '')", "ac"},
        {"SELECT tsql_replace('Ñandú Ñandú', 'ÑAN', 'x')", "xdú xdú"},
        {"SELECT tsql_replace('abc', NULL, 'x')", "NULL"},
        {"SELECT length(tsql_replace(tsql_replicate('a', 8000), 'a', 'bbbb'))", "8000"},
    });
}

// The limit has to apply before the text is built, as two billion blanks would need about 2 GB. It
// may split a copy: 'abc' fits 2666 times, and two more letters fill the 8000. A negative count
// gives NULL, while zero gives empty text.
TEST(TsqlStrings, SpaceAndReplicateStopAtTheVarcharLimit) {
    expectCases({
        {"SELECT '[' || tsql_space(3) || ']'", "[   ]"},
        {"SELECT tsql_space(0)", ""},
        {"SELECT tsql_space(-1)", "NULL"},
        {"SELECT length(tsql_space(2000000000))", "8000"},
        {"SELECT tsql_replicate('ab', 3)", "ababab"},
        {"SELECT tsql_replicate('ab', 0)", ""},
        {"SELECT tsql_replicate('ab', -2)", "NULL"},
        {"SELECT length(tsql_replicate('abc', 9000000000))", "8000"},
        {"SELECT tsql_len(tsql_replicate('ñ', 10000))", "8000"},
        {"SELECT tsql_replicate('', 5)", ""},
        {"SELECT tsql_replicate('0', 3) || '7'", "0007"},
    });
}

// SQLite's built-in upper and lower change only ASCII letters by default, so the accented cases
// need the functions' own folding. Trimming removes blanks but leaves a tab in place.
TEST(TsqlStrings, CaseAndTrimming) {
    expectCases({
        {"SELECT tsql_upper('abc Ñandú')", "ABC ÑANDÚ"},
        {"SELECT tsql_lower('ABC ÑANDÚ')", "abc ñandú"},
        {"SELECT tsql_upper(NULL)", "NULL"},
        {"SELECT '[' || tsql_ltrim('  a b  ') || ']'", "[a b  ]"},
        {"SELECT '[' || tsql_rtrim('  a b  ') || ']'", "[  a b]"},
        {"SELECT '[' || tsql_rtrim('a' || char(9)) || ']'", "[a\t]"},  // blanks only
        {"SELECT tsql_rtrim('   ')", ""},
    });
}

// A stray byte and the continuation bytes after it count as one character: ff 80 is one and 41 the
// second. Likewise 80 80 80 is character 1, so the substring from 2 gives 41. Broken bytes pass
// through unchanged.
TEST(TsqlStrings, InvalidUtf8NeverBreaksTheFunctions) {
    expectCases({
        {"SELECT tsql_len(CAST(x'ff8041' AS TEXT))", "2"},
        {"SELECT hex(tsql_left(CAST(x'c3' AS TEXT), 5))", "C3"},
        {"SELECT hex(tsql_substring(CAST(x'80808041' AS TEXT), 2, 1))", "41"},
        {"SELECT tsql_charindex('A', CAST(x'ff41' AS TEXT))", "2"},
        {"SELECT CAST(x'ff41' AS TEXT) = CAST(x'ff61' AS TEXT) COLLATE TSQL", "1"},
    });
}
