/*
 * Runs the pharmacy checks against the station's test database and judges them by what they
 * return, the rows they leave, the SQL they send and the message boxes they raise. Tests put rows
 * in the hospital's tables, call a check, and often arm the connection to fail a statement and
 * call it again. Two ways of failing are pinned: the Z package lookups show the standard box and
 * answer false, while the pharmacy total, the unadministered doses, the regulated drug check and
 * the S2 license check throw db::Error to their caller. Station parameters, ValidatedUserID and
 * LastPDTransaction are shared by the whole process, so the fixture resets them after each test.
 */
#include "station_fixture.h"
#include "unreadable_read.h"

#include "platform/db/atomically.h"
#include "platform/db/error.h"
#include "shared/pharmacy_checks.h"

namespace {

// The description given here is the text the tests later expect in the standard box and in the
// error log's ErrMessage, so changing it means changing those expectations too.
const db::Error kConnectionLost(QStringLiteral("Connection lost"), QStringLiteral("08S01"), 10054);

}  // namespace

class PharmacyChecksTest : public StationTest {
protected:
    // The globals outlive a test, so they are cleared here. This happens before the base class
    // tears down because setParameters still needs the connection and the hospital.
    void TearDown() override {
        setParameters({});
        ValidatedUserID.clear();
        LastPDTransaction.clear();
        StationTest::TearDown();
    }

    // Replaces the whole parameter table instead of adding to it: a field left out of the list is
    // gone afterwards, and an empty list leaves no parameters at all.
    void setParameters(std::initializer_list<std::pair<const char*, const char*>> fields) {
        connection().execute("DELETE FROM STATION..tbNurseSetup");
        for (const auto& [field, value] : fields)
            hospital.insert("STATION..tbNurseSetup", {{"Field", field}, {"value", value}, {"status", "1"}});
        // The checks read parameters through this one shared instance, so the new rows count only
        // once it has loaded them.
        clsParameters::instance().LoadParameters();
    }
};

TEST_F(PharmacyChecksTest, CreditMemoLineKeepsItsTypesAndTheFirstNinetyCharacters) {
    // 120 characters in two letters, so the stored text shows exactly where it was cut: 90 D's and
    // no x.
    const QString description = QString(90, QLatin1Char('D')) + QString(30, QLatin1Char('x'));
    // Inside the return's transaction, as the windows write it.
    db::atomically(connection(), [&] {
        AppendCreditMemo("N0101", "CM000123", description, 2.5, db::Decimal::fromUnits(12345678), "CS0042", 0,
                         "A0001");
    });
    EXPECT_TRUE(sent().last().startsWith("exec Inventory.dbo.Pharma_AppendCM @strUserID='N0101'"));
    // The fractional quantity travels in @intQuantity and the amount in @monQuantity. 12345678
    // units are 1234.5678, as a unit is a ten-thousandth, so both must arrive with their decimals
    // whole.
    EXPECT_TRUE(sent().last().contains("@intQuantity=2.5, @monQuantity=1234.5678"));
    EXPECT_EQ(hospital.value("INVENTORY..tbCMWork", "Description").toString(), QString(90, QLatin1Char('D')));
    EXPECT_EQ(hospital.value("INVENTORY..tbCMWork", "Quantity").toDouble(), 2.5);
    EXPECT_EQ(hospital.value("INVENTORY..tbCMWork", "Amount").toDecimal(), db::Decimal::fromUnits(12345678));
    EXPECT_EQ(hospital.value("INVENTORY..tbCMWork", "ChargeSlip").toString(), "CS0042");
    EXPECT_EQ(hospital.value("INVENTORY..tbCMWork", "QtyIssued").toInt(), 0);
    EXPECT_EQ(hospital.value("INVENTORY..tbCMWork", "IdNum").toString(), "A0001");
}

TEST_F(PharmacyChecksTest, ErasingACreditMemoKeepsOtherUsersAndMemos) {
    // The first memo is written twice on purpose: one erase must take both of its lines. Of four
    // rows, two stay, one differing by memo number and the other by user.
    for (const auto& memo : {std::pair{"N0101", "CM1"}, {"N0101", "CM1"}, {"N0101", "CM2"}, {"N0102", "CM1"}})
        db::atomically(connection(), [&] {
            AppendCreditMemo(memo.first, memo.second, "PARACETAMOL", 1, db::Decimal(5), "CS1", 0, "A0001");
        });
    db::atomically(connection(), [] { EraseCreditMemo("N0101", "A0001", "CM1"); });
    EXPECT_EQ(hospital.count("INVENTORY..tbCMWork"), 2);
    EXPECT_EQ(hospital.count("INVENTORY..tbCMWork", "UserID = 'N0101' AND RefNum = 'CM1'"), 0);
}

TEST_F(PharmacyChecksTest, CreditMemoNumberIsUsedOnceAStockCardCarriesIt) {
    // No stock card exists yet, so the number is still free.
    EXPECT_FALSE(Check_CreditMemoUsed("CM000123"));
    hospital.insert("INVENTORY..tbInvStockCard", {{"IdNum", "A0001"}, {"CreditMemoNum", "CM000123"}});
    // Blanks round the number must not hide the match, or a used memo number would pass as free.
    EXPECT_TRUE(Check_CreditMemoUsed(" CM000123 "));
    EXPECT_FALSE(Check_CreditMemoUsed("CM000124"));
}

TEST_F(PharmacyChecksTest, QuantityFormatFollowsTheDecimalParameter) {
    // wholeOnly is the answer expected with the parameter at 0, decimals the one with it at 1. An
    // empty text passes both ways, and with decimals allowed even "-1" and "abc" pass, so callers
    // can't take true to mean that the text is a number.
    const struct {
        const char* text;
        bool wholeOnly, decimals;
    } cases[] = {{"12", true, true},  {"", true, true},     {"1.5", false, true}, {"-1", false, true},
                 {" 2", false, true}, {"abc", false, true}, {"0", true, true}};
    for (bool allowDecimals : {false, true}) {
        setParameters({{"NurseAllowDecimalQty", allowDecimals ? "1" : "0"}});
        for (const auto& c : cases)
            EXPECT_EQ(Check_Quantity(c.text), allowDecimals ? c.decimals : c.wholeOnly)
                << c.text << " decimals " << allowDecimals;
    }
}

TEST_F(PharmacyChecksTest, ZFirstPackageClearsTheLastTransactionBeforeEachLookup) {
    // A value from an earlier patient must not survive a lookup that finds nothing, as the caller
    // would read it as this patient's transaction.
    LastPDTransaction = QStringLiteral("left over");
    EXPECT_FALSE(Check_ZFirstPackage("H0001"));
    EXPECT_EQ(LastPDTransaction, "");

    // Two days before the fixture's server time is 12/10/2026, which the lookup joins to the
    // transaction type to make the text expected below.
    hospital.insert(
        "CAPD..tbcapdware_Invent",
        {{"HospNum", "H0001"}, {"TransType", "ZPACKAGE FIRST"}, {"TransDate", kServerNow.addDays(-2)}});
    EXPECT_TRUE(Check_ZFirstPackage("H0001"));
    EXPECT_EQ(LastPDTransaction, "12/10/2026 ZPACKAGE FIRST");

    // The variable still holds the text of the successful lookup, so this also proves it is
    // cleared before the query runs and not only after a good read.
    ui::Script boxes{StandardErrorOf("Connection lost")};
    connection().failStatement(1, kConnectionLost);
    EXPECT_FALSE(Check_ZFirstPackage("H0001"));
    EXPECT_EQ(LastPDTransaction, "");
}

TEST_F(PharmacyChecksTest, ZPackageItemsAreTheCaseRateItems) {
    // Both items are in the same table and differ in transaction type alone, so "ZPACKAGE FIRST"
    // must not be enough to make an item count.
    hospital.insert("CAPD..tbcapdware_Invent",
                    {{"ItemID", "PD0001"}, {"TransType", "ZPACKAGE AND CASERATE"}});
    hospital.insert("CAPD..tbcapdware_Invent", {{"ItemID", "PD0002"}, {"TransType", "ZPACKAGE FIRST"}});
    EXPECT_TRUE(Check_ZPackageItem("PD0001"));
    EXPECT_FALSE(Check_ZPackageItem("PD0002"));
    ui::Script boxes{StandardErrorOf("Connection lost")};
    connection().failStatement(1, kConnectionLost);
    // The same item was found a moment ago; the false comes from the failed read, after its box.
    EXPECT_FALSE(Check_ZPackageItem("PD0001"));
}

TEST_F(PharmacyChecksTest, PharmacyTotalCountsChargesAndPendingRequests) {
    EXPECT_EQ(Get_TotalPHCharges("A0001"), db::Decimal(0));
    // 1505000 units are 150.50. With the pending request of 380 the total is 530.50, or 5305000
    // units; the CS charge of 75 and the request of 99 with status R stay out of it.
    hospital.insert("BILLING..tbBillDailyBill",
                    {{"IDNum", "A0001"}, {"RevenueID", "PH"}, {"Amount", db::Decimal::fromUnits(1505000)}});
    hospital.insert("BILLING..tbBillDailyBill",
                    {{"IDNum", "A0001"}, {"RevenueID", "CS"}, {"Amount", db::Decimal(75)}});
    hospital.insert("STATION..tbNurseLogBook",
                    {{"IdNum", "A0001"}, {"RevenueID", "PH"}, {"Amount", db::Decimal(380)}});
    hospital.insert(
        "STATION..tbNurseLogBook",
        {{"IdNum", "A0001"}, {"RevenueID", "PH"}, {"Amount", db::Decimal(99)}, {"RecordStatus", "R"}});
    EXPECT_EQ(Get_TotalPHCharges("A0001"), db::Decimal::fromUnits(5305000));

    // Unread, the total is no zero that would let a request past the credit limit.
    ui::Script noBoxes;
    connection().failStatement(1, kConnectionLost);
    EXPECT_THROW(Get_TotalPHCharges("A0001"), db::Error);
}

TEST_F(PharmacyChecksTest, UnadministeredMedsCountIssuedDosesNotYetGiven) {
    // Three doses issued and two given leave one open, so the first check is true. One more given
    // makes 3 - 3 = 0 and the answer turns false.
    hospital.insert("STATION..tbNurseLogBook", {{"IdNum", "A0001"},
                                                {"ItemID", "PH0001"},
                                                {"RevenueID", "PH"},
                                                {"Quantity", 3},
                                                {"RecordStatus", "X"}});
    hospital.insert("STATION..tbNurseAdministeredMeds",
                    {{"IDNum", "A0001"}, {"ItemID", "PH0001"}, {"Quantity", 2}});
    EXPECT_TRUE(Check_UnadministeredMeds("A0001", "PH0001", 2));
    EXPECT_EQ(sent().last(), "STATION..Check_NotAdministeredMeds 'A0001','PH0001','2'");
    hospital.insert("STATION..tbNurseAdministeredMeds",
                    {{"IDNum", "A0001"}, {"ItemID", "PH0001"}, {"Quantity", 1}});
    EXPECT_FALSE(Check_UnadministeredMeds("A0001", "PH0001", 2));
    // An item with no issued doses has none outstanding.
    EXPECT_FALSE(Check_UnadministeredMeds("A0001", "PH0002", 2));
}

// Unread, the doses are no "all given" that would let the request through.
TEST_F(PharmacyChecksTest, UnadministeredMedsPassTheirErrorUp) {
    ui::Script noBoxes;
    connection().failStatement(1, kConnectionLost);
    EXPECT_THROW(Check_UnadministeredMeds("A0001", "PH0001", 2), db::Error);
    EXPECT_TRUE(noBoxes.shown().empty());
}

TEST_F(PharmacyChecksTest, RegulatedDrugNeedsTheStationsNonBlankClass) {
    hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "PH0004"}, {"ItemClassificationID", "REG"}});
    // One item has an empty class and the next has none set. While the station has no class
    // parameter, an empty class must not count as equal to the missing parameter.
    hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "PH0001"}, {"ItemClassificationID", ""}});
    hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "PH0002"}});
    for (const char* item : {"PH0004", "PH0001", "PH0002"}) EXPECT_FALSE(CheckRegulatedDrug(item)) << item;
    // The same three items are asked again, so the parameter alone accounts for the changed
    // answer.
    setParameters({{"RegulatedDrugsClassID", "REG"}});
    EXPECT_TRUE(CheckRegulatedDrug("PH0004"));
    EXPECT_FALSE(CheckRegulatedDrug("PH0001"));
    EXPECT_FALSE(CheckRegulatedDrug("PH0002"));
}

TEST_F(PharmacyChecksTest, S2LicenseIsANonBlankNumber) {
    hospital.insert("BUILD_FILE..tbCoDoctor", {{"DoctorID", "D001"}, {"S2Number", "S2-1234"}});
    hospital.insert("BUILD_FILE..tbCoDoctor", {{"DoctorID", "D002"}, {"S2Number", ""}});
    EXPECT_TRUE(CheckS2License("D001"));
    EXPECT_FALSE(CheckS2License("D002"));
    // A doctor with no row gets the same answer as one whose number is blank.
    EXPECT_FALSE(CheckS2License("D404"));
}

// The error is logged, then passed up: the save the check gates stops there.
TEST_F(PharmacyChecksTest, RegulatedDrugChecksLogTheirErrorAndPassItUp) {
    ValidatedUserID = QStringLiteral("N0102");
    // Both checks share one signature, so one loop can hold them to the same contract; source is
    // the name each must write to the log.
    const struct {
        bool (*check)(const QString&);
        const char* source;
    } cases[] = {{CheckRegulatedDrug, "CheckRegulatedDrug (fn)"}, {CheckS2License, "CheckS2License (fn)"}};
    for (const auto& c : cases) {
        ui::Script noBoxes;
        // One statement is made to fail, the check's own query, so the log entry written after it
        // still goes through.
        connection().failStatement(1, kConnectionLost);
        EXPECT_THROW(c.check("X"), db::Error);
        EXPECT_TRUE(noBoxes.shown().empty()) << "the caller's trap tells the nurse";
        // The first check's entry is still in the table when the second runs, so counts and values
        // are looked up by source.
        const QString where = QStringLiteral("ErrSource = '%1'").arg(QLatin1String(c.source));
        EXPECT_EQ(hospital.count("STATION..tbNurseErrLog", where), 1) << c.source;
        EXPECT_EQ(hospital.value("STATION..tbNurseErrLog", "ModuleName", where).toString(), "Zerith Nurse");
        EXPECT_EQ(hospital.value("STATION..tbNurseErrLog", "UserID", where).toString(), "N0102");
        EXPECT_EQ(hospital.value("STATION..tbNurseErrLog", "ErrMessage", where).toString(),
                  "Connection lost");
    }
}

TEST_F(PharmacyChecksTest, RegulatedDrugCheckWhoseErrorLogFailsTooStopsTheCaller) {
    // Without its table the log entry fails as well. The caller must still get a db::Error, since
    // a swallowed one would let the save go on unchecked.
    connection().execute("DROP TABLE STATION..tbNurseErrLog");
    for (bool (*check)(const QString&) : {CheckRegulatedDrug, CheckS2License}) {
        ui::Script noBoxes;
        connection().failStatement(1, kConnectionLost);
        EXPECT_THROW(check("X"), db::Error);
        EXPECT_TRUE(noBoxes.shown().empty()) << "the caller's trap tells the nurse";
    }
}
