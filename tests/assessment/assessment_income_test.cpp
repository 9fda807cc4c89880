// What the chart's patient is assessed for at the station is the station's
// income once paid: a line saved in the cash or the clinical window is on the
// day's income reports of the station when the cashier has taken its slip,
// and a slip still pending or revoked is not.
#include "assessment_fixture.h"
#include "charge_confirmation.h"
#include "station_income.h"

#include "assessment/assessment_windows.h"
#include "assessment/frm_assessment_clinical.h"
#include "assessment/frm_assessment_entry.h"
#include "assessment/frm_cash_assessment.h"
#include "assessment/frm_clinical_assessment_remarks.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using assessment::AssessmentForm;

class AssessmentIncomeTest : public AssessmentTest {
protected:
    void SetUp() override {
        AssessmentTest::SetUp();
        // The chart's admission lies in room 301 of the station.
        hospital.insert("PATIENT_DATA..tbPatient",
                        {{"IDNum", "A0001"}, {"HospNum", "H0001"}, {"RoomID", "301"}, {"StationID", "TLM"}});
    }
    void typeNebulization() {
        enter("NU");
        enter("NU01");
        enter("2");
        if (col() == AssessmentForm::kUnitPrice) enter(cell(row(), AssessmentForm::kUnitPrice));
        if (col() == AssessmentForm::kAmount) enter(cell(row(), AssessmentForm::kAmount));
        ASSERT_EQ(cell(1, AssessmentForm::kAmount), "300");  // room 301 is class B
    }
    static QString income(const QString& report) { return PrintedStationIncome(report, kServerNow.date()); }
    // The cashier takes the slip: its lines show "Given" from then on.
    void paidAtTheCashier(const char* slip) {
        connection().execute(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = 'P' "
                                            "WHERE Refnum = '%1'")
                                 .arg(QLatin1String(slip)));
    }
    static void expectNotListed(const QString& printed, std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            EXPECT_FALSE(printed.contains(QLatin1String(text))) << text << "\n" << printed.toStdString();
    }
    static void expectListed(const QString& printed, std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            EXPECT_TRUE(printed.contains(QLatin1String(text))) << text << "\n" << printed.toStdString();
    }
};

// A slip the cashier has not taken may still be revoked: it is no income yet.
TEST_F(AssessmentIncomeTest, ACashAssessmentIsTheStationsIncomeOnceTheCashierTakesIt) {
    auto* window = openFromChart<frmCashAssessment>();
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid ? "paid" : "revoked");
        typeNebulization();
        {
            ui::Script boxes{chargeConfirmation(), validatedAs("N0200"), viewer.entry()};
            window->Command1_Click(0);
            ASSERT_TRUE(boxes.allShown());
        }
        const char* slip = paid ? "SU8" : "SU7";
        EXPECT_EQ(hospital
                      .value("BILLING..tbCashAssessment", "StationID",
                             QStringLiteral("Refnum = '%1'").arg(QLatin1String(slip)))
                      .toString(),
                  "TLM");
        // Saved and pending: not yet the station's income.
        expectNotListed(income(kIncomeDetailed), {slip, "NEBULIZATION"});
        expectNotListed(income(kIncomeSummary), {"NURSING SERVICES", "300.00"});

        if (paid) {
            paidAtTheCashier(slip);
            expectListed(income(kIncomeDetailed),
                         {"NURSING SERVICES", slip, "A0001", "NEBULIZATION", "300.00"});
            expectListed(income(kIncomeSummary), {"NURSING SERVICES", "300.00"});
        } else {
            window->mshflexList->setRow(1);
            window->mshflexList_Click();
            ui::Script none;
            window->cmdOption_Click(1);
            ASSERT_EQ(lines("RecordStatus = 'R'"), 1);
            expectNotListed(income(kIncomeDetailed), {slip, "NEBULIZATION"});
            expectNotListed(income(kIncomeSummary), {"300.00"});
        }
    }
}

TEST_F(AssessmentIncomeTest, AClinicalAssessmentIsTheStationsIncome) {
    EntryEditMode = true;  // as the main window sets it at start-up
    auto* window = openFromChart<frmAssessmentClinical>();
    {
        ui::Script boxes{ui::Script::dialog("frmClinicalAssessmentRemarks", [](QDialog& shown) {
            static_cast<frmClinicalAssessmentRemarks&>(shown).cmdOption_Click();
            return int(QDialog::Accepted);
        })};
        typeNebulization();
        EXPECT_TRUE(boxes.allShown());
    }
    {
        ui::Script boxes{validatedAs("N0200"), viewer.entry()};
        window->Command1_Click(0);
        ASSERT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(hospital.value("BILLING..tbCashAssessment", "StationID", "Refnum = 'SU7'").toString(), "TLM");
    expectNotListed(income(kIncomeDetailed), {"SU7"});
    paidAtTheCashier("SU7");
    expectListed(income(kIncomeDetailed), {"NURSING SERVICES", "SU7", "A0001", "NEBULIZATION", "300.00"});
    expectListed(income(kIncomeSummary), {"NURSING SERVICES", "300.00"});
}

// A walk-in has no room: the line is the income of the station of the nurse
// who entered it.
TEST_F(AssessmentIncomeTest, AWalkInsAssessmentIsTheEnteringNursesStationsIncome) {
    EntryEditMode = true;
    connection().execute("UPDATE BUILD_FILE..tbCoRevenueCode SET IsStationCharge = 1");
    hospital.insert("STATION..tbICUChargeSlip", {{"ChargeSlip", 1234}});
    hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0101"}, {"EmployeeRights", "|1|9"}});
    hospital.insert("STATION..tbNurseUsers", {{"EmployeeID", "N0101"}, {"StationID", "TLM"}});
    ASSERT_TRUE(assessment::OpenWalkInAssessment());
    auto* window = ui::forms().get<frmAssessmentEntry>();
    form = window;
    window->txtName->setText(QStringLiteral("O'NEIL, ANA"));
    for (const char* typed : {"NU", "NU01", "2", "100"}) enter(QLatin1String(typed));
    {
        ui::Script boxes{viewer.entry()};
        window->Command1_Click(0);
        ASSERT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(hospital.value("BILLING..tbCashAssessment", "StationID", "Refnum = 'C1234Q'").toString(),
              "TLM");
    paidAtTheCashier("C1234Q");
    expectListed(income(kIncomeDetailed), {"NURSING SERVICES", "C1234Q", "CASH", "NEBULIZATION", "200.00"});
}
