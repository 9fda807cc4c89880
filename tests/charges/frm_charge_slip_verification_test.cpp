// The charge slip counter check: the number shown, the keys it takes, the
// first free number stored, all or nothing.
#include "charges_fixture.h"

#include "charges/frm_charge_slip_verification.h"
#include "platform/db/error.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The number is passed as text, not as an integer, because a check of an empty box ends in a
// message with nothing after the colon.
ui::Script::Entry available(const QString& number) {
    return {QStringLiteral("Available Charge Slip Number : ") + number, ui::vbInformation, "Message"};
}

}  // namespace

class CounterCheckTest : public ChargesTest {
protected:
    // The form is looked up afresh on each call: Save unloads it, and the next get() loads a new
    // one. A pointer kept across a Save would outlive its form, and text typed into the old form
    // is gone.
    frmChargeSlipVerification& window() {
        auto* form = ui::forms().get<frmChargeSlipVerification>();
        return *form;
    }
    void TearDown() override {
        // Without this check, get() would load a form just to have it unloaded again.
        if (ui::isLoaded<frmChargeSlipVerification>())
            ui::Unload(ui::forms().get<frmChargeSlipVerification>());
        ChargesTest::TearDown();
    }
};

TEST_F(CounterCheckTest, ActivationShowsTheCounterAndTheStation) {
    counterRow(120451);
    StationTitle = QStringLiteral("TOWER 1 LEVEL M");
    window().Form_Activate();
    EXPECT_EQ(window().txtChargeSlip->text(), "120451");
    EXPECT_EQ(window().lblStation[0]->text(), "TLM");
    EXPECT_EQ(window().lblStation[1]->text(), "TOWER 1 LEVEL M");
    EXPECT_FALSE(window().imgSearch->isEnabled());
    EXPECT_EQ(connection().statementLog().last(), "Select ChargeSlip from STATION..tbRUVChargeSlip ");
}

TEST_F(CounterCheckTest, SaveStoresTheFirstFreeNumberFromTheTypedOneUpward) {
    counterRow(900);
    // A number is looked for with C before it and B after it, so 300 is searched as C300B. The
    // daily bill holds 300 and the OPD table holds 301; only a search of both tables, going up by
    // one, ends at 302.
    usedInDailyBill("C300B");
    hospital.insert("BILLING..tbBillOPDailyOut", {{"ChargeSlip", "C301B"}});
    window().txtChargeSlip->setText(QStringLiteral("300"));
    connection().clearStatementLog();
    ui::Script boxes{available("302")};
    // Index 1 is the way out that checks and stores; index 0 closes without storing.
    window().lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
    // Lower than the counter was: the check sets it, it does not only raise it.
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toInt(), 302);
    EXPECT_EQ(connection().statementLog().last(), "Update Station..tbRUVChargeSlip Set ChargeSlip =302;");
    EXPECT_FALSE(ui::isLoaded<frmChargeSlipVerification>());
}

// With nothing typed, the text looked for is just CB. No row here uses it, so the check ends at
// once, shows no number and overwrites the 900 with 0.
TEST_F(CounterCheckTest, AnEmptyBoxChecksCBAndStoresZero) {
    counterRow(900);
    ui::Script boxes{available("")};
    window().lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toInt(), 0);
}

TEST_F(CounterCheckTest, CloseAndTheExitIconStoreNothing) {
    counterRow(900);
    // The script is empty because neither of these ways out should ask or tell anything.
    ui::Script none;
    window().txtChargeSlip->setText(QStringLiteral("5"));
    window().lblExit_Click(0);
    window().txtChargeSlip->setText(QStringLiteral("5"));
    window().imgLegend_Click();
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toInt(), 900);
}

TEST_F(CounterCheckTest, KeysOfTheNumberBox) {
    struct Case {
        int key;
        bool takes;
    };
    // Point, slash and digits are the neighbouring codes 46 to 57, and 8 is Backspace. Enter, 13,
    // is not among the keys taken.
    const Case cases[] = {{'7', true},  {'0', true},  {'.', true}, {'/', true}, {8, true},
                          {'A', false}, {'-', false}, {13, false}, {' ', false}};
    for (const Case& c : cases)
        EXPECT_EQ(frmChargeSlipVerification::txtChargeSlip_KeyPress(c.key), c.takes) << c.key;
}

TEST_F(CounterCheckTest, ALetterTypedRunsTheCheckAtOnce) {
    counterRow(900);
    window().txtChargeSlip->setText(QStringLiteral("41"));
    ui::Script boxes{available("41")};
    // The refused letter does not reach the box but starts the check with what already stands
    // there. 41 is free, so it is stored as it is, over the 900.
    QTest::keyClick(window().txtChargeSlip, Qt::Key_A);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(window().txtChargeSlip->text(), "41");
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toInt(), 41);
}

TEST_F(CounterCheckTest, AUsedNumberWithoutACounterRowSaysSoAndStops) {
    // There is no counterRow() call in this test, so the counter table has no row when the taken 7
    // sends the check on to look further.
    usedInDailyBill("C7B");
    window().txtChargeSlip->setText(QStringLiteral("7"));
    ui::Script boxes{
        {"There is no charge slip counter for this station.\n\nPlease notify your IT department.",
         ui::vbInformation, "Notification"}};
    window().lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(CounterCheckTest, AFailureAtAnyStatementLeavesTheCounterAsItWas) {
    usedInDailyBill("C300B");
    usedInDailyBill("C301B");
    counterRow(900);
    int statements = 0;
    {
        window().txtChargeSlip->setText(QStringLiteral("300"));
        // The log is cleared after window() has loaded the form, so the count holds just the
        // statements of the save. The loop below arms its failure at the same point, which keeps
        // its k in step with this count.
        connection().clearStatementLog();
        ui::Script boxes{available("302")};
        window().lblExit_Click(1);
        // Counted before the reset below, which would add a statement of its own.
        statements = int(connection().statementLog().size());
        // The counting run stored 302; the loop compares with 900, so the counter has to be put
        // back.
        connection().execute(QStringLiteral("Update STATION..tbRUVChargeSlip Set ChargeSlip = 900"));
    }
    // A short count would let the loop pass while failing few statements or none.
    ASSERT_GE(statements, 6);
    for (int k = 1; k <= statements; ++k) {
        SCOPED_TRACE(k);
        window().txtChargeSlip->setText(QStringLiteral("300"));
        connection().failStatement(k, db::Error(QStringLiteral("connection lost")));
        {
            ui::Script boxes{
                {"connection lost\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
            window().lblExit_Click(1);
            EXPECT_TRUE(boxes.allShown());
        }
        EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toInt(), 900);
        // No event loop runs between the rounds, so deletions put off by deleteLater must be
        // delivered by hand, or unloaded forms pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // After all the failures the same save goes through, so a failed round leaves nothing behind
    // that blocks the next one.
    window().txtChargeSlip->setText(QStringLiteral("300"));
    ui::Script boxes{available("302")};
    window().lblExit_Click(1);
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toInt(), 302);
}
