/*
 * Opens a hospital in a temporary folder twice and checks that the first opening creates and fills
 * it and the second finds the earlier changes. The fixture fixes the server clock before each test
 * and resets it afterwards. A separate test checks which data folder is used with and without the
 * environment variable.
 */
#include "environment_variable.h"
#include "localdb/hospital.h"

#include "platform/db/server_clock.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

class OpenHospital : public ::testing::Test {
protected:
    void SetUp() override { db::ServerClock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(9, 30))); }
    void TearDown() override { db::ServerClock::setFixed(QDateTime()); }
    qint64 count(db::Connection& c, const QString& sql) { return c.execute(sql)[0].toInt(); }
    QTemporaryDir folder;
};

TEST_F(OpenHospital, NewFolderGetsTheDemoOnceAndKeepsChanges) {
    const QString path = folder.filePath("data/hospital");  // a folder not there yet
    {
        // The inner block destroys this connection before the folder is opened again, so the
        // second opening reads what was stored on disk.
        auto connection = localdb::openHospital(path);
        EXPECT_EQ(connection->currentDatabase(), "STATION");
        EXPECT_GT(count(*connection, "SELECT count(*) FROM PATIENT_DATA..tbPatient WHERE StationID = 'TLM'"),
                  40);
        connection->execute("DELETE STATION..tbNurseNotes");
    }
    auto reopened = localdb::openHospital(path);
    EXPECT_EQ(count(*reopened, "SELECT count(*) FROM STATION..tbNurseNotes"), 0);
    EXPECT_EQ(count(*reopened, "SELECT count(*) FROM BUILD_FILE..tbCoStation WHERE StationID = 'TLM'"), 1);
}

TEST_F(OpenHospital, DataFolderComesFromTheEnvironmentWhenSet) {
    EnvironmentVariable named("WARDSTATION_DATA", "/srv/ward/data");
    EXPECT_EQ(localdb::defaultDataFolder(), "/srv/ward/data");
    named.clear();
    EXPECT_TRUE(localdb::defaultDataFolder().endsWith("/wardstation/hospital"))
        << localdb::defaultDataFolder().toStdString();
}

}  // namespace
