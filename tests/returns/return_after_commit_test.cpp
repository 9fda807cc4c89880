// A return posted, its credit memo printed and the window loaded again:
// every statement after the commit failing in turn, or meeting another
// station's lock, is told as posted (the memo by its number) and what
// failed, and the memo's lines stand once.
#include "after_commit_sweep.h"
#include "report_statements.h"
#include "returns_fixture.h"
#include "statement_count.h"

TEST_F(ReturnsTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsPosted) {
    int issued = 0;
    SweepAfterCommit(
        connection(),
        {"return",
         [this, &issued] {
             // A fresh issue to return each time; the pharmacy took in the last return.
             issue(QStringLiteral("PS9%1").arg(++issued, 3, 10, QLatin1Char('0')), "1001", 1, 5, "PH");
             connection().execute("UPDATE INVENTORY..TBPHARMACOMMUNICATION SET RecordStatus = 'X'");
             open(false);
             pickOn(1, "1001");
             returnQuantity(1, "1");
         },
         [this] { window->cmdPrintSave->click(); },
         [this] { return hospital.count("INVENTORY..tbInvStockCard", "CreditMemoNum IS NOT NULL"); },
         {validatedAs("N0101", "WRONG ITEM"), ViewerClosed()},
         QStringLiteral("The credit memo")});
}

// A memo that did not print after its post: the nurse reads where to print
// it again, in the list of what she posted, medicines or supplies.
TEST_F(ReturnsTest, AMemoThatDidNotPrintNamesWhereToPrintItAgain) {
    int issued = 0;
    for (const bool supplies : {false, true}) {
        SCOPED_TRACE(supplies ? "supplies" : "medicines");
        // A fresh issue to return each time; the pharmacy took in the last return.
        const auto ready = [&] {
            const QString item = supplies ? QStringLiteral("CS01") : QStringLiteral("1001");
            issue(QStringLiteral("PS8%1").arg(++issued, 3, 10, QLatin1Char('0')), item, 1, 5,
                  supplies ? "CS" : "PH");
            connection().execute("UPDATE INVENTORY..TBPHARMACOMMUNICATION SET RecordStatus = 'X'");
            open(supplies);
            pickOn(1, item);
            returnQuantity(1, "1");
        };
        // Where the print begins: the first statement of the memo's lines read back.
        int whole = 0;
        {
            ready();
            ui::Script boxes{validatedAs("N0101", "WRONG ITEM"), ViewerClosed("frmReportMedicationsheet")};
            whole = StatementsOf(connection(), [this] { window->cmdPrintSave->click(); });
            ASSERT_TRUE(boxes.allShown());
        }
        int print = 0;
        {
            ready();
            for (int k = whole; k >= 1; --k)
                connection().beforeStatement(k, [this, k, &print] {
                    if (print == 0 && connection().statementLog().last().startsWith(
                                          QLatin1String("Inventory.dbo.Pharma_GetCMPrint")))
                        print = k;
                });
            ui::Script boxes{validatedAs("N0101", "WRONG ITEM"), ViewerClosed("frmReportMedicationsheet")};
            window->cmdPrintSave->click();
            ASSERT_TRUE(boxes.allShown());
            ASSERT_GT(print, 0);
        }
        ready();
        const QString number = window->lblPatInfo[5]->text().trimmed();
        connection().failStatement(print, db::Error(QStringLiteral("Disk is full.")));
        ui::Script boxes{
            validatedAs("N0101", "WRONG ITEM"),
            {QStringLiteral("The credit memo ") + number +
                 QStringLiteral(" was posted but could not be printed: Disk is full.\n\nTo print it, "
                                "click its returned line in the List of Posted ") +
                 (supplies ? "Supplies" : "Medicines") + QStringLiteral(" and press Reprint CM."),
             ui::vbInformation, "Notification"}};
        window->cmdPrintSave->click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(SpendArmedFault(connection(), whole));
    }
}
