// The discharge windows' free-text boxes hold no more than the columns (or
// the procedure parameters) they are saved to, so what the nurse typed is
// stored whole, never cut by a procedure or refused by a statement.
#include "discharge_fixture.h"
#include "hemodialysis_from_chart.h"

#include "held_length.h"

#include "discharge/frm_dcr_instruction_medication_sheet.h"
#include "discharge/frm_discharge_comm.h"
#include "discharge/frm_notification_for_hemodialysis.h"
#include "platform/db/column_widths.h"
#include "platform/ui/msgbox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <utility>
#include <vector>

namespace {

using Boxes = std::vector<std::pair<QWidget*, int>>;

void expectHeld(const Boxes& boxes, const char* window) {
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(HeldLength(boxes[i].first), boxes[i].second) << window << " box " << i;
}

class DischargeFreeTextTest : public DischargeTest {
protected:
    void TearDown() override {
        chart::setWindowOpener(chart::ChartWindow::NotificationForHemodialysis, {});
        ui::UnloadAllForms(chart);
        DischargeTest::TearDown();
    }
};

}  // namespace

TEST_F(DischargeFreeTextTest, EveryFreeTextBoxHoldsWhatItsColumnHolds) {
    frmHBPS& order = *ui::forms().get<frmHBPS>();
    expectHeld({{order.txtOperation, 2000},  // STATION..tbNurseDischargeNotice.Procedures
                {order.txtMedDiagnosis, 2000},
                {order.txtMedicalFees, 2000},
                {order.txtRemarks, 2000}},
               "frmHBPS");
    ui::Unload(&order);

    frmPostDiet& diet = *ui::forms().get<frmPostDiet>();
    expectHeld({{diet.txtRemarks, 200}}, "frmPostDiet");  // STATION..tbNurseDietOrder.Remarks
    ui::Unload(&diet);

    frmMaintainedRoom& maintained = *ui::forms().get<frmMaintainedRoom>();
    expectHeld({{maintained.txtRoom, 10}}, "frmMaintainedRoom");
    ui::Unload(&maintained);

    frmDischargeMenu& menu = *ui::forms().get<frmDischargeMenu>();
    expectHeld({{menu.txtNewRoom, 10}}, "frmDischargeMenu");
    ui::Unload(&menu);

    frmDischargeComm& list = *ui::forms().get<frmDischargeComm>();
    expectHeld({{list.txtFinalDiagnosis, 500}, {list.txtTransferTo, 100}}, "frmDischargeComm");
    ui::Unload(&list);

    frmDCRInstructionMedicationSheet& sheet = *ui::forms().get<frmDCRInstructionMedicationSheet>();
    expectHeld({{sheet.txtDCRInstructions, 4000},
                {sheet.txtDCRMedications, 4000},
                {sheet.txtCheckUp, 200},
                {sheet.txtCheckInOn, 200}},
               "frmDCRInstructionMedicationSheet");
    ui::Unload(&sheet);

    OpenHemodialysisFromChart([](frmNotificationforHemodialysis& hemo) {
        expectHeld({{hemo.txtDuration, 50},  // HEMODIALYSIS..tbHemo_Communication.Duration
                    {hemo.txtDiagnosis, 1000},
                    {hemo.txtHeparin, 200},
                    {hemo.txtPS, 200},
                    {hemo.txtOthers, 1000}},
                   "frmNotificationforHemodialysis");
    });
}

// A box cuts only between whole characters: an emoji at the limit goes in with
// both its halves or not at all (never half of it, stored as "?"), and a letter
// with its combining accent likewise, in every window's boxes alike.
TEST_F(DischargeFreeTextTest, EveryBoxCutsOnlyBetweenWholeCharacters) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    const QString e = QStringLiteral("e") + QChar(0x0301);        // a letter and its combining acute
    struct Input {
        const char* what;
        int before;  // characters of text ahead of it, counted back from the limit
        QString character;
        bool fits;
    } inputs[] = {{"an emoji one unit over", 1, emoji, false},
                  {"an emoji at the limit", 2, emoji, true},
                  {"an accented letter one unit over", 1, e, false},
                  {"an accented letter at the limit", 2, e, true}};
    const auto check = [&](const Boxes& boxes, const char* window) {
        for (const auto& [box, width] : boxes)
            for (const Input& in : inputs) {
                const QString ahead(width - in.before, QLatin1Char('A'));
                EXPECT_EQ(PastedInto(box, ahead + in.character), in.fits ? ahead + in.character : ahead)
                    << window << " " << box->objectName().toStdString() << ": " << in.what;
            }
    };
    frmHBPS& order = *ui::forms().get<frmHBPS>();
    check({{order.txtOperation, 2000},
           {order.txtMedDiagnosis, 2000},
           {order.txtMedicalFees, 2000},
           {order.txtRemarks, 2000}},
          "frmHBPS");
    ui::Unload(&order);
    frmDischargeComm& list = *ui::forms().get<frmDischargeComm>();
    check({{list.txtFinalDiagnosis, 500}, {list.txtTransferTo, 100}}, "frmDischargeComm");
    ui::Unload(&list);
    frmDCRInstructionMedicationSheet& sheet = *ui::forms().get<frmDCRInstructionMedicationSheet>();
    check({{sheet.txtDCRInstructions, 4000}, {sheet.txtCheckUp, 200}}, "frmDCRInstructionMedicationSheet");
    ui::Unload(&sheet);
}

// Through a procedure (STATION..Nurse_AppendDiet, @Remarks of 200): the diet
// order keeps what the box kept of the paste, on the order and on the patient.
TEST_F(DischargeFreeTextTest, ALongDietRemarkIsKeptToItsColumnAndStoredWhole) {
    hospital.insert("BUILD_FILE..tbCoDiet", {{"DietID", "LSD"}, {"Diet", "LOW SALT DIET"}});
    frmPostDiet& w = *ui::forms().get<frmPostDiet>();
    const QString kept = PastedInto(w.txtRemarks, 260, QLatin1Char('R'));
    ASSERT_EQ(kept.size(), db::width::kDietRemarks);
    QTest::keyClicks(w.txtRemarks, "MORE");
    EXPECT_EQ(w.txtRemarks->toPlainText(), kept);
    ui::Script boxes{validation(),
                     {"Successfully updated patient's diet.", ui::vbInformation, "Notification"}};
    w.Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(value("STATION..tbNurseDietOrder", "Remarks", "IDNum = 'A0001'"), kept);
    EXPECT_EQ(value("PATIENT_DATA..tbPatient2", "DietRemarks", "IDNum = 'A0001'"), kept);
}
