// The windows the chart's buttons and keys, and the pharmacy menu's returns,
// reach only through the openers the program registers at start-up: after the
// program's own registration each of them opens its window.
#include "../chart/chart_fixture.h"

#include "app/window_openers.h"
#include "assessment/frm_assessment_clinical.h"
#include "assessment/frm_cash_assessment.h"
#include "charges/frm_charge.h"
#include "chart/chart_windows.h"
#include "medication/pharmacy_windows.h"
#include "platform/ui/form.h"

#include <QTreeWidget>

namespace {

using chart::ChartWindow;

constexpr ChartWindow kLastChartWindow = ChartWindow::ReprintLabForm;

}  // namespace

class WindowOpenersTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        chart_ = open(QStringLiteral("A0001"), QStringLiteral("H0001"));
        app::RegisterWindowOpeners();
    }

    void TearDown() override {
        for (int w = 0; w <= int(kLastChartWindow); ++w) chart::setWindowOpener(ChartWindow(w), {});
        medication::setReturnOpener({});
        ui::UnloadAllForms();
        ChartTest::TearDown();
    }

    // What the chart hands each window: the admission, a charging department,
    // the station and its header, as its buttons do.
    chart::WindowHandOver handOver() const {
        chart::WindowHandOver handOver;
        handOver.IdNum = chart_->txtId->text();
        handOver.HospNum = chart_->txtPno->text();
        handOver.SetRevenue = QStringLiteral("PH");
        handOver.departments = {{QStringLiteral("NU"), QStringLiteral("NURSING SERVICES")}};
        handOver.lblDeptCode = CurrentStationID;
        handOver.headerBoxes = {{QStringLiteral("txtId"), chart_->txtId->text()},
                                {QStringLiteral("txtPno"), chart_->txtPno->text()}};
        return handOver;
    }

    // Opens a window that stands in the workspace beside the chart.
    template <class Window>
    void expectStandingWindow(ChartWindow window, const QString& caption) {
        SCOPED_TRACE(caption.toStdString());
        ASSERT_TRUE(chart::hasWindowOpener(window));
        chart::WindowHandOver given = handOver();
        given.caption = caption;
        chart::openWindow(window, given);
        ASSERT_TRUE(ui::isLoaded<Window>());
        Window* opened = ui::forms().get<Window>();
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->windowTitle(), caption);
        EXPECT_EQ(opened->lvwDepartments->topLevelItemCount(), 1);
        ui::Unload(opened);
    }

    frmFinal* chart_ = nullptr;
};

TEST_F(WindowOpenersTest, EachModalWindowOfTheChartOpensThroughTheProgramsOpener) {
    const struct {
        ChartWindow window;
        const char* name;
    } windows[] = {
        {ChartWindow::PharmacyRequest, "frmPharmacyRequest"},
        {ChartWindow::PostDiet, "frmPostDiet"},
        {ChartWindow::DischargeMenu, "frmDischargeMenu"},
        {ChartWindow::HBPS, "frmHBPS"},
        {ChartWindow::NotificationForHemodialysis, "frmNotificationforHemodialysis"},
        {ChartWindow::AdministeredMeds, "frmAdministeredMeds"},
        {ChartWindow::PHEntry, "frmPHEntry"},
        {ChartWindow::CSREntry, "frmCSREntry"},
        {ChartWindow::Request, "frmRequest"},
        {ChartWindow::ReprintLabForm, "frmReprintLabForm"},
    };
    for (const auto& [window, name] : windows) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(chart::hasWindowOpener(window));
        ui::Script boxes{
            ui::Script::dialog(QLatin1String(name), [](QDialog&) { return int(QDialog::Rejected); })};
        chart::openWindow(window, handOver());
        EXPECT_TRUE(boxes.allShown());
    }
}

TEST_F(WindowOpenersTest, EachChargingWindowOfTheChartStandsInTheWorkspace) {
    expectStandingWindow<frmCharge>(ChartWindow::Charge, QStringLiteral("POST CHARGES"));
    expectStandingWindow<frmCashAssessment>(ChartWindow::CashAssessment,
                                            QStringLiteral("Cash Assessment Entry"));
    expectStandingWindow<frmAssessmentClinical>(ChartWindow::AssessmentClinical,
                                                QStringLiteral("Clinical Assessment"));
}

TEST_F(WindowOpenersTest, ThePharmacyMenusReturnsOpenTheReturnWindow) {
    ui::Script boxes{
        ui::Script::dialog(QStringLiteral("frmReturn"), [](QDialog&) { return int(QDialog::Rejected); })};
    medication::openReturnWindow({false, QStringLiteral("A0001"), 1});
    EXPECT_TRUE(boxes.allShown());
}
