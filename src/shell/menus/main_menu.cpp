// The menu bar and the toolbar's own buttons of the main window. Which items
// start hidden or disabled is fixed here; the start-up and the patient list
// change some of them later.
#include "shared/patient_selection.h"
#include "shell/mdi_or_menu.h"
#include "shell/polls/notices.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolBar>
#include <QToolButton>

namespace {

QAction* addItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    // The menu and the action that stands for it in the bar are separate objects; both carry the
    // name, so a search by name finds either.
    menu->menuAction()->setObjectName(name);
    return menu;
}

// The two switches are independent: an item made visible later still cannot be chosen until it is
// enabled as well.
void hideAndDisable(QAction* item) {
    item->setVisible(false);
    item->setEnabled(false);
}

}  // namespace

void mdiOrMenu::buildMenus() {
    QMenuBar* bar = menuBar();
    // Ties an item to a handler without parameters; Qt drops the checked flag that triggered
    // carries.
    const auto on = [this](QAction* item, void (mdiOrMenu::*handler)()) {
        connect(item, &QAction::triggered, this, handler);
    };

    QMenu* mnuFile = addMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuOpen = addItem(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
    mnuChargeSlip = addItem(mnuFile, QStringLiteral("mnuChargeSlip"), QStringLiteral("Charge Slip Setting"));
    mnuUser = addItem(mnuFile, QStringLiteral("mnuUser"), QStringLiteral("User Settings"));
    on(mnuOpen, &mdiOrMenu::mnuOpen_Click);
    on(mnuChargeSlip, &mdiOrMenu::mnuChargeSlip_Click);
    on(mnuUser, &mdiOrMenu::mnuUser_Click);

    mnuReports = addMenu(bar, QStringLiteral("mnuReports"), QStringLiteral("R&eports"));
    mnuAudit = addItem(mnuReports, QStringLiteral("mnuAudit"), QStringLiteral("Audit Report"));
    mnuMonthly = addItem(mnuReports, QStringLiteral("mnuMonthly"), QStringLiteral("Monthly Report"));
    mnuDiet = addItem(mnuReports, QStringLiteral("mnuDiet"), QStringLiteral("Diet List"));
    mnuCensus = addItem(mnuReports, QStringLiteral("mnuCensus"), QStringLiteral("Census Report"));
    mnuDischarge =
        addItem(mnuReports, QStringLiteral("mnuDischarge"), QStringLiteral("Discharges for the Day"));
    mnuDetailed =
        addItem(mnuReports, QStringLiteral("mnuDetailed"), QStringLiteral("Income Report (Detailed)"));
    mnuSummary = addItem(mnuReports, QStringLiteral("mnuSummary"), QStringLiteral("Income Report (Summary)"));
    mnuLedger = addItem(mnuReports, QStringLiteral("mnuLedger"), QStringLiteral("Patient's Ledger"));
    // The toolbar is no Tab stop: what its report drop-down offers is on the
    // menu too, for the keys. Its two entries that cannot be chosen stay off.
    for (QAction* item : {mnuAudit, mnuMonthly}) hideAndDisable(item);
    // The ledger prints the selected patient's details, so it stays off until
    // followPatientSelection sees the Details stage.
    mnuLedger->setEnabled(false);
    on(mnuAudit, &mdiOrMenu::mnuAudit_Click);
    on(mnuMonthly, &mdiOrMenu::mnuMonthly_Click);
    on(mnuDiet, &mdiOrMenu::mnuDiet_Click);
    on(mnuCensus, &mdiOrMenu::mnuCensus_Click);
    on(mnuDischarge, &mdiOrMenu::mnuDischarge_Click);
    on(mnuDetailed, &mdiOrMenu::mnuDetailed_Click);
    on(mnuSummary, &mdiOrMenu::mnuSummary_Click);
    on(mnuLedger, &mdiOrMenu::mnuLedger_Click);

    // Never shown: the walk-in assessment behind it is not part of the station client.
    mnuAssessment = addMenu(bar, QStringLiteral("mnuAssessment"), QStringLiteral("&Assessment Entry"));
    // A QMenu's own visibility concerns the opened popup. The title in the bar is the menu's
    // action, so that is what gets hidden.
    hideAndDisable(mnuAssessment->menuAction());

    mnuInquiry = addMenu(bar, QStringLiteral("mnuInquiry"), QStringLiteral("&Inquiry"));
    mnuCF4 = addItem(mnuInquiry, QStringLiteral("mnuCF4"), QStringLiteral("&CF4 (Philhealth)"));
    mnuDischargeNoticeStatus = addItem(mnuInquiry, QStringLiteral("mnuDischargeNoticeStatus"),
                                       QStringLiteral("Patient &Discharge Notice Status"));
    // Shown by the start-up when the station asks for it; it has nothing to open yet.
    mnuFluidIO = addItem(mnuInquiry, QStringLiteral("mnuFluidIO"), QStringLiteral("&Fluid Input and Output"));
    mnuFluidIO->setVisible(false);
    mnuInfo = addItem(mnuInquiry, QStringLiteral("mnuInfo"), QStringLiteral("&Personal Info"));
    mnuRS = addItem(mnuInquiry, QStringLiteral("mnuRS"), QStringLiteral("&Request Status"));
    // Both items read the selected patient and wait for a chosen row; see followPatientSelection.
    mnuInfo->setEnabled(false);
    mnuRS->setEnabled(false);
    on(mnuCF4, &mdiOrMenu::mnuCF4_Click);
    on(mnuDischargeNoticeStatus, &mdiOrMenu::mnuDischargeNoticeStatus_Click);
    on(mnuInfo, &mdiOrMenu::mnuInfo_Click);
    on(mnuRS, &mdiOrMenu::mnuRS_Click);

    // A top-level item that acts by itself, as a menu title does on Windows.
    mnuRecvbles = bar->addAction(QStringLiteral("&Receivable Update"));
    mnuRecvbles->setObjectName(QStringLiteral("mnuRecvbles"));
    on(mnuRecvbles, &mdiOrMenu::mnuRecvbles_Click);

    mnuMaintained = addMenu(bar, QStringLiteral("mnuMaintained"), QStringLiteral("&Maintained Room"));
    mnuChange = addItem(mnuMaintained, QStringLiteral("mnuChange"), QStringLiteral("Change Maintained Room"));
    mnuCancel = addItem(mnuMaintained, QStringLiteral("mnuCancel"), QStringLiteral("Cancel Maintained Room"));
    // Disabling the title shuts both entries at once. It opens only while the selection reports a
    // maintained room.
    mnuMaintained->menuAction()->setEnabled(false);
    on(mnuChange, &mdiOrMenu::mnuChange_Click);
    on(mnuCancel, &mdiOrMenu::mnuCancel_Click);
    // The handler is not run here, so the states set above hold until the selection first signals
    // a change.
    connect(&PatientSelection::instance(), &PatientSelection::changed, this,
            &mdiOrMenu::followPatientSelection);

    // The bar keeps the order of adding, so this call's place puts "Notices" between "Maintained
    // Room" and "Window".
    addNoticeItems();

    mnuWindow = addMenu(bar, QStringLiteral("mnuWindow"), QStringLiteral("&Window"));
    // Rebuilt at every opening, so windows opened, closed or renamed since the last time are
    // listed correctly.
    connect(mnuWindow, &QMenu::aboutToShow, this, &mdiOrMenu::fillWindowList);
    // This first fill reads mdiArea, which must therefore exist before buildMenus runs.
    fillWindowList();

    mnuExit = addMenu(bar, QStringLiteral("mnuExit"), QStringLiteral("&Exit"));
    mnuExitApps = addItem(mnuExit, QStringLiteral("mnuExitApps"), QStringLiteral("Exit Application"));
    on(mnuExitApps, &mdiOrMenu::mnuExitApps_Click);
}

// Gives each notice button of the toolbar a twin in the menu. The table from Notices() supplies
// the name, caption, click handler and button member, so a notice added there gets its item
// without a change here.
void mdiOrMenu::addNoticeItems() {
    mnuNotices = addMenu(menuBar(), QStringLiteral("mnuNotices"), QStringLiteral("&Notices"));
    for (const shell::polls::Notice& notice : shell::polls::Notices()) {
        QAction* item = addItem(mnuNotices, QString::fromLatin1(notice.itemName),
                                QString::fromLatin1(notice.itemCaption));
        // The button's own handler, so the item checks what a click checks.
        connect(item, &QAction::triggered, this, notice.click);
        // Stores which member holds the button, not the button itself. followNoticeButtons looks
        // the member up at each call, so a button created after the menu is still picked up.
        noticeItems_.emplace_back(item, notice.button);
    }
    // The items are brought up to date only when the menu opens; between openings they may lag
    // behind the buttons.
    connect(mnuNotices, &QMenu::aboutToShow, this, &mdiOrMenu::followNoticeButtons);
    followNoticeButtons();
}

void mdiOrMenu::followNoticeButtons() {
    for (const auto& [item, member] : noticeItems_) {
        const shell::polls::NoticeButton* button = this->*member;
        // A missing button counts as disabled. isHidden asks about the button's own state;
        // isVisible would also be false while the main window is not yet on screen, and would turn
        // the items off for that reason alone.
        item->setEnabled(button != nullptr && !button->isHidden() && button->isEnabled());
    }
}

void mdiOrMenu::fillWindowList() {
    // Clearing deletes the actions the menu owns, the old separator among them, so mnuWindowBar0
    // must be set again straight after.
    mnuWindow->clear();
    mnuWindowBar0 = addItem(mnuWindow, QStringLiteral("mnuWindowBar0"), QString());
    mnuWindowBar0->setSeparator(true);
    const QList<QMdiSubWindow*> children = mdiArea->subWindowList();
    QMdiSubWindow* active = mdiArea->activeSubWindow();
    for (int i = 0; i < children.size(); ++i) {
        QMdiSubWindow* child = children.at(i);
        // The first window, titled "Chart", becomes "&1 Chart", with 1 as its key. The title is
        // put in last, so a "%1" inside it is left alone.
        QAction* item = mnuWindow->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(child->windowTitle()));
        item->setCheckable(true);
        item->setChecked(child == active);
        // The entries are made anew at each opening, so the child held here is one of the windows
        // present at that moment.
        connect(item, &QAction::triggered, this, [this, child] { mdiArea->setActiveSubWindow(child); });
    }
}

void mdiOrMenu::addToolbarButtons() {
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // One key ties a button together: it picks the icon, ends the object name ("Open" gives
    // "Toolbar1_Open"), indexes Toolbar1Buttons and is what Toolbar1_ButtonClick receives.
    // Changing a key here means changing it in the handler too.
    const auto addButton = [this](const QString& key, const QString& caption, const QString& tip) {
        auto* button = new QToolButton(Toolbar1);
        button->setObjectName(QStringLiteral("Toolbar1_") + key);
        button->setText(caption);
        button->setToolTip(tip);
        button->setIcon(ImageList1.value(key));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, key] { Toolbar1_ButtonClick(key); });
        Toolbar1->addWidget(button);
        Toolbar1Buttons.insert(key, button);
        return button;
    };
    // Entries report their key to Toolbar1_ButtonMenuClick, not to the handler of the buttons. One
    // that is not selectable stays in view, greyed.
    const auto addEntry = [this](QMenu* menu, const QString& key, const QString& text, bool selectable) {
        QAction* entry = menu->addAction(text);
        entry->setObjectName(QStringLiteral("Toolbar1_") + key);
        entry->setEnabled(selectable);
        connect(entry, &QAction::triggered, this, [this, key] { Toolbar1_ButtonMenuClick(key); });
        Toolbar1MenuItems.insert(key, entry);
    };

    addButton(QStringLiteral("Open"), QStringLiteral("Patient List"), QStringLiteral("Patient List"));

    QToolButton* report =
        addButton(QStringLiteral("Report"), QStringLiteral("View Reports"), QStringLiteral("Reports"));
    auto* reports = new QMenu(report);
    addEntry(reports, QStringLiteral("Audit"), QStringLiteral("Audit Report"), false);
    addEntry(reports, QStringLiteral("Month"), QStringLiteral("Monthly Report"), false);
    addEntry(reports, QStringLiteral("Diet"), QStringLiteral("Diet List"), true);
    addEntry(reports, QStringLiteral("Census"), QStringLiteral("Census Report"), true);
    addEntry(reports, QStringLiteral("Discharge"), QStringLiteral("Discharges For the Day"), true);
    report->setMenu(reports);
    // In this mode the arrow opens the menu while the face still sends clicked, which
    // Toolbar1_ButtonClick ignores for this key.
    report->setPopupMode(QToolButton::MenuButtonPopup);

    QToolButton* exit =
        addButton(QStringLiteral("Exit"), QStringLiteral("Exit App."), QStringLiteral("Exit Application"));
    auto* exits = new QMenu(exit);
    // The button and its entry share the key "Exit". They do not collide, because buttons and
    // entries are kept in separate maps and reach separate handlers.
    addEntry(exits, QStringLiteral("Exit"), QStringLiteral("Exit Application"), true);
    exit->setMenu(exits);
    exit->setPopupMode(QToolButton::MenuButtonPopup);

    // Nothing shows it; the patient list hides it again after each load.
    auto* progress = new QProgressBar(Toolbar1);
    progress->setObjectName(QStringLiteral("ProgressBar1"));
    progress->setMaximumWidth(150);
    ProgressBar1 = progress;
    // A widget in a toolbar is shown and hidden through the action addWidget returns, so the
    // action is switched off rather than the bar itself.
    Toolbar1->addWidget(progress)->setVisible(false);
}

// The items that read the selected patient follow how far the list's choice
// goes: "Personal Info" and "Request Status" need only the current row, the
// ledger and the maintained room the details a click read.
void mdiOrMenu::followPatientSelection() {
    using Stage = PatientSelection::Stage;
    const PatientSelection& selection = PatientSelection::instance();
    const Stage stage = selection.stage();
    // Row means a patient is chosen but the details are not read, or not found; Details includes
    // everything Row allows. Listed, the stage after a search, allows neither.
    const bool rowChosen = stage == Stage::Row || stage == Stage::Details;
    // After a search the whole Inquiry menu is off until a row is chosen. Closing the list leaves
    // the title as it stood, while the two patient items inside are still switched off below.
    if (stage != Stage::Closed) mnuInquiry->setEnabled(rowChosen);
    mnuInfo->setEnabled(rowChosen);
    mnuRS->setEnabled(rowChosen);
    mnuLedger->setEnabled(stage == Stage::Details);
    // The list passes this flag along with the Details stage, after checking the clicked patient's
    // admission.
    mnuMaintained->menuAction()->setEnabled(selection.maintainedRoom());
}
