#include "charge_fixture.h"

#include "charges/charge_windows.h"
#include "shared/settings.h"

#include <QLabel>
#include <QTreeWidget>

class ChargeEntryTest : public ChargeTest {};

TEST_F(ChargeEntryTest, AFreshWindowWaitsOnTheFirstDepartmentCell) {
    EXPECT_EQ(window->windowTitle(), "POST CHARGES");
    EXPECT_EQ(window->mshflexEntry->Cols(), 19);
    EXPECT_EQ(cell(1, 0), " 1");
    EXPECT_EQ(grid().message(), "Type the Charging Code..(See Department Codes for the list)");
    EXPECT_EQ(window->mshflexEntry->ColWidth(frmCharge::kUnitPrice), 0);  // prices hidden
    EXPECT_FALSE(window->mshflexList->isEnabled());
    EXPECT_TRUE(window->txtMessage->isVisibleTo(window));
}

TEST_F(ChargeEntryTest, RefusalsOfALine) {
    {
        ui::Script boxes{{"Department code does not exist.", ui::vbInformation, "Notification"}};
        enter("ZZ");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, frmCharge::kDepartment), "ZZ");
        EXPECT_EQ(window->mshflexEntry->Col(), frmCharge::kDepartment);
    }
    enter("NU");
    enter("NU01");
    {
        ui::Script boxes{{"Quantity should be greater than zero(0).", ui::vbInformation, "Notification"}};
        enter("0");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, frmCharge::kQuantity), "1");
    }
    enter("2");
    {
        // The same service twice under one department is refused.
        ui::Script boxes{{"Can't charge the same service.", ui::vbInformation, "Notification"}};
        enter("NU");
        enter("NU01");
        EXPECT_TRUE(boxes.allShown());
    }
}

// A quantity the bill cannot hold, typed or pasted, is refused where it is
// entered; the line keeps the quantity and amount it had.
TEST_F(ChargeEntryTest, AQuantityTheBillCannotHoldIsRefusedAtEntry) {
    enter("NU");
    enter("NU01");
    for (const char* typed : {"1e3", "1/2", "3/0", "1..5", "1000000000000", "1.555"}) {
        SCOPED_TRACE(typed);
        ui::Script boxes{
            {"Please type the quantity as one number of up to ten digits and two decimal places, "
             "like 2 or 1.5.",
             ui::vbInformation, "Notification"}};
        enter(typed);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, frmCharge::kQuantity), "1");
        EXPECT_EQ(window->mshflexEntry->Col(), frmCharge::kQuantity);
    }
    enter("2.5");
    EXPECT_EQ(cell(1, frmCharge::kQuantity), "2.5");
    EXPECT_EQ(cell(1, frmCharge::kAmount), "375");
}

TEST_F(ChargeEntryTest, TheStockCheckReadsTheRowsOwnItem) {
    AllowZeroOnHand = true;
    hospital.insert("INVENTORY..tbInvMaster",
                    {{"ItemID", "1002"}, {"ItemName", "AMOXICILLIN"}, {"UnitPrice", 8}});
    hospital.insert("INVENTORY..tbInvOnHand", {{"ItemID", "1002"}, {"LocationID", "PH1"}, {"OnHand", 100}});
    typeLine("PH", "1001", "2");
    typeLine("PH", "1002", "50");
    // Back on the first line, the item looked up last (100 in stock) does not count.
    grid().setRow(1);
    grid().setCol(frmCharge::kQuantity);
    ui::Script boxes{{"Stock is not enough for the quantity entered. Remaining stock is: 10",
                      ui::vbInformation, "Notification"}};
    enter("20");
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(cell(1, frmCharge::kQuantity), "");
}

TEST_F(ChargeEntryTest, ATypedUnitPriceIsNeverBelowTheListPrice) {
    IsShowAmount = true;
    EntryEditMode = true;
    enter("NU");
    enter("NU01");
    enter("2");
    ASSERT_EQ(window->mshflexEntry->Col(), frmCharge::kUnitPrice);
    {
        ui::Script boxes{{"Unit Price should be greater >= 150", ui::vbOKOnly}};
        enter("120");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, frmCharge::kUnitPrice), "150");
    }
    enter("200");
    EXPECT_EQ(cell(1, frmCharge::kUnitPrice), "200");
    EXPECT_EQ(cell(1, frmCharge::kAmount), "400");
    EXPECT_EQ(window->mshflexEntry->Row(), 2);
}

TEST_F(ChargeEntryTest, TheChartOpensTheWindowWithItsDepartmentsOnce) {
    registerChargeWindows();
    chart::WindowHandOver handOver;
    handOver.departments = {{"NU", "NURSING SERVICES"}};
    handOver.headerBoxes = {{"txtId", "A0001"}};
    chart::openWindow(chart::ChartWindow::Charge, handOver);
    chart::openWindow(chart::ChartWindow::Charge, handOver);
    EXPECT_EQ(ui::forms().get<frmCharge>(), window);
    EXPECT_EQ(window->lvwDepartments->topLevelItemCount(), 1);
    chart::setWindowOpener(chart::ChartWindow::Charge, {});
}
