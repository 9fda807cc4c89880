/*
 * Checks the charge rules as plain functions, with typed texts going in and numbers, refusals or
 * yes/no answers coming out, without a window or a database. A refusal is an optional: empty means
 * the entry is accepted, otherwise it carries the message shown to the nurse. Most tests walk a
 * table of cases and put the inputs in a trace, so a failure names its row. The tests share no
 * state and can run in any order.
 */
#include "charges/charge_rules.h"

#include "platform/inhouse/code_search_records.h"
#include "platform/ui/msgbox.h"

#include <gtest/gtest.h>

using namespace charges;

TEST(ChargeRules, CellTextsReadAsNumbers) {
    struct Case {
        const char* text;
        const char* lenient;
        bool whole;
    };
    // The two readings part where text follows the digits: "3 tabs" gives 3 and "1,000" gives 1 to
    // the lenient one, which stops at the first character that doesn't fit, while the strict one
    // yields nothing. A leading space or a minus sign suits both.
    for (const Case& c : {Case{"12.5", "12.5", true}, Case{" 250", "250", true}, Case{"3 tabs", "3", false},
                          Case{"", "0", false}, Case{".", "0", false}, Case{"abc", "0", false},
                          Case{"1,000", "1", false}, Case{"-2", "-2", true}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plainNumber(leadingNumber(QString::fromLatin1(c.text))), QLatin1String(c.lenient));
        EXPECT_EQ(wholeNumber(QString::fromLatin1(c.text)).has_value(), c.whole);
    }
}

TEST(ChargeRules, QuantityRefusals) {
    struct Case {
        const char* typed;
        bool allowZeroOnHand;
        std::optional<int> stock;
        const char* message;  // "" when accepted
    };
    const char* zero = "Quantity should be greater than zero(0).";
    // Stock counts only with the flag set: 11 against a stock of 10 passes without it and is
    // refused with it, while exactly 10 passes. With the flag set but no stock given, 5 is
    // accepted.
    for (const Case& c :
         {Case{"0", false, {}, zero}, Case{"", false, {}, zero}, Case{"/", false, {}, zero},
          Case{"2", false, {}, ""}, Case{"11", false, 10, ""},
          Case{"11", true, 10, "Stock is not enough for the quantity entered. Remaining stock is: 10"},
          Case{"10", true, 10, ""}, Case{"5", true, {}, ""}}) {
        SCOPED_TRACE(c.typed);
        // An absent stock has to stay an empty optional; turned into 0 it would mean that nothing
        // remains.
        const auto stock = c.stock ? std::optional<db::Decimal>(*c.stock) : std::nullopt;
        const auto refusal = quantityRefusal(QString::fromLatin1(c.typed), c.allowZeroOnHand, stock);
        EXPECT_EQ(refusal ? refusal->message : QString(), QLatin1String(c.message));
    }
}

// The charge window words the shared quantity rule's refusals as its own.
TEST(ChargeRules, TheChargeWindowWordsTheQuantityRulesRefusals) {
    const QString form =
        "Please type the quantity as one number of up to ten digits and two decimal places, "
        "like 2 or 1.5.";
    EXPECT_EQ(quantityFormRefusal("1e3", "150")->message, form);
    // Ten digits are still a valid form, so it is the product, about ten to the sixteenth, that is
    // refused.
    EXPECT_EQ(quantityFormRefusal("9999999999", "1000000")->message,
              "The amount of this quantity is more than a charge can hold.");
    EXPECT_FALSE(quantityFormRefusal("2", "150"));
    EXPECT_FALSE(quantityFormRefusal("", "150")) << "the zero refusal's";
}

TEST(ChargeRules, TypedUnitPriceNeverBelowTheListPrice) {
    // The form is judged before the list price, so "1/2" gets the form message although it is also
    // below 150.
    EXPECT_EQ(unitPriceRefusal("150", "1/2")->message,
              "Please type the unit price as one number, like 150 or 99.50.");
    EXPECT_EQ(unitPriceRefusal("", "3/0")->message,
              "Please type the unit price as one number, like 150 or 99.50.");
    EXPECT_EQ(unitPriceRefusal("150", "120")->message, "Unit Price should be greater >= 150");
    EXPECT_EQ(unitPriceRefusal("150", "120")->style, ui::vbOKOnly);
    EXPECT_FALSE(unitPriceRefusal("150", "150"));
    EXPECT_FALSE(unitPriceRefusal("150", "200"));
    EXPECT_FALSE(unitPriceRefusal("", "0"));
}

TEST(ChargeRules, SupervisorApprovesAChangedPriceOnce) {
    struct Case {
        const char* client;
        const char* department;
        const char* approvedBy;
        const char* typed;
        bool needed;
    };
    // The first row needs approval; each later row changes one thing, the price, client,
    // department or approver, and that alone lifts the need.
    for (const Case& c : {Case{"HAXEN", "NU", "", "200", true}, Case{"HAXEN", "NU", "", "150", false},
                          Case{"OTHER", "NU", "", "200", false}, Case{"HAXEN", "MD", "", "200", false},
                          Case{"HAXEN", "NU", "S001", "200", false}}) {
        SCOPED_TRACE(std::string(c.client) + c.department + c.approvedBy + c.typed);
        EXPECT_EQ(supervisorNeeded(c.client, c.department, c.approvedBy, "150", c.typed), c.needed);
    }
}

TEST(ChargeRules, ServicePriceByRoomClass) {
    inhouse::CodeRates rates;
    rates.RateA = "100";
    rates.RateB = "150";
    rates.RateH = "800";
    struct Case {
        const char* room;
        const char* roomClass;
        bool international;
        std::optional<const char*> price;
    };
    // Class B takes RateB, 150, and an international patient pays a tenth more, 165. ER/OPD has no
    // class and falls to RateA, whereas an ordinary room without a known class has no price at
    // all.
    for (const Case& c : {Case{"301", "B", false, "150"}, Case{"ER/OPD", "", false, "100"},
                          Case{"301", "H", false, "800"}, Case{"301", "B", true, "165"},
                          Case{"301", "Z", false, std::nullopt}, Case{"301", "", false, std::nullopt}}) {
        SCOPED_TRACE(c.room + std::string(c.roomClass));
        const auto price = servicePrice(rates, serviceRoomClass(c.room, c.roomClass), c.international);
        // Stops the test on a mismatch, so the next line can't dereference an empty expected
        // price.
        ASSERT_EQ(price.has_value(), c.price.has_value());
        if (price) EXPECT_EQ(plainNumber(*price), QLatin1String(*c.price));
    }
}

TEST(ChargeRules, AmountsAndKindsOfLine) {
    EXPECT_EQ(plainNumber(lineAmount(2, 100)), "200");
    // Stat adds 30 percent: 2 x 100 = 200, and 200 x 1.3 = 260.
    EXPECT_EQ(plainNumber(statAmount(2, 100)), "260");
    EXPECT_TRUE(lineComplete("NU", "NU01", "1", "150", "150"));
    EXPECT_FALSE(lineComplete("NU", "NU01", "1", "0", "150"));
    EXPECT_FALSE(lineComplete("NU", "", "1", "150", "150"));
    // Spaces around either code don't matter.
    EXPECT_TRUE(opensTank(" OX", "OX01 ", true, "OX01"));
    EXPECT_FALSE(opensTank("OX", "OX01", false, "OX01"));
    EXPECT_TRUE(isPsiLine("OX", "1"));
    EXPECT_FALSE(isPsiLine("OX", "0"));
    EXPECT_FALSE(isPsiLine("NU", "1"));
}
