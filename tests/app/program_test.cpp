// The program as built: from its own folder, on a fresh demo hospital, a head
// nurse signs in through the login window and prints a station report from
// the toolbar. Nothing points the program at its files; it finds them as a
// nurse's copy does.
#include "app/embedded_hospital_start.h"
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
    for (const report::Page& page : document.pages)
        for (const report::Item& item : page.items)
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

}  // namespace

TEST(ProgramAsBuilt, RunsFromTheProgramsFolder) {
    EXPECT_EQ(QDir(QCoreApplication::applicationDirPath()).canonicalPath(),
              QDir(ProgramFolder()).canonicalPath());
}

TEST(ProgramAsBuilt, HeadNurseSignsInAndPrintsTheDietListFromTheToolbar) {
    QTemporaryDir data;
    QTemporaryDir settings;
    qputenv("WARDSTATION_DATA", data.path().toUtf8());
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
    qunsetenv("WARDSTATION_DATA");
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
    QTemporaryDir settings;
    QFile blocker(base.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unusable = base.filePath(QStringLiteral("file/hospital"));
    qputenv("WARDSTATION_DATA", unusable.toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    mdiOrMenu::setInstanceLockPath(base.filePath(QStringLiteral("wardstation.lock")));
    ASSERT_NO_THROW(app::PrepareEmbeddedHospital());

    QString shown;
    bool visible = false;
    {
        mdiOrMenu window;
        ui::Script boxes{
            ui::Script::dialog(QStringLiteral("LoginWindow"),
                               [&](QDialog& dialog) {
                                   auto& login = static_cast<inhouse::LoginWindow&>(dialog);
                                   shown = login.lblProblem->text();
                                   visible = !login.lblProblem->isHidden();
                                   login.cmdCancel_Click();
                                   return login.result();
                               }),
            {QStringLiteral("Connection Failed."), ui::vbCritical, QStringLiteral("Notification")}};
        EXPECT_EQ(window.MDIForm_Load(), mdiOrMenu::Startup::Closed);
        EXPECT_TRUE(boxes.allShown());
    }
    qunsetenv("WARDSTATION_DATA");
    mdiOrMenu::setInstanceLockPath(QString());

    EXPECT_TRUE(visible);
    EXPECT_TRUE(shown.startsWith(
        QStringLiteral("The hospital's data folder %1 cannot be opened or written").arg(unusable)))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Choose another data folder below")));
}
