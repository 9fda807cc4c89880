// The main window's start-up, its one-shot timer, activation and shut-down.
#include "shared/charge_lookups.h"
#include "shell/mdi_or_menu.h"
#include "shell/patient_list/frm_search.h"

#include "platform/db/sql_text.h"
#include "platform/db/time_out.h"
#include "platform/inhouse/inhouse_objects.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/unasked.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"
#include "shell/frm_splash.h"
#include "shell/server_label.h"
#include "shell/single_instance.h"
#include "shell/startup_objects.h"
#include "shell/status_bar.h"
#include "shell/unload_all_forms.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

QString& instanceLockPath() {
    static QString path;
    return path;
}

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

}  // namespace

void mdiOrMenu::setInstanceLockPath(const QString& path) {
    instanceLockPath() = path;
}

mdiOrMenu::Startup mdiOrMenu::MDIForm_Load() {
    singleInstance_ = std::make_unique<shell::SingleInstance>(instanceLockPath());
    if (!singleInstance_->isFirst()) {
        ui::MsgBox(QStringLiteral("Program is already loaded."), ui::vbCritical,
                   QStringLiteral("Notification"));
        MDIForm_Unload();
        return Startup::Closed;
    }
    EntryEditMode = true;
    IsLoggedIn = false;
    // Read while the nurse types, so that her Enter does not wait for it.
    picture_.readAhead(ProgramFolder() + QStringLiteral("/Main Menu1.jpg"));
    // Start-up has no error trap of its own; a failure anywhere must still
    // be told to the nurse before the program closes.
    try {
        if (logIn() == Startup::Closed) return Startup::Closed;
        return startUp();
    } catch (const std::exception& error) {
        Show_Error(shell::StartupFailure(error));
        MDIForm_Unload();
        return Startup::Failed;
    }
}

mdiOrMenu::Startup mdiOrMenu::logIn() {
    ReleaseObject(CurrentUser);
    CurrentUser = inhouse::CreateComponentAs<inhouse::clsCurrentuser>(
        QStringLiteral("Pelmar_User.clsCurrentuser"), QString());
    if (!CurrentUser) return Startup::Closed;  // the program has ended
    CurrentUser->PasswordDeptCode = StationCode;
    CurrentUser->hwndParentForm = this;
    CurrentUser->ShowMain();
    if (!CurrentUser->Connected()) {
        ui::MsgBox(QStringLiteral("Connection Failed."), ui::vbCritical, QStringLiteral("Notification"));
        MDIForm_Unload();
        return Startup::Closed;
    }
    return Startup::Running;
}

mdiOrMenu::Startup mdiOrMenu::startUp() {
    // AllowReportPrint (report printing) is switched on here once printing exists.
    tmrRoomTransfer->start();
    cmdRoomTransferNotification->setIcon(ImageList1.value(QStringLiteral("Room")));
    IsLoggedIn = true;
    tmrButton->start();

    readStation();
    setWindowTitle(QStringLiteral("Zerith Pelmar - TOLM") + StationTitle);
    StationTitle = QStringLiteral("Zerith Pelmar -  VORNHALL");
    picture_.take();

    Get_ServerDate();
    readSettings();
    fillStatusBar();

    const clsParameters& parameters = clsParameters::instance();
    mnuCF4->setVisible(parameters.ShowCF4());

    db::Connection& connection = CurrentUser->sqlConnection();
    connection.setCommandTimeout(120);
    connection.setCursorLocation(db::CursorLocation::Client);

    // A class that cannot be made has ended the program already.
    if (!shell::CreateInhouseObjects()) return Startup::Closed;
    DiagnosisSearch->ActiveConnection = &connection;
    if (!shell::CreatePatientInfo()) return Startup::Closed;
    if (parameters.ShowCF4()) CF4Class = CurrentUser->PELMARClasses().clsCF4().release();
    mnuFluidIO->setVisible(parameters.ShowFluidIO());
    shell::PrepareCodeSearch();
    // A link that refuses stops the chain; start-up goes on without those
    // objects, but the nurse (and the hospital's IT staff) must learn why,
    // and of every other object the server lacks, in the same word.
    const QString refused = shell::HandOverConnection();
    if (const QString told = shell::WithWhatTheServerLacks(refused); !told.isEmpty())
        ui::MsgBox(told, ui::vbExclamation, QStringLiteral("Notification"));

    CurrentUser->PELMARClasses().UseClasses = true;
    CurrentUser->PELMARClasses().initwithdb();
    IsAgentLoaded = false;
    primePolls();
    Timer1->start();
    return Startup::Running;
}

void mdiOrMenu::readStation() {
    db::Recordset station = CurrentUser->sqlConnection().execute(
        QStringLiteral("Select StationID,Station From Build_file..tbCoStation Where StationID=") +
        db::quote(CurrentStationID.trimmed()));
    if (!station.eof()) StationTitle = station[QStringLiteral("Station")].toString();
}

// Another station holding the settings locked is no reason to close the
// program: they stay unread, as when they cannot be read at all, so every
// action they gate reads them again and stops while they still cannot be.
void mdiOrMenu::readSettings() {
    try {
        Load_HospitalSettings();
    } catch (const std::exception& error) {
        if (!db::IsTimeOut(error)) throw;
    }
}

void mdiOrMenu::fillStatusBar() {
    const clsParameters& parameters = clsParameters::instance();
    StbEr->Panels(shell::StatusBar::Initials)->setText(CurrentUser->Initial);
    StbEr->Panels(shell::StatusBar::EmployeeName)->setText(CurrentUser->EmployeeName);
    StbEr->Panels(shell::StatusBar::Date)->setToolTip(ui::Format(ServerDate, QStringLiteral("Long Date")));
    QLabel* server = StbEr->Panels(shell::StatusBar::Server);
    server->setText(server->text() + QStringLiteral(" : ") +
                    shell::ServerLabel(CurrentUser->servername, parameters.HideServerIP(),
                                       parameters.LiveServer(), parameters.TestServer()));
}

void mdiOrMenu::Timer1_Timer() {
    Trapped([&] {
        Timer1->stop();
        tmrChkDischarge->start();
        tmrChkClaimSlip->start();
        tmrDCRInstructions->start();
        tmrComm->start();
        ui::showModal(*ui::forms().get<frmSplash>());
        ShowPatientList();
        if (!IsAgentLoaded) {
            Agent1.Load(QStringLiteral("genie"), ProgramFolder() + QStringLiteral("/genie.acs"));
            IsAgentLoaded = true;
        }
    });
}

void mdiOrMenu::MDIForm_Activate() {
    // A click back into the window asks for nothing: while the counter is held
    // elsewhere the label keeps the number it shows.
    db::Connection& connection = CurrentUser->sqlConnection();
    ui::Unasked(connection, [&] {
        db::Recordset counter = connection.execute(QStringLiteral("Select * from STATION..tbRUVChargeSlip"));
        if (!counter.eof()) lblCS[1]->setText(counter[QStringLiteral("ChargeSlip")].toString().trimmed());
        // Picture2 keeps to the toolbar's right end by the toolbar's own spacer.
    });
}

void mdiOrMenu::MDIForm_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Timer1->stop();
    for (QTimer* poll : {tmrRoomTransfer, tmrButton, tmrChkDischarge, tmrChkClaimSlip, tmrDCRInstructions,
                         tmrComm, tmrDischarge, tmrClaimSlip, tmrDCRInsMeds})
        if (poll != nullptr) poll->stop();
    NextChargeSlipLabel = nullptr;
    shell::ReleaseInhouseObjects(IsLoggedIn, clsParameters::instance().ShowCF4());
    UnloadAllForms();
    if (IsAgentLoaded) Agent1.Unload(QStringLiteral("Genie"));
    IsAgentLoaded = false;
    shell::ReleaseLeftoverObjects();
    // The program ends after this: a new copy may start at once, without
    // waiting for this one's window to go (with the background picture
    // still being read, when the nurse quit at the login).
    singleInstance_.reset();
}
