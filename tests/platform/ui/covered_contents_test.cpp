// A window the genie floats over keeps its covered contents on a display that
// can keep them: the figure's moves do not expose it. Only on an X11 display
// (QT_QPA_PLATFORM=xcb); off screen this is skipped.
#include "platform/ui/covered_contents.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define WARD_TEST_HAS_XCB 1
#endif

namespace {

void SettleOnDisplay() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 150) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class ExposureCount : public QObject {
public:
    int exposed = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // An exposed window's later exposures come to it as paint events.
        if (event->type() == QEvent::Expose || event->type() == QEvent::Paint) ++exposed;
        return false;
    }
};

bool DisplayCanKeepContents() {
#ifdef WARD_TEST_HAS_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data;
    return screen->backing_stores != XCB_BACKING_STORE_NOT_USEFUL;
#else
    return false;
#endif
}

// Whether the window beneath was exposed while a window over it moved a
// few pixels at a time, as the genie does.
bool ExposedByTheFiguresMoves(bool keepCovered) {
    QWidget beneath(nullptr, Qt::FramelessWindowHint);
    beneath.setGeometry(300, 300, 200, 200);
    beneath.show();
    SettleOnDisplay();
    if (keepCovered) ui::KeepCoveredContents(&beneath);
    ExposureCount exposures;
    beneath.windowHandle()->installEventFilter(&exposures);

    QWidget figure(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    figure.setGeometry(340, 340, 60, 60);
    figure.show();
    SettleOnDisplay();
    exposures.exposed = 0;
    for (int lift = 1; lift <= 4; ++lift) {
        figure.move(340, 340 - lift * 2);
        SettleOnDisplay();
    }
    return exposures.exposed > 0;
}

TEST(CoveredContents, TheFiguresMovesDoNotExposeTheWindowBeneath) {
    if (!DisplayCanKeepContents()) GTEST_SKIP() << "not on an X11 display that keeps covered contents";
    EXPECT_TRUE(ExposedByTheFiguresMoves(false)) << "the moves expose a window the display does not keep";
    EXPECT_FALSE(ExposedByTheFiguresMoves(true));
}

}  // namespace
