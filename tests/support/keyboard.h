// The nurse at the keyboard: the window shown and active, the focus where she
// put it, and each key sent to whichever widget has the focus then.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QWidget>

// Shows the widget's window, makes it the active one and gives the widget the focus.
inline void focusOn(QWidget* widget) {
    QWidget* window = widget->window();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    widget->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), widget);
}

// The key pressed and released where the focus is; false when no widget has it.
inline bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) return false;
    QTest::keyClick(focused, key, modifiers);
    return true;
}
