// The station client's main window: it starts the program (one copy, the
// login, the station, the settings, the in-house objects), frames every
// other window and stops everything in a fixed order.
#pragma once

#include "platform/agent/agent_control.h"
#include "shell/polls/blink_cycle.h"
#include "shell/polls/notice_button.h"
#include "shell/workspace_picture.h"

#include <QIcon>
#include <QMainWindow>
#include <QMap>
#include <QVector>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QLayout;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

namespace shell {
class SingleInstance;
class StatusBar;
}  // namespace shell

class mdiOrMenu : public QMainWindow {
    Q_OBJECT
public:
    enum class Startup { Running, Closed, Failed };

    explicit mdiOrMenu(QWidget* parent = nullptr);
    ~mdiOrMenu() override;

    // The running main window (nullptr before one exists); the owner of the
    // program's child windows.
    static mdiOrMenu* instance();

    // Where the instance lock lives; empty is the per-user default (tests
    // point it elsewhere).
    static void setInstanceLockPath(const QString& path);

    // The load: everything from the instance check to the start-up timer.
    // Closed: the program must end (another copy runs, the login was
    // refused, or start-up failed and said so).
    Startup MDIForm_Load();
    void Timer1_Timer();
    // Every time the main window becomes the program's active window.
    void MDIForm_Activate();
    // The display's work area changed: fit the active window into it.
    void SysInfo1_DisplayChanged(const QRect& workArea);
    // The shut-down; runs once, however the window is closed.
    void MDIForm_Unload();

    // The polls, their blinkers and notice buttons (mdi_or_menu_polls.cpp).
    void tmrRoomTransfer_Timer();
    void Check_RoomTransferNotice();
    void tmrButton_Timer();
    void tmrChkDischarge_Timer();
    void tmrDischarge_Timer();
    void tmrChkClaimSlip_Timer();
    void tmrClaimSlip_Timer();
    void tmrDCRInstructions_Timer();
    void tmrDCRInsMeds_Timer();
    void tmrComm_Timer();
    void cmdRoomTransferNotification_Click();
    void cmdDischarge_Click();
    void cmdClaimSlip_Click();
    void cmdDCRInstructionsMedicationSheet_Click();
    void cmdCommunication_Click();
    void Agent1_DblClick(const QString& characterID);

    // The menu bar's and the toolbar's handlers (src/shell/menus/).
    void mnuOpen_Click();
    void mnuChargeSlip_Click();
    void mnuUser_Click();
    void mnuDiet_Click();
    void mnuDischarge_Click();
    void mnuCF4_Click();
    void mnuDischargeNoticeStatus_Click();
    void mnuInfo_Click();
    void mnuRS_Click();
    void mnuRecvbles_Click();
    void mnuChange_Click();
    void mnuCancel_Click();
    void mnuExitApps_Click();
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& key);
    // The station reports and their date prompt's callers.
    void mnuAudit_Click();
    void mnuMonthly_Click();
    void mnuCensus_Click();
    void mnuDetailed_Click();
    void mnuSummary_Click();
    void mnuLedger_Click();

    QMdiArea* mdiArea;
    QTimer* Timer1;
    QTimer* tmrRoomTransfer;
    QTimer* tmrButton;
    QTimer* tmrChkDischarge;
    QTimer* tmrChkClaimSlip;
    QTimer* tmrDCRInstructions;
    QTimer* tmrComm;  // the verified results waiting to be printed
    QToolBar* Toolbar1;
    shell::polls::NoticeButton* cmdRoomTransferNotification = nullptr;
    shell::polls::NoticeButton* cmdDischarge = nullptr;
    shell::polls::NoticeButton* cmdClaimSlip = nullptr;
    shell::polls::NoticeButton* cmdDCRInstructionsMedicationSheet = nullptr;
    shell::polls::NoticeButton* cmdCommunication = nullptr;
    QTimer* tmrDischarge = nullptr;
    QTimer* tmrClaimSlip = nullptr;
    QTimer* tmrDCRInsMeds = nullptr;
    QMap<QString, QIcon> ImageList1;  // "Open", "Report", "Room", "Exit"
    shell::StatusBar* StbEr;
    QWidget* Picture2;
    QVector<QLabel*> lblCS;
    QMenu* mnuInquiry;
    QAction* mnuCF4;
    QAction* mnuFluidIO;
    // The rest of the menu tree (src/shell/menus/main_menu.cpp builds it).
    QAction* mnuOpen = nullptr;
    QAction* mnuChargeSlip = nullptr;
    QAction* mnuUser = nullptr;
    QMenu* mnuReports = nullptr;
    QAction* mnuAudit = nullptr;
    QAction* mnuMonthly = nullptr;
    QAction* mnuDiet = nullptr;
    QAction* mnuCensus = nullptr;
    QAction* mnuDischarge = nullptr;
    QAction* mnuDetailed = nullptr;
    QAction* mnuSummary = nullptr;
    QAction* mnuLedger = nullptr;
    QMenu* mnuAssessment = nullptr;
    QAction* mnuDischargeNoticeStatus = nullptr;
    QAction* mnuInfo = nullptr;
    QAction* mnuRS = nullptr;
    QAction* mnuRecvbles = nullptr;
    QMenu* mnuMaintained = nullptr;
    QAction* mnuChange = nullptr;
    QAction* mnuCancel = nullptr;
    // The notice buttons' windows by the keys: an item a button, available
    // while its button is shown (the toolbar is no Tab stop).
    QMenu* mnuNotices = nullptr;
    QMenu* mnuWindow = nullptr;
    QAction* mnuWindowBar0 = nullptr;
    QMenu* mnuExit = nullptr;
    QAction* mnuExitApps = nullptr;
    // The toolbar's buttons by key ("Open", "Report", "Exit") and the
    // drop-down entries by key ("Audit", "Month", "Diet", "Census", "Discharge", "Exit").
    QMap<QString, QToolButton*> Toolbar1Buttons;
    QMap<QString, QAction*> Toolbar1MenuItems;
    QWidget* ProgressBar1 = nullptr;
    agent::Agent Agent1;

    bool IsLoggedIn = false;
    bool IsAgentLoaded = false;

    // The background picture as loaded from the program's folder (null when the file is missing).
    const QImage& picture() const { return picture_.picture(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Startup logIn();
    Startup startUp();
    void readStation();
    void readSettings();
    void fillStatusBar();
    void buildToolbar();
    void buildMenus();
    void addToolbarButtons();
    void fillWindowList();
    void addNoticeItems();
    void followNoticeButtons();
    void buildTimers();
    void buildNoticeButtons(QLayout* row);
    void buildBlinkers();
    // One poll's run: never while it already runs (a box it shows lets the
    // timers tick), its failure told once until it succeeds again.
    template <class Work>
    void runPoll(int poll, Work&& work);
    // Each poll's question asked once at sign-in, its answer left unread
    // (but for the printing window, made ahead when results wait).
    void primePolls();
    void makePrintingWindowAhead();
    // After a window that may re-point the patient object: back to the listed patient.
    bool revalidateSelectedPatient();
    void followPatientSelection();
    void watchDisplays();
    QTimer* makeTimer(int interval, void (mdiOrMenu::*handler)());

    std::vector<std::pair<QAction*, shell::polls::NoticeButton * mdiOrMenu::*>> noticeItems_;
    std::unique_ptr<shell::SingleInstance> singleInstance_;
    shell::WorkspacePicture picture_;
    bool unloaded_ = false;
    shell::polls::BlinkCycle roomTransferBlink_{shell::polls::kRoomTransferBlink};
    shell::polls::BlinkCycle dischargeBlink_{shell::polls::kDischargeBlink};
    shell::polls::BlinkCycle claimSlipBlink_{shell::polls::kClaimSlipBlink};
    QColor buttonFace_;
    bool pollRunning_[5] = {};
    bool pollFailed_[5] = {};
};
