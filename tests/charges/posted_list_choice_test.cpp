// The list of charges entered is read again each time the window comes back
// to the front, often by the very click that chooses a line: Revoke cancels
// the line the nurse clicked, whichever way the click and the activation
// arrive, and nothing when that line is gone from the list.
#include "charge_confirmation.h"
#include "charge_fixture.h"
#include "held_elsewhere.h"
#include "keyboard.h"

#include "shared/dialogs/transaction_validation.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTest>

namespace {

// How the click and the window's activation arrive.
enum class Arrival { ActivationBetweenPressAndRelease, ActivationBeforeClick, ActivationAfterClick };

}  // namespace

class PostedListChoiceTest : public ChargeTest {
protected:
    void SetUp() override {
        ChargeTest::SetUp();
        hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", "N0200"}, {"EmployeeRights", "|3|22"}});
        for (const char* item : {"NU02", "NU03"})
            hospital.insert("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", item},
                                                             {"RevenueID", "NU"},
                                                             {"OtherRevenue", "BED BATH"},
                                                             {"RateA", 100},
                                                             {"RateB", 150}});
        for (const char* item : {"NU01", "NU02", "NU03"}) typeLine("NU", item, "1");
        ui::Script boxes{confirmation(), validatedAs("N0200")};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }

    int listRowOf(const char* item) {
        for (int r = 1; r < window->mshflexList->Rows(); ++r)
            if (window->mshflexList->TextMatrix(r, 2) == QLatin1String(item)) return r;
        return -1;
    }
    void activate() {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activation);
    }
    // The nurse's click on a line of the window behind another, its
    // activation arriving as given.
    void clickLine(int row, Arrival arrival) {
        QEvent behind(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(window, &behind);
        if (arrival == Arrival::ActivationBeforeClick) activate();
        ui::FlexGrid& list = *window->mshflexList;
        const QModelIndex cell = list.grid().index(row - list.FixedRows(), 3);
        list.scrollTo(cell);
        const QPoint at = list.visualRect(cell).center();
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, at);
        if (arrival == Arrival::ActivationBetweenPressAndRelease) activate();
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
        if (arrival == Arrival::ActivationAfterClick) activate();
    }
    static ui::Script::Entry cancelValidatedAs(const QString& user) {
        return ui::Script::dialog("frmTransaction_UserValidation", [user](QDialog&) {
            ValidatedUserID = user;
            ValidationRemarks = QStringLiteral("WRONG ITEM");
            return int(QDialog::Accepted);
        });
    }
    double left(const char* item) {
        return hospital
            .value("BILLING..tbBillDailyBill", "sum(Amount)", QStringLiteral("ItemID = '%1'").arg(item))
            .toDouble();
    }
};

class ClickAndActivationTest : public PostedListChoiceTest, public ::testing::WithParamInterface<Arrival> {};

TEST_P(ClickAndActivationTest, RevokeCancelsTheLineClicked) {
    ASSERT_EQ(listRowOf("NU02"), 2);
    clickLine(2, GetParam());
    ASSERT_TRUE(window->cmdOption[1]->isEnabled());
    EXPECT_EQ(window->mshflexList->Row(), 2);
    {
        ui::Script boxes{
            {"Are you sure you want to Cancel this Charge?", ui::vbYesNo + ui::vbQuestion, "", ui::vbYes},
            cancelValidatedAs("N0200")};
        window->cmdOption[1]->click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(left("NU02"), 0.0);
    EXPECT_EQ(left("NU01"), 150.0);
    EXPECT_EQ(left("NU03"), 150.0);
    // Read again after the cancel and on the next activation, the line stays the one chosen.
    activate();
    EXPECT_EQ(window->mshflexList->Row(), 2);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, ClickAndActivationTest,
                         ::testing::Values(Arrival::ActivationBetweenPressAndRelease,
                                           Arrival::ActivationBeforeClick, Arrival::ActivationAfterClick),
                         [](const ::testing::TestParamInfo<Arrival>& info) {
                             switch (info.param) {
                                 case Arrival::ActivationBetweenPressAndRelease:
                                     return "ActivationBetweenPressAndRelease";
                                 case Arrival::ActivationBeforeClick:
                                     return "ActivationBeforeClick";
                                 case Arrival::ActivationAfterClick:
                                     return "ActivationAfterClick";
                             }
                             return "";
                         });

// A line that is gone when the list is read again leaves none current: Revoke
// then cancels nothing in its stead.
TEST_F(PostedListChoiceTest, ALineGoneLeavesNoneToRevoke) {
    clickLine(listRowOf("NU03"), Arrival::ActivationBeforeClick);
    connection().execute("DELETE FROM BILLING..tbBillDailyBill WHERE ItemID = 'NU03'");
    activate();
    EXPECT_EQ(window->mshflexList->Row(), 0);
    EXPECT_TRUE(window->mshflexList->selectionModel()->selectedIndexes().isEmpty());
    const qint64 before = hospital.count("BILLING..tbBillDailyBill");
    {
        ui::Script none;
        window->cmdOption[1]->click();
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill"), before);
    activate();
    EXPECT_EQ(window->mshflexList->Row(), 0) << "a further re-read picks no line either";
    // The nurse's next click chooses again.
    clickLine(listRowOf("NU01"), Arrival::ActivationAfterClick);
    EXPECT_EQ(window->mshflexList->Row(), listRowOf("NU01"));
}

// The window tells the nurse to choose a line with the arrow keys and press
// Enter: the line reached by Down is chosen as a click chooses it (Reprint
// and Revoke come on), and Enter on it cancels it as a double-click does.
TEST_F(PostedListChoiceTest, TheArrowKeysChooseALineAndEnterCancelsIt) {
    ui::FlexGrid& list = *window->mshflexList;
    ASSERT_EQ(listRowOf("NU02"), 2);
    ASSERT_EQ(lineReachedByArrow(list, 1, Qt::Key_Down, window->cmdOption[1]), 2);
    EXPECT_EQ(window->cmdOption[0]->isEnabled(), IsPrintChargeSlip);
    EXPECT_TRUE(window->cmdOption[1]->isEnabled());
    {
        ui::Script boxes{chargeCancelQuestion(), cancelValidatedAs("N0200")};
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(left("NU02"), 0.0);
    EXPECT_EQ(left("NU01"), 150.0);
    EXPECT_EQ(left("NU03"), 150.0);
}

// Coming back to the front while another station holds the charges asks the
// nurse for nothing: no word, and the list and the line she chose as they were.
TEST_F(PostedListChoiceTest, AnActivationWhileTheChargesAreHeldElsewhereKeepsTheListAndSaysNothing) {
    clickLine(listRowOf("NU02"), Arrival::ActivationAfterClick);
    ExpectAnActivationHeldElsewhereKeepsTheList(
        connection(), *window, [&] { activate(); }, [&] { return listRowOf("NU02"); });
}
