// The chart's cash and clinical assessments saved, then the list of the
// assessments entered failing to be read again, or (walk-in too) the slip's
// report failing to print: the slip stands, once, the nurse reads that it was
// posted (never the message of a failed save), and Save finds nothing left to
// save a second time, nor Cancel Assessment a line.
#include "after_commit_sweep.h"
#include "assessment_kinds.h"
#include "report_statements.h"
#include "statement_count.h"

#include "platform/db/error.h"

#include <QPushButton>

class AssessmentAfterSaveTest : public AssessmentKindTest {
protected:
    // What a save asks with the slip printed; the walk-in's viewer is the one given.
    void printingSaveBoxes(ui::Script& boxes, const ui::Script::Entry& viewer) {
        if (!walkIn()) saveBoxes(boxes);
        boxes.expect(viewer);
    }
};

TEST_F(AssessmentAfterSaveTest, AListThatFailsAfterTheSaveSaysTheAssessmentWasPosted) {
    const ui::Script::Entry posted{
        "The assessment was posted but the list could not be read again: Disk is full.", ui::vbInformation,
        "Notification"};
    for (const AssessmentKind* kind : {&kCash, &kClinical}) {
        SCOPED_TRACE(kind->name);
        open(*kind);
        // A whole save, and the list read that ends it, counted.
        typeSlip();
        int whole = 0;
        {
            ui::Script boxes;
            saveBoxes(boxes);
            whole = StatementsOf(connection(), [this] { form->Command1_Click(0); });
            ASSERT_TRUE(boxes.allShown());
        }
        const int list = StatementsOf(connection(), [this] { form->Load_EntryList(); });
        ASSERT_GT(list, 0);
        // Each statement of the list read failing in turn.
        for (int k = whole - list + 1; k <= whole; ++k) {
            SCOPED_TRACE(k);
            startAgain();
            typeSlip();
            connection().failStatement(k, db::Error(QStringLiteral("Disk is full.")));
            save({posted});
            EXPECT_FALSE(SpendArmedFault(connection(), whole));
            EXPECT_EQ(lines(), 1);
            EXPECT_EQ(form->mshflexEntry->Rows(), 2);
            EXPECT_EQ(cell(1, assessment::AssessmentForm::kItem), "");
            EXPECT_TRUE(form->Command1[0]->isEnabled());
            ui::Script blank{{QString::fromLatin1(kind->blankSave), ui::vbExclamation, ""}};
            form->Command1_Click(0);
            EXPECT_TRUE(blank.allShown());
            EXPECT_EQ(lines(), 1);
            // The emptied list holds no line to revoke.
            EXPECT_EQ(StatementsOf(connection(),
                                   [this] {
                                       form->cmdOption_Click(1);
                                       form->mshflexList_DblClick();
                                   }),
                      0);
        }
        ui::Unload(form);
    }
}

TEST_F(AssessmentAfterSaveTest, ASlipThatFailsToPrintAfterTheSaveSaysTheAssessmentWasPosted) {
    // The slip named by its number, and how to print it again.
    const auto notPrinted = [this] {
        const QString number =
            connection()
                .execute(QStringLiteral("SELECT max(Refnum) FROM BILLING..tbCashAssessment"))[0]
                .toString();
        return ui::Script::Entry{
            QStringLiteral("The assessment was posted but assessment slip %1 could not be "
                           "printed: Disk is full.\n\nTo print it, click the assessment in "
                           "the List of Assessment Entered and press Re-print Assessment Slip.")
                .arg(number),
            ui::vbInformation, "Notification"};
    };
    for (const AssessmentKind* kind : {&kCash, &kClinical, &kWalkIn}) {
        SCOPED_TRACE(kind->name);
        hospitalSettings(true, true);
        open(*kind);
        // The slip's report, then a whole save and the list read that ends it, counted.
        int report = 0;
        startAgain();
        typeSlip();
        {
            ui::Script boxes;
            printingSaveBoxes(boxes, ViewerCountingReport(report));
            form->Command1_Click(0);
            ASSERT_TRUE(boxes.allShown());
        }
        ASSERT_GT(report, 0);
        startAgain();
        typeSlip();
        int whole = 0;
        {
            ui::Script boxes;
            printingSaveBoxes(boxes, ViewerClosed());
            whole = StatementsOf(connection(), [this] { form->Command1_Click(0); });
            ASSERT_TRUE(boxes.allShown());
        }
        const int list = walkIn() ? 0 : StatementsOf(connection(), [this] { form->Load_EntryList(); });
        // Each statement of the slip's report failing in turn.
        for (int k = whole - list - report + 1; k <= whole - list; ++k) {
            SCOPED_TRACE(k);
            startAgain();
            typeSlip();
            connection().failStatement(k, db::Error(QStringLiteral("Disk is full.")));
            ui::Script boxes(ui::Script::AnyOrder{}, {chargeConfirmation(), validatedAs("N0200")});
            form->Command1_Click(0);
            ASSERT_FALSE(boxes.shown().empty());
            EXPECT_EQ(boxes.shown().back().prompt, notPrinted().prompt);
            EXPECT_FALSE(SpendArmedFault(connection(), whole));
            EXPECT_EQ(lines(), 1);
            EXPECT_EQ(form->mshflexEntry->Rows(), 2);
        }
        ui::Unload(form);
    }
}

// The list read again after a revoke, failing statement by statement: the
// line stays revoked, and the nurse reads that it was, never that the revoke
// failed.
TEST_F(AssessmentAfterSaveTest, AListThatFailsAfterARevokeSaysTheAssessmentWasRevoked) {
    const ui::Script::Entry revoked{
        "The assessment was revoked but the list could not be read again: Disk is full.", ui::vbInformation,
        "Notification"};
    for (const AssessmentKind* kind : {&kCash, &kClinical, &kWalkIn}) {
        SCOPED_TRACE(kind->name);
        open(*kind);
        startAgain();
        typeSlip();
        save();
        const auto listFirstLine = [this] {
            form->Load_EntryList();
            form->mshflexList->setRow(1);
            form->mshflexList_Click();
        };
        listFirstLine();
        const int whole = StatementsOf(connection(), [this] { form->cmdOption_Click(1); });
        EXPECT_EQ(lines("RecordStatus = 'R'"), 1);
        const int list = StatementsOf(connection(), [this] { form->Load_EntryList(); });
        ASSERT_GT(list, 0);
        for (int k = whole - list + 1; k <= whole; ++k) {
            SCOPED_TRACE(k);
            connection().execute(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = NULL"));
            listFirstLine();
            ui::Script boxes{revoked};
            connection().failStatement(k, db::Error(QStringLiteral("Disk is full.")));
            form->cmdOption_Click(1);
            EXPECT_TRUE(boxes.allShown());
            EXPECT_FALSE(SpendArmedFault(connection(), whole));
            EXPECT_EQ(lines("RecordStatus = 'R'"), 1);
        }
        ui::Unload(form);
    }
}

// Every statement after the save's commit failing in turn, or meeting
// another station's lock, with the slip printed: told as posted, the slip
// stored once.
TEST_F(AssessmentAfterSaveTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsPosted) {
    for (const AssessmentKind* kind : {&kCash, &kClinical, &kWalkIn}) {
        hospitalSettings(true, true);
        open(*kind);
        std::vector<ui::Script::Entry> entries{ViewerClosed(), chargeConfirmation(), validatedAs("N0200")};
        SweepAfterCommit(connection(), {kind->name,
                                        [this] {
                                            startAgain();
                                            typeSlip();
                                        },
                                        [this] { form->Command1_Click(0); }, [this] { return lines(); },
                                        entries, QStringLiteral("The assessment was posted")});
        ui::Unload(form);
    }
}

// Another station holds the data from the commit on: the nurse reads once
// what stands and all that did not follow, and the lock is waited for once.
TEST_F(AssessmentAfterSaveTest, APostingLockedAfterItsCommitIsToldInOneBoxAndWaitsOnce) {
    hospitalSettings(true, true);
    open(kCash);
    const LockedAfterCommit locked =
        SaveLockedAfterCommit(connection(), {kCash.name,
                                             [this] {
                                                 startAgain();
                                                 typeSlip();
                                             },
                                             [this] { form->Command1_Click(0); },
                                             [this] { return lines(); },
                                             {chargeConfirmation(), validatedAs("N0200")},
                                             QStringLiteral("The assessment was posted")});
    ExpectToldOnceWaitingOnce(
        locked, "The assessment was posted",
        "The assessment was posted but the list could not be read again and assessment slip "
        "SU8 could not be printed: " +
            db::LockHeldElsewhere(db::ActionStage::AfterCommit) +
            "\n\nTo print it, click the assessment in the List of Assessment Entered and press "
            "Re-print Assessment Slip.");
    ui::Unload(form);
}
