// The road of one x-ray order past its send: pending in the request lists,
// revoked from there, then cancelled, with its direct charge taken off again.
#include "chart_orders_fixture.h"

#include "chart/tabs/request_status_page.h"

namespace {

using OrderToRevokeTest = ChartOrdersTest;

TEST_F(OrderToRevokeTest, ASentXrayIsPendingAndItsRevokeCancelsItAndItsCharge) {
    directCharging(true);
    grantRights("|1|2|10|11|12|16");
    frmFinal* chart = open("A0001", "H0001");
    {
        // Each script lives in its own block, so it answers only the boxes raised by that one
        // action.
        ui::Script boxes{remarks()};
        click(chart->lstListXray, "X001");
    }
    {
        ui::Script boxes{validation("N0101"), doctor()};
        chart->cmdSave_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    ui::FlexGrid* pending = chart->mshflexProcessed[1];
    // The description is looked up and checked for text first, because an empty one would equal an
    // empty grid cell and prove nothing.
    const QString sent =
        hospital.value("STATION..tbNurseLogBook", "Description", "ItemID = 'X001'").toString();
    ASSERT_FALSE(sent.isEmpty());
    ASSERT_EQ(pending->TextMatrix(1, 1), sent) << "what the discharge and the room transfer read";
    // Read the number now: after the revoke this row is blank, and the number is the key to the
    // log book row checked below.
    const QString requestNum = pending->TextMatrix(1, pending->Cols() - 1);
    EXPECT_GT(hospital.value("BILLING..tbBillDailyBill", "sum(Amount)", "IDNum = 'A0001'").toDecimal(),
              db::Decimal())
        << "charged directly at the send";

    // The click handler is given only the grid's index, so the row to revoke must be selected
    // beforehand.
    pending->setRow(1);
    {
        ui::Script boxes{
            {"Are you sure you want to Cancel this request?", ui::vbYesNo + ui::vbQuestion, "", ui::vbYes},
            validation("N0101")};
        chart->mshflexProcessed_DblClick(1);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(chart->mshflexProcessed[1]->TextMatrix(1, 1), "");
    EXPECT_EQ(chart->mshflexProcessed[2]->TextMatrix(1, 1), sent);
    EXPECT_EQ(hospital
                  .value("STATION..tbNurseLogBook", "RecordStatus",
                         QStringLiteral("RequestNum = '%1'").arg(requestNum))
                  .toString(),
              "R");
    // This compares the net of the patient's bill rows, not their count, so an offsetting entry
    // also satisfies it.
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "sum(Amount)", "IDNum = 'A0001'").toDecimal(),
              db::Decimal());
}

}  // namespace
