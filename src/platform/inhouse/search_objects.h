// The code search windows and the diagnosis code check.
#pragma once

#include "create_component.h"

#include <QString>

namespace db {
class Connection;
}

namespace inhouse {

// Codrelis.clsCodeSearch
class clsCodeSearch : public Component {
public:
    QString MTS_Server;
    bool SearchMode = false;
    void Initialize_Classes() { initialised_ = true; }
    bool isInitialised() const { return initialised_; }
    db::Connection* Connection = nullptr;
    QString CompanyName;

private:
    bool initialised_ = false;
};

// Dralmo.ICDCodeSearch
class ICDCodeSearch : public Component {
public:
    db::Connection* ActiveConnection = nullptr;
};

}  // namespace inhouse
