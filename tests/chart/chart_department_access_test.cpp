#include "chart_fixture.h"

#include <QLabel>
#include <QPushButton>
#include "platform/ui/check_list.h"

using ChartDepartmentAccessTest = ChartTest;

TEST_F(ChartDepartmentAccessTest, ClinicalAssessmentOpensWhenAnyDepartmentIsOnCashBasis) {
    const struct {
        const char* name;
        const char* column;  // nullptr: every department charges the account
        db::Value value;
        bool assessment;
        bool labList;
    } cases[] = {
        {"all charge", nullptr, db::Value(), false, true},
        {"lab cash", "OkeyLab", false, true, false},
        {"CT cash", "OkeyCT", false, true, true},
        {"pharmacy cash", "OkeyPH", false, true, true},
        {"lab Null counts as charging", "OkeyLab", db::Value(), false, true},
        {"pharmacy Null counts as charging", "OkeyPH", db::Value(), false, true},
    };
    frmFinal* chart = open("A0002", "H0002");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        connection().execute(
            "UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 1, OkeyCT = 1, OkeyPH = 1 WHERE IDNum = 'A0002'");
        if (c.column != nullptr)
            connection().execute(
                QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = %2 WHERE IDNum = 'A0002'")
                    .arg(c.column, c.value.isNull() ? "NULL" : "0"));
        chart->Set_DepartmentAccess();
        EXPECT_EQ(chart->cmdNextPatient[11]->isEnabled(), c.assessment);
        EXPECT_EQ(chart->lstListLaboratory->isEnabled(), c.labList);
    }
}

TEST_F(ChartDepartmentAccessTest, WithoutValidationTheAssessmentIsOpenAndTheListsUntouched) {
    frmFinal* chart = open("A0002", "H0002");  // laboratory on cash basis: its list off
    ASSERT_FALSE(chart->lstListLaboratory->isEnabled());
    IsAllowClinicalAssessmentWithoutValidation = true;
    chart->lstListLaboratory->setEnabled(true);
    chart->Set_DepartmentAccess();
    EXPECT_TRUE(chart->cmdNextPatient[11]->isEnabled());
    EXPECT_TRUE(chart->lstListLaboratory->isEnabled());
}

// The list stays usable beside the chart and re-points the shared patient
// object; the chart's checks must still answer for its own admission.
TEST_F(ChartDepartmentAccessTest, ChecksConcernTheChartsAdmissionAfterTheListSelectsAnother) {
    select("A0001", "H0001");
    frmFinal* chart = open("A0001", "H0001");  // A0001: every department charges
    ASSERT_FALSE(chart->cmdNextPatient[11]->isEnabled());

    select("A0002", "H0002");  // the nurse clicks another row; A0002 has the laboratory on cash basis
    chart->Set_DepartmentAccess();
    EXPECT_FALSE(chart->cmdNextPatient[11]->isEnabled());
    EXPECT_TRUE(chart->lstListLaboratory->isEnabled());
    EXPECT_EQ(PatientSearch->Admission.IDNumber, "A0001");

    // F5 reloads the header of the chart's admission and leaves the list's record alone.
    select("A0002", "H0002");
    SelectedPatient.RoomClassID = "C";
    chart->Timer1->start();
    tick(chart);
    EXPECT_EQ(chart->txtBloodType->text(), "O+");
    EXPECT_EQ(SelectedPatient.RoomClassID, "C") << "the record keeps describing the list's patient";
}

TEST_F(ChartDepartmentAccessTest, AChartAlreadyOpenLoadsEachAdmissionHandedOver) {
    frmFinal* chart = open("A0001", "H0001");
    ASSERT_EQ(chart->txtBloodType->text(), "O+");
    select("A0002", "H0002");
    frmFinal* again = open("A0002", "H0002", frmFinal::kClinicalSummary);
    EXPECT_EQ(again, chart) << "one chart in the program";
    EXPECT_EQ(chart->txtId->text(), "A0002");
    EXPECT_EQ(chart->txtPatient->text(), "SANTOS ,JUAN PEREZ");
    EXPECT_EQ(chart->txtBloodType->text(), "A-");
    EXPECT_EQ(chart->lblPhilhealth[1]->text(), " NON-PHIC");
    EXPECT_TRUE(chart->cmdNextPatient[11]->isEnabled()) << "A0002's laboratory is on cash basis";
}
