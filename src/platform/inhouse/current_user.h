// The maker's user object (Pelmar_User.clsCurrentuser), rebuilt: the login
// window, the employee who logged in, the one database connection of the
// program and the report log-on values.
#pragma once

#include "create_component.h"
#include "employee_sign_in.h"
#include "pelmar_classes.h"
#include "platform/db/connection.h"
#include "user_settings.h"

#include <QString>
#include <memory>

class QWidget;

namespace inhouse {

class clsCurrentuser : public Component {
public:
    clsCurrentuser();
    ~clsCurrentuser() override;

    // Set before the login.
    QString PasswordDeptCode;
    QWidget* hwndParentForm = nullptr;

    // Runs the login window; returns when it closes.
    virtual void ShowMain();
    bool Connected() const { return (connection_ != nullptr || borrowed_ != nullptr) && loggedIn_; }

    db::Connection& sqlConnection() const;  // throws db::Error when not connected
    QString EmployeeCode;
    QString EmployeeName;
    QString Initial;
    QString Station;  // the user's station; "ALL" for a user of every station
    QString servername;
    QString Database;
    QString ServerPassword;

    // Asks a user who holds the user-rights right to sign in again; True when
    // one did. False after a refusal or when the sign-in was closed.
    virtual bool checkusersettings();
    clsPELMARClasses& PELMARClasses();

    // Tests and the start-up hand over a ready connection instead of the login.
    void adoptConnection(std::unique_ptr<db::Connection> connection, const QString& employeeCode,
                         const QString& employeeName, const QString& initial);
    // The same with a connection someone else keeps open (a test's hospital).
    void adoptConnection(db::Connection& connection, const QString& employeeCode, const QString& employeeName,
                         const QString& initial);
    // The login then signs in on this connection instead of opening the configured one.
    void useDatabase(db::Connection& connection);

    // What the login window asks for: opens the database where the settings
    // point (once) and signs the employee in at PasswordDeptCode. On success
    // the user is logged in; otherwise the answer says why not.
    SignInAnswer logIn(const QString& userID, const QString& password);

    // Where the database is; the login window edits it, a successful login saves it.
    UserSettings& settings() { return settings_; }

protected:
    db::Connection* database() const { return borrowed_ != nullptr ? borrowed_ : connection_.get(); }
    // Opens the database where the user object's settings place it, when none is open yet.
    void openConfiguredDatabase();
    void takeEmployee(const Employee& employee);
    // The in-house objects take the connection of the user object that is signed in.
    void handOver();

    std::unique_ptr<db::Connection> connection_;
    db::Connection* borrowed_ = nullptr;
    bool loggedIn_ = false;
    std::unique_ptr<clsPELMARClasses> classes_;
    UserSettings settings_;
    QString openedFolder_;
};

}  // namespace inhouse
