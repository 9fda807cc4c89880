// A logged-in station on the in-memory hospital: the shared procedures reach
// the fixture's connection through CurrentUser, as they do the program's.
#pragma once

#include "hospital/hospital_fixture.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "shared/globals.h"
#include "ui_script_gtest.h"

#include <memory>

class StationTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        user_ = std::make_unique<inhouse::clsCurrentuser>();
        user_->adoptConnection(connection(), QStringLiteral("N0101"),
                               QStringLiteral("ROSALINDA S. MACAPAGAL"), QStringLiteral("RSM"));
        CurrentUser = user_.get();
        StationTitle = QStringLiteral("Zerith Pelmar -  VORNHALL");
    }

    void TearDown() override {
        CurrentUser = nullptr;
        PatientSearch = nullptr;
        HospitalTest::TearDown();
    }

    // The shared patient object, pointed at an admission.
    void pointPatientAt(const QString& idNum) {
        patients_ = std::make_unique<inhouse::clsPatientSearch>();
        patients_->InitConnection(connection(), QString());
        patients_->ValidateAdmission(idNum);
        PatientSearch = patients_.get();
    }

    // The statements the code sent, from now on.
    const QStringList& sent() { return connection().statementLog(); }

private:
    std::unique_ptr<inhouse::clsCurrentuser> user_;
    std::unique_ptr<inhouse::clsPatientSearch> patients_;
};
