// The central-supply entry's decisions, refusal by refusal.
#include "medication/supply_entry_rules.h"

#include "platform/ui/msgbox.h"

#include <gtest/gtest.h>

using namespace medication::supply;

// The text is judged exactly as typed, without trimming, so "12 " and " 12" both fail. A leading
// zero, a letter, a minus sign, an exponent or a bare "0" fails too, while a decimal such as "1.5"
// passes.
TEST(SupplyEntryRules, OnlyAPlainPositiveNumberIsReadAsACode) {
    const std::pair<const char*, bool> cases[] = {
        {"12", true},      {"1.5", true}, {"0012", false}, {"12 ", false}, {" 12", false}, {"12A", false},
        {"CS0001", false}, {"0", false},  {"-3", false},   {"", false},    {"1e2", false},
    };
    for (const auto& [typed, code] : cases)
        EXPECT_EQ(medication::supply::IsTypedCode(QString::fromLatin1(typed)), code) << typed;
}

// FoundSupply is filled by position; the cases show its flags to mean found, inactive and already
// requested, judged in that order. {false, true, true} still answers that the code does not exist,
// and {true, true, true} answers inactive rather than same supply. codeMode selects the wording,
// so the small differences between the two sets of messages are deliberate expectations here.
TEST(SupplyEntryRules, TheItemChainRefusesInOrderWithTheWordsOfItsRoad) {
    struct Case {
        FoundSupply found;
        bool codeMode;
        std::optional<Refusal> refusal;
    };
    const Case cases[] = {
        {{false, false, false}, true, Refusal{"Code does not exist.", ui::vbInformation}},
        {{false, true, true}, false, Refusal{"Code does not exist.", ui::vbInformation}},
        {{true, true, true},
         true,
         Refusal{"Record is inactive. Please check build of items.", ui::vbExclamation}},
        {{true, true, false},
         false,
         Refusal{"Record is inactive. Please check build file of items.", ui::vbExclamation}},
        {{true, false, true}, true, Refusal{"Can't request the same supply.", ui::vbInformation}},
        {{true, false, true}, false, Refusal{"Can't Request the Same Supply.", ui::vbInformation}},
        {{true, false, false}, true, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SupplyItemRefusal(c.found, c.codeMode), c.refusal);
}

TEST(SupplyEntryRules, StockIsAskedOnlyWhenTheStationRefusesEmptyShelves) {
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between the macro's arguments.
    EXPECT_EQ(
        NoStockRefusal(true, 0, "SYRINGE 10CC"),
        (Refusal{"There is no stock left for SYRINGE 10CC. The system can't process the specified item.",
                 ui::vbCritical}));
    // Stock below zero counts as none, just as zero does. With the first argument false, even zero
    // stock passes.
    EXPECT_TRUE(NoStockRefusal(true, -2, "X").has_value());
    EXPECT_FALSE(NoStockRefusal(true, 1, "X").has_value());
    EXPECT_FALSE(NoStockRefusal(false, 0, "X").has_value());
}

TEST(SupplyEntryRules, QuantityRefusals) {
    struct Case {
        const char* typed;
        // Read these flags by the cases: whole set to true lets decimals through, since "1.5" is
        // accepted with true and refused with false. allowZeroOnHand set to true turns the stock
        // comparison on: 6 against a stock of 5 is refused, while with false 600 against 5 passes.
        bool whole, allowZeroOnHand;
        double stock;
        const char* message;  // nullptr: accepted
        bool emptiesCell;
    };
    // An empty entry is answered like a zero. A quantity equal to the stock is accepted, and the
    // stock refusal is the one that asks for the cell to be emptied.
    const Case cases[] = {
        {"0", true, false, 0, "Quantity should be greater than zero(0).", false},
        {"", true, false, 0, "Quantity should be greater than zero(0).", false},
        {"1.5", false, false, 0, "You are only allowed to enter whole number for quantity.", false},
        {"6", true, true, 5, "Stock is not enough for the quantity entered. Remaining stock is: 5", true},
        {"5", true, true, 5, nullptr, false},
        {"600", true, false, 5, nullptr, false},
        // Decimals allowed: within what the request's quantity columns hold.
        {"1.5", true, false, 0, nullptr, false},
        {"1/2", true, false, 0,
         "Please type the quantity as one number of up to ten digits and two decimal places, like 2 or 1.5.",
         false},
        {"2abc", true, false, 0,
         "Please type the quantity as one number of up to ten digits and two decimal places, like 2 or 1.5.",
         false},
        {"1.234", true, false, 0,
         "Please type the quantity as one number of up to ten digits and two decimal places, like 2 or 1.5.",
         false},
    };
    for (const Case& c : cases) {
        const auto refusal = RefuseQuantity(c.typed, c.whole, c.allowZeroOnHand, c.stock);
        // A mismatch ends the test here, so the lines below do not read a refusal that is absent
        // or compare with a null message.
        ASSERT_EQ(refusal.has_value(), c.message != nullptr) << c.typed;
        if (!refusal) continue;
        EXPECT_EQ(refusal->refusal.message, c.message);
        EXPECT_EQ(refusal->refusal.icon, ui::vbInformation);
        EXPECT_EQ(refusal->emptiesCell, c.emptiesCell) << c.typed;
    }
}

TEST(SupplyEntryRules, StatTakesYOrNAndAmountsArePlainNumbers) {
    // Case and surrounding blanks are ignored, but the entry must be the single letter: "YES" and
    // an empty entry are refused below.
    for (const char* typed : {"Y", "n", " N "})
        EXPECT_FALSE(medication::supply::StatRefusal(typed).has_value()) << typed;
    for (const char* typed : {"", "X", "YES"})
        EXPECT_EQ(medication::supply::StatRefusal(typed),
                  (Refusal{"Invalid entry. Please Enter <Y> STAT and <N> Non STAT.", ui::vbInformation}));
    EXPECT_EQ(DefaultStat(true), "Y");
    EXPECT_EQ(DefaultStat(false), "N");
    EXPECT_EQ(AmountOf("3", "12.5"), "37.5");
    EXPECT_EQ(AmountOf("2", "75"), "150");
    // Multiplied as binary doubles this gives 0.30000000000000004, so the amount's text must not
    // show the full double.
    EXPECT_EQ(AmountOf("3", "0.1"), "0.3");
    // "1/2" counts as 1, giving 1 x 12.5 = 12.5, although RefuseQuantity turns the same text away.
    EXPECT_EQ(AmountOf("1/2", "12.5"), "12.5") << "the leading number, as the medicine window reads it";
    EXPECT_EQ(AmountOf(".5", "12"), "6");
    EXPECT_EQ(AmountOf("", "12"), "0");
}

TEST(SupplyEntryRules, AListNeedsAFirstItemAndEveryItemItsQuantity) {
    const SupplyRow syringe{"CS0002", "SYRINGE 5CC", "2", "24", "", "N"};
    const SupplyRow noQuantity{"CS0001", "IV CANNULA G18", "", "75", "", "N"};
    const SupplyRow blank{};
    const SupplyRow codeOnly{"CS9", "", "", "", "", ""};
    EXPECT_EQ(SupplyListRefusal({blank})->refusal.message, "Please enter supplies to request.");
    // A blank first row refuses the list even when a filled row follows it.
    EXPECT_EQ(SupplyListRefusal({blank, syringe})->refusal.message, "Please enter supplies to request.");
    // The first row passes, so the refusal comes from the second and names it by its description,
    // not its code.
    const auto missing = SupplyListRefusal({syringe, noQuantity, blank});
    EXPECT_EQ(missing->refusal.message, "Please enter quantity to request for IV CANNULA G18.");
    EXPECT_TRUE(missing->emptiesBox);
    // codeOnly has no description and is not complete, so its missing quantity does not hold the
    // list back; neither does the blank row.
    EXPECT_FALSE(SupplyListRefusal({syringe, codeOnly, blank}).has_value());
    EXPECT_FALSE(codeOnly.complete());
    EXPECT_TRUE(syringe.complete());
}
