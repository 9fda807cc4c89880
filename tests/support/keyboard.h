// The nurse at the keyboard: the window shown and active, the focus where she
// put it, and each key sent to whichever widget has the focus then.
#pragma once

#include <gtest/gtest.h>
#include "platform/ui/flex_grid.h"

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

// The key pressed and released where the focus is (in an open menu, the
// menu, as the window system sends it); false when no widget has it.
inline bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::activePopupWidget();
    if (focused == nullptr) focused = QApplication::focusWidget();
    if (focused == nullptr) return false;
    QTest::keyClick(focused, key, modifiers);
    return true;
}

// The nurse comes to the widget by Tab from the control before it in the
// Tab order, as at the keyboard (a widget taking the focus this way may do
// what setFocus alone does not).
inline void tabInto(QWidget* target) {
    target->window()->show();
    QWidget* before = target->previousInFocusChain();
    while (before != target &&
           !(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus)))
        before = before->previousInFocusChain();
    ASSERT_NE(before, target) << "nothing comes before it in the Tab order";
    focusOn(before);
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), target);
}

// The nurse on line `from` of the list, then the arrow key: the line it
// reaches. `arms` is a button the choice of a line enables: off before.
inline int lineReachedByArrow(ui::FlexGrid& list, int from, Qt::Key arrow, QWidget* arms) {
    focusOn(&list);
    list.setRow(from);
    EXPECT_FALSE(arms->isEnabled()) << "before the key";
    pressKey(arrow);
    return list.Row();
}

// Letters typed with Shift held, as the window system sends them: Shift's
// own key press first, then each letter with Shift down.
inline void typeWithShift(const QString& letters) {
    for (const QChar letter : letters) pressKey(Qt::Key(letter.toUpper().unicode()), Qt::ShiftModifier);
}

// A modifier key (Shift, Ctrl, Alt, Caps Lock) pressed and let go alone where the focus is.
inline void pressAlone(Qt::Key modifier) {
    if (QWidget* focused = QApplication::focusWidget()) {
        QTest::keyPress(focused, modifier);
        if (QWidget* still = QApplication::focusWidget()) QTest::keyRelease(still, modifier);
    }
}

// The modifier keys that type nothing by themselves.
inline const Qt::Key kModifierKeys[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_CapsLock};

// The nurse clicks the list's line `row`, on its first shown cell.
inline void clickLine(ui::FlexGrid& list, int row) {
    int col = list.FixedCols();
    while (col < list.Cols() - 1 && list.isColumnHidden(col)) ++col;
    const QModelIndex cell = list.grid().index(row - list.FixedRows(), col);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(cell).center());
}
