// The hint under the assessment windows' buttons: every hint of the entry
// grid's columns shows whole in its box, in the chart's cash and clinical
// assessments and in the walk-in's.
#include "assessment_fixture.h"
#include "label_fit.h"

#include "assessment/assessment_windows.h"
#include "assessment/frm_assessment_clinical.h"
#include "assessment/frm_assessment_entry.h"
#include "assessment/frm_cash_assessment.h"

#include <functional>

TEST_F(AssessmentTest, EveryColumnHintShowsWholeInTheMessageBox) {
    hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0101"}, {"EmployeeRights", "|9"}});
    const std::pair<const char*, std::function<assessment::AssessmentForm*()>> windows[] = {
        {"frmCashAssessment",
         [] {
             auto* window = ui::forms().get<frmCashAssessment>();
             window->openFromChart(chartHandOver());
             return window;
         }},
        {"frmAssessmentClinical",
         [] {
             auto* window = ui::forms().get<frmAssessmentClinical>();
             window->openFromChart(chartHandOver());
             return window;
         }},
        {"frmAssessmentEntry",
         [] {
             EXPECT_TRUE(assessment::OpenWalkInAssessment());
             return ui::forms().get<frmAssessmentEntry>();
         }},
    };
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        form = open();
        EXPECT_EQ(HintsCut(*form, grid(), *form->lblMessage), QStringList());
        form->hide();
    }
}
