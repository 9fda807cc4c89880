// The chart's free-text boxes hold no more than the columns they are saved
// to, so what the nurse typed is stored whole, never cut or refused.
#include "schedule_fixture.h"

#include "held_length.h"

#include "chart/frm_check_data.h"
#include "chart/frm_doctors.h"
#include "chart/frm_remarks.h"
#include "platform/db/column_widths.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <utility>
#include <vector>

class ChartFreeTextTest : public ScheduleTest {
protected:
    void TearDown() override {
        ui::UnloadAllForms();
        ScheduleTest::TearDown();
    }
};

TEST_F(ChartFreeTextTest, EveryFreeTextBoxHoldsWhatItsColumnHolds) {
    chart::SchedulePage& schedule = openSchedule();
    frmCheckData* history = ui::forms().get<frmCheckData>();
    frmRemarks* remarks = ui::forms().get<frmRemarks>();
    frmDoctors* doctors = ui::forms().get<frmDoctors>();
    const std::vector<std::pair<QWidget*, int>> boxes{
        {history->txtEntry[0], 500},  // PATIENT_DATA..tbPatientHistory.ADMDiagnosis
        {history->txtEntry[1], 500},  // ChiefComplaint
        {remarks->txtRemarks, 100},   // a request's remark
        {schedule.txtScheduleRemarks, 500}, {doctors->txtDoctor[1], 10}, {doctors->txtCPNo[1], 20},
    };
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(HeldLength(boxes[i].first), boxes[i].second) << "box " << i;
    EXPECT_EQ(db::width::kRequestRemarks, 100);
}

// Through a procedure (STATION..Nurse_UpdatePatientHistory): what the box
// kept of a paste is what is stored, not what the server would cut.
TEST_F(ChartFreeTextTest, ALongComplaintIsKeptToItsColumnAndStoredWhole) {
    open("A0001", "H0001");
    frmCheckData* w = ui::forms().get<frmCheckData>();
    const QString kept = PastedInto(w->txtEntry[1], 520, QLatin1Char('C'));
    ASSERT_EQ(kept.size(), db::width::kChiefComplaint);
    QTest::keyClicks(w->txtEntry[1], "MORE");
    EXPECT_EQ(w->txtEntry[1]->toPlainText(), kept);
    w->cmdOption_Click(0);
    EXPECT_FALSE(ui::isLoaded<frmCheckData>());
    EXPECT_EQ(
        hospital.value("PATIENT_DATA..tbPatientHistory", "ChiefComplaint", "IDNum = 'A0001'").toString(),
        kept);
}

// The operation request's details join the patient's name and the three name
// boxes; each box holds what its look-up fills in, so a long name typed over
// it is kept to that and the details are stored whole, never cut at 1000. The
// remarks keep whole characters only.
TEST_F(ChartFreeTextTest, TheOperationRequestsNamesAreKeptSoItsDetailsAreStoredWhole) {
    chart::SchedulePage& page = openSchedule();
    fillRequest(page);
    const QString procedure = PastedInto(page.txtOperation[1], 600, QLatin1Char('P'));
    const QString surgeon = PastedInto(page.txtSurgeon[1], 600, QLatin1Char('S'));
    const QString anesthesiologist = PastedInto(page.txtAnesthesiologist[1], 600, QLatin1Char('N'));
    EXPECT_EQ(procedure.size(), db::width::kORProcedureName);
    EXPECT_EQ(surgeon.size(), db::width::kORDoctorName);
    EXPECT_EQ(anesthesiologist.size(), db::width::kORDoctorName);
    // An emoji that would cross the remark's limit stays out whole.
    const QString remarks = QString(499, QLatin1Char('R'));
    EXPECT_EQ(PastedInto(page.txtScheduleRemarks, remarks + QString::fromUtf8("\xF0\x9F\x98\x80")), remarks);
    ui::Script boxes{{"Schedule Data Successfully Saved.", ui::vbOKOnly, ""}};
    page.cmdSaveSchedule_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(hospital.value("SCHEDULE..tbORScheduleRequest", "Details", "IDNum = 'A0001'").toString(),
              "Patient Name :DELA CRUZ ,JUAN PEREZ Procedure :" + procedure + " Surgeon:" + surgeon +
                  " Anesthesiologist :" + anesthesiologist + " ");
    EXPECT_EQ(hospital.value("SCHEDULE..tbORScheduleRequest", "Remarks", "IDNum = 'A0001'").toString(),
              remarks);
}
