// The station client's main window: it starts the program (one copy, the
// login, the station, the settings, the in-house objects), frames every
// other window and stops everything in a fixed order.
#pragma once

#include "shell/character_host.h"

#include <QIcon>
#include <QMainWindow>
#include <QMap>
#include <QVector>
#include <memory>

class QAction;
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

    // The polls and their notice buttons (their work comes with the pollers).
    void tmrRoomTransfer_Timer();
    void tmrButton_Timer();
    void tmrChkDischarge_Timer();
    void tmrChkClaimSlip_Timer();
    void tmrDCRInstructions_Timer();

    QMdiArea* mdiArea;
    QTimer* Timer1;
    QTimer* tmrRoomTransfer;
    QTimer* tmrButton;
    QTimer* tmrChkDischarge;
    QTimer* tmrChkClaimSlip;
    QTimer* tmrDCRInstructions;
    QToolBar* Toolbar1;
    QToolButton* cmdRoomTransferNotification;
    QMap<QString, QIcon> ImageList1;  // "Open", "Report", "Room", "Exit"
    shell::StatusBar* StbEr;
    QWidget* Picture2;
    QVector<QLabel*> lblCS;
    QMenu* mnuInquiry;
    QAction* mnuCF4;
    QAction* mnuFluidIO;
    shell::CharacterHost Agent1;

    bool IsLoggedIn = false;
    bool IsAgentLoaded = false;

    // The background picture as loaded from the program's folder (null when the file is missing).
    const QPixmap& picture() const { return picture_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Startup logIn();
    Startup startUp();
    void readStation();
    void loadPicture(const QString& fileName);
    void showBackground();
    void fillStatusBar();
    void buildToolbar();
    void buildMenus();
    void buildTimers();
    void watchDisplays();
    QTimer* makeTimer(int interval, void (mdiOrMenu::*handler)());

    std::unique_ptr<shell::SingleInstance> singleInstance_;
    QPixmap picture_;
    bool unloaded_ = false;
};
