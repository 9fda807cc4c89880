// A logged-in station with the shared patient object, and the rows of two
// admissions a chart can be opened on.
#pragma once

#include "hospital/hospital_fixture.h"
#include "signed_in_station.h"
#include "ui_script_gtest.h"

#include "chart/frm_final.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/inhouse/patient_search.h"
#include "shared/globals.h"
#include "shared/reload_flags.h"
#include "shared/selected_patient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTimer>
#include <memory>
#include <optional>

// The user validation dialog as the nurse leaves it: signed by `user`, or given up with "".
inline ui::Script::Entry validation(const QString& user) {
    // `user` is captured by value because the script runs this lambda when the dialog appears,
    // after the call has returned; a captured reference would dangle by then.
    return ui::Script::dialog(QStringLiteral("frmTransaction_UserValidation"), [user](QDialog&) {
        // Set on the rejected way out too, so giving the dialog up replaces an ID left by an
        // earlier signature with the empty string.
        ValidatedUserID = user;
        return user.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted);
    });
}

// Puts a test at a station with nurse N0101 signed in and admissions A0001 and A0002 stored.
// select() makes the list's choice and open() returns with the header already loaded. SetUp puts
// the process-wide globals in a known state, since they outlive the test that changed them.
class ChartTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        // Built here and not in the constructor because it takes the connection, so the base's
        // SetUp runs first. newPatientSearch() then provides the PatientSearch that select()
        // dereferences.
        station_.emplace(connection(), QStringLiteral("N0101"), QStringLiteral("ROSALINDA S. MACAPAGAL"),
                         QStringLiteral("RSM"));
        station_->newPatientSearch();
        // A global pointing into this fixture: TearDown must null it before requests_ is
        // destroyed.
        NurseRequests = &requests_;
        // The expected figures count from this day, 12 December 2026: birth on 1980-05-04 gives
        // age 46, admission on 11 December gives one day.
        ServerDate = kServerNow;
        IsNursePrint = false;
        IsShowAmount = false;
        IsAllowClinicalAssessmentWithoutValidation = false;
        SelectedPatient = SelectedPatientRecord();
        RequestChartReload(true);
        // Codes stand between bars. This default has none of 5, 6, 17 and 19, so the tests of F8,
        // F9 and F11 grant their own.
        grantRights("|1|10|11|12|16");
        hospital.insert(
            "BUILD_FILE..tbCoDoctor",
            {{"DoctorID", "D01"}, {"LastName", "REYES"}, {"FirstName", "ANA"}, {"MiddleName", "LOPEZ"}});
        // With an empty middle name the header gives "Dr. BEN CRUZ", without the initial of "Dr.
        // ANA L. REYES".
        hospital.insert(
            "BUILD_FILE..tbCoDoctor",
            {{"DoctorID", "D02"}, {"LastName", "CRUZ"}, {"FirstName", "BEN"}, {"MiddleName", ""}});
        hospital.insert(
            "BUILD_FILE..tbCoDoctor",
            {{"DoctorID", "D03"}, {"LastName", "SY"}, {"FirstName", "CARL"}, {"MiddleName", "TAN"}});
        hospital.insert("BUILD_FILE..tbCoRoom",
                        {{"RoomID", "301"}, {"RoomClassID", "B"}, {"RoomRate", 1500}});
        hospital.insert("BUILD_FILE..tbCoDiet", {{"DietID", "SD"}, {"Diet", "SOFT DIET"}});
        hospital.insert("BUILD_FILE..tbCoHowAdmitted",
                        {{"HowAdmittedID", "ER"}, {"Description", "EMERGENCY ROOM"}});
        admit("A0001", "H0001", "DELA CRUZ", true);
        admit("A0002", "H0002", "SANTOS", false);
    }

    void TearDown() override {
        // isLoaded is asked first because get() supplies a chart where there is none, as open()
        // relies on.
        if (ui::isLoaded<frmFinal>()) ui::Unload(ui::forms().get<frmFinal>());
        // Qt keeps deleteLater() objects until their DeferredDelete event is handled; sending
        // those events now destroys the windows before the globals below become null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentUser = nullptr;
        PatientSearch = nullptr;
        NurseRequests = nullptr;
        HospitalTest::TearDown();
    }

    void grantRights(const QString& rights) {
        // Rights are replaced, not added: without this a second call would leave the nurse two
        // rows with different codes.
        connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseUserRights"));
        hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0101"}, {"EmployeeRights", rights}});
    }

    // An in-patient admitted the evening before the server's day; charging
    // departments all open unless `cashBasisLab`.
    void admit(const QString& idNum, const QString& hospNum, const QString& lastName, bool firstPatient) {
        // The last name carries two trailing blanks, yet the header shows "DELA CRUZ ,JUAN PEREZ"
        // with one blank before the comma, the same as for a name stored without padding.
        hospital.insert("PATIENT_DATA..tbMaster", {{"HospNum", hospNum},
                                                   {"LastName", lastName + "  "},
                                                   {"FirstName", "JUAN"},
                                                   {"MiddleName", "PEREZ"},
                                                   {"Sex", "M"},
                                                   {"BirthDate", "1980-05-04"},
                                                   {"CivilStatus", "M"},
                                                   {"Address", "12 RIZAL ST."},
                                                   {"BloodType", firstPatient ? "O+" : "A-"}});
        // Three different doctors, so a box or code filled from the wrong column shows.
        hospital.insert("PATIENT_DATA..tbPatient", {{"IDNum", idNum},
                                                    {"HospNum", hospNum},
                                                    {"AdmDate", "2026-12-11 22:15:00"},
                                                    {"RoomID", "301"},
                                                    {"AdmittingDr", "D03"},
                                                    {"AttendingDr1", "D01"},
                                                    {"AttendingDr2", "D02"},
                                                    {"HowAdmitted", "ER"},
                                                    {"Membership", firstPatient ? "PENSIONER" : ""},
                                                    {"AdmType", "ER"}});
        hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", idNum},
                                                     {"HospNum", hospNum},
                                                     {"DietID", "SD"},
                                                     {"OkeyPH", true},
                                                     {"OkeyCS", true},
                                                     {"OkeyLab", firstPatient},
                                                     {"OkeyXray", true},
                                                     {"OkeyUltra", true},
                                                     {"OkeyCT", true},
                                                     {"OkeyPT", true},
                                                     {"OkeyHS", true},
                                                     {"OkeyRTS", true},
                                                     {"OkeyNU", true}});
        hospital.insert("PATIENT_DATA..tbPatientHistory", {{"IDNum", idNum},
                                                           {"ADMDiagnosis", "PNEUMONIA"},
                                                           {"ChiefComplaint", "COUGH"},
                                                           {"AdmittingImpression", "CAP-MR"},
                                                           {"Height", "165"},
                                                           {"Weight", "60"}});
    }

    // The list's click on a row.
    void select(const QString& idNum, const QString& hospNum) {
        SelectedPatient.PatientIdNum = idNum;
        SelectedPatient.PatientHospNum = hospNum;
        PatientSearch->ValidateAdmission(idNum);
    }

    // Opens the chart as the list does and lets the header's tick run.
    frmFinal* open(const QString& idNum, const QString& hospNum, int tab = frmFinal::kSendRequests) {
        frmFinal* chart = ui::forms().get<frmFinal>();
        // OpenAdmission takes the hospital number first, the reverse of this method's own order;
        // both are strings, so a swap would compile. It only starts the timer, and tick() lets the
        // header load.
        chart->OpenAdmission(hospNum, idNum, tab);
        tick(chart);
        return chart;
    }

    // The passes of the event loop until the chart's timer has fired (its
    // millisecond may not have passed yet when the test asks).
    static void tick(frmFinal* chart) {
        // Ends at once when the timer is already off, and gives up after 30 seconds without
        // failing by itself; the checks after it then see an unloaded header.
        for (QDeadlineTimer limit(30000); chart->Timer1->isActive() && !limit.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

private:
    std::optional<SignedInStation> station_;
    inhouse::clsRequest requests_;
};
