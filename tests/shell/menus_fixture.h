// A main window built (not started) over a logged-in nurse on the test
// hospital, with the program's own report templates; the viewer a report
// opens is answered by rendering its pages to a PDF and reading the text back.
#pragma once

#include "hospital/hospital_fixture.h"
#include "platform/db/error.h"
#include "platform/db/server_clock.h"
#include "platform/inhouse/current_user.h"
#include "platform/report/renderer.h"
#include "program_folder.h"
#include "rendered_viewer.h"
#include "shared/globals.h"
#include "shared/report_printing.h"
#include "shell/mdi_or_menu.h"
#include "ui_script_gtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

// Counts the user object's settings sign-ins and answers them as told.
class SettingsUser : public inhouse::clsCurrentuser {
public:
    QList<bool> answers;  // one a sign-in; refused once they run out
    int checks = 0;
    QString failure;  // thrown as the database's error when set
    bool checkusersettings() override {
        if (!failure.isEmpty()) throw db::Error(failure);
        const bool answer = checks < answers.size() && answers.at(checks);
        ++checks;
        return answer;
    }
};

class MenusTest : public HospitalTest {
protected:
    static inline const QDateTime kNow{QDate(2024, 3, 15), QTime(9, 30)};

    void SetUp() override {
        HospitalTest::SetUp();
        ResetSharedState();
        db::ServerClock::setFixed(kNow);
        // The shared holder owns it, as the program's does: the shut-down releases it.
        auto* nurse = new SettingsUser;
        nurse->adoptConnection(connection(), QStringLiteral("N0101"),
                               QStringLiteral("ROSALINDA S. MACAPAGAL"), QStringLiteral("RSM"));
        CurrentUser = nurse;
        StationTitle = QStringLiteral("Zerith Pelmar -  VORNHALL");
        Company = QStringLiteral("VORNHALL GENERAL HOSPITAL");
        Address1 = QStringLiteral("12 Harbour Road, Vornhall");
        ServerDate = kNow;
        report::Report::setReportsFolder(ProgramReportsFolder());
        window = std::make_unique<mdiOrMenu>();
    }

    void TearDown() override {
        window.reset();
        ReleaseObject(CF4Class);
        CurrentReport.reset();
        report::Report::setReportsFolder({});
        ReleaseObject(CurrentUser);
        db::ServerClock::setFixed({});
        HospitalTest::TearDown();
    }

    void grant(const QString& employee, const QString& rights) {
        hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", employee}, {"EmployeeRights", rights}});
    }

    // The viewer as a script entry: its report is rendered and its text kept in `printed`.
    ui::Script::Entry viewer(const QString& name = QStringLiteral("frmReportViewer")) {
        return rendered.entry(name);
    }

    // The statements sent from the last mark on.
    QStringList sentSince(qsizetype mark) { return connection().statementLog().mid(mark); }

    SettingsUser& user() { return static_cast<SettingsUser&>(*CurrentUser); }
    std::unique_ptr<mdiOrMenu> window;
    QTemporaryDir scratch;
    RenderedViewer rendered;
    QString& printed = rendered.printed;
    QString& viewerCaption = rendered.caption;
};
