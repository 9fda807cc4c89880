// The rules of the return lines over cell texts, as tables of cases.
#include "returns/return_rules.h"

#include <gtest/gtest.h>

using namespace returns;

namespace {

ReturnLine line(const QString& slip, const QString& code, const QString& returned, const QString& amount) {
    ReturnLine cells(kReturnColumns);
    cells[kChargeSlip] = slip;
    cells[kCode] = code;
    cells[kQtyReturned] = returned;
    cells[kAmount] = amount;
    return cells;
}

}  // namespace

TEST(ReturnRules, ALineIsCompleteWithSlipCodeQuantityAndAmount) {
    const struct {
        ReturnLine cells;
        bool complete;
    } cases[] = {{line("PS1", "1001", "2", "10.00"), true}, {line("PS1", "1001", "0", "10.00"), false},
                 {line("PS1", "1001", "2", ".00"), false},  {line(" ", "1001", "2", "10.00"), false},
                 {line("PS1", "  ", "2", "10.00"), false},  {line("PS1", "1001", "1.5abc", "7.5"), true}};
    for (const auto& c : cases)
        EXPECT_EQ(CompleteLine(c.cells), c.complete) << c.cells.join('|').toStdString();
}

TEST(ReturnRules, EmptyLooksPastTheChargeSlip) {
    ReturnLine cells(kReturnColumns);
    cells[kChargeSlip] = "PS1";
    EXPECT_TRUE(EmptyLine(cells));
    cells[kUnitAmount] = "5";
    EXPECT_FALSE(EmptyLine(cells));
}

TEST(ReturnRules, AmountsTotalsAndArrows) {
    EXPECT_EQ(PickedAmount("5", ""), ".");
    EXPECT_EQ(PickedAmount("5", "3"), "15.");
    EXPECT_EQ(ReturnedAmount("5", "3"), "15.00");
    EXPECT_EQ(ReturnedAmount("5", ""), ".00");
    EXPECT_EQ(ReturnedAmount("0.25", "1"), ".25");
    EXPECT_EQ(UnitAmountText(75), "75.");
    EXPECT_EQ(TotalAmount({line("a", "b", "1", "15.00"), line("", "", "", "0.5")}), "15.50");
    EXPECT_EQ(TotalAmount({}), "0.00");
    const struct {
        const char* typed;
        const char* up;
        const char* down;
    } arrows[] = {{"", "1", ""}, {"1", "2", "0"}, {"0", "1", "0"}, {"2.5", "3", "1.5"}, {"0.4", "1", "0.4"}};
    for (const auto& a : arrows) {
        EXPECT_EQ(UpArrow(a.typed), a.up) << a.typed;
        EXPECT_EQ(DownArrow(a.typed), a.down) << a.typed;
    }
    EXPECT_TRUE(QuantityAllowed("6", "6"));
    EXPECT_TRUE(QuantityAllowed("6", "1.5"));
    EXPECT_FALSE(QuantityAllowed("6", "7"));
    EXPECT_EQ(AlreadyInLineMessage(2), "Drug code is already in line  2.");
}

TEST(ReturnRules, TheKeyFilterByColumn) {
    const struct {
        int column;
        char typed;
        int kept;
    } keys[] = {{kCode, 'a', 0},          {kCode, 8, 0},          {kQtyReturned, '7', '7'},
                {kQtyReturned, '.', '.'}, {kQtyReturned, 'x', 0}, {kQtyReturned, '-', 0},
                {kQtyReturned, 8, 8},     {kRemarks, 'w', 'W'},   {kRemarks, '\'', '\''}};
    for (const auto& k : keys) EXPECT_EQ(FilterKey(k.column, k.typed), k.kept) << k.column << " " << k.typed;
}

TEST(ReturnRules, TheCreditMemoNamesTheItem) {
    const struct {
        CreditMemoItem item;
        const char* line;
    } items[] = {
        {{" ROCEPHIN ", " 1G VIAL ", " CEFTRIAXONE ", "I", "IMPORTED"},
         "CEFTRIAXONE 1G VIAL (ROCEPHIN) (IMPORTED)"},
        {{"ROCEPHIN", "1G VIAL", "", "I", "IMPORTED"}, "ROCEPHIN 1G VIAL (IMPORTED)"},
        {{"ROCEPHIN", "1G VIAL", "CEFTRIAXONE", "i", "IMPORTED"}, "CEFTRIAXONE 1G VIAL (ROCEPHIN)"},
        {{"PARACETAMOL", "", "", "", ""}, "PARACETAMOL "},
    };
    for (const auto& i : items) EXPECT_EQ(CreditMemoDescription(i.item), i.line) << i.line;
}
