// A transaction across two databases either reaches the disk whole or not at
// all, even when the process dies in the middle of it.
#include "localdb/hospital.h"

#include "platform/db/connection.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>

namespace {

std::unique_ptr<db::Connection> openFolder(const QString& folder) {
    localdb::install();
    return db::Connection::open(
        QStringLiteral("Provider=Embedded;Data Source=%1;Initial Catalog=STATION").arg(folder));
}

void writeRows(db::Connection& connection, const QString& tag, int notes) {
    const QString text = QString(400, QLatin1Char('x'));
    for (int i = 0; i < notes; ++i)
        connection.execute(
            QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Notes) VALUES ('%1', '%2')")
                .arg(tag, text));
    connection.execute(
        QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, HospNum) VALUES ('%1', 'H1')").arg(tag));
}

// The child: commits A, then dies inside B after B's pages have gone to the files.
[[noreturn]] void commitAThenDieInsideB(const QString& folder) {
    try {
        auto connection = openFolder(folder);
        connection->BeginTrans();
        writeRows(*connection, QStringLiteral("A"), 20);
        connection->CommitTrans();

        // A tiny page cache makes SQLite spill B's changes into the database files before commit.
        auto& backend = dynamic_cast<db::SqliteBackend&>(connection->backend());
        backend.executeNative(
            QStringLiteral("PRAGMA STATION.cache_size = 5; PRAGMA PATIENT_DATA.cache_size = 5"));
        connection->BeginTrans();
        writeRows(*connection, QStringLiteral("B"), 2000);
        connection->execute(
            QStringLiteral("UPDATE STATION..tbNurseNotes SET Notes = 'changed by B' WHERE IDNum = 'A'"));
        connection->execute(QStringLiteral("DELETE PATIENT_DATA..tbPatient2 WHERE IDNum = 'A'"));
        raise(SIGKILL);
    } catch (...) {
    }
    _exit(3);
}

TEST(Durability, KilledTransactionLeavesNothingAndCommittedOneStaysWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) commitAThenDieInsideB(folder.path());

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed before it got to die: exit " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // B died with its journals on disk: opening must roll both databases back.
    EXPECT_TRUE(QFile::exists(folder.filePath("STATION.db-journal")));
    EXPECT_TRUE(QFile::exists(folder.filePath("PATIENT_DATA.db-journal")));
    const qint64 stationBytesWithB = QFileInfo(folder.filePath("STATION.db")).size();

    auto connection = openFolder(folder.path());
    const auto count = [&](const char* sql) { return connection->execute(QLatin1String(sql))[0].toInt(); };
    EXPECT_EQ(count("SELECT count(*) FROM STATION..tbNurseNotes WHERE IDNum = 'A'"), 20);
    EXPECT_EQ(count("SELECT count(*) FROM STATION..tbNurseNotes WHERE Notes = 'changed by B'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM PATIENT_DATA..tbPatient2 WHERE IDNum = 'A'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM STATION..tbNurseNotes WHERE IDNum = 'B'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM PATIENT_DATA..tbPatient2 WHERE IDNum = 'B'"), 0);
    EXPECT_GT(stationBytesWithB, 2000 * 400)
        << "B's rows never reached the file, so nothing was put to the test";
}

}  // namespace
