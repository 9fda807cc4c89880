// The hint under Post Charges' buttons: every hint of the entry grid's
// columns shows whole in its box.
#include "charge_fixture.h"
#include "label_fit.h"

TEST_F(ChargeTest, EveryColumnHintShowsWholeInTheMessageBox) {
    EXPECT_EQ(HintsCut(*window, grid(), *window->lblMessage), QStringList());
}
