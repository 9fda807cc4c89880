// The chart's action buttons and the gates before the windows that charge the
// account: every refusal with its exact box, and what each window is handed.
#include "chart_fixture.h"
#include "chart_windows_recorder.h"

#include "chart/chart_action_rules.h"
#include "chart/frm_doctors.h"
#include "platform/ui/flex_grid.h"
#include "shared/dialogs/frm_requesting_doctor.h"
#include "shared/settings.h"
#include "unreadable_settings.h"

#include <QPushButton>
#include <QTextEdit>
#include <optional>
#include <vector>

using chart::ChartWindow;

namespace {

// The blank before the first full stop is part of the text. The central-supply gate inside CSR()
// words its box without it, so the two texts cannot share one constant.
const char* const kClosed =
    "The patient's account has already been closed . If you have charges to make, notify the Billing staff "
    "immediately for further instructions.";

// A box expected from a button. The title is left out in the cases because the gates' boxes share
// "Message".
struct Box {
    const char* text;
    int icon;
    const char* title = "Message";
};

}  // namespace

// Presses the buttons of a real chart on A0001 while `windows` records what would have opened. The
// chart is opened once in SetUp, so whatever a test changes in the database afterwards is seen
// only if the button reads it at the press.
class ChartActionsTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        // A global kept between tests; a cut-off left on by an earlier one would stop a clearance
        // here.
        IsCutoffClearance = false;
        // A0001 charges the station's own services to the account unless a case says otherwise.
        connection().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeySU = 1");
        chart = open("A0001", "H0001");
    }

    void sql(const QString& statement) { connection().execute(statement); }

    // A0001 as the fixture admits it: open, charging, in room 301 of class B.
    void resetAccount() {
        // Taken out whole, because the cut-off cases each insert a row of their own and a second
        // row beside an older one would leave it open which is read.
        sql("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        sql("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL WHERE IDNum = 'A0001'");
        sql("UPDATE PATIENT_DATA..tbPatient2 SET OkeySU = 1, OkeyPH = 1, PatientsMed = 0 WHERE IDNum = "
            "'A0001'");
        sql("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = 'B' WHERE RoomID = '301'");
        sql("DELETE FROM STATION..tbNurseDepartmentClearance");
        // Removes the remote-control charges, which would hold up the clearance in later cases.
        sql("DELETE FROM BILLING..tbBillDailyBill");
        // The recorder keeps adding to its list; without this the count of opened windows would
        // include those of earlier cases.
        windows.opened.clear();
    }

    // Records a clearance of A0001 by one department, given by its revenue code as in "PH" or
    // "CS".
    void clearedBy(const char* department) {
        hospital.insert("STATION..tbNurseDepartmentClearance",
                        {{"IdNum", "A0001"}, {"RevenueID", department}, {"ClearDate", kServerNow}});
    }

    frmFinal* chart = nullptr;
    RecordedWindows windows;
};

// Each case starts from the same account, changes one or two things and presses one button. The
// boxes are listed in the order they must appear, so a case with two of them also pins which check
// comes first. A notice does not end the gate: the patient's-medicine box appears both before a
// refusal and before a window that opens.
TEST_F(ChartActionsTest, EachButtonRefusesWithItsOwnBoxAndOpensNothing) {
    const struct Case {
        const char* name;
        // Index into cmdNextPatient.
        int button;
        // The rights as stored for the user, a bar before each number: "|1|6" holds rights 1 and
        // 6, and "|" holds none.
        const char* rights;
        // Runs after the account is reset and the rights are granted, so it only has to make the
        // change the case is about. Empty when the plain account will do.
        std::function<void()> setUp;
        std::vector<Box> boxes;
        std::optional<ChartWindow> opens;  // empty: nothing opens
    } cases[] = {
        {"pharmacy without right 1",
         1,
         "|3",
         {},
         {{"Sorry you don't have access right to Request Medicines.", ui::vbInformation}},
         {}},
        {"pharmacy cleared",
         1,
         "|1",
         [this] { clearedBy("PH"); },
         {{"Patient is already cleared by (Pharmacy Department). If you have requests to make, notify the "
           "Billing staff immediately for further instructions.",
           ui::vbInformation}},
         {}},
        {"pharmacy: patient's medicine is a notice, then the closed account",
         1,
         "|1",
         [this] {
             sql("UPDATE PATIENT_DATA..tbPatient2 SET PatientsMed = 1 WHERE IDNum = 'A0001'");
             sql("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 08:00' WHERE IDNum = 'A0001'");
         },
         {{"Records indicate that this Patient is under patients medicine.", ui::vbInformation},
          {kClosed, ui::vbExclamation}},
         {}},
        {"pharmacy: the notice alone lets the request go on",
         1,
         "|1",
         [this] { sql("UPDATE PATIENT_DATA..tbPatient2 SET PatientsMed = 1 WHERE IDNum = 'A0001'"); },
         {{"Records indicate that this Patient is under patients medicine.", ui::vbInformation}},
         ChartWindow::PharmacyRequest},
        {"central supply without right 1",
         2,
         "|3",
         {},
         {{"Sorry you don't have access right to Request Central Supplies.", ui::vbInformation}},
         {}},
        {"central supply cleared",
         2,
         "|1",
         [this] { clearedBy("CS"); },
         {{"Patient is already cleared by (Central Supply Department). If you have requests to make, notify "
           "the "
           "Billing staff immediately for further instructions.",
           ui::vbInformation}},
         {}},
        {"central supply closed, no patient's-medicine notice",
         2,
         "|1",
         [this] {
             // The same data as the pharmacy case with two boxes; here only the closed account is
             // reported, since the medicine notice belongs to the pharmacy button.
             sql("UPDATE PATIENT_DATA..tbPatient2 SET PatientsMed = 1 WHERE IDNum = 'A0001'");
             sql("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 08:00' WHERE IDNum = 'A0001'");
         },
         {{kClosed, ui::vbExclamation}},
         {}},
        {"diet without right 6",
         3,
         "|1",
         {},
         {{"Sorry you don't have access right to Post New Diet.", ui::vbInformation}},
         {}},
        {"diet cleared by dietary",
         3,
         "|6",
         [this] { clearedBy("DT"); },
         {{"Patient is already cleared by (Dietary Department). If you have requests to make, notify the "
           "Billing staff immediately for further instructions.",
           ui::vbInformation}},
         {}},
        {"discharge menu with neither right",
         4,
         "|1|6",
         {},
         {{"Sorry you don't have access right to Discharge and Transfer Room of Patient.",
           ui::vbInformation}},
         {}},
        {"discharge menu with transfer only", 4, "|5", {}, {}, ChartWindow::DischargeMenu},
        {"discharge menu with discharge only", 4, "|4", {}, {}, ChartWindow::DischargeMenu},
        {"post charges without right 3",
         5,
         "|1",
         {},
         {{"Sorry you don't have access right to Post Charges.", ui::vbInformation}},
         {}},
        {"post charges: the station cleared the patient, account still open",
         5,
         "|3",
         [this] { clearedBy("SU"); },
         {{"Patient is already cleared by (TOLM Department). If you have charges to make, notify the Billing "
           "staff immediately for further instructions.",
           ui::vbInformation}},
         {}},
        {"post charges closed",
         5,
         "|3",
         [this] {
             sql("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 08:00' WHERE IDNum = 'A0001'");
         },
         {{kClosed, ui::vbExclamation}},
         {}},
        {"post charges: station on cash basis (null flag)",
         5,
         "|3",
         [this] { sql("UPDATE PATIENT_DATA..tbPatient2 SET OkeySU = NULL WHERE IDNum = 'A0001'"); },
         {{"The patient's account has been placed under cash basis for ( TOLM Charges ) by the Billing "
           "Officer. Please advise the patient/watcher to see the Billing staff immediately for further "
           "instructions.",
           ui::vbExclamation}},
         {}},
        {"post charges: a room class of blanks",
         5,
         "|3",
         [this] { sql("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = '  ' WHERE RoomID = '301'"); },
         {{"Patient Has Incomplete Admission Records! Please Refer to the Admission Dept. To Check His/Her "
           "Record Especially the Room.",
           ui::vbCritical}},
         {}},
        {"clearance without right 6",
         6,
         "|1",
         {},
         {{"Sorry you don't have access right to Send Clearance/Discharge Order.", ui::vbInformation}},
         {}},
        {"clearance at the cut-off exactly",
         6,
         "|6",
         [this] {
             // Equal to the server's time, and already too late: the cut-off moment itself is
             // refused. The box writes the hour with two digits, 09:30:00 for the stored 9:30:00.
             hospital.insert("PATIENT_DATA..tbHospitalInfo",
                             {{"IsCutoffClearance", true}, {"CutoffClearanceTime", "9:30:00 AM"}});
         },
         {{"Sending of Clearance/Discharge Order! is up to  09:30:00 AM only.\r\nPlease notify the Billing "
           "staff "
           "immediately for further instructions.",
           ui::vbInformation}},
         {}},
        {"clearance past a cut-off the hospital does not apply",
         6,
         "|6",
         [this] {
             // The time is hours past, but the switch beside it is off, so it is not applied.
             hospital.insert("PATIENT_DATA..tbHospitalInfo",
                             {{"IsCutoffClearance", false}, {"CutoffClearanceTime", "6:00:00 AM"}});
         },
         {},
         ChartWindow::HBPS},
        {"clearance one second before the cut-off",
         6,
         "|6",
         [this] {
             // One second later than the refused case, and the order may still go.
             hospital.insert("PATIENT_DATA..tbHospitalInfo",
                             {{"IsCutoffClearance", true}, {"CutoffClearanceTime", "9:30:01 AM"}});
         },
         {},
         ChartWindow::HBPS},
        {"clearance with a remote control still charged",
         6,
         "|6",
         [this] {
             // A charge of 150 with nothing against it holds the order back.
             hospital.insert("BILLING..tbBillDailyBill",
                             {{"IDNum", "A0001"}, {"RevenueID", "SU"}, {"ItemID", "RMC"}, {"Amount", 150}});
         },
         {{"Records indicate that the Patient has Remote Control Charges! \r\nPlease credit first the remote "
           "control charge before sending Discharge Order.",
           ui::vbInformation}},
         {}},
        {"clearance with the remote control credited",
         6,
         "|6",
         [this] {
             // A credit is a second row with a negative amount, so the charge stays on the bill
             // and the two come to 150 - 150 = 0.
             for (int amount : {150, -150})
                 hospital.insert("BILLING..tbBillDailyBill",
                                 {{"IDNum", "A0001"}, {"ItemID", "RMC"}, {"Amount", amount}});
         },
         {},
         ChartWindow::HBPS},
        {"cash assessment without right 9",
         7,
         "|1",
         {},
         {{"Sorry you don't have access right for Assessment Entry.", ui::vbInformation}},
         {}},
        {"cash assessment of an in-patient charging the account",
         7,
         "|9",
         {},
         {{"The patient's account has not been placed under cash basis \r\n for ( TOLM Charges ). Please use "
           "the "
           "Post Charges Option to enter charges.",
           ui::vbExclamation}},
         {}},
        {"cash assessment of an in-patient on cash basis",
         7,
         "|9",
         [this] { sql("UPDATE PATIENT_DATA..tbPatient2 SET OkeySU = 0 WHERE IDNum = 'A0001'"); },
         {},
         ChartWindow::CashAssessment},
        {"medicines administered needs no right", 9, "|", {}, {}, ChartWindow::AdministeredMeds},
    };
    // The order inside the loop matters: reset, rights, the case's own change, then the script of
    // boxes, which has to be in place before the click because the click does not return until its
    // boxes are answered.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one chart and one database, so each undoes what the one before it left.
        resetAccount();
        grantRights(c.rights);
        if (c.setUp) c.setUp();
        ui::Script boxes;
        // Queued in the order of the case, which is the order they are expected in.
        for (const Box& box : c.boxes) boxes.expect({box.text, box.icon, box.title});
        chart->cmdNextPatient[c.button]->click();
        EXPECT_TRUE(boxes.allShown());
        // Asserted because front() below needs an entry. A failure here ends the whole test, so
        // the cases after it do not run; the trace names the one that failed.
        ASSERT_EQ(windows.opened.size(), c.opens ? 1u : 0u);
        if (c.opens) EXPECT_EQ(windows.opened.front().window, *c.opens);
    }
}

// The cut-off, on when last read and unreadable now: the clearance stops with
// the standard error and its window does not open.
TEST_F(ChartActionsTest, AnUnreadableCutOffStopsTheClearanceWithTheStandardError) {
    grantRights("|6");
    // Six o'clock is already past on the server's clock, so a gate still working from a remembered
    // cut-off would refuse too, but with the cut-off box. The standard error is what shows that
    // the setting was asked for again.
    hospital.insert("PATIENT_DATA..tbHospitalInfo",
                    {{"IsCutoffClearance", true}, {"CutoffClearanceTime", "6:00:00 AM"}});
    const UnreadableSettings unreadable(connection(), kHospitalInfoTable);
    const ui::Script::Entry standardError = unreadable.standardError();
    ui::Script boxes{standardError};
    chart->cmdNextPatient[6]->click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(windows.opened.empty());
}

// The buttons are pressed first and the records compared afterwards by position: 0 pharmacy, 1
// central supply, 2 and 3 the two presses for charges, 4 hemodialysis. Adding a press in the
// middle shifts the indexes below.
TEST_F(ChartActionsTest, WindowsAreHandedTheChartsAdmission) {
    grantRights("|1|3|9");
    // Three departments of which two are station charges. LB is only clinical and must stay out of
    // the list, and MD is listed ahead of OX although it is inserted after it.
    hospital.insert("BUILD_FILE..tbCoRevenueCode",
                    {{"RevenueID", "OX"}, {"ItemName", "OXYGEN"}, {"IsStationCharge", true}});
    hospital.insert("BUILD_FILE..tbCoRevenueCode",
                    {{"RevenueID", "MD"}, {"ItemName", "MEDICAL SERVICES"}, {"IsStationCharge", true}});
    hospital.insert("BUILD_FILE..tbCoRevenueCode",
                    {{"RevenueID", "LB"}, {"ItemName", "LABORATORY"}, {"IsClinical", true}});
    chart->cmdNextPatient[1]->click();
    chart->cmdNextPatient[2]->click();
    chart->cmdNextPatient[5]->click();
    chart->cmdNextPatient[5]->click();  // a second press hands the departments again
    chart->cmdNextPatient[8]->click();  // hidden, but its hand-over is the chart's
    // Asserted before the records are indexed up to 4.
    ASSERT_EQ(windows.opened.size(), 5u);
    const auto& pharmacy = windows.opened[0].handOver;
    EXPECT_EQ(pharmacy.IdNum, "A0001");
    EXPECT_EQ(pharmacy.HospNum, "H0001");
    EXPECT_EQ(pharmacy.SetRevenue, "PH");
    EXPECT_EQ(windows.opened[1].handOver.SetRevenue, "CS");
    const auto& charges = windows.opened[2].handOver;
    EXPECT_EQ(windows.opened[2].window, ChartWindow::Charge);
    EXPECT_EQ(charges.caption, "POST CHARGES");
    EXPECT_EQ(charges.lblDeptCode, "TLM");
    const QVector<QPair<QString, QString>> departments{{"MD", "MEDICAL SERVICES"}, {"OX", "OXYGEN"}};
    EXPECT_EQ(charges.departments, departments);
    EXPECT_EQ(charges.headerBoxes.size(), 18) << "every box of the header";
    // A sample of the 18 boxes; the pair type is spelt out because contains() compares whole name
    // and text pairs.
    for (const QPair<QString, QString>& box : {QPair<QString, QString>{"txtPatient", "DELA CRUZ ,JUAN PEREZ"},
                                               {"txtId", "A0001"},
                                               {"txtDiagnosis", "PNEUMONIA"}})
        EXPECT_TRUE(charges.headerBoxes.contains(box)) << box.first.toStdString();
    EXPECT_EQ(charges.headerReadFor, "A0001");
    EXPECT_EQ(charges.membership, "PENSIONER");
    EXPECT_EQ(charges.admType, "ER");
    // The second press gives the same two departments, not four: the list is built anew for each
    // window.
    EXPECT_EQ(windows.opened[3].handOver.departments, departments);
    EXPECT_EQ(windows.opened[4].window, ChartWindow::NotificationForHemodialysis);
    EXPECT_EQ(windows.opened[4].handOver.HospNum, "H0001");
    // isVisibleTo tells whether the button would show if the chart did, so the answer does not
    // depend on the chart being on screen. A hidden button still answers click() as long as it is
    // enabled.
    EXPECT_FALSE(chart->cmdNextPatient[8]->isVisibleTo(chart));
}

// LB may be charged to A0001 and XR may not, because of the flag set below. With the setting off
// only the department on cash basis is listed, with it on both are; the setting is also the second
// argument of the procedure call.
TEST_F(ChartActionsTest, ClinicalAssessmentListsTheDepartmentsByTheHospitalsSetting) {
    hospital.insert("BUILD_FILE..tbCoRevenueCode",
                    {{"RevenueID", "LB"}, {"ItemName", "LABORATORY"}, {"IsClinical", true}});
    hospital.insert("BUILD_FILE..tbCoRevenueCode",
                    {{"RevenueID", "XR"}, {"ItemName", "X-RAY"}, {"IsClinical", true}});
    sql("UPDATE PATIENT_DATA..tbPatient2 SET OkeyXray = 0 WHERE IDNum = 'A0001'");
    for (const auto& [setting, call, listed] :
         {std::tuple{"0", "STATION..sp_Nurse_Get_Assess_ClinicalDeparment 'A0001',0", QStringList{"XR"}},
          std::tuple{"1", "STATION..sp_Nurse_Get_Assess_ClinicalDeparment 'A0001',1",
                     QStringList{"LB", "XR"}}}) {
        SCOPED_TRACE(setting);
        // One row per round, so the setting read is the one of this round.
        sql("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"IsAllowClinicalAssessmentWithoutValidation",
                                                          QString::fromLatin1(setting) == "1"}});
        windows.opened.clear();
        // Cleared so that the call looked for below was made by this press and not in the round
        // before.
        connection().clearStatementLog();
        // Enabled by hand because click() does nothing on a disabled button, and the case is about
        // the list and not about who may press.
        chart->cmdNextPatient[11]->setEnabled(true);
        chart->cmdNextPatient[11]->click();
        EXPECT_TRUE(connection().statementLog().contains(call));
        ASSERT_EQ(windows.opened.size(), 1u);
        QStringList ids;
        for (const auto& d : windows.opened[0].handOver.departments) ids << d.first;
        EXPECT_EQ(ids, listed);
        EXPECT_EQ(windows.opened[0].handOver.lblDeptCode, "TLM");
        EXPECT_EQ(windows.opened[0].handOver.headerBoxes.size(), 18);
    }
}

// The diet is changed by the recorded window itself, between its opening and its closing, so the
// box can only be right if the chart reads it again after the window returns. The second round
// takes the diet away and expects an empty box, not the text of the first.
TEST_F(ChartActionsTest, TheDietBoxShowsTheDietPostedWhileTheWindowWasOpen) {
    grantRights("|6");
    hospital.insert("BUILD_FILE..tbCoDiet", {{"DietID", "NPO"}, {"Diet", "NOTHING BY MOUTH"}});
    // The values are pieces of SQL: 'NPO' carries its own quotes so that NULL can go into the same
    // statement without any.
    for (const auto& [dietID, shown] : {std::pair{"'NPO'", "NOTHING BY MOUTH"}, std::pair{"NULL", ""}}) {
        // The id is copied into the callback, since it runs later, during the click.
        windows.whileOpen(
            ChartWindow::PostDiet, [this, id = QString::fromLatin1(dietID)](const chart::WindowHandOver&) {
                sql(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = %1 WHERE IDNum = 'A0001'")
                        .arg(id));
            });
        chart->cmdNextPatient[3]->click();
        EXPECT_EQ(chart->txtAdiet->text(), shown);
    }
}

TEST_F(ChartActionsTest, DoctorsWindowReloadsTheHeaderWhenItCloses) {
    // The callback plays the user inside the open dialog: it checks what the chart handed over,
    // then changes the first attending doctor in the database behind the chart's back.
    ui::Script script{ui::Script::dialog("frmDoctors", [&](QDialog& dialog) {
        // Rests on the script matching the dialog by name: only a frmDoctors gets here.
        auto& doctors = static_cast<frmDoctors&>(dialog);
        EXPECT_FALSE(doctors.SMSMode);
        EXPECT_EQ(doctors.IdNum, "A0001");
        EXPECT_EQ(doctors.PName, "DELA CRUZ ,JUAN PEREZ");
        sql("UPDATE PATIENT_DATA..tbPatient SET AttendingDr1 = 'D02' WHERE IDNum = 'A0001'");
        // Closed without accepting, and the header is still expected to reload: the result of the
        // dialog does not decide it.
        return int(QDialog::Rejected);
    })};
    chart->cmdNextPatient[10]->click();
    EXPECT_TRUE(script.allShown());
    // The first attending doctor is shown in txtDoctor2, and the global code has to follow the
    // box, as the next line checks.
    EXPECT_EQ(chart->txtDoctor2->text(), "Dr. BEN CRUZ");
    EXPECT_EQ(AttendingDoctor1Code, "D02");
}

// Taking the openers away leaves the buttons in place. No box is scripted, as the rights granted
// here let both presses through without a refusal.
TEST_F(ChartActionsTest, WithoutTheirWindowTheGatesStopAfterTheirChecks) {
    grantRights("|3|6|9");
    sql("UPDATE PATIENT_DATA..tbPatient2 SET OkeySU = 0 WHERE IDNum = 'A0002'");
    for (ChartWindow w : {ChartWindow::Charge, ChartWindow::CashAssessment, ChartWindow::HBPS})
        chart::setWindowOpener(w, {});
    // Cleared after the setup so that the log holds only what the two presses send.
    connection().clearStatementLog();
    chart->cmdNextPatient[5]->click();
    chart->cmdNextPatient[6]->click();
    // The charging codes are needed only by the charge window, so they are not read when there is
    // none; the clearance still asks about the remote control, which is one of its checks.
    EXPECT_FALSE(connection().statementLog().contains("STATION..sp_NIRA_ChargingCodes"));
    EXPECT_TRUE(connection().statementLog().contains("Station..sp_Check_RemoteControl_Charges 'A0001'"));
    EXPECT_TRUE(windows.opened.empty());
}

// The list may select another patient while the chart stays open: the
// account the buttons ask about is the chart's.
TEST_F(ChartActionsTest, ChecksAskAboutTheChartsAdmissionNotTheListsPatient) {
    grantRights("|1");
    // Closes the other patient's account: a gate that asked about the list's choice would show the
    // closed box and open nothing.
    sql("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 08:00' WHERE IDNum = 'A0002'");
    select("A0002", "H0002");
    chart->cmdNextPatient[1]->click();
    ASSERT_EQ(windows.opened.size(), 1u);
    // select() had pointed this shared object at A0002; after the press it is back on the chart's
    // admission, so code that runs later and reads it gets the chart's patient.
    EXPECT_EQ(PatientSearch->Admission.IDNumber, "A0001");
}

TEST_F(ChartActionsTest, AFailureInsideATaskShowsTheStandardMessageAndTheChartStaysUsable) {
    grantRights("|1");
    // A single failure: the first press runs into it and the second press, with nothing else
    // changed, goes through. That is what shows the chart was left in a usable state.
    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    ui::Script boxes{
        {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
    chart->cmdNextPatient[1]->click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(windows.opened.empty());
    chart->cmdNextPatient[1]->click();
    EXPECT_EQ(windows.opened.size(), 1u);
}

TEST(ChartActionRules, ClearanceCutOffIsTheServersDayAtTheCutOffTime) {
    // 30 December 1899 is the day a VB date holds when it carries only a time, so the day must be
    // ignored and 17:00 applied to the server's own day. Compared as a full date, the cut-off
    // would be long past in every case, including 16:59:59.
    const QDateTime cutOff(QDate(1899, 12, 30), QTime(17, 0));
    const struct {
        QDateTime server;
        bool reached;
    } cases[] = {
        {QDateTime(QDate(2026, 12, 12), QTime(16, 59, 59)), false},
        {QDateTime(QDate(2026, 12, 12), QTime(17, 0, 0)), true},
        {QDateTime(QDate(2026, 12, 12), QTime(23, 59)), true},
        {QDateTime(QDate(2026, 12, 13), QTime(0, 5)), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chart_rules::ClearanceCutOffReached(c.server, cutOff), c.reached)
            << c.server.toString().toStdString();
}

// Each rule reads a small sign in the data, so the cases pair the nearest two inputs. A single
// blank counts as pending while an empty text does not. With a count of 2 the text decides whether
// there are unsent orders; with 3 there are some even when it is empty.
TEST(ChartActionRules, PendingAndUnsentOrdersAreReadFromTheFirstCell) {
    EXPECT_TRUE(chart_rules::HasPendingRequests(" "));
    EXPECT_FALSE(chart_rules::HasPendingRequests(""));
    EXPECT_FALSE(chart_rules::HoldsUnsentOrders(2, ""));
    EXPECT_TRUE(chart_rules::HoldsUnsentOrders(2, "LB"));
    EXPECT_TRUE(chart_rules::HoldsUnsentOrders(3, ""));
    // The letter at the end is matched by case: a capital B counts, a small b does not.
    EXPECT_TRUE(chart_rules::IsRegistrationForCash("O0001B"));
    EXPECT_FALSE(chart_rules::IsRegistrationForCash("O0001b"));
}
