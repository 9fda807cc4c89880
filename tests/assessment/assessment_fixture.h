// A signed-in station on a hospital with what the assessment windows price:
// a nursing service by room class, a pharmacy item in stock, a doctor with a
// fee, oxygen by PSI, and the counter row of the assessment numbers.
#pragma once

#include "hospital/hospital_fixture.h"
#include "program_folder.h"
#include "psi_readings.h"
#include "rendered_viewer.h"
#include "signed_in_station.h"
#include "ui_script_gtest.h"

#include "assessment/assessment_form.h"
#include "assessment/frm_clinical_assessment_remarks.h"
#include "charges/frm_doctors_fee.h"
#include "charges/frm_psi_reading.h"
#include "chart/chart_header_values.h"
#include "chart/chart_windows.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "shared/globals.h"
#include "shared/parameters.h"
#include "shared/report_printing.h"
#include "shared/settings.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

class AssessmentTest : public HospitalTest {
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
        report::Report::setReportsFolder(ProgramReportsFolder());
        seedRows();
        frmDoctorsFee::FeePicked = false;
    }

    // The departments, items, room, doctor and counter the tests price, and the hospital's settings.
    virtual void seedRows() {
        for (const auto& [code, name] :
             {std::pair{"NU", "NURSING SERVICES"}, std::pair{"MD", "MEDICAL SERVICES"},
              std::pair{"OX", "OXYGEN"}, std::pair{"LB", "LABORATORY"}})
            hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", code}, {"ItemName", name}});
        hospital.insert("BUILD_FILE..tbCoRevenueCode",
                        {{"RevenueID", "PH"}, {"ItemName", "PHARMACY"}, {"LocationID", "PH1"}});
        hospital.insert("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "NU01"},
                                                         {"RevenueID", "NU"},
                                                         {"OtherRevenue", "NEBULIZATION"},
                                                         {"RateA", 100},
                                                         {"RateB", 150}});
        hospital.insert("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "OX03"},
                                                         {"RevenueID", "OX"},
                                                         {"OtherRevenue", "OXYGEN BY PSI"},
                                                         {"RateA", 80},
                                                         {"RateB", 80}});
        hospital.insert("BUILD_FILE..tbCoRoom",
                        {{"RoomID", "301"}, {"RoomClassID", "B"}, {"StationID", "TLM"}});
        hospital.insert("INVENTORY..tbInvLocation", {{"LocationID", "PH1"}, {"Location", "PHARMACY"}});
        hospital.insert("INVENTORY..tbInvMaster",
                        {{"ItemID", "1001"}, {"ItemName", "PARACETAMOL 500MG"}, {"UnitPrice", 5}});
        hospital.insert("INVENTORY..tbInvOnHand",
                        {{"ItemID", "1001"}, {"LocationID", "PH1"}, {"OnHand", 10}});
        hospital.insert("BUILD_FILE..tbCoDoctor",
                        {{"DoctorID", "D01"}, {"LastName", "REYES"}, {"FirstName", "ANA"}, {"Status", "A"}});
        hospital.insert("BUILD_FILE..tbCoDoctorBill", {{"DoctorID", "D01"},
                                                       {"RoomClassID", "B"},
                                                       {"Description", "ROUND"},
                                                       {"Amount", 1500},
                                                       {"Status", 1}});
        hospital.insert("STATION..tbRUVChargeSlip", {{"ChargeSlip", 500}, {"AssessNum", 7}});
        hospitalSettings(true, true);
    }

    void TearDown() override {
        connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        clsParameters::instance().LoadParameters();
        for (ui::FormBase* form : ui::forms().loaded()) ui::Unload(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        CodeSearch = nullptr;
        DrugClass = nullptr;
        ChargeItemList = nullptr;
        station_.reset();
        HospitalTest::TearDown();
    }

    void hospitalSettings(bool printSlips, bool showAmount, int psiComputation = 0, bool stat = false) {
        connection().execute("DELETE FROM PATIENT_DATA..tbHospitalInfo");
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "SAN LORENZO RUIZ MEDICAL CENTER"},
                                                         {"IsPrintChargeSlip", printSlips},
                                                         {"IsShowAmount", showAmount},
                                                         {"PSIOxygenComputationType", psiComputation},
                                                         {"isStat", stat ? 1 : 0}});
        Load_HospitalSettings();
    }
    void setParameter(const char* field, const char* value) {
        hospital.insert("STATION..tbNurseSetup", {{"Field", field}, {"value", value}, {"status", "1"}});
        clsParameters::instance().LoadParameters();
    }

    // The chart's admission A0001 of room 301, class B.
    static chart::WindowHandOver chartHandOver(const QString& idNum = QStringLiteral("A0001"),
                                               const QString& name = QStringLiteral("DELA CRUZ, JUAN")) {
        chart::WindowHandOver handOver;
        handOver.departments = {{"NU", "NURSING SERVICES"},
                                {"PH", "PHARMACY"},
                                {"MD", "MEDICAL SERVICES"},
                                {"OX", "OXYGEN"},
                                {"LB", "LABORATORY"}};
        handOver.lblDeptCode = QStringLiteral("TLM");
        // The chart hands its header over once read, with what its load gave the admission.
        handOver.headerReadFor = idNum;
        handOver.membership = Membership;
        handOver.admType = ADMType;
        handOver.headerBoxes = {{"txtPatient", name},
                                {"txtId", idNum},
                                {"txtPno", "H0001"},
                                {"txtRoom", "301"},
                                {"txtAge", "45 "},
                                {"txtSex", "M"},
                                {"txtDoctor2", "DR. REYES, ANA"}};
        return handOver;
    }

    ui::EntryGrid& grid() { return form->entry(); }
    QString cell(int row, int col) { return form->mshflexEntry->TextMatrix(row, col); }
    int col() { return form->mshflexEntry->Col(); }
    int row() { return form->mshflexEntry->Row(); }

    // What the nurse types into the box over the current cell, then Enter.
    void enter(const QString& text) {
        grid().setBoxText(text);
        grid().txtEntry_KeyDown(ui::kKeyReturn);
    }

    static ui::Script::Entry validatedAs(const QString& user,
                                         const QString& name = QStringLiteral("SANTOS, MARIA")) {
        return ui::Script::dialog("frmTransaction_UserValidation", [user, name](QDialog&) {
            ValidatedUserID = user;
            ValidatedUserName = name;
            return int(QDialog::Accepted);
        });
    }
    // The clinical line's remarks and specimen dialog closed with Ok.
    static ui::Script::Entry remarksOk() {
        return ui::Script::dialog("frmClinicalAssessmentRemarks", [](QDialog& shown) {
            static_cast<frmClinicalAssessmentRemarks&>(shown).cmdOption_Click();
            return int(QDialog::Accepted);
        });
    }
    static ui::Script::Entry psiQuestion(int answer) {
        return {"Is this a PSI Oxygen?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, "Message",
                answer};
    }
    static ui::Script::Entry statQuestion(int answer) {
        return {"Is it Stat/Holiday?", ui::vbYesNo + ui::vbQuestion, "", answer};
    }
    // The PSI dialog answered with a tank and its readings, then "Save".
    static ui::Script::Entry readings(const char* tank, const char* initial, const char* last) {
        return PsiReadingsSaved(QLatin1String(tank), QLatin1String(initial), QLatin1String(last));
    }
    static ui::Script::Entry pickFirstFee() {
        return ui::Script::dialog(QStringLiteral("frmDoctorsFee"), [](QDialog& dialog) {
            auto& picker = static_cast<frmDoctorsFee&>(dialog);
            picker.mshFlexDoctorsFee->setRow(1);
            picker.mshFlexDoctorsFee_DblClick();
            return int(QDialog::Accepted);
        });
    }
    static ui::Script::Entry standardError(const char* text) {
        return {QString::fromLatin1(text) + QStringLiteral("\n\nPlease notify your IT department."),
                ui::vbInformation, "Notification"};
    }

    qint64 lines(const QString& where = QString()) {
        return hospital.count("BILLING..tbCashAssessment", where);
    }
    QString counter(const char* table = "STATION..tbRUVChargeSlip", const char* column = "AssessNum") {
        return hospital.value(table, column).toString();
    }

    // The window of that kind opened from the chart on its admission, as the form under test.
    template <class Window>
    Window* openFromChart() {
        auto* window = ui::forms().get<Window>();
        form = window;
        window->openFromChart(chartHandOver());
        return window;
    }

    assessment::AssessmentForm* form = nullptr;
    RenderedViewer viewer;

private:
    std::optional<SignedInStation> station_;
    inhouse::clsCodeSearch codeSearch_;
    inhouse::clsDrug drug_;
    inhouse::clsListDrugs items_;
};
