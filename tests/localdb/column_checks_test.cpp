// The embedded hospital refuses what the hospital's server refuses to store,
// in the server's words, on INSERT and UPDATE alike, from the program's
// statements, from procedure bodies and from procedure parameters.
#include "hospital/hospital_fixture.h"

#include "localdb/column_checks.h"
#include "localdb/schema.h"
#include "platform/db/error.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <sqlite3.h>

namespace {

const char* const kTruncated = "String or binary data would be truncated.";
const char* const kNumericOverflow = "Arithmetic overflow error converting numeric to data type numeric.";
const char* const kIntOverflow = "Arithmetic overflow error converting expression to data type int.";
const char* const kNotNumeric = "Error converting data type varchar to numeric.";

class ColumnChecks : public HospitalTest {
protected:
    // "" when the statement ran, else what the database answered.
    QString outcome(const QString& sql) {
        try {
            connection().execute(sql);
            return {};
        } catch (const db::Error& error) {
            return error.description();
        }
    }
    sqlite3* handle() { return dynamic_cast<db::SqliteBackend&>(connection().backend()).handle(); }
    // Takes away the log book's trigger whose name is like `pattern`.
    void dropTrigger(const char* pattern) {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray list =
            QStringLiteral("SELECT name FROM STATION.sqlite_master WHERE type = 'trigger' AND name LIKE '%1'")
                .arg(QLatin1String(pattern))
                .toUtf8();
        ASSERT_EQ(sqlite3_prepare_v2(handle(), list.constData(), -1, &stmt, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        const QByteArray drop = QStringLiteral("DROP TRIGGER STATION.\"%1\"").arg(name).toUtf8();
        ASSERT_EQ(sqlite3_exec(handle(), drop.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
};

}  // namespace

TEST_F(ColumnChecks, EachKindOfColumnTakesWhatFitsAndRefusesTheRest) {
    hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", "R1"}});
    hospital.insert("STATION..tbRUVChargeSlip", {{"ChargeSlip", 1}});
    hospital.insert("INVENTORY..tbCMWork", {{"UserID", "N0101"}});
    struct Case {
        const char* table;
        const char* column;   // the kind it is declared
        const char* value;    // as written in the statement
        const char* refusal;  // "" when it fits
    };
    const Case cases[] = {
        // varchar(15); blanks past the end are dropped without a word, as the server does
        {"STATION..tbNurseLogBook", "IdNum", "'123456789012345'", ""},
        {"STATION..tbNurseLogBook", "IdNum", "'1234567890123456'", kTruncated},
        {"STATION..tbNurseLogBook", "IdNum", "'123456789012345   '", ""},
        {"STATION..tbNurseLogBook", "IdNum", "1234567890123456", kTruncated},
        // varchar(1)
        {"STATION..tbNurseLogBook", "Stat", "'Y'", ""},
        {"STATION..tbNurseLogBook", "Stat", "'YES'", kTruncated},
        // text: no length
        {"STATION..tbNurseNotes", "Notes", "replicate('n', 100000)", ""},
        // decimal(12,2): ten digits before the point
        {"STATION..tbNurseLogBook", "Quantity", "9999999999.99", ""},
        {"STATION..tbNurseLogBook", "Quantity", "'12.5'", ""},
        {"STATION..tbNurseLogBook", "Quantity", "10000000000", kNumericOverflow},
        {"STATION..tbNurseLogBook", "Quantity", "-10000000000.5", kNumericOverflow},
        {"STATION..tbNurseLogBook", "Quantity", "'abc'", kNotNumeric},
        {"STATION..tbNurseLogBook", "Quantity", "'1,000'", kNotNumeric},
        // money
        {"STATION..tbNurseLogBook", "Amount", "150000000000000", ""},
        {"STATION..tbNurseLogBook", "Amount", "1000000000000000",
         "Arithmetic overflow error converting numeric to data type money."},
        {"STATION..tbNurseLogBook", "Amount", "'abc'",
         "Cannot convert a char value to money. The char value has incorrect syntax."},
        // int
        {"STATION..tbRUVChargeSlip", "ChargeSlip", "2147483647", ""},
        {"STATION..tbRUVChargeSlip", "ChargeSlip", "2147483648", kIntOverflow},
        {"STATION..tbRUVChargeSlip", "ChargeSlip", "-2147483649", kIntOverflow},
        {"STATION..tbRUVChargeSlip", "ChargeSlip", "'abc'",
         "Conversion failed when converting the varchar value 'abc' to data type int."},
        // float
        {"INVENTORY..tbCMWork", "Quantity", "'1e3'", ""},
        {"INVENTORY..tbCMWork", "Quantity", "'1,000'", "Error converting data type varchar to float."},
    };
    for (const Case& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromLatin1(c.column);
        const QString value = QString::fromLatin1(c.value);
        SCOPED_TRACE((table + " " + column + " = " + value.left(40)).toStdString());
        const qint64 rows = hospital.count(table);
        EXPECT_EQ(outcome(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, column, value)),
                  QString::fromLatin1(c.refusal));
        EXPECT_EQ(hospital.count(table), rows + (*c.refusal ? 0 : 1));
        EXPECT_EQ(outcome(QStringLiteral("UPDATE %1 SET %2 = %3").arg(table, column, value)),
                  QString::fromLatin1(c.refusal));
    }
}

TEST_F(ColumnChecks, DecimalAndMoneyAreStoredRoundedToTheirPlacesHalfAwayFromZero) {
    struct Case {
        const char* column;    // Quantity decimal(12,2), Amount money
        const char* value;     // as written in the statement
        const char* expected;  // stored; nullptr: NULL
    };
    const Case cases[] = {
        {"Quantity", "1.555", "1.56"},
        {"Quantity", "-1.555", "-1.56"},
        {"Quantity", "2.345", "2.35"},
        {"Quantity", "1.5549", "1.55"},
        {"Quantity", "'1.555'", "1.56"},
        {"Quantity", "1.555 * 1", "1.56"},
        {"Quantity", "9999999999.994", "9999999999.99"},
        {"Quantity", "NULL", nullptr},
        {"Amount", "1.23456", "1.2346"},
        {"Amount", "1.00005", "1.0001"},
        {"Amount", "-1.00005", "-1.0001"},
        {"Amount", "'$1,234.56789'", "1234.5679"},
        {"Amount", "NULL", nullptr},
    };
    const QString table = QStringLiteral("STATION..tbNurseLogBook");
    for (const Case& c : cases) {
        const QString column = QString::fromLatin1(c.column);
        const QString value = QString::fromLatin1(c.value);
        const auto expectStored = [&](const char* path, const QString& request) {
            SCOPED_TRACE(QStringLiteral("%1 %2 = %3").arg(QLatin1String(path), column, value).toStdString());
            const db::Value stored = hospital.value(table, column, "RequestNum = '" + request + "'");
            if (!c.expected) {
                EXPECT_TRUE(stored.isNull());
                return;
            }
            ASSERT_FALSE(stored.isNull());
            EXPECT_EQ(stored.toDecimal().toString(4), db::Decimal::parse(c.expected)->toString(4));
        };
        connection().execute(
            QStringLiteral("INSERT INTO %1 (RequestNum, %2) VALUES ('I', %3)").arg(table, column, value));
        expectStored("INSERT", "I");
        connection().execute(
            QStringLiteral("INSERT INTO %1 (RequestNum, %2) SELECT 'S', %3").arg(table, column, value));
        expectStored("INSERT SELECT", "S");
        hospital.insert(table, {{"RequestNum", "U"}, {column, 7}});
        connection().execute(
            QStringLiteral("UPDATE %1 SET %2 = %3 WHERE RequestNum = 'U'").arg(table, column, value));
        expectStored("UPDATE", "U");
        connection().execute(QStringLiteral("DELETE FROM %1").arg(table));
    }
    // Whole digits past the column's are refused, also when only the rounding makes them.
    for (const char* value : {"10000000000", "9999999999.995", "-9999999999.995"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(outcome(QStringLiteral("INSERT INTO %1 (Quantity) VALUES (%2)").arg(table, value)),
                  QString::fromLatin1(kNumericOverflow));
    }
    EXPECT_EQ(hospital.count(table), 0);
}

TEST_F(ColumnChecks, AnUpdateRoundsOnlyWhatItChanges) {
    // A row kept from before the rounding keeps its value until it is changed.
    dropTrigger("ward_fits_tbNurseLogBook_ROUND_INSERT_%");
    hospital.insert("STATION..tbNurseLogBook",
                    {{"RequestNum", "R1"}, {"Quantity", 1.555}, {"Amount", 1.555}});
    connection().execute("UPDATE STATION..tbNurseLogBook SET Amount = 2.00005");
    EXPECT_EQ(hospital.value("STATION..tbNurseLogBook", "Amount").toDecimal().toString(4), "2.0001");
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(handle(), "SELECT Quantity FROM STATION.tbNurseLogBook", -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_double(stmt, 0), 1.555);
    sqlite3_finalize(stmt);
}

TEST_F(ColumnChecks, AnUpdateIsCheckedOnTheColumnsItChanges) {
    // A row kept from before the checks: written while the insert check was away.
    dropTrigger("ward_fits_tbNurseLogBook_INSERT_%");
    hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", "R1"}, {"Stat", "YES"}});

    EXPECT_EQ(outcome("UPDATE STATION..tbNurseLogBook SET Remarks = 'fine'"), QString());
    EXPECT_EQ(outcome("UPDATE STATION..tbNurseLogBook SET Stat = 'NO'"), QString::fromLatin1(kTruncated));
    EXPECT_EQ(outcome("UPDATE STATION..tbNurseLogBook SET Stat = 'N'"), QString());
    EXPECT_EQ(hospital.value("STATION..tbNurseLogBook", "Stat").toString(), "N");
}

TEST_F(ColumnChecks, TextComparedWithANumberColumnMustReadAsANumber) {
    hospital.insert("STATION..tbNurseLogBook", {{"RequestNum", "R1"}, {"Quantity", 2}});
    EXPECT_EQ(outcome("SELECT * FROM STATION..tbNurseLogBook WHERE Quantity = 'abc'"),
              QString::fromLatin1(kNotNumeric));
    EXPECT_EQ(outcome("UPDATE STATION..tbNurseLogBook SET Stat = 'Y' WHERE 'x2' < Quantity"),
              QString::fromLatin1(kNotNumeric));
    EXPECT_EQ(connection()
                  .execute("SELECT count(*) FROM STATION..tbNurseLogBook WHERE Quantity = ' 2.00 '")[0]
                  .toInt(),
              1);
    // A text column compared with text is no number question.
    EXPECT_EQ(outcome("SELECT * FROM STATION..tbNurseLogBook WHERE RequestNum = 'abc'"), QString());
}

TEST_F(ColumnChecks, ProcedureParametersAreReadAsTheServerReadsThem) {
    struct Case {
        const char* arguments;  // @Amount float, @Quantity float of Nurse_AppendCharging
        const char* refusal;
    };
    const Case cases[] = {
        {"'350.00', '1'", ""},
        {"'1,000', '1'", "Error converting data type varchar to float."},
        {"'350', '1/2'", "Error converting data type varchar to float."},
        {"'350', '10000000000'", kNumericOverflow},  // into the decimal(12,2) column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const QString call =
            QStringLiteral(
                "STATION..Nurse_AppendCharging 'H001', 'A0001', 'X001', %1, '12/12/2026 9:30:00 AM', "
                "'XR', 'X', 'N0101', 'CHEST PA', 'I', 'D', '201', 'ST1', '', 'C100B', '', ''")
                .arg(QString::fromLatin1(c.arguments));
        EXPECT_EQ(outcome(call), QString::fromLatin1(c.refusal));
    }
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 1);
}

TEST_F(ColumnChecks, AProcedureStoresItsArgumentsRoundedToTheColumns) {
    connection().execute(
        "STATION..Nurse_AppendCharging 'H001', 'A0001', 'X001', 1.23456, '1.555', '12/12/2026 9:30:00 AM', "
        "'XR', 'X', 'N0101', 'CHEST PA', 'I', 'D', '201', 'ST1', '', 'C100B', '', ''");
    for (const char* table : {"BILLING..tbBillDailyBill", "STATION..tbNurseLogBook"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(hospital.value(table, "Quantity").toDecimal().toString(4), "1.5600");
        EXPECT_EQ(hospital.value(table, "Amount").toDecimal().toString(4), "1.2346");
    }
}

TEST(ColumnCheckTriggers, AChangedCheckGetsANewNameAndATableWithNothingToCheckNone) {
    const localdb::TableSpec narrow = localdb::parseSchema("CREATE TABLE t (a varchar(5) NULL)").tables.at(0);
    const localdb::TableSpec wide = localdb::parseSchema("CREATE TABLE t (a varchar(6) NULL)").tables.at(0);
    const localdb::TableSpec dates =
        localdb::parseSchema("CREATE TABLE t (d datetime NULL, b bit NULL)").tables.at(0);
    const auto before = localdb::columnCheckTriggers("STATION", narrow);
    const auto after = localdb::columnCheckTriggers("STATION", wide);
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(before[0].name, after[0].name);
    EXPECT_TRUE(localdb::columnCheckTriggers("STATION", dates).empty());
}
