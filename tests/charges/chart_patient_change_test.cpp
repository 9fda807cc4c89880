// The chart handed another admission while another station holds the
// patients' data: nothing of the patient before stays beside the new number,
// the nurse hears that the patient could not be read, and Post Charges, which
// prices and prints by the chart's header, waits until F5 has read it.
#include "../chart/unread_header.h"
#include "charge_confirmation.h"
#include "program_folder.h"
#include "rendered_viewer.h"

#include "charges/charge_windows.h"
#include "charges/frm_charge.h"
#include "chart/chart_header_values.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

class ChartPatientChangeTest : public UnreadHeaderTest {
protected:
    void SetUp() override {
        UnreadHeaderTest::SetUp();
        grantRights("|1|3|10|11|12|16");
        codeSearch_.Connection = &connection();
        CodeSearch = &codeSearch_;
        drug_.InitConnect(connection().ConnectionString());
        DrugClass = &drug_;
        ChargeItemList = &items_;
        hospital.insert("BUILD_FILE..tbCoRevenueCode",
                        {{"RevenueID", "NU"}, {"ItemName", "NURSING SERVICES"}, {"IsStationCharge", 1}});
        hospital.insert("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "NU01"},
                                                         {"RevenueID", "NU"},
                                                         {"OtherRevenue", "NEBULIZATION"},
                                                         {"RateA", 100},
                                                         {"RateB", 150}});
        hospital.insert("BUILD_FILE..tbCoRoom",
                        {{"RoomID", "415"}, {"RoomClassID", "A"}, {"RoomRate", 2500}});
        hospital.insert("STATION..tbRUVChargeSlip", {{"ChargeSlip", 500}});
        connection().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = '415' "
                           "WHERE IDNum = 'A0002'"));
        connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeySU = 1"));
        registerChargeWindows();
        chart_ = open(QStringLiteral("A0001"), QStringLiteral("H0001"));
    }

    void TearDown() override {
        chart::setWindowOpener(chart::ChartWindow::Charge, {});
        ui::UnloadAllForms();
        CodeSearch = nullptr;
        DrugClass = nullptr;
        ChargeItemList = nullptr;
        UnreadHeaderTest::TearDown();
    }

    // The list's double-click on SANTOS while another station holds the
    // patients' data for the header's first read.
    void pointAtSantosUnderALock() {
        // The list's row; the patient object still holds DELA CRUZ.
        SelectedPatient.PatientIdNum = QStringLiteral("A0002");
        SelectedPatient.PatientHospNum = QStringLiteral("H0002");
        openAdmissionUnderALock(*chart_, QStringLiteral("H0002"), QStringLiteral("A0002"));
    }

    frmCharge* openPostCharges() {
        chart_->cmdNextPatient_Click(5);
        return ui::isLoaded<frmCharge>() ? ui::forms().get<frmCharge>() : nullptr;
    }

    void typeNebulization(frmCharge& window) {
        for (const char* text : {"NU", "NU01", "1"}) {
            window.entry().setBoxText(QLatin1String(text));
            window.entry().txtEntry_KeyDown(ui::kKeyReturn);
        }
    }

    frmFinal* chart_ = nullptr;

private:
    inhouse::clsCodeSearch codeSearch_;
    inhouse::clsDrug drug_;
    inhouse::clsListDrugs items_;
};

TEST_F(ChartPatientChangeTest, PostChargesWaitsForTheHeaderOfItsAdmissionThenPricesByIt) {
    // Post Charges open on DELA CRUZ, a line typed at his class B price.
    frmCharge* window = openPostCharges();
    ASSERT_NE(window, nullptr);
    typeNebulization(*window);
    EXPECT_EQ(window->mshflexEntry->TextMatrix(1, frmCharge::kUnitPrice), "150");

    pointAtSantosUnderALock();
    {
        // F5 would read SANTOS: the nurse is sent to DELA CRUZ's chart.
        ui::Script refused{ChartNoLongerOnPatient()};
        window->Command1_Click(0);
        EXPECT_TRUE(refused.allShown());
    }
    {
        ui::Script refused{UnreadChartHeader()};
        chart_->cmdNextPatient_Click(5);
        EXPECT_TRUE(refused.allShown());
        EXPECT_EQ(window->txtId->text(), "A0001") << "not handed the new number";
    }
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 0);

    // The lock is gone: F5 reads SANTOS, and his charge is priced at his class A.
    int f5 = 116;
    chart_->Form_KeyDown(f5, 0);
    tick(chart_);
    EXPECT_EQ(chart_->txtPatient->text(), "SANTOS ,JUAN PEREZ");
    EXPECT_EQ(chart_->txtRoom->text(), "415");
    ASSERT_EQ(openPostCharges(), window);
    EXPECT_EQ(window->txtId->text(), "A0002");
    EXPECT_EQ(window->txtRoom->text(), "415");
    EXPECT_EQ(window->mshflexEntry->TextMatrix(1, frmCharge::kItem), "")
        << "the line typed for DELA CRUZ went";
    typeNebulization(*window);
    EXPECT_EQ(window->mshflexEntry->TextMatrix(1, frmCharge::kUnitPrice), "100");
    ui::Script boxes{chargeConfirmation(), validation("N0101")};
    connection().clearStatementLog();
    window->Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    const QString log = connection().statementLog().join('\n');
    EXPECT_TRUE(log.contains("Nurse_AppendCharging 'H0002','A0002','NU01','100','1',")) << log.toStdString();
    EXPECT_TRUE(log.contains("'NEBULIZATION','I','D','415','TLM'"));
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "IDNum = 'A0002' AND Amount = 100"), 1);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 1);
}

// Post Charges stays open beside the chart, which reads another patient
// whole: a slip of its own patient printed again is hers, membership and
// type of admission too, never the chart's patient's now.
TEST_F(ChartPatientChangeTest, ASlipPrintedAgainCarriesItsOwnPatientAfterTheChartReadAnother) {
    report::Report::setReportsFolder(ProgramReportsFolder());
    connection().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET Membership = 'NON-MEMBER', AdmType = 'OPD' WHERE "
                       "IDNum = 'A0002'"));
    frmCharge* window = openPostCharges();
    ASSERT_NE(window, nullptr);
    typeNebulization(*window);
    {
        ui::Script boxes{chargeConfirmation(), validation("N0101")};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    chart_->OpenAdmission(QStringLiteral("H0002"), QStringLiteral("A0002"), frmFinal::kSendRequests);
    tick(chart_);
    ASSERT_TRUE(ChartHeaderReadFor(QStringLiteral("A0002")));

    connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
    hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"IsPrintChargeSlip", true}});
    window->Load_EntryList();
    window->mshflexList->setRow(1);
    window->mshflexList_Click();
    RenderedViewer viewer;
    ui::Script boxes{{"Re-print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper",
                      ui::vbYesNo + ui::vbInformation + ui::vbDefaultButton2, "Message", ui::vbNo},
                     viewer.entry()};
    window->cmdOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    for (const char* text : {"DELA CRUZ", "A0001", "PENSIONER"})
        EXPECT_TRUE(viewer.printed.contains(QLatin1String(text))) << text << "\n"
                                                                  << viewer.printed.toStdString();
    for (const char* text : {"SANTOS", "NON-MEMBER", "OPD"})
        EXPECT_FALSE(viewer.printed.contains(QLatin1String(text))) << text;
    CurrentReport.reset();
    report::Report::setReportsFolder({});
}

// Once the chart shows another patient, F5 cannot help Post Charges of the
// patient before: the words send the nurse to that patient's chart.
TEST_F(ChartPatientChangeTest, PostChargesOfAPatientTheChartNoLongerShowsSendsTheNurseToHerChart) {
    frmCharge* window = openPostCharges();
    ASSERT_NE(window, nullptr);
    typeNebulization(*window);
    chart_->OpenAdmission(QStringLiteral("H0002"), QStringLiteral("A0002"), frmFinal::kSendRequests);
    tick(chart_);
    ui::Script refused{ChartNoLongerOnPatient()};
    window->Command1_Click(0);
    EXPECT_TRUE(refused.allShown());
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 0);
}
