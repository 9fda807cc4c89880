// A signed-in station with the post-charges window open on one admission:
// a nursing service priced by room class and a pharmacy item in stock.
#pragma once

#include "charge_confirmation.h"
#include "hospital/hospital_fixture.h"
#include "signed_in_station.h"
#include "ui_script_gtest.h"

#include "charges/frm_charge.h"
#include "chart/chart_windows.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "shared/globals.h"
#include "shared/parameters.h"

#include <QCoreApplication>
#include <optional>

class ChargeTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        station_.emplace(connection(), QStringLiteral("N0101"), QStringLiteral("ROSALINDA S. MACAPAGAL"),
                         QStringLiteral("RSM"));
        station_->newPatientSearch();
        codeSearch_.Connection = &connection();
        CodeSearch = &codeSearch_;
        drug_.InitConnect(connection().ConnectionString());
        DrugClass = &drug_;
        ChargeItemList = &items_;
        ServerDate = kServerNow;
        hospital.insert("BUILD_FILE..tbCoRevenueCode",
                        {{"RevenueID", "NU"}, {"ItemName", "NURSING SERVICES"}});
        hospital.insert("BUILD_FILE..tbCoRevenueCode",
                        {{"RevenueID", "PH"}, {"ItemName", "PHARMACY"}, {"LocationID", "PH1"}});
        hospital.insert("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "NU01"},
                                                         {"RevenueID", "NU"},
                                                         {"OtherRevenue", "NEBULIZATION"},
                                                         {"RateA", 100},
                                                         {"RateB", 150}});
        hospital.insert("BUILD_FILE..tbCoRoom",
                        {{"RoomID", "301"}, {"RoomClassID", "B"}, {"StationID", "TLM"}});
        hospital.insert("INVENTORY..tbInvLocation", {{"LocationID", "PH1"}, {"Location", "PHARMACY"}});
        hospital.insert("INVENTORY..tbInvMaster",
                        {{"ItemID", "1001"}, {"ItemName", "PARACETAMOL 500MG"}, {"UnitPrice", 5}});
        hospital.insert("INVENTORY..tbInvOnHand",
                        {{"ItemID", "1001"}, {"LocationID", "PH1"}, {"OnHand", 10}});
        hospital.insert("STATION..tbRUVChargeSlip", {{"ChargeSlip", 500}});
        window = ui::forms().get<frmCharge>();
        chart::WindowHandOver handOver;
        handOver.departments = {{"NU", "NURSING SERVICES"}, {"PH", "PHARMACY"}};
        handOver.lblDeptCode = QStringLiteral("TLM");
        handOver.caption = QStringLiteral("POST CHARGES");
        handOver.headerBoxes = {{"txtId", "A0001"}, {"txtPno", "H0001"}, {"txtRoom", "301"}};
        ChartAdmission.HeaderReadFor = QStringLiteral("A0001");  // the chart hands its header over once read
        window->openFromChart(handOver);
        connection().clearStatementLog();
    }

    void TearDown() override {
        // The station parameters a test set go, and the cached ones with them.
        connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        clsParameters::instance().LoadParameters();
        for (ui::FormBase* form : ui::forms().loaded()) ui::Unload(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CodeSearch = nullptr;
        DrugClass = nullptr;
        ChargeItemList = nullptr;
        station_.reset();
        HospitalTest::TearDown();
    }

    // A station parameter for this test (read again at once).
    void setParameter(const char* field, const char* value) {
        hospital.insert("STATION..tbNurseSetup", {{"Field", field}, {"value", value}, {"status", "1"}});
        clsParameters::instance().LoadParameters();
    }

    ui::EntryGrid& grid() { return window->entry(); }
    QString cell(int row, int col) { return window->mshflexEntry->TextMatrix(row, col); }

    // What the nurse types into the box over the current cell, then Enter.
    void enter(const QString& text) {
        grid().setBoxText(text);
        grid().txtEntry_KeyDown(ui::kKeyReturn);
    }
    // One line: department, item, quantity, and the unit price as it stands.
    void typeLine(const QString& department, const QString& item, const QString& quantity) {
        enter(department);
        enter(item);
        enter(quantity);
        // With prices shown the cursor stands on the unit price, which is kept.
        if (window->mshflexEntry->Col() == frmCharge::kUnitPrice)
            enter(cell(window->mshflexEntry->Row(), frmCharge::kUnitPrice));
    }

    static ui::Script::Entry confirmation(int answer = ui::vbYes) { return chargeConfirmation(answer); }
    static ui::Script::Entry validatedAs(const QString& user) {
        return ui::Script::dialog("frmTransaction_UserValidation", [user](QDialog&) {
            ValidatedUserID = user;
            return int(QDialog::Accepted);
        });
    }

    frmCharge* window = nullptr;

private:
    std::optional<SignedInStation> station_;
    inhouse::clsCodeSearch codeSearch_;
    inhouse::clsDrug drug_;
    inhouse::clsListDrugs items_;
};
