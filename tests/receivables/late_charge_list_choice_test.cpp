// The list of late charges is read again after a cancel and on request: the
// line the nurse clicked stays the current one of the same patient's list.
#include "charge_confirmation.h"
#include "keyboard.h"
#include "receivable_fixture.h"
#include "workspace_front.h"

#include "shared/dialogs/transaction_validation.h"

#include <QPushButton>
#include <QTest>

namespace {

class LateChargeListTest : public ReceivableTest {
protected:
    // Three slips of one service for A0001, of quantities 1, 2 and 3.
    void postThreeSlips() {
        hospital.insert("STATION..tbNurseUserRights",
                        {{"EmployeeID", "N0200"}, {"EmployeeRights", "|13|22"}});
        choose("A0001");
        for (const char* quantity : {"1", "2", "3"}) {
            enter("SU");
            enter("SU01");
            enter(quantity);
            enter(cell(window->mshflexEntry->Row(), frmRecievable::kAmount));
            ui::Script boxes{confirmation(), validatedAs("N0101")};
            window->Command1_Click(0);
            ASSERT_TRUE(boxes.allShown());
        }
    }
    static ui::Script::Entry cancelValidatedAs(const QString& user) {
        return ui::Script::dialog("frmTransaction_UserValidation", [user](QDialog&) {
            ValidatedUserID = user;
            ValidationRemarks = QStringLiteral("WRONG PATIENT");
            return int(QDialog::Accepted);
        });
    }
};

}  // namespace

TEST_F(LateChargeListTest, TheLateChargeClickedStaysCurrentThroughAReread) {
    ASSERT_NO_FATAL_FAILURE(postThreeSlips());
    window->show();
    QCoreApplication::processEvents();
    ui::FlexGrid& list = *window->mshflexList;
    ASSERT_EQ(list.TextMatrix(2, 4).toDouble(), 2.0);
    const QModelIndex second = list.grid().index(2 - list.FixedRows(), 3);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(second).center());
    ASSERT_TRUE(window->cmdOption[1]->isEnabled());
    {
        ui::Script boxes{
            {"Are you sure you want to Cancel this Charge?", ui::vbYesNo + ui::vbQuestion, "", ui::vbYes},
            cancelValidatedAs("N0200")};
        window->cmdOption[1]->click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "ItemID = 'SU01' AND Quantity < 0"), 1);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "ItemID = 'SU01' AND Quantity = -2"), 1);
    // Read again after the cancel and on request, the chosen line stays current.
    EXPECT_EQ(list.Row(), 2);
    window->Command1[5]->click();
    EXPECT_EQ(list.Row(), 2);
    EXPECT_EQ(list.TextMatrix(list.Row(), 4).toDouble(), 2.0);
}

// "Use the Arrow Keys to choose and then press the Enter Key": the line
// reached by Down is chosen as a click chooses it, and Enter cancels it.
TEST_F(LateChargeListTest, TheArrowKeysChooseALateChargeAndEnterCancelsIt) {
    ASSERT_NO_FATAL_FAILURE(postThreeSlips());
    ui::FlexGrid& list = *window->mshflexList;
    ASSERT_EQ(lineReachedByArrow(list, 1, Qt::Key_Down, window->cmdOption[1]), 2);
    ASSERT_EQ(list.TextMatrix(2, 4).toDouble(), 2.0);
    EXPECT_TRUE(window->cmdOption[1]->isEnabled());
    {
        ui::Script boxes{chargeCancelQuestion(), cancelValidatedAs("N0200")};
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "ItemID = 'SU01' AND Quantity < 0"), 1);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "ItemID = 'SU01' AND Quantity = -2"), 1);
}

// Read again on request, the late charge chosen by the keys stays current but
// is no longer chosen: Enter asks nothing and cancels nothing until Down
// chooses a line again.
TEST_F(LateChargeListTest, AReadOfTheListEndsTheChoiceOfALateCharge) {
    ASSERT_NO_FATAL_FAILURE(postThreeSlips());
    ui::FlexGrid& list = *window->mshflexList;
    ASSERT_EQ(lineReachedByArrow(list, 1, Qt::Key_Down, window->cmdOption[1]), 2);
    window->Command1[5]->click();
    ASSERT_EQ(list.Row(), 2);
    ASSERT_NO_FATAL_FAILURE(tabInto(&list));
    {
        ui::Script none;
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "ItemID = 'SU01' AND Quantity < 0"), 0);
    pressKey(Qt::Key_Down);
    ASSERT_EQ(list.Row(), 3);
    const QString quantity = QString::number(list.TextMatrix(3, 4).toDouble());
    {
        ui::Script boxes{chargeCancelQuestion(), cancelValidatedAs("N0200")};
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "ItemID = 'SU01' AND Quantity < 0"), 1);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "ItemID = 'SU01' AND Quantity = -" + quantity), 1);
}

// The late charge chosen by the arrows is chosen no more once the window went
// behind another and came to the front again, whichever way it came back:
// Enter asks nothing until the nurse chooses a line again.
TEST_F(LateChargeListTest, ComingBackToTheFrontEndsTheChoiceOfALateCharge) {
    ASSERT_NO_FATAL_FAILURE(postThreeSlips());
    Workspace workspace;
    ASSERT_NO_FATAL_FAILURE(workspace.open(window));
    ui::FlexGrid& list = *window->mshflexList;
    for (const BackToFront way : kWaysBackToFront) {
        SCOPED_TRACE(nameOf(way));
        ASSERT_NO_FATAL_FAILURE(focusOn(&list));
        list.setRow(1);
        pressKey(Qt::Key_Down);
        ASSERT_EQ(list.Row(), 2);
        ASSERT_NO_FATAL_FAILURE(workspace.sendBackAndBringFront(window, way));
        ASSERT_NO_FATAL_FAILURE(focusOn(&list));
        ASSERT_EQ(list.Row(), 2);
        ui::Script none;
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "ItemID = 'SU01' AND Quantity < 0"), 0);
}

// Back in front, the late charge clicked before stays highlighted but is no
// longer chosen: Re-print ChargeSlip and Cancel Charges wait for a new
// choice, as Enter does, and a click chooses again.
TEST_F(LateChargeListTest, ComingBackToTheFrontLeavesTheLateChargeButtonsWaitingForAChoice) {
    ASSERT_NO_FATAL_FAILURE(postThreeSlips());
    Workspace workspace;
    ASSERT_NO_FATAL_FAILURE(workspace.open(window));
    ui::FlexGrid& list = *window->mshflexList;
    for (const BackToFront way : kWaysBackToFront) {
        SCOPED_TRACE(nameOf(way));
        clickLine(list, 2);
        ASSERT_TRUE(window->cmdOption[1]->isEnabled());
        ASSERT_NO_FATAL_FAILURE(workspace.sendBackAndBringFront(window, way));
        ASSERT_EQ(list.Row(), 2);
        EXPECT_FALSE(window->cmdOption[0]->isEnabled());
        EXPECT_FALSE(window->cmdOption[1]->isEnabled());
        ui::Script none;
        window->cmdOption[1]->click();
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "ItemID = 'SU01' AND Quantity < 0"), 0);
    clickLine(list, 2);
    EXPECT_TRUE(window->cmdOption[1]->isEnabled());
}
