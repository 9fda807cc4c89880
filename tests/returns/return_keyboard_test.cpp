// The return window shown and driven at the keyboard: Enter on the Code cell,
// the pick, the quantity typed and Enter, the focus moving as the nurse sees it.
#include "keyboard.h"
#include "returns_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

TEST_F(ReturnsTest, ASupplyReturnedAtTheKeyboard) {
    open(true);
    window->show();
    QApplication::setActiveWindow(window);
    window->flexMSEntry->setFocus();
    QCoreApplication::processEvents();
    {
        ui::Script lists{pickIssued("CS01", "List of Issued Supplies")};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(lists.allShown());
    }
    ASSERT_EQ(QApplication::focusWidget(), window->txtEntry);
    EXPECT_EQ(window->flexMSEntry->Col(), 4);
    QTest::keyClick(window->txtEntry, Qt::Key_A);  // refused on the quantity
    QTest::keyClick(window->txtEntry, Qt::Key_2);
    QTest::keyClick(window->txtEntry, Qt::Key_Return);
    EXPECT_EQ(cell(1, 4), "2");
    EXPECT_EQ(cell(1, 6), "150.00");
    EXPECT_EQ(window->flexMSEntry->Row(), 2);
    EXPECT_EQ(window->flexMSEntry->Col(), 1);
    EXPECT_TRUE(window->cmdPrintSave->isEnabled());
}

namespace {

const ui::Script::Entry kTooMany{"Quantity returned is greater than quantity issued.", ui::vbExclamation,
                                 "Notification"};

}  // namespace

class ShownReturnTest : public ReturnsTest {
protected:
    void SetUp() override {
        ReturnsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        open(false);
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->flexMSEntry->setFocus();
        pickOn(1, "1001");  // six tablets issued on PS0001
    }
    // A click at the centre of the cell's part in view, and the time the view
    // takes before it would scroll to the clicked cell on its own.
    void click(int line, int column) {
        ui::FlexGrid* grid = window->flexMSEntry;
        const QRect cell = grid->visualRect(grid->model()->index(line - 1, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          cell.intersected(grid->viewport()->rect()).center());
        QTest::qWait(QApplication::doubleClickInterval() + 100);
    }
    bool boxOn(int line, int column) const {
        ui::FlexGrid* grid = window->flexMSEntry;
        const QRect cell = grid->visualRect(grid->model()->index(line - 1, column));
        return window->txtEntry->isVisible() && window->txtEntry->hasFocus() && grid->Row() == line &&
               grid->Col() == column && cell.contains(window->txtEntry->geometry().center());
    }
};

TEST_F(ShownReturnTest, AClickOpensTheBoxOnTheClickedCellAsTheKeysWould) {
    ui::FlexGrid* grid = window->flexMSEntry;
    click(1, 7);  // Remarks/Reason
    ASSERT_TRUE(boxOn(1, 7));
    QTest::keyClicks(window->txtEntry, "wrong item");
    QTest::keyClick(window->txtEntry, Qt::Key_Return);
    EXPECT_EQ(cell(1, 7), "WRONG ITEM");
    click(1, 4);
    EXPECT_TRUE(boxOn(1, 4));
    EXPECT_TRUE(window->UpDown->isVisible());
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 1) << "only the clicked cell is highlighted";
    click(1, 5);  // Stock takes no box
    EXPECT_FALSE(window->txtEntry->isVisible());
    EXPECT_EQ(grid->Col(), 5);
    click(2, 1);
    EXPECT_TRUE(boxOn(2, 1));
    EXPECT_TRUE(window->cmdEntry->isVisible());
}

// The box on the Code cell and its "..." button beside it: Tab goes from the
// one to the other, then on out of the grid, never typed into the box.
TEST_F(ShownReturnTest, TabFromTheCodeBoxReachesItsPickButton) {
    click(2, 1);
    ASSERT_TRUE(boxOn(2, 1));
    ASSERT_TRUE(window->cmdEntry->isVisible());
    QTest::keyClick(window->txtEntry, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->cmdEntry);
    // And on past the grid to the window's buttons.
    for (int tab = 0; tab < 5 && QApplication::focusWidget() != window->cmdClose; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->cmdClose);
}

// End takes the quantity as Enter does: a refused one is said again and stays
// in the box; an allowed one is the line's, with its amount, before the move.
TEST_F(ShownReturnTest, EndNeverLeavesARefusedQuantityBehindSilently) {
    ASSERT_EQ(QApplication::focusWidget(), window->txtEntry);
    QTest::keyClicks(window->txtEntry, "9");
    {
        ui::Script boxes{kTooMany};
        QTest::keyClick(window->txtEntry, Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
    }
    {
        ui::Script boxes{kTooMany};
        QTest::keyClick(window->txtEntry, Qt::Key_End);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(window->flexMSEntry->Col(), 4);
    EXPECT_EQ(cell(1, 4), "");
    EXPECT_TRUE(window->txtEntry->isVisible());
    EXPECT_EQ(window->txtEntry->text(), "9");
    window->txtEntry->clear();
    QTest::keyClicks(window->txtEntry, "3");
    QTest::keyClick(window->txtEntry, Qt::Key_End);
    EXPECT_EQ(cell(1, 4), "3");
    EXPECT_EQ(cell(1, 6), "15.00");
    EXPECT_EQ(window->lblPatInfo[6]->text(), " 15.00");
    EXPECT_TRUE(boxOn(1, 7));
    EXPECT_TRUE(window->cmdPrintSave->isEnabled());
}

// End walks the line's fields as the nurse fills them: the code, the
// quantity, the reason, then the next line's code; Home walks back.
TEST_F(ShownReturnTest, EndReachesTheReasonAndKeepsWhatIsTypedThere) {
    QTest::keyClicks(window->txtEntry, "3");
    QTest::keyClick(window->txtEntry, Qt::Key_End);
    ASSERT_TRUE(boxOn(1, 7));
    QTest::keyClicks(window->txtEntry, "wrong item");
    QTest::keyClick(window->txtEntry, Qt::Key_End);
    EXPECT_EQ(cell(1, 7), "WRONG ITEM");
    EXPECT_TRUE(boxOn(2, 1));
    QTest::keyClick(window->txtEntry, Qt::Key_Up);
    ASSERT_TRUE(boxOn(1, 1));
    QTest::keyClick(window->txtEntry, Qt::Key_End);
    QTest::keyClick(window->txtEntry, Qt::Key_End);
    EXPECT_TRUE(boxOn(1, 7));
    EXPECT_EQ(window->txtEntry->text(), "WRONG ITEM");
    QTest::keyClick(window->txtEntry, Qt::Key_Home);
    EXPECT_TRUE(boxOn(1, 4));
}

// Whichever key leaves the reason, what was typed there stays with the line.
TEST_F(ShownReturnTest, EveryKeyThatLeavesTheReasonKeepsWhatIsTypedThere) {
    QTest::keyClicks(window->txtEntry, "3");
    QTest::keyClick(window->txtEntry, Qt::Key_End);
    ASSERT_TRUE(boxOn(1, 7));
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_Home, "Home"},
                                                    {Qt::Key_Up, "Up"},
                                                    {Qt::Key_Down, "Down"},
                                                    {Qt::Key_PageUp, "Page Up"},
                                                    {Qt::Key_PageDown, "Page Down"}};
    for (const auto& [key, name] : keys) {
        SCOPED_TRACE(name);
        click(1, 7);
        ASSERT_TRUE(boxOn(1, 7));
        window->txtEntry->clear();
        QTest::keyClicks(window->txtEntry, "wrong item");
        QTest::keyClick(window->txtEntry, key);
        EXPECT_EQ(cell(1, 7), "WRONG ITEM");
        click(1, 7);
        window->txtEntry->clear();
        QTest::keyClick(window->txtEntry, Qt::Key_End);
        EXPECT_EQ(cell(1, 7), "");
    }
}

// The box hidden on a key hands the focus back to the grid without moving its
// current cell: Home goes back from the quantity to the code.
TEST_F(ShownReturnTest, HomeOnTheQuantityGoesBackToTheCode) {
    QTest::keyClick(window->txtEntry, Qt::Key_Home);
    EXPECT_TRUE(boxOn(1, 1));
    QTest::keyClick(window->txtEntry, Qt::Key_Home);
    EXPECT_TRUE(boxOn(1, 1));
}

// The grid scrolled under a typed quantity keeps it only as Enter would: with
// its amount, and never above the quantity issued.
TEST_F(ShownReturnTest, AScrollTakesTheTypedQuantityUnderTheSameRule) {
    QScrollBar* bar = window->flexMSEntry->verticalScrollBar();
    QTest::keyClicks(window->txtEntry, "9");
    {
        ui::Script boxes{kTooMany};
        bar->setValue(bar->value() + 1);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(cell(1, 4), "");
    EXPECT_FALSE(window->txtEntry->isVisible());
    bar->setValue(0);
    click(1, 4);
    EXPECT_EQ(window->txtEntry->text(), "9") << "the refused quantity is back in the box";
    window->txtEntry->clear();
    QTest::keyClicks(window->txtEntry, "3");
    bar->setValue(bar->value() + 1);
    EXPECT_EQ(cell(1, 4), "3");
    EXPECT_EQ(cell(1, 6), "15.00");
    EXPECT_EQ(window->lblPatInfo[6]->text(), " 15.00");
}

// A refused quantity stays in the box selected, whether Enter or End took it,
// so the digit the nurse types next replaces it instead of joining it.
TEST_F(ShownReturnTest, ARefusedQuantityIsReplacedByTheNextDigitTyped) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_End}) {
        SCOPED_TRACE(key);
        QTest::keyClick(window->txtEntry, Qt::Key_9);
        {
            ui::Script boxes{kTooMany};
            QTest::keyClick(window->txtEntry, key);
            EXPECT_TRUE(boxes.allShown());
        }
        EXPECT_EQ(QApplication::focusWidget(), window->txtEntry);
        QTest::keyClick(window->txtEntry, Qt::Key_2);
        EXPECT_EQ(window->txtEntry->text(), "2");
    }
    QTest::keyClick(window->txtEntry, Qt::Key_Return);
    EXPECT_EQ(cell(1, 4), "2");
    EXPECT_EQ(cell(1, 6), "10.00");
}

// A quantity typed over a line's and left in the box when Post is clicked is
// posted as Enter takes it, or refused with nothing posted.
struct LeftQuantity {
    const char* typed;
    bool refused;  // above the six issued
    double posted;
};

class PostWithQuantityLeftTest : public ShownReturnTest, public ::testing::WithParamInterface<LeftQuantity> {
protected:
    RenderedViewer viewer;
};

TEST_P(PostWithQuantityLeftTest, PostTakesTheQuantityLeftInTheBoxAsEnterWould) {
    IsAllowSupervisorCodeForCancellationOfCharges = false;
    QTest::keyClicks(window->txtEntry, "2");
    QTest::keyClick(window->txtEntry, Qt::Key_Return);
    ASSERT_EQ(cell(1, 4), "2");
    click(1, 4);
    ASSERT_TRUE(boxOn(1, 4));
    QTest::keyClicks(window->txtEntry, QString::fromLatin1(GetParam().typed));
    ui::Script boxes;
    if (GetParam().refused) {
        boxes.expect(kTooMany);
    } else {
        boxes.expect(validatedAs("N0101"));
        boxes.expect(viewer.entry("frmReportMedicationsheet"));
    }
    QTest::mouseClick(window->cmdPrintSave, Qt::LeftButton);
    EXPECT_TRUE(boxes.allShown());
    const QString returned = QStringLiteral("CreditMemoNum IS NOT NULL");
    if (GetParam().refused) {
        EXPECT_EQ(hospital.count("INVENTORY..tbInvStockCard", returned), 0);
        EXPECT_EQ(cell(1, 4), "2") << "the line keeps what Enter took";
        return;
    }
    EXPECT_DOUBLE_EQ(hospital.value("INVENTORY..tbInvStockCard", "Quantity", returned).toDouble(),
                     -GetParam().posted);
    EXPECT_DOUBLE_EQ(hospital.value("BILLING..tbBillAdjustInfo", "Quantity").toDouble(), GetParam().posted);
}

INSTANTIATE_TEST_SUITE_P(Quantities, PostWithQuantityLeftTest,
                         ::testing::Values(LeftQuantity{"3", false, 3}, LeftQuantity{"2", false, 2},
                                           LeftQuantity{"9", true, 0}),
                         [](const ::testing::TestParamInfo<LeftQuantity>& info) {
                             return std::string("typed_") + info.param.typed;
                         });

// A line's quantity corrected with a click on its cell and the new digits: the
// box offers the old quantity whole, so what is typed replaces it and the
// line, then the credit memo, carries the quantity typed, never the old
// digits joined to it (a 1 corrected to 2 of twenty issued posting 12).
struct RetypedQuantity {
    const char* before;
    const char* typed;
    double posted;
};

class RetypedQuantityTest : public ShownReturnTest, public ::testing::WithParamInterface<RetypedQuantity> {
protected:
    void seedRows() override {
        ReturnsTest::seedRows();
        connection().execute(
            "UPDATE INVENTORY..tbInvStockCard SET Quantity = 20, Amount = 100 WHERE Refnum = 'PS0001'");
    }
    RenderedViewer viewer;
};

TEST_P(RetypedQuantityTest, AClickOnTheQuantityThenTypingReplacesIt) {
    IsAllowSupervisorCodeForCancellationOfCharges = false;
    ASSERT_EQ(QApplication::focusWidget(), window->txtEntry);
    QTest::keyClicks(window->txtEntry, QString::fromLatin1(GetParam().before));
    QTest::keyClick(window->txtEntry, Qt::Key_Return);
    ASSERT_EQ(cell(1, 4), GetParam().before);
    click(1, 4);
    ASSERT_TRUE(boxOn(1, 4));
    QTest::keyClicks(window->txtEntry, QString::fromLatin1(GetParam().typed));
    QTest::keyClick(window->txtEntry, Qt::Key_Return);
    EXPECT_EQ(cell(1, 4), GetParam().typed);
    ui::Script boxes{validatedAs("N0101"), viewer.entry("frmReportMedicationsheet")};
    QTest::mouseClick(window->cmdPrintSave, Qt::LeftButton);
    EXPECT_TRUE(boxes.allShown());
    const QString returned = QStringLiteral("CreditMemoNum IS NOT NULL");
    EXPECT_DOUBLE_EQ(hospital.value("INVENTORY..tbInvStockCard", "Quantity", returned).toDouble(),
                     -GetParam().posted);
    EXPECT_DOUBLE_EQ(hospital.value("BILLING..tbBillAdjustInfo", "Quantity").toDouble(), GetParam().posted);
}

INSTANTIATE_TEST_SUITE_P(Corrections, RetypedQuantityTest,
                         ::testing::Values(RetypedQuantity{"1", "2", 2}, RetypedQuantity{"4", "3", 3},
                                           RetypedQuantity{"12", "5", 5}, RetypedQuantity{"2", "15", 15}),
                         [](const ::testing::TestParamInfo<RetypedQuantity>& info) {
                             return std::string(info.param.before) + "_retyped_" + info.param.typed;
                         });

// Capitals typed with Shift, and a modifier key pressed alone, keep what the
// box holds: the reason and the quantity grow by the letters typed.
TEST_F(ShownReturnTest, ShiftAndTheOtherModifiersKeepWhatTheBoxHolds) {
    click(1, 7);  // Remarks/Reason
    ASSERT_TRUE(boxOn(1, 7));
    typeWithShift(QStringLiteral("wrong"));
    EXPECT_EQ(window->txtEntry->text(), "WRONG");
    for (const Qt::Key modifier : kModifierKeys) {
        pressAlone(modifier);
        pressKey(Qt::Key_X);
    }
    EXPECT_EQ(window->txtEntry->text(), "WRONGXXXX");
    ASSERT_TRUE(boxOn(1, 7));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(cell(1, 7), "WRONGXXXX");

    click(1, 4);  // Qty. Returned
    ASSERT_TRUE(boxOn(1, 4));
    pressKey(Qt::Key_1);
    pressAlone(Qt::Key_Shift);
    pressKey(Qt::Key_Period);
    pressAlone(Qt::Key_CapsLock);
    pressKey(Qt::Key_5);
    EXPECT_EQ(window->txtEntry->text(), "1.5");
    EXPECT_TRUE(boxOn(1, 4));
}
