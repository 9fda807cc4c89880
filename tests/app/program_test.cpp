// The program as built: from its own folder, on a fresh demo hospital, a head
// nurse signs in through the login window and prints a station report from
// the toolbar. Nothing points the program at its files; it finds them as a
// nurse's copy does.
#include "app/embedded_hospital_start.h"
#include "environment_variable.h"
#include "localdb/hospital.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/inhouse/login_window.h"
#include "platform/report/document.h"
#include "platform/ui/msgbox.h"
#include "program_folder.h"
#include "shared/globals.h"
#include "shared/report_printing.h"
#include "shell/mdi_or_menu.h"
#include "ui_script_gtest.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QString TextOf(const report::Document& document) {
    QStringList lines;
    for (int page = 0; page < document.pageCount(); ++page)
        for (const report::Item& item : document.pageItems(page))
            if (const auto* text = std::get_if<report::TextItem>(&item)) lines << text->text;
    return lines.join(u'\n');
}

ui::Script::Entry SignIn(const QString& userID, const QString& password) {
    return ui::Script::dialog(QStringLiteral("LoginWindow"), [=](QDialog& dialog) {
        auto& login = static_cast<inhouse::LoginWindow&>(dialog);
        login.txtUserID->setText(userID);
        login.txtPassword->setText(password);
        login.cmdOK_Click();
        return login.result();
    });
}

// What the login window said over a data folder the program could not open at start.
struct FolderNote {
    QString text;
    bool shown = false;
};

// Starts the program on `folder` and reads the login window's note; with a
// `heading`, the demo head nurse then tries to sign in there and is told the
// note under it. Cancelled, the program closes, as when no one signs in.
FolderNote StartOnAFolderItCannotOpen(const QString& folder, const QString& heading = {}) {
    QTemporaryDir settings;
    EnvironmentVariable named("WARDSTATION_DATA", folder.toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    mdiOrMenu::setInstanceLockPath(settings.filePath(QStringLiteral("wardstation.lock")));
    EXPECT_NO_THROW(app::PrepareEmbeddedHospital());

    FolderNote note;
    {
        mdiOrMenu window;
        ui::Script boxes{
            ui::Script::dialog(QStringLiteral("LoginWindow"),
                               [&](QDialog& dialog) {
                                   auto& login = static_cast<inhouse::LoginWindow&>(dialog);
                                   note.text = login.lblProblem->text();
                                   note.shown = !login.lblProblem->isHidden();
                                   if (!heading.isEmpty()) {
                                       ui::Script refusal{{heading + QStringLiteral("\n\n") + note.text,
                                                           ui::vbExclamation, QStringLiteral("Login")}};
                                       login.txtUserID->setText(QStringLiteral("N0102"));
                                       login.txtPassword->setText(QStringLiteral("HEADNURSE"));
                                       login.cmdOK_Click();
                                       EXPECT_TRUE(refusal.allShown());
                                   }
                                   login.cmdCancel_Click();
                                   return login.result();
                               }),
            {QStringLiteral("Connection Failed."), ui::vbCritical, QStringLiteral("Notification")}};
        EXPECT_EQ(window.MDIForm_Load(), mdiOrMenu::Startup::Closed);
        EXPECT_TRUE(boxes.allShown());
    }
    mdiOrMenu::setInstanceLockPath(QString());
    return note;
}

}  // namespace

TEST(ProgramAsBuilt, RunsFromTheProgramsFolder) {
    EXPECT_EQ(QDir(QCoreApplication::applicationDirPath()).canonicalPath(),
              QDir(ProgramFolder()).canonicalPath());
}

TEST(ProgramAsBuilt, HeadNurseSignsInAndPrintsTheDietListFromTheToolbar) {
    QTemporaryDir data;
    QTemporaryDir settings;
    EnvironmentVariable named("WARDSTATION_DATA", data.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    mdiOrMenu::setInstanceLockPath(data.filePath(QStringLiteral("wardstation.lock")));
    app::PrepareEmbeddedHospital();

    QString printed;
    QString caption;
    {
        mdiOrMenu window;
        {
            ui::Script boxes{SignIn(QStringLiteral("N0102"), QStringLiteral("HEADNURSE"))};
            ASSERT_EQ(window.MDIForm_Load(), mdiOrMenu::Startup::Running);
            EXPECT_TRUE(boxes.allShown());
        }
        ui::Script boxes{ui::Script::dialog(QStringLiteral("frmReportViewer"), [&](QDialog& viewer) {
            caption = viewer.windowTitle();
            printed = TextOf(RunCurrentReport());
            return int(QDialog::Rejected);
        })};
        window.Toolbar1MenuItems.value(QStringLiteral("Diet"))->trigger();
        EXPECT_TRUE(boxes.allShown());
        window.MDIForm_Unload();
    }
    named.clear();
    mdiOrMenu::setInstanceLockPath(QString());

    EXPECT_EQ(caption, "Diet List");
    EXPECT_TRUE(printed.contains(QStringLiteral("San Lorenzo Ruiz Medical Center"), Qt::CaseInsensitive))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Diet List"))) << printed.toStdString();
}

// A data folder that cannot be made does not end the program: the login
// window names it and says what to do, and a folder that works can be chosen there.
TEST(ProgramAsBuilt, AnUnusableDataFolderIsToldInTheLoginWindow) {
    QTemporaryDir base;
    QFile blocker(base.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unusable = base.filePath(QStringLiteral("file/hospital"));
    const FolderNote note = StartOnAFolderItCannotOpen(unusable);

    EXPECT_TRUE(note.shown);
    EXPECT_TRUE(note.text.startsWith(
        QStringLiteral("The hospital's data folder %1 cannot be opened or written").arg(unusable)))
        << note.text.toStdString();
    EXPECT_TRUE(note.text.contains(QStringLiteral("Choose another data folder below")));
}

// A ward's folder that was reached but is not whole is told in the login
// window, and at a sign-in under a heading that says what happened to it,
// never as a database that cannot be reached.
namespace {
struct Damage {
    const char* label;
    const char* sqlite;    // run on the seeded folder
    const char* fileLost;  // then this file of it removed
    const char* heading;
    const char* told;  // after "The hospital's data folder <folder> "
};
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.label;
}

class DamagedFolderAtStart : public ::testing::TestWithParam<Damage> {};
}  // namespace

TEST_P(DamagedFolderAtStart, IsToldUnderAHeadingThatSaysWhatHappened) {
    const Damage& damage = GetParam();
    QTemporaryDir data;
    {
        auto connection = localdb::openHospital(data.path());
        if (*damage.sqlite)
            dynamic_cast<db::SqliteBackend&>(connection->backend())
                .executeNative(QString::fromUtf8(damage.sqlite));
    }
    if (*damage.fileLost) ASSERT_TRUE(QFile::remove(data.filePath(QString::fromUtf8(damage.fileLost))));

    const FolderNote note = StartOnAFolderItCannotOpen(data.path(), QString::fromUtf8(damage.heading));
    EXPECT_TRUE(note.shown);
    EXPECT_EQ(note.text,
              QStringLiteral("The hospital's data folder %1 ").arg(QDir::toNativeSeparators(data.path())) +
                  QString::fromUtf8(damage.told) +
                  QStringLiteral(" Choose another data folder below, or ask the system administrator "
                                 "to restore this one from its backup, then sign in again."));
}

INSTANTIATE_TEST_SUITE_P(
    Folder, DamagedFolderAtStart,
    ::testing::Values(
        Damage{"ADatabaseFileLost", "", "RADIOLOGY.db", "The hospital's data folder is incomplete.",
               "has lost the database RADIOLOGY (the file RADIOLOGY.db), which held the hospital's records: "
               "the program does not make it again, empty."},
        Damage{"AFirstTableLostWithTheRecord",
               "DROP TABLE RADIOLOGY.tbRadResult; DROP TABLE main.wardstation_tables", "",
               "The hospital's data folder is incomplete.",
               "has lost the table RADIOLOGY..tbRadResult, which held the hospital's records: "
               "the program does not make it again, empty."},
        Damage{"AViewShortOfColumns",
               "ALTER TABLE STATION.tbNurseUsers RENAME TO tbNurseUsersKept; "
               "CREATE VIEW STATION.tbNurseUsers AS SELECT EmployeeID, LastName, FirstName, MiddleName, "
               "Initial, EnciphCode, Status FROM STATION.tbNurseUsersKept",
               "", "The hospital's data folder is damaged.",
               "has a view named STATION..tbNurseUsers where the program keeps a table, and the view lacks "
               "the columns Position, StationID that this program needs: "
               "the program cannot add a column to a view."}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.label); });
