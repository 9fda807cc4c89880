// The main window's lock-key panels show the keyboard's state, never a guess
// from the letters a box has already made capitals.
#include "shell/status_bar.h"
#include "platform/ui/key_filters.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

TEST(StatusBarTest, CapitalsMadeByABoxDoNotLightCapsLock) {
    shell::StatusBar bar;
    QWidget window;
    auto* box = new QLineEdit(&window);
    ui::upperCaseKeys(box);
    (new QVBoxLayout(&window))->addWidget(box);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);

    QTest::keyClicks(box, "nurse");
    EXPECT_EQ(box->text(), "NURSE");
    EXPECT_FALSE(bar.capsLock());
    EXPECT_FALSE(bar.Panels(shell::StatusBar::CapsLock)->isEnabled());

    // Where the window system cannot be asked (here), the lock key itself still turns the panel.
    QTest::keyClick(box, Qt::Key_CapsLock);
    EXPECT_TRUE(bar.capsLock());
    QTest::keyClicks(box, "a");
    EXPECT_TRUE(bar.capsLock());
}
