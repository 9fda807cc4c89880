// A stored procedure called on its own (outside a save's transaction) that
// reads before it writes, while another station holds the write lock: it
// waits for the lock instead of being refused at once.
#include "open_folder.h"

#include "platform/db/connection.h"
#include "platform/db/lock_wait.h"
#include "platform/db/time_out.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

TEST(TwoConnections, AProcedureThatReadsBeforeItWritesWaitsForAnotherStationsSave) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto station = openFolder(folder.path());
    auto other = openFolder(folder.path());

    // The other station's save holds the write lock for a moment.
    other->BeginTrans();
    other->execute(QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Notes) VALUES ('OTHER', 'x')"));
    std::thread commitSoon([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other->CommitTrans();
    });
    // Reads whether the patient has allergies on file, then writes them.
    try {
        station->execute(
            QStringLiteral("STATION..Nurse_Save_Allergy 'H001', '01', '02', '', '', '', 'dust'"));
    } catch (const db::Error& error) {
        ADD_FAILURE() << error.description().toStdString();
    }
    commitSoon.join();
    EXPECT_EQ(
        station->execute(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbMasterAllergies"))[0].toInt(),
        1);
    EXPECT_EQ(station->execute(QStringLiteral("SELECT count(*) FROM STATION..tbNurseNotes"))[0].toInt(), 1);
}

// Held past the station's lock wait, the save stops with the words that say
// so, and nothing of it is written.
TEST(TwoConnections, ASaveHeldPastItsLockWaitStopsAndWritesNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto station = openFolder(folder.path());
    auto other = openFolder(folder.path());
    station->setLockWaitMs(100);

    other->BeginTrans();
    other->execute(QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Notes) VALUES ('OTHER', 'x')"));
    try {
        station->execute(
            QStringLiteral("STATION..Nurse_Save_Allergy 'H001', '01', '02', '', '', '', 'dust'"));
        ADD_FAILURE() << "the save did not wait for the lock";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.description(), db::LockHeldElsewhere());
        EXPECT_TRUE(db::IsLockHeld(error));
    }
    other->RollbackTrans();
    EXPECT_EQ(
        station->execute(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbMasterAllergies"))[0].toInt(),
        0);
}
