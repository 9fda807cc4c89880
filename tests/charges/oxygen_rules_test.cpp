/*
 * Checks the oxygen rules as plain functions that take text or numbers, so no window or database
 * is needed. The rules follow the course of a charge: the readings are checked on Enter and on
 * Save, their difference is shown as text, that text becomes a 16-bit whole number, and such a
 * number sets the quantity and amount of the line. Separate rules say whether a tank goes on from
 * its last reading and which posted lines are coloured. The tests share no state, and where they
 * walk a table, SCOPED_TRACE names the row that failed.
 */
#include "charges/oxygen_rules.h"

#include <gtest/gtest.h>

using namespace charges;

namespace {
QString text(const char* s) {
    return QString::fromLatin1(s);
}
}  // namespace

TEST(OxygenRules, APsiLineIsPricedByItsComputation) {
    struct Case {
        // 1 multiplies the pressure by the price; the other values tried, 0 and 2, price by the
        // hundred PSI.
        int type;
        int consumed;
        const char* unitPrice;
        const char* quantity;
        const char* amount;
        // False when nothing was consumed: the line is then charged as one unit, without readings.
        bool readings;
    };
    for (const Case& c : {
             // 500 PSI at 100 a hundred is 5 times 100, or 500, while computation 1 makes 500
             // times 100, or 50000. In the same way 150 PSI at 75.5 gives 1.5 times 75.5, or
             // 113.25.
             Case{2, 500, "100", " 500", "500", true},    // by the hundred PSI
             Case{1, 500, "100", " 500", "50000", true},  // quantity times price
             Case{2, 250, "80", " 250", "200", true},
             Case{0, 250, "80", " 250", "200", true},  // not set counts as "not 1"
             Case{2, 150, "75.5", " 150", "113.25", true},
             Case{2, 50, "60", " 50", "60", true},  // below 100 is one unit, the price as it stands
             Case{2, 99, "60.50", " 99", "60.50", true},
             Case{2, 0, "60", "1", "60", false},  // nothing read: one unit, no readings
             Case{1, 0, "60", "1", "60", false},  // whatever the computation
         }) {
        SCOPED_TRACE(testing::Message() << c.type << " / " << c.consumed);
        const PsiLinePrice price = psiLinePrice(c.type, c.consumed, text(c.unitPrice));
        // Compared as exact text: a quantity taken from readings carries a leading blank, the
        // plain one unit does not. Below 100 PSI the price text passes through unchanged, so 60.50
        // keeps its final zero.
        EXPECT_EQ(price.quantity, text(c.quantity));
        EXPECT_EQ(price.amount, text(c.amount));
        EXPECT_EQ(price.readings, c.readings);
    }
    // The one unit of a line with nothing read needs a price that is a number.
    EXPECT_ANY_THROW(psiLinePrice(2, 0, QString()));
}

TEST(OxygenRules, ReadingsAreCheckedOnEnterAndOnSave) {
    struct Case {
        const char* initial;
        const char* last;
        const char* onInitialEnter;  // "" when it moves on
        const char* onLastEnter;
        const char* onSave;
        // The box the refusal points at. It is compared only when Save refuses, so in the accepted
        // rows its value has no meaning.
        ReadingBox box;
    };
    const ReadingBox I = ReadingBox::Initial, L = ReadingBox::Last;
    // The three checks differ on purpose. With 2000 and 2000, Enter in the initial box moves on,
    // but the last box and Save refuse. With 40000 and 1 both Enters pass, and Save alone stops
    // the 39999 consumed.
    for (const Case& c : {
             Case{"2000", "1500", "", "", "", L},
             Case{"2000", "0", "", "", "", L},  // an emptied tank
             Case{"0", "", "INVALID Initial Reading. It should be > 0",
                  "INVALID Last Reading. It should be < Initial Reading",
                  "INVALID Initial Reading. It should be greater than zero(0)", I},
             Case{"1500", "2000", "INVALID Initial Reading. It should be > Last Reading",
                  "INVALID Last Reading. It should be < Initial Reading",
                  "INVALID Initial Reading. It should be greater than the Last Reading", I},
             Case{"2000", "2000", "", "INVALID Last Reading. It should be < Initial Reading",
                  "INVALID Last Reading. It should be less than the Initial Reading", L},
             Case{"2000", "", "", "", "INVALID Last Reading. It should be zero(0) or greater than zero(0).",
                  L},
             Case{"40000", "1", "", "",
                  "INVALID Last Reading. The PSI consumed should not be more than 32767.", L},
             // A reading is saved as it shows, never as its leading number.
             Case{"2500e1", "1500", "", "", "INVALID Initial Reading. It should be one number, like 2000.",
                  I},
             Case{"2000", "1/2", "", "", "INVALID Last Reading. It should be one number, like 1500.", L},
             Case{"2000", "1500.555", "", "", "INVALID Last Reading. It should be one number, like 1500.", L},
         }) {
        SCOPED_TRACE(testing::Message() << c.initial << " / " << c.last);
        // No refusal turns into an empty text, so accepted and refused rows go through the same
        // comparison.
        EXPECT_EQ(initialReadingEnterRefusal(text(c.initial), text(c.last)).value_or(QString()),
                  text(c.onInitialEnter));
        EXPECT_EQ(lastReadingEnterRefusal(text(c.initial), text(c.last)).value_or(QString()),
                  text(c.onLastEnter));
        const auto refusal = saveReadingsRefusal(text(c.initial), text(c.last));
        EXPECT_EQ(refusal ? refusal->message : QString(), text(c.onSave));
        if (refusal) EXPECT_EQ(refusal->box, c.box);
    }
}

TEST(OxygenRules, TheConsumedPressureIsAWholeNumberAHalfToEven) {
    struct Case {
        const char* initial;
        const char* last;
        const char* shown;
        // Empty when the pressure does not fit a qint16. 33000 less 232 is 32768, one above the
        // greatest value it holds, and must not wrap round to a negative pressure.
        std::optional<qint16> handed;
    };
    for (const Case& c :
         {Case{"2000", "1500", "500", 500}, Case{"100", "87.5", "12.5", 12}, Case{"100", "86.5", "13.5", 14},
          Case{"33000", "232", "32768", std::nullopt}, Case{"32767", "0", "32767", 32767}}) {
        SCOPED_TRACE(c.shown);
        // The number handed on is made from the text shown, not from the readings. 12.5 goes down
        // to 12 and 13.5 up to 14, each to its even neighbour.
        const QString shown = consumedText(text(c.initial), text(c.last));
        EXPECT_EQ(shown, text(c.shown));
        EXPECT_EQ(consumedPsi(shown), c.handed);
    }
}

TEST(OxygenRules, AUsedTankGoesOnFromItsLastReading) {
    // A tank counts as used when its last reading lies above 0 and below the initial one. 800 to
    // 800 consumed nothing, and 800 to 1200 would have gained pressure.
    EXPECT_TRUE(usedTank(2000, 800));
    EXPECT_FALSE(usedTank(2000, 0));  // emptied: a fresh tank again
    EXPECT_FALSE(usedTank(800, 800));
    EXPECT_FALSE(usedTank(800, 1200));
}

TEST(OxygenRules, WhichPostedLinesThePaintersColour) {
    struct Case {
        const char* department;
        const char* item;
        const char* marker;
        const char* quantity;
        bool tank;
        bool negative;
    };
    // A tank line needs department OX, the tank item, a quantity above 0 and no AUTO marker;
    // blanks around the department and the marker do not count. The row for PH shows that the
    // negative colour depends on the quantity alone.
    for (const Case& c :
         {Case{"OX", "OX02", "", "1", true, false}, Case{" OX ", "OX02", "", "2", true, false},
          Case{"OX", "OX02", "AUTO", "3", false, false}, Case{"OX", "OX02", " AUTO ", "3", false, false},
          Case{"OX", "OX02", "", "0", false, false}, Case{"OX", "OX02", "", "-1", false, true},
          Case{"OX", "OX01", "", "1", false, false}, Case{"NU", "OX02", "", "1", false, false},
          Case{"PH", "1001", "", "-2", false, true}}) {
        SCOPED_TRACE(testing::Message() << c.department << c.item << c.marker << c.quantity);
        // The tank item is handed in as the last argument, which is why OX01 of the same
        // department is not painted.
        EXPECT_EQ(paintedTankLine(text(c.department), text(c.item), text(c.marker), text(c.quantity),
                                  QStringLiteral("OX02")),
                  c.tank);
        EXPECT_EQ(negativeListLine(text(c.quantity)), c.negative);
    }
}
