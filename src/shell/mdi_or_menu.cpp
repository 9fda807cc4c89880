/*
 * Builds the main window's fixed frame and passes Qt's events on to the window's own handlers. The
 * constructor makes the workspace, status bar, icons, menus, toolbar and timers in one run, but
 * starts no timer: start-up and the first Timer1 tick do that after the login. From then on,
 * painting of the workspace, activation, closing and display changes arrive here and go to the
 * background picture, MDIForm_Activate, MDIForm_Unload and SysInfo1_DisplayChanged.
 */
#include "shell/mdi_or_menu.h"

#include "shared/charge_lookups.h"
#include "shell/artwork.h"
#include "shell/single_instance.h"
#include "shell/status_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
mdiOrMenu* runningWindow = nullptr;
}  // namespace

mdiOrMenu::mdiOrMenu(QWidget* parent)
    : QMainWindow(parent), mdiArea(new QMdiArea(this)), StbEr(new shell::StatusBar(this)) {
    setObjectName(QStringLiteral("mdiOrMenu"));
    runningWindow = this;
    setCentralWidget(mdiArea);
    mdiArea->setBackground(shell::artwork::kMainBackground);
    // The area's paint events go to its viewport, so the filter has to sit there and not on the
    // area itself.
    mdiArea->viewport()->installEventFilter(this);
    setStatusBar(StbEr);

    QStyle* style = QApplication::style();
    ImageList1.insert(QStringLiteral("Open"), style->standardIcon(QStyle::SP_DirOpenIcon));
    ImageList1.insert(QStringLiteral("Report"), style->standardIcon(QStyle::SP_FileDialogDetailedView));
    // startUp looks this icon up by its key for the room-transfer button; a key not in the map
    // would give an empty icon without any error.
    ImageList1.insert(QStringLiteral("Room"), style->standardIcon(QStyle::SP_BrowserReload));
    ImageList1.insert(QStringLiteral("Exit"), style->standardIcon(QStyle::SP_DialogCloseButton));

    buildMenus();
    buildToolbar();
    buildTimers();
    watchDisplays();
}

mdiOrMenu::~mdiOrMenu() {
    // A window made later has already taken the pointer over, and the end of an older one must not
    // clear it.
    if (runningWindow == this) runningWindow = nullptr;
}

mdiOrMenu* mdiOrMenu::instance() {
    return runningWindow;
}

void mdiOrMenu::buildToolbar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    Toolbar1->setMinimumHeight(36);
    addToolbarButtons();

    // The notice buttons sit in a box of their own so each can show and hide itself.
    auto* notices = new QWidget(Toolbar1);
    auto* noticeRow = new QHBoxLayout(notices);
    noticeRow->setContentsMargins(0, 0, 0, 0);
    // buildNoticeButtons takes the buttons' parent from the row, so the row must already belong to
    // its box.
    buildNoticeButtons(noticeRow);
    Toolbar1->addWidget(notices);

    // The spacer keeps the next-number box at the toolbar's right end at any width.
    auto* spacer = new QWidget(Toolbar1);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Toolbar1->addWidget(spacer);

    Picture2 = new QWidget(Toolbar1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    auto* numberRow = new QHBoxLayout(Picture2);
    numberRow->setContentsMargins(0, 0, 6, 0);
    lblCS = {new QLabel(QStringLiteral("Next Charge Slip #"), Picture2), new QLabel(Picture2)};
    // The shared charge-slip look-up writes the next number here.
    NextChargeSlipLabel = lblCS[1];
    // Hidden explicitly, the labels stay hidden when the toolbar appears; MDIForm_Activate changes
    // the number's text, not its visibility.
    for (QLabel* label : lblCS) {
        label->hide();
        numberRow->addWidget(label);
    }
    Toolbar1->addWidget(Picture2);
}

// The timer is returned stopped and repeats once started; the window owns it.
QTimer* mdiOrMenu::makeTimer(int interval, void (mdiOrMenu::*handler)()) {
    auto* timer = new QTimer(this);
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, handler);
    return timer;
}

void mdiOrMenu::buildTimers() {
    // Timer1 acts once only because its handler stops it before opening the modal splash, whose
    // event loop would otherwise let it tick again.
    Timer1 = makeTimer(1000, &mdiOrMenu::Timer1_Timer);
    tmrRoomTransfer = makeTimer(5000, &mdiOrMenu::tmrRoomTransfer_Timer);
    tmrButton = makeTimer(50, &mdiOrMenu::tmrButton_Timer);
    tmrChkDischarge = makeTimer(10000, &mdiOrMenu::tmrChkDischarge_Timer);
    tmrChkClaimSlip = makeTimer(10000, &mdiOrMenu::tmrChkClaimSlip_Timer);
    tmrDCRInstructions = makeTimer(10000, &mdiOrMenu::tmrDCRInstructions_Timer);
    tmrComm = makeTimer(5000, &mdiOrMenu::tmrComm_Timer);
    buildBlinkers();
}

void mdiOrMenu::watchDisplays() {
    const auto watch = [this](QScreen* screen) {
        // The work area is read when the signal comes, not when the screen is first watched.
        const auto changed = [this, screen] { SysInfo1_DisplayChanged(screen->availableGeometry()); };
        connect(screen, &QScreen::availableGeometryChanged, this, changed);
        connect(screen, &QScreen::geometryChanged, this, changed);
    };
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, watch);
}

// The workspace is painted here rather than from a canvas of the window's
// size made for each size: the picture is copied straight to the screen's
// image, and no size the hidden window passes through is ever drawn.
bool mdiOrMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mdiArea->viewport() && event->type() == QEvent::Paint) {
        QPainter painter(mdiArea->viewport());
        picture_.paint(painter, mdiArea->viewport()->rect(), static_cast<QPaintEvent*>(event)->region());
        // Returning true ends the event here, so the area does not paint its own background over
        // the picture.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void mdiOrMenu::changeEvent(QEvent* event) {
    // This event also comes when the window loses activation, hence isActiveWindow.
    // MDIForm_Activate uses CurrentUser's connection, so it must wait for the login and must not
    // run after the shut-down has released the objects.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && IsLoggedIn && !unloaded_)
        MDIForm_Activate();
    QMainWindow::changeEvent(event);
}

void mdiOrMenu::closeEvent(QCloseEvent* event) {
    // Safe to repeat after a failed start-up has already unloaded, since MDIForm_Unload returns at
    // once the second time.
    MDIForm_Unload();
    event->accept();
}

void mdiOrMenu::SysInfo1_DisplayChanged(const QRect& workArea) {
    QWidget* active = QApplication::activeWindow();
    // With no active window in the program there is nothing to fit.
    if (!active) return;
    // Left, top, width and height of a window include its frame.
    const QSize frame = active->frameGeometry().size() - active->size();
    // move counts the frame and resize does not. With a work area 1280 wide and a window 1366
    // outside and 1350 inside, the frame takes 16, so the inside becomes 1264 and the outside
    // exactly 1280.
    if (workArea.width() < active->frameGeometry().width()) {
        active->move(workArea.left(), active->frameGeometry().top());
        active->resize(workArea.width() - frame.width(), active->height());
    }
    // The frame is read again here, so a left edge just moved above is kept.
    if (workArea.height() < active->frameGeometry().height()) {
        active->move(active->frameGeometry().left(), workArea.top());
        active->resize(active->width(), workArea.height() - frame.height());
    }
}
