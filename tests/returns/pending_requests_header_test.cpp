// The pending return requests' patient header as the return window opens it:
// every box sits in its place beside its caption, none loose over the frame.
#include "returns_fixture.h"

#include "returns/frm_pending_returned_items.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>

TEST_F(ReturnsTest, ThePendingRequestsHeaderLaysOutEveryBoxItShows) {
    setParameter("TOLMAllowRevokeCM", "1");
    open(false);
    ui::Script pending{ui::Script::dialog("frmPendingReturnedItems", [](QDialog& dialog) {
        auto& list = static_cast<frmPendingReturnedItems&>(dialog);
        EXPECT_EQ(list.lblPatInfo[9]->text(), "A0001");
        QLayout* header = list.fraPatInfo->layout();
        for (QLabel* label : list.fraPatInfo->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_GE(header->indexOf(label), 0) << "a box outside the layout covers the frame's caption";
        }
        return int(QDialog::Rejected);
    })};
    window->cmdRevoke_Click();
    EXPECT_TRUE(pending.allShown());
}
