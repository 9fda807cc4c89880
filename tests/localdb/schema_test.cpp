/*
 * Applies the full hospital schema to real SQLite databases and inspects the outcome through
 * sqlite_master, tableColumns and plain queries. The first tests use databases in memory and check
 * completeness, repeatability, text comparison and row numbering. The fixture further down writes
 * a folder in an older shape, and its tests then open that folder again and apply the schema as an
 * upgrade. The schema must be applied after RawHospital has attached the databases, because its
 * tables are spread over them.
 */
#include "raw_hospital_helpers.h"

#include "localdb/native.h"
#include "localdb/schema.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

using localdb::applyHospitalSchema;
using localdb::execNative;
using localdb::tableColumns;

// Gives one line per database with the CREATE texts of its objects joined by semicolons. The inner
// query sorts by name so that two snapshots can be compared as strings. Indexes that SQLite makes
// for itself have a null sql, which group_concat skips.
QString schemaObjects(const RawHospital& hospital) {
    QStringList all;
    for (const auto& schema : localdb::hospitalSchema())
        all << hospital
                   .scalar(
                       QStringLiteral("SELECT group_concat(sql, ';') FROM (SELECT sql FROM %1.sqlite_master "
                                      "ORDER BY name)")
                           .arg(schema.database))
                   .toString();
    return all.join('\n');
}

TEST(HospitalSchema, CreatesEveryTableAndIndexOfEveryDatabase) {
    RawHospital hospital;
    applyHospitalSchema(hospital.db());
    for (const auto& schema : localdb::hospitalSchema()) {
        // SQLite creates sqlite_sequence itself once a table uses AUTOINCREMENT, so it is not in
        // the specification and must not be counted.
        EXPECT_EQ(hospital.count(schema.database + ".sqlite_master",
                                 "type = 'table' AND name <> 'sqlite_sequence'"),
                  qint64(schema.spec.tables.size()))
            << schema.database.toStdString();
        // The name filter leaves out the automatic indexes behind primary keys. It also means that
        // an index added to the schema under a name not starting with IX would upset this count.
        EXPECT_EQ(hospital.count(schema.database + ".sqlite_master", "type = 'index' AND name LIKE 'IX%'"),
                  qint64(schema.spec.indexes.size()))
            << schema.database.toStdString();
    }
}

TEST(HospitalSchema, ApplyingAgainChangesNothing) {
    RawHospital hospital;
    applyHospitalSchema(hospital.db());
    const QString first = schemaObjects(hospital);
    applyHospitalSchema(hospital.db());
    EXPECT_EQ(schemaObjects(hospital), first);
}

TEST(HospitalSchema, TextColumnsCompareAsTheServerDoes) {
    RawHospital hospital;
    applyHospitalSchema(hospital.db());
    // Stored in lower case and, for the id, with two trailing spaces; the query below finds it in
    // upper case without them.
    execNative(hospital.db(),
               "INSERT INTO PATIENT_DATA.tbPatient2 (IDNum, HospNum) VALUES ('a0001  ', 'h001')");
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbPatient2", "IDNum = 'A0001' AND HospNum = 'H001'"), 1);
    // The key's collation too: the same id in other case and padding is a duplicate.
    EXPECT_ANY_THROW(
        execNative(hospital.db(), "INSERT INTO PATIENT_DATA.tbPatient2 (IDNum) VALUES ('A0001')"));
}

TEST(HospitalSchema, IdentityColumnsNumberTheRows) {
    RawHospital hospital;
    applyHospitalSchema(hospital.db());
    // The first two rows take 1 and 2, and deleting 2 leaves 1 as the highest. A plain rowid key
    // would hand out 2 again, whereas AUTOINCREMENT goes on to 3.
    execNative(hospital.db(),
               "INSERT INTO STATION.tbNurseNotes (IDNum, Notes) VALUES ('A1', 'first'), ('A1', 'second');"
               "DELETE FROM STATION.tbNurseNotes WHERE TransNum = 2;"
               "INSERT INTO STATION.tbNurseNotes (IDNum, Notes) VALUES ('A1', 'third')");
    // AUTOINCREMENT, as IDENTITY: a deleted number is never handed out again.
    EXPECT_EQ(hospital.scalar("SELECT TransNum FROM STATION.tbNurseNotes WHERE Notes = 'third'").toInt(), 3);
}

// A data folder written by an older build, before the folder kept its
// record of its tables: a table short of columns (under another spelling of
// its name), an index missing, a table a later build added missing.
class OlderDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // This connection is local to SetUp, so its files are closed before a test opens the same
        // folder.
        RawHospital old(folder.path());
        applyHospitalSchema(old.db());
        // The current schema is applied first and then cut back, so everything not named here is
        // already up to date. Dropping tbPatient2 takes its indexes along, and the table made in
        // its place gets none beyond its key. SQLite ignores case in table names, so the upgrade
        // has to recognise TBPATIENT2 as the same table.
        execNative(
            old.db(),
            "DROP TABLE main.wardstation_tables; DROP TABLE PATIENT_DATA.tbPatient2; "
            "DROP TABLE STATION.tbNurseNotes; DROP TABLE STATION.tbNurseCF4Entry;"
            "CREATE TABLE PATIENT_DATA.TBPATIENT2 (IDNum varchar(15) COLLATE TSQL NOT NULL PRIMARY KEY, "
            "  OkeySU bit);"
            "INSERT INTO PATIENT_DATA.TBPATIENT2 VALUES ('A0001', 1), ('A0002', 0);"
            "CREATE TABLE STATION.tbNurseNotes (TransNum INTEGER PRIMARY KEY AUTOINCREMENT, "
            "  IDNum varchar(15) COLLATE TSQL, Notes text COLLATE TSQL);"
            "INSERT INTO STATION.tbNurseNotes (IDNum, Notes) VALUES ('A0001', 'Afebrile.');");
    }
    // The directory is deleted with the fixture, after the connections local to the test bodies
    // have closed.
    QTemporaryDir folder;
};

TEST_F(OlderDataFolder, UpgradeAddsWhatIsMissingAndKeepsTheRows) {
    RawHospital hospital(folder.path());
    applyHospitalSchema(hospital.db());

    // Three kinds of repair are checked: columns added to the two short tables, a whole table
    // created, and the lost index built again.
    EXPECT_TRUE(tableColumns(hospital.db(), "PATIENT_DATA", "tbPatient2").contains("DietID"));
    EXPECT_TRUE(tableColumns(hospital.db(), "STATION", "tbNurseNotes").contains("Dayshift"));
    EXPECT_FALSE(tableColumns(hospital.db(), "STATION", "tbNurseCF4Entry").isEmpty());
    EXPECT_EQ(hospital.count("PATIENT_DATA.sqlite_master", "name = 'IX_tbPatient2_HospNum'"), 1);

    // The old values must stay in their columns, and a column added later reads as null in rows
    // that were there before.
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbPatient2", "OkeySU = 0 AND IDNum = 'A0002' AND DietID IS NULL"),
              1);
    EXPECT_EQ(hospital.count("PATIENT_DATA.tbPatient2"), 2);
    EXPECT_EQ(hospital.scalar("SELECT Notes FROM STATION.tbNurseNotes WHERE TransNum = 1").toString(),
              "Afebrile.");
    // New columns are usable at once and the numbering goes on.
    execNative(hospital.db(),
               "INSERT INTO STATION.tbNurseNotes (IDNum, Dayshift) VALUES ('A0001', '2PM-10PM')");
    // The row from the older folder holds number 1, so the new one gets 2.
    EXPECT_EQ(hospital.scalar("SELECT max(TransNum) FROM STATION.tbNurseNotes").toInt(), 2);
}

TEST_F(OlderDataFolder, UpgradedFolderMatchesANewOneColumnForColumn) {
    RawHospital upgraded(folder.path());
    applyHospitalSchema(upgraded.db());
    // With no folder given this one lives in memory and shares nothing with the upgraded files.
    RawHospital fresh;
    applyHospitalSchema(fresh.db());
    for (const auto& schema : localdb::hospitalSchema())
        for (const auto& table : schema.spec.tables) {
            QStringList upgradedColumns = tableColumns(upgraded.db(), schema.database, table.name);
            QStringList freshColumns = tableColumns(fresh.db(), schema.database, table.name);
            // ALTER TABLE appends new columns at the end, so an upgraded table can have them in
            // another order than a new one. Sorting and lower case leave just the set of names to
            // compare; types and constraints are not looked at.
            upgradedColumns.sort(Qt::CaseInsensitive);
            freshColumns.sort(Qt::CaseInsensitive);
            EXPECT_EQ(upgradedColumns.join(',').toLower(), freshColumns.join(',').toLower())
                << table.name.toStdString();
        }
}

}  // namespace
