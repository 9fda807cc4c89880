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
