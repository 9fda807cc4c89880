// The program's main window with its workspace, as the station has it, a
// second window open in it beside the one tested, and the ways a nurse sends
// the tested window behind and brings it to the front again.
#pragma once

#include "keyboard.h"

#include "platform/ui/workspace.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTest>

enum class BackToFront {
    FromAnotherWindow,  // another of the desktop's windows, then the main window again
    CtrlTab,            // the workspace's next-window key, from the other window open in it
    ClickInside,        // a click on its frame, from the other window open in it
};

inline const char* nameOf(BackToFront way) {
    switch (way) {
        case BackToFront::FromAnotherWindow:
            return "from another window";
        case BackToFront::CtrlTab:
            return "by Ctrl+Tab";
        case BackToFront::ClickInside:
            return "by a click inside the main window";
    }
    return "";
}

inline const BackToFront kWaysBackToFront[] = {BackToFront::FromAnotherWindow, BackToFront::CtrlTab,
                                               BackToFront::ClickInside};

class Workspace {
public:
    Workspace() {
        main.setCentralWidget(area = new QMdiArea);
        main.resize(1400, 900);
        main.show();
        other = new QLineEdit;
        other->setObjectName(QStringLiteral("otherWindow"));
    }

    // Opens the window in the workspace beside the other one, both shown whole side by side.
    void open(QWidget* window) {
        ui::showInWorkspace(other, area);
        ui::showInWorkspace(window, area);
        for (QMdiSubWindow* frame : area->subWindowList()) frame->showNormal();
        area->tileSubWindows();
        area->setActiveSubWindow(frameOf(window));
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    static QMdiSubWindow* frameOf(QWidget* window) {
        return qobject_cast<QMdiSubWindow*>(window->parentWidget());
    }

    void sendBackAndBringFront(QWidget* window, BackToFront way) {
        if (way == BackToFront::FromAnotherWindow) {
            QWidget elsewhere;
            elsewhere.show();
            elsewhere.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
            main.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
            return;
        }
        area->setActiveSubWindow(frameOf(other));
        other->setFocus();
        ASSERT_EQ(area->activeSubWindow(), frameOf(other));
        if (way == BackToFront::CtrlTab) {
            pressKey(Qt::Key_Tab, Qt::ControlModifier);
        } else {
            QMdiSubWindow* frame = frameOf(window);
            const int titleBar = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
            QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 3, titleBar / 2));
        }
        ASSERT_EQ(area->activeSubWindow(), frameOf(window));
    }

    QMainWindow main;
    QMdiArea* area = nullptr;
    QLineEdit* other = nullptr;  // owned by its frame once open
};
