// The user object's login: who may sign in, what the window does with the
// keys, what the user object holds afterwards, and the user-settings sign-in.
#include "platform/inhouse/current_user.h"
#include "environment_variable.h"
#include "hospital/hospital_fixture.h"
#include "localdb/hospital.h"
#include "platform/db/error.h"
#include "platform/inhouse/embedded_hospital.h"
#include "platform/inhouse/encryption.h"
#include "platform/inhouse/login_window.h"
#include "ui_script_gtest.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

using inhouse::LoginWindow;
using inhouse::SignInResult;

// Each test writes the user object's settings into a folder of its own.
class UserObjectTest : public HospitalTest {
protected:
    // The base class goes first because it provides the hospital that the inserts below write to.
    // setPath must precede the first QSettings object, or clear() would empty the settings of
    // whoever runs the test.
    void SetUp() override {
        HospitalTest::SetUp();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings(QStringLiteral("wardstation"), QStringLiteral("user")).clear();
        // As the program's start-up does.
        inhouse::setEmbeddedHospital(
            {localdb::defaultDataFolder, localdb::namedDataFolder, localdb::openHospital, QString()});
        // The station has an ID, TLM, and a code, TOLM. The tests give the user object the code
        // while these employees' access rows hold the ID, so the sign-in has to translate one into
        // the other.
        hospital.insert("BUILD_FILE..tbCoStation",
                        {{"StationID", "TLM"}, {"Station", "3RD FLOOR WEST"}, {"StationCode", "TOLM"}});
        addEmployee("N0103", "QUIJANO", "MICHAEL", "DE LEON", "NURSE103", "TLM", "|1|2|3|");
        // Holds 29 in its rights where N0103 does not; the user-settings tests below let N0111
        // pass and refuse N0103.
        addEmployee("N0111", "VILLANUEVA", "ARNEL", "GO", "ITADMIN", "TLM", "|1|29|");
    }

    // An employee is spread over three tables: the person with the enciphered code, the station
    // and the rights. Sign-in needs the first two to agree with what is typed, and a status other
    // than the default, such as "I", makes the employee unknown to it.
    void addEmployee(const char* id, const char* last, const char* first, const char* middle,
                     const char* code, const char* station, const char* rights, const char* status = "A") {
        hospital.insert("STATION..tbNurseUsers", {{"EmployeeID", id},
                                                  {"LastName", last},
                                                  {"FirstName", first},
                                                  {"MiddleName", middle},
                                                  {"EnciphCode", Crypt("E", AccessCodeKey, code)},
                                                  {"Status", status}});
        hospital.insert("STATION..tbNurseUserStations", {{"EmployeeID", id}, {"StationID", station}});
        hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", id}, {"EmployeeRights", rights}});
    }

    // The login window as the script finds it: type, then OK.
    static ui::Script::Entry typeAndOk(const QString& id, const QString& password) {
        // The action runs later, when the window opens, so id and password are captured by value;
        // references to the parameters would be gone by then.
        return ui::Script::dialog("LoginWindow", [id, password](QDialog& dialog) {
            auto& window = static_cast<LoginWindow&>(dialog);
            window.txtUserID->setText(id);
            window.txtPassword->setText(password);
            window.cmdOK_Click();
            return window.result();
        });
    }

    QTemporaryDir settingsDir;
    // None unless a test names one: the sign-ins open the folder their settings name.
    EnvironmentVariable folderNamedForTheRun{"WARDSTATION_DATA"};
};

struct SignInCase {
    const char* what;
    const char* userID;
    const char* password;
    SignInResult expected;
};

TEST_F(UserObjectTest, SignInAnswersByCodeAndStation) {
    // Three variations on a valid employee: access to another station only, status "I", and an
    // access row that holds the station's code instead of its ID.
    addEmployee("N0201", "ALCANTARA", "SHIELA", "MAE", "NURSE201", "SIC", "|1|");
    addEmployee("N0112", "RETIRED", "ROSA", "", "OLDCODE", "TLM", "|1|", "I");
    addEmployee("N0113", "BYCODE", "BELEN", "", "CODE113", "TOLM", "|1|");
    // Blanks around both entries are ignored, so a code of two blanks counts as missing, not
    // wrong. The user ID matches in either case but the code does not. An inactive employee gets
    // the same answer as an unknown one, even with the right code. An ID with quotes in it is
    // compared as plain text and matches nobody.
    const SignInCase cases[] = {
        {"right code", "N0103", "NURSE103", SignInResult::Accepted},
        {"id in other case", "n0103", "NURSE103", SignInResult::Accepted},
        {"blanks around both", " N0103 ", " NURSE103 ", SignInResult::Accepted},
        {"code in other case", "N0103", "nurse103", SignInResult::WrongPassword},
        {"another's code", "N0103", "ITADMIN", SignInResult::WrongPassword},
        {"unknown id", "N9999", "NURSE103", SignInResult::UnknownUser},
        {"inactive employee", "N0112", "OLDCODE", SignInResult::UnknownUser},
        {"no id", "", "NURSE103", SignInResult::MissingEntry},
        {"no code", "N0103", "  ", SignInResult::MissingEntry},
        {"nurse of another station", "N0201", "NURSE201", SignInResult::NoStationAccess},
        {"access kept under the station code", "N0113", "CODE113", SignInResult::Accepted},
        {"apostrophe in the id", "N0103' OR '1'='1", "NURSE103", SignInResult::UnknownUser},
    };
    for (const SignInCase& c : cases)
        EXPECT_EQ(inhouse::signIn(connection(), c.userID, c.password, "TOLM").result, c.expected) << c.what;
    // The station may be given by its ID, TLM, as well as by its code.
    EXPECT_TRUE(inhouse::signIn(connection(), "N0103", "NURSE103", "TLM").accepted()) << "the station id";
}

TEST_F(UserObjectTest, LoginAcceptedFillsTheUserObject) {
    inhouse::clsCurrentuser user;
    user.PasswordDeptCode = "TOLM";
    // Only says where to sign in. Unlike adoptConnection it names no user, so the object still has
    // to pass the login.
    user.useDatabase(connection());
    ui::Script windows{typeAndOk("n0103", "NURSE103")};
    user.ShowMain();
    EXPECT_TRUE(windows.allShown());
    ASSERT_TRUE(user.Connected());
    // Typed as n0103, held in capitals.
    EXPECT_EQ(user.EmployeeCode, "N0103");
    // The middle name DE LEON is cut to its first letter, and the initials take one letter from
    // each of the three names: M, D, Q.
    EXPECT_EQ(user.EmployeeName, "MICHAEL D. QUIJANO");
    EXPECT_EQ(user.Initial, "MDQ");
    EXPECT_EQ(user.servername, "(local)");
    EXPECT_EQ(user.Database, "STATION");
    // Compares addresses: the login used the connection it was given and did not open a second
    // one.
    EXPECT_EQ(&user.sqlConnection(), &connection());
}

TEST_F(UserObjectTest, LoginRefusedThenGivenUpLeavesItNotConnected) {
    inhouse::clsCurrentuser user;
    user.PasswordDeptCode = "TOLM";
    user.useDatabase(connection());
    // The box appears while the dialog's action is still running, inside cmdOK_Click, so its entry
    // follows the dialog's entry.
    ui::Script windows{ui::Script::dialog("LoginWindow",
                                          [](QDialog& dialog) {
                                              auto& window = static_cast<LoginWindow&>(dialog);
                                              window.txtUserID->setText("N0103");
                                              window.txtPassword->setText("WRONG");
                                              window.cmdOK_Click();
                                              // A refusal costs one attempt and leaves the window
                                              // open for another try, which is why Cancel is
                                              // pressed to end it.
                                              EXPECT_EQ(window.attemptsLeft(), LoginWindow::kAttempts - 1);
                                              window.cmdCancel_Click();
                                              return window.result();
                                          }),
                       {"Invalid user ID or password.", ui::vbExclamation, "Login"}};
    user.ShowMain();
    EXPECT_FALSE(user.Connected());
    EXPECT_THROW(user.sqlConnection().execute("SELECT 1"), db::Error)
        << "refused: no connection is handed out";
}

TEST_F(UserObjectTest, TheLoginWindowGivesUpAfterThreeRefusals) {
    inhouse::clsCurrentuser user;
    user.PasswordDeptCode = "TOLM";
    user.useDatabase(connection());
    ui::Script windows{ui::Script::dialog("LoginWindow",
                                          [](QDialog& dialog) {
                                              auto& window = static_cast<LoginWindow&>(dialog);
                                              window.txtUserID->setText("N0103");
                                              // Three wrong codes and no Cancel: the third refusal
                                              // alone must end the login, with one box for each
                                              // try.
                                              for (const char* code : {"A", "B", "C"}) {
                                                  window.txtPassword->setText(code);
                                                  window.cmdOK_Click();
                                              }
                                              return window.result();
                                          }),
                       {"Invalid user ID or password.", ui::vbExclamation, "Login"},
                       {"Invalid user ID or password.", ui::vbExclamation, "Login"},
                       {"Invalid user ID or password.", ui::vbExclamation, "Login"}};
    user.ShowMain();
    EXPECT_TRUE(windows.allShown());
    EXPECT_FALSE(user.Connected());
}

// Real keys on the shown window: Enter moves on, Enter again signs in, Escape refuses.
TEST_F(UserObjectTest, EnterMovesOnAndEscapeRefuses) {
    QStringList tried;
    inhouse::UserSettings settings;
    // The window asks this function, not a database, whether the sign-in passes. The list
    // therefore shows when the window tried and with which texts.
    LoginWindow window(
        LoginWindow::Mode::Login,
        [&](const QString& id, const QString& password) {
            tried << id + "/" + password;
            return inhouse::SignInAnswer{SignInResult::Accepted, inhouse::Employee{}, {}};
        },
        &settings);
    window.show();
    // Focus and key events need a window that is really on the screen, so the test waits for it
    // before typing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    window.txtUserID->setFocus();
    QTest::keyClicks(window.txtUserID, "n0103");
    QTest::keyClick(window.txtUserID, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.txtPassword);
    EXPECT_EQ(window.txtUserID->text(), "N0103") << "user IDs are typed in capitals";
    EXPECT_TRUE(tried.isEmpty()) << "Enter in the user ID does not sign in";
    QTest::keyClicks(window.txtPassword, "NURSE103");
    QTest::keyClick(window.txtPassword, Qt::Key_Return);
    EXPECT_EQ(tried, QStringList{"N0103/NURSE103"});
    EXPECT_EQ(window.result(), QDialog::Accepted);

    // A fresh window, since the first one has already finished as accepted.
    LoginWindow second(
        LoginWindow::Mode::Login, [](const QString&, const QString&) { return inhouse::SignInAnswer{}; },
        &settings);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    QTest::keyClick(&second, Qt::Key_Escape);
    EXPECT_EQ(second.result(), QDialog::Rejected);
    EXPECT_FALSE(second.isVisible());
}

// Real keys and clicks: a refused password is gone and its box has the focus;
// a box entered by Tab or a click offers its whole text to be typed over.
TEST_F(UserObjectTest, ARetryTypesOverTheRefusedPasswordAndTheRememberedUser) {
    QStringList tried;
    inhouse::UserSettings settings;
    settings.lastUserID = "N0103";
    LoginWindow window(
        LoginWindow::Mode::Login,
        [&](const QString& id, const QString& password) {
            tried << id + "/" + password;
            inhouse::SignInAnswer answer;
            answer.result = password == "NURSE103" ? SignInResult::Accepted : SignInResult::WrongPassword;
            return answer;
        },
        &settings);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_EQ(QApplication::focusWidget(), window.txtPassword) << "the remembered user needs only a password";
    {
        // The box opens inside the keyClick for Enter, so its script has to be in place before
        // that key is sent.
        ui::Script boxes{{"Invalid user ID or password.", ui::vbExclamation, "Login"}};
        QTest::keyClicks(window.txtPassword, "NURSE13");
        QTest::keyClick(window.txtPassword, Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(window.txtPassword->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), window.txtPassword);

    // Back to the user ID by a click and by Shift+Tab: either way its text is selected.
    QTest::mouseClick(window.txtUserID, Qt::LeftButton, {}, QPoint(4, window.txtUserID->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), window.txtUserID);
    EXPECT_EQ(window.txtUserID->selectedText(), "N0103") << "the click selects, it does not place the caret";
    // These keys replace the selected N0103; without the selection they would be added to it.
    QTest::keyClicks(window.txtUserID, "n0111");
    EXPECT_EQ(window.txtUserID->text(), "N0111");
    // Leaves one of three letters selected, so the size checked after Tab tells a full selection
    // (3) from the old one (1).
    window.txtPassword->setText("OLD");
    window.txtPassword->setSelection(0, 1);
    QTest::keyClick(window.txtUserID, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.txtPassword);
    EXPECT_EQ(window.txtPassword->selectedText().size(), 3) << "a partial selection gives way to the whole";
    QTest::keyClick(window.txtPassword, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.txtUserID->selectedText(), "N0111");
    QTest::keyClicks(window.txtUserID, "n0103");
    QTest::keyClick(window.txtUserID, Qt::Key_Tab);
    QTest::keyClicks(window.txtPassword, "NURSE103");
    QTest::keyClick(window.txtPassword, Qt::Key_Return);
    // Two entries only: moving between the boxes, and N0111 typed on the way, never started a
    // sign-in.
    EXPECT_EQ(tried, (QStringList{"N0103/NURSE13", "N0103/NURSE103"}));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// The remembered user is typed over however the nurse enters the box: by the
// click that also makes the window active (the window system activates it
// only after the press), and by Alt+U over a part of it left selected.
TEST_F(UserObjectTest, TheRememberedUserIsSelectedHoweverTheBoxIsEntered) {
    inhouse::UserSettings settings;
    settings.lastUserID = "N0101";
    LoginWindow window(
        LoginWindow::Mode::Login, [](const QString&, const QString&) { return inhouse::SignInAnswer{}; },
        &settings);
    // A second window takes the activation, so that the click below falls on a login window that
    // is not active yet.
    QWidget elsewhere;
    window.show();
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    ASSERT_FALSE(window.isActiveWindow());

    // The click is near the right edge, past the text. Were the ID not selected, the caret would
    // stand at its end and the typing below would give N0101N0103.
    QTest::mouseClick(window.txtUserID, Qt::LeftButton, {},
                      QPoint(window.txtUserID->width() - 4, window.txtUserID->height() / 2));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), window.txtUserID);
    QTest::keyClicks(window.txtUserID, "n0103");
    EXPECT_EQ(window.txtUserID->text(), "N0103") << "typed over, not appended";

    QTest::keyClick(window.txtUserID, Qt::Key_Tab);
    // Selects "01" out of N0103 while the focus is in the password box, so Alt+U has a partial
    // selection to replace.
    window.txtUserID->setSelection(1, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), window.txtUserID);
    EXPECT_EQ(window.txtUserID->selectedText(), "N0103") << "Alt+U offers the whole ID";
    QTest::keyClicks(window.txtUserID, "n0109");
    EXPECT_EQ(window.txtUserID->text(), "N0109");
}

// A data set named for the run (the benchmarks' hospital, a training copy) opens
// even after another folder was remembered at an earlier sign-in.
TEST_F(UserObjectTest, TheFolderNamedForTheRunWinsOverTheRememberedOne) {
    inhouse::UserSettings settings;
    settings.dataFolder = "/srv/hospital";
    folderNamedForTheRun.set("/srv/training");
    // The variable overrides the remembered folder without changing it. The answer after clear()
    // shows that the variable is looked up on each call and not kept from the first.
    EXPECT_EQ(settings.effectiveDataFolder(), "/srv/training");
    folderNamedForTheRun.clear();
    EXPECT_EQ(settings.effectiveDataFolder(), "/srv/hospital");
}

TEST_F(UserObjectTest, TheServerSectionChoosesTheEmbeddedFolderOrASqlServer) {
    inhouse::UserSettings settings;
    settings.dataFolder = "/srv/hospital";
    inhouse::SignInAnswer accepted;
    accepted.result = inhouse::SignInResult::Accepted;
    LoginWindow window(
        LoginWindow::Mode::Login, [&](const QString&, const QString&) { return accepted; }, &settings);
    // The window starts from the settings it is given; untouched settings mean the embedded
    // hospital, and the server's boxes are then disabled.
    EXPECT_TRUE(window.optEmbedded->isChecked());
    EXPECT_EQ(window.txtDataFolder->text(), "/srv/hospital");
    EXPECT_FALSE(window.txtServerHost->isEnabled());

    window.optODBC->setChecked(true);
    EXPECT_TRUE(window.txtServerHost->isEnabled());
    EXPECT_FALSE(window.txtDataFolder->isEnabled());
    window.txtServerHost->setText("hisdb01");
    window.txtServerDatabase->setText("STATION");
    window.txtServerUser->setText("nurse_app");
    window.txtServerPassword->setText("s3cret");
    // OK copies the boxes into the settings object. The port was not typed, so the 1433 expected
    // below is the one the window or the settings start with.
    window.cmdOK_Click();
    EXPECT_EQ(settings.backend, inhouse::DatabaseBackend::Odbc);
    EXPECT_EQ(settings.server.host, "hisdb01");
    EXPECT_EQ(settings.server.port, 1433);
    EXPECT_EQ(settings.serverPassword, "s3cret");

    LoginWindow signIn(LoginWindow::Mode::SignIn, {}, nullptr);
    // The user-settings sign-in has no server to choose, and so works without a settings object.
    // isHidden() is asked because the window was not shown: isVisible() would be false for every
    // widget in it.
    EXPECT_TRUE(signIn.fraServer->isHidden());
}

TEST_F(UserObjectTest, TheServerPasswordIsNeverWrittenToTheSettingsFile) {
    inhouse::UserSettings settings;
    settings.backend = inhouse::DatabaseBackend::Odbc;
    settings.server.host = "hisdb01";
    settings.server.user = "nurse_app";
    settings.serverPassword = "s3cret";
    settings.save();
    const inhouse::UserSettings loaded = inhouse::UserSettings::load();
    EXPECT_EQ(loaded.backend, inhouse::DatabaseBackend::Odbc);
    EXPECT_EQ(loaded.server.host, "hisdb01");
    EXPECT_EQ(loaded.server.user, "nurse_app");
    EXPECT_TRUE(loaded.serverPassword.isEmpty());
    // The same two names the settings are stored under, used here only to learn the file's path.
    QSettings file(QStringLiteral("wardstation"), QStringLiteral("user"));
    QFile raw(file.fileName());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // Searches the raw bytes, so the password would be found under whatever key it had been
    // written.
    EXPECT_FALSE(raw.readAll().contains("s3cret"));
}

TEST_F(UserObjectTest, ASuccessfulLoginRemembersTheUserAndTheFolder) {
    QTemporaryDir data;
    {
        inhouse::clsCurrentuser user;
        user.PasswordDeptCode = "TOLM";
        // No useDatabase here, so logIn opens this folder itself. Its N0103 comes from the
        // hospital created in the folder, not from the rows SetUp added to the fixture's database.
        user.settings().dataFolder = data.path();
        ASSERT_TRUE(user.logIn("N0103", "NURSE103").accepted());
        EXPECT_TRUE(user.Connected());
    }
    // Loaded after the user object is gone, so the values can only come from what the login saved.
    const inhouse::UserSettings saved = inhouse::UserSettings::load();
    EXPECT_EQ(saved.lastUserID, "N0103");
    EXPECT_EQ(saved.dataFolder, data.path());
    LoginWindow window(LoginWindow::Mode::Login, {}, const_cast<inhouse::UserSettings*>(&saved));
    EXPECT_EQ(window.txtUserID->text(), "N0103");
}

// The start opened the hospital in its folder already: the login signs in on
// that connection rather than opening the ten files and reading their schemas
// again. It is handed over once, and only for its own folder.
TEST_F(UserObjectTest, TheLoginSignsInOnTheConnectionTheStartOpened) {
    QTemporaryDir data, other;
    int opened = 0;
    // Plays the program's start: it opens the folder and leaves the connection for the login. This
    // opening calls localdb directly and is not counted; only those made through the hospital's
    // opener raise the counter. The raw pointer is taken before the move and stays valid, as the
    // move passes on ownership and leaves the connection where it is.
    const auto startOn = [&](const QString& folder) {
        inhouse::EmbeddedHospital hospital{localdb::defaultDataFolder, localdb::namedDataFolder,
                                           [&opened](const QString& at) {
                                               ++opened;
                                               return localdb::openHospital(at);
                                           },
                                           QString()};
        hospital.startFolder = folder;
        hospital.startConnection = localdb::openHospital(folder);
        db::Connection* atStart = hospital.startConnection.get();
        inhouse::setEmbeddedHospital(std::move(hospital));
        return atStart;
    };
    // Returns the user object so that its connection stays open for the caller's checks.
    // GoogleTest's ASSERT macros cannot be used in a function that returns a value, hence the
    // EXPECT.
    const auto signInAt = [&](const QString& folder) {
        auto user = std::make_unique<inhouse::clsCurrentuser>();
        user->PasswordDeptCode = "TOLM";
        user->settings().dataFolder = folder;
        EXPECT_TRUE(user->logIn("N0101", "SUPERVISOR").accepted()) << qPrintable(folder);
        return user;
    };

    db::Connection* atStart = startOn(data.path());
    {
        const auto user = signInAt(data.path());
        EXPECT_EQ(&user->sqlConnection(), atStart);
        EXPECT_EQ(opened, 0) << "the login opened the files again";
    }
    // The next login finds nothing kept and opens its own.
    {
        const auto user = signInAt(data.path());
        // From 0 to 1: the first login used up the start's connection, although this one names the
        // same folder.
        EXPECT_EQ(opened, 1);
    }
    // A login in another folder opens that one; the start's connection is let go.
    startOn(data.path());
    opened = 0;
    {
        const auto user = signInAt(other.path());
        EXPECT_EQ(opened, 1);
    }
    {
        const auto user = signInAt(data.path());
        // From 1 to 2: the login in the other folder did not leave the start's connection waiting
        // for a later login in its own folder.
        EXPECT_EQ(opened, 2);
    }
}

// The demo hospital's logins, as the README names them, on a freshly seeded folder.
TEST_F(UserObjectTest, TheDemoLoginsOpenTheDemoHospital) {
    QTemporaryDir data;
    inhouse::clsCurrentuser user;
    user.PasswordDeptCode = "TOLM";
    user.settings().dataFolder = data.path();
    const std::pair<const char*, const char*> logins[] = {
        {"N0101", "SUPERVISOR"}, {"N0102", "HEADNURSE"}, {"N0103", "NURSE103"}, {"N0108", "NURSE108"},
        {"N0109", "AIDE109"},    {"N0110", "CLERK110"},  {"N0111", "ITADMIN"},
    };
    // One user object signs in again and again, each login taking the place of the one before.
    for (const auto& [id, code] : logins) EXPECT_TRUE(user.logIn(id, code).accepted()) << id;
    // The code is right, but this nurse's access is to another station. N0111 was signed in just
    // before, so Connected() below shows that a refusal also ends an earlier login.
    EXPECT_EQ(user.logIn("N0201", "NURSE201").result, SignInResult::NoStationAccess);
    EXPECT_FALSE(user.Connected()) << "a refused login logs the user out";
}

// A server that answers but lacks what sign-in reads names it (and the
// document that lists it); it never claims the database cannot be reached.
TEST_F(UserObjectTest, ASignInOnAServerLackingItsTablesNamesTheMissingOne) {
    inhouse::clsCurrentuser user;
    user.PasswordDeptCode = "TOLM";
    user.useDatabase(connection());
    // Each call is a complete login on the same user object: one try with valid entries, one box
    // with the given text, and no connection afterwards.
    const auto refusedWith = [&](const QString& message) {
        ui::Script windows{typeAndOk("N0103", "NURSE103"), {message, ui::vbExclamation, "Login"}};
        user.ShowMain();
        EXPECT_TRUE(windows.allShown()) << message.toStdString();
        EXPECT_FALSE(user.Connected());
    };
    // Makes the second statement from here on fail, one that belongs to the sign-in. The error is
    // not about a missing table, so the server's text is passed on as it is.
    connection().failStatement(
        2, db::Error("Arithmetic overflow error converting expression to data type int.", "22003", 8115));
    refusedWith(
        "The database could not check the sign-in.\n\n"
        "Arithmetic overflow error converting expression to data type int.");
    // Each table dropped in turn, the one the failing statement reads first.
    for (const char* table :
         {"BUILD_FILE..tbCoStation", "STATION..tbNurseUserStations", "STATION..tbNurseUsers"}) {
        // The drops add up: in the last round all three tables are gone, and the message names the
        // one dropped last. The list therefore runs against the order in which the sign-in reads
        // them; in another order an earlier loss would be named again.
        connection().execute(QStringLiteral("DROP TABLE ") + table);
        refusedWith(
            QStringLiteral("The server has no table %1 that sign-in needs (see docs/SERVER.md)").arg(table));
    }
}

// Sign-in compares the station of STATION's access rows with BUILD_FILE's:
// under two collations the server refuses the comparison (468), which is
// told as the collations' trouble.
TEST_F(UserObjectTest, ASignInTheDatabasesCollationsRefuseNamesThem) {
    inhouse::clsCurrentuser user;
    user.PasswordDeptCode = "TOLM";
    user.useDatabase(connection());
    connection().failStatement(2,
                               db::Error("Cannot resolve the collation conflict between "
                                         "\"SQL_Latin1_General_CP1_CI_AS\" and \"Latin1_General_CI_AS\" in "
                                         "the equal to operation.",
                                         "42000", 468));
    // The test's database has no such server property, so the query that asks for the collations
    // gets a prepared answer. Of its three rows the message lists the two that name a database.
    connection().answerStatement(
        "SERVERPROPERTY('Collation')",
        {{{"Name"}, {"Collation"}},
         db::Rows{{db::Value(""), db::Value("SQL_Latin1_General_CP1_CI_AS")},
                  {db::Value("STATION"), db::Value("Latin1_General_CI_AS")},
                  {db::Value("BUILD_FILE"), db::Value("SQL_Latin1_General_CP1_CI_AS")}}});
    ui::Script windows{
        typeAndOk("N0103", "NURSE103"),
        {"The database could not check the sign-in.\n\n"
         "The databases do not share one collation (STATION: Latin1_General_CI_AS; BUILD_FILE: "
         "SQL_Latin1_General_CP1_CI_AS): the program compares texts of different databases and "
         "needs one collation in all ten (see docs/SERVER.md)\n\n"
         "Cannot resolve the collation conflict between \"SQL_Latin1_General_CP1_CI_AS\" and "
         "\"Latin1_General_CI_AS\" in the equal to operation.",
         ui::vbExclamation, "Login"}};
    user.ShowMain();
    EXPECT_TRUE(windows.allShown());
    EXPECT_FALSE(user.Connected());
}

TEST_F(UserObjectTest, LoginIntoAFolderThatCannotBeMadeSaysWhy) {
    QTemporaryDir data;
    QFile blocker(data.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    inhouse::clsCurrentuser user;
    // The path leads through a plain file, where no folder can be made even with full rights, so
    // the failure does not depend on who runs the test.
    user.settings().dataFolder = data.filePath("file/hospital");
    const inhouse::SignInAnswer answer = user.logIn("N0103", "NURSE103");
    EXPECT_EQ(answer.result, SignInResult::DatabaseError);
    // Only the opening words are compared; the text after them holds the temporary path.
    EXPECT_TRUE(answer.message().startsWith("Cannot reach the database."));
}

class UserSettingsCheck : public UserObjectTest {
protected:
    // Signs in through the user-settings window while N0103 is the current user. The answer
    // depends on the ID typed there: N0111 passes although N0103 is the one at work. No message
    // box is scripted, since a refusal here is told by the return value alone.
    bool check(const QString& id, const QString& code) {
        inhouse::clsCurrentuser user;
        user.PasswordDeptCode = "TOLM";
        user.adoptConnection(connection(), "N0103", "MICHAEL D. QUIJANO", "MDQ");
        ui::Script windows{ui::Script::dialog("SignInWindow", [&](QDialog& dialog) {
            auto& window = static_cast<LoginWindow&>(dialog);
            window.txtUserID->setText(id);
            window.txtPassword->setText(code);
            window.cmdOK_Click();
            return window.result();
        })};
        return user.checkusersettings();
    }
};

TEST_F(UserSettingsCheck, OnlyAUserWithTheRightsScreensRightPassesSilently) {
    EXPECT_TRUE(check("N0111", "ITADMIN"));
    EXPECT_FALSE(check("N0103", "NURSE103")) << "a nurse without the right";
    EXPECT_FALSE(check("N0111", "WRONG")) << "a wrong code: the caller says Invalid Password";
}

TEST_F(UserSettingsCheck, ClosingTheSignInAnswersFalse) {
    inhouse::clsCurrentuser user;
    user.adoptConnection(connection(), "N0103", "", "");
    // The window closes with no entry made, which must count as a refusal.
    ui::Script windows{ui::Script::dialog("SignInWindow", [](QDialog&) { return int(QDialog::Rejected); })};
    EXPECT_FALSE(user.checkusersettings());
}

TEST_F(UserObjectTest, SettingsSignInWhoseRightsCheckFailsShowsTheStandardMessage) {
    inhouse::clsCurrentuser user;
    user.PasswordDeptCode = "TOLM";
    user.adoptConnection(connection(), "N0103", "MICHAEL D. QUIJANO", "MDQ");
    // The rights check is the sign-in's last statement: count the sign-in's statements first.
    qsizetype statements = 0;
    // failLast is captured by value because the action runs after this function has returned; the
    // user's statement count is shared by reference between the two runs.
    const auto signIn = [&](bool failLast) {
        return ui::Script::dialog("SignInWindow", [&, failLast](QDialog& dialog) {
            auto& window = static_cast<LoginWindow&>(dialog);
            window.txtUserID->setText("N0111");
            window.txtPassword->setText("ITADMIN");
            // Counts from just before OK to just after it, so only the sign-in's own statements
            // are included.
            const qsizetype mark = connection().statementLog().size();
            // Set immediately before OK, so that counting starts with the sign-in's first
            // statement. With n statements measured in the first run, the nth, the last, is the
            // one that fails.
            if (failLast) connection().failStatement(int(statements), db::Error("database is locked"));
            window.cmdOK_Click();
            if (!failLast) statements = connection().statementLog().size() - mark;
            return window.result();
        });
    };
    {
        // The run that succeeds must come first: it supplies the count the failing run needs.
        ui::Script windows{signIn(false)};
        ASSERT_TRUE(user.checkusersettings());
    }
    ASSERT_GT(statements, 0);
    ui::Script windows{
        signIn(true),
        {"database is locked\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
    // The database error does not reach the caller: it is shown in the standard box, and the
    // answer is false as for any refusal.
    EXPECT_FALSE(user.checkusersettings());
    EXPECT_TRUE(windows.allShown());
}

}  // namespace
