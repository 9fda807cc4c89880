// The PSI reading dialog: the tank history sets the readings up, the readings
// are checked as typed and on "Save", and each way out leaves the opener's
// row and the consumed pressure as the opener expects.
#include "charges_fixture.h"
#include "held_length.h"
#include "keyboard.h"

#include "charges/frm_psi_reading.h"
#include "platform/ui/flex_grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The dialog takes its input from static members and hands its result back through the opener's
// grid row and the global ConsumedPSI. The fixture plays the opener: it fills these, adds a tank
// history, and loads the dialog last.
class PsiReadingTest : public ChargesTest {
protected:
    void SetUp() override {
        ChargesTest::SetUp();
        grid.setCols(19);
        grid.setRows(3);
        // The flag starts at 1 and the pressure below at 7, so a test can tell a value left alone
        // from one reset to 0.
        grid.setTextMatrix(2, frmPSIReading::kPsiFlag, QStringLiteral("1"));
        frmPSIReading::Grid = &grid;
        frmPSIReading::SelectedRow = 2;
        // The blank at the end is meant: the label shows the code with it, while the tank query
        // must search without it.
        frmPSIReading::Code = QStringLiteral("OX03 ");
        frmPSIReading::Description = QStringLiteral("OXYGEN BY PSI");
        ConsumedPSI = 7;
        hospital.insert("INVENTORY..tbCSROxygen", {{"ItemID", "OX03"},
                                                   {"TankNum", "101"},
                                                   {"TransDate", "2026-12-10 08:00:00"},
                                                   {"InitialR", 2200},
                                                   {"LastR", 1500}});
        // The later of the two rows for tank 101. Its last reading, 800, must win over the older
        // 1500, which is what the descending TransDate in the query brings about.
        hospital.insert("INVENTORY..tbCSROxygen", {{"ItemID", "OX03"},
                                                   {"TankNum", "101"},
                                                   {"TransDate", "2026-12-11 08:00:00"},
                                                   {"InitialR", 1500},
                                                   {"LastR", 800}});
        // A last reading of 0 means the tank was emptied, so its number starts afresh although it
        // has a history.
        hospital.insert("INVENTORY..tbCSROxygen", {{"ItemID", "OX03"},
                                                   {"TankNum", "103"},
                                                   {"TransDate", "2026-12-11 08:00:00"},
                                                   {"InitialR", 2200},
                                                   {"LastR", 0}});
        // This load has to follow the static members above, because the labels are filled from
        // them.
        dialog = ui::forms().get<frmPSIReading>();
    }
    void TearDown() override {
        // The pointer is not cleared when the dialog unloads itself, so it may be used here only
        // while the form is still loaded.
        if (ui::isLoaded<frmPSIReading>()) ui::Unload(dialog);
        ChargesTest::TearDown();
    }
    QString row(int col) { return grid.TextMatrix(2, col); }
    // Types as a nurse would: the tank first, since its Enter looks up the history and unlocks the
    // readings. For a used tank the initial box is disabled and keeps the value found, so the
    // initial argument is ignored; tank 101 starts at 800 whatever is passed.
    void typeReadings(const char* tank, const char* initial, const char* last) {
        dialog->txtTank->setText(QLatin1String(tank));
        dialog->txtTank_Enter();
        if (dialog->txtInitialReading->isEnabled())
            dialog->txtInitialReading->setText(QLatin1String(initial));
        dialog->txtLastReading->setText(QLatin1String(last));
    }
    static ui::Script::Entry refusal(const char* message) {
        return {QLatin1String(message), ui::vbCritical, "Notification"};
    }

    // Declared in the fixture because the dialog writes into it through the static Grid pointer,
    // so it must live longer than the dialog.
    ui::FlexGrid grid;
    frmPSIReading* dialog = nullptr;
};

// Both readings stay read-only until a tank has been looked up, as the lookup decides where the
// initial reading comes from.
TEST_F(PsiReadingTest, TheLoadShowsTheLineAndLocksTheReadings) {
    EXPECT_EQ(dialog->lblCode->text(), " OX03 ");
    EXPECT_EQ(dialog->lblDescription->text(), " OXYGEN BY PSI");
    EXPECT_TRUE(dialog->txtInitialReading->isReadOnly());
    EXPECT_TRUE(dialog->txtLastReading->isReadOnly());
    EXPECT_FALSE(dialog->txtTank->isReadOnly());
}

TEST_F(PsiReadingTest, AUsedTankStartsFromItsLastReading) {
    connection().clearStatementLog();
    // The blanks must be trimmed for the query and in the box itself, which shows 101 afterwards.
    dialog->txtTank->setText(QStringLiteral(" 101 "));
    dialog->txtTank_Enter();
    EXPECT_EQ(connection().statementLog().last(),
              "SELECT top 1 * From INVENTORY..tbCSROxygen Where ItemID = 'OX03' and TankNum = '101' ORDER BY "
              "ItemID, TransDate DESC");
    EXPECT_EQ(dialog->txtInitialReading->text(), "800");
    // The start of a used tank is a fact from its history, so the nurse may not change it; the
    // last reading alone is left to type.
    EXPECT_FALSE(dialog->txtInitialReading->isEnabled());
    EXPECT_EQ(dialog->txtTank->text(), "101");
    EXPECT_FALSE(dialog->txtLastReading->isReadOnly());

    // An emptied tank, an unknown one and no number at all are fresh tanks.
    for (const char* tank : {"103", "109", "", "1/2"}) {
        SCOPED_TRACE(tank);
        // The first round comes straight from tank 101, whose lookup disabled this box. The next
        // lookup therefore has to enable it again, not merely leave it alone.
        dialog->txtInitialReading->setText(QStringLiteral("5"));
        dialog->txtTank->setText(QLatin1String(tank));
        dialog->txtTank_Enter();
        EXPECT_TRUE(dialog->txtInitialReading->isEnabled());
        EXPECT_FALSE(dialog->txtInitialReading->isReadOnly());
        EXPECT_EQ(dialog->txtInitialReading->text(), "5");  // a look-up never empties the boxes
    }
}

TEST_F(PsiReadingTest, SaveWritesTheReadingsAndHandsBackTheConsumedPressure) {
    // The initial reading is passed empty because the lookup supplies 800; 800 less 300.5 gives
    // 499.5.
    typeReadings("101", "", "300.5");
    dialog->lblExit_Click(1);
    EXPECT_FALSE(ui::isLoaded<frmPSIReading>());
    // Columns 12, 13 and 14 take the initial reading, the last reading and the tank, and 11 keeps
    // its flag. The readings are written with their fraction; the pressure handed back is a whole
    // number.
    EXPECT_EQ(row(12), "800");
    EXPECT_EQ(row(13), "300.5");
    EXPECT_EQ(row(14), "101");
    EXPECT_EQ(row(11), "1");
    EXPECT_EQ(ConsumedPSI, 500);  // 499.5 to the even neighbour
}

// A refused save must keep the dialog open for correction and leave both the row and the pressure
// untouched. Tank 109 has no history, so the initial readings typed here count.
TEST_F(PsiReadingTest, SaveRefusesReadingsThatConsumeNothing) {
    const struct {
        const char* initial;
        const char* last;
        const char* message;
    } cases[] = {{"2000", "2000", "INVALID Last Reading. It should be less than the Initial Reading"},
                 {"2000", "", "INVALID Last Reading. It should be zero(0) or greater than zero(0)."},
                 {"", "100", "INVALID Initial Reading. It should be greater than zero(0)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        typeReadings("109", c.initial, c.last);
        ui::Script boxes{refusal(c.message)};
        dialog->lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(ui::isLoaded<frmPSIReading>());
        EXPECT_EQ(row(12), "");
        EXPECT_EQ(ConsumedPSI, 7);
    }
}

// Each box judges the same pair from its own side, so 1500 and 2000 are refused in both, in
// different words.
TEST_F(PsiReadingTest, EnterInTheReadingsChecksThemAsTyped) {
    typeReadings("109", "1500", "2000");
    {
        ui::Script boxes{refusal("INVALID Initial Reading. It should be > Last Reading")};
        dialog->txtInitialReading_Enter();
        EXPECT_TRUE(boxes.allShown());
    }
    {
        ui::Script boxes{refusal("INVALID Last Reading. It should be < Initial Reading")};
        dialog->txtLastReading_Enter();
        EXPECT_TRUE(boxes.allShown());
    }
    dialog->txtLastReading->setText(QStringLiteral("1250"));
    dialog->txtLastReading_Enter();
    // 1500 less 1250; an accepted Enter in the last box fills the consumed pressure before any
    // save.
    EXPECT_EQ(dialog->lblConsumed->text(), "250");
}

TEST_F(PsiReadingTest, ExitAndTheIconLeaveTheRowAsTheirWayOutSays) {
    // Index 0 tells the opener that no readings were given: the flag and the pressure both go to
    // 0, and what was typed is dropped.
    typeReadings("109", "2000", "1500");
    dialog->lblExit_Click(0);
    EXPECT_EQ(row(11), "0");
    EXPECT_EQ(row(12), "");
    EXPECT_EQ(ConsumedPSI, 0);

    // The first way out changed the flag and pressure and unloaded the dialog, so all three are
    // set up again. The icon then leaves the flag at 1 and the pressure at 7.
    grid.setTextMatrix(2, frmPSIReading::kPsiFlag, QStringLiteral("1"));
    ConsumedPSI = 7;
    dialog = ui::forms().get<frmPSIReading>();
    dialog->imgLegend_Click();
    EXPECT_FALSE(ui::isLoaded<frmPSIReading>());
    EXPECT_EQ(row(11), "1");
    EXPECT_EQ(ConsumedPSI, 7);
}

// Escape leaves as the icon does: the dialog unloads, so the next line's
// showing is its own, never this line's tank and readings.
TEST_F(PsiReadingTest, EscapeLeavesAsTheIconDoesAndTheNextLineStartsAfresh) {
    typeReadings("109", "2000", "1500");
    // If the box cannot get the focus the test ends here, as Escape would then go to some other
    // widget and prove nothing.
    ASSERT_NO_FATAL_FAILURE(focusOn(dialog->txtLastReading));
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(ui::isLoaded<frmPSIReading>());
    EXPECT_EQ(row(11), "1");
    EXPECT_EQ(ConsumedPSI, 7);

    // The code is changed before the load, so the label shows whether the new dialog took the next
    // line.
    frmPSIReading::Code = QStringLiteral("OX04");
    dialog = ui::forms().get<frmPSIReading>();
    EXPECT_EQ(dialog->lblCode->text(), " OX04");
    for (QLineEdit* box : {dialog->txtTank, dialog->txtInitialReading, dialog->txtLastReading})
        EXPECT_EQ(box->text(), "");
}

TEST_F(PsiReadingTest, OnlyDigitsThePointAndTheSlashAreTyped) {
    for (QLineEdit* box : {dialog->txtTank, dialog->txtInitialReading, dialog->txtLastReading}) {
        // The reading boxes load read-only and would ignore the keys, so the lock is lifted
        // without a tank lookup.
        box->setReadOnly(false);
        // The letters, the minus, the quote and the blank fall out and the rest keeps its order.
        // This filter looks at single keys and does not judge the whole text.
        QTest::keyClicks(box, QStringLiteral("1a2-'3. 4/x"));
        EXPECT_EQ(box->text(), "123.4/");
    }
}

// The consumed pressure stands in a box as tall as its neighbours, empty as
// the dialog opens and filled once the readings are in.
TEST_F(PsiReadingTest, TheConsumedBoxIsAsTallAsItsNeighbours) {
    dialog->show();
    // The layout settles through events, so the heights mean something only after these have run.
    QCoreApplication::processEvents();
    // A function and not a stored list, because the heights must be measured again once the box is
    // filled.
    const auto heights = [this] {
        return std::vector<int>{dialog->lblCode->height(), dialog->lblDescription->height(),
                                dialog->txtTank->height(), dialog->txtInitialReading->height(),
                                dialog->txtLastReading->height()};
    };
    ASSERT_TRUE(dialog->lblConsumed->text().isEmpty());
    for (int neighbour : heights()) EXPECT_EQ(dialog->lblConsumed->height(), neighbour);
    typeReadings("104", "2000", "1200");
    dialog->txtLastReading_Enter();
    QCoreApplication::processEvents();
    ASSERT_FALSE(dialog->lblConsumed->text().isEmpty());
    for (int neighbour : heights()) EXPECT_EQ(dialog->lblConsumed->height(), neighbour);
}

// The tank number holds what the oxygen monitoring's TankNumber column holds.
TEST_F(PsiReadingTest, TheTankNumberHoldsWhatItsColumnHolds) {
    EXPECT_EQ(HeldLength(dialog->txtTank), 20);
}
