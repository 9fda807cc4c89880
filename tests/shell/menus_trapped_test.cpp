// A database that fails under a menu item (e.g. "database is locked" while
// another workstation writes) ends in the standard message; the program goes on.
#include "menus_fixture.h"

#include "platform/db/error.h"
#include "shared/dialogs/transaction_validation.h"

#include <functional>

TEST_F(MenusTest, RightsCheckingItemsTrapAFailingDatabase) {
    const auto validation = ui::Script::dialog("frmTransaction_UserValidation", [](QDialog&) {
        ValidatedUserID.clear();
        return int(QDialog::Rejected);
    });
    const ui::Script::Entry standard{"database is locked\n\nPlease notify your IT department.",
                                     ui::vbInformation, "Notification"};
    struct Item {
        const char* name;
        std::function<void()> click;
        bool validatesFirst;
    };
    const Item items[] = {
        {"mnuChargeSlip", [this] { window->mnuChargeSlip_Click(); }, true},
        {"mnuRecvbles", [this] { window->mnuRecvbles_Click(); }, false},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        connection().failStatement(1, db::Error(QStringLiteral("database is locked")));
        ui::Script boxes;
        if (item.validatesFirst) boxes.expect(validation);
        boxes.expect(standard);
        item.click();
        EXPECT_TRUE(boxes.allShown());
    }
    for (QAction* item : {window->mnuInfo, window->mnuLedger, window->mnuRS}) item->setEnabled(true);
    connection().failStatement(1, db::Error(QStringLiteral("database is locked")));
    {
        ui::Script boxes{standard};
        window->mnuRecvbles_Click();
    }
    EXPECT_TRUE(window->mnuInfo->isEnabled()) << "a failed check changes nothing";
}

TEST_F(MenusTest, UserSettingsSignInThatFailsEndsInTheStandardMessage) {
    user().failure = QStringLiteral("database is locked");
    ui::Script boxes{
        {"database is locked\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
    window->mnuUser_Click();
    EXPECT_TRUE(boxes.allShown());
}
