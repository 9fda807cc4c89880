// The data folder under real faults: a transaction SQLite ends by itself
// (time-out, full disk) and a folder that goes away while the station works.
// The connection recovers, the nurse reads plain words, and the save made
// again afterwards posts once.
#include "open_folder.h"

#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

const QString kFolderTrouble = QStringLiteral(
    "The hospital's data folder cannot be written: it is read-only, full, or gone. Nothing of this save was "
    "kept. Ask the system administrator to free the folder or bring it back, then save again.");

class FolderFaults : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(base.isValid());
        folder = base.filePath(QStringLiteral("hospital"));
        connection = openFolder(folder);
    }

    // A save of two notes, as the screens make one.
    void saveNotes(const QString& tag, int length = 20) {
        db::atomically(*connection, [&] {
            for (int i = 0; i < 2; ++i)
                connection->execute(
                    QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Notes) VALUES ('%1', '%2')")
                        .arg(tag, QString(length, QLatin1Char('n'))));
        });
    }
    int notes(const QString& tag) {
        return connection
            ->execute(
                QStringLiteral("SELECT count(*) FROM STATION..tbNurseNotes WHERE IDNum = '%1'").arg(tag))[0]
            .toInt();
    }
    db::SqliteBackend& backend() { return dynamic_cast<db::SqliteBackend&>(connection->backend()); }

    QTemporaryDir base;
    QString folder;
    std::unique_ptr<db::Connection> connection;
};

TEST_F(FolderFaults, AWriteStoppedByTheTimeOutEndsTheTransactionAndTheNextSaveWorks) {
    db::atomically(*connection, [&] {
        for (int i = 0; i < 300; ++i)
            connection->execute(
                QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Notes) VALUES ('SEED', 'x')"));
    });
    connection->setCommandTimeout(1);
    connection->BeginTrans();
    connection->execute(
        QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Notes) VALUES ('FIRST', 'x')"));
    // Millions of rows: SQLite stops the write at the time-out and rolls the whole transaction back.
    try {
        connection->execute(
            QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Notes) SELECT 'BIG', a.Notes FROM "
                           "STATION..tbNurseNotes a, STATION..tbNurseNotes b, STATION..tbNurseNotes c"));
        FAIL() << "the write outran the time-out";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.description(), QStringLiteral("Query timeout expired"));
    }
    EXPECT_FALSE(connection->inTransaction());
    // The rest of that save is not committed statement by statement.
    EXPECT_THROW(connection->execute(QStringLiteral(
                     "INSERT INTO STATION..tbNurseNotes (IDNum, Notes) VALUES ('LATER', 'x')")),
                 db::Error);
    EXPECT_THROW(connection->CommitTrans(), db::Error);

    connection->setCommandTimeout(30);
    saveNotes(QStringLiteral("AGAIN"));
    EXPECT_EQ(notes(QStringLiteral("AGAIN")), 2);
    EXPECT_EQ(notes(QStringLiteral("FIRST")) + notes(QStringLiteral("BIG")) + notes(QStringLiteral("LATER")),
              0);
}

TEST_F(FolderFaults, AFullDiskRefusesTheSaveInPlainWordsAndOnceFreedTheSameSavePostsOnce) {
    // The file may grow no further than it is now: as a disk that is full.
    backend().executeNative(QStringLiteral("PRAGMA STATION.max_page_count = 1"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            saveNotes(QStringLiteral("FULL"), 20000);
            FAIL() << "a full disk took the save";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.description(), kFolderTrouble);
        }
        EXPECT_EQ(notes(QStringLiteral("FULL")), 0);
    }
    backend().executeNative(QStringLiteral("PRAGMA STATION.max_page_count = 1073741823"));
    saveNotes(QStringLiteral("FULL"), 20000);
    EXPECT_EQ(notes(QStringLiteral("FULL")), 2);
}

TEST_F(FolderFaults, AFolderGoneWhileWorkingIsToldPlainlyAndTheSavePostsOnceItIsBack) {
    saveNotes(QStringLiteral("BEFORE"));
    const QString away = base.filePath(QStringLiteral("away"));
    ASSERT_TRUE(QDir().rename(folder, away));
    try {
        saveNotes(QStringLiteral("WHILE"));
        FAIL() << "a save went into a folder that is gone";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.description(), kFolderTrouble);
    }
    ASSERT_TRUE(QDir().rename(away, folder));
    saveNotes(QStringLiteral("WHILE"));
    EXPECT_EQ(notes(QStringLiteral("WHILE")), 2);
    EXPECT_EQ(notes(QStringLiteral("BEFORE")), 2);
}

TEST(FolderAtStart, AFolderThatCannotBeMadeIsNamedWithWhatToDo) {
    QTemporaryDir base;
    QFile blocker(base.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = base.filePath(QStringLiteral("file/hospital"));
    try {
        openFolder(folder);
        FAIL() << "a folder under a file opened";
    } catch (const db::Error& error) {
        EXPECT_TRUE(error.description().startsWith(
            QStringLiteral("The hospital's data folder %1 cannot be opened or written").arg(folder)))
            << error.description().toStdString();
        EXPECT_TRUE(error.description().contains(QStringLiteral("Choose another data folder below")));
    }
}

}  // namespace
