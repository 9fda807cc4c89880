// Another station or job holds the hospital's data while a poll ticks: the
// tick gives up at once and says nothing, and the next tick asks again.
#include "polls_helpers.h"

#include "platform/db/lock_wait.h"
#include "ui_script_gtest.h"

#include <sqlite3.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

class LockedPollsTest : public PollsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        hospital.openIn(folder_.path());
        PollsTest::SetUp();
        db::SetLockWaitSign([this] { ++waits; });
    }
    void TearDown() override {
        release();
        db::SetLockWaitSign({});
        PollsTest::TearDown();
    }
    void hold(const char* database) {
        const QByteArray file = QDir(folder_.path()).filePath(QLatin1String(database) + ".db").toUtf8();
        ASSERT_EQ(sqlite3_open_v2(file.constData(), &other_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void release() {
        if (other_) sqlite3_close(other_);  // its transaction rolled back
        other_ = nullptr;
    }

    int waits = 0;  // statements that began to wait for the lock

private:
    QTemporaryDir folder_;
    sqlite3* other_ = nullptr;
};

TEST_F(LockedPollsTest, ATickGivesUpAtOnceWhileTheDataIsHeldAndTheNextAsksAgain) {
    admit("A0001", "H0001");
    claimSlip("A0001");
    ui::Script boxes;
    hold("BILLING");
    window->tmrChkClaimSlip_Timer();
    window->tmrChkClaimSlip_Timer();
    EXPECT_EQ(waits, 0);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(window->cmdClaimSlip->isHidden());
    EXPECT_EQ(connection().lockWaitMs(), db::kActionLockWaitMs);  // the nurse's actions still wait

    release();
    window->tmrChkClaimSlip_Timer();
    EXPECT_FALSE(window->cmdClaimSlip->isHidden());
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
