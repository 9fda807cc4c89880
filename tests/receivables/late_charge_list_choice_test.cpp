// The list of late charges is read again after a cancel and on request: the
// line the nurse clicked stays the current one of the same patient's list.
#include "receivable_fixture.h"

#include "shared/dialogs/transaction_validation.h"

#include <QPushButton>
#include <QTest>

TEST_F(ReceivableTest, TheLateChargeClickedStaysCurrentThroughAReread) {
    hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0200"}, {"EmployeeRights", "|13|22"}});
    choose("A0001");
    // A service is charged once a slip: three slips of it.
    for (const char* quantity : {"1", "2", "3"}) {
        enter("SU");
        enter("SU01");
        enter(quantity);
        enter(cell(window->mshflexEntry->Row(), frmRecievable::kAmount));
        ui::Script boxes{confirmation(), validatedAs("N0101")};
        window->Command1_Click(0);
        ASSERT_TRUE(boxes.allShown());
    }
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
            ui::Script::dialog("frmTransaction_UserValidation", [](QDialog&) {
                ValidatedUserID = QStringLiteral("N0200");
                ValidationRemarks = QStringLiteral("WRONG PATIENT");
                return int(QDialog::Accepted);
            })};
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
