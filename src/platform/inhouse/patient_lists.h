// The lists of one patient's charge slips and issued items, and the patient
// header of the returns screens.
#pragma once

#include "connection_handover.h"
#include "create_component.h"

namespace inhouse {

// Ulvatch.clsChargeSlip
class clsChargeSlip : public Component, protected ConnectionByString {
public:
    virtual bool InitConnection(const QString& connectionString) { return accept(connectionString); }
};

// Perdix.clsIssuedMedicines
class clsIssuedMedicines : public Component, protected ConnectionByString {
public:
    virtual bool InitConnection(const QString& connectionString) { return accept(connectionString); }
};

// Fennor.Patient
class Patient : public Component, protected ConnectionByString {
public:
    virtual bool InitConnect(const QString& connectionString) { return accept(connectionString); }
};

}  // namespace inhouse
