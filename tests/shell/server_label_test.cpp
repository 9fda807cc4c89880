// The status bar's server label.
#include "startup_helpers.h"

#include "shell/server_label.h"
#include "shell/status_bar.h"

#include <gtest/gtest.h>
#include <QLabel>

namespace {

// One row of inputs with the label expected. When `hide` is false the server's name is shown as it
// is; when it is true the name is compared with `live`, then with `test`, and a fixed wording
// takes its place.
struct LabelCase {
    const char* name;
    QString servername;
    bool hide;
    QString live;
    QString test;
    QString label;
};

class ServerLabelCases : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ServerLabelCases, NamesTheServer) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(shell::ServerLabel(c.servername, c.hide, c.live, c.test), c.label);
}

// The comparison is exact: wardsql doesn't match WARDSQL, nor does a name with a trailing blank.
// An empty name equals an empty test parameter and so gives TEST SERVER. The case names become
// part of the test names, so they must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Labels, ServerLabelCases,
    ::testing::Values(LabelCase{"ShownWhateverTheParametersHold", "10.1.1.5", false, "10.1.1.5", "10.1.1.9",
                                "10.1.1.5"},
                      LabelCase{"ShownEvenWhenEmpty", "", false, "", "", ""},
                      LabelCase{"Live", "10.1.1.5", true, "10.1.1.5", "10.1.1.9", "LIVE SERVER"},
                      LabelCase{"Test", "10.1.1.9", true, "10.1.1.5", "10.1.1.9", "TEST SERVER"},
                      LabelCase{"LiveIsTestedFirst", "10.1.1.5", true, "10.1.1.5", "10.1.1.5", "LIVE SERVER"},
                      LabelCase{"Unknown", "10.1.1.7", true, "10.1.1.5", "10.1.1.9", "UNKNOWN SERVER"},
                      LabelCase{"CaseCounts", "wardsql", true, "WARDSQL", "", "UNKNOWN SERVER"},
                      LabelCase{"BlanksCount", "10.1.1.5 ", true, "10.1.1.5", "", "UNKNOWN SERVER"},
                      LabelCase{"EmptyNameMatchesAnEmptyParameter", "", true, "10.1.1.5", "", "TEST SERVER"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

}  // namespace

// Both parameters hold the same name, so the label also shows that live is compared before test.
TEST_F(MainWindowTest, HiddenServerNameShowsTheWordForItInTheLastPanel) {
    setParameter("HideServerIP", "1");
    setParameter("LiveServerIP", "WARDSQL01");
    setParameter("TestServerIP", "WARDSQL01");
    start();
    EXPECT_EQ(window->StbEr->Panels(shell::StatusBar::Server)->text(), "Server Name : LIVE SERVER");
}
