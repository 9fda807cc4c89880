// A signed-in station with the late-charge window open: three billed
// accounts (one a company's, one invoiced), a nursing service priced by room
// class, a doctor with fees, oxygen, and a pharmacy item in stock.
#pragma once

#include "charge_confirmation.h"
#include "hospital/hospital_fixture.h"
#include "signed_in_station.h"
#include "ui_script_gtest.h"

#include "charges/frm_doctors_fee.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "receivables/frm_recievable.h"
#include "receivables/frm_search_recievable.h"
#include "shared/globals.h"
#include "shared/parameters.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <optional>

class ReceivableTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        station_.emplace(connection(), QStringLiteral("N0101"), QStringLiteral("ROSALINDA S. MACAPAGAL"),
                         QStringLiteral("RSM"));
        station_->newPatientSearch();
        receivables::ResetReceivableState();
        codeSearch_.Connection = &connection();
        CodeSearch = &codeSearch_;
        drug_.InitConnect(connection().ConnectionString());
        DrugClass = &drug_;
        ChargeItemList = &items_;
        ServerDate = kServerNow;
        EntryEditMode = true;
        frmDoctorsFee::FeePicked = false;
        settings(true, false);
        seedCodes();
        seedAccounts();
        hospital.insert("STATION..tbRUVChargeSlip", {{"ChargeSlip", 500}});
        window = ui::forms().get<frmRecievable>();
        connection().clearStatementLog();
    }

    void TearDown() override {
        connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        clsParameters::instance().LoadParameters();
        for (ui::FormBase* form : ui::forms().loaded()) ui::Unload(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmSearchRecievable::SwitchPatientMenus = nullptr;
        CodeSearch = nullptr;
        DrugClass = nullptr;
        ChargeItemList = nullptr;
        station_.reset();
        HospitalTest::TearDown();
    }

    void settings(bool showAmount, bool printSlips, bool supervisor = false) {
        connection().execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        hospital.insert("PATIENT_DATA..tbHospitalInfo",
                        {{"Company", "SAN LORENZO RUIZ MEDICAL CENTER"},
                         {"IsShowAmount", showAmount},
                         {"IsPrintChargeSlip", printSlips},
                         {"IsAllowSupervisorCodeForCancellationOfCharges", supervisor}});
        Load_HospitalSettings();
    }
    void setParameter(const char* field, const char* value) {
        hospital.insert("STATION..tbNurseSetup", {{"Field", field}, {"value", value}, {"status", "1"}});
        clsParameters::instance().LoadParameters();
    }

    void seedCodes() {
        hospital.insert("BUILD_FILE..tbCoRevenueCode",
                        {{"RevenueID", "SU"}, {"ItemName", "NURSING SERVICES"}, {"IsStationCharge", true}});
        hospital.insert("BUILD_FILE..tbCoRevenueCode",
                        {{"RevenueID", "MD"}, {"ItemName", "MEDICAL SERVICES"}, {"IsStationCharge", true}});
        hospital.insert("BUILD_FILE..tbCoRevenueCode",
                        {{"RevenueID", "OX"}, {"ItemName", "OXYGEN"}, {"IsStationCharge", true}});
        hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "PH"},
                                                        {"ItemName", "PHARMACY"},
                                                        {"StockCardRevenueID", "PH"},
                                                        {"LocationID", "PH1"}});
        hospital.insert("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "SU01"},
                                                         {"RevenueID", "SU"},
                                                         {"OtherRevenue", "NEBULIZATION"},
                                                         {"RateA", 100},
                                                         {"RateB", 150}});
        hospital.insert("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "OX01"},
                                                         {"RevenueID", "OX"},
                                                         {"OtherRevenue", "OXYGEN PER 100 PSI"},
                                                         {"RateA", 80},
                                                         {"RateB", 80}});
        hospital.insert("BUILD_FILE..tbCoDoctor",
                        {{"DoctorID", "D01"}, {"LastName", "REYES"}, {"FirstName", "ANA"}, {"Status", "A"}});
        hospital.insert("BUILD_FILE..tbCoDoctorBill", {{"DoctorID", "D01"},
                                                       {"RoomClassID", "B"},
                                                       {"Description", "ROUND"},
                                                       {"Amount", 1500},
                                                       {"Status", 1}});
        hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"Station", "TOLEDO WING"}});
        hospital.insert("BUILD_FILE..tbCoRoom",
                        {{"RoomID", "301"}, {"RoomClassID", "B"}, {"StationID", "TLM"}});
        hospital.insert("INVENTORY..tbInvLocation", {{"LocationID", "PH1"}, {"Location", "PHARMACY"}});
        hospital.insert("INVENTORY..tbInvMaster",
                        {{"ItemID", "1001"}, {"ItemName", "PARACETAMOL 500MG"}, {"UnitPrice", 5}});
        hospital.insert("INVENTORY..tbInvOnHand",
                        {{"ItemID", "1001"}, {"LocationID", "PH1"}, {"OnHand", 10}});
    }

    void seedAccounts() {
        const struct {
            const char *hospNum, *idNum, *last, *first, *account, *company;
        } accounts[] = {{"H0001", "A0001", "DELA CRUZ", "JUAN", "H0001", ""},
                        {"H0002", "A0002", "SANTOS", "MARIA", "C-77", "PHILAM LIFE"},
                        {"H0003", "A0003", "DELA PAZ", "PEDRO", "H0003", ""}};
        for (const auto& a : accounts) {
            hospital.insert("PATIENT_DATA..tbMaster", {{"HospNum", a.hospNum},
                                                       {"LastName", a.last},
                                                       {"FirstName", a.first},
                                                       {"MiddleName", "SANTOS"},
                                                       {"Sex", "M"},
                                                       {"Address", "12 RIZAL ST., CEBU CITY"},
                                                       {"BloodType", "O+"}});
            hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", a.idNum},
                                                        {"HospNum", a.hospNum},
                                                        {"AccountNum", a.account},
                                                        {"Company", a.company},
                                                        {"AdmDate", "2026-11-20 08:15:00"},
                                                        {"DischDate", "2026-11-25 10:00:00"},
                                                        {"BillingDate", "2026-11-25 09:00:00"},
                                                        {"RoomID", "301"},
                                                        {"AdmType", "REG"},
                                                        {"Membership", "PHILHEALTH MEMBER"},
                                                        {"LateCharges", 1}});
        }
        hospital.insert("BILLING..tbBillInvoice", {{"IDNum", "A0003"}, {"InvoiceNum", "INV-1"}});
        hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", "A0001"}, {"DietID", "D1"}});
        hospital.insert("BUILD_FILE..tbCoDiet", {{"DietID", "D1"}, {"Diet", "SOFT DIET"}});
    }

    ui::EntryGrid& grid() { return window->entry(); }
    QString cell(int row, int col) { return window->mshflexEntry->TextMatrix(row, col); }

    // The receivable list answered: the admission searched by its number and chosen.
    static ui::Script::Entry chosen(const QString& idNum) {
        return ui::Script::dialog("frmSearchRecievable", [idNum](QDialog& dialog) {
            auto& list = static_cast<frmSearchRecievable&>(dialog);
            list.txtSearch[2]->setText(idNum);
            list.Load_ReceivableList();
            list.mshflexList->setRow(1);
            list.chooseCurrentRow();
            return int(QDialog::Accepted);
        });
    }
    void choose(const QString& idNum) {
        ui::Script boxes{chosen(idNum)};
        window->Command1_Click(3);
        ASSERT_TRUE(boxes.allShown());
        connection().clearStatementLog();
    }

    void enter(const QString& text) {
        grid().setBoxText(text);
        grid().txtEntry_KeyDown(ui::kKeyReturn);
    }

    static ui::Script::Entry confirmation(int answer = ui::vbYes) { return chargeConfirmation(answer); }
    static ui::Script::Entry validatedAs(const QString& user,
                                         const QString& name = QStringLiteral("SANTOS, ANA")) {
        return ui::Script::dialog("frmTransaction_UserValidation", [user, name](QDialog&) {
            ValidatedUserID = user;
            ValidatedUserName = name;
            return int(QDialog::Accepted);
        });
    }

    frmRecievable* window = nullptr;

private:
    std::optional<SignedInStation> station_;
    inhouse::clsCodeSearch codeSearch_;
    inhouse::clsDrug drug_;
    inhouse::clsListDrugs items_;
};
