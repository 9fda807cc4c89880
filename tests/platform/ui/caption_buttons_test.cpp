/*
 * Sends mouse events straight to the captions and pictures of ui::CaptionButtons, and keys to
 * whichever widget has the focus, then checks the index carried by its clicked and hovered
 * signals. The window behind the buttons clears the lit index on a move of its own, which gives
 * away a move that passes through a button. Captions alone, pictures joined to them and the
 * keyboard are tested in turn.
 */
#include "platform/ui/caption_buttons.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace {

// A window that, as the dialogs do, puts the light out on a move over itself.
class Window : public QWidget {
public:
    // Qt drops a move with no button held unless the widget tracks the mouse; without this the
    // window would miss a move passed on to it, and the test could not notice.
    Window() { setMouseTracking(true); }
    // Index of the button last hovered, set by the tests' own handlers; -1 when none is lit.
    int lit = -1;

protected:
    void mouseMoveEvent(QMouseEvent*) override { lit = -1; }
};

// Goes through QApplication, so an event the target ignores is passed on to its parent as in real
// use. Delivery is immediate: the signals have fired by the time this returns.
void send(QWidget* target, QEvent::Type type) {
    const QPointF at(2, 2);
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

TEST(CaptionButtons, ReleaseOnACaptionClicksItsButtonAndAMoveLightsItsPicture) {
    Window window;
    ui::CaptionButtons buttons(&window, {"Close", "Save"});
    ASSERT_EQ(buttons.captions().size(), 2);
    EXPECT_EQ(buttons.captions()[1]->objectName(), "lblExit1");
    EXPECT_EQ(buttons.captions()[1]->text(), "Save");
    int clicked = -1;
    QObject::connect(&buttons, &ui::CaptionButtons::clicked, [&](int index) { clicked = index; });
    QObject::connect(&buttons, &ui::CaptionButtons::hovered, [&](int index) { window.lit = index; });

    // The release alone is the click; no press comes before it.
    send(buttons.captions()[1], QEvent::MouseButtonRelease);
    EXPECT_EQ(clicked, 1);
    send(buttons.pictures()[0], QEvent::MouseButtonRelease);  // only the caption is the button
    EXPECT_EQ(clicked, 1);

    // The move over the caption must not reach the window behind it.
    send(buttons.captions()[0], QEvent::MouseMove);
    // The hover sets 0 first; had the window then received the same move, it would be back at -1.
    EXPECT_EQ(window.lit, 0);
    // Shows that the window does clear the light, without which the check above would prove
    // nothing.
    send(&window, QEvent::MouseMove);
    EXPECT_EQ(window.lit, -1);
}

TEST(CaptionButtons, AJoinedPictureIsPartOfItsButton) {
    Window window;
    ui::CaptionButtons buttons(&window, {"Close", "Save"});
    // From here the picture answers both the move and the release with its caption's index, and
    // the caption still works by itself.
    buttons.joinPicturesToCaptions();
    int clicked = -1;
    QObject::connect(&buttons, &ui::CaptionButtons::clicked, [&](int index) { clicked = index; });
    QObject::connect(&buttons, &ui::CaptionButtons::hovered, [&](int index) { window.lit = index; });

    send(buttons.pictures()[1], QEvent::MouseMove);
    EXPECT_EQ(window.lit, 1);
    send(buttons.pictures()[1], QEvent::MouseButtonRelease);
    EXPECT_EQ(clicked, 1);
    send(buttons.captions()[0], QEvent::MouseButtonRelease);
    EXPECT_EQ(clicked, 0);
}

// A nurse at the keyboard: Tab from the window's box reaches each caption in
// turn, and Enter or Space on one is its click.
TEST(CaptionButtons, EachCaptionIsATabStopThatEnterOrSpaceClicks) {
    Window window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    layout->addWidget(box);
    ui::CaptionButtons buttons(&window, {"Close", "Save"});
    buttons.addRowBelow(layout, {1, 0}, 4);
    QVector<int> clicked;
    QObject::connect(&buttons, &ui::CaptionButtons::clicked, [&](int index) { clicked.append(index); });
    window.show();
    // Only a widget in the active window gets the keyboard focus, and that may take some turns of
    // the event loop, hence the wait below.
    QApplication::setActiveWindow(&window);
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Asserted because the next key goes to whatever holds the focus.
    ASSERT_EQ(QApplication::focusWidget(), buttons.captions()[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), buttons.captions()[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // One entry per key, in tab order: Return on 0, Space on 1, and no click from the Tabs.
    EXPECT_EQ(clicked, QVector<int>({0, 1}));
    EXPECT_EQ(box->text(), "") << "the keys were the buttons', not the box's";
}

}  // namespace
