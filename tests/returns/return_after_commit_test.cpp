// A return posted, its credit memo printed and the window loaded again:
// every statement after the commit failing in turn, or meeting another
// station's lock, is told as posted (the memo by its number) and what
// failed, and the memo's lines stand once.
#include "after_commit_sweep.h"
#include "report_statements.h"
#include "returns_fixture.h"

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
