// A chart on a signed-in station with the drug object, the pick list and the
// code search, a few medicines and dosages, and the pharmacy windows registered.
#pragma once

#include "../chart/chart_fixture.h"
#include "program_folder.h"

#include "chart/chart_windows.h"
#include "medication/frm_ph_entry.h"
#include "medication/frm_pharmacy_request.h"
#include "medication/pharmacy_windows.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/report/report.h"
#include "platform/ui/flex_grid.h"
#include "shared/exam_order_results.h"
#include "shared/report_printing.h"
#include "shared/settings.h"

#include <QCoreApplication>

// The caption of the program's information boxes.
inline const QString kNotification = QStringLiteral("Notification");

class PharmacyTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        hospital.insert("PATIENT_DATA..tbHospitalInfo",
                        {{"Company", "TEST HOSPITAL"}, {"IsShowAmount", true}});
        hospital.insert("STATION..tbNursing_Settings", {{"PrintPHCSRequest", false}});
        ASSERT_TRUE(drug_.InitConnect(connection().ConnectionString()));
        ASSERT_TRUE(list_.InitConnection(connection().ConnectionString()));
        DrugClass = &drug_;
        DrugList = &list_;
        codeSearch_.Connection = &connection();
        CodeSearch = &codeSearch_;
        item("1001", "PARACETAMOL 500MG TAB", 5, 100);
        item("1002", "INSULIN REGULAR 100IU/ML", 650, 3);
        item("1003", "CEFUROXIME 750MG VIAL", 380, 50);
        for (const auto& [id, name, frequency] :
             {std::tuple{"BID", "TWICE A DAY", 2}, std::tuple{"TID", "THREE TIMES A DAY", 3}})
            hospital.insert("BUILD_FILE..tbCoDosage",
                            {{"DosageID", id}, {"Dosage", name}, {"Frequency", frequency}});
        IsStatByPass = false;
        SupervisorID.clear();
        ValidationRemarks.clear();
        medication::registerPharmacyWindows();
    }

    void TearDown() override {
        chart::setWindowOpener(chart::ChartWindow::PharmacyRequest, {});
        chart::setWindowOpener(chart::ChartWindow::PHEntry, {});
        for (ui::FormBase* form : ui::forms().loaded())
            if (dynamic_cast<frmPHEntry*>(form) || dynamic_cast<frmPharmacyRequest*>(form)) ui::Unload(form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        DrugClass = nullptr;
        DrugList = nullptr;
        CodeSearch = nullptr;
        IsStatByPass = false;
        ChartTest::TearDown();
    }

    void item(const QString& id, const QString& name, int price, int onHand) {
        hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", id},
                                                   {"ItemName", name},
                                                   {"UnitPrice", price},
                                                   {"OnHand", onHand},
                                                   {"SectionID", "20"}});
    }

    // The medicine window on the first admission, loaded as its opener does.
    frmPHEntry& entryWindow() {
        ChartAdmission.HeaderReadFor = QStringLiteral("A0001");  // the chart opens it once read
        frmPHEntry& entry = *ui::forms().get<frmPHEntry>();
        entry.IdNum = QStringLiteral("A0001");
        entry.HospNum = QStringLiteral("H0001");
        entry.Form_Show();
        return entry;
    }

    // Types into the box and presses Enter, as the nurse does.
    static void enter(frmPHEntry& entry, const QString& text) {
        entry.typeIntoBox(text);
        entry.txtEntry_KeyDown(ui::kKeyReturn);
    }

    static QString cell(frmPHEntry& entry, int row, int col) {
        return entry.mshflexEntry->TextMatrix(row, col);
    }

    // The requesting doctor's and the validating user's dialogs as the nurse answers them.
    static ui::Script::Entry doctor() {
        return ui::Script::dialog(QStringLiteral("frmRequestingDoctor"), [](QDialog&) {
            RequestingDoctorCode = QStringLiteral("D01");
            RequestingDoctorName = QStringLiteral("REYES, ANA");
            return int(QDialog::Accepted);
        });
    }
    static ui::Script::Entry validation(const QString& user = QStringLiteral("N0101")) {
        return ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [user](QDialog&) {
            ValidatedUserID = user;
            ValidatedUserName = QStringLiteral("MACAPAGAL, ROSALINDA S.");
            return user.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted);
        });
    }

    QString pendingRows(const QString& where = QString()) {
        db::Recordset rows = connection().execute(
            QStringLiteral("SELECT count(*) AS N FROM STATION..tbNurseLogBook WHERE IdNum = 'A0001' AND "
                           "RevenueID = 'PH'") +
            where);
        return rows[QStringLiteral("N")].toString();
    }

    inhouse::clsDrug drug_;
    inhouse::clsListDrugs list_;
    inhouse::clsCodeSearch codeSearch_;
};
