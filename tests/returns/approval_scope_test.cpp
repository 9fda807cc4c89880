// A supervisor's approval and a validation's reason belong to the one action
// they were given for: after a return posted, a return request revoked, a
// charge revoked or a late charge cancelled, each approved by a supervisor,
// a plain laboratory order sent from the chart is stored without a by-pass
// note in the supervisor's name; a by-pass a supervisor did give for a STAT
// order is still noted.
#include "pending_request_choice.h"
#include "returns_fixture.h"

#include "charge_confirmation.h"

#include "charges/frm_charge.h"
#include "chart/chart_windows.h"
#include "chart/frm_final.h"
#include "chart/frm_remarks.h"
#include "chart/stat_by_pass.h"
#include "chart/tabs/orders_page.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/check_list.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "receivables/frm_recievable.h"
#include "receivables/frm_search_recievable.h"
#include "receivables/receivable_state.h"
#include "returns/frm_pending_returned_items.h"
#include "shared/reload_flags.h"
#include "shared/selected_patient.h"
#include "shared/settings.h"

#include <QTimer>

// Runs an action that a supervisor approves, then sends a laboratory order from the chart and
// looks for by-pass notes. The dialogs pass their answers on through the globals SupervisorID and
// ValidationRemarks, so a value left behind by the first action could reach the second. The
// scripted dialogs set those globals directly, while the windows' own handlers do the posting and
// cancelling.
class ApprovalScopeTest : public ReturnsTest {
protected:
    void SetUp() override {
        ReturnsTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before going on.
        ASSERT_FALSE(HasFatalFailure());
        ServerDate = kServerNow;
        // The windows reach these helpers through global pointers to members of this fixture.
        // TearDown sets the pointers back to null because the members die with the test.
        codeSearch_.Connection = &connection();
        CodeSearch = &codeSearch_;
        ChargeItemList = &items_;
        NurseRequests = &requests_;
        // Every cancel and return asks a supervisor; the signed-in nurse may
        // order, post, post late and cancel, and is a supervisor.
        hospital.insert("PATIENT_DATA..tbHospitalInfo",
                        {{"Company", "TEST HOSPITAL"},
                         {"IsShowAmount", true},
                         {"IsAllowSupervisorCodeForCancellationOfCharges", true},
                         {"IsAllowByPassClinicalDepartmentCashBasis", true}});
        // Called after the insert, so that the settings in memory come from the row above.
        Load_HospitalSettings();
        hospital.insert("STATION..tbNurseUserRights",
                        {{"EmployeeID", "N0101"}, {"EmployeeRights", "|1|3|10|11|12|13|16|22|29"}});
        hospital.insert("BUILD_FILE..tbCoRevenueCode",
                        {{"RevenueID", "NU"}, {"ItemName", "NURSING SERVICES"}, {"IsStationCharge", true}});
        hospital.insert("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "NU01"},
                                                         {"RevenueID", "NU"},
                                                         {"OtherRevenue", "NEBULIZATION"},
                                                         {"RateA", 100},
                                                         {"RateB", 150}});
        hospital.insert("STATION..tbRUVChargeSlip", {{"ChargeSlip", 600}});
        // The exam both kinds of test order. Its own stat is "N", so a STAT order gets that mark
        // from the order line.
        hospital.insert("BUILD_FILE..tbCoLabExam", {{"LabexamID", "L007"},
                                                    {"Description", "BLOOD CULTURE"},
                                                    {"SectionCode", "MIC"},
                                                    {"Status", "A"},
                                                    {"Common", "Y"},
                                                    {"stat", "N"},
                                                    {"RateA", 1200},
                                                    {"RateB", 1200},
                                                    {"RateC", 1200}});
        // With OkeyLab true the plain order meets no cash-basis message; the last test sets it to
        // 0 to bring the message up.
        hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", "A0001"},
                                                     {"HospNum", "H0001"},
                                                     {"OkeyPH", true},
                                                     {"OkeyCS", true},
                                                     {"OkeyLab", true},
                                                     {"OkeyXray", true},
                                                     {"OkeyUltra", true}});
        hospital.insert("PATIENT_DATA..tbPatientHistory",
                        {{"IDNum", "A0001"}, {"ADMDiagnosis", "PNEUMONIA"}});
        // A discharged account that still takes late charges.
        hospital.insert("PATIENT_DATA..tbMaster",
                        {{"HospNum", "H0009"}, {"LastName", "SANTOS"}, {"FirstName", "MARIA"}, {"Sex", "F"}});
        hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", "A0009"},
                                                    {"HospNum", "H0009"},
                                                    {"AccountNum", "H0009"},
                                                    {"AdmDate", "2026-11-20 08:15:00"},
                                                    {"DischDate", "2026-11-25 10:00:00"},
                                                    {"BillingDate", "2026-11-25 09:00:00"},
                                                    {"RoomID", "301"},
                                                    {"AdmType", "REG"},
                                                    {"LateCharges", 1}});
    }

    void TearDown() override {
        // The last test's opener captures a pointer to its chart, so it must not outlive the test.
        chart::setWindowOpener(chart::ChartWindow::Request, {});
        frmSearchRecievable::SwitchPatientMenus = nullptr;
        CodeSearch = nullptr;
        ChargeItemList = nullptr;
        NurseRequests = nullptr;
        ReturnsTest::TearDown();
    }

    // Stands in for a supervisor signing in: it leaves the globals as an accepted dialog would.
    // Coming after reasonGiven(), it overwrites the reason, so "WRONG ITEM" becomes "Allowed ".
    // The trailing blank matters, as the by-pass note is joined straight on to it.
    static ui::Script::Entry supervisor(const QString& id) {
        return ui::Script::dialog("frmSupervisorAccessCode", [id](QDialog&) {
            SupervisorID = id;
            ValidationRemarks = QStringLiteral("Allowed ");
            return int(QDialog::Accepted);
        });
    }
    // Answers the user validation with the given user and reason. It leaves SupervisorID alone, so
    // only supervisor() fills that in.
    static ui::Script::Entry reasonGiven(const QString& user, const QString& reason) {
        return ui::Script::dialog("frmTransaction_UserValidation", [user, reason](QDialog&) {
            ValidatedUserID = user;
            ValidatedUserName = QStringLiteral("MACAPAGAL, ROSALINDA");
            ValidationRemarks = reason;
            return int(QDialog::Accepted);
        });
    }
    // Types into the current cell and presses Return through the grid's own key handler, so the
    // entry is checked and the cursor moves on as it would for a user.
    static void enter(ui::EntryGrid& grid, const QString& text) {
        grid.setBoxText(text);
        grid.txtEntry_KeyDown(ui::kKeyReturn);
    }

public:
    // --- the earlier actions, each approved by the supervisor N0101 (the table's rows)

    void postReturn() {
        pickOn(1, "1001");
        returnQuantity(1, "2");
        // The dialogs the post brings up: the reason, the supervisor's approval, then the rendered
        // medication sheet.
        ui::Script boxes{reasonGiven("N0101", "WRONG ITEM"), supervisor("N0101"),
                         viewer.entry("frmReportMedicationsheet")};
        window->cmdPrintSave_Click();
        EXPECT_TRUE(boxes.allShown());
        // Makes sure the return was really posted in N0101's name; otherwise finding the globals
        // empty afterwards would prove nothing.
        EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo", "Refnum = '500' AND UserID = 'N0101'"), 1);
    }

    // The one earlier action with no supervisor dialog in its script: the validation by N0101 is
    // the whole approval, and what could linger is its reason.
    void revokeReturnRequest() {
        // The request must be stored before Form_Show, so that the list has a row 1 to choose.
        hospital.insert(
            "INVENTORY..TBPHARMACOMMUNICATION",
            {{"IDNum", "A0001"}, {"ChargeSlip", "PS0001"}, {"ItemID", "1001"}, {"CreditMemo", "499"}});
        frmPendingReturnedItems& list = *ui::forms().get<frmPendingReturnedItems>();
        list.setIdNum("A0001");
        list.Form_Show();
        chooseRequest(list, 1);
        ui::Script boxes{
            reasonGiven("N0101", "WRONG ITEM"),
            {"You have successfully revoked PARACETAMOL 500MG TAB.", ui::vbInformation, "Notification"}};
        list.cmdRevoke_Click();
        EXPECT_TRUE(boxes.allShown());
        ui::Unload(&list);
    }

    // Posts a charge of its own first, then revokes it, so the list has a line to cancel.
    void revokeCharge() {
        frmCharge& charges = *ui::forms().get<frmCharge>();
        chart::WindowHandOver handOver;
        handOver.departments = {{"NU", "NURSING SERVICES"}};
        handOver.lblDeptCode = QStringLiteral("TLM");
        handOver.caption = QStringLiteral("POST CHARGES");
        handOver.headerBoxes = {{"txtId", "A0001"}, {"txtPno", "H0001"}, {"txtRoom", "301"}};
        ChartAdmission.HeaderReadFor = QStringLiteral("A0001");  // the chart hands its header over once read
        charges.openFromChart(handOver);
        // Department, item and quantity, one cell after the other.
        for (const char* text : {"NU", "NU01", "2"}) enter(charges.entry(), QLatin1String(text));
        // If the cursor stops at the unit price, the price already shown is entered unchanged to
        // complete the line.
        if (charges.mshflexEntry->Col() == frmCharge::kUnitPrice)
            enter(charges.entry(),
                  charges.mshflexEntry->TextMatrix(charges.mshflexEntry->Row(), frmCharge::kUnitPrice));
        {
            // Posting is validated with an empty reason, so the reason the test watches comes from
            // the revoke alone. The block ends this script before the next one starts.
            ui::Script boxes{chargeConfirmation(), reasonGiven("N0101", QString())};
            charges.Command1_Click(0);
            // Returns from this helper only; the calling test looks at HasFatalFailure() before it
            // goes on.
            ASSERT_TRUE(boxes.allShown());
        }
        charges.mshflexList->setRow(1);
        charges.mshflexList_Click();
        // Question, reason, then supervisor: the cancel needs all three, whereas posting asked for
        // no supervisor.
        ui::Script boxes{chargeCancelQuestion(), reasonGiven("N0101", "WRONG ITEM"), supervisor("N0101")};
        charges.cmdOption_Click(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "RecordStatus = 'C' AND ItemID = 'NU01'"), 1);
    }

    // The same course as revokeCharge(), on the discharged account A0009: choose the account, post
    // a late charge, then cancel it.
    void cancelLateCharge() {
        receivables::ResetReceivableState();
        // Set after the reset, so that the reset cannot undo it.
        EntryEditMode = true;
        frmRecievable& late = *ui::forms().get<frmRecievable>();
        {
            // Works the real search form instead of setting globals: it filters by the admission
            // number, loads the list and chooses the first row.
            ui::Script boxes{ui::Script::dialog("frmSearchRecievable", [](QDialog& dialog) {
                auto& list = static_cast<frmSearchRecievable&>(dialog);
                list.txtSearch[2]->setText("A0009");
                list.Load_ReceivableList();
                list.mshflexList->setRow(1);
                list.chooseCurrentRow();
                return int(QDialog::Accepted);
            })};
            late.Command1_Click(3);
            ASSERT_TRUE(boxes.allShown());
        }
        for (const char* text : {"NU", "NU01", "2"}) enter(late.entry(), QLatin1String(text));
        // The amount worked out by the grid is accepted as it stands.
        enter(late.entry(), late.mshflexEntry->TextMatrix(late.mshflexEntry->Row(), frmRecievable::kAmount));
        {
            ui::Script boxes{chargeConfirmation(), reasonGiven("N0101", QString())};
            late.Command1_Click(0);
            ASSERT_TRUE(boxes.allShown());
        }
        late.mshflexList->setRow(1);
        late.mshflexList_Click();
        ui::Script boxes{chargeCancelQuestion(), reasonGiven("N0101", "WRONG ITEM"), supervisor("N0101")};
        late.cmdOption_Click(1);
        EXPECT_TRUE(boxes.allShown());
        // Checks the balance and not a record status: whatever lines the account holds after the
        // cancel must add up to zero.
        EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "sum(Amount)", "IDNum = 'A0009'").toDouble(),
                  0.0);
    }

protected:
    // --- the chart

    frmFinal* openChart() {
        // Drops the previous selection and asks for a reload, so the chart reads the patient
        // afresh. The last test relies on this after changing OkeyLab.
        SelectedPatient = SelectedPatientRecord();
        RequestChartReload(true);
        frmFinal* chart = ui::forms().get<frmFinal>();
        chart->OpenAdmission("H0001", "A0001", frmFinal::kSendRequests);
        // Lets the chart's timer finish its work. There are at most 50 rounds of up to 5 ms, about
        // 250 ms in all, and the chart is returned even if the timer is still running.
        for (int i = 0; i < 50 && chart->Timer1->isActive(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return chart;
    }
    // Presses the remarks form's own button without typing anything.
    static ui::Script::Entry remarks() {
        return ui::Script::dialog(QStringLiteral("frmRemarks"), [](QDialog& dialog) {
            static_cast<frmRemarks&>(dialog).Command1_Click();
            return int(QDialog::Accepted);
        });
    }
    static ui::Script::Entry doctor() {
        return ui::Script::dialog(QStringLiteral("frmRequestingDoctor"), [](QDialog&) {
            RequestingDoctorCode = QStringLiteral("D01");
            RequestingDoctorName = QStringLiteral("SANTOS, ANA");
            return int(QDialog::Accepted);
        });
    }
    // The orders as they stand sent by the nurse N0102, no supervisor asked;
    // the laboratory's request form shown and closed.
    static void send(frmFinal* chart) {
        // Sets the user only and leaves SupervisorID and ValidationRemarks untouched, so a value
        // left by an earlier action would go into the save. The sender N0102 is neither of the two
        // supervisors, which keeps the names apart.
        ui::Script boxes{ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"),
                                            [](QDialog&) {
                                                ValidatedUserID = QStringLiteral("N0102");
                                                return int(QDialog::Accepted);
                                            }),
                         doctor(), ui::Script::dialog(QStringLiteral("frmReportViewer"), [](QDialog&) {
                             return int(QDialog::Rejected);
                         })};
        chart->cmdSave_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    // The laboratory exam ticked on the chart's list, with its remarks, and sent.
    void sendPlainLaboratoryOrder() {
        frmFinal* chart = openChart();
        ui::CheckList* list = chart->lstListLaboratory;
        // Stays at -1 if no line ends with the exam's code, and the assertion below then stops
        // before a line is clicked.
        int line = -1;
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i).endsWith(QLatin1String("L007"))) line = i;
        ASSERT_GE(line, 0);
        {
            // Ticking the line opens the remarks dialog at once, so its script must be in place
            // before the click and finished before send() starts its own.
            ui::Script boxes{remarks()};
            list->clickLine(line);
            ASSERT_TRUE(boxes.allShown());
        }
        send(chart);
        // The order has to be stored for a count of zero notes to mean anything.
        EXPECT_EQ(hospital.count("STATION..tbNurseLogBook", "ItemID = 'L007' AND RevenueID = 'LB'"), 1);
    }
    qint64 byPassNotes() {
        // Counts notes for any user and any item, so a note under an unexpected name is found too.
        return hospital.count("BILLING..tbBillAdjustInfo", "Remarks LIKE '%By pass Cash Basis%'");
    }

    RenderedViewer viewer;

private:
    inhouse::clsCodeSearch codeSearch_;
    inhouse::clsListDrugs items_;
    inhouse::clsRequest requests_;
};

// One row of the table: the name becomes the end of the test's name, and the member pointer is the
// action to run. The actions are public in the fixture because the table takes their addresses
// from outside the class.
struct EarlierAction {
    const char* name;
    void (ApprovalScopeTest::*run)();
};

class ApprovalOfAnEarlierAction : public ApprovalScopeTest,
                                  public ::testing::WithParamInterface<EarlierAction> {};

TEST_P(ApprovalOfAnEarlierAction, EndsWithItAndNoLaterOrderIsNotedInTheSupervisorsName) {
    open(false);
    (this->*GetParam().run)();
    // The action is a void function, so a fatal failure inside it does not stop this test by
    // itself.
    ASSERT_FALSE(HasFatalFailure());
    // Both globals must be empty as soon as the action ends, before the order is sent, so a
    // leftover is caught here even if the save would not use it.
    EXPECT_EQ(SupervisorID, "");
    EXPECT_EQ(ValidationRemarks, "");
    sendPlainLaboratoryOrder();
    EXPECT_EQ(byPassNotes(), 0);
}

// The last argument names the instances, giving for example a test ending in /ReturnsPost.
// googletest wants these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Actions, ApprovalOfAnEarlierAction,
    ::testing::Values(EarlierAction{"ReturnsPost", &ApprovalScopeTest::postReturn},
                      EarlierAction{"ReturnRequestRevoke", &ApprovalScopeTest::revokeReturnRequest},
                      EarlierAction{"ChargeRevoke", &ApprovalScopeTest::revokeCharge},
                      EarlierAction{"LateChargeCancel", &ApprovalScopeTest::cancelLateCharge}),
    [](const ::testing::TestParamInfo<EarlierAction>& info) { return std::string(info.param.name); });

// After an approved return, a laboratory order the patient's cash basis holds
// back goes as STAT under the supervisor who signs in for it: that by-pass is
// noted, in her name, for the order it was given for.
TEST_F(ApprovalScopeTest, AByPassASupervisorGaveForAStatOrderIsStillNoted) {
    open(false);
    // Puts an approval by N0101 first, so the test can tell it from the by-pass that N0103 gives
    // later.
    postReturn();
    // Done after the return and before the chart opens, so that the chart reads the laboratory as
    // held back.
    connection().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0");
    frmFinal* chart = openChart();
    // Takes the place of the request entry window: instead of showing a form, it puts one finished
    // STAT line for L007 straight on the chart's orders page.
    chart::setWindowOpener(chart::ChartWindow::Request, [chart](const chart::WindowHandOver&) {
        chart::OrderLine line;
        line.dept = QStringLiteral("LB");
        line.code = QStringLiteral("L007");
        line.description = QStringLiteral("BLOOD CULTURE");
        line.qty = QStringLiteral("1");
        line.amount = QStringLiteral("1200");
        line.section = QStringLiteral("MIC");
        line.stat = QStringLiteral("Y");
        chart->ordersPage->appendOrder(line);
    });
    {
        // The course of a held-back order: the cash-basis message, the offer to by-pass it,
        // answered Yes, then the supervisor's sign-in.
        ui::Script boxes{
            {"The patient's account has been placed under cash basis for ( Laboratory Charges ) by the "
             "Billing Officer. Please advise the patient/watcher to see the Billing staff immediately for "
             "further instructions.",
             ui::vbExclamation, "Message"},
            {chart::kRequestEntryByPassOffer, ui::vbYesNo + ui::vbInformation, "Message", ui::vbYes},
            ui::Script::dialog(QStringLiteral("frmSupervisorAccessCode"), [](QDialog&) {
                // A different supervisor from the one who approved the return, so the user on the
                // note shows which approval was used.
                SupervisorID = QStringLiteral("N0103");
                ValidationRemarks = QStringLiteral("Allowed ");
                return int(QDialog::Accepted);
            })};
        chart->cmdLabMore_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(SupervisorID, "") << "the by-pass is the orders', kept with them";
    // No supervisor is asked during the save, so the note below can only be written from what the
    // order kept.
    send(chart);
    // The stored remark is the supervisor's "Allowed " followed directly by the note's text, under
    // N0103 and not the sender N0102.
    EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo",
                             "ItemID = 'L007' AND UserID = 'N0103' AND Remarks = 'Allowed Note: By pass Cash "
                             "Basis Condition For STAT Request.'"),
              1);
    // One note in all, so the earlier approval by N0101 added none of its own.
    EXPECT_EQ(byPassNotes(), 1);
}
