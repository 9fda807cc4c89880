// The shut-down: what goes, in which order.
#include "startup_helpers.h"

#include "platform/ui/form.h"
#include "shared/globals.h"
#include "shell/unload_all_forms.h"
#include "ui_script_gtest.h"

#include <stdexcept>

using shell_testing::Trace;

namespace {

// Open windows that say when they go; one may refuse and one may fail.
template <int N>
class OpenWindow : public ui::Form {
public:
    // Static members of a template belong to each N separately: OpenWindow<2>::refuses affects
    // window 2 alone. They keep their value after a test, so a test that sets one must have it
    // reset.
    static inline bool refuses = false;
    static inline bool fails = false;
    // Failing is tested before refusing, and neither leaves a line in the trace. A line therefore
    // means that the window agreed to go.
    void Form_Unload(int& cancel) override {
        if (fails) throw std::runtime_error("unload failed");
        if (refuses)
            cancel = 1;
        else
            Trace() << QStringLiteral("unload window %1").arg(N);
    }
};

// Each N is a type of its own, so the registry holds three windows. They are opened as 1, 2, 3,
// and the shut-down test expects them to go as 3, 2, 1.
void OpenThreeWindows() {
    ui::forms().get<OpenWindow<1>>();
    ui::forms().get<OpenWindow<2>>();
    ui::forms().get<OpenWindow<3>>();
}

}  // namespace

TEST_F(MainWindowTest, ShutDownTerminatesNursingObjectsFirstThenReleasesInOrderThenClosesWindows) {
    start();
    ASSERT_EQ(startup, mdiOrMenu::Startup::Running);
    OpenThreeWindows();
    // Drops what start-up has traced, so the list begins with the shut-down.
    Trace().clear();
    window->MDIForm_Unload();

    // The four nursing objects are each terminated just before their own release; the others are
    // released without a terminate line.
    const QStringList expected{"terminate NurseResults",
                               "release NurseResults",
                               "terminate NurseRequests",
                               "release NurseRequests",
                               "terminate NurseConfinement",
                               "release NurseConfinement",
                               "terminate NurseConfinementResults",
                               "release NurseConfinementResults",
                               "release PatientSearch",
                               "release DrugClass",
                               "release DrugList",
                               "release ChargeItemList",
                               "release KeyHelper2",
                               "release KeyHelper",
                               "release CurrentUser",
                               "release CodeSearch",
                               "release LabResultViewer",
                               "release DiagnosisSearch",
                               "unload window 3",
                               "unload window 2",
                               "unload window 1"};
    // Compares the beginning alone, as more lines may follow: ChargeSlipList, for one, isn't in
    // the list and is checked through its pointer below.
    EXPECT_EQ(Trace().mid(0, expected.size()), expected);
    EXPECT_EQ(CurrentUser, nullptr);
    EXPECT_EQ(ChargeSlipList, nullptr);
    EXPECT_FALSE(ui::isLoaded<OpenWindow<1>>());
}

TEST_F(MainWindowTest, ShutDownUnloadsTheCharacterLoadedByTheStartUpTimer) {
    start();
    // The timer's handler brings up the splash dialog, which has to be answered for the call to
    // return.
    ui::Script splash{ui::Script::dialog("frmSplash", [](QDialog&) { return int(QDialog::Accepted); })};
    window->Timer1_Timer();
    ASSERT_TRUE(window->Agent1.isLoaded("genie"));
    window->MDIForm_Unload();
    EXPECT_FALSE(window->Agent1.isLoaded("genie"));
    EXPECT_FALSE(window->IsAgentLoaded);
}

// Closing runs the shut-down. The trace is then cleared, so a line written by the second call
// would show that something was released twice.
TEST_F(MainWindowTest, ClosingTheWindowRunsTheShutDownOnce) {
    start();
    window->close();
    EXPECT_EQ(CurrentUser, nullptr);
    Trace().clear();
    window->MDIForm_Unload();
    EXPECT_TRUE(Trace().isEmpty());
}

class UnloadAllFormsTest : public ::testing::Test {
protected:
    // The flags are reset because they are static. The widgets are deleted outright, which also
    // removes a window that refused to unload, and the trace is cleared last.
    void TearDown() override {
        OpenWindow<2>::refuses = false;
        OpenWindow<1>::fails = false;
        for (ui::FormBase* form : ui::forms().loaded()) delete form->widget();
        Trace().clear();
    }
};

TEST_F(UnloadAllFormsTest, NothingOpenUnloadsNothing) {
    UnloadAllForms();
    EXPECT_TRUE(Trace().isEmpty());
}

// Window 1 throws and window 2 cancels, so window 3 alone leaves a line. The exception must
// neither reach the caller nor bring up a box.
TEST_F(UnloadAllFormsTest, RefusingOrFailingWindowIsSkippedAndTheOthersStillGo) {
    OpenThreeWindows();
    OpenWindow<2>::refuses = true;
    OpenWindow<1>::fails = true;
    ui::Script noBoxes;
    UnloadAllForms();
    EXPECT_EQ(Trace(), QStringList{"unload window 3"});
    EXPECT_TRUE(ui::isLoaded<OpenWindow<2>>());
    EXPECT_TRUE(noBoxes.shown().empty());
}
