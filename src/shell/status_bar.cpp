#include "shell/status_bar.h"

#include <QApplication>
#include <QDateTime>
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
    connect(clock_, &QTimer::timeout, this, &StatusBar::showClock);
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

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
    // A key travels up from the focus widget; count it once, where it starts.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_CapsLock) {
            setCapsLock(!capsLock_);
        } else if (key->key() == Qt::Key_NumLock) {
            setNumLock(!numLock_);
        } else if (key->text().size() == 1 && key->text().at(0).isLetter()) {
            // An upper-case letter without Shift (or lower case with it) means Caps Lock.
            const bool shifted = key->modifiers() & Qt::ShiftModifier;
            setCapsLock(key->text().at(0).isUpper() != shifted);
        }
    }
    return QStatusBar::eventFilter(watched, event);
}

}  // namespace shell
