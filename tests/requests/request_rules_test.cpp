/*
 * Checks the rules of the request entry as plain function calls, with no window opened. Most tests
 * run a table of inputs against expected results, and the streamed text names the case that
 * failed. Two tests depend on order: the exempt columns are built up in one vector by successive
 * calls, and the duplicate checks must be asked in turn and stop at the first that answers yes.
 */
#include "requests/request_rules.h"

#include "platform/inhouse/code_search_records.h"

#include <gtest/gtest.h>

using namespace requests;

// The class is trimmed and must be a single letter no later than the department's last one. "F"
// with last letter E gives nothing although RateF holds 900, while "G" with last letter H gives
// 950.5. "B" is within range but has no rate filled in, so it is empty too.
TEST(RequestRules, RoomClassRateKeepsToTheDepartmentsLetters) {
    inhouse::CodeRates rates;
    rates.RateA = "500";
    rates.RateC = "350";
    rates.RateF = "900";
    rates.RateG = "950.5";
    const struct {
        const char* roomClass;
        QChar last;
        const char* rate;
    } cases[] = {{"C", 'E', "350"}, {" C ", 'E', "350"}, {"F", 'E', ""},  {"G", 'H', "950.5"},
                 {"B", 'H', ""},    {"", 'H', ""},       {"AB", 'H', ""}, {"I", 'H', ""}};
    for (const auto& c : cases) EXPECT_EQ(RoomClassRate(rates, c.roomClass, c.last), c.rate) << c.roomClass;
}

// The amount is always the quantity times the price of one, however often the quantity changes.
TEST(RequestRules, LineAmountIsQuantityTimesTheUnitRate) {
    // The products must come out as short decimals with no binary tail: 3 x 135.3 is "405.9" and
    // 12 x 99.99 is "1199.88". An empty price counts as zero and gives "0", not an empty text.
    const struct {
        const char* qty;
        const char* unit;
        const char* amount;
    } cases[] = {{"2", "350", "700"}, {"3", "135.3", "405.9"}, {"1", "385", "385"},
                 {"2", "", "0"},      {"5", "0", "0"},         {"12", "99.99", "1199.88"}};
    for (const auto& c : cases) EXPECT_EQ(LineAmount(c.qty, c.unit), c.amount) << c.qty << " x " << c.unit;
}

// The lower bound is exclusive and the upper one inclusive: 0 is refused, 5 of 5 passes. Fractions
// are accepted, and an empty text means no refusal.
TEST(RequestRules, QuantityMustBeAboveNothingAndWithinTheLimit) {
    EXPECT_EQ(QuantityRefusal(0, 5), "Quantity should be > 0 and <= 5.");
    EXPECT_EQ(QuantityRefusal(6, 5), "Quantity should be > 0 and <= 5.");
    EXPECT_EQ(QuantityRefusal(2, 1), "Quantity should be > 0 and <= 1.");
    EXPECT_EQ(QuantityRefusal(1.5, 2.5), "");
    EXPECT_EQ(QuantityRefusal(5, 5), "");
}

TEST(RequestRules, ExemptColumnsByDepartmentAndByTheExamsLimit) {
    // The same vector goes through all the calls, so each expectation depends on the one before.
    // The laboratory's activation writes only the first three entries; that is why the 5 left in
    // entry 3 by the limit of 1 appears twice afterwards.
    QVector<int> exempt(8, 0);
    ActivationExemptions(exempt, "LB");
    EXPECT_EQ(exempt, QVector<int>({2, 4, 5, 0, 0, 0, 0, 0})) << "QTY open in a new laboratory window";
    LimitExemptions(exempt, 1);
    EXPECT_EQ(exempt, QVector<int>({2, 3, 4, 5, 0, 0, 0, 0}));
    ActivationExemptions(exempt, "LB");
    EXPECT_EQ(exempt, QVector<int>({2, 4, 5, 5, 0, 0, 0, 0})) << "entry 3 keeps what it held";
    ActivationExemptions(exempt, "MI");
    EXPECT_EQ(exempt, QVector<int>({2, 3, 4, 5, 0, 0, 0, 0}));
    LimitExemptions(exempt, 5);
    EXPECT_EQ(exempt, QVector<int>({2, 4, 5, 5, 0, 0, 0, 0}));
}

// The code is trimmed before the lookup, as " PT " shows. MI, WC and PT share one set of values:
// kind 21, rates up to H, no section, no quantity limit and no remarks department.
TEST(RequestRules, DepartmentsSearchAndPriceTheirOwnWay) {
    const struct {
        const char* code;
        int kind;
        char last;
        bool section, limits;
        const char* remarksDept;
    } cases[] = {{"LB", 18, 'E', true, true, "LB"},  {"XR", 29, 'E', false, true, "XR"},
                 {"US", 27, 'E', false, true, "US"}, {"MI", 21, 'H', false, false, ""},
                 {"WC", 21, 'H', false, false, ""},  {" PT ", 21, 'H', false, false, ""}};
    for (const auto& c : cases) {
        const RequestDepartment d = DepartmentOf(c.code);
        EXPECT_EQ(d.searchKind, c.kind) << c.code;
        EXPECT_EQ(d.lastRateLetter, QLatin1Char(c.last)) << c.code;
        EXPECT_EQ(d.writesSection, c.section) << c.code;
        EXPECT_EQ(d.limitsQuantity, c.limits) << c.code;
        EXPECT_EQ(d.remarksDept, c.remarksDept) << c.code;
    }
    EXPECT_EQ(DepartmentOf(" PT ").code, "PT");
}

// Each carriage return and each line feed becomes its own space, so a CR LF pair leaves two.
TEST(RequestRules, RemarksGoOnOneLine) {
    EXPECT_EQ(OneLineRemarks("R/O\r\nPNEUMONIA"), "R/O  PNEUMONIA");
    EXPECT_EQ(OneLineRemarks("A\rB\nC"), "A B C");
}

TEST(RequestRules, FirstDuplicateAsksNoFurther) {
    QStringList asked;
    // Each check records its name when it is called, so the list shows which checks ran and not
    // only which answer won. A costly later check must not run once an earlier one has answered.
    const auto check = [&](const char* name, bool answer) {
        return [&asked, name, answer] {
            asked << name;
            return answer;
        };
    };
    const struct {
        bool row, orders, requested, posted;
        Duplicate expected;
        QStringList asked;
    } cases[] = {
        {true, true, true, true, Duplicate::OnAnotherRow, {"row"}},
        {false, true, true, true, Duplicate::InOrders, {"row", "orders"}},
        {false, false, true, true, Duplicate::Requested, {"row", "orders", "requested"}},
        {false, false, false, true, Duplicate::PostedToday, {"row", "orders", "requested", "posted"}},
        {false, false, false, false, Duplicate::None, {"row", "orders", "requested", "posted"}},
    };
    for (const auto& c : cases) {
        asked.clear();
        EXPECT_EQ(FirstDuplicate({check("row", c.row), check("orders", c.orders),
                                  check("requested", c.requested), check("posted", c.posted)}),
                  c.expected);
        EXPECT_EQ(asked, c.asked);
    }
    EXPECT_EQ(DuplicateMessage(Duplicate::OnAnotherRow), "Can't Request the Same Examination.");
    EXPECT_EQ(DuplicateMessage(Duplicate::InOrders), "Examination is already in the Orders List.");
    EXPECT_EQ(DuplicateMessage(Duplicate::Requested), "") << "the check told the nurse itself";
}
