// Work kept out of a window's first showing (the heap grown ahead, the notice
// buttons drawn ahead) runs once, after the window's first paint has ended.
#include "platform/ui/after_first_paint.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Counts its paints, so that the work can note how many had happened when it ran.
class CountedPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Gives up after 300 rounds, so work that never comes fails an expectation instead of hanging the
// test. A round ends early when no events are pending, so this is no fixed wait.
void turnUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 300 && !done(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(AfterFirstPaint, RunsOnceInATurnOfItsOwnAfterTheFirstPaint) {
    CountedPaints window;
    window.resize(200, 100);
    // -1 tells work that never ran from work that ran before any paint.
    int runs = 0, paintsWhenRun = -1;
    ui::AfterFirstPaint(window, [&] {
        ++runs;
        paintsWhenRun = window.paints;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing painted yet";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // repaint() paints before it returns, so work started inside the paint would already be
    // counted below.
    window.repaint();
    EXPECT_EQ(runs, 0) << "it ran inside the paint, which the window's showing waits for";
    turnUntil([&] { return runs > 0; });
    EXPECT_EQ(runs, 1);
    EXPECT_GE(paintsWhenRun, 1);

    window.repaint();
    // A condition that is never true uses up all the rounds, giving a second run its chance to
    // show.
    turnUntil([] { return false; });
    EXPECT_EQ(runs, 1) << "it runs once";
}

TEST(AfterFirstPaint, NothingRunsForAWidgetGoneBeforeItsWorkRan) {
    auto window = std::make_unique<CountedPaints>();
    window->resize(200, 100);
    int runs = 0;
    ui::AfterFirstPaint(*window, [&] { ++runs; });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->repaint();
    // Destroyed after its paint but before the event loop turns again, when the work may already
    // be waiting.
    window.reset();
    turnUntil([] { return false; });
    EXPECT_EQ(runs, 0);
}

}  // namespace
