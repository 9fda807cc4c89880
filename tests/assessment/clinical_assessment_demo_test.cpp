// The clinical assessment on the demo hospital as a nurse meets it: the chart
// of the patient whose heart station, nuclear medicine, physical therapy and
// pulmonary exams are on cash basis opens the window with those departments,
// and a line of each is priced by the patient's room class and saved on one slip.
#include "assessment_fixture.h"

#include "assessment/assessment_windows.h"
#include "assessment/frm_assessment_clinical.h"
#include "chart/frm_final.h"
#include "localdb/demo/demo_hospital.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/inhouse/nursing_activity.h"
#include "shared/reload_flags.h"
#include "shared/selected_patient.h"

using assessment::AssessmentForm;

namespace {

// The README's patient, in room 316 of class E.
const QString kAdmission = QStringLiteral("2612010");

struct ExamLine {
    const char* department;
    const char* code;
    const char* description;
    const char* price;  // the exam's class E rate
};

const ExamLine kExams[] = {
    {"HS", "H001", "ECG 12 LEADS", "360"},
    {"NU", "N001", "THYROID SCAN", "3600"},
    {"PT", "P001", "CHEST PHYSIOTHERAPY", "480"},
    {"PA", "R001", "NEBULIZATION", "200"},
};

}  // namespace

class ClinicalAssessmentOnTheDemo : public AssessmentTest {
protected:
    void SetUp() override {
        AssessmentTest::SetUp();
        EntryEditMode = true;  // as the main window sets it at start-up
        NurseRequests = &requests_;
        RequestChartReload(true);
        assessment::registerAssessmentWindows();
    }
    void TearDown() override {
        chart::setWindowOpener(chart::ChartWindow::CashAssessment, {});
        chart::setWindowOpener(chart::ChartWindow::AssessmentClinical, {});
        AssessmentTest::TearDown();
        NurseRequests = nullptr;
    }
    void seedRows() override {
        localdb::seedDemoHospital(static_cast<db::SqliteBackend&>(connection().backend()).handle(),
                                  kServerNow);
        Load_HospitalSettings();
        clsParameters::instance().LoadParameters();
    }

    // The admission's chart, and its "Clinical Assessment" clicked.
    frmAssessmentClinical* openFromTheChart(const QString& idNum) {
        const QString hospNum =
            hospital.value("PATIENT_DATA..tbPatient", "HospNum", "IDNum = '" + idNum + "'").toString();
        SelectedPatient.PatientIdNum = idNum;
        SelectedPatient.PatientHospNum = hospNum;
        frmFinal* chart = ui::forms().get<frmFinal>();
        chart->OpenAdmission(hospNum, idNum, frmFinal::kSendRequests);
        for (int i = 0; i < 50 && chart->Timer1->isActive(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_TRUE(chart->cmdNextPatient[11]->isEnabled());
        chart->cmdNextPatient_Click(11);
        auto* window = ui::forms().get<frmAssessmentClinical>();
        form = window;
        return window;
    }

    inhouse::clsRequest requests_;
};

TEST_F(ClinicalAssessmentOnTheDemo, ALineOfEachCashBasisDepartmentIsPricedAndSaved) {
    frmAssessmentClinical* window = openFromTheChart(kAdmission);
    int line = 1;
    for (const ExamLine& exam : kExams) {
        SCOPED_TRACE(exam.department);
        ui::Script boxes{remarksOk(), statQuestion(ui::vbNo)};
        enter(exam.department);
        enter(exam.code);
        enter("1");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(line, AssessmentForm::kItem), exam.code);
        EXPECT_EQ(cell(line, AssessmentForm::kDescription), exam.description);
        EXPECT_EQ(cell(line, AssessmentForm::kUnitPrice), exam.price);
        EXPECT_EQ(cell(line, AssessmentForm::kAmount), exam.price);
        // The price stands as the exam's rate gave it.
        if (col() == AssessmentForm::kUnitPrice) enter(cell(line, AssessmentForm::kUnitPrice));
        ASSERT_EQ(row(), ++line);
    }
    {
        ui::Script boxes{validatedAs("N0103"), viewer.entry()};
        window->Command1_Click(0);
        ASSERT_TRUE(boxes.allShown());
    }
    const QString slip =
        hospital
            .value("BILLING..tbCashAssessment", "Refnum", "IDNum = '" + kAdmission + "' AND RevenueID = 'HS'")
            .toString();
    for (const ExamLine& exam : kExams)
        EXPECT_EQ(
            hospital
                .value("BILLING..tbCashAssessment", "Amount",
                       QStringLiteral("Refnum = '%1' AND IDNum = '%2' AND RevenueID = '%3' AND ItemID = '%4'")
                           .arg(slip, kAdmission, QLatin1String(exam.department), QLatin1String(exam.code)))
                .toString(),
            exam.price)
            << exam.department;
}
