// A cash or clinical assessment open beside the chart saves from the header
// it took for its own admission: the chart reading another patient whole
// meanwhile neither stops its save nor changes what it stores.
#include "assessment_kinds.h"

class AssessmentOwnHeaderTest : public AssessmentKindTest {};

TEST_F(AssessmentOwnHeaderTest, ASaveAfterTheChartReadAnotherPatientStoresTheWindowsOwn) {
    for (const AssessmentKind* kind : {&kCash, &kClinical}) {
        SCOPED_TRACE(kind->name);
        open(*kind);
        startAgain();
        typeSlip();
        // The chart is handed SANTOS and reads his header whole.
        ChartAdmission.ChartOpenOn = ChartAdmission.HeaderReadFor = QStringLiteral("A0002");
        Membership = QStringLiteral("NON-MEMBER");
        save();
        EXPECT_EQ(lines(QStringLiteral("IDNum = 'A0001'")), 1);
        EXPECT_EQ(lines(), 1);
        ui::Unload(form);
    }
}
