/*
 * Signs a user in and holds the database connection that goes with the login. A connection can be
 * open while nobody is logged in, so Connected() asks for both, and each change of loggedIn_ is
 * followed by handOver(), which lends the connection to other objects or withdraws it. ShowMain
 * puts a window around logIn, which opens the database, checks the employee and takes over the
 * name and code. adoptConnection reaches the same state without a window.
 */
#include "current_user.h"

#include "connection_handover.h"
#include "embedded_hospital.h"
#include "login_window.h"
#include "platform/ui/modal.h"

#include <QGuiApplication>
#include <QScreen>

namespace inhouse {

namespace {
// What the embedded hospital answers to the report log-on.
const QString kEmbeddedServerName = QStringLiteral("(local)");
const QString kDatabaseName = QStringLiteral("STATION");
}  // namespace

// Members are built in the order of their declaration, classes_ before settings_, so the
// constructor of clsPELMARClasses may not read the settings through the reference it gets.
clsCurrentuser::clsCurrentuser()
    : classes_(std::make_unique<clsPELMARClasses>(*this)), settings_(UserSettings::load()) {}

clsCurrentuser::~clsCurrentuser() {
    // This runs before the members are destroyed, so the list of lent connections lets go of the
    // pointer while the connection still exists.
    withdrawConnection(this);
}

void clsCurrentuser::ShowMain() {
    // Opening the login window already ends the current login; closing it without signing in
    // leaves nobody logged in.
    loggedIn_ = false;
    handOver();
    LoginWindow window(
        LoginWindow::Mode::Login,
        [this](const QString& id, const QString& password) { return logIn(id, password); }, &settings_,
        hwndParentForm);
    // The main window is not shown yet: open in the middle of the screen.
    window.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    ui::showModal(window);
}

db::Connection& clsCurrentuser::sqlConnection() const {
    // Only a logged-in user hands the connection out.
    if (!Connected()) throw db::Error(QStringLiteral("Not connected to the hospital's database."));
    return *database();
}

bool clsCurrentuser::checkusersettings() {
    if (!Connected()) return false;
    db::Connection& connection = sqlConnection();
    const QString station = PasswordDeptCode;
    // The answer goes only to the window: takeEmployee is not called, so the person who confirms
    // here does not replace the logged-in user.
    LoginWindow window(
        LoginWindow::Mode::SignIn,
        [&connection, station](const QString& id, const QString& password) {
            SignInAnswer answer = signIn(connection, id, password, station);
            if (answer.accepted() &&
                !holdsRight(connection, answer.employee->EmployeeID, kUserRightsScreenRight)) {
                // The sign-in itself was correct, but the result is changed so that an employee
                // without the right is turned down with that reason.
                answer.result = SignInResult::NoRight;
            }
            return answer;
        },
        nullptr, hwndParentForm);
    return ui::showModal(window) == QDialog::Accepted;
}

clsPELMARClasses& clsCurrentuser::PELMARClasses() {
    return *classes_;
}

void clsCurrentuser::adoptConnection(std::unique_ptr<db::Connection> connection, const QString& employeeCode,
                                     const QString& employeeName, const QString& initial) {
    connection_ = std::move(connection);
    borrowed_ = nullptr;
    EmployeeCode = employeeCode;
    EmployeeName = employeeName;
    Initial = initial;
    servername = kEmbeddedServerName;
    Database = kDatabaseName;
    loggedIn_ = connection_ != nullptr;
    // Comes last because handOver reads both the connection and loggedIn_. With a null connection
    // it withdraws this object's entry.
    handOver();
}

void clsCurrentuser::adoptConnection(db::Connection& connection, const QString& employeeCode,
                                     const QString& employeeName, const QString& initial) {
    // The owning overload, given null, drops any connection of our own and clears borrowed_, so
    // useDatabase has to follow it. It also leaves loggedIn_ false, which is why the flag is set
    // and handed over again below.
    adoptConnection(nullptr, employeeCode, employeeName, initial);
    useDatabase(connection);
    loggedIn_ = true;
    handOver();
}

void clsCurrentuser::useDatabase(db::Connection& connection) {
    borrowed_ = &connection;
    servername = kEmbeddedServerName;
    Database = kDatabaseName;
}

void clsCurrentuser::openConfiguredDatabase() {
    // A borrowed connection takes precedence over the settings, which are then not looked at.
    if (borrowed_ != nullptr) return;
    if (settings_.backend == DatabaseBackend::Odbc) {
        // The key that tells whether the open connection is still the chosen one leaves the password out.
        const QString key = settings_.server.toConnectionString(QString());
        // The password is compared separately, so a new host and a new password each lead to a
        // reopening, while an unchanged choice keeps the connection.
        if (connection_ != nullptr && key == openedFolder_ && settings_.serverPassword == ServerPassword)
            return;
        // The old connection is closed before the new one is opened. If opening throws,
        // connection_ stays null, and that makes the next call try again even though openedFolder_
        // still names the earlier choice.
        connection_.reset();
        connection_ = db::Connection::open(settings_.server.toConnectionString(settings_.serverPassword));
        openedFolder_ = key;
        servername = settings_.server.host;
        Database = settings_.server.database;
        ServerPassword = settings_.serverPassword;
        return;
    }
    const QString folder = settings_.effectiveDataFolder();
    if (connection_ != nullptr && folder == openedFolder_) return;
    connection_.reset();
    const EmbeddedHospital& hospital = embeddedHospital();
    if (!hospital.open) throw db::Error(QStringLiteral("This program has no embedded hospital."));
    // A connection already prepared for this folder is used first; the hospital is opened here
    // only when there is none.
    connection_ = takeStartConnection(folder);
    if (connection_ == nullptr) connection_ = hospital.open(folder);
    openedFolder_ = folder;
    servername = kEmbeddedServerName;
    Database = kDatabaseName;
    ServerPassword.clear();
}

void clsCurrentuser::takeEmployee(const Employee& employee) {
    EmployeeCode = employee.EmployeeID;
    EmployeeName = employee.displayName();
    Initial = employee.Initial;
    loggedIn_ = true;
    handOver();
}

void clsCurrentuser::handOver() {
    if (Connected())
        handOverConnection(this, database());
    else
        withdrawConnection(this);
}

SignInAnswer clsCurrentuser::logIn(const QString& userID, const QString& password) {
    // A new attempt ends the login before it, so a refused one leaves nobody logged in.
    loggedIn_ = false;
    handOver();
    if (userID.trimmed().isEmpty() || password.trimmed().isEmpty()) {
        SignInAnswer answer;
        answer.result = SignInResult::MissingEntry;
        return answer;
    }
    try {
        // Only the opening is caught and turned into an answer; an exception from signIn below
        // reaches the caller.
        openConfiguredDatabase();
    } catch (const std::exception& error) {
        return openingFailed(error);
    }
    SignInAnswer answer = signIn(*database(), userID, password, PasswordDeptCode);
    if (answer.accepted()) {
        takeEmployee(*answer.employee);
        // Needs takeEmployee to have run, since EmployeeCode comes from the employee's record and
        // not from the typed text. With a borrowed connection the settings are changed in memory
        // but not saved.
        settings_.lastUserID = EmployeeCode;
        if (borrowed_ == nullptr) settings_.save();
    }
    return answer;
}

}  // namespace inhouse
