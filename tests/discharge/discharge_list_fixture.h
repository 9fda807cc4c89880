// The ward of the discharge list: two admissions of the station, the first with
// a discharge order Billing has printed its sheet for, the admission desk's
// results and dispositions, a few hospitals, and the validation dialog as the
// nurse answers it.
#pragma once

#include "../chart/chart_fixture.h"
#include "program_folder.h"

#include "discharge/frm_discharge_comm.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "shared/parameters.h"
#include "shared/report_printing.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QPlainTextEdit>

// Seeds the tables frmDischargeComm reads, then hands tests that window, either freshly opened or
// with a patient loaded through the list's own double-click. The rows go in through the hospital
// and connection() of ChartTest, so its SetUp runs first and its TearDown last. Station
// parameters, the reports folder, CurrentReport and the validated user are program-wide state. The
// parameters are loaded again after a change, and the folder and report are put back at the end.
// Tests change rows that decide what loads before they open the window.
class DischargeListTest : public ChartTest {
protected:
    // The caption tests expect on the window's message boxes. As an inline member it is defined in
    // the header alone, however many test files include it.
    static inline const QString kNotification = QStringLiteral("Notification");

    void SetUp() override {
        ChartTest::SetUp();
        report::Report::setReportsFolder(ProgramReportsFolder());
        grantRights("|4|");
        // With no WHERE clause this moves every admission to TLM, and the next statement does the
        // same for the rooms, so A0002 can join the list later by a notice alone.
        connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET StationID = 'TLM'"));
        connection().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRoom SET StationID = 'TLM'"));
        hospital.insert("BUILD_FILE..tbCoStation",
                        {{"StationID", "TLM"}, {"Station", "TOLEDO WING"}, {"StationCode", "TOLM"}});
        // Strips trailing blanks so that the comma follows the last name directly: tests compare
        // the whole label with "DELA CRUZ, JUAN PEREZ".
        connection().execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET LastName = rtrim(LastName)"));
        connection().execute(
            QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = "
                           "'COMMUNITY ACQUIRED PNEUMONIA' WHERE IDNum = 'A0001'"));
        // With IsAllowNurseToDischarge off, a loaded patient still leaves the entry tab closed, so
        // the usual case needs it on.
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "TEST HOSPITAL"},
                                                         {"Address1", "1 MAIN ST."},
                                                         {"IsAllowNurseToDischarge", true},
                                                         {"AutoBillingDate", true}});
        hospital.insert("STATION..tbNursing_Settings",
                        {{"PHICOneDay", false}, {"NurseResultDispositionOnly", false}});
        // Only A0001 gets a notice, so the list starts with one patient. A test that needs two
        // adds a notice for A0002.
        hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0001"},
                                                            {"RecordStatus", "P"},
                                                            {"NoticeDate", "2026-12-12 06:00:00"},
                                                            {"StationID", "TLM"},
                                                            {"GoodUpTo", "2026-12-12 08:45:00"}});
        // Only H02 begins with "ST. LU", which lets a typed beginning settle on one hospital,
        // while the other two share "EASTERN ".
        for (const auto& [id, name] : {std::pair{"H01", "EASTERN VISAYAS MEDICAL CENTER"},
                                       std::pair{"H02", "ST. LUKE'S MEDICAL CENTER"},
                                       std::pair{"H03", "EASTERN SAMAR PROVINCIAL HOSPITAL"}})
            hospital.insert("BUILD_FILE..tbCoHospital", {{"HospitalID", id}, {"HospitalName", name}});
        // The increment comes before the use, so codes run from 1: RECOVERED is 1 and DIED is 4.
        // The window's option arrays count from 0, so code 4 is optResults[3].
        int code = 0;
        for (const char* result : {"RECOVERED", "IMPROVED", "UNIMPROVED", "DIED", "DIAGNOSIS ONLY"})
            hospital.insert("PATIENT_DATA..tbAdmResult",
                            {{"ResultID", QString::number(++code)}, {"Result", result}, {"Status", true}});
        // Starts the dispositions at 1 again: TRANSFERRED is 2, AUTOPSIED 4 and DAMA/HAMA 5.
        code = 0;
        for (const char* disposition :
             {"DISCHARGED", "TRANSFERRED", "ABSCONDED", "AUTOPSIED", "DAMA/HAMA", "HPR"})
            hospital.insert(
                "PATIENT_DATA..tbAdmDisposition",
                {{"DispositionID", QString::number(++code)}, {"Disposition", disposition}, {"Status", true}});
        setParameter("AskForReasonTransfer", true);
        setParameter("AskForHAMADetails", true);
    }

    void TearDown() override {
        for (ui::FormBase* form : ui::forms().loaded()) ui::Unload(form);
        // Qt holds back deferred deletions until an event loop takes them. Delivering them here
        // destroys the unloaded windows before ChartTest takes its own state down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ChartTest::TearDown();
    }

    // Deletes before inserting, so a repeated call leaves one row for the field. The reload is
    // needed because clsParameters is a shared instance filled by LoadParameters, not by the
    // insert.
    void setParameter(const QString& field, bool on) {
        connection().execute(
            QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = '%1'").arg(field));
        hospital.insert("STATION..tbNurseSetup",
                        {{"Field", field}, {"value", on ? "1" : "0"}, {"status", "1"}});
        clsParameters::instance().LoadParameters();
    }

    // Writes the flag as 1 or 0 into every settings row. Nothing is reloaded here, so call it
    // before opening the window.
    void setStationSetting(const QString& column, bool on) {
        connection().execute(
            QStringLiteral("UPDATE STATION..tbNursing_Settings SET %1 = %2").arg(column).arg(on));
    }

    // The window as the main window opens it (its reset runs on load).
    frmDischargeComm& openList() { return *ui::forms().get<frmDischargeComm>(); }

    // The list's double-click on the admission's row.
    frmDischargeComm& loadPatient(const QString& idNum = QStringLiteral("A0001")) {
        // The search starts at row 1 because row 0 holds the headings; column 1 carries the
        // admission number, though its width is zero.
        frmDischargeComm& window = openList();
        for (int row = 1; row < window.mshFlexDcrList->Rows(); ++row)
            if (window.mshFlexDcrList->TextMatrix(row, 1) == idNum) {
                // The double-click handler takes no row, so the row has to be made current first.
                window.mshFlexDcrList->setRow(row);
                window.mshFlexDcrList_DblClick();
                return window;
            }
        // A fatal assertion needs a void function, so this records the failure and goes on: the
        // caller gets a window with no patient loaded.
        ADD_FAILURE() << "no row for " << idNum.toStdString();
        return window;
    }

    // Answers the validation dialog: a user accepts it, an empty one rejects it. The optional
    // callback runs after the user is set and before the dialog returns, so a test can change data
    // between the two. Both arguments are captured by value because the entry outlives this call.
    static ui::Script::Entry validation(const QString& user = QStringLiteral("N0101"),
                                        std::function<void()> then = {}) {
        return ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [user, then](QDialog&) {
            ValidatedUserID = user;
            ValidatedUserName = user.isEmpty() ? QString() : QStringLiteral("MACAPAGAL, ROSALINDA S.");
            if (then) then();
            return user.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted);
        });
    }

    qint64 stationLogs(const QString& where = QString()) {
        return hospital.count("STATION..tbStationLogs", where);
    }
};
