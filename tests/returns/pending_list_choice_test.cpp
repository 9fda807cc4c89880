// The pending requests are read again after a revoke and on Refresh: the
// request the nurse clicked stays the current one, and Revoke acts only on a
// request she chose since the list was read, never on the last one listed.
#include "after_commit_sweep.h"
#include "keyboard.h"
#include "returns_fixture.h"
#include "statement_count.h"

#include "returns/frm_pending_returned_items.h"

#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"

#include <QCoreApplication>
#include <QTest>

class PendingListChoiceTest : public ReturnsTest {
protected:
    void SetUp() override {
        ReturnsTest::SetUp();
        for (const char* slip : {"CS0001", "CS0002", "CS0003"})
            hospital.insert(
                "INVENTORY..TBPHARMACOMMUNICATION",
                {{"IDNum", "A0001"}, {"ChargeSlip", slip}, {"ItemID", "CS01"}, {"CreditMemo", "499"}});
        list = ui::forms().get<frmPendingReturnedItems>();
        list->setIdNum("A0001");
        list->Form_Show();
        list->show();
        QCoreApplication::processEvents();
    }
    int rowOf(const char* slip) {
        for (int r = 1; r < list->grdPending->Rows(); ++r)
            if (list->grdPending->TextMatrix(r, 2) == QLatin1String(slip)) return r;
        return -1;
    }
    void click(int row) {
        ui::FlexGrid& grid = *list->grdPending;
        const QModelIndex cell = grid.grid().index(row - grid.FixedRows(), 4);
        grid.scrollTo(cell);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
    }
    QString status(const char* slip) {
        return hospital
            .value("INVENTORY..TBPHARMACOMMUNICATION", "isnull(RecordStatus, '')",
                   QStringLiteral("ChargeSlip = '%1'").arg(QLatin1String(slip)))
            .toString();
    }

    frmPendingReturnedItems* list = nullptr;
};

TEST_F(PendingListChoiceTest, TheRequestClickedStaysCurrentThroughARevokeAndARefresh) {
    ASSERT_EQ(list->grdPending->Row(), rowOf("CS0003"));  // the last, until the nurse picks one
    click(rowOf("CS0001"));
    {
        ui::Script revoke{
            validatedAs("N0101", "WRONG PATIENT"),
            {"You have successfully revoked IV CANNULA G18.", ui::vbInformation, "Notification"}};
        list->cmdRevoke->click();
        EXPECT_TRUE(revoke.allShown());
    }
    EXPECT_EQ(status("CS0001"), "R");
    EXPECT_EQ(list->grdPending->Row(), rowOf("CS0001"));
    click(rowOf("CS0001"));
    {
        ui::Script again{{"Sorry, you can't revoke this item. It's no longer pending.", ui::vbInformation,
                          "Notification"}};
        list->cmdRevoke->click();
        EXPECT_TRUE(again.allShown());
    }
    EXPECT_EQ(status("CS0003"), "") << "the last request is revoked in the one chosen's stead";

    click(rowOf("CS0002"));
    list->cmdRefresh->click();
    EXPECT_EQ(list->grdPending->Row(), rowOf("CS0002"));
    // A new opening starts from the last request again.
    list->Form_Show();
    EXPECT_EQ(list->grdPending->Row(), rowOf("CS0003"));
}

// The last request is current and highlighted as the list opens, and the
// request clicked stays current through a revoke or a refresh: none of them
// is the nurse's choice among the lines read since, so Revoke waits for one
// and, pressed meanwhile, tells her to choose.
TEST_F(PendingListChoiceTest, RevokeActsOnlyOnARequestChosenSinceTheListWasRead) {
    const auto revokesNothing = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(list->cmdRevoke->isEnabled());
        ui::Script told{{"Please select item to revoke.", ui::vbInformation, "Notification"}};
        list->cmdRevoke_Click();
        EXPECT_TRUE(told.allShown());
        for (const char* slip : {"CS0002", "CS0003"}) EXPECT_EQ(status(slip), "") << slip;
    };
    ASSERT_EQ(list->grdPending->Row(), rowOf("CS0003"));
    revokesNothing("as the list opens");
    click(rowOf("CS0001"));
    EXPECT_TRUE(list->cmdRevoke->isEnabled());
    {
        ui::Script revoke{
            validatedAs("N0101", "WRONG PATIENT"),
            {"You have successfully revoked IV CANNULA G18.", ui::vbInformation, "Notification"}};
        list->cmdRevoke->click();
        EXPECT_TRUE(revoke.allShown());
    }
    revokesNothing("after the revoke");
    click(rowOf("CS0002"));
    list->cmdRefresh->click();
    ASSERT_EQ(list->grdPending->Row(), rowOf("CS0002"));
    revokesNothing("after a refresh");
}

// Enter revokes the request the nurse chose by the keys, as the other keyed
// lists act; the last request, current as the list opens or after a refresh,
// is no choice of hers.
TEST_F(PendingListChoiceTest, EnterRevokesOnlyTheRequestChosenSinceTheListWasRead) {
    ui::FlexGrid& grid = *list->grdPending;
    const auto enterRevokesNothing = [&] {
        ui::Script none;
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(none.shown().empty());
        for (const char* slip : {"CS0001", "CS0002", "CS0003"}) EXPECT_EQ(status(slip), "") << slip;
    };
    ASSERT_NO_FATAL_FAILURE(tabInto(&grid));
    enterRevokesNothing();
    pressKey(Qt::Key_Up);
    ASSERT_EQ(grid.Row(), rowOf("CS0002"));
    list->cmdRefresh->click();
    ASSERT_EQ(grid.Row(), rowOf("CS0002"));
    ASSERT_NO_FATAL_FAILURE(tabInto(&grid));
    enterRevokesNothing();
    pressKey(Qt::Key_Up);
    ASSERT_EQ(grid.Row(), rowOf("CS0001"));
    {
        ui::Script revoke{
            validatedAs("N0101", "WRONG PATIENT"),
            {"You have successfully revoked IV CANNULA G18.", ui::vbInformation, "Notification"}};
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(revoke.allShown());
    }
    EXPECT_EQ(status("CS0001"), "R");
    EXPECT_EQ(status("CS0002"), "");
}

// The pending list read again after a revoke, failing statement by statement:
// the request stays revoked, and the nurse reads that it was, never that the
// revoke failed.
TEST_F(PendingListChoiceTest, AListFailingAfterTheRevokeSaysTheItemWasRevoked) {
    const ui::Script::Entry revoked{"You have successfully revoked IV CANNULA G18.", ui::vbInformation,
                                    "Notification"};
    click(rowOf("CS0001"));
    int whole = 0;
    {
        ui::Script boxes{validatedAs("N0101", "WRONG PATIENT"), revoked};
        whole = StatementsOf(connection(), [this] { list->cmdRevoke_Click(); });
        ASSERT_TRUE(boxes.allShown());
    }
    const int pending = StatementsOf(connection(), [this] { list->cmdRefresh->click(); });
    ASSERT_GT(pending, 0);
    for (int k = whole - pending + 1; k <= whole; ++k) {
        SCOPED_TRACE(k);
        connection().execute(
            QStringLiteral("UPDATE INVENTORY..TBPHARMACOMMUNICATION SET RecordStatus = NULL"));
        list->cmdRefresh->click();
        click(rowOf("CS0001"));
        ui::Script boxes{validatedAs("N0101", "WRONG PATIENT"),
                         {"The item was revoked but the list could not be read again: Connection lost",
                          ui::vbInformation, "Notification"}};
        connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
        list->cmdRevoke_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(SpendArmedFault(connection(), whole));
        EXPECT_EQ(status("CS0001"), "R");
    }
}

// Every statement after the revoke's commit failing in turn, or meeting
// another station's lock: told as revoked, each request revoked once.
TEST_F(PendingListChoiceTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsRevoked) {
    int sent = 0;
    QString slip;
    SweepAfterCommit(
        connection(),
        {"pending return revoked",
         [this, &sent, &slip] {
             // A pending request of its own to revoke each time.
             slip = QStringLiteral("CS1%1").arg(++sent, 3, 10, QLatin1Char('0'));
             hospital.insert(
                 "INVENTORY..TBPHARMACOMMUNICATION",
                 {{"IDNum", "A0001"}, {"ChargeSlip", slip}, {"ItemID", "CS01"}, {"CreditMemo", "499"}});
             list->cmdRefresh->click();
             click(rowOf(slip.toLatin1().constData()));
         },
         [this] { list->cmdRevoke->click(); },
         [this] { return hospital.count("INVENTORY..TBPHARMACOMMUNICATION", "RecordStatus = 'R'"); },
         {validatedAs("N0101", "WRONG PATIENT")},
         QStringLiteral("The item was revoked")});
}
