// The hint of the typed request entry: every hint of the entry grid's
// columns shows whole in its box.
#include "label_fit.h"
#include "request_entry_fixture.h"

TEST_F(RequestEntryTest, EveryColumnHintShowsWholeInTheMessageBox) {
    frmFinal* chart = open("A0001", "H0001");
    QStringList cut;
    ui::Script boxes{entry([&](frmRequest& w) { cut = HintsCut(w, w.grid(), *w.lblMessage); })};
    chart->cmdXrayMore_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(cut, QStringList());
}
