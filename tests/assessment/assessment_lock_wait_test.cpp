// Another station holds the hospital's databases locked: the cash assessment
// makes the nurse wait one time-out for what she does, never one for each of
// its reads, and tells her the server's words.
#include "assessment_fixture.h"
#include "charge_confirmation.h"
#include "held_elsewhere.h"

#include "assessment/frm_cash_assessment.h"
#include "platform/db/lock_wait.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/ui/flex_grid.h"

#include <sqlite3.h>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using assessment::AssessmentForm;

namespace {

const QByteArray kLockTimeOut = db::LockHeldElsewhere().toUtf8();

sqlite3* handleOf(db::Connection& connection) {
    return dynamic_cast<db::SqliteBackend&>(connection.backend()).handle();
}

// The lock waits of the station's connection, counted. Each is sat out as
// the connection's own time-out would (a short one in a test), so the
// program sees a wait that ran out, not a refusal at once.
struct LockWaits {
    int count = 0;
    int timeoutMs = 0;
};

int sitOut(void* waits, int attempt) {
    auto& lockWaits = *static_cast<LockWaits*>(waits);
    if (attempt == 0) ++lockWaits.count;
    constexpr int kStepMs = 20;
    std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
    return (attempt + 1) * kStepMs < lockWaits.timeoutMs ? 1 : 0;
}

}  // namespace

class AssessmentLockTest : public AssessmentTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        hospital.openIn(folder_.path());
        AssessmentTest::SetUp();
        window = ui::forms().get<frmCashAssessment>();
        form = window;
        window->openFromChart(chartHandOver());
        other_ = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=%1").arg(folder_.path()));
    }
    void TearDown() override {
        release();
        other_.reset();
        AssessmentTest::TearDown();
    }

    // The other station takes every database for itself; the waits count from here.
    void hold() {
        ASSERT_EQ(sqlite3_exec(handleOf(*other_), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        held_ = true;
        connection().setCommandTimeout(1);
        waits_ = {0, 1000};
        sqlite3_busy_handler(handleOf(connection()), sitOut, &waits_);
    }
    void release() {
        if (!held_) return;
        sqlite3_exec(handleOf(*other_), "ROLLBACK", nullptr, nullptr, nullptr);
        held_ = false;
        connection().setCommandTimeout(30);
    }
    int waits() const { return waits_.count; }
    // The lock's words are the nurse's to act on: not sent to IT.
    static ui::Script::Entry held() {
        return {QString::fromUtf8(kLockTimeOut), ui::vbInformation, QStringLiteral("Notification")};
    }
    static ui::Script::Entry confirmation() { return chargeConfirmation(); }

    frmCashAssessment* window = nullptr;

private:
    LockWaits waits_;
    QTemporaryDir folder_;
    std::unique_ptr<db::Connection> other_;
    bool held_ = false;
};

TEST_F(AssessmentLockTest, TheSaveWaitsOneTimeOutAndPostsNothing) {
    enter("NU");
    enter("NU01");
    enter("2");
    hold();
    ui::Script boxes{confirmation(), validatedAs("N0200"), held()};
    window->Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(waits(), 1);
    release();
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(counter(), "7");
}

// Each Enter of the line is one action of the nurse: at most one wait, and
// when it waited, the lock's own words.
TEST_F(AssessmentLockTest, EachEnterOfTheLineWaitsAtMostOneTimeOut) {
    const struct {
        const char* column;
        std::vector<const char*> before;  // typed while the hospital is free
        const char* typed;
    } steps[] = {{"department", {}, "NU"}, {"item", {"NU"}, "NU01"}, {"quantity", {"NU", "NU01"}, "2"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.column);
        window->Command1_Click(1);
        for (const char* typed : step.before) enter(QString::fromLatin1(typed));
        hold();
        ui::Script boxes{held()};
        enter(QString::fromLatin1(step.typed));
        EXPECT_LE(waits(), 1);
        if (waits() == 1)
            EXPECT_TRUE(boxes.allShown());
        else
            EXPECT_TRUE(boxes.shown().empty());
        release();
    }
}

// The list of the assessments entered, asked for while another station holds
// it: a read that writes nothing, so it could not be read now.
TEST_F(AssessmentLockTest, TheListOfAssessmentsEnteredHeldElsewhereCouldNotBeReadNow) {
    hold();
    ui::Script boxes{HeldForReading()};
    window->Command1_Click(3);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(waits(), 1);
}

// A line chosen on the list with the nurse's click reads the settings its
// buttons follow: held elsewhere, they could not be read now, and nothing
// says that nothing was written.
TEST_F(AssessmentLockTest, ALineClickedWhileTheSettingsAreHeldCouldNotBeReadNow) {
    hospital.insert("BILLING..tbCashAssessment", {{"Refnum", "SU3"},
                                                  {"IDNum", "A0001"},
                                                  {"HospNum", "H0001"},
                                                  {"RevenueID", "NU"},
                                                  {"ItemID", "NU01"},
                                                  {"Quantity", 1},
                                                  {"Amount", 150},
                                                  {"TransDate", "2026-12-12 08:00:00"},
                                                  {"UserID", "N0200"}});
    window->Load_EntryList();
    ui::FlexGrid& list = *window->mshflexList;
    window->show();
    const QModelIndex line = list.grid().index(1 - list.FixedRows(), AssessmentForm::kListName);
    hold();
    ui::Script boxes{HeldForReading()};
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(line).center());
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(waits(), 1);
}
