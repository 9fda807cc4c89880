// The dialect end to end: T-SQL through the embedded connection, rows back.
#include "embedded_connection.h"

#include <string>
#include <vector>

namespace {

class DialectTest : public EmbeddedConnectionTest {
protected:
    void SetUp() override {
        EmbeddedConnectionTest::SetUp();
        for (const char* statement : {
                 "CREATE TABLE PATIENT_DATA..tbPatient (IDNum varchar(10) COLLATE TSQL, Name varchar(30) "
                 "COLLATE "
                 "TSQL, AdmDate datetime, Deposit money)",
                 "CREATE TABLE STATION..tbNotes (IDNum varchar(10) COLLATE TSQL, Notes varchar(50) COLLATE "
                 "TSQL)",
                 "INSERT INTO Patient_Data..tbPatient (IDNum, Name, AdmDate, Deposit) VALUES ('A1', 'Ana', "
                 "'12/01/2026', 100.25), ('A2', 'bert', '2026-12-05 08:00', 50), ('A3', 'Cy', '12/10/2026 "
                 "3:00 PM', "
                 "NULL)",
                 "INSERT STATION..tbNotes (IDNum, Notes) VALUES ('A1', 'first'), ('a1', 'second'), ('A2', "
                 "'third')",
             })
            run(QString::fromUtf8(statement));
    }

    // Each row as its fields' texts joined by "|".
    std::vector<std::string> rowsOf(const std::string& tsql) {
        std::vector<std::string> rows;
        for (db::Recordset rs = run(QString::fromStdString(tsql)); !rs.eof(); rs.moveNext()) {
            std::string row;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                if (i > 0) row += '|';
                row += rs[i].isNull() ? "NULL" : rs[i].toString().toStdString();
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(DialectTest, QueriesReturnTheRowsTheServerWould) {
    struct {
        const char* tsql;
        std::vector<std::string> rows;
    } const cases[] = {
        {"select IDNum from PATIENT_DATA..TBPATIENT where Name = 'ANA  '", {"A1"}},
        {"select Name from Patient_data..tbPatient where Name like 'B%'", {"bert"}},
        {"select Name + ' (' + IDNum + ')' from Patient_Data.dbo.tbPatient where IDNum = 'a2'",
         {"bert (A2)"}},
        {"select top 2 Name from PATIENT_DATA..tbPatient order by Name desc", {"Cy", "bert"}},
        {"select IDNum from PATIENT_DATA..tbPatient where AdmDate >= '12/05/2026' order by 1", {"A2", "A3"}},
        {"select convert(varchar(10), AdmDate, 101) from PATIENT_DATA..tbPatient where IDNum = 'A3'",
         {"12/10/2026"}},
        {"select isnull(Deposit, 0) from PATIENT_DATA..tbPatient where IDNum = 'A3'", {"0"}},
        {"select count(*) from STATION..tbNotes N inner join PATIENT_DATA..tbPatient P on P.IDNum = N.IDNum "
         "where P.Name = 'ana'",
         {"2"}},
        {"select top 1 Notes from STATION..tbNotes where IDNum = 'A1' union all select Name from "
         "PATIENT_DATA..tbPatient where IDNum = 'A3'",
         {"first", "Cy"}},
        {"select IDNum from PATIENT_DATA..tbPatient P where exists (select 1 from STATION..tbNotes N with "
         "(nolock) "
         "where N.IDNum = P.IDNum) order by IDNum",
         {"A1", "A2"}},
        {"use Patient_Data select count(*) from tbPatient where IDNum in ('a1', 'A3')", {"2"}},
        // Deposit belongs to the enclosing query: one value for the sub-select's group
        {"select IDNum from PATIENT_DATA..tbPatient where Deposit > (select count(*) + Deposit - 2 from "
         "STATION..tbNotes N where N.IDNum = tbPatient.IDNum) order by IDNum",
         {"A2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(rowsOf(c.tsql), c.rows) << c.tsql;
}

// The embedded hospital compares names and text without regard to case, and says so.
TEST_F(DialectTest, TheServerAndEachDatabaseTellACaseInsensitiveCollation) {
    EXPECT_EQ(
        rowsOf("SELECT CONVERT(nvarchar(128), SERVERPROPERTY('Collation')) UNION ALL "
               "SELECT CONVERT(nvarchar(128), DATABASEPROPERTYEX(N'Patient_Data', 'Collation')) UNION ALL "
               "SELECT CONVERT(nvarchar(128), DATABASEPROPERTYEX('NO_SUCH_DB', 'Collation')) UNION ALL "
               "SELECT CONVERT(nvarchar(128), DATABASEPROPERTYEX('STATION', 'Status'))"),
        (std::vector<std::string>{"SQL_Latin1_General_CP1_CI_AS", "SQL_Latin1_General_CP1_CI_AS", "NULL",
                                  "NULL"}));
}

TEST_F(DialectTest, ColumnNamesComeOutAsWritten) {
    db::Recordset rs =
        run(QStringLiteral("select Name [Report Name], IDNum AS 'AFter5', 1 Flag from "
                           "PATIENT_DATA..tbPatient where IDNum = 'A1'"));
    ASSERT_EQ(rs.fieldCount(), 3);
    EXPECT_EQ(rs.fieldName(0), QStringLiteral("Report Name"));
    EXPECT_EQ(rs.fieldName(1), QStringLiteral("AFter5"));
    EXPECT_EQ(rs.fieldName(2), QStringLiteral("Flag"));
}

TEST_F(DialectTest, ModificationsReachTheRightRows) {
    run(QStringLiteral(
        "update N set N.Notes = P.Name from STATION..tbNotes N inner join PATIENT_DATA..tbPatient P "
        "on P.IDNum = N.IDNum where P.IDNum = 'A2'"));
    EXPECT_EQ(rowsOf("select Notes from STATION..tbNotes where IDNum = 'A2'"),
              std::vector<std::string>{"bert"});
    run(QStringLiteral(
        "DELETE STATION..tbNotes Where IDNum = 'A1'; delete from Station..TBNOTES where Notes = 'BERT'"));
    EXPECT_EQ(rowsOf("select count(*) from STATION..tbNotes"), std::vector<std::string>{"0"});
}

TEST_F(DialectTest, WhatTheServerRefusesIsRefusedWithItsWords) {
    const std::string longNumber(100000, '9');
    const struct {
        std::string tsql;
        std::string message;
    } cases[] = {
        {"select [NoSuchColumn] from PATIENT_DATA..tbPatient", "Invalid column name 'NoSuchColumn'."},
        {"delete from STATION..tbNotes where [Remark] = 'Remark'", "Invalid column name 'Remark'."},
        {"select 1/0", "Divide by zero error encountered."},
        {"select 1%0", "Divide by zero error encountered."},
        {"select Deposit/0 from PATIENT_DATA..tbPatient where IDNum = 'A1'",
         "Divide by zero error encountered."},
        {"select 10 % (Deposit - Deposit) from PATIENT_DATA..tbPatient where IDNum = 'A1'",
         "Divide by zero error encountered."},
        {"select 1e400",
         "The floating point value '1e400' is out of the range of computer representation (8 "
         "bytes)."},
        // the sub-select's own column, outside its group
        {"select IDNum from STATION..tbNotes where exists (select Name, count(*) from "
         "PATIENT_DATA..tbPatient "
         "group by IDNum)",
         "Column 'PATIENT_DATA..tbPatient.Name' is invalid in the select list because it is not contained in "
         "either an aggregate function or the GROUP BY clause."},
        {"select " + longNumber, "The number '" + longNumber +
                                     "' is out of the range for numeric representation (maximum precision "
                                     "38)."},
    };
    for (const auto& c : cases) {
        try {
            run(QString::fromStdString(c.tsql));
            ADD_FAILURE() << c.tsql.substr(0, 80) << " ran";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.description().toStdString(), c.message) << c.tsql.substr(0, 80);
        }
    }
    // Nothing of a refused statement took effect.
    EXPECT_EQ(rowsOf("select count(*) from STATION..tbNotes"), std::vector<std::string>{"3"});
}

TEST_F(DialectTest, ArithmeticTheServerAllowsStillRuns) {
    const struct {
        const char* tsql;
        std::vector<std::string> rows;
    } cases[] = {
        {"select - -1", {"1"}},
        {"select 2 - - -1", {"1"}},
        {"select 7 / 2, 7 % 2", {"3|1"}},
        {"select Deposit / 2 from PATIENT_DATA..tbPatient where IDNum = 'A2'", {"25"}},
        {"select 1 / Deposit from PATIENT_DATA..tbPatient where IDNum = 'A3'", {"NULL"}},
        {"select 12345678901234567890123456789012345678", {"1.23456789012346e+37"}},
    };
    for (const auto& c : cases) EXPECT_EQ(rowsOf(c.tsql), c.rows) << c.tsql;
}

}  // namespace
