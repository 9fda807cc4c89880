// The hint under the late-charge window's buttons: every hint of the entry
// grid's columns shows whole in its box.
#include "label_fit.h"
#include "receivable_fixture.h"

TEST_F(ReceivableTest, EveryColumnHintShowsWholeInTheMessageBox) {
    EXPECT_EQ(HintsCut(*window, window->entry(), *window->lblMessage), QStringList());
}
