// The pending return requests as the return window opens them: every box of
// the patient header sits in its place beside its caption, none loose over
// the frame, and the list shows its columns at their own widths.
#include "returns_fixture.h"

#include "returns/frm_pending_returned_items.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/units.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>

// Three tests open the return window, press its Revoke and look at the pending requests dialog
// from inside a scripted handler, because the dialog exists to be examined only while that handler
// runs. The handler returns Rejected, so nothing is revoked. The allShown check after each click
// matters: if the dialog never came up, the expectations in the handler would be skipped without a
// failure.
TEST_F(ReturnsTest, ThePendingRequestsHeaderLaysOutEveryBoxItShows) {
    setParameter("TOLMAllowRevokeCM", "1");
    open(false);
    ui::Script pending{ui::Script::dialog("frmPendingReturnedItems", [](QDialog& dialog) {
        auto& list = static_cast<frmPendingReturnedItems&>(dialog);
        EXPECT_EQ(list.lblPatInfo[9]->text(), "A0001");
        QLayout* header = list.fraPatInfo->layout();
        // Direct children only: a label nested in another widget would not be indexed by this
        // layout, and indexOf gives -1 for anything the layout does not hold.
        for (QLabel* label : list.fraPatInfo->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_GE(header->indexOf(label), 0) << "a box outside the layout covers the frame's caption";
        }
        return int(QDialog::Rejected);
    })};
    window->cmdRevoke_Click();
    EXPECT_TRUE(pending.allShown());
}

TEST_F(ReturnsTest, ThePendingListKeepsItsColumnWidthsOnceTheRequestsAreRead) {
    hospital.insert(
        "INVENTORY..TBPHARMACOMMUNICATION",
        {{"IDNum", "A0001"}, {"ChargeSlip", "CS0001"}, {"ItemID", "CS01"}, {"CreditMemo", "499"}});
    setParameter("TOLMAllowRevokeCM", "1");
    open(false);
    ui::Script pending{ui::Script::dialog("frmPendingReturnedItems", [](QDialog& dialog) {
        ui::FlexGrid& grid = *static_cast<frmPendingReturnedItems&>(dialog).grdPending;
        EXPECT_EQ(grid.TextMatrix(1, 2), "CS0001");
        EXPECT_EQ(grid.TextMatrix(0, 7), "Status");
        // One width per column, by column number. ColWidth answers in twips and columnWidth in
        // pixels, so a column squeezed on the screen fails here even when its twips are right.
        const int twips[] = {0, 2000, 1000, 700, 3000, 500, 1100, 1000, 1300};
        for (int column = 0; column < 9; ++column) {
            SCOPED_TRACE(column);
            EXPECT_EQ(grid.ColWidth(column), twips[column]);
            EXPECT_EQ(grid.isColumnHidden(column), column == 0);
            if (column > 0) EXPECT_EQ(grid.columnWidth(column), ui::twipsToPixels(twips[column]));
        }
        // Status and Credit Memo are in view without scrolling.
        dialog.show();
        // The scroll bar has its range only after the shown dialog is laid out; a maximum of 0
        // then means there is nothing to scroll to.
        QCoreApplication::processEvents();
        EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
        dialog.hide();
        return int(QDialog::Rejected);
    })};
    window->cmdRevoke_Click();
    EXPECT_TRUE(pending.allShown());
}

TEST_F(ReturnsTest, ThePendingListShowsItsLastRequestSelectedAcrossTheGrid) {
    for (const char* slip : {"CS0001", "CS0002"})
        hospital.insert(
            "INVENTORY..TBPHARMACOMMUNICATION",
            {{"IDNum", "A0001"}, {"ChargeSlip", slip}, {"ItemID", "CS01"}, {"CreditMemo", "499"}});
    setParameter("TOLMAllowRevokeCM", "1");
    open(false);
    ui::Script pending{ui::Script::dialog("frmPendingReturnedItems", [](QDialog& dialog) {
        ui::FlexGrid& grid = *static_cast<frmPendingReturnedItems&>(dialog).grdPending;
        EXPECT_EQ(grid.Rows(), 3);
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(grid.TextMatrix(grid.Row(), 2), "CS0002");
        QItemSelectionModel& selection = *grid.selectionModel();
        for (int column = 1; column < grid.Cols(); ++column) {
            SCOPED_TRACE(column);
            // Row() counts the header line and the model does not: grid row 2, CS0002, is model
            // row 1, and model row 0 is CS0001, which must stay unselected.
            EXPECT_TRUE(selection.isSelected(grid.model()->index(1, column)));
            EXPECT_FALSE(selection.isSelected(grid.model()->index(0, column)));
        }
        return int(QDialog::Rejected);
    })};
    window->cmdRevoke_Click();
    EXPECT_TRUE(pending.allShown());
}
