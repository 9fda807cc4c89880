#include "platform/ui/input_latency.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <chrono>
#include <vector>

namespace {

// Hands events to the log as the application would: the window system's
// window first, then the widget under the pointer, each wrapped in its own
// delivery.
struct Delivery {
    ui::InputLatencyLog& log;
    void deliver(QObject* receiver, QEvent* event) { log.afterDelivery(log.beforeDelivery(receiver, event)); }
    void input(QObject* window, QWidget* widget, QEvent* event) {
        const auto delivery = log.beforeDelivery(window, event);
        deliver(widget, event);
        log.afterDelivery(delivery);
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

// The inputs' lines alone: on a busy machine the repaint a test delivers may
// itself hold the thread long enough to be noted as a stall.
QStringList inputLinesOf(const QString& path) {
    QStringList lines = linesOf(path);
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("stall\t")); });
    return lines;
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

    const QStringList lines = inputLinesOf(path);
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    const QStringList described{QStringLiteral("QPushButton \"All Patients\" click"),
                                QStringLiteral("QPushButton \"All Patients\" double-click"),
                                QStringLiteral("QPushButton \"All Patients\" key %1").arg(int(Qt::Key_F5))};
    for (int i = 0; i < 3; ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 4);
        EXPECT_EQ(fields[3].toStdString(), described[i].toStdString());
        // The wait to the repaint covers the handler's time, and that the wait in the queue.
        EXPECT_GE(fields[0].toDouble(), fields[1].toDouble());
        EXPECT_GE(fields[1].toDouble(), fields[2].toDouble());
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
    const auto toWindow = log.beforeDelivery(&shown, &release);
    const auto toButton = log.beforeDelivery(button, &release);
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
    log.afterDelivery(toButton);
    log.afterDelivery(toWindow);
    to.deliver(&window, &repaint);

    const QStringList lines = inputLinesOf(path);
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
    QElapsedTimer quickClock;
    quickClock.start();
    log.afterDelivery(log.beforeDelivery(&timer, &tick));  // quick: nothing to note...
    // ...unless a busy machine held this thread up past a stall meanwhile.
    const bool quickHeldUp = quickClock.nsecsElapsed() >= 10'000'000;
    const auto slow = log.beforeDelivery(&timer, &tick);
    QThread::msleep(15);
    log.afterDelivery(slow);
    const QStringList lines = linesOf(path);
    ASSERT_EQ(lines.size(), quickHeldUp ? 2 : 1) << lines.join(QLatin1Char('|')).toStdString();
    const QStringList fields = lines.last().split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0], QStringLiteral("stall"));
    EXPECT_GE(fields[1].toDouble(), 15.0);
    EXPECT_EQ(
        fields[2].toStdString(),
        QStringLiteral("event %1 to QObject of QObject mdiOrMenu").arg(int(QEvent::Timer)).toStdString());
}

}  // namespace

namespace {

// A window whose going holds the loop up, as a large window's does: the log
// notes the event that destroyed it after that event is over.
class SlowToDestroy : public ui::Form {
public:
    using ui::Form::Form;
    ~SlowToDestroy() override { QThread::msleep(12); }
    void Form_Load() override {
        setObjectName(QStringLiteral("frmSlow"));
        new QPushButton(QStringLiteral("OK"), this);
    }
};

// The application's events go through the given log while this lives.
struct LoggedEvents {
    explicit LoggedEvents(ui::InputLatencyLog& log) { application()->setLatencyLog(&log); }
    ~LoggedEvents() { application()->setLatencyLog(nullptr); }
    static ui::Application* application() {
        return static_cast<ui::Application*>(QCoreApplication::instance());
    }
};

TEST(InputLatencyLog, WindowsClosedWithTheLogOnAreDestroyedAndTheirStallNoted) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("latency.log"));
    ui::InputLatencyLog log(path);
    LoggedEvents logged(log);

    // Unloaded by the program, by the title bar, and as a window the
    // system deletes on close: each destroyed once control is back in the loop.
    ui::Unload(ui::forms().get<SlowToDestroy>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::forms().get<SlowToDestroy>()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* plain = new QWidget;
    plain->setAttribute(Qt::WA_DeleteOnClose);
    plain->setObjectName(QStringLiteral("frmPlain"));
    new SlowToDestroy(plain);  // not a loaded window: only its parent's going deletes it
    plain->show();
    plain->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::isLoaded<SlowToDestroy>());

    const QStringList lines = linesOf(path);
    const QString deleted = QString::number(int(QEvent::DeferredDelete));
    const QStringList expected{QStringLiteral("ui::Form frmSlow"), QStringLiteral("ui::Form frmSlow"),
                               QStringLiteral("QWidget frmPlain")};
    QStringList noted;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 3) << line.toStdString();  // stall lines alone
        if (fields[2].startsWith(QStringLiteral("event %1 to ").arg(deleted)))
            noted << fields[2].mid(QStringLiteral("event %1 to ").arg(deleted).size());
    }
    EXPECT_EQ(noted, expected) << lines.join(QLatin1Char('|')).toStdString();
}

}  // namespace

namespace {

// The window system's clock as the X server on this machine keeps it: the
// monotonic clock in milliseconds, 32 bits.
quint64 displayClockMs() {
    return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count());
}

// Clicks the button with the press stamped `stampMs`, repaints the window,
// and answers the line's fields: to the screen, to the handler's end, to
// the delivery.
std::vector<double> timedClick(ui::InputLatencyLog& log, const QString& path, QWidget& window,
                               QWidget& button, quint64 stampMs) {
    Delivery to{log};
    const qsizetype before = inputLinesOf(path).size();
    QMouseEvent press = mouse(QEvent::MouseButtonPress), release = mouse(QEvent::MouseButtonRelease);
    press.setTimestamp(stampMs);
    release.setTimestamp(stampMs);
    QEvent repaint(QEvent::UpdateRequest);
    to.input(window.windowHandle(), &button, &press);
    to.input(window.windowHandle(), &button, &release);
    to.deliver(&window, &repaint);
    const QStringList lines = inputLinesOf(path);
    if (lines.size() != before + 1) return {};
    const QStringList fields = lines.last().split(QLatin1Char('\t'));
    return {fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble()};
}

TEST(InputLatencyLog, AnInputIsTimedFromWhenTheWindowSystemTookItSoItsWaitInTheQueueCounts) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("latency.log"));
    QWidget window;
    QPushButton button(QStringLiteral("All Patients"), &window);
    window.winId();

    // Stamped on our own clock 40 ms before its delivery (the window thread
    // was busy): the 40 ms are the nurse's too.
    {
        ui::InputLatencyLog log(path);
        const std::vector<double> waited = timedClick(log, path, window, button, displayClockMs() - 40);
        ASSERT_EQ(waited.size(), 3u);
        EXPECT_GE(waited[2], 40.0);
        EXPECT_LT(waited[2], 30000.0);  // the stamp read as ours, however busy the machine
        EXPECT_GE(waited[0], waited[2]);
        // No stamp: from the delivery, as before.
        const std::vector<double> unstamped = timedClick(log, path, window, button, 0);
        ASSERT_EQ(unstamped.size(), 3u);
        EXPECT_EQ(unstamped[2], 0.0);
    }
    // A display whose clock is not ours (another machine): the quickest
    // input is counted as having waited nothing, the others by how much
    // longer theirs took.
    {
        ui::InputLatencyLog log(path);
        const quint64 elsewhere = quint32(displayClockMs() + 1'000'000'000);
        const std::vector<double> first = timedClick(log, path, window, button, elsewhere);
        ASSERT_EQ(first.size(), 3u);
        EXPECT_EQ(first[2], 0.0);
        QThread::msleep(30);
        // Stamped 5 ms after the first on that clock, delivered some 30 ms
        // after it: it waited 25 ms longer than the first.
        const std::vector<double> later = timedClick(log, path, window, button, elsewhere + 5);
        ASSERT_EQ(later.size(), 3u);
        EXPECT_GE(later[2], 25.0);
        EXPECT_LT(later[2], 30000.0);
    }
}

}  // namespace
