// A logged-in station with the patient list open on the in-memory hospital,
// and a main window for the menus the list switches.
#pragma once

#include "hospital/hospital_fixture.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/flex_grid.h"
#include "shared/globals.h"
#include "shared/patient_selection.h"
#include "shared/reload_flags.h"
#include "shared/selected_patient.h"
#include "shell/mdi_or_menu.h"
#include "shell/patient_list/frm_search.h"
#include "signed_in_station.h"
#include "ui_script_gtest.h"

#include <QCoreApplication>
#include <memory>
#include <optional>

// An aggregate that the tests fill by position, as in {"A1", "H1", "ALPHA", "301", {}, kServerNow,
// true}, so a new field belongs at the end. Three values are enough: the rest give room 301, no
// account, not billed and not cash basis.
struct ListedPatient {
    QString idNum, hospNum, lastName;
    QString room = QStringLiteral("301");
    QString account = QString();
    db::Value billed = {};
    bool cashBasis = false;
};

class PatientListTest : public HospitalTest {
protected:
    // The base comes first because the station and the inserts use its connection and hospital.
    // SelectedPatient and PatientSelection are global and outlive a test, so both are emptied
    // before each one.
    void SetUp() override {
        HospitalTest::SetUp();
        station_.emplace(connection(), QStringLiteral("N0102"), QStringLiteral("LOURDES A. BERNARDO"),
                         QStringLiteral("LAB"));
        station_->newPatientSearch();
        SelectedPatient = {};
        PatientSelection::instance().reset();
        hospital.insert(
            "BUILD_FILE..tbCoRoom",
            {{"RoomID", "301"}, {"StationID", "TLM"}, {"RoomClassID", "C"}, {"RoomRate", db::Decimal(2500)}});
        hospital.insert("BUILD_FILE..tbCoRoom",
                        {{"RoomID", "302"}, {"StationID", "TLM"}, {"RoomClassID", "D"}});
    }

    // Forms go first, then the deletions they left pending are delivered, since no event loop runs
    // here to do it. Only then do the main window and the global pointers go, with the base last.
    void TearDown() override {
        ui::UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main_.reset();
        CurrentUser = nullptr;
        PatientSearch = nullptr;
        HospitalTest::TearDown();
    }

    // Admit before openList(), which already runs the first listing. The three rows hang together
    // by HospNum and IDNum. OkeyPH is stored as the opposite of cashBasis, and an empty account
    // also leaves Company empty.
    void admit(const ListedPatient& p) {
        hospital.insert("PATIENT_DATA..tbMaster", {{"HospNum", p.hospNum},
                                                   {"LastName", p.lastName},
                                                   {"FirstName", "ANA"},
                                                   {"MiddleName", "CRUZ"},
                                                   {"Address", "12 RIZAL ST, TACLOBAN"}});
        hospital.insert("PATIENT_DATA..tbPatient",
                        {{"IDNum", p.idNum},
                         {"HospNum", p.hospNum},
                         {"AccountNum", p.account},
                         {"Company", p.account.isEmpty() ? "" : "CITY WATER DISTRICT"},
                         {"RoomID", p.room},
                         {"StationID", "TLM"},
                         {"AdmDate", kServerNow.addDays(-2)},
                         {"BillingDate", p.billed}});
        hospital.insert("PATIENT_DATA..tbPatient2", {{"IDNum", p.idNum}, {"OkeyPH", !p.cashBasis}});
    }

    // The main window whose menus the list switches (not started).
    mdiOrMenu& mainWindow() {
        // Built on the first call and kept until TearDown, so tests that check no menus do without
        // it.
        if (!main_) main_ = std::make_unique<mdiOrMenu>();
        return *main_;
    }

    frmSearch& openList() { return *ui::forms().get<frmSearch>(); }

    // Selects a row as the nurse's click does.
    void clickRow(frmSearch& list, int row) {
        // Row 0 is the heading, so patients count from 1. The handlers are called directly,
        // entering the row before clicking it.
        list.mshflexList->setRow(row);
        list.mshflexList_EnterCell();
        list.mshflexList_Click();
    }

    const QStringList& sent() { return connection().statementLog(); }

private:
    std::optional<SignedInStation> station_;
    std::unique_ptr<mdiOrMenu> main_;
};
