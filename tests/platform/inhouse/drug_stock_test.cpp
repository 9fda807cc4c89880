// The drug object at a stock location: the item with that location's stock,
// and the stock card an entry and its cancel leave behind.
#include "platform/inhouse/drug_objects.h"

#include "hospital/hospital_fixture.h"
#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "renamed_columns.h"

namespace {

// Runs the drug object against a seeded hospital database and checks both what it reads and what
// it posts. SetUp stocks item 1001 at two locations and connects the object, so each test starts
// from 10 on hand at PH1. The search tests compare the fields left on the shared drug object after
// each SearchDrug call. The posting test sends an entry and then its cancel through
// AppendStockCard, and follows both in the statement log, the on-hand count and the daily bill.
class DrugStock : public HospitalTest {
protected:
    void SetUp() override {
        // The base fixture comes first because the lines below already use its connection and
        // hospital tables.
        HospitalTest::SetUp();
        user_.adoptConnection(connection(), "N0101", "NURSE", "N");
        hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "PH"}, {"LocationID", "PH1"}});
        // An entry carries only room 301, so the station TLM expected on the bill has to be found
        // through this row.
        hospital.insert("BUILD_FILE..tbCoRoom", {{"RoomID", "301"}, {"StationID", "TLM"}});
        hospital.insert("INVENTORY..tbInvMaster",
                        {{"ItemID", "1001"}, {"ItemName", "PARACETAMOL 500MG"}, {"UnitPrice", 5}});
        hospital.insert("INVENTORY..tbInvOnHand",
                        {{"ItemID", "1001"}, {"LocationID", "PH1"}, {"OnHand", 10}});
        // The inactive mark belongs to the location's row, not to the item: 1001 is inactive at
        // PH2 and active at PH1.
        hospital.insert("INVENTORY..tbInvOnHand",
                        {{"ItemID", "1001"}, {"LocationID", "PH2"}, {"OnHand", 4}, {"Inactive", true}});
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // unconnected drug object.
        ASSERT_TRUE(drug.InitConnect(connection().ConnectionString()));
    }
    // Only quantity and amount vary. An entry and its cancel therefore share the reference number
    // C500B, and their bill rows can be summed together.
    inhouse::StockCardEntry entry(double quantity, double amount) {
        inhouse::StockCardEntry e;
        e.hospNum = "H0001";
        e.idNum = "A0001";
        e.itemCode = "1001";
        e.transDate = "12/12/2026 09:30:00 AM";
        e.refNum = "C500B";
        e.quantity = quantity;
        e.amount = amount;
        e.userID = "N0101";
        e.locationID = "PH1";
        e.room = "301";
        e.source = e.issuedBy = "PH";
        return e;
    }
    inhouse::clsCurrentuser user_;
    inhouse::clsDrug drug;
};

TEST_F(DrugStock, TheItemCarriesItsLocationsStockAndMark) {
    const struct {
        const char* location;
        bool found;
        double stock;
        bool inactive;
    } cases[] = {{"PH1", true, 10, false}, {"PH2", true, 4, true}, {"CS1", false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        // The code is passed with blanks around it and must still match the stored 1001. CS1 has
        // no on-hand row, so the search there has to return false.
        ASSERT_EQ(drug.SearchDrug(" 1001 ", inhouse::StockLocation{c.location}), c.found);
        // After a failed search the fields are not compared, so the 0 and false in the CS1 row
        // only fill the table.
        if (!c.found) continue;
        EXPECT_EQ(drug.DrugName, "PARACETAMOL 500MG");
        EXPECT_EQ(drug.Invent.SellingPriceIn, db::Decimal(5));
        EXPECT_EQ(drug.Invent.StockOnHand, c.stock);
        EXPECT_EQ(drug.Status, c.inactive);
    }
}

// Both searches make the same current item: its two prices (one for both when
// the item has no out-patient price), its generic and its class; the stock
// procedure's columns are read by place, whatever the server names them.
TEST_F(DrugStock, BothSearchesGiveTheItemsPricesGenericAndClass) {
    // The two prices differ, 450 and 520, so a swap or a copy of one into the other would show.
    // Section 20 is the one the section search passes below.
    hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "1002"},
                                               {"ItemName", "ROCEPHIN"},
                                               {"Description", "1G VIAL"},
                                               {"GenericID", "G09"},
                                               {"ItemClassificationID", "I"},
                                               {"UnitPrice", 450},
                                               {"OutPatientPrice", 520},
                                               {"SectionID", "20"}});
    hospital.insert("INVENTORY..tbInvOnHand", {{"ItemID", "1002"}, {"LocationID", "PH1"}, {"OnHand", 6}});
    hospital.insert("INVENTORY..tbForGeneric", {{"GenericID", "G09"}, {"GenericName", "CEFTRIAXONE"}});
    hospital.insert("INVENTORY..tbInvClassification",
                    {{"ClassificationID", "I"}, {"Classification", "IMPORTED"}});
    RenamedResultColumns renamed("INVENTORY", "sp_Nurse_StockItem");
    // The type of the second argument picks the overload: a StockLocation searches by location, a
    // plain string by section.
    const auto search = [&](const char* code, bool atLocation) {
        return atLocation ? drug.SearchDrug(code, inhouse::StockLocation{"PH1"})
                          : drug.SearchDrug(code, "20");
    };
    // One drug object serves both passes, so the second starts with 1001's values in it and must
    // fill in 1002's again.
    for (const bool atLocation : {false, true}) {
        SCOPED_TRACE(atLocation ? "at the location" : "in the section");
        ASSERT_TRUE(search("1002", atLocation));
        EXPECT_EQ(drug.DrugCode, "1002");
        EXPECT_EQ(drug.DrugName, "ROCEPHIN");
        EXPECT_EQ(drug.Description, "1G VIAL");
        EXPECT_EQ(drug.GenericName, "CEFTRIAXONE");
        EXPECT_EQ(drug.Classification.ClassificationCode, "I");
        EXPECT_EQ(drug.Classification.Classification, "IMPORTED");
        EXPECT_EQ(drug.Invent.SellingPriceIn, db::Decimal(450));
        EXPECT_EQ(drug.Invent.SellingPriceOut, db::Decimal(520));
        EXPECT_FALSE(drug.Status);
        // An item of neither generic nor class leaves nothing of the one before.
        ASSERT_TRUE(search("1001", atLocation));
        EXPECT_EQ(drug.GenericName, "");
        EXPECT_EQ(drug.Classification.ClassificationCode, "");
        EXPECT_EQ(drug.Classification.Classification, "");
        // 1001 has only its unit price of 5, which must replace the 520 left by 1002.
        EXPECT_EQ(drug.Invent.SellingPriceOut, db::Decimal(5));
    }
}

// An entry takes the item out of its location and bills it under the
// location's department and the room's station; its cancel puts both back.
TEST_F(DrugStock, AStockCardEntryAndItsCancel) {
    // Emptying the log drops the statements sent before this point, so the check after the posting
    // can only be met by new ones.
    connection().clearStatementLog();
    // Each inside the posting's transaction, as the windows send it.
    db::atomically(connection(), [&] { drug.AppendStockCard(entry(3, 15)); });
    ASSERT_FALSE(connection().statementLog().isEmpty());
    // The whole text is compared because the arguments go by position: quantity 3, a 0, then
    // amount 15. The unset cancel mark goes as NULL.
    EXPECT_EQ(
        connection().statementLog().last(),
        "INVENTORY..sp_Nurse_AppendStockCard 'H0001','A0001','1001','12/12/2026 09:30:00 AM','C500B',3,0,15,"
        "'N0101','','','PH1','','301',1,'PH','PH',NULL,NULL,NULL,NULL,'I',NULL,NULL,NULL,0");
    // 10 on hand less the 3 issued leaves 7.
    EXPECT_EQ(hospital.value("INVENTORY..tbInvOnHand", "OnHand", "LocationID = 'PH1'").toDouble(), 7.0);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill",
                             "Refnum = 'C500B' AND RevenueID = 'PH' AND StationID = 'TLM' AND Amount = 15"),
              1);
    EXPECT_EQ(hospital.count("INVENTORY..tbInvStockCard", "Refnum = 'C500B' AND RevenueID = 'PH'"), 1);

    // A cancel is the same entry with both signs turned and a mark set; 3 at 15 becomes -3 at -15.
    inhouse::StockCardEntry cancel = entry(-3, -15);
    cancel.cancelMark = "D";
    db::atomically(connection(), [&] { drug.AppendStockCard(cancel); });
    // The mark takes the second place after the two PH values, where the first entry sent NULL.
    EXPECT_TRUE(connection().statementLog().last().contains("'PH','PH',NULL,'D',NULL"));
    // Taking out -3 brings 7 back to 10.
    EXPECT_EQ(hospital.value("INVENTORY..tbInvOnHand", "OnHand", "LocationID = 'PH1'").toDouble(), 10.0);
    // The amounts under the shared reference number must come to nothing: 15 and -15 sum to 0.
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "sum(Amount)", "Refnum = 'C500B'").toDouble(), 0.0);
}

}  // namespace
