// The start-up timer with the splash, activation and the display change.
#include "startup_helpers.h"

#include "shell/frm_splash.h"
#include "ui_script_gtest.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

TEST_F(MainWindowTest, StartUpTimerRunsOnceShowsTheSplashAndArmsThePolls) {
    start();
    bool splashTimed = false;
    ui::Script splash{ui::Script::dialog("frmSplash", [&](QDialog& dialog) {
        auto& shown = static_cast<frmSplash&>(dialog);
        // Noted while the splash is open, because its timer can't be looked at once the form has
        // closed.
        splashTimed = shown.Timer1->isActive() && shown.Timer1->interval() == 1000;
        shown.Timer1_Timer();  // its first tick closes it
        return int(QDialog::Rejected);
    })};
    // Calls the tick by hand and returns only after the splash has closed; the script above has to
    // be set up first.
    window->Timer1_Timer();

    EXPECT_TRUE(splash.allShown());
    EXPECT_TRUE(splashTimed);
    // A closed form is cleared away later, so this is needed before isLoaded() can tell that the
    // splash is gone.
    flushUnloadedWindows();
    EXPECT_FALSE(ui::isLoaded<frmSplash>());
    // The start-up timer stops itself, which is what makes it run once; the three polls then tick
    // every 10 seconds.
    EXPECT_FALSE(window->Timer1->isActive());
    for (QTimer* poll : {window->tmrChkDischarge, window->tmrChkClaimSlip, window->tmrDCRInstructions}) {
        EXPECT_TRUE(poll->isActive());
        EXPECT_EQ(poll->interval(), 10000);
    }
    EXPECT_TRUE(window->tmrComm->isActive());
    EXPECT_TRUE(window->IsAgentLoaded);
    EXPECT_TRUE(window->Agent1.fileOf("GENIE").endsWith("/genie.acs"));
}

TEST_F(MainWindowTest, ActivationReadsTheChargeSlipCounterIntoItsHiddenLabel) {
    hospital.insert("STATION..tbRUVChargeSlip", {{"ChargeSlip", 120451}});
    start();
    window->MDIForm_Activate();
    EXPECT_TRUE(connection().statementLog().contains("Select * from STATION..tbRUVChargeSlip"));
    EXPECT_EQ(window->lblCS[1]->text(), "120451");
    EXPECT_TRUE(window->lblCS[0]->isHidden());
    EXPECT_TRUE(window->lblCS[1]->isHidden());
}

TEST_F(MainWindowTest, ActivationWithoutACounterRowKeepsTheLabel) {
    start();
    // A known text, so that a missing row which blanked or zeroed the label would be noticed.
    window->lblCS[1]->setText("120450");
    window->MDIForm_Activate();
    EXPECT_EQ(window->lblCS[1]->text(), "120450");
}

namespace {

// Rectangles of the window with its frame, as the work area is given.
struct FitCase {
    const char* name;
    QRect window;
    QRect workArea;
    QRect fitted;
};

class DisplayChangeTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(DisplayChangeTest, FitsTheActiveWindowIntoTheWorkArea) {
    const FitCase& c = GetParam();
    mdiOrMenu main;
    QWidget active;
    active.show();
    // resize() sets the size without the frame, while the cases give it with the frame. The
    // difference is known only once the window is shown, and move() places the frame's corner.
    active.resize(c.window.size() - (active.frameGeometry().size() - active.size()));
    active.move(c.window.topLeft());
    QApplication::setActiveWindow(&active);
    ASSERT_EQ(QApplication::activeWindow(), &active);
    // Makes sure the window really starts where the case says; otherwise the result below would
    // prove nothing.
    ASSERT_EQ(active.frameGeometry(), c.window);
    main.SysInfo1_DisplayChanged(c.workArea);
    EXPECT_EQ(active.frameGeometry(), c.fitted);
}

// Each direction is fitted by itself. In the first case 900 is wider than 800, so left becomes 0
// and the width 800, while 50 + 500 fits into 600 and stays. In the second the top moves to 20,
// where the work area begins, and not to 0. GoogleTest builds the test names from these names, so
// they must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Displays, DisplayChangeTest,
    ::testing::Values(
        FitCase{"WiderIsMovedLeftAndNarrowed", {100, 50, 900, 500}, {0, 0, 800, 600}, {0, 50, 800, 500}},
        FitCase{"TallerIsMovedUpAndShortened", {100, 80, 600, 700}, {0, 20, 800, 600}, {100, 20, 600, 600}},
        FitCase{"FittingIsLeftWhereItIs", {300, 200, 400, 300}, {0, 0, 800, 600}, {300, 200, 400, 300}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
