// The medicine check chain, steps 1 to 18, as tables of cases over values.
#include "medication/medicine_checks.h"

#include "platform/ui/msgbox.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace medication;

namespace {

// The probes' answers and what the chain asked and said.
struct Answers {
    bool duplicate = false, requested = false, postedTodayRefused = false, unused = false;
    bool zPackageItem = false, pnfItem = true, cf4Required = false, confirmYes = true;
};

struct Trace {
    QStringList asked;
    QStringList told;
};

ItemProbes probesOf(const Answers& a, Trace& trace) {
    ItemProbes p;
    const auto probe = [&trace](const char* name, bool answer) {
        return [&trace, name, answer] {
            trace.asked << QString::fromLatin1(name);
            return answer;
        };
    };
    p.duplicateInGrid = probe("duplicate", a.duplicate);
    p.examRequested = probe("requested", a.requested);
    p.postedTodayRefused = probe("postedToday", a.postedTodayRefused);
    p.unusedMedicines = probe("unused", a.unused);
    p.zPackageItem = probe("zPackage", a.zPackageItem);
    p.showZPackageNote = [&trace] { trace.told << QStringLiteral("Z-package note"); };
    p.pnfItem = probe("pnf", a.pnfItem);
    p.cf4Required = probe("cf4", a.cf4Required);
    p.confirm = [&trace, a](const QString& question) {
        trace.told << question;
        return a.confirmYes;
    };
    p.tell = [&trace](const ChainMessage& m) { trace.told << m.text; };
    return p;
}

struct ChainCase {
    const char* name;
    ItemRoad road;
    FoundItem item;
    ItemCheckSettings settings;
    Answers answers;
    ItemOutcome outcome;
    QStringList told;
};

const FoundItem kActive{true, false, QStringLiteral("1001")};
const QString kNotPNF = QStringLiteral("Item is not under PNF list.");
const QString kNotPNFAsk = QStringLiteral("Item is not under PNF list. Would you like to continue?");

}  // namespace

TEST(MedicineChain, StepsOneToEightRefuseStopOrPassInOrder) {
    ItemCheckSettings pnf;
    pnf.checkPNF = true;
    ItemCheckSettings pnfNoByPass = pnf;
    pnfNoByPass.noPNFByPass = true;
    ItemCheckSettings unusedOn;
    unusedOn.validateUnusedMedClearance = true;
    ItemCheckSettings zPackage;
    zPackage.isZFirstPackage = true;
    Answers duplicate;
    duplicate.duplicate = true;
    Answers requested;
    requested.requested = true;
    Answers notToday;
    notToday.postedTodayRefused = true;
    Answers unused;
    unused.unused = true;
    Answers zItem;
    zItem.zPackageItem = true;
    Answers offList;
    offList.pnfItem = false;
    offList.cf4Required = true;
    Answers offListNo = offList;
    offListNo.confirmYes = false;
    Answers offListNoCF4;
    offListNoCF4.pnfItem = false;

    const std::vector<ChainCase> cases{
        {"found and clean", ItemRoad::C, kActive, {}, {}, ItemOutcome::Accepted, {}},
        {"1 not found",
         ItemRoad::C,
         {false, false, "9"},
         {},
         {},
         ItemOutcome::Stopped,
         {"Code does not exist."}},
        {"2 inactive typed",
         ItemRoad::C,
         {true, true, "1001"},
         {},
         {},
         ItemOutcome::Removed,
         {"Item is inactive. Please check build file of items."}},
        {"2 inactive picked, Bygeneric off",
         ItemRoad::F,
         {true, true, "1001"},
         {},
         {},
         ItemOutcome::Stopped,
         {"Item is inactive. Please check build file of items."}},
        {"2 inactive picked, Bygeneric on",
         ItemRoad::E,
         {true, true, "1001"},
         {},
         {},
         ItemOutcome::Removed,
         {"Item is inactive. Please check build file of items."}},
        {"3 duplicate",
         ItemRoad::B,
         kActive,
         {},
         duplicate,
         ItemOutcome::Removed,
         {"Can't request the same medicine. Please check previous requests."}},
        {"3 a generic is never a duplicate", ItemRoad::A, kActive, {}, duplicate, ItemOutcome::Accepted, {}},
        {"1 a generic is not looked up as stock",
         ItemRoad::D,
         {false, false, "G1"},
         {},
         {},
         ItemOutcome::Accepted,
         {}},
        {"4 still pending", ItemRoad::C, kActive, {}, requested, ItemOutcome::Removed, {}},
        {"5 processed today, not repeated", ItemRoad::A, kActive, {}, notToday, ItemOutcome::Removed, {}},
        {"6 unused asked only when set", ItemRoad::C, kActive, {}, unused, ItemOutcome::Accepted, {}},
        {"6 unused medicines", ItemRoad::C, kActive, unusedOn, unused, ItemOutcome::Removed, {}},
        {"7 Z-package note informs",
         ItemRoad::C,
         kActive,
         zPackage,
         zItem,
         ItemOutcome::Accepted,
         {"Z-package note"}},
        {"7 no note off the package", ItemRoad::C, kActive, {}, zItem, ItemOutcome::Accepted, {}},
        {"8 off the PNF list, no by-pass",
         ItemRoad::C,
         kActive,
         pnfNoByPass,
         offList,
         ItemOutcome::Stopped,
         {kNotPNF}},
        {"8 off the PNF list, Yes", ItemRoad::C, kActive, pnf, offList, ItemOutcome::Accepted, {kNotPNFAsk}},
        {"8 off the PNF list, No", ItemRoad::C, kActive, pnf, offListNo, ItemOutcome::Stopped, {kNotPNFAsk}},
        {"8 not a CF4 admission", ItemRoad::C, kActive, pnfNoByPass, offListNoCF4, ItemOutcome::Accepted, {}},
    };
    for (const ChainCase& c : cases) {
        Trace trace;
        EXPECT_EQ(CheckItemBeforeWrite(c.road, c.item, c.settings, probesOf(c.answers, trace)), c.outcome)
            << c.name;
        EXPECT_EQ(trace.told, c.told) << c.name;
    }
}

TEST(MedicineChain, AProbeIsAskedOnlyWhenItsStepIsReached) {
    Trace trace;
    Answers requested;
    requested.requested = true;
    EXPECT_EQ(CheckItemBeforeWrite(ItemRoad::C, kActive, {}, probesOf(requested, trace)),
              ItemOutcome::Removed);
    // The posted-today question must not follow a refusal: it asks the nurse.
    EXPECT_EQ(trace.asked, (QStringList{"duplicate", "requested"}));
}

TEST(MedicineChain, StockAndQuantityRefusals) {
    const QString noStock = QStringLiteral(
        "There is no stock left for PARACETAMOL. The system can't process the specified item.");
    EXPECT_EQ(NoStockRefusal(ItemRoad::C, true, 0, "PARACETAMOL")->text, noStock);
    EXPECT_EQ(NoStockRefusal(ItemRoad::C, true, 0, "X")->icon, ui::vbCritical);
    EXPECT_FALSE(NoStockRefusal(ItemRoad::C, false, 0, "X")) << "the setting off looks at no stock";
    EXPECT_FALSE(NoStockRefusal(ItemRoad::C, true, 1, "X"));
    EXPECT_FALSE(NoStockRefusal(ItemRoad::E, true, 0, "X")) << "road E skips step 11";
    EXPECT_FALSE(NoStockRefusal(ItemRoad::A, true, 0, "X")) << "a generic row has no stock of its own";

    EXPECT_EQ(
        FrequencyStockRefusal(true, "4", 3, "INSULIN")->text,
        QStringLiteral("There is no enough stock left for INSULIN. Remaining stock is 3. The system can't "
                       "process the specified item."));
    EXPECT_FALSE(FrequencyStockRefusal(true, "3", 3, "INSULIN"));
    EXPECT_FALSE(FrequencyStockRefusal(false, "4", 3, "INSULIN"));

    struct QuantityCase {
        const char* text;
        bool checkPasses;
        bool stockChecked;
        double stock;
        const char* message;  // nullptr: accepted
        bool empties;
    };
    const QuantityCase cases[] = {
        {"", true, false, 0, "Quantity should be greater than zero(0).", false},
        {"0", true, false, 0, "Quantity should be greater than zero(0).", false},
        {".", true, false, 0, "Quantity should be greater than zero(0).", false},
        {"1.5", false, false, 0, "You are only allowed to enter whole number for quantity.", false},
        {"5", true, true, 4, "Stock is not enough for the quantity entered. Remaining stock is: 4", true},
        {"4", true, true, 4, nullptr, false},
        {"5", true, false, 4, nullptr, false},
        // Decimals allowed: within what the request's quantity columns hold.
        {"1.5", true, false, 0, nullptr, false},
        {"1/2", true, false, 0,
         "Please type the quantity as one number of up to ten digits and two decimal places, like 2 or 1.5.",
         false},
        {"1e3", true, false, 0,
         "Please type the quantity as one number of up to ten digits and two decimal places, like 2 or 1.5.",
         false},
        {"1.234", true, false, 0,
         "Please type the quantity as one number of up to ten digits and two decimal places, like 2 or 1.5.",
         false},
        {"99999999999", true, false, 0,
         "Please type the quantity as one number of up to ten digits and two decimal places, like 2 or 1.5.",
         false},
    };
    for (const QuantityCase& c : cases) {
        const auto refusal = CheckTypedQuantity(c.text, c.checkPasses, c.stockChecked, c.stock);
        if (c.message == nullptr) {
            EXPECT_FALSE(refusal) << c.text;
            continue;
        }
        ASSERT_TRUE(refusal) << c.text;
        EXPECT_EQ(refusal->message.text, QString::fromLatin1(c.message)) << c.text;
        EXPECT_EQ(refusal->emptiesQuantity, c.empties) << c.text;
    }
}

TEST(MedicineChain, StatCodesRoadsAndAmounts) {
    for (const char* ok : {"Y", "N", " y "}) EXPECT_FALSE(StatRefusal(ok)) << ok;
    for (const char* bad : {"", "X", "YES"})
        EXPECT_EQ(StatRefusal(bad)->text,
                  QStringLiteral("Invalid entry. Please enter <Y> STAT and <N> Non STAT."));

    for (const char* code : {"123", "1001"}) EXPECT_TRUE(IsTypedCode(code)) << code;
    for (const char* text : {"0", "-5", "007", "123 ", "12A", "PARA", ""})
        EXPECT_FALSE(IsTypedCode(text)) << text;

    EXPECT_EQ(RoadOf(false, true, true), ItemRoad::A);
    EXPECT_EQ(RoadOf(false, true, false), ItemRoad::B);
    EXPECT_EQ(RoadOf(false, false, true), ItemRoad::C);
    EXPECT_EQ(RoadOf(true, true, true), ItemRoad::D);
    EXPECT_EQ(RoadOf(true, true, false), ItemRoad::E);
    EXPECT_EQ(RoadOf(true, false, false), ItemRoad::F);

    EXPECT_EQ(AmountText("6", "5"), QStringLiteral("30"));
    EXPECT_EQ(AmountText("3", "12.5"), QStringLiteral("37.5"));
    EXPECT_EQ(AmountText("", "12.5"), QStringLiteral("0"));
}
