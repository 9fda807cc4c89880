// A slip printed again meets another station's lock part way through the
// writing of its print rows: the rows are as they were and the nurse reads
// that nothing was written. On the hospital's server that holds only when
// the re-print's procedure runs in a client transaction of its own.
#include "assessment_kinds.h"
#include "lock_sweep.h"
#include "report_statements.h"

#include "platform/db/atomically.h"

class AssessmentReprintTest : public AssessmentKindTest {};

TEST_F(AssessmentReprintTest, AReprintStoppedByALockLeavesTheSlipsPrintRows) {
    for (const AssessmentKind* kind : {&kCash, &kClinical, &kWalkIn}) {
        SCOPED_TRACE(kind->name);
        hospitalSettings(false, true);
        open(*kind);
        startAgain();
        typeSlip();
        save();
        hospitalSettings(true, true);
        const auto chooseSlip = [this] {
            form->Load_EntryList();
            form->mshflexList->setRow(1);
            form->mshflexList_Click();
        };
        const auto reprint = [&](const ui::Script::Entry& last) {
            ui::Script boxes;
            if (!walkIn()) boxes.expect(validatedAs("N0300"));
            boxes.expect(last);
            form->cmdOption_Click(0);
            EXPECT_TRUE(boxes.allShown());
        };
        chooseSlip();
        const int before = connection().statementsCounted();
        reprint(ViewerClosed());
        const int end = connection().statementsAtLastCommit() - before;
        ASSERT_GT(end, 0) << "the print rows are written in a transaction of their own";
        const QString number = form->mshflexList->TextMatrix(1, AssessmentForm::kListNumber).trimmed();
        const QString printRows = walkIn() ? "STATION..tbICUAssessPrint" : "STATION..tbRUVAssessPrint";
        const qint64 rows = hospital.count(printRows, "Refnum = '" + number + "'");
        ASSERT_GT(rows, 0);
        const int length = StatementsOf(connection(), [&] {
            db::atomically(connection(), [&] {
                connection().execute(
                    (walkIn() ? "STATION..sp_ICU_PrintAssessment '" : "STATION..sp_RUV_PrintAssessment '") +
                    number + "'");
            });
        });
        for (int k = end - length + 1; k <= end; ++k) {
            SCOPED_TRACE(k);
            chooseSlip();
            connection().failStatement(k, LockMet());
            reprint({LockMetMessage(), ui::vbInformation, "Notification"});
            EXPECT_TRUE(connection().lastFaultInTransaction());
            EXPECT_FALSE(connection().inTransaction());
            EXPECT_EQ(hospital.count(printRows, "Refnum = '" + number + "'"), rows);
        }
        ui::Unload(form);
    }
}
