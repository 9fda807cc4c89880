// The stat or holiday surcharge the nurse answered for a charge line stays
// on it through the Enter on the unit price that follows and is posted; a
// price typed anew asks the question again.
#include "charge_fixture.h"

#include "shared/charge_entry_answers.h"
#include "shared/settings.h"

#include <QLineEdit>
#include <QTest>

class ChargeStatTest : public ChargeTest {
protected:
    void SetUp() override {
        ChargeTest::SetUp();
        hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"isStat", 1}, {"IsShowAmount", 1}});
        isStat = true;
        IsShowAmount = true;
        EntryEditMode = true;
    }
    static ui::Script::Entry statQuestion(int answer) {
        return {"Is it Stat/Holiday?", ui::vbYesNo + ui::vbQuestion, QString(), answer};
    }
    // Two nebulizations at 150, answered stat (390); the box then on the unit price.
    void typeStatLine() {
        enter("NU");
        enter("NU01");
        ui::Script boxes{statQuestion(ui::vbYes)};
        QTest::keyClicks(window->txtEntry, QStringLiteral("2"));
        QTest::keyClick(window->txtEntry, Qt::Key_Return);
        ASSERT_TRUE(boxes.allShown());
        ASSERT_EQ(window->mshflexEntry->Col(), frmCharge::kUnitPrice);
        ASSERT_EQ(cell(1, frmCharge::kAmount), "390");
    }
};

TEST_F(ChargeStatTest, TheAnsweredSurchargeStaysThroughTheEnterOnThePriceAndIsPosted) {
    typeStatLine();
    EXPECT_EQ(window->txtEntry->text(), "150");
    QTest::keyClick(window->txtEntry, Qt::Key_Return);
    EXPECT_EQ(cell(1, frmCharge::kAmount), "390");
    ui::Script boxes{confirmation(), validatedAs("N0101")};
    window->Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    ASSERT_EQ(hospital.count("BILLING..tbBillDailyBill"), 1);
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "Amount").toString(), "390");
}

TEST_F(ChargeStatTest, APriceTypedAnewAsksTheSurchargeAgain) {
    for (const auto& [answer, amount] : {std::pair{ui::vbYes, "520"}, std::pair{ui::vbNo, "400"}}) {
        SCOPED_TRACE(amount);
        window->cmdIgnore_Click();
        typeStatLine();
        ui::Script boxes{statQuestion(answer)};
        window->txtEntry->selectAll();
        QTest::keyClicks(window->txtEntry, QStringLiteral("200"));
        QTest::keyClick(window->txtEntry, Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, frmCharge::kAmount), amount);
    }
}
