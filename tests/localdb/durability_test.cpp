// A transaction across two databases either reaches the disk whole or not at
// all, even when the process dies in the middle of it.
#include "open_folder.h"

#include "localdb/ward_opening.h"

#include "platform/db/connection.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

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

// The child: posts one two-database transaction after another until it is
// killed, telling `posting` once it is about to post the first.
[[noreturn]] void postUntilKilled(const QString& folder, int run, int posting) {
    try {
        auto connection = openFolder(folder);
        auto& backend = dynamic_cast<db::SqliteBackend&>(connection->backend());
        backend.executeNative(
            QStringLiteral("PRAGMA STATION.cache_size = 5; PRAGMA PATIENT_DATA.cache_size = 5"));
        if (write(posting, "p", 1) != 1) _exit(4);
        for (int i = 0;; ++i) {
            connection->BeginTrans();
            writeRows(*connection, QStringLiteral("R%1-%2").arg(run).arg(i), 40);
            connection->CommitTrans();
        }
    } catch (...) {
    }
    _exit(3);
}

// While it lives, a folder opens as it is, its schema not laid again.
class SchemaAsMade {
public:
    SchemaAsMade() { db::SqliteBackend::setInitializer({}); }
    ~SchemaAsMade() { db::SqliteBackend::setInitializer(&localdb::openWard); }
    SchemaAsMade(const SchemaAsMade&) = delete;
    SchemaAsMade& operator=(const SchemaAsMade&) = delete;
};

// Every transaction a killed station left is there whole or not at all: as
// many notes as it wrote beside its patient row, or neither.
int partialPostings(db::Connection& connection) {
    const db::Recordset notes = connection.execute(QStringLiteral(
        "SELECT n.IDNum, count(*) AS Notes, (SELECT count(*) FROM PATIENT_DATA..tbPatient2 p WHERE p.IDNum = "
        "n.IDNum) AS Patients FROM STATION..tbNurseNotes n GROUP BY n.IDNum"));
    int partial = 0;
    for (const auto& row : notes.result().rows)
        if (row.at(1).toInt() != 40 || row.at(2).toInt() != 1) ++partial;
    partial +=
        connection
            .execute(QStringLiteral("SELECT count(*) FROM PATIENT_DATA..tbPatient2 p WHERE NOT EXISTS "
                                    "(SELECT 1 FROM STATION..tbNurseNotes n WHERE n.IDNum = p.IDNum)"))[0]
            .toInt();
    return partial;
}

// A station restarted a while after the crash: what a killed commit left
// looks as old as it would then.
void ageSuperJournals(const QString& folder) {
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-600);
    for (const QFileInfo& file :
         QDir(folder).entryInfoList({QStringLiteral("wardstation.db-mj*")}, QDir::Files | QDir::Hidden)) {
        QFile journal(file.absoluteFilePath());
        if (journal.open(QIODevice::ReadWrite)) journal.setFileTime(old, QFileDevice::FileModificationTime);
    }
}

TEST(Durability, KillsThroughALinkedFolderLeaveEveryPostingWhole) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString real = base.filePath(QStringLiteral("hospital"));
    const QString linked = base.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, linked));
    openFolder(linked);  // the schema is made once, before the kills start
    // ...and not laid again at each opening: under the sanitizers on a busy
    // machine that took seconds, and the station was killed before it posted.
    const SchemaAsMade schemaAsMade;

    constexpr int kKills = 40;
    int partial = 0;
    int superJournalsMet = 0;
    for (int run = 0; run < kKills && partial == 0; ++run) {
        int posting[2];
        ASSERT_EQ(pipe(posting), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(posting[0]);
            postUntilKilled(linked, run, posting[1]);
        }
        close(posting[1]);
        // Killed a while into its posting, however long its start took.
        char told = 0;
        const bool started = read(posting[0], &told, 1) == 1;
        close(posting[0]);
        if (started)
            std::this_thread::sleep_for(
                std::chrono::milliseconds(QRandomGenerator::global()->bounded(150, 400)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the child failed before it was killed: exit " << WEXITSTATUS(status);
        superJournalsMet += int(
            QDir(real).entryList({QStringLiteral("wardstation.db-mj*")}, QDir::Files | QDir::Hidden).size());
        ageSuperJournals(real);
        auto connection = openFolder(linked);
        partial = partialPostings(*connection);
        EXPECT_EQ(partial, 0) << "after kill " << run + 1;
        EXPECT_EQ(
            connection->execute(QStringLiteral("SELECT count(*) FROM STATION..tbNurseNotes"))[0].toInt() % 40,
            0);
    }
    RecordProperty("SuperJournalsLeftByKills", superJournalsMet);
    std::printf("%d kills through a linked folder: %d commits caught half-way, %d partial postings\n", kKills,
                superJournalsMet, partial);
}

}  // namespace
