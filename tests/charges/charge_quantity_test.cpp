// A station charge's quantity, typed or pasted, read by the one quantity
// rule: a refused quantity leaves the line without one, so nothing posts
// another number than the nurse saw taken; a quantity taken posts as shown.
#include "charge_fixture.h"
#include "keyboard.h"
#include "quantity_cases.h"

#include "charges/charge_rules.h"

#include <QLineEdit>

using namespace quantity_cases;

namespace {

const char* const kNotANumberText =
    "Please type the quantity as one number of up to ten digits and two decimal places, like 2 or 1.5.";
const char* const kZeroText = "Quantity should be greater than zero(0).";

}  // namespace

class ChargeQuantityTest : public ChargeTest {
protected:
    // A nebulization at 150 (room 301 is class B), the box on its quantity.
    void startLine() {
        window->Command1_Click(1);
        connection().execute(QStringLiteral("DELETE FROM BILLING..tbBillDailyBill"));
        enter("NU");
        enter("NU01");
        ASSERT_EQ(window->mshflexEntry->Col(), frmCharge::kQuantity);
    }
    static ui::Script::Entry refusal(const char* outcome) {
        return {QString::fromLatin1(outcome == kNotAboveZero ? kZeroText : kNotANumberText),
                ui::vbInformation, "Notification"};
    }

    void expectOutcome(const QString& box, const char* outcome) {
        EXPECT_EQ(window->txtEntry->text(), box);
        if (Refused(outcome)) {
            ui::Script boxes{refusal(outcome)};
            QTest::keyClick(window->txtEntry, Qt::Key_Return);
            EXPECT_TRUE(boxes.allShown());
            // What the nurse sees is what the line holds: no quantity, no amount.
            EXPECT_EQ(window->mshflexEntry->Col(), frmCharge::kQuantity);
            EXPECT_EQ(window->txtEntry->text(), "");
            EXPECT_EQ(cell(1, frmCharge::kQuantity), "");
            EXPECT_EQ(cell(1, frmCharge::kAmount), "");
            {
                ui::Script blank{{"Can't save a blank charge. Enter a charge first.", ui::vbExclamation}};
                window->Command1_Click(0);
                EXPECT_TRUE(blank.allShown());
            }
            EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 0);
            // A quantity taken completes the line again.
            Type(window->txtEntry, QStringLiteral("3"));
            QTest::keyClick(window->txtEntry, Qt::Key_Return);
            EXPECT_EQ(cell(1, frmCharge::kQuantity), "3");
            EXPECT_EQ(cell(1, frmCharge::kAmount), "450");
            return;
        }
        QTest::keyClick(window->txtEntry, Qt::Key_Return);
        EXPECT_EQ(cell(1, frmCharge::kQuantity), box);
        const db::Decimal quantity = db::Decimal::parse(QString::fromLatin1(outcome)).value();
        EXPECT_EQ(cell(1, frmCharge::kAmount), charges::plainNumber(quantity * db::Decimal(150)));
        ui::Script boxes{confirmation(), validatedAs("N0101")};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
        ASSERT_EQ(hospital.count("BILLING..tbBillDailyBill"), 1);
        EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "Quantity").toString(),
                  charges::plainNumber(quantity));
        EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "Amount").toString(),
                  charges::plainNumber(quantity * db::Decimal(150)));
    }
};

TEST_F(ChargeQuantityTest, ARefusedQuantityNeverPostsAndATakenOnePostsAsShown) {
    RunGridCases(
        window->txtEntry, [&] { startLine(); },
        [&](const QString& box, const char* outcome) { expectOutcome(box, outcome); });
}

// A lone point or fraction bar has no number above zero: the window's own words.
TEST_F(ChargeQuantityTest, ALonePointOrBarIsNotAboveZero) {
    for (const char* typed : {".", "/"}) {
        SCOPED_TRACE(typed);
        startLine();
        Type(window->txtEntry, QString::fromLatin1(typed));
        ui::Script boxes{refusal(kNotAboveZero)};
        QTest::keyClick(window->txtEntry, Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, frmCharge::kQuantity), "");
    }
}

// A quantity typed over the line's 1 and left without Enter: Save posts what the box shows.
TEST_F(ChargeQuantityTest, SaveTakesTheQuantityLeftInTheBox) {
    PendingEntryWindow pending;
    pending.box = window->txtEntry;
    pending.save = window->Command1[0];
    pending.price = 150;
    pending.startLine = [&] { startLine(); };
    pending.refusal = refusal;
    pending.saveBoxes = [](ui::Script& boxes) {
        boxes.expect(confirmation());
        boxes.expect(validatedAs("N0101"));
    };
    pending.lines = [&] { return hospital.count("BILLING..tbBillDailyBill"); };
    pending.written = [&](const char* column) {
        return hospital.value("BILLING..tbBillDailyBill", column).toString();
    };
    ExpectSaveTakesWhatTheBoxShows(pending);
}

// Alt with a letter or digit no caption holds types nothing into the box,
// whose text stays as it was (selected, it would have been replaced); a
// caption's letter still presses its button.
TEST_F(ChargeQuantityTest, AKeyWithAltNeverTypesIntoTheBox) {
    window->Command1_Click(1);
    ASSERT_NO_FATAL_FAILURE(focusOn(window->txtEntry));
    QTest::keyClicks(window->txtEntry, QStringLiteral("NU"));
    ASSERT_EQ(window->txtEntry->text(), "NU");
    window->txtEntry->selectAll();
    pressKey(Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(window->txtEntry->text(), "NU") << "the department box";

    startLine();
    ASSERT_NO_FATAL_FAILURE(focusOn(window->txtEntry));
    window->txtEntry->selectAll();
    QTest::keyClicks(window->txtEntry, QStringLiteral("1"));
    ASSERT_EQ(window->txtEntry->text(), "1");
    for (const Qt::Key key : {Qt::Key_N, Qt::Key_7, Qt::Key_Z}) {
        window->txtEntry->selectAll();
        pressKey(key, Qt::AltModifier);
        EXPECT_EQ(window->txtEntry->text(), "1") << "the quantity box, Alt with key " << int(key);
    }
    ASSERT_EQ(cell(1, frmCharge::kItem), "NU01");
    pressKey(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cell(1, frmCharge::kItem).isEmpty(); }))
        << "Alt+I is the Ignore button's";
}
