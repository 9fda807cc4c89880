// The main window's start-up: one copy, the login, the station and the
// status bar, and the settings the connection gets.
#include "startup_helpers.h"

#include "hospital_in_files.h"
#include "locked_for_one_read.h"

#include "platform/db/error.h"
#include "platform/db/lock_wait.h"
#include "shared/globals.h"
#include "shared/settings.h"
#include "shell/single_instance.h"
#include "shell/status_bar.h"
#include "ui_script_gtest.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

using shell_testing::TestUser;
using shell_testing::Trace;

namespace {
// Returns a panel's text alone; what a panel carries in its tooltip, as panel 7 does below, has to
// be read from the panel itself.
QString Panel(mdiOrMenu& window, int index) {
    return window.StbEr->Panels(index)->text();
}
}  // namespace

// The caption is the fixed title, the code TOLM and the station's name joined with no space
// between, hence "TOLMThird Floor Ward". The name comes from the row inserted here, so the insert
// has to precede start().
TEST_F(MainWindowTest, LoginAcceptedStartsTheStationWithItsCaptionAndStatusBar) {
    hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"Station", "Third Floor Ward"}});
    // Empty on purpose and made before start(), so that a box shown during the load would turn up
    // in shown().
    ui::Script boxes;
    mdiOrMenu& w = start();

    EXPECT_EQ(startup, mdiOrMenu::Startup::Running);
    EXPECT_TRUE(boxes.shown().empty());
    // The text is compared with its capitals and spacing, so rewording the query in the program
    // means changing it here too.
    EXPECT_TRUE(connection().statementLog().contains(
        "Select StationID,Station From Build_file..tbCoStation Where StationID='TLM'"));
    EXPECT_EQ(w.windowTitle(), "Zerith Pelmar - TOLMThird Floor Ward");
    // StationTitle does not depend on the station's row: it reads the same when the row is absent.
    EXPECT_EQ(StationTitle, "Zerith Pelmar -  VORNHALL");
    EXPECT_TRUE(EntryEditMode);
    EXPECT_TRUE(w.IsLoggedIn);
    EXPECT_EQ(CurrentUser->PasswordDeptCode, "TOLM");
    EXPECT_EQ(CurrentUser->hwndParentForm, &w);
    EXPECT_EQ(ServerDate, kServerNow);

    EXPECT_EQ(Panel(w, 1), "USER'S INITIAL ");
    EXPECT_EQ(Panel(w, 2), "MTD");
    EXPECT_EQ(Panel(w, 3), "DELA CRUZ, MARICEL T");
    EXPECT_EQ(w.StbEr->Panels(7)->toolTip(), "Saturday, December 12, 2026");
    EXPECT_EQ(Panel(w, 8), "Server Name : WARDSQL01");

    EXPECT_EQ(connection().CommandTimeout(), 120);
    EXPECT_EQ(connection().cursorLocation(), db::CursorLocation::Client);
    EXPECT_FALSE(w.cmdRoomTransferNotification->icon().isNull());
    EXPECT_TRUE(w.tmrRoomTransfer->isActive());
    EXPECT_TRUE(w.tmrButton->isActive());
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 1000);
    EXPECT_FALSE(w.tmrChkDischarge->isActive());
    EXPECT_TRUE(CurrentUser->PELMARClasses().UseClasses);
    EXPECT_TRUE(CurrentUser->PELMARClasses().isInitialised());
    EXPECT_FALSE(w.IsAgentLoaded);
}

// With no row to name the station, the caption ends after the code and the start-up raises no
// failure.
TEST_F(MainWindowTest, StationWithoutARowLeavesTheCaptionBare) {
    start();
    EXPECT_EQ(window->windowTitle(), "Zerith Pelmar - TOLM");
    EXPECT_EQ(StationTitle, "Zerith Pelmar -  VORNHALL");
}

// The window object outlives a start-up that ended, which is why its timers and login flag can
// still be read after start().
TEST_F(MainWindowTest, RefusedLoginSaysConnectionFailedAndClosesWithoutTerminatingAnything) {
    TestUser::accepts = false;
    ui::Script boxes{{"Connection Failed.", ui::vbCritical, "Notification"}};
    start();

    EXPECT_EQ(startup, mdiOrMenu::Startup::Closed);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(window->IsLoggedIn);
    EXPECT_EQ(CurrentUser, nullptr);
    // The whole list is compared, so one more traced event, such as the release of another object,
    // fails the test.
    EXPECT_EQ(Trace(), QStringList{"release CurrentUser"});
    EXPECT_FALSE(window->Timer1->isActive());
    EXPECT_FALSE(window->tmrRoomTransfer->isActive());
}

TEST_F(MainWindowTest, SecondCopySaysItIsLoadedAndLeavesBeforeTheLogin) {
    // Holds the same lock file the window uses, and must stay in scope across start() for the
    // window to find it taken.
    shell::SingleInstance firstCopy(lockFolder.filePath("wardstation.lock"));
    ASSERT_TRUE(firstCopy.isFirst());
    ui::Script boxes{{"Program is already loaded.", ui::vbCritical, "Notification"}};
    start();

    EXPECT_EQ(startup, mdiOrMenu::Startup::Closed);
    EXPECT_TRUE(boxes.allShown());
    // No login was counted, which places the lock check ahead of the login.
    EXPECT_EQ(TestUser::logins, 0);
    EXPECT_EQ(CurrentUser, nullptr);
    // The start that was turned away must not take the lock from the copy that holds it.
    EXPECT_TRUE(firstCopy.isFirst());
}

// The inner braces destroy firstCopy before start(), and its destructor is what gives up the lock.
TEST_F(MainWindowTest, TheLockIsFreeAgainOnceTheFirstCopyHasGone) {
    { shell::SingleInstance firstCopy(lockFolder.filePath("wardstation.lock")); }
    start();
    EXPECT_EQ(startup, mdiOrMenu::Startup::Running);
}

// A start-up that ends lets a new copy start before its window goes (which
// waits for the background picture, when the nurse quit at the login).
TEST_F(MainWindowTest, AStartUpThatEndsFreesTheLockBeforeItsWindowGoes) {
    // One text serves as the planned database error and as the beginning of the box expected for
    // it, so the two cannot drift apart.
    const QString failed = QStringLiteral("Invalid object name 'Build_file..tbCoStation'.");
    struct Case {
        bool loginAccepted;
        ui::Script::Entry told;
        mdiOrMenu::Startup expected;
    };
    for (const Case& c : {
             Case{false, {"Connection Failed.", ui::vbCritical, "Notification"}, mdiOrMenu::Startup::Closed},
             Case{true,
                  {failed + "\n\nPlease notify your IT department.", ui::vbInformation, "Notification"},
                  mdiOrMenu::Startup::Failed},
         }) {
        TestUser::accepts = c.loginAccepted;
        // The count runs from this call, so 1 means the next statement on the connection; planning
        // it just before start() makes it fall inside the load.
        if (c.loginAccepted) connection().failStatement(1, db::Error(failed));
        ui::Script boxes{c.told};
        start();
        EXPECT_EQ(startup, c.expected);
        EXPECT_TRUE(boxes.allShown());
        // The window still exists here, so the lock was freed by the end of the start-up and not
        // by the window's destruction. The probe is a temporary: it gives the lock up again at the
        // end of this statement, leaving it free for the next case.
        EXPECT_TRUE(shell::SingleInstance(lockFolder.filePath("wardstation.lock")).isFirst())
            << (c.loginAccepted ? "failing start-up" : "refused login");
        // The old window goes before the next turn starts another, and the flush then removes
        // windows still waiting for deleteLater.
        window.reset();
        flushUnloadedWindows();
    }
}

// A failure is kept apart from a refused login: it yields Failed instead of Closed, and an
// information box instead of a critical one.
TEST_F(MainWindowTest, FailingStartUpShowsTheStandardMessageAndClosesCleanly) {
    connection().failStatement(1, db::Error("Invalid object name 'Build_file..tbCoStation'."));
    ui::Script boxes{{"Invalid object name 'Build_file..tbCoStation'.\n\nPlease notify your IT department.",
                      ui::vbInformation, "Notification"}};
    start();

    EXPECT_EQ(startup, mdiOrMenu::Startup::Failed);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(CurrentUser, nullptr);
    EXPECT_FALSE(window->Timer1->isActive());
    EXPECT_FALSE(window->tmrRoomTransfer->isActive());
}

using LockedStartUpTest = HospitalInFiles<MainWindowTest>;

// Another station holds the hospital's settings row while the program starts:
// the settings stay unread, as when they cannot be read, and the program runs;
// the first action they gate reads them again.
TEST_F(LockedStartUpTest, SettingsHeldByAnotherStationLeaveTheProgramRunningWithThemUnread) {
    hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "TEST HOSPITAL"}});
    ui::Script boxes;
    {
        // The inner block ends this lock before Require_GatingSettings() runs below; otherwise
        // that second read would meet it as well.
        const LockedForOneRead lock(connection(), folder.path(), QStringLiteral("PATIENT_DATA"));
        start();
        // Shows that the start-up really ran into the lock; without this, unread settings could
        // have another cause.
        EXPECT_TRUE(lock.waited());
    }
    EXPECT_EQ(startup, mdiOrMenu::Startup::Running);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_FALSE(HospitalSettings.readWhole);
    Require_GatingSettings();
    EXPECT_TRUE(HospitalSettings.readWhole);
    EXPECT_EQ(Company, "TEST HOSPITAL");
}

// A click back into the window while another station holds the charge slip
// counter asks for nothing: the read gives up at once, without a word, and the
// label keeps its number until an activation finds the counter free again.
TEST_F(LockedStartUpTest, AnActivationWhileTheCounterIsHeldWaitsForNothingAndSaysNothing) {
    // One higher than the label's 120450, so a label left alone and a label read anew can be told
    // apart.
    hospital.insert("STATION..tbRUVChargeSlip", {{"ChargeSlip", 120451}});
    start();
    window->lblCS[1]->setText("120450");
    ui::Script boxes;
    {
        const LockedForOneRead lock(connection(), folder.path(), QStringLiteral("STATION"));
        // Clears what the start-up logged, so the counter query found below can come from the
        // activation alone.
        connection().clearStatementLog();
        window->MDIForm_Activate();
        EXPECT_TRUE(connection().statementLog().contains("Select * from STATION..tbRUVChargeSlip"));
        EXPECT_FALSE(lock.waited());
    }
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(window->lblCS[1]->text(), "120450");
    EXPECT_EQ(connection().lockWaitMs(), db::kActionLockWaitMs);  // the nurse's actions still wait
    // The lock went with the block above, so the same call now brings the label from 120450 to
    // 120451.
    window->MDIForm_Activate();
    EXPECT_EQ(window->lblCS[1]->text(), "120451");
}

TEST_F(MainWindowTest, ParametersShowOrHideTheClaimFormAndFluidMenus) {
    // Set before start(), since the load decides which menus show. The fluid parameter is left
    // unset, which shows that its menu stays hidden by default.
    setParameter("TOLMShowCF4", "1");
    mdiOrMenu& w = start();
    EXPECT_TRUE(w.mnuCF4->isVisible());
    EXPECT_FALSE(w.mnuFluidIO->isVisible());
    EXPECT_NE(CF4Class, nullptr);
}

// The mirror case: with the fluid parameter alone, the claim form's object is not created at all,
// rather than created behind a hidden menu.
TEST_F(MainWindowTest, WithoutTheClaimFormParameterNoClaimFormIsTaken) {
    setParameter("TOLMShowFluidIO", "1");
    mdiOrMenu& w = start();
    EXPECT_FALSE(w.mnuCF4->isVisible());
    EXPECT_TRUE(w.mnuFluidIO->isVisible());
    EXPECT_EQ(CF4Class, nullptr);
}
