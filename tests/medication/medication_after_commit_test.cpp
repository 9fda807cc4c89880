// The medicine request after its commit, its slip printed: every statement
// that follows failing in turn, or meeting another station's lock, is told
// as sent and what failed, and the request stands once.
#include "after_commit_sweep.h"
#include "pharmacy_fixture.h"
#include "report_statements.h"

#include "platform/ui/flex_grid.h"

TEST_F(PharmacyTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsSent) {
    connection().execute("UPDATE STATION..tbNursing_Settings SET PrintPHCSRequest = 1");
    Load_HospitalSettings();
    (void)open("A0001", "H0001");
    frmPHEntry* entry = nullptr;
    SweepAfterCommit(connection(),
                     {"medicine request",
                      [this, &entry] {
                          entry = &entryWindow();
                          ui::FlexGrid& grid = *entry->mshflexEntry;
                          const QStringList line{
                              "1003", "CEFUROXIME 750MG VIAL", "BID", "2", "760", "IV PUSH", "0", "380", "N"};
                          for (int col = 1; col <= 9; ++col) grid.setTextMatrix(1, col, line[col - 1]);
                      },
                      [&entry] { entry->cmdMedOption_Click(0); },
                      [this] { return hospital.count("STATION..tbNurseLogBook"); },
                      {doctor(), validation(), ViewerClosed()},
                      QStringLiteral("The request(s) were sent")});
}
