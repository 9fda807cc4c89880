// A signed-in station on a fresh hospital, with the charge screens' shared
// state reset, for the station charges' tests.
#pragma once

#include "hospital/hospital_fixture.h"
#include "signed_in_station.h"
#include "ui_script_gtest.h"

#include "charges/charge_slip_numbers.h"
#include "shared/globals.h"
#include "shared/parameters.h"

#include <QCoreApplication>
#include <QEvent>
#include <optional>

// The held slip number and the loaded parameters outlive a single test, so both are reset on the
// way in and on the way out.
class ChargesTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        // Needs the connection, so it follows the base SetUp.
        station_.emplace(connection(), QStringLiteral("N0101"), QStringLiteral("ROSALINDA S. MACAPAGAL"),
                         QStringLiteral("RSM"));
        Forget_ChargeSlipNumber();
        clsParameters::instance().LoadParameters();
    }

    void TearDown() override {
        // Deletes widgets queued for deletion while the station and database still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Forget_ChargeSlipNumber();
        // The rows go before the reload; the other way round, this test's parameters would be
        // loaded again.
        connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        clsParameters::instance().LoadParameters();
        station_.reset();
        HospitalTest::TearDown();
    }

    void setParameter(const QString& field, const QString& value) {
        hospital.insert("STATION..tbNurseSetup", {{"Field", field}, {"value", value}, {"status", "1"}});
        // Inserting the row isn't enough, as the shared instance keeps what it last loaded.
        clsParameters::instance().LoadParameters();
    }

    void counterRow(int chargeSlip, int inPatient = 1, int outPatient = 1) {
        hospital.insert(
            "STATION..tbRUVChargeSlip",
            {{"ChargeSlip", chargeSlip}, {"IChargeSlip", inPatient}, {"OChargeSlip", outPatient}});
    }

    void usedInDailyBill(const QString& refnum) {
        hospital.insert("BILLING..tbBillDailyBill", {{"Refnum", refnum}, {"IDNum", "A0001"}});
    }

    // Optional so that it can be built after the base SetUp and destroyed before the base
    // TearDown.
    std::optional<SignedInStation> station_;
};
