// The ways back from a discharge window's entry tab to its list, tab 0: the
// mouse on the tab, and the keys a nurse uses for the same.
#pragma once

#include "keyboard.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <vector>

struct BackToList {
    const char* name;
    // Goes back from the entry tab; `box` is a box of the entry tab.
    std::function<void(QTabWidget& tabs, QWidget* box)> go;
};

inline std::vector<BackToList> waysBackToList() {
    const auto keyFrom = [](bool onTabBar, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [=](QTabWidget& tabs, QWidget* box) {
            ASSERT_NO_FATAL_FAILURE(focusOn(onTabBar ? static_cast<QWidget*>(tabs.tabBar()) : box));
            pressKey(key, modifiers);
        };
    };
    return {{"a click on the tab",
             [](QTabWidget& tabs, QWidget*) {
                 tabs.window()->show();
                 QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(0).center());
             }},
            {"Ctrl+Tab", keyFrom(false, Qt::Key_Tab, Qt::ControlModifier)},
            {"Ctrl+Shift+Tab", keyFrom(false, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier)},
            {"Left on the tab bar", keyFrom(true, Qt::Key_Left, Qt::NoModifier)}};
}
