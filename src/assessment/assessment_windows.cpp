/*
 * Connects the assessment windows to the places that open them. The chart's two go through openers
 * that must be registered before the chart can use them, and each form is fetched when its opener
 * runs, not at registration. The walk-in window is opened directly, behind a check of the user's
 * right.
 */
#include "assessment_windows.h"

#include "frm_assessment_clinical.h"
#include "frm_assessment_entry.h"
#include "frm_cash_assessment.h"

#include "chart/chart_windows.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"
#include "shared/user_rights.h"

namespace assessment {

void registerAssessmentWindows() {
    chart::setWindowOpener(chart::ChartWindow::CashAssessment, [](const chart::WindowHandOver& handOver) {
        ui::forms().get<frmCashAssessment>()->openFromChart(handOver);
    });
    chart::setWindowOpener(chart::ChartWindow::AssessmentClinical, [](const chart::WindowHandOver& handOver) {
        ui::forms().get<frmAssessmentClinical>()->openFromChart(handOver);
    });
}

bool OpenWalkInAssessment() {
    // Checked before the form is fetched, so a refused user gets the message and false, with no
    // window opened.
    if (!Check_UserRight(rights::AssessmentEntry)) {
        ui::MsgBox(QStringLiteral("Sorry you don't have access right for Assessment Entry."),
                   ui::vbInformation, QStringLiteral("Message"));
        return false;
    }
    ui::forms().get<frmAssessmentEntry>()->openWalkIn();
    return true;
}

}  // namespace assessment
