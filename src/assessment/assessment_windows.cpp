#include "assessment_windows.h"

#include "frm_assessment_clinical.h"
#include "frm_cash_assessment.h"

#include "chart/chart_windows.h"
#include "platform/ui/form.h"

namespace assessment {

void registerAssessmentWindows() {
    chart::setWindowOpener(chart::ChartWindow::CashAssessment, [](const chart::WindowHandOver& handOver) {
        ui::forms().get<frmCashAssessment>()->openFromChart(handOver);
    });
    chart::setWindowOpener(chart::ChartWindow::AssessmentClinical, [](const chart::WindowHandOver& handOver) {
        ui::forms().get<frmAssessmentClinical>()->openFromChart(handOver);
    });
}

}  // namespace assessment
