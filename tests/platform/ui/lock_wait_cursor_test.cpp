// A nurse's action that meets data another station or job holds shows the
// busy cursor from the wait's first moment, stops after its few seconds
// with words she can act on (hers to act on, not IT's), having written
// nothing, and the cursor goes with the wait. A poll does not wait at all.
#include "platform/ui/lock_wait_cursor.h"
#include "platform/db/connection.h"
#include "platform/db/lock_wait.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/ui/error_trap.h"
#include "tests/support/ui_script_gtest.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

namespace {

class HeldDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        station = open();
        other_ = open();
        station->execute(QStringLiteral("CREATE TABLE STATION..tbHeldNotes (Notes varchar(20))"));
        station->setLockWaitMs(50);  // an action's few seconds, shortened
        ui::ShowLockWaitsWithBusyCursor();
    }
    void TearDown() override {
        db::SetLockWaitSign({});
        QCoreApplication::processEvents();
    }
    std::unique_ptr<db::Connection> open() const {
        return db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=%1").arg(folder_.path()));
    }
    sqlite3* otherHandle() const { return dynamic_cast<db::SqliteBackend&>(other_->backend()).handle(); }
    void hold() {
        ASSERT_EQ(sqlite3_exec(otherHandle(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void release() { sqlite3_exec(otherHandle(), "ROLLBACK", nullptr, nullptr, nullptr); }
    bool busyCursor() const {
        return QGuiApplication::overrideCursor() &&
               QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
    int notes() {
        return station->execute(QStringLiteral("SELECT count(*) FROM STATION..tbHeldNotes"))[0].toInt();
    }

    std::unique_ptr<db::Connection> station;

private:
    QTemporaryDir folder_;
    std::unique_ptr<db::Connection> other_;
};

TEST_F(HeldDataTest, AnActionShowsItWaitsThenStopsWithWordsAndWritesNothing) {
    hold();
    ui::Script boxes{
        {QStringLiteral("Another station or job is working on this data right now, so it is held. "
                        "Nothing of this was written. Please try again in a moment."),
         ui::vbInformation, QStringLiteral("Notification")}};
    const bool saved = ui::Trapped([&] {
        station->BeginTrans();
        station->execute(QStringLiteral("INSERT INTO STATION..tbHeldNotes (Notes) VALUES ('mine')"));
        station->CommitTrans();
    });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(busyCursor());  // shown while it waited, until the window's thread is free
    QCoreApplication::processEvents();
    EXPECT_FALSE(busyCursor());

    release();
    EXPECT_EQ(notes(), 0);
}

TEST_F(HeldDataTest, APollGivesUpWithoutWaitingOrShowingTheCursor) {
    hold();
    {
        const db::NoLockWait poll(*station);
        EXPECT_THROW(station->execute(QStringLiteral("SELECT count(*) FROM STATION..tbHeldNotes")),
                     db::Error);
    }
    EXPECT_FALSE(busyCursor());
    EXPECT_EQ(station->lockWaitMs(), 50);
    release();
    EXPECT_EQ(notes(), 0);
}

}  // namespace
