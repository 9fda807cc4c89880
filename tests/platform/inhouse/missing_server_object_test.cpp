// What the server lacks, read from either backend's error and named as the
// statement that failed names it.
#include "platform/inhouse/missing_server_object.h"

#include "hospital/hospital_fixture.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace {

using inhouse::missingServerObject;

struct ErrorCase {
    const char* what;
    db::Error error;
    QString statement;
    QString described;  // "" when nothing is missing
};

TEST(MissingServerObject, SqlServersErrorsNameTheObjectAsTheCodeDoes) {
    const QString users =
        QStringLiteral("SELECT EnciphCode FROM STATION..tbNurseUsers WHERE EmployeeID = 'N0101'");
    const QString join = QStringLiteral(
        "SELECT 1 FROM STATION..tbNurseUserStations A LEFT OUTER JOIN BUILD_FILE..tbCoStation S ON 1 = 1");
    const ErrorCase cases[] = {
        {"208 as written",
         db::Error("[FreeTDS][SQL Server]Invalid object name 'STATION..tbNurseUsers'.", "42S02", 208), users,
         "table STATION..tbNurseUsers"},
        {"208 in the server's spelling",
         db::Error("Invalid object name 'station.dbo.TBNURSEUSERS'.", "42S02", 208), users,
         "table STATION..tbNurseUsers"},
        {"2812 by its last part",
         db::Error("Could not find stored procedure 'sp_Nurse_StockItem'.", "42000", 2812),
         "INVENTORY..sp_Nurse_StockItem 'D001','PH'", "procedure INVENTORY..sp_Nurse_StockItem"},
        {"207 of the one table", db::Error("Invalid column name 'EnciphCode'.", "42S22", 207), users,
         "column EnciphCode in STATION..tbNurseUsers"},
        {"207 of a join", db::Error("Invalid column name 'StationCode'.", "42S22", 207), join,
         "column StationCode"},
        {"a code in words of another language", db::Error("Objektname ungültig.", "42S02", 208), users,
         "table STATION..tbNurseUsers"},
        {"embedded: the second table of a join", db::Error("Invalid object name 'BUILD_FILE..tbCoStation'."),
         join, "table BUILD_FILE..tbCoStation"},
        {"embedded: a procedure nobody registered",
         db::Error("Could not find stored procedure 'Pharma_ListIssued'."),
         "INVENTORY..Pharma_ListIssued 'A0001'", "procedure INVENTORY..Pharma_ListIssued"},
        {"SQLite's own words", db::Error("no such table: PATIENT_DATA.tbMaster"),
         "SELECT TOP 1 1 FROM PATIENT_DATA..tbMaster", "table PATIENT_DATA..tbMaster"},
        {"a lock is no missing object", db::Error("Lock request time out period exceeded.", "HYT00", 1222),
         users, ""},
        {"nor a syntax error", db::Error("Incorrect syntax near 'FROM'.", "42000", 102), users, ""},
    };
    for (const ErrorCase& c : cases) {
        const inhouse::MissingServerObject missing = missingServerObject(c.error, c.statement);
        EXPECT_EQ(missing.found() ? missing.described() : QString(), c.described) << c.what;
    }
}

// The embedded hospital, asked for what it lacks, answers so that the same words come out.
TEST_F(HospitalTest, TheEmbeddedHospitalsMissingObjectsAreRecognised) {
    connection().execute("DROP TABLE PATIENT_DATA..tbMaster");
    const QString statements[] = {"SELECT TOP 1 1 AS Ready FROM PATIENT_DATA..tbMaster",
                                  "INVENTORY..sp_Nurse_NoSuchThing 'D001'",
                                  "SELECT NoSuchColumn FROM PATIENT_DATA..tbPatient"};
    const QString expected[] = {"table PATIENT_DATA..tbMaster", "procedure INVENTORY..sp_Nurse_NoSuchThing",
                                "column NoSuchColumn in PATIENT_DATA..tbPatient"};
    for (int i = 0; i < 3; ++i) {
        try {
            connection().execute(statements[i]);
            ADD_FAILURE() << statements[i].toStdString();
        } catch (const db::Error& error) {
            EXPECT_EQ(missingServerObject(error, statements[i]).described(), expected[i])
                << error.description().toStdString();
        }
    }
    EXPECT_EQ(
        inhouse::missingObjectMessage(
            missingServerObject(db::Error("Invalid object name 'STATION..tbNurseUserStations'."), QString()),
            "sign-in"),
        "The server has no table STATION..tbNurseUserStations that sign-in needs (see docs/SERVER.md)");
}

}  // namespace
