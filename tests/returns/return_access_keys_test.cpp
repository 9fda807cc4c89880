// The return window and the pending requests it opens, at the keyboard
// alone: every letter shown presses one control only, and Escape leaves the
// pending requests as their Close does.
#include "access_keys.h"
#include "keyboard.h"
#include "returns_fixture.h"

#include "returns/frm_pending_returned_items.h"

#include <QPushButton>

TEST_F(ReturnsTest, EachLetterOfTheReturnWindowsPressesOneButtonAndEscapeLeavesThePendingRequests) {
    setParameter("TOLMAllowRevokeCM", "1");
    open(false);
    ASSERT_NO_FATAL_FAILURE(focusOn(window->cmdClose));
    ASSERT_TRUE(window->cmdRevoke->isVisible());
    EXPECT_EQ(accessKeyClashes(window), QStringList());

    bool leftByEscape = false;
    ui::Script pending{ui::Script::dialog("frmPendingReturnedItems", [&leftByEscape](QDialog& dialog) {
        auto& list = static_cast<frmPendingReturnedItems&>(dialog);
        focusOn(list.grdPending);
        EXPECT_EQ(accessKeyClashes(&list), QStringList());
        pressKey(Qt::Key_Escape);
        leftByEscape = !ui::isLoaded<frmPendingReturnedItems>();
        return int(QDialog::Rejected);
    })};
    pressAccessKey(Qt::Key_E);
    EXPECT_TRUE(pending.allShown()) << "Alt+E opens the pending requests";
    EXPECT_TRUE(leftByEscape) << "Escape leaves them as Close does";
    EXPECT_TRUE(window->isVisible()) << "the return window stays";
}

// The list of what was posted has its letter, L, in either kind of return, and
// no other control of the window offers it.
TEST_F(ReturnsTest, AltLOpensTheListOfPostedItemsOfEitherKind) {
    for (const bool supplies : {false, true}) {
        SCOPED_TRACE(supplies ? "supplies" : "medicines");
        open(supplies);
        ASSERT_NO_FATAL_FAILURE(focusOn(window->cmdClose));
        EXPECT_EQ(accessKeyClashes(window), QStringList());
        EXPECT_EQ(accessKeysShown(window).value(QLatin1Char('L')), QStringList(window->cmdPosted->text()));
        QString title;
        ui::Script posted{ui::Script::dialog("frmListPosted", [&title](QDialog& dialog) {
            title = dialog.windowTitle();
            return int(QDialog::Rejected);
        })};
        pressAccessKey(Qt::Key_L);
        EXPECT_TRUE(posted.allShown()) << "Alt+L opens the list of posted items";
        EXPECT_EQ(title, supplies ? "List of Posted Supplies" : "List of Posted Medicines");
    }
}
