// A service charge posted at the station and cancelled there leaves its
// reversal in the log book. The reversal waits on no department: it holds back
// neither the discharge order, nor the discharge itself, nor a move to
// another station's room, and the chart lists it with what was taken back.
#include "discharge_menu_fixture.h"

#include "charge_confirmation.h"

#include "charges/charge_windows.h"
#include "charges/frm_charge.h"
#include "chart/chart_action_rules.h"
#include "discharge/discharge_menu_rules.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "shared/dialogs/transaction_validation.h"

namespace {

class CancelledChargeTest : public SaveDischargeTest {
protected:
    void SetUp() override {
        SaveDischargeTest::SetUp();
        registerChargeWindows();
        drug_.InitConnect(connection().ConnectionString());
        DrugClass = &drug_;
        ChargeItemList = &items_;
        grantRights("|3|4|5|6|22");
        hospital.insert("BUILD_FILE..tbCoRevenueCode",
                        {{"RevenueID", "SU"}, {"ItemName", "TOLM CHARGES"}, {"IsStationCharge", true}});
        hospital.insert("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "SU03"},
                                                         {"RevenueID", "SU"},
                                                         {"OtherRevenue", "WOUND DRESSING"},
                                                         {"RateA", 350},
                                                         {"RateB", 350}});
        hospital.insert("STATION..tbRUVChargeSlip", {{"ChargeSlip", 500}});
        sql("UPDATE PATIENT_DATA..tbPatient2 SET OkeySU = 1 WHERE IDNum = 'A0001'");  // charged to the account
        postAndCancelWoundDressing();
    }

    void TearDown() override {
        if (ui::isLoaded<frmCharge>()) ui::Unload(ui::forms().get<frmCharge>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        chart::setWindowOpener(chart::ChartWindow::Charge, {});
        DrugClass = nullptr;
        ChargeItemList = nullptr;
        SaveDischargeTest::TearDown();
    }

    // Post Charges from the chart: one wound dressing posted, then cancelled
    // from the window's list of what was posted.
    void postAndCancelWoundDressing() {
        chart->cmdNextPatient[5]->click();
        ASSERT_TRUE(ui::isLoaded<frmCharge>());
        frmCharge* charges = ui::forms().get<frmCharge>();
        for (const char* typed : {"SU", "SU03", "1"}) {
            charges->entry().setBoxText(QString::fromLatin1(typed));
            charges->entry().txtEntry_KeyDown(ui::kKeyReturn);
        }
        {
            ui::Script boxes{chargeConfirmation(), validation("N0101")};
            charges->Command1_Click(0);
            ASSERT_TRUE(boxes.allShown());
        }
        charges->mshflexList->setRow(1);
        charges->mshflexList_Click();
        {
            ui::Script boxes{
                {"Are you sure you want to Cancel this Charge?", ui::vbYesNo + ui::vbQuestion, "", ui::vbYes},
                ui::Script::dialog("frmTransaction_UserValidation", [](QDialog&) {
                    ValidatedUserID = QStringLiteral("N0101");
                    ValidationRemarks = QStringLiteral("WRONG PATIENT");
                    return int(QDialog::Accepted);
                })};
            charges->mshflexList_DblClick();
            ASSERT_TRUE(boxes.allShown());
        }
        ASSERT_EQ(hospital.count("STATION..tbNurseLogBook", "IdNum = 'A0001' AND ItemID = 'SU03'"), 2);
        ui::Unload(charges);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A laboratory request sent and not yet processed.
    void sendLaboratoryRequest() {
        hospital.insert("STATION..tbNurseLogBook", {{"IdNum", "A0001"},
                                                    {"RequestNum", "N00000009"},
                                                    {"RevenueID", "LB"},
                                                    {"Description", "CBC"},
                                                    {"RequestDate", "2026-12-12 08:00:00"},
                                                    {"StationID", "TLM"}});
    }

    static QStringList column(ui::FlexGrid* grid, int col) {
        QStringList cells;
        for (int row = 1; row < grid->Rows(); ++row) cells << grid->TextMatrix(row, col);
        return cells;
    }

    static ui::Script::Entry dischargeOrder() {
        return ui::Script::dialog("frmHBPS", [](QDialog&) { return int(QDialog::Rejected); });
    }

private:
    inhouse::clsDrug drug_;
    inhouse::clsListDrugs items_;
};

TEST_F(CancelledChargeTest, TheCancelledChargeHoldsBackNeitherTheDischargeNorAMoveToAnotherStation) {
    // Send Clearance opens the discharge order.
    {
        ui::Script boxes{dischargeOrder()};
        chart->cmdNextPatient[6]->click();
        EXPECT_TRUE(boxes.allShown());
    }
    // The tab the button read: nothing pending, the charge among what was
    // processed and its reversal among what was taken back, by whom.
    EXPECT_EQ(chart->mshflexProcessed[1]->TextMatrix(1, 1), "");
    EXPECT_EQ(column(chart->mshflexProcessed[0], 1), QStringList{"WOUND DRESSING"});
    ui::FlexGrid* takenBack = chart->mshflexProcessed[2];
    EXPECT_EQ(column(takenBack, 1), QStringList{"WOUND DRESSING"});
    EXPECT_EQ(column(takenBack, 2), QStringList{"-1"});
    EXPECT_EQ(column(takenBack, 3), QStringList{"SU"});

    // Save Discharge goes past its pending requests to its question.
    {
        frmDischargeMenu& w = ready();
        ui::Script boxes{warning(ui::vbNo)};
        w.cmdOptions_Click(0);
        EXPECT_TRUE(boxes.allShown());
        ui::Unload(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // And the patient moves to a room of another station.
    frmDischargeMenu& w = menu();
    {
        ui::Script none;
        ASSERT_TRUE(enterRoom(w, "201"));
    }
    EXPECT_EQ(w.txtNewRoom->text(), "201");
    moveTo(w, "201");
    EXPECT_EQ(roomOf("A0001"), "201");
}

// The same three, with a laboratory request still waiting beside the
// cancellation, are each refused as before.
TEST_F(CancelledChargeTest, ARequestStillPendingBesideItHoldsEachBack) {
    sendLaboratoryRequest();
    {
        ui::Script boxes{{chart_rules::kPendingRequestsMessage, ui::vbInformation, "Message"}};
        chart->cmdNextPatient[6]->click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(column(chart->mshflexProcessed[1], 1), QStringList{"CBC"});
    {
        frmDischargeMenu& w = ready();
        ui::Script boxes{{"Patient Has Pending Request(s)! Can't Discharge this Patient...",
                          ui::vbExclamation, "Message"}};
        w.cmdOptions_Click(0);
        EXPECT_TRUE(boxes.allShown());
        ui::Unload(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmDischargeMenu& w = menu();
    ui::Script boxes{{discharge::kPendingRequestsMessage, ui::vbCritical, "Message"}};
    enterRoom(w, "201");
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(w.txtNewRoom->text().isEmpty());
    EXPECT_EQ(roomOf("A0001"), "301");
}

}  // namespace
