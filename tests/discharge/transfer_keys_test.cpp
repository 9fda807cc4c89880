// The room-transfer window at the keyboard alone: the keys leave an empty
// room box, the rooms' picker opens by Enter, each button is pressed by its
// letter, and Escape leaves as Cancel does.
#include "access_keys.h"
#include "discharge_menu_fixture.h"
#include "keyboard.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace {

ui::Script::Entry roomsPicker() {
    return ui::Script::dialog("RoomSearchWindow", [](QDialog&) { return int(QDialog::Rejected); });
}

}  // namespace

TEST_F(DischargeMenuTest, TabLeavesAnEmptyRoomBoxBothWaysAndEnterOpensTheRoomsPicker) {
    frmDischargeMenu& w = menu();
    ASSERT_NO_FATAL_FAILURE(focusOn(w.txtNewRoom));
    {
        ui::Script nothing;  // no picker, no message
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.dtpTimeTransfer) << "Tab moves on from the empty box";
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), w.txtNewRoom);
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_NE(QApplication::focusWidget(), w.txtNewRoom) << "Shift+Tab moves back from the empty box";
        EXPECT_TRUE(nothing.allShown());
    }
    w.txtNewRoom->setFocus(Qt::OtherFocusReason);
    {
        ui::Script picker{roomsPicker()};
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(picker.allShown()) << "Enter in the empty box offers the rooms";
    }
    EXPECT_EQ(QApplication::focusWidget(), w.txtNewRoom) << "no room picked, no room to leave for";

    // A room typed is still validated as the box is left.
    QTest::keyClicks(w.txtNewRoom, "302");
    {
        ui::Script nothing;
        pressKey(Qt::Key_Tab);
        EXPECT_TRUE(nothing.allShown());
    }
    EXPECT_EQ(w.txtNewStation->text(), "TOLM - 3RD FLOOR WEST WING");
    EXPECT_EQ(QApplication::focusWidget(), w.dtpTimeTransfer);
}

TEST_F(DischargeMenuTest, EachButtonHasItsOwnLetterAndEscapeLeavesAsCancelDoes) {
    frmDischargeMenu& w = menu();
    ASSERT_NO_FATAL_FAILURE(focusOn(w.txtNewRoom));
    EXPECT_EQ(accessKeyClashes(&w), QStringList());
    for (QPushButton* button : w.cmdTransfer)
        EXPECT_FALSE(accessKeyOf(button->text()).isNull()) << button->text().toStdString();

    {
        ui::Script blank{{"Can't Save a Blank New Room", ui::vbOKOnly, ""}};
        pressAccessKey(Qt::Key_S);
        EXPECT_TRUE(blank.allShown()) << "Alt+S is Save New Room";
    }
    QTest::keyClicks(w.txtNewRoom, "302");
    pressAccessKey(Qt::Key_C);
    EXPECT_FALSE(ui::isLoaded<frmDischargeMenu>()) << "Alt+C is Cancel";

    frmDischargeMenu& again = menu();
    ASSERT_NO_FATAL_FAILURE(focusOn(again.txtNewRoom));
    QTest::keyClicks(again.txtNewRoom, "302");
    {
        ui::Script nothing;
        pressKey(Qt::Key_Escape);
        EXPECT_TRUE(nothing.allShown()) << "leaving validates nothing";
    }
    EXPECT_FALSE(ui::isLoaded<frmDischargeMenu>()) << "Escape leaves the window";
    EXPECT_EQ(roomOf("A0001"), "301");
    EXPECT_TRUE(ui::isLoaded<frmFinal>());
}
