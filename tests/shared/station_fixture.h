// A logged-in station on the in-memory hospital: the shared procedures reach
// the fixture's connection through CurrentUser, as they do the program's.
#pragma once

#include "hospital/hospital_fixture.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "shared/globals.h"
#include "signed_in_station.h"
#include "ui_script_gtest.h"

#include <memory>
#include <optional>

class StationTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        station_.emplace(connection(), QStringLiteral("N0101"), QStringLiteral("ROSALINDA S. MACAPAGAL"),
                         QStringLiteral("RSM"));
        StationTitle = QStringLiteral("Zerith Pelmar -  VORNHALL");
    }

    void TearDown() override {
        CurrentUser = nullptr;
        PatientSearch = nullptr;
        HospitalTest::TearDown();
    }

    // The shared patient object, pointed at an admission.
    void pointPatientAt(const QString& idNum) { station_->newPatientSearch().ValidateAdmission(idNum); }

    // The statements the code sent, from now on.
    const QStringList& sent() { return connection().statementLog(); }

private:
    std::optional<SignedInStation> station_;
};
