#include "station_fixture.h"
#include "unreadable_read.h"

#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "shared/charge_lookups.h"

#include <QLabel>

class ChargeLookupsTest : public StationTest {
protected:
    void TearDown() override {
        connection().execute("DELETE FROM STATION..tbNurseSetup");
        clsParameters::instance().LoadParameters();
        StationTest::TearDown();
    }

    void setFifteenCharacterSlips(bool on) {
        connection().execute("DELETE FROM STATION..tbNurseSetup");
        hospital.insert("STATION..tbNurseSetup",
                        {{"Field", "FifteenCSlipFormat"}, {"value", on ? "1" : "0"}, {"status", "1"}});
        clsParameters::instance().LoadParameters();
    }
};

TEST_F(ChargeLookupsTest, RefNumUnionLooksAtCashAssessmentsOnlyWithFifteenCharacterSlips) {
    setFifteenCharacterSlips(false);
    connection().clearStatementLog();
    EXPECT_FALSE(Check_RefNumUsed(QStringLiteral(" 0001234 ")));
    EXPECT_EQ(sent().last(),
              "Select Refnum From BILLING..tbBillDailyBill Where Refnum = '0001234' Union All "
              " Select Refnum From BILLING..tbBillOPDailyOut Where Refnum = '0001234' Union All "
              " Select Refnum From BILLING..tbBillOPDailyOut Where ChargeSlip = '0001234' Union All "
              " Select Refnum From INVENTORY..tbInvStockcard Where Refnum = '0001234'");
    hospital.insert("BILLING..tbCashAssessment", {{"Refnum", "0001234"}});
    EXPECT_FALSE(Check_RefNumUsed(QStringLiteral("0001234")));

    setFifteenCharacterSlips(true);
    connection().clearStatementLog();
    EXPECT_TRUE(Check_RefNumUsed(QStringLiteral("0001234")));
    EXPECT_EQ(sent().last(),
              "Select Refnum From BILLING..tbBillDailyBill Where Refnum = '0001234' Union All "
              " Select Refnum From BILLING..tbBillOPDailyOut Where Refnum = '0001234' Union All "
              " Select Refnum From BILLING..tbCashAssessment Where Refnum = '0001234' Union All "
              " Select Refnum From BILLING..tbBillOPDailyOut Where ChargeSlip = '0001234' Union All "
              " Select Refnum From INVENTORY..tbInvStockcard Where Refnum = '0001234'");
}

TEST_F(ChargeLookupsTest, RefNumIsTakenByAnyOneOfItsUses) {
    const struct {
        const char* table;
        const char* column;
    } uses[] = {{"BILLING..tbBillDailyBill", "Refnum"},
                {"BILLING..tbBillOPDailyOut", "Refnum"},
                {"BILLING..tbBillOPDailyOut", "ChargeSlip"},
                {"INVENTORY..tbInvStockCard", "Refnum"}};
    for (bool fifteen : {false, true}) {
        setFifteenCharacterSlips(fifteen);
        for (const auto& use : uses) {
            EXPECT_FALSE(Check_RefNumUsed(QStringLiteral("S-77"))) << use.table << " " << use.column;
            hospital.insert(QString::fromLatin1(use.table), {{QString::fromLatin1(use.column), "S-77"}});
            EXPECT_TRUE(Check_RefNumUsed(QStringLiteral("S-77"))) << use.table << " " << use.column;
            connection().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(use.table));
        }
    }
}

TEST_F(ChargeLookupsTest, ItemPostedTodayAsksAndAbandonsOnlyOnNo) {
    {
        ui::Script noBox;
        EXPECT_FALSE(Check_ItemPostedToday("A0001", "SU001", "SU"));
    }
    hospital.insert("BILLING..tbBillDailyBill", {{"IDNum", "A0001"},
                                                 {"ItemID", "SU001"},
                                                 {"RevenueID", "SU"},
                                                 {"Quantity", 1},
                                                 {"TransDate", kServerNow.addSecs(-3600)}});
    const QString question = QStringLiteral(
        "This Item has been POSTED TODAY AT 12/12/2026 8:30:00 AM! Do you wish to REPEAT it ?");
    for (const auto& [answer, abandoned] : {std::pair{ui::vbYes, false}, {ui::vbNo, true}}) {
        ui::Script boxes{{question, ui::vbYesNo + ui::vbCritical, QStringLiteral("Message "), answer}};
        EXPECT_EQ(Check_ItemPostedToday(" A0001 ", "SU001 ", "SU"), abandoned) << answer;
        EXPECT_TRUE(boxes.allShown());
    }
    // Yesterday's posting is not today's.
    connection().execute("UPDATE BILLING..tbBillDailyBill SET TransDate = dateadd(day, -1, TransDate)");
    ui::Script noBox;
    EXPECT_FALSE(Check_ItemPostedToday("A0001", "SU001", "SU"));
}

TEST_F(ChargeLookupsTest, ICChargeLooksForTheExactDepartmentInTheDataRows) {
    const struct {
        QStringList departments;
        bool found;
    } cases[] = {
        {{}, false},             // the header row alone
        {{"SU", "OX"}, false},   // other departments
        {{"SU", " IC "}, true},  // trimmed
        {{"ic"}, false},         // case counts
        {{"IC"}, true},          // the only row
        {{"ICU"}, false},        // a whole-code match
    };
    for (const auto& c : cases) {
        ui::FlexGrid grid;
        grid.setCols(5);
        grid.setRows(int(c.departments.size()) + 1);
        grid.setTextMatrix(0, 1, QStringLiteral("IC"));  // a header never counts
        for (int row = 0; row < c.departments.size(); ++row)
            grid.setTextMatrix(row + 1, 1, c.departments[row]);
        EXPECT_EQ(Check_ICCharge(grid), c.found) << c.departments.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(ChargeLookupsTest, PackageRateReadsClassesAToEInVbNumberText) {
    hospital.insert("INVENTORY..tbInvPackage", {{"packageid", "PK01P"},
                                                {"RateA", db::Decimal(1500)},
                                                {"RateB", db::Decimal::fromUnits(2505000)},
                                                {"RateC", db::Decimal(0)},
                                                {"RateD", db::Decimal(900)},
                                                {"RateE", db::Decimal(800)}});
    const struct {
        const char* package;
        const char* rateClass;
        const char* rate;
    } cases[] = {{"PK01P", "A", " 1500"}, {"PK01P", " B ", " 250.5"}, {"PK01P", "C", " 0"},
                 {"PK01P", "D", " 900"},  {"PK01P", "E", " 800"},     {"PK01P", "F", ""},
                 {"PK01P", "H", ""},      {"PK01P", "a", ""},         {"NOSUCH", "A", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Get_PackageRate(c.package, c.rateClass), c.rate) << c.package << " " << c.rateClass;
}

TEST_F(ChargeLookupsTest, DoctorsFeeNeedsAnActiveRowWithAnAmount) {
    EXPECT_EQ(Get_DoctorRate("D001", "A"), db::Decimal(0));
    EXPECT_FALSE(Check_DoctorHasRate("D001"));
    hospital.insert(
        "BUILD_FILE..tbCoDoctorBill",
        {{"DoctorID", "D001"}, {"RoomClassID", "A"}, {"Amount", db::Decimal(1200)}, {"Status", 1}});
    hospital.insert(
        "BUILD_FILE..tbCoDoctorBill",
        {{"DoctorID", "D001"}, {"RoomClassID", "B"}, {"Amount", db::Decimal(900)}, {"Status", 0}});
    EXPECT_EQ(Get_DoctorRate(" D001 ", " A "), db::Decimal(1200));
    EXPECT_EQ(Get_DoctorRate("D001", "B"), db::Decimal(0));
    EXPECT_TRUE(Check_DoctorHasRate(" D001"));
    connection().execute("UPDATE BUILD_FILE..tbCoDoctorBill SET Amount = 0 WHERE RoomClassID = 'A'");
    EXPECT_FALSE(Check_DoctorHasRate("D001"));
}

TEST_F(ChargeLookupsTest, ColumnLookupsAnswerTheirDefaultWithoutARow) {
    EXPECT_EQ(Get_ARCode("SU", "ICU", "1"), "");
    EXPECT_EQ(Get_RoomClass("301"), "");
    EXPECT_EQ(Get_OPDRateType("000001B"), "");
    EXPECT_EQ(Get_InventoryType("PH"), "");

    hospital.insert("STATION..tbNurseARCodes",
                    {{"RevenueID", "SU"}, {"Unit", "ICU"}, {"Kind", "1"}, {"ARCode", "AR-SU1"}});
    hospital.insert("STATION..tbNurseARCodes", {{"RevenueID", "OX"}, {"Unit", "ICU"}, {"Kind", "1"}});
    hospital.insert("BUILD_FILE..tbCoRoom", {{"RoomID", "301"}, {"RoomClassID", "C"}});
    hospital.insert("PATIENT_DATA..tbOutPatient", {{"IDNum", "000001B"}, {"RateType", "B"}});
    hospital.insert("INVENTORY..tbInvLocation", {{"LocationID", "PH"}, {"InventoryType", "C"}});
    hospital.insert("INVENTORY..tbInvLocation", {{"LocationID", "CS"}});
    EXPECT_EQ(Get_ARCode(" SU ", " ICU ", " 1 "), "AR-SU1");
    EXPECT_EQ(Get_ARCode("OX", "ICU", "1"), "");  // a NULL code reads as ""
    EXPECT_EQ(Get_RoomClass(" 301 "), "C");
    EXPECT_EQ(Get_OPDRateType("000001B "), "B");
    EXPECT_EQ(Get_InventoryType(" PH"), "C");
    EXPECT_EQ(Get_InventoryType("CS"), "");
}

TEST_F(ChargeLookupsTest, TypedValuesCannotBreakTheStatement) {
    connection().clearStatementLog();
    EXPECT_EQ(Get_ARCode("S'U", "ICU", "1"), "");
    EXPECT_EQ(sent().last(), "STATION..sp_Get_ARCodes 'S''U','ICU','1'");
    EXPECT_FALSE(Check_DoctorHasRate("O'NEIL"));
    EXPECT_EQ(
        sent().last(),
        "Select * from BUILD_FILE..tbCoDoctorBill Where DoctorID ='O''NEIL' and Status = 1 and Amount >0");
}

TEST_F(ChargeLookupsTest, FormularyAndPharmacyRevenueAnswerFromTheirRows) {
    hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "PH0001"}, {"IsPNF", true}});
    hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "PH0002"}, {"IsPNF", false}});
    hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "PH"}, {"StockCardRevenueID", "PH"}});
    hospital.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "CS"}, {"StockCardRevenueID", "CS"}});
    EXPECT_TRUE(Check_PNFItem("PH0001"));
    EXPECT_FALSE(Check_PNFItem("PH0002"));
    EXPECT_TRUE(Check_PHRevenue("PH"));
    EXPECT_FALSE(Check_PHRevenue("CS"));
}

// Not on the formulary only makes the formulary rule apply.
TEST_F(ChargeLookupsTest, TheFormularyAnswersFalseAfterTheErrorMessage) {
    ui::Script boxes{StandardErrorOf(QStringLiteral("Connection lost"))};
    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    EXPECT_FALSE(Check_PNFItem(QStringLiteral("PH")));
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(ChargeLookupsTest, LookupsPassDatabaseErrorsAndNullsToTheirCaller) {
    // Whether a medicine is charged with its dosage is no guess either.
    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    EXPECT_THROW(Check_PHRevenue(QStringLiteral("PH")), db::Error);
    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    EXPECT_THROW(Check_RefNumUsed(QStringLiteral("1")), db::Error);
    hospital.insert("INVENTORY..tbInvPackage", {{"packageid", "PK01P"}});
    EXPECT_THROW(Get_PackageRate("PK01P", "A"), std::exception);
}

TEST_F(ChargeLookupsTest, NextChargeSlipGoesToTheMainWindowsLabel) {
    QLabel label(QStringLiteral("previous"));
    NextChargeSlipLabel = &label;
    Get_NextChargeSlip();
    EXPECT_EQ(label.text(), "previous");  // no counter row: left as it was
    hospital.insert("STATION..tbRUVChargeSlip", {{"ChargeSlip", 4521}});
    Get_NextChargeSlip();
    EXPECT_EQ(label.text(), "4521");
    NextChargeSlipLabel = nullptr;
    Get_NextChargeSlip();  // no main window: nothing to show it in
}
