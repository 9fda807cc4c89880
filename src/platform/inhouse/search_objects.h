// The code search windows and the diagnosis code check.
#pragma once

#include "code_search_doctors.h"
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

    // Kind 1 searches the doctors; the doctor found or picked is then in DoctorRecord.
    bool SearchListing(const QString& text, int kind);
    CodeSearchDoctor DoctorRecord;

private:
    bool initialised_ = false;
};

// Dralmo.ICDCodeSearch
class ICDCodeSearch : public Component {
public:
    db::Connection* ActiveConnection = nullptr;
};

}  // namespace inhouse
