// A late charge's quantity, typed or pasted, read by the one quantity rule:
// refused at entry when the bill cannot hold it (the line then has none, and
// posts nothing), and posted as the number the grid shows and priced.
#include "quantity_cases.h"
#include "receivable_fixture.h"

#include "charges/charge_rules.h"

#include <QPushButton>

using namespace quantity_cases;

namespace {

const char* const kNotANumberText =
    "Please type the quantity as one number of up to ten digits and two decimal places, like 2 or 1.5.";
const char* const kZeroText = "Quantity should be greater than zero.";

}  // namespace

class LateChargeQuantityTest : public ReceivableTest {
protected:
    void SetUp() override {
        ReceivableTest::SetUp();
        choose("A0001");
    }

    // A nebulization at 150 (room 301 is class B), the box on its quantity.
    void startLine() {
        window->Command1_Click(1);
        connection().execute(QStringLiteral("DELETE FROM BILLING..tbBillDailyBill"));
        enter("SU");
        enter("SU01");
        ASSERT_EQ(window->mshflexEntry->Col(), frmRecievable::kQuantity);
    }
    static ui::Script::Entry refusal(const char* outcome) {
        return {QString::fromLatin1(outcome == kNotAboveZero ? kZeroText : kNotANumberText),
                ui::vbInformation, "Notification"};
    }
    void post() {
        ui::Script boxes{confirmation(), validatedAs("N0200")};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }

    // The box's text entered; then what the grid shows and what Post writes.
    void expectOutcome(const QString& box, const char* outcome) {
        EXPECT_EQ(window->txtEntry->text(), box);
        if (Refused(outcome)) {
            ui::Script boxes{refusal(outcome)};
            QTest::keyClick(window->txtEntry, Qt::Key_Return);
            EXPECT_TRUE(boxes.allShown());
            // What the nurse sees is what the line holds: no quantity, no amount.
            EXPECT_EQ(window->mshflexEntry->Col(), frmRecievable::kQuantity);
            EXPECT_EQ(window->txtEntry->text(), "");
            EXPECT_EQ(cell(1, frmRecievable::kQuantity), "");
            EXPECT_EQ(cell(1, frmRecievable::kAmount), "");
            {
                ui::Script blank{
                    {"Can't Save a Blank Charge!! Enter a Charge first.....", ui::vbExclamation}};
                window->Command1_Click(0);
                EXPECT_TRUE(blank.allShown());
            }
            EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 0);
            // A quantity taken completes the line again.
            Type(window->txtEntry, QStringLiteral("3"));
            QTest::keyClick(window->txtEntry, Qt::Key_Return);
            EXPECT_EQ(cell(1, frmRecievable::kQuantity), "3");
            EXPECT_EQ(cell(1, frmRecievable::kAmount), "450");
            return;
        }
        QTest::keyClick(window->txtEntry, Qt::Key_Return);
        EXPECT_EQ(cell(1, frmRecievable::kQuantity), box);
        const db::Decimal quantity = db::Decimal::parse(QString::fromLatin1(outcome)).value();
        EXPECT_EQ(cell(1, frmRecievable::kAmount), charges::plainNumber(quantity * db::Decimal(150)));
        post();
        ASSERT_EQ(hospital.count("BILLING..tbBillDailyBill"), 1);
        EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "Quantity").toString(),
                  charges::plainNumber(quantity));
        EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "Amount").toString(),
                  charges::plainNumber(quantity * db::Decimal(150)));
    }
};

TEST_F(LateChargeQuantityTest, EveryQuantityPastedOrTypedIsReadByTheOneRule) {
    RunGridCases(
        window->txtEntry, [&] { startLine(); },
        [&](const QString& box, const char* outcome) { expectOutcome(box, outcome); });
}

// A quantity filled around the entry (a cell set as a paste into the grid
// would) is read at the save by the same rule: nothing is asked or written.
TEST_F(LateChargeQuantityTest, TheSaveRefusesAQuantityTheRuleRefuses) {
    for (const char* filled : {"1e3", "1/2", "-2", "0x10", "1,000", "1.234"}) {
        SCOPED_TRACE(filled);
        startLine();
        window->mshflexEntry->setTextMatrix(1, frmRecievable::kQuantity, QString::fromLatin1(filled));
        ui::Script boxes{refusal(kNotANumber)};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), 0);
    }
}

// Oxygen without readings takes any number, 0 too, but a number.
TEST_F(LateChargeQuantityTest, OxygenWithoutReadingsTakesOnlyANumber) {
    window->Command1_Click(1);
    enter("OX");
    enter("OX01");
    const ui::Script::Entry noReadings{
        "Is this a PSI Oxygen?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, "Message", ui::vbNo};
    {
        ui::Script boxes{noReadings, refusal(kNotANumber)};
        Paste(window->txtEntry, "1e3");
        QTest::keyClick(window->txtEntry, Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, frmRecievable::kQuantity), "");
    }
    ui::Script boxes{noReadings};
    Paste(window->txtEntry, "0");
    QTest::keyClick(window->txtEntry, Qt::Key_Return);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(cell(1, frmRecievable::kQuantity), "0");
    EXPECT_EQ(cell(1, frmRecievable::kAmount), "0");
}

// A quantity typed over the line's 1 and left without Enter: Post writes what the box shows.
TEST_F(LateChargeQuantityTest, SaveTakesTheQuantityLeftInTheBox) {
    PendingEntryWindow pending;
    pending.box = window->txtEntry;
    pending.save = window->Command1[0];
    pending.price = 150;
    pending.startLine = [&] { startLine(); };
    pending.refusal = refusal;
    pending.saveBoxes = [](ui::Script& boxes) {
        boxes.expect(confirmation());
        boxes.expect(validatedAs("N0200"));
    };
    pending.lines = [&] { return hospital.count("BILLING..tbBillDailyBill"); };
    pending.written = [&](const char* column) {
        return hospital.value("BILLING..tbBillDailyBill", column).toString();
    };
    ExpectSaveTakesWhatTheBoxShows(pending);
}
