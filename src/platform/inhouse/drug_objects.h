// The drug object and the two pick lists of medicines and items.
#pragma once

#include "connection_handover.h"
#include "create_component.h"

namespace inhouse {

// Mivaro.clsDrug: drugs and their stock.
class clsDrug : public Component, protected ConnectionByString {
public:
    virtual bool InitConnect(const QString& connectionString) { return accept(connectionString); }
};

// What both medicine pick lists offer; DrugList holds one or the other.
class DrugPickList : public Component, protected ConnectionByString {
public:
    virtual bool InitConnection(const QString& connectionString) { return accept(connectionString); }
    bool DrugsOrCSR = true;  // True: medicines; False: central-supply items
};

// Sentali.clsListDrugs: medicines by brand name, or items for charges.
class clsListDrugs : public DrugPickList {};

// Gorvena.clsListGeneric: medicines by generic name.
class clsListGeneric : public DrugPickList {};

}  // namespace inhouse
