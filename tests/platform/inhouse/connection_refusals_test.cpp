// What the login says when the database cannot be opened: "Cannot reach the
// database." only for a server that does not answer; otherwise the nurse and
// the IT staff read what the server said.
#include "environment_variable.h"
#include "localdb/hospital.h"
#include "platform/db/error.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/embedded_hospital.h"
#include "platform/inhouse/employee_sign_in.h"
#include "tds_listener.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include "qt_printers.h"

namespace {

using inhouse::SignInResult;

// Checks how a failure to open the database turns into the answer the login shows. The first suite
// hands ready-made errors to openingFailed and compares both the result and the whole message. The
// later tests go through clsCurrentuser::logIn instead: one on an embedded folder altered
// beforehand, the others through the real ODBC driver against a listener on this machine. Each
// expected message has the program's own sentence first, and for a failed opening the error's text
// follows after a blank line.
struct Opening {
    // Used as the test's name, so it must be unique in its table and hold only letters, digits or
    // underscores, as GoogleTest requires.
    const char* label;
    db::Error error;
    SignInResult result;
    const char* message;
};

class OpeningFailures : public ::testing::TestWithParam<Opening> {};

TEST_P(OpeningFailures, TellWhetherTheServerAnswered) {
    const Opening& o = GetParam();
    const inhouse::SignInAnswer answer = inhouse::openingFailed(o.error);
    EXPECT_EQ(answer.result, o.result);
    EXPECT_EQ(answer.message(), QString::fromUtf8(o.message));
}

// The SQLSTATE alone cannot sort these rows: 08001 stands with ServerRefused (18461), with
// EncryptionFailed (20002) and with DatabaseError (0). The native number differs between them: the
// refusals carry 18456, 4060 or 18461, while the rows for an unreachable database carry 0 or, for
// the folder, no state and number at all. A new row needs the number its server or driver really
// gives.
INSTANTIATE_TEST_SUITE_P(
    Errors, OpeningFailures,
    ::testing::Values(
        Opening{"WrongPassword", db::Error("Login failed for user 'nurse_app'.", "28000", 18456),
                SignInResult::ServerRefused,
                "The database server refused the connection.\n\nLogin failed for user 'nurse_app'."},
        // FreeTDS gives the server's refusals its own states.
        Opening{"WrongPasswordUnderAnotherState",
                db::Error("Login failed for user 'nurse_app'.", "42000", 18456), SignInResult::ServerRefused,
                "The database server refused the connection.\n\nLogin failed for user 'nurse_app'."},
        Opening{
            "NoAccessToTheDatabase",
            db::Error("Connection failed: Cannot open database \"STATION\" requested by the login. The login "
                      "failed.",
                      "08004", 4060),
            SignInResult::ServerRefused,
            "The database server refused the connection.\n\nConnection failed: Cannot open database "
            "\"STATION\" requested by the login. The login failed."},
        Opening{"SingleUserMode",
                db::Error(
                    "Connection failed: Login failed for user 'nurse_app'. Reason: Server is in single user "
                    "mode. Only one administrator can connect at this time.",
                    "08001", 18461),
                SignInResult::ServerRefused,
                "The database server refused the connection.\n\nConnection failed: Login failed for user "
                "'nurse_app'. Reason: Server is in single user mode. Only one administrator can connect at "
                "this time."},
        // The server offers no encryption where the settings require it, or the TLS handshake failed.
        Opening{"EncryptionFailed",
                db::Error("Connection failed: Adaptive Server connection failed", "08001", 20002),
                SignInResult::EncryptionFailed,
                "The encrypted connection to the database server failed.\n\nConnection failed: Adaptive "
                "Server connection failed"},
        Opening{"NoServerThere", db::Error("Connection failed: Unable to connect to data source", "08001", 0),
                SignInResult::DatabaseError,
                "Cannot reach the database.\n\nConnection failed: Unable to connect to data source"},
        Opening{"LoginTimeOut", db::Error("Login timeout expired", "HYT00", 0), SignInResult::DatabaseError,
                "Cannot reach the database.\n\nLogin timeout expired"},
        Opening{"NoDriver",
                db::Error("Connection failed: Data source name not found and no default driver specified",
                          "IM002", 0),
                SignInResult::DatabaseError,
                "Cannot reach the database.\n\nConnection failed: Data source name not found and no default "
                "driver specified"},
        Opening{
            "FolderUnusable",
            db::Error("The hospital's data folder /x cannot be opened or written: it is read-only, full, or "
                      "missing."),
            SignInResult::DatabaseError,
            "Cannot reach the database.\n\nThe hospital's data folder /x cannot be opened or written: it is "
            "read-only, full, or missing."}),
    [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.label); });

// The embedded hospital in a folder whose users are a view over a table that
// is gone: the sign-in names what is missing. The folder is the one the
// settings name, not one named for the run.
TEST(ConnectionRefusals, AViewOverAMissingTableIsNamed) {
    // A folder named in this variable wins over settings().dataFolder, and the sign-in would then
    // open a hospital other than the one altered below.
    const EnvironmentVariable noFolderNamedForTheRun("WARDSTATION_DATA");
    QTemporaryDir settings, data;
    // Applies only to QSettings objects made afterwards, so it has to come before the user object;
    // otherwise the test would work on the settings of whoever runs it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // Gives the login its ways to find and open a folder. No start connection is handed over, so
    // logIn opens the altered folder itself.
    inhouse::setEmbeddedHospital(
        {localdb::defaultDataFolder, localdb::namedDataFolder, localdb::openHospital, QString()});
    {
        // Opening the new folder creates its tables, which is why there is one to drop. The block
        // closes this connection before the login opens the same files.
        auto connection = localdb::openHospital(data.path());
        // The cast to a reference throws if the backend is not SQLite, so the statements below,
        // written in SQLite's own schema.table form, cannot reach another one.
        auto& backend = dynamic_cast<db::SqliteBackend&>(connection->backend());
        backend.executeNative(QStringLiteral("DROP TABLE STATION.tbNurseUsers"));
        // SQLite does not look for a view's tables when the view is created. The statement
        // succeeds although tbHospitalUsers does not exist, and the error comes only when the
        // sign-in reads the view.
        backend.executeNative(
            QStringLiteral("CREATE VIEW STATION.tbNurseUsers AS SELECT EmployeeID, LastName, FirstName, "
                           "MiddleName, Initial, "
                           "Position, StationID, EnciphCode, Status FROM STATION.tbHospitalUsers"));
    }
    inhouse::clsCurrentuser user;
    user.PasswordDeptCode = "TOLM";
    user.settings().dataFolder = data.path();
    const inhouse::SignInAnswer answer = user.logIn("N0103", "NURSE103");
    // The table named is the one beneath the view, not tbNurseUsers, which does exist as a view.
    EXPECT_EQ(answer.result, SignInResult::MissingServerObject);
    EXPECT_EQ(answer.message(),
              "The server has no table STATION..tbHospitalUsers that sign-in needs (see docs/SERVER.md)");
}

struct EncryptedOpening {
    const char* label;
    // What the listener answers about encryption in the pre-login, before any login data is
    // exchanged.
    PreLoginListener::Encryption offered;
    const char* setting;  // [Server] Encryption
};

class EncryptedOpenings : public ::testing::TestWithParam<EncryptedOpening> {};

// FreeTDS itself, against a listener that answers the pre-login: encryption
// required of a server that offers none, and a TLS handshake the server
// answers with something else, both say the encrypted connection failed.
TEST_P(EncryptedOpenings, SayTheEncryptedConnectionFailed) {
    const QString driver = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so");
    // Where the driver is not at this path the test is skipped, not failed, since it has nothing
    // to run against.
    if (!QFile::exists(driver)) GTEST_SKIP() << "FreeTDS's ODBC driver (tdsodbc) is not installed";
    const EncryptedOpening& o = GetParam();
    // Must be listening before logIn and stay alive through it; the settings below take their port
    // from it.
    PreLoginListener server(o.offered);
    // With no listener the login would fail as an unreachable database, which is another result
    // than the one under test.
    ASSERT_TRUE(server.listening());
    inhouse::clsCurrentuser user;
    inhouse::UserSettings& settings = user.settings();
    settings.backend = inhouse::DatabaseBackend::Odbc;
    settings.server.host = QStringLiteral("127.0.0.1");
    settings.server.port = server.port();
    settings.server.driver = driver;
    settings.server.user = QStringLiteral("nurse_app");
    settings.server.encryption = QString::fromLatin1(o.setting);
    settings.server.loginTimeoutSeconds = 10;
    settings.serverPassword = QStringLiteral("secret");
    const inhouse::SignInAnswer answer = user.logIn("N0103", "NURSE103");
    // Shows that the driver got as far as the pre-login, so the failure below belongs to the
    // encryption and not to an earlier step.
    EXPECT_TRUE(server.answered());
    EXPECT_EQ(answer.result, SignInResult::EncryptionFailed);
    // The same text as the EncryptionFailed row of the first suite, which ties that ready-made
    // error to what the driver really reports.
    EXPECT_EQ(answer.message(),
              "The encrypted connection to the database server failed.\n\nConnection failed: Adaptive Server "
              "connection failed");
}

// Two roads to one answer: the client insists on encryption the server does not have, or the
// server offers it and the handshake that follows breaks down.
INSTANTIATE_TEST_SUITE_P(
    FreeTds, EncryptedOpenings,
    ::testing::Values(EncryptedOpening{"RequiredButNotOffered", PreLoginListener::Encryption::NotSupported,
                                       "require"},
                      EncryptedOpening{"HandshakeFailed", PreLoginListener::Encryption::On, ""}),
    [](const ::testing::TestParamInfo<EncryptedOpening>& info) { return std::string(info.param.label); });

}  // namespace
