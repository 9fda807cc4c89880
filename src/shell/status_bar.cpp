#include "shell/status_bar.h"

#include "platform/ui/lock_keys.h"

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace shell {

namespace {
// Panel widths of the designed bar, in pixels.
constexpr int kNarrow = 60;
constexpr int kCaption = 110;
constexpr int kWide = 260;
}  // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent), clock_(new QTimer(this)) {
    setObjectName(QStringLiteral("StbEr"));
    setSizeGripEnabled(false);
    QLabel* caption = addPanel(QStringLiteral("USER'S INITIAL "), kCaption, 0);
    caption->setToolTip(caption->text());
    addPanel(QString(), kNarrow, 0);
    addPanel(QString(), kWide, 2);
    addPanel(QStringLiteral("CAPS"), kNarrow, 0);
    addPanel(QStringLiteral("NUM"), kNarrow, 0);
    addPanel(QString(), kNarrow + 20, 0);
    addPanel(QString(), kNarrow + 20, 0);
    addPanel(QStringLiteral("Server Name"), kWide, 2);
    setCapsLock(capsLock_);
    setNumLock(numLock_);
    showClock();
    readLockKeys();
    // The lock keys may change while another program has the keyboard: the
    // display is asked each second then, and once the program has it back.
    // While it has the keyboard they come to it as keys (eventFilter), so
    // the clock does not wake the display twice a second for nothing.
    connect(clock_, &QTimer::timeout, this, [this] {
        showClock();
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) readLockKeys();
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) readLockKeys();
    });
    clock_->start(1000);
    qApp->installEventFilter(this);
}

QLabel* StatusBar::addPanel(const QString& text, int minimumWidth, int stretch) {
    auto* panel = new QLabel(text, this);
    panel->setMinimumWidth(minimumWidth);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setContentsMargins(4, 0, 4, 0);
    addPermanentWidget(panel, stretch);
    panels_.append(panel);
    return panel;
}

void StatusBar::showClock() {
    const QDateTime now = QDateTime::currentDateTime();
    Panels(Time)->setText(now.toString(QStringLiteral("h:mm AP")));
    Panels(Date)->setText(now.toString(QStringLiteral("M/d/yyyy")));
}

void StatusBar::setCapsLock(bool on) {
    capsLock_ = on;
    Panels(CapsLock)->setEnabled(on);
}

void StatusBar::setNumLock(bool on) {
    numLock_ = on;
    Panels(NumLock)->setEnabled(on);
}

bool StatusBar::readLockKeys() {
    const std::optional<bool> caps = ui::readLockKey(ui::LockKey::CapsLock);
    const std::optional<bool> num = ui::readLockKey(ui::LockKey::NumLock);
    if (caps) setCapsLock(*caps);
    if (num) setNumLock(*num);
    return caps || num;
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
    // A key travels up from the focus widget; count it once, where it starts.
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched == QApplication::focusWidget()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Where the keyboard cannot be asked, its lock key still turns its panel.
        if ((key == Qt::Key_CapsLock || key == Qt::Key_NumLock) && !readLockKeys() &&
            type == QEvent::KeyPress) {
            if (key == Qt::Key_CapsLock)
                setCapsLock(!capsLock_);
            else
                setNumLock(!numLock_);
        }
    }
    return QStatusBar::eventFilter(watched, event);
}

}  // namespace shell
