// Every window the chart opens with a copy of its header, through the
// program's own openers, refuses to open while the header was not read for
// the chart's admission: none of them ever shows the patient before.
#include "../chart/unread_header.h"

#include "app/window_openers.h"
#include "assessment/frm_assessment_clinical.h"
#include "assessment/frm_cash_assessment.h"
#include "charges/frm_charge.h"
#include "chart/chart_windows.h"
#include "medication/pharmacy_windows.h"
#include "platform/ui/form.h"

#include <QPushButton>
#include <functional>

class UnreadHeaderWindowsTest : public UnreadHeaderTest {
protected:
    void SetUp() override {
        UnreadHeaderTest::SetUp();
        // Requests, charges, discharge and transfer, discharge orders, assessments, statements.
        grantRights("|1|3|4|5|6|9|10|11|12|16|19");
        connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeySU = 1"));
        chart_ = open(QStringLiteral("A0001"), QStringLiteral("H0001"));
        app::RegisterWindowOpeners();
    }

    void TearDown() override {
        for (int w = 0; w <= int(chart::ChartWindow::ReprintLabForm); ++w)
            chart::setWindowOpener(chart::ChartWindow(w), {});
        medication::setReturnOpener({});
        ui::UnloadAllForms();
        UnreadHeaderTest::TearDown();
    }

    void press(int key) {
        int keyCode = key;
        chart_->Form_KeyDown(keyCode, 0);
    }

    frmFinal* chart_ = nullptr;
};

TEST_F(UnreadHeaderWindowsTest, NoWindowThatCopiesTheHeaderOpensUntilItIsRead) {
    openAdmissionUnderALock(*chart_, QStringLiteral("H0002"), QStringLiteral("A0002"));
    const struct {
        const char* what;
        std::function<void()> action;
    } windows[] = {
        {"Height and Weight", [&] { chart_->cmdNextPatient_Click(0); }},
        {"Pharmacy", [&] { chart_->cmdNextPatient_Click(1); }},
        {"Central Supply", [&] { chart_->cmdNextPatient_Click(2); }},
        {"Discharge/Transfer", [&] { chart_->cmdNextPatient_Click(4); }},
        {"Post Charges", [&] { chart_->cmdNextPatient_Click(5); }},
        {"Discharge order", [&] { chart_->cmdNextPatient_Click(6); }},
        {"Cash assessment", [&] { chart_->cmdNextPatient_Click(7); }},
        {"Clinical assessment", [&] { chart_->cmdNextPatient_Click(11); }},
        {"Re-print of a laboratory request form", [&] { chart_->cmdReprintLabForm_Click(); }},
        {"F6 medicines", [&] { press(117); }},
        {"F7 supplies", [&] { press(118); }},
        {"F8 discharge menu", [&] { press(119); }},
        {"F9 discharge order", [&] { press(120); }},
        {"F11 statement of account", [&] { press(122); }},
    };
    for (const auto& [what, action] : windows) {
        SCOPED_TRACE(what);
        // A modal window that opened would meet no script and fail the test.
        ui::Script refused{UnreadChartHeader()};
        action();
        EXPECT_TRUE(refused.allShown());
        EXPECT_FALSE(ui::isLoaded<frmCharge>());
        EXPECT_FALSE(ui::isLoaded<frmCashAssessment>());
        EXPECT_FALSE(ui::isLoaded<frmAssessmentClinical>());
    }

    // Read by F5, the chart's patient is the one its number names, and Post Charges opens on him.
    press(116);
    tick(chart_);
    EXPECT_EQ(chart_->txtPatient->text(), "SANTOS ,JUAN PEREZ");
    ui::Script none;
    chart_->cmdNextPatient_Click(5);
    ASSERT_TRUE(ui::isLoaded<frmCharge>());
    EXPECT_EQ(ui::forms().get<frmCharge>()->txtPatient->text(), "SANTOS ,JUAN PEREZ");
}
