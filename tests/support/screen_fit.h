// The nurse's screen is 1280 by 800: a window opens centred on it, and a
// search or a load must leave its buttons on it.
#pragma once

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>

constexpr int kNurseScreenWidth = 1280;
constexpr int kNurseScreenHeight = 800;

// Shows the window where it opens on the nurse's screen, active.
inline void ShowCentredOnNurseScreen(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
    const QSize size = window.frameGeometry().size();
    window.move((kNurseScreenWidth - size.width()) / 2, (kNurseScreenHeight - size.height()) / 2);
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window);
}

// The bottom edge of a control on the screen, after the layout has settled.
inline int BottomOnScreen(const QWidget& control) {
    QCoreApplication::processEvents();
    return control.mapToGlobal(QPoint(0, control.height())).y();
}
