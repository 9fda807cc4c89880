// A return on the demo hospital as a nurse meets it: what the pharmacy issued
// is on the patient's bill, so sending part of it back leaves the bill with
// what is still kept, never below nothing.
#include "pending_request_choice.h"
#include "returns_fixture.h"

#include "localdb/demo/demo_hospital.h"
#include "platform/db/sqlite/sqlite_backend.h"
#include "returns/frm_pending_returned_items.h"

#include <QPushButton>

class ReturnOnTheDemo : public ReturnsTest {
protected:
    void seedRows() override {
        localdb::seedDemoHospital(static_cast<db::SqliteBackend&>(connection().backend()).handle(),
                                  kServerNow);
        // The station's parameters as the demo's start-up reads them.
        clsParameters::instance().LoadParameters();
    }
    double bill(const QString& idNum, const QString& where = QStringLiteral("1 = 1")) {
        return hospital
            .value("BILLING..tbBillDailyBill", "isnull(sum(Amount), 0)",
                   "IDNum = '" + idNum + "' AND " + where)
            .toDouble();
    }
    RenderedViewer viewer;
};

// The slip of the measured fault: two of its six tablets back.
TEST_F(ReturnOnTheDemo, AReturnTakesBackOnlyWhatTheIssueBilled) {
    const QString idNum =
        hospital.value("INVENTORY..tbInvStockCard", "IdNum", "Refnum = 'PSR700083'").toString();
    ASSERT_FALSE(idNum.isEmpty());
    EXPECT_EQ(bill(idNum, "Refnum = 'PSR700083' AND ItemID = 'PH0001'"), 30);
    const double item = bill(idNum, "ItemID = 'PH0001'"), whole = bill(idNum);

    open(false, idNum);
    pickOn(1, "PH0001");
    returnQuantity(1, "2");
    {
        // The demo hospital asks a supervisor to approve a return.
        ui::Script boxes{validatedAs("N0101"),
                         ui::Script::dialog("frmSupervisorAccessCode",
                                            [](QDialog&) {
                                                SupervisorID = QStringLiteral("N0101");
                                                return int(QDialog::Accepted);
                                            }),
                         viewer.entry("frmReportMedicationsheet")};
        window->cmdPrintSave_Click();
        ASSERT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(bill(idNum, "Amount < 0"), -10);
    EXPECT_EQ(bill(idNum, "ItemID = 'PH0001'"), item - 10);
    EXPECT_EQ(bill(idNum), whole - 10);
    EXPECT_GE(bill(idNum, "ItemID = 'PH0001'"), 20);
}

// The supplies' return request the pharmacy has not yet taken in: the nurse
// finds it behind "&Pending Requests" of the patient it was posted for, on a
// slip and item the window itself lists as issued (and holds back while the
// request waits), and revokes it, which lets the item be returned again.
TEST_F(ReturnOnTheDemo, ThePendingReturnRequestIsListedAndRevoked) {
    const QString request = "ChargeSlip = 'CS900001' AND ItemID = 'CS0002' AND CreditMemo = '500000'";
    const QString idNum = hospital.value("INVENTORY..TBPHARMACOMMUNICATION", "IDNum", request).toString();
    ASSERT_FALSE(idNum.isEmpty());

    open(true, idNum);
    EXPECT_FALSE(window->cmdRevoke->isHidden());
    {
        window->flexMSEntry->setRow(1);
        window->flexMSEntry->setCol(returns::kCode);
        window->flexMSEntry_EnterCell();
        ui::Script boxes{pickIssued("CS0002"),
                         {"A return of this item on charge slip CS900001 is still pending.",
                          ui::vbInformation, "Notification"}};
        window->txtEntry_KeyPress(13);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(cell(1, returns::kChargeSlip), "");

    const auto pendingRows = [](frmPendingReturnedItems& list) {
        QStringList rows;
        for (int row = 1; row < list.grdPending->Rows(); ++row)
            rows << QStringList{list.grdPending->TextMatrix(row, 2), list.grdPending->TextMatrix(row, 3),
                                list.grdPending->TextMatrix(row, 7), list.grdPending->TextMatrix(row, 8)}
                        .join(' ');
        return rows;
    };
    {
        ui::Script boxes{ui::Script::dialog("frmPendingReturnedItems", [&](QDialog& dialog) {
            auto& list = static_cast<frmPendingReturnedItems&>(dialog);
            EXPECT_EQ(pendingRows(list), QStringList{"CS900001 CS0002 PENDING 500000"});
            ui::Script revoke{
                validatedAs("N0101", "PATIENT STILL USING"),
                {"You have successfully revoked SYRINGE 5CC .", ui::vbInformation, "Notification"}};
            chooseRequest(list, 1);
            list.cmdRevoke_Click();
            EXPECT_TRUE(revoke.allShown());
            EXPECT_EQ(pendingRows(list), QStringList{"CS900001 CS0002 REVOKED 500000"});
            return int(QDialog::Accepted);
        })};
        window->cmdRevoke_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(hospital.value("INVENTORY..TBPHARMACOMMUNICATION", "RecordStatus", request).toString(), "R");
    window->ClearLines();
    pickOn(1, "CS0002");
    EXPECT_EQ(cell(1, returns::kChargeSlip), "CS900001");
}
