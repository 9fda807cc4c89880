// The return window shown and driven at the keyboard: Enter on the Code cell,
// the pick, the quantity typed and Enter, the focus moving as the nurse sees it.
#include "returns_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

TEST_F(ReturnsTest, ASupplyReturnedAtTheKeyboard) {
    open(true);
    window->show();
    QApplication::setActiveWindow(window);
    window->flexMSEntry->setFocus();
    QCoreApplication::processEvents();
    {
        ui::Script lists{pickIssued("CS01", "List of Issued Supplies")};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(lists.allShown());
    }
    ASSERT_EQ(QApplication::focusWidget(), window->txtEntry);
    EXPECT_EQ(window->flexMSEntry->Col(), 4);
    QTest::keyClick(window->txtEntry, Qt::Key_A);  // refused on the quantity
    QTest::keyClick(window->txtEntry, Qt::Key_2);
    QTest::keyClick(window->txtEntry, Qt::Key_Return);
    EXPECT_EQ(cell(1, 4), "2");
    EXPECT_EQ(cell(1, 6), "150.00");
    EXPECT_EQ(window->flexMSEntry->Row(), 2);
    EXPECT_EQ(window->flexMSEntry->Col(), 1);
    EXPECT_TRUE(window->cmdPrintSave->isEnabled());
}
