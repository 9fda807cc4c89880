// The logged-in nurse and the shared patient object that station tests stand
// on, put in the shared holders for the life of the test.
#pragma once

#include "platform/inhouse/confinement_objects.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/lab_result_viewer.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/inhouse/patient_search.h"
#include "shared/globals.h"

#include <memory>

class SignedInStation {
public:
    SignedInStation(db::Connection& connection, const QString& employee, const QString& name,
                    const QString& initial)
        : connection_(connection), user_(std::make_unique<inhouse::clsCurrentuser>()) {
        // Each test's station starts as the program does, whatever an earlier test left.
        ResetSharedState();
        user_->adoptConnection(connection, employee, name, initial);
        CurrentUser = user_.get();
        NurseConfinement = &confinements_;
        NurseConfinementResults = &confinementResults_;
        NurseResults = &results_;
        LabResultViewer = &resultViewer_;
    }
    ~SignedInStation() {
        CurrentUser = nullptr;
        PatientSearch = nullptr;
        NurseConfinement = nullptr;
        NurseConfinementResults = nullptr;
        NurseResults = nullptr;
        LabResultViewer = nullptr;
    }
    SignedInStation(const SignedInStation&) = delete;
    SignedInStation& operator=(const SignedInStation&) = delete;

    // A fresh patient object on the station's connection, made the shared one.
    inhouse::clsPatientSearch& newPatientSearch() {
        patients_ = std::make_unique<inhouse::clsPatientSearch>();
        patients_->InitConnection(connection_, QString());
        PatientSearch = patients_.get();
        return *patients_;
    }

private:
    db::Connection& connection_;
    std::unique_ptr<inhouse::clsCurrentuser> user_;
    std::unique_ptr<inhouse::clsPatientSearch> patients_;
    inhouse::clsConfinement confinements_;
    inhouse::clsConfinementResults confinementResults_;
    // The result objects the start-up makes, which the chart's result pages ask.
    inhouse::clsResults results_;
    inhouse::Labresultviewer resultViewer_;
};
