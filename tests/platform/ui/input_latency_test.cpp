#include "platform/ui/input_latency.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

namespace {

// Hands events to the log as the application would: the window system's
// window first, then the widget under the pointer, each wrapped in its own
// delivery.
struct Delivery {
    ui::InputLatencyLog& log;
    void deliver(QObject* receiver, QEvent* event) {
        log.beforeDelivery(receiver, event);
        log.afterDelivery(receiver, event);
    }
    void input(QObject* window, QWidget* widget, QEvent* event) {
        log.beforeDelivery(window, event);
        deliver(widget, event);
        log.afterDelivery(window, event);
    }
};

QMouseEvent mouse(QEvent::Type type) {
    return QMouseEvent(type, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
}

QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(InputLatencyLog, EachInputIsLoggedOnceWhenAWindowRepaintsAfterItsHandler) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("latency.log"));
    ui::InputLatencyLog log(path);
    ASSERT_TRUE(log.isOpen());
    Delivery to{log};
    QObject shown;  // what the window system delivers to
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("All Patients"), &window);
    QEvent repaint(QEvent::UpdateRequest);

    // A click: press and release before the screen shows it are one wait;
    // a child's repaint is not what the nurse sees.
    QMouseEvent press = mouse(QEvent::MouseButtonPress), release = mouse(QEvent::MouseButtonRelease);
    to.input(&shown, button, &press);
    to.input(&shown, button, &release);
    to.deliver(button, &repaint);
    EXPECT_TRUE(linesOf(path).isEmpty());
    to.deliver(&window, &repaint);
    // A repaint with no input waiting writes nothing.
    to.deliver(&window, &repaint);

    // A double-click names itself; a key gives its code.
    QMouseEvent twice = mouse(QEvent::MouseButtonDblClick);
    to.input(&shown, button, &press);
    to.input(&shown, button, &twice);
    QEvent exposed(QEvent::Expose);
    to.deliver(&shown, &exposed);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    to.input(&shown, button, &key);
    to.deliver(&window, &repaint);

    const QStringList lines = linesOf(path);
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    const QStringList described{QStringLiteral("QPushButton \"All Patients\" click"),
                                QStringLiteral("QPushButton \"All Patients\" double-click"),
                                QStringLiteral("QPushButton \"All Patients\" key %1").arg(int(Qt::Key_F5))};
    for (int i = 0; i < 3; ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 3);
        EXPECT_EQ(fields[2].toStdString(), described[i].toStdString());
        // The wait to the repaint covers the handler's time.
        EXPECT_GE(fields[0].toDouble(), fields[1].toDouble());
    }
}

TEST(InputLatencyLog, AModalDialogEndsTheWaitOfTheClickThatOpenedItAndTimesEachInputInside) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("latency.log"));
    ui::InputLatencyLog log(path);
    Delivery to{log};
    QObject shown;
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Search"), &window);
    QEvent repaint(QEvent::UpdateRequest), exposed(QEvent::Expose);
    QMouseEvent press = mouse(QEvent::MouseButtonPress), release = mouse(QEvent::MouseButtonRelease);
    to.input(&shown, button, &press);

    // The release's handler opens the dialog and runs its loop: what that
    // loop delivers is nested inside the release's delivery.
    log.beforeDelivery(&shown, &release);
    log.beforeDelivery(button, &release);
    QDialog dialog(&window);
    dialog.setModal(true);
    auto* box = new QLineEdit(&dialog);
    dialog.show();
    to.deliver(&window, &repaint);  // the window behind it is not what the nurse waits for
    EXPECT_TRUE(linesOf(path).isEmpty());
    to.deliver(dialog.windowHandle(), &exposed);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    to.input(dialog.windowHandle(), box, &enter);
    to.deliver(&dialog, &repaint);
    dialog.hide();
    log.afterDelivery(button, &release);
    log.afterDelivery(&shown, &release);
    to.deliver(&window, &repaint);

    const QStringList lines = linesOf(path);
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\tQPushButton \"Search\" click")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\tQLineEdit key %1").arg(int(Qt::Key_Return))))
        << lines[1].toStdString();
}

}  // namespace

namespace {

TEST(InputLatencyLog, AnEventThatHoldsTheLoopUpIsNotedWithItsReceiver) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("latency.log"));
    ui::InputLatencyLog log(path);
    QObject owner;
    owner.setObjectName(QStringLiteral("mdiOrMenu"));
    QObject timer(&owner);
    QEvent tick(QEvent::Timer);
    log.beforeDelivery(&timer, &tick);
    log.afterDelivery(&timer, &tick);  // quick: nothing to note
    log.beforeDelivery(&timer, &tick);
    QThread::msleep(15);
    log.afterDelivery(&timer, &tick);
    const QStringList lines = linesOf(path);
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('|')).toStdString();
    const QStringList fields = lines[0].split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0], QStringLiteral("stall"));
    EXPECT_GE(fields[1].toDouble(), 15.0);
    EXPECT_EQ(fields[2].toStdString(), QStringLiteral("event %1 to QObject of QObject mdiOrMenu")
                                           .arg(int(QEvent::Timer))
                                           .toStdString());
}

}  // namespace
