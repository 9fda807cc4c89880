#include "tsql_db.h"

#include <gtest/gtest.h>

using testing_tsql::Case;
using testing_tsql::expectCases;
using testing_tsql::TsqlDb;

TEST(TsqlCollation, EqualityIgnoresCaseAndTrailingBlanksOnly) {
    expectCases({
        {"SELECT 'ABC ' = 'abc' COLLATE TSQL", "1"},
        {"SELECT 'abc' = 'ABC   ' COLLATE TSQL", "1"},
        {"SELECT ' abc' = 'abc' COLLATE TSQL", "0"},            // leading blanks count
        {"SELECT 'abc' || char(9) = 'abc' COLLATE TSQL", "0"},  // only the space is a blank
        {"SELECT '' = '   ' COLLATE TSQL", "1"},
        {"SELECT 'ÄRZTIN' = 'ärztin' COLLATE TSQL", "1"},
        {"SELECT 'Straße' = 'STRASSE' COLLATE TSQL", "0"},  // simple folding, as the server's collation
        {"SELECT 'abc' < 'ABD' COLLATE TSQL", "1"},
        {"SELECT 'Zeta' > 'alpha' COLLATE TSQL", "1"},
    });
}

TEST(TsqlCollation, ComparesAsIfTheShorterTextWerePaddedWithBlanks) {
    // 'abc' is 'abc ' padded: a tab (below the blank) sorts before, a letter after.
    expectCases({
        {"SELECT 'abc' || char(9) < 'abc' COLLATE TSQL", "1"},
        {"SELECT 'abc' < 'abcd' COLLATE TSQL", "1"},
        {"SELECT 'ab c' > 'ab' COLLATE TSQL", "1"},
        {"SELECT 'Ébc' || char(9) < 'ébc' COLLATE TSQL", "1"},  // the same through the Unicode path
    });
}

TEST(TsqlCollation, LongKeysCompareByTheSameRulesBeyondTheirSharedBeginning) {
    // Keys longer than eight bytes: a shared beginning is passed in blocks.
    expectCases({
        {"SELECT '0000012345' = '0000012345  ' COLLATE TSQL", "1"},
        {"SELECT '0000012345' < '0000012346' COLLATE TSQL", "1"},
        {"SELECT '000001234' < '0000012340' COLLATE TSQL", "1"},
        {"SELECT 'ABCDEFGHIJKL' = 'abcdefghijkl' COLLATE TSQL", "1"},
        {"SELECT 'abcdefgHIJ' = 'ABCDEFGhij' COLLATE TSQL", "1"},
        {"SELECT 'abcdefghZ' > 'ABCDEFGHIa' COLLATE TSQL", "1"},
        {"SELECT 'abcdefgh' || char(9) < 'abcdefgh' COLLATE TSQL", "1"},
        {"SELECT 'MONTEMAYORÉ' = 'montemayoré' COLLATE TSQL", "1"},
        {"SELECT 'montemayoré' < 'MONTEMAYORF' COLLATE TSQL", "0"},
        {"SELECT 'ÉMONTEMAYOR' = 'émontemayor' COLLATE TSQL", "1"},
    });
}

TEST(TsqlCollation, OrdersMixedCaseAndBlanksAsOneTotalOrder) {
    TsqlDb db;
    ASSERT_EQ(
        db.exec(
            "CREATE TABLE t (name TEXT COLLATE TSQL);"
            "INSERT INTO t VALUES ('banana'), ('Apple '), ('apple'), ('Cherry'), ('BANANA  '), ('éclair'),"
            " ('Émile'), ('apples');"),
        "");
    const auto names = db.column("SELECT tsql_lower(rtrim(name)) FROM t ORDER BY name, rowid");
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "apple", "apples", "banana", "banana", "cherry",
                                               "éclair", "émile"}));
    EXPECT_EQ(db.eval("SELECT count(DISTINCT name) FROM t"), "6");
}

TEST(TsqlCollation, UniqueIndexTreatsCaseAndTrailingBlankVariantsAsOneKey) {
    TsqlDb db;
    ASSERT_EQ(db.exec("CREATE TABLE t (code TEXT COLLATE TSQL PRIMARY KEY);"
                      "INSERT INTO t VALUES ('A0001'), ('b0002'), ('Ñandú');"),
              "");
    EXPECT_NE(db.exec("INSERT INTO t VALUES ('a0001 ')"), "");
    EXPECT_NE(db.exec("INSERT INTO t VALUES ('ñANDÚ')"), "");
    EXPECT_EQ(db.eval("SELECT code FROM t WHERE code = 'B0002  '"), "b0002");
    EXPECT_EQ(db.eval("SELECT count(*) FROM t WHERE code > 'a0001'"), "2");
}

TEST(TsqlLike, FollowsTsqlPatternRules) {
    expectCases({
        {"SELECT 'Smith' LIKE 'sm%'", "1"},
        {"SELECT 'Smith' LIKE '%ITH'", "1"},
        {"SELECT 'Smith' LIKE 'Sm_th'", "1"},
        {"SELECT 'Smith' LIKE 'Sm_h'", "0"},
        {"SELECT 'Smith' LIKE '[rs]mith'", "1"},
        {"SELECT 'Smith' LIKE '[a-r]mith'", "0"},
        {"SELECT 'smith' LIKE '[R-T]mith'", "1"},  // ranges ignore case too
        {"SELECT 'Smith' LIKE '[^s]mith'", "0"},
        {"SELECT 'Tmith' LIKE '[^s]mith'", "1"},
        {"SELECT '50%' LIKE '50[%]'", "1"},
        {"SELECT '501' LIKE '50[%]'", "0"},
        {"SELECT 'a_b' LIKE 'a[_]b'", "1"},
        {"SELECT 'axb' LIKE 'a[_]b'", "0"},
        {"SELECT '[x' LIKE '[x'", "1"},       // an unclosed bracket is itself
        {"SELECT 'abc   ' LIKE 'abc'", "1"},  // trailing blanks of the text do not have to match
        {"SELECT 'abc ' LIKE 'abc '", "1"},
        {"SELECT 'abc' LIKE 'abc '", "0"},  // but the pattern's own blanks do
        {"SELECT ' abc' LIKE 'abc'", "0"},
        {"SELECT '' LIKE '%'", "1"},
        {"SELECT '' LIKE '_'", "0"},
        {"SELECT 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab' LIKE '%a%a%a%a%a%a%a%a%c'", "0"},
        {"SELECT 'GONZÁLEZ' LIKE '%ález'", "1"},
        {"SELECT 'Ñandú' LIKE '_AND_'", "1"},
        {"SELECT '10% off' LIKE '10!% %' ESCAPE '!'", "1"},
        {"SELECT '10x off' LIKE '10!% %' ESCAPE '!'", "0"},
        {"SELECT 'abc' LIKE 'a%' ESCAPE 'xy'", "error: ESCAPE expression must be a single character"},
        {"SELECT NULL LIKE 'a'", "NULL"},
        {"SELECT 'a' LIKE NULL", "NULL"},
    });
}
