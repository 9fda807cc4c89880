/*
 * Tests how a typed quantity is read, priced and faulted. QuantityOf turns the text into a decimal
 * or refuses it, QuantityAmount multiplies it by a price and gives nothing when the result is too
 * large, and QuantityFaultOf names what is wrong with a text at a given price.
 */
#include "shared/quantity_rule.h"

#include <gtest/gtest.h>

namespace {

// "1.50" as a cell shows it: "1.5".
QString plain(db::Decimal number) {
    // Strips "10.00" to "10." and then "10"; with the point gone the loop stops, so the zero of
    // the ten survives.
    QString text = number.toString(2);
    while (text.contains(QLatin1Char('.')) &&
           (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}

}  // namespace

// The grid prices and the save posts one number, read by one rule: the whole
// text a plain number the quantity columns hold, its amount within money.
TEST(QuantityRule, AQuantityIsOneNumberTheColumnsHold) {
    struct Case {
        const char* typed;
        const char* read;  // "" when refused
    };
    // Ten digits before the point and two after are the most accepted: eleven digits or "1.555"
    // are refused, not rounded.
    for (const Case& c : {Case{"2", "2"},
                          Case{" 1.5 ", "1.5"},
                          Case{"0.25", "0.25"},
                          Case{"5.", "5"},
                          Case{"0", "0"},
                          Case{"007", "7"},
                          Case{"9999999999.99", "9999999999.99"},
                          Case{"1e3", ""},
                          Case{"1/2", ""},
                          Case{"3/0", ""},
                          Case{"1..5", ""},
                          Case{"1.2.3", ""},
                          Case{".", ""},
                          Case{"-2", ""},
                          Case{"+2", ""},
                          Case{"0x10", ""},
                          Case{"1,000", ""},
                          Case{"1000000000000", ""},
                          Case{"12345678901", ""},
                          Case{"1.555", ""},
                          Case{"2 tabs", ""},
                          Case{"2abc", ""},
                          Case{"", ""},
                          Case{"\u0662", ""}}) {
        SCOPED_TRACE(c.typed);
        const std::optional<db::Decimal> read = QuantityOf(QString::fromUtf8(c.typed));
        // A refusal becomes a null string, which equals the empty text in the table.
        EXPECT_EQ(read ? plain(*read) : QString(), QLatin1String(c.read));
    }
    EXPECT_EQ(QuantityAmount(2, db::Decimal::fromUnits(1505000)), db::Decimal(301));
    // Times 90000 gives about 900 trillion, under money's limit of some 922 trillion; times 100000
    // passes it.
    EXPECT_TRUE(QuantityAmount(db::Decimal::parse("9999999999.99").value(), 90000));
    EXPECT_FALSE(QuantityAmount(db::Decimal::parse("9999999999.99").value(), 100000));
}

TEST(QuantityRule, NothingTypedIsLeftToTheWindow) {
    EXPECT_FALSE(QuantityFaultOf("", 150));
    EXPECT_FALSE(QuantityFaultOf("  ", 150));
    // A zero is treated like an empty cell: no fault is reported.
    EXPECT_FALSE(QuantityFaultOf("0", 150));
    EXPECT_EQ(QuantityFaultOf("1/2", 150), QuantityFault::NotANumber);
    EXPECT_EQ(QuantityFaultOf("9999999999", 1000000), QuantityFault::AmountTooLarge);
}
