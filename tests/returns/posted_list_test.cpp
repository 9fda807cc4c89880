// The posted items list: its credit memo printed again with each item named
// as the pharmacy names it, and its tool tip following the mouse.
#include "grid_fit.h"
#include "keyboard.h"
#include "returns_fixture.h"

#include "returns/frm_list_posted.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

// Each test starts from one admission with three medicines issued and one of each returned on
// credit memo 400, with the posted list already opened on it. The issue of 1001 comes from the
// base fixture; the other two are added here, one of an imported class and one of a regulated
// class, so that the memo's wording can differ. The tests find their lines by transaction and
// code, since row numbers depend on how the list sorts, and then act on them by handler, key or
// mouse.
class PostedListTest : public ReturnsTest {
protected:
    void SetUp() override {
        ReturnsTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the inserts below would run on a half-made fixture.
        ASSERT_FALSE(HasFatalFailure());
        hospital.insert("INVENTORY..tbForGeneric", {{"GenericID", "G09"}, {"GenericName", "CEFTRIAXONE"}});
        hospital.insert("INVENTORY..tbForGeneric", {{"GenericID", "G10"}, {"GenericName", "TRAMADOL"}});
        hospital.insert("INVENTORY..tbInvClassification",
                        {{"ClassificationID", "I"}, {"Classification", "IMPORTED"}});
        hospital.insert("INVENTORY..tbInvClassification",
                        {{"ClassificationID", "REG"}, {"Classification", "REGULATED DRUG"}});
        medicine("1002", "ROCEPHIN", "1G VIAL", "G09", "I");
        medicine("1003", "DOLOTRAM", "50MG CAP", "G10", "REG");
        // Each return below takes back one unit at its issue's price: 900 for 2 gives the 450 of
        // PS0002, and 90 for 5 gives the 18 of PS0003.
        issue("PS0002", "1002", 2, 900, "PH");
        issue("PS0003", "1003", 5, 90, "PH");
        // One credit memo takes back one of each.
        for (const auto& [slip, item, amount] :
             {std::tuple{"PS0001", "1001", 5}, {"PS0002", "1002", 450}, {"PS0003", "1003", 18}})
            hospital.insert("INVENTORY..tbInvStockCard",
                            {{"Refnum", slip},
                             {"CreditMemoNum", "400"},
                             {"IdNum", "A0001"},
                             {"ItemID", item},
                             {"RevenueID", "PC"},
                             {"LocationID", "PH"},
                             {"Quantity", -1},
                             {"Amount", -amount},
                             {"TransDate", QDateTime(QDate(2026, 12, 12), QTime(22, 45))},
                             {"UserID", "N0103"}});
        list = ui::forms().get<frmListPosted>();
        // The kind of list and the admission are set before Form_Show, so the list opens on them.
        list->isCSRMode = false;
        list->IdNum = QStringLiteral("A0001");
        list->Form_Show();
    }
    void medicine(const char* code, const char* name, const char* description, const char* generic,
                  const char* classification) {
        hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", code},
                                                   {"ItemName", name},
                                                   {"Description", description},
                                                   {"GenericID", generic},
                                                   {"ItemClassificationID", classification},
                                                   {"UnitPrice", 10},
                                                   {"SectionID", "20"}});
    }
    // The code alone is not enough: 1002 stands once as ISSUED and once as Returned. The search
    // starts below the header row and gives -1 when no line matches, so callers check the result
    // before using it as a row.
    int rowOf(const QString& transaction, const QString& code) const {
        for (int row = 1; row < list->flexMSHList->Rows(); ++row)
            if (list->flexMSHList->TextMatrix(row, 5) == transaction &&
                list->flexMSHList->TextMatrix(row, 4) == code)
                return row;
        return -1;
    }
    // Grid rows count the fixed rows and model rows do not, hence the subtraction. The point is in
    // viewport coordinates, as the mouse and help events below need.
    QPoint centreOf(int row) const {
        ui::FlexGrid* grid = list->flexMSHList;
        return grid->visualRect(grid->model()->index(row - grid->FixedRows(), 2)).center();
    }

    frmListPosted* list = nullptr;
    RenderedViewer viewer;
};

TEST_F(PostedListTest, TheCreditMemoNamesTheGenericTheBrandAndAnImportedClass) {
    const int returned = rowOf("Returned", "1002");
    ASSERT_GT(returned, 0);
    // The click handler takes no row, so the current row has to be set before it is called.
    list->flexMSHList->setRow(returned);
    list->flexMSHList_Click();
    ui::Script print{viewer.entry("frmReportMedicationsheet")};
    list->cmdPrint_Click();
    EXPECT_TRUE(print.allShown());
    QStringList lines;
    for (db::Recordset work =
             connection().execute("SELECT Description FROM INVENTORY..tbCMWork ORDER BY TransNum");
         !work.eof(); work.moveNext())
        lines << work[0].toString();
    // The three lines show the rule case by case: 1001 has no brand in brackets, 1002 adds its
    // brand and IMPORTED, and 1003 adds its brand but not REGULATED DRUG.
    EXPECT_EQ(lines, QStringList({"PARACETAMOL 500MG TAB", "CEFTRIAXONE 1G VIAL (ROCEPHIN) (IMPORTED)",
                                  "TRAMADOL 50MG CAP (DOLOTRAM)"}));
    EXPECT_TRUE(viewer.printed.contains("CEFTRIAXONE 1G VIAL (ROCEPHIN) (IMPORTED)"))
        << viewer.printed.toStdString();
}

// By the keys alone: a return reached by an arrow key is chosen as a click
// chooses it, Reprint CM with it.
TEST_F(PostedListTest, AReturnReachedByTheArrowKeysIsChosenForTheReprint) {
    const int returned = rowOf("Returned", "1002");
    // Greater than 1, not 0, because the arrow key starts from the line above, which must itself
    // be a line and not the header.
    ASSERT_GT(returned, 1);
    ASSERT_EQ(lineReachedByArrow(*list->flexMSHList, returned - 1, Qt::Key_Down, list->cmdPrint), returned);
    EXPECT_TRUE(list->cmdPrint->isEnabled());
}

// The list read again (the admission found again, or another): the return
// chosen is no longer one the nurse chose among the lines she sees, so
// Reprint CM waits for her next choice.
TEST_F(PostedListTest, ReprintWaitsForAReturnChosenSinceTheListWasRead) {
    list->show();
    clickLine(*list->flexMSHList, rowOf("Returned", "1002"));
    // Enabled first, so that the disabled button after the search can only come from the list
    // being read again.
    ASSERT_TRUE(list->cmdPrint->isEnabled());
    list->cmdFind_Click();
    EXPECT_FALSE(list->cmdPrint->isEnabled());
}

TEST_F(PostedListTest, TheToolTipIsTheRowUnderTheMouseNotTheCurrentRow) {
    list->show();
    QApplication::setActiveWindow(list);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    ui::FlexGrid* grid = list->flexMSHList;
    // Two different medicines, so a tip taken from the current row would name the wrong one and
    // fail.
    const int current = rowOf("ISSUED", "1001");
    const int pointed = rowOf("ISSUED", "1003");
    ASSERT_GT(current, 0);
    ASSERT_GT(pointed, 0);
    grid->setRow(current);
    QTest::mouseMove(grid->viewport(), centreOf(pointed));
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->toolTip(), "DOLOTRAM 50MG CAP");
    // Sending the help event directly shows the tip without waiting for the hover delay.
    QHelpEvent help(QEvent::ToolTip, centreOf(pointed), grid->viewport()->mapToGlobal(centreOf(pointed)));
    QApplication::sendEvent(grid->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "DOLOTRAM 50MG CAP");
    // Pointing at a line must not make it the current one.
    EXPECT_EQ(grid->Row(), current);
    // The tool tip belongs to the whole application and would otherwise stay up after this test.
    QToolTip::hideText();
    // The dates of the returns, and every other cell, show whole.
    EXPECT_EQ(grid->TextMatrix(rowOf("Returned", "1002"), 0), "12/12/26 22:45");
    EXPECT_EQ(CutCells(*grid), QStringList());
}
