#include "tsql_db.h"

#include <gtest/gtest.h>

using testing_tsql::TsqlDb;

class TsqlSum : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(db.exec("CREATE TABLE t (grp INTEGER, amount NUMERIC)"), ""); }
    TsqlDb db;
};

TEST_F(TsqlSum, AddsAMillionDimesExactly) {
    // A recursive series keeps the million rows out of the test's own loop.
    EXPECT_EQ(db.eval("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)"
                      " SELECT sum(0.1) = 100000.0 FROM n"),
              "1");
}

TEST_F(TsqlSum, KeepsMoneyAmountsExactToTheCent) {
    ASSERT_EQ(db.exec("INSERT INTO t VALUES (1, 0.1), (1, 0.2), (1, 0.3), (1, 1e15), (1, -1e15)"), "");
    EXPECT_EQ(db.eval("SELECT sum(amount) FROM t"), "0.6");
}

TEST_F(TsqlSum, WholeNumbersStayExactAndOverflowLoudly) {
    ASSERT_EQ(db.exec("INSERT INTO t VALUES (1, 9007199254740993), (1, 1), (2, 9223372036854775807), (2, 1)"),
              "");
    EXPECT_EQ(db.eval("SELECT sum(amount) FROM t WHERE grp = 1"), "9007199254740994");
    EXPECT_EQ(db.eval("SELECT typeof(sum(amount)) FROM t WHERE grp = 1"), "integer");
    EXPECT_EQ(db.eval("SELECT sum(amount) FROM t WHERE grp = 2"),
              "error: Arithmetic overflow error converting expression to data type int.");
}

TEST_F(TsqlSum, SkipsNullsAndGivesNullForNoRows) {
    ASSERT_EQ(db.exec("INSERT INTO t VALUES (1, NULL), (1, 5), (2, NULL)"), "");
    EXPECT_EQ(db.eval("SELECT sum(amount) FROM t WHERE grp = 1"), "5");
    EXPECT_EQ(db.eval("SELECT sum(amount) FROM t WHERE grp = 2"), "NULL");
    EXPECT_EQ(db.eval("SELECT sum(amount) FROM t WHERE grp = 3"), "NULL");
}

TEST_F(TsqlSum, RejectsTextThatIsNoNumber) {
    ASSERT_EQ(db.exec("INSERT INTO t VALUES (1, '12'), (2, 'twelve')"), "");
    EXPECT_EQ(db.eval("SELECT sum(amount) FROM t WHERE grp = 1"), "12");
    EXPECT_EQ(db.eval("SELECT sum(amount) FROM t WHERE grp = 2"),
              "error: Operand data type varchar is invalid for sum operator.");
}

TEST_F(TsqlSum, WorksAsARunningTotal) {
    ASSERT_EQ(db.exec("INSERT INTO t VALUES (1, 1.5), (2, 2), (3, NULL), (4, 4)"), "");
    EXPECT_EQ(
        db.column("SELECT sum(amount) OVER (ORDER BY grp ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) FROM t"),
        (std::vector<std::string>{"1.5", "3.5", "2.0", "4.0"}));
    EXPECT_EQ(db.column("SELECT sum(amount) OVER (ORDER BY grp) FROM t"),
              (std::vector<std::string>{"1.5", "3.5", "3.5", "7.5"}));
}
