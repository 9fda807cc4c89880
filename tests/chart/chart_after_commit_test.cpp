// The chart's saves after their commits (a vital-signs reading, a nurses'
// note saved or deleted): every statement that follows failing in turn, or
// meeting another station's lock, is told as saved and what failed, and the
// rows stand once.
#include "after_commit_sweep.h"
#include "bedside_fixture.h"

#include "chart/tabs/nurses_notes_page.h"
#include "chart/tabs/vital_signs_page.h"
#include "platform/ui/flex_grid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// Runs three of the chart's saves through SweepAfterCommit in one test: a vital-signs reading, a
// nurses' note, then the deletion of a note. Each case hands over a name, a step that fills the
// page, the click handler that saves, a row count and the words that must report the save. The
// order matters, because the deletions work on the same rows the note case has just been adding
// to.
class ChartAfterCommitTest : public BedsideTest {
protected:
    // Selects the tab before handing out the page, so the sweep works on the page the chart is
    // showing.
    chart::VitalSignsPage* vitalSigns() {
        chart->tabSSTab1->setCurrentIndex(frmFinal::kVitalSigns);
        return chart->vitalSignsPage;
    }
    chart::NursesNotesPage* nursesNotes() {
        chart->tabSSTab1->setCurrentIndex(frmFinal::kNursesNotes);
        return chart->nursesNotesPage;
    }
};

TEST_F(ChartAfterCommitTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsSaved) {
    chart::VitalSignsPage* readings = vitalSigns();
    // The filling step is a lambda, not a single setup, so the entry can be typed afresh for
    // another attempt.
    SweepAfterCommit(connection(), {"vital signs",
                                    [readings] {
                                        readings->txtBloodPressure[0]->setText("120");
                                        readings->txtBloodPressure[1]->setText("80");
                                        readings->txtTemperature->setText("37.2");
                                    },
                                    [readings] { readings->cmdSaveVitalSign_Click(); },
                                    [this] { return hospital.count("STATION..tbNurseVitalSigns"); },
                                    {},
                                    QStringLiteral("The vital signs were saved")});
    chart::NursesNotesPage* notes = nursesNotes();
    // Named because the deletion case uses it again with the sign turned: going from 3 notes to 2
    // reads as -3 to -2, a rise of one just like a save.
    const auto noteRows = [this] { return hospital.count("STATION..tbNurseNotes"); };
    SweepAfterCommit(connection(), {"nurses' note",
                                    [notes] { notes->txtNotesEntry->setPlainText("Due meds given."); },
                                    [notes] { notes->cmdSaveNotes_Click(0); },
                                    noteRows,
                                    {validation("N0101")},
                                    QStringLiteral("The note was saved")});
    // A delete stores one row fewer: counted down, so each delete is one.
    SweepAfterCommit(connection(), {"nurses' note deleted",
                                    [notes] {
                                        // Reloads the list first, since a row picked for an
                                        // earlier deletion may no longer exist.
                                        notes->Load_NursesNotes();
                                        notes->mshflexPrevNotes->setRow(1);
                                        // The handler is called by hand because the deletion needs
                                        // a note picked, and setRow alone is not a click.
                                        notes->mshflexPrevNotes_Click();
                                    },
                                    [notes] { notes->cmdDeleteNote_Click(); },
                                    [noteRows] { return -noteRows(); },
                                    {validation("N0101")},
                                    QStringLiteral("The note was deleted")});
}

}  // namespace
