// The chart's assessments meet their settings as the other windows do: read
// at sign-in or not, a line is never priced on settings that could not be
// read, so the stat question is never skipped for it.
#include "assessment_fixture.h"
#include "unreadable_read.h"
#include "unreadable_settings.h"

#include "assessment/frm_assessment_clinical.h"
#include "assessment/frm_cash_assessment.h"
#include "assessment/frm_clinical_assessment_remarks.h"

#include <optional>

using assessment::AssessmentForm;

namespace {

struct StatWindow {
    const char* name;
    bool clinical;
    const char* statAmount;  // two of the 150 service, stat
};

class AssessmentStatGateTest : public AssessmentTest, public ::testing::WithParamInterface<StatWindow> {
protected:
    void open() {
        if (GetParam().clinical) {
            EntryEditMode = true;  // as the main window sets it at start-up
            form = ui::forms().get<frmAssessmentClinical>();
        } else {
            form = ui::forms().get<frmCashAssessment>();
        }
        static_cast<assessment::ChartAssessmentForm*>(form)->openFromChart(chartHandOver());
    }
    // The clinical window asks a department line's remarks after its item.
    void expectRemarks(ui::Script& boxes) {
        if (!GetParam().clinical) return;
        boxes.expect(ui::Script::dialog("frmClinicalAssessmentRemarks", [](QDialog& shown) {
            static_cast<frmClinicalAssessmentRemarks&>(shown).cmdOption_Click();
            return int(QDialog::Accepted);
        }));
    }
};

TEST_P(AssessmentStatGateTest, SettingsUnreadableAtSignInStopTheLineAndOnceReadTheStatIsAsked) {
    hospitalSettings(true, true, 0, true);
    // The sign-in's read failed: nothing of the hospital's row is in hand.
    HospitalSettings = HospitalSettingValues{};
    std::optional<UnreadableTable> unreadable;
    unreadable.emplace(connection(), kHospitalInfoTable);
    open();
    {
        ui::Script boxes{unreadable->standardError()};
        enter("NU");
        enter("NU01");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(col(), AssessmentForm::kItem);
    EXPECT_EQ(cell(1, AssessmentForm::kUnitPrice), "");
    EXPECT_EQ(cell(1, AssessmentForm::kQuantity), "");

    unreadable.reset();
    {
        ui::Script boxes;
        expectRemarks(boxes);
        boxes.expect(statQuestion(ui::vbYes));
        enter("NU01");
        enter("2");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(cell(1, AssessmentForm::kAmount), QLatin1String(GetParam().statAmount));
}

INSTANTIATE_TEST_SUITE_P(Windows, AssessmentStatGateTest,
                         ::testing::Values(StatWindow{"Cash", false, "390"},
                                           StatWindow{"Clinical", true, "345"}),
                         [](const ::testing::TestParamInfo<StatWindow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
