// The user object's class collection: the switch the start-up turns on and
// the claim-form object (CF4) it hands out.
#pragma once

#include <QString>
#include <memory>

namespace db {
class Connection;
}

namespace inhouse {

class clsCurrentuser;

// The claim form of the national insurance (CF4) for one admission. Its entry
// window comes with the menu that opens it.
class clsCF4 {
public:
    // The entry window reads and writes through the connection handed here.
    explicit clsCF4(db::Connection* connection = nullptr) : connection_(connection) {}
    virtual ~clsCF4();
    QString IdNum;
    QString StationID;
    QString Title;
    bool ShowPrint = false;
    QString HospitalName;
    QString HospitalAddress;
    QString ReportPath;
    QString EmployeeCode;
    virtual void ShowEntry();
    // True when the admission's claim form has been begun (it has an entry);
    // otherwise tells the nurse so and answers False.
    virtual bool ValidateRequirements();

private:
    db::Connection* connection_;
};

class clsPELMARClasses {
public:
    explicit clsPELMARClasses(const clsCurrentuser& user) : user_(user) {}
    bool UseClasses = false;
    // Readies the classes on the user object's connection (needs UseClasses).
    void initwithdb();
    bool isInitialised() const { return initialised_; }
    // A new claim-form object on the user's connection each time it is asked for; the caller owns it.
    std::unique_ptr<inhouse::clsCF4> clsCF4() const;

private:
    const clsCurrentuser& user_;
    bool initialised_ = false;
};

}  // namespace inhouse
