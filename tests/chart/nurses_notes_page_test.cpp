// The nurses' notes tab through its page: the load, the save signed by a
// validated user, showing, deleting and printing a note.
#include "bedside_fixture.h"
#include "free_text_cases.h"
#include "keyboard.h"
#include "statement_count.h"

#include "chart/tabs/nurses_notes_page.h"
#include "platform/ui/flex_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

// Works on the notes of patient A0001, with the server's present at 12 December 2026, 9:30 in the
// morning. The tests put notes into the table, enter the tab so that it loads them, then call the
// page's handlers or press real keys and buttons. A scripted list answers the boxes in order, and
// the table, the station log and the statements sent show what was done.
class NursesNotesTest : public BedsideTest {
protected:
    // Leaves out the transaction number, which the table gives in order of insertion: the first
    // note of a test is 1, the second 2, whatever their dates. Tests that look for TransNum rely
    // on that order. A note added while the tab is open is not listed until the tab loads again.
    void note(const char* when, const char* shift, const char* text, const char* user) {
        hospital.insert("STATION..tbNurseNotes", {{"IDNum", "A0001"},
                                                  {"Transdate", when},
                                                  {"Dayshift", shift},
                                                  {"Notes", text},
                                                  {"UserID", user},
                                                  {"StationID", "TLM"}});
    }
    // The tab as the nurse enters it.
    chart::NursesNotesPage* enter() {
        // The load hangs on the change of tab, and choosing the tab already open changes nothing;
        // a test that wants a second load goes to another tab first.
        chart->tabSSTab1->setCurrentIndex(frmFinal::kNursesNotes);
        return chart->nursesNotesPage;
    }
    qint64 notes() { return hospital.count("STATION..tbNurseNotes"); }
    // The list's row chosen as a click chooses it.
    static void choose(chart::NursesNotesPage* page, int row) {
        // Making a row current does not choose its note; it is the click handler that reads the
        // note and shows it.
        page->mshflexPrevNotes->setRow(row);
        page->mshflexPrevNotes_Click();
    }
    // Replaces the whole entry, as a change of text that turns Save on.
    void type(chart::NursesNotesPage* page, const QString& text) { page->txtNotesEntry->setPlainText(text); }
};

TEST_F(NursesNotesTest, EnteringTheTabPresetsTheEntryAndListsTheNotesOneRowEach) {
    note("2026-12-12 07:00:00", "6AM-2PM", "Slept well.", "N0101");
    note("2026-12-12 08:15:00", "6AM-2PM", "", "N0202");  // a note whose text is empty still has its row
    const qsizetype mark = connection().statementLog().size();
    chart::NursesNotesPage* page = enter();

    EXPECT_EQ(page->dtpNotes[0]->date(), QDate(2026, 12, 12));
    // A note can be dated from the admission up to the server's today, and not ahead of it.
    EXPECT_EQ(page->dtpNotes[0]->minimumDate(), QDate(2026, 12, 11)) << "the admission day";
    EXPECT_EQ(page->dtpNotes[0]->maximumDate(), QDate(2026, 12, 12));
    EXPECT_EQ(page->dtpNotes[1]->time(), QTime(9, 30));
    // The shift is picked from the server's time: 9:30 falls within 6AM-2PM.
    EXPECT_EQ(page->cboShift[0]->currentText(), "6AM-2PM");
    EXPECT_FALSE(page->cmdSaveNotes[0]->isEnabled());
    EXPECT_FALSE(page->cmdSaveNotes[1]->isEnabled());
    EXPECT_TRUE(sentSince(mark).contains("STATION..Nurse_GetNotes 'A0001'"));

    ui::FlexGrid* list = page->mshflexPrevNotes;
    // The heading counts as a row, so two notes make three.
    ASSERT_EQ(list->Rows(), 3);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(list->TextMatrix(0, 1), "Date / Time");
    EXPECT_EQ(list->TextMatrix(0, 3), "Entered By");
    // The 8:15 note was inserted second and comes first; the one with transaction number 1 is
    // therefore in row 2.
    EXPECT_EQ(list->TextMatrix(1, 3), "CARMELA DIZON") << "the latest first";
    EXPECT_EQ(list->TextMatrix(1, 4), "N0202");
    EXPECT_EQ(list->TextMatrix(2, 2), "6AM-2PM");
    EXPECT_EQ(list->TextMatrix(2, 5), "1") << "the hidden transaction number";
    // A width of 0 hides the column, while the number stays in the line to tell which note it is.
    EXPECT_EQ(list->ColWidth(5), 0);
}

TEST_F(NursesNotesTest, AnEmptyListIsDisabledAndAReloadKeepsWhatTheNurseTyped) {
    chart::NursesNotesPage* page = enter();
    // An empty list still has its heading and one blank line. The row count is thus the same as
    // for a single note, and the disabled list is what tells them apart.
    EXPECT_EQ(page->mshflexPrevNotes->Rows(), 2);
    EXPECT_FALSE(page->mshflexPrevNotes->isEnabled());
    type(page, "Half written");
    page->cboShift[0]->setCurrentText("10PM-6AM");
    // Leaving and coming back makes the page load a second time with text in the entry.
    chart->tabSSTab1->setCurrentIndex(frmFinal::kSendRequests);
    enter();
    EXPECT_EQ(page->txtNotesEntry->toPlainText(), "Half written");
    EXPECT_TRUE(page->cmdSaveNotes[0]->isEnabled());
    EXPECT_EQ(page->cboShift[0]->currentText(), "6AM-2PM") << "the shift returns to the server's present";
}

TEST_F(NursesNotesTest, SaveWritesTheNoteAsDatedAndSignedByTheValidatedUser) {
    chart::NursesNotesPage* page = enter();
    type(page, "Pt's BP stable, 'no' complaints.");
    // The admission day is the earliest date allowed, and the shift is set by hand, so the values
    // sent must be those on the page and not the server's present.
    page->dtpNotes[0]->setDate(QDate(2026, 12, 11));
    page->dtpNotes[1]->setTime(QTime(23, 5));
    page->cboShift[0]->setCurrentText("10PM-6AM");
    const qsizetype mark = connection().statementLog().size();
    ui::Script boxes{validation("N0202")};
    page->cmdSaveNotes_Click(0);
    EXPECT_TRUE(boxes.allShown());

    // The date and time boxes are joined into one value, 23:05 becoming 11:05:00 PM, and each
    // single quote in the text is turned into a backtick, so that 'no' is sent and stored as `no`.
    EXPECT_TRUE(sentSince(mark).contains(
        "STATION..Nurse_SaveNursingNotes 'A0001','12/11/2026 11:05:00 PM','Pt`s BP stable, `no` complaints.',"
        "'10PM-6AM','N0202','TLM'"));
    ASSERT_EQ(notes(), 1);
    // The signer is the user validated for this save, not the one logged in.
    EXPECT_EQ(hospital.value("STATION..tbNurseNotes", "UserID").toString(), "N0202");
    EXPECT_EQ(hospital.value("STATION..tbNurseNotes", "Transdate").toDateTime(),
              QDateTime(QDate(2026, 12, 11), QTime(23, 5)));
    EXPECT_EQ(page->mshflexPrevNotes->TextMatrix(1, 3), "CARMELA DIZON") << "the note saved is listed";
    EXPECT_TRUE(page->txtNotesEntry->toPlainText().isEmpty());
    // Emptying the entry after the save counts as a change of text like any other, so Save is on
    // with nothing to save; the handler itself has to refuse an empty note.
    EXPECT_TRUE(page->cmdSaveNotes[0]->isEnabled()) << "clearing the entry is a change";
    // The date goes back to today, so the next note does not inherit the earlier day.
    EXPECT_EQ(page->dtpNotes[0]->date(), QDate(2026, 12, 12));
    EXPECT_FALSE(connection().inTransaction());
}

// Tab leaves the note for Save, as on the desktop; it is never typed into the note.
TEST_F(NursesNotesTest, TabLeavesTheNoteForSaveAndIsNotStored) {
    chart::NursesNotesPage* page = enter();
    // Focus and keys only work as for a nurse in a window that is shown and active.
    chart->show();
    QApplication::setActiveWindow(chart);
    page->txtNotesEntry->setFocus();
    // The keys go to whatever holds the focus, not to the entry by name, so the test also notices
    // if the focus is elsewhere.
    QTest::keyClicks(QApplication::focusWidget(), "Pt resting. IVF infusing well.");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Must hold before Return is pressed, or the key would go to another control.
    ASSERT_EQ(QApplication::focusWidget(), page->cmdSaveNotes[0]);
    ui::Script boxes{validation("N0202")};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(boxes.allShown());
    ASSERT_EQ(notes(), 1);
    EXPECT_EQ(hospital.value("STATION..tbNurseNotes", "Notes").toString(), "Pt resting. IVF infusing well.");
}

// The note has no column limit: a paste from another program is still kept to
// its words, with its line breaks, and saved without a control character the
// server would refuse (a NUL) or keep (an escape).
TEST_F(NursesNotesTest, APastedNoteIsStoredWithItsWordsAndLineBreaksOnly) {
    chart::NursesNotesPage* page = enter();
    for (const FreeTextCase& c : FreeTextCases()) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty table, so the count of 1 and the text read back belong to
        // this case.
        connection().execute("DELETE FROM STATION..tbNurseNotes");
        PasteOver(page->txtNotesEntry, c.pasted);
        // The text is already cleaned in the box, so what the nurse reads before saving is what is
        // stored.
        EXPECT_EQ(page->txtNotesEntry->toPlainText(), c.severalLines);
        ASSERT_TRUE(page->cmdSaveNotes[0]->isEnabled());
        ui::Script boxes{validation("N0202")};
        page->cmdSaveNotes_Click(0);
        EXPECT_TRUE(boxes.allShown());
        ASSERT_EQ(notes(), 1);
        EXPECT_EQ(hospital.value("STATION..tbNurseNotes", "Notes").toString(), c.severalLines);
    }
}

TEST_F(NursesNotesTest, AnEmptyNoteIsRefusedButANoteOfBlanksIsSaved) {
    chart::NursesNotesPage* page = enter();
    // The button is off while the entry is empty; it is turned on by hand to reach the handler's
    // own refusal, which turns it off again.
    page->cmdSaveNotes[0]->setEnabled(true);
    {
        ui::Script boxes{{"No Data to Save?", ui::vbOKOnly}};
        page->cmdSaveNotes_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_FALSE(page->cmdSaveNotes[0]->isEnabled());
    // Three blanks are text: the note is not trimmed before the check or before it is stored.
    type(page, "   ");
    EXPECT_TRUE(page->cmdSaveNotes[0]->isEnabled());
    ui::Script boxes{validation("N0101")};
    page->cmdSaveNotes_Click(0);
    EXPECT_EQ(hospital.value("STATION..tbNurseNotes", "Notes").toString(), "   ");
}

TEST_F(NursesNotesTest, TheValidationIsAskedAgainUntilTheNurseGivesUp) {
    chart::NursesNotesPage* page = enter();
    type(page, "Ambulatory.");
    // Asked after a validation that gave no user; Yes leads back to the validation, No ends the
    // save.
    const ui::Script::Entry question{
        "Unable to continue this transaction! \nAre you sure you want to save this Nurses Notes?",
        ui::vbYesNo + ui::vbInformation, "Message", ui::vbYes};
    ui::Script::Entry giveUp = question;
    giveUp.answer = ui::vbNo;
    // Two rounds answered Yes and a third answered No make three validations and three questions.
    // The order counts, as the boxes are matched one after the other.
    ui::Script boxes{validation(""), question, validation(""), question, validation(""), giveUp};
    page->cmdSaveNotes_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(page->txtNotesEntry->toPlainText(), "Ambulatory.");
}

TEST_F(NursesNotesTest, ASaveFailingAtAnyStatementLeavesNothingTellsTheNurseAndARetryPostsOnce) {
    chart::NursesNotesPage* page = enter();
    // Fails the first and then the second statement of the save. The rounds share one page, so
    // anything left by the first would show in the second.
    for (int k = 1; k <= 2; ++k) {
        type(page, "Due meds given.");
        connection().failStatement(k, db::Error("Connection lost."));
        {
            ui::Script boxes{validation("N0101"), standardError("Connection lost.")};
            page->cmdSaveNotes_Click(0);
            EXPECT_TRUE(boxes.allShown()) << k;
        }
        EXPECT_EQ(notes(), 0) << k;
        // A transaction left open would hold its locks and take in the next save.
        EXPECT_FALSE(connection().inTransaction()) << k;
        EXPECT_EQ(page->txtNotesEntry->toPlainText(), "Due meds given.") << k;
    }
    EXPECT_FALSE(page->cmdSaveNotes[0]->isEnabled()) << "until the text changes";
    type(page, "Due meds given at 9.");
    ui::Script boxes{validation("N0101")};
    page->cmdSaveNotes_Click(0);
    // Exactly one row: neither failed round left a note beside it.
    EXPECT_EQ(notes(), 1);
}

TEST_F(NursesNotesTest, AClickShowsTheNoteAndANoteGoneElsewhereKeepsTheOneShown) {
    note("2026-12-12 07:00:00", "6AM-2PM", "Slept well.", "N0101");
    note("2026-12-11 23:40:00", "10PM-6AM", "Restless.", "N0202");
    chart::NursesNotesPage* page = enter();
    // Turned on by hand to show that choosing a note turns it off.
    page->cmdSaveNotes[2]->setEnabled(true);
    const qsizetype mark = connection().statementLog().size();
    // The note of the evening before is older and so stands in row 2; here its transaction number
    // is 2 as well.
    choose(page, 2);
    EXPECT_TRUE(sentSince(mark).contains("Select * from station..tbNurseNotes where transnum = '2'"));
    EXPECT_EQ(page->txtPrevNotes->toPlainText(), "Restless.");
    EXPECT_EQ(page->dtpNotes[2]->date(), QDate(2026, 12, 11));
    EXPECT_EQ(page->dtpNotes[3]->time(), QTime(23, 40));
    EXPECT_EQ(page->cboShift[1]->currentText(), "10PM-6AM");
    EXPECT_EQ(page->lblInfo[13]->text(), " CARMELA DIZON");
    EXPECT_TRUE(page->cmdNotesPrint->isEnabled());
    EXPECT_FALSE(page->cmdSaveNotes[2]->isEnabled());

    // The row goes from the table while the list still shows its line, as when another station
    // deletes it. The click then reads nothing, so Print is turned off and the text of the note
    // before stays.
    connection().execute("DELETE STATION..tbNurseNotes WHERE TransNum = 1");
    choose(page, 1);
    EXPECT_FALSE(page->cmdNotesPrint->isEnabled());
    EXPECT_EQ(page->txtPrevNotes->toPlainText(), "Restless.");
    EXPECT_EQ(page->lblInfo[13]->text(), " ROSALINDA MACAPAGAL");
}

// Before a note is chosen the shown note's date, time and shift are blank,
// not a date of no note; a note written at midnight shows its time.
TEST_F(NursesNotesTest, ThePastNoteReadsBlankUntilANoteIsChosen) {
    note("2026-12-11 00:00:00", "10PM-6AM", "Restless.", "N0202");
    chart::NursesNotesPage* page = enter();
    // Trimmed because a blank date or time box may still hold spaces.
    EXPECT_EQ(page->dtpNotes[2]->text().trimmed(), "");
    EXPECT_EQ(page->dtpNotes[3]->text().trimmed(), "");
    EXPECT_EQ(page->cboShift[1]->currentText(), "");
    choose(page, 1);
    EXPECT_EQ(page->dtpNotes[2]->text(), "12/11/2026");
    // Midnight is the zero of the time box, so a blank decided by the time alone would hide the
    // hour of this note.
    EXPECT_EQ(page->dtpNotes[3]->text(), "12:00:00 AM");
    EXPECT_EQ(page->cboShift[1]->currentText(), "10PM-6AM");
}

// The note deleted is the one the nurse chose and reads beside the list, not
// a line the list made current since; the log keeps that note's own text.
TEST_F(NursesNotesTest, DeletingDeletesTheNoteShownAndLogsItsOwnText) {
    note("2026-12-12 07:00:00", "6AM-2PM", "Slept well.", "N0101");
    note("2026-12-12 08:00:00", "6AM-2PM", "Refused breakfast.", "N0101");
    chart::NursesNotesPage* page = enter();
    // The later note is in row 1 and has transaction number 2.
    choose(page, 1);  // reads "Refused breakfast."
    // Moves the current row to the other note without a click; a delete that went by the current
    // row would take number 1.
    page->mshflexPrevNotes->setRow(2);
    const qsizetype mark = connection().statementLog().size();
    ui::Script boxes{validation("N0202")};
    page->cmdDeleteNote_Click();
    EXPECT_TRUE(boxes.allShown());

    EXPECT_TRUE(sentSince(mark).contains("DELETE Station..tbNurseNotes WHERE TransNum = '2'"));
    EXPECT_EQ(hospital.count("STATION..tbNurseNotes", "TransNum = 2"), 0);
    EXPECT_EQ(notes(), 1);
    // The text logged is that of the note deleted, and the log is signed by N0202, who was
    // validated for the delete, although N0101 wrote the note.
    EXPECT_EQ(hospital.value("STATION..tbStationLogs", "Remarks").toString(),
              "DELETED NURSE NOTES: Refused breakfast.");
    EXPECT_EQ(hospital.value("STATION..tbStationLogs", "UserID").toString(), "N0202");
    // One heading and the one note left.
    EXPECT_EQ(page->mshflexPrevNotes->Rows(), 2) << "the list reloaded";
    EXPECT_TRUE(page->txtPrevNotes->toPlainText().isEmpty());
    EXPECT_FALSE(page->txtPrevNotes->isEnabled());
    EXPECT_TRUE(page->txtPrevNotes->isReadOnly());
}

TEST_F(NursesNotesTest, ADeleteFailingAtAnyStatementKeepsTheNoteAndTellsTheNurse) {
    note("2026-12-12 07:00:00", "6AM-2PM", "Slept well.", "N0101");
    chart::NursesNotesPage* page = enter();
    // Chosen once for all three rounds, since a delete that failed must leave the choice as it
    // was.
    choose(page, 1);
    for (int k = 1; k <= 3; ++k) {  // the note read, the delete, its log row
        connection().failStatement(k, db::Error("Deadlock victim."));
        ui::Script boxes{validation("N0101"), standardError("Deadlock victim.")};
        page->cmdDeleteNote_Click();
        EXPECT_TRUE(boxes.allShown()) << k;
        EXPECT_EQ(notes(), 1) << k;
        // Holds for the third round too, where the note had already been deleted when its log row
        // failed: both are undone together.
        EXPECT_EQ(hospital.count("STATION..tbStationLogs"), 0) << k;
        EXPECT_FALSE(connection().inTransaction()) << k;
    }
}

// Saved or deleted, then the list cannot be read again: the nurse is told what
// stands, the typed text is gone (a second Save has nothing to post) and the
// note is there once.
TEST_F(NursesNotesTest, AListThatFailsAfterASaveOrADeleteSaysWhatWasDone) {
    chart::NursesNotesPage* page = enter();
    type(page, "Due meds given.");
    int save = 0;
    {
        ui::Script boxes{validation("N0101")};
        // Counts a whole save with the reload of the list at its end.
        save = StatementsOf(connection(), [page] { page->cmdSaveNotes_Click(0); });
    }
    // Counts the reload alone. The sums below rely on a reload sending the same number of
    // statements however many notes are listed.
    const int reload = StatementsOf(connection(), [page] { page->Load_NursesNotes(); });
    type(page, "Due meds given at 9.");
    // The first statement of the reload: if a save sent 5 statements and the reload 2 of them,
    // number 4 would fail, just after the note was committed.
    connection().failStatement(save - reload + 1, db::Error("Connection lost."));
    {
        ui::Script boxes{validation("N0101"),
                         {"The note was saved but the notes could not be read again: Connection lost.",
                          ui::vbInformation, "Notification"}};
        page->cmdSaveNotes_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    // The measured save and this one, each stored once.
    EXPECT_EQ(notes(), 2);
    EXPECT_TRUE(page->txtNotesEntry->toPlainText().isEmpty());

    // The list could not be read after the save, so it is loaded again before a note is chosen
    // from it.
    page->Load_NursesNotes();
    choose(page, 1);
    const int before = notes();
    int remove = 0;
    {
        ui::Script boxes{validation("N0101")};
        remove = StatementsOf(connection(), [page] { page->cmdDeleteNote_Click(); });
    }
    // A delete leaves no note chosen, so the next one has to be chosen afresh.
    choose(page, 1);
    // The same sum for the delete: the statement failed is the first one after its commit.
    connection().failStatement(remove - reload + 1, db::Error("Connection lost."));
    {
        ui::Script boxes{validation("N0101"),
                         {"The note was deleted but the notes could not be read again: Connection lost.",
                          ui::vbInformation, "Notification"}};
        page->cmdDeleteNote_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    // Both deletes stand, the one measured and the one whose reload failed.
    EXPECT_EQ(notes(), before - 2);
    EXPECT_FALSE(page->txtPrevNotes->isEnabled());
}

TEST_F(NursesNotesTest, DeleteRefusesAnEmptyListAndDoesNothingWithoutAValidatedUser) {
    chart::NursesNotesPage* page = enter();
    {
        // The refusal is the only box: with no note chosen the nurse is not asked to validate.
        ui::Script boxes{{"Sorry, no data to delete.", ui::vbInformation, "Notification"}};
        page->cmdDeleteNote_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    note("2026-12-12 07:00:00", "6AM-2PM", "Slept well.", "N0101");
    // The note was added after the tab had loaded, so the tab is left and entered again to list
    // it.
    chart->tabSSTab1->setCurrentIndex(frmFinal::kSendRequests);
    enter();
    choose(page, 1);
    ui::Script boxes{validation("")};
    page->cmdDeleteNote_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(notes(), 1);
}

// A deleted note's line is gone and no other note is made current in its
// place: Delete then finds no note, until the nurse chooses a listed note,
// which it then deletes once she is validated, in the same visit as after
// entering the tab again.
TEST_F(NursesNotesTest, AfterADeleteDeleteFindsTheListedNoteTheNurseMovesOnto) {
    note("2026-12-12 07:00:00", "6AM-2PM", "Slept well.", "N0101");
    note("2026-12-12 08:00:00", "6AM-2PM", "Refused breakfast.", "N0101");
    note("2026-12-12 09:00:00", "6AM-2PM", "Up and walking.", "N0101");
    chart::NursesNotesPage* page = enter();
    // Presses Delete expecting exactly one box, either the validation of a delete that goes ahead
    // or the refusal of one with no note chosen.
    const auto deleteNote = [page](ui::Script::Entry box) {
        ui::Script boxes{std::move(box)};
        page->cmdDeleteNote_Click();
        EXPECT_TRUE(boxes.allShown());
    };
    const ui::Script::Entry noData{"Sorry, no data to delete.", ui::vbInformation, "Notification"};
    choose(page, 1);
    deleteNote(validation("N0101"));
    EXPECT_EQ(notes(), 2);
    // Two notes are still listed, but the delete before chose none of them, so this one is
    // refused.
    deleteNote(noData);
    EXPECT_EQ(notes(), 2);
    EXPECT_FALSE(page->cmdNotesPrint->isEnabled()) << "no note is current to print";

    choose(page, 1);
    deleteNote(validation("N0101"));
    EXPECT_EQ(notes(), 1);

    chart->tabSSTab1->setCurrentIndex(frmFinal::kSendRequests);
    enter();
    // Entering the tab lists the last note without choosing it, so Delete is refused until the
    // click below.
    deleteNote(noData);
    choose(page, 1);
    deleteNote(validation("N0101"));
    EXPECT_EQ(notes(), 0);
}

// The list's lines show only when, which shift and who, often alike: the
// nurse goes by the note shown beside them. Delete deletes that note, chosen
// by a click or the arrows, and nothing when she chose none since the list
// was read (the list taking the focus back, a click on its heading).
TEST_F(NursesNotesTest, DeleteDeletesOnlyTheNoteTheNurseChoseAndSees) {
    using Page = chart::NursesNotesPage;
    const ui::Script::Entry noData{"Sorry, no data to delete.", ui::vbInformation, "Notification"};
    // Each road is one way to reach the Delete button. It starts with four notes listed and ends
    // with a note chosen or none; the text in deleted says which note must go.
    const struct {
        const char* road;
        std::function<void(Page*)> choose;
        const char* deleted;  // the note's text; none: nothing is deleted
    } roads[] = {
        {"nothing chosen, the list takes the focus",
         [](Page* page) { page->mshflexPrevNotes->setFocus(Qt::ActiveWindowFocusReason); }, nullptr},
        {"a note deleted, then the list takes the focus back",
         [this](Page* page) {
             clickLine(*page->mshflexPrevNotes, 2);
             // Answers the road's own delete. It ends with this function, before the loop sets up
             // its boxes for the delete under test.
             ui::Script signed_{validation("N0101")};
             page->cmdDeleteNote->click();
             EXPECT_TRUE(signed_.allShown());
             EXPECT_EQ(notes(), 3);
             // The list gets the focus back after its chosen line is gone; that must not choose a
             // neighbouring note.
             page->mshflexPrevNotes->setFocus(Qt::ActiveWindowFocusReason);
         },
         nullptr},
        {"a click on the heading",
         [](Page* page) {
             QHeaderView* heading = page->mshflexPrevNotes->horizontalHeader();
             // A real click inside the heading of column 1, taken from the section's own position
             // so that it holds when the columns change width.
             QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                               QPoint(heading->sectionViewportPosition(1) + 5, heading->height() / 2));
         },
         nullptr},
        {"line 3 clicked, then Down",
         [](Page* page) {
             clickLine(*page->mshflexPrevNotes, 3);
             EXPECT_EQ(page->txtPrevNotes->toPlainText(), "Note of line 3");
             // The arrow key alone must show the next note, as no click handler is called for it
             // here.
             pressKey(Qt::Key_Down);
             EXPECT_EQ(page->txtPrevNotes->toPlainText(), "Note of line 4") << "the note chosen is shown";
         },
         "Note of line 4"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // The notes and the log are emptied for each road, so that the counts and the log row read
        // below come from this road only.
        connection().execute("DELETE FROM STATION..tbNurseNotes");
        connection().execute("DELETE FROM STATION..tbStationLogs");
        for (const char* when : {"09", "08", "07", "06"})
            note(qPrintable(QStringLiteral("2026-12-12 %1:00:00").arg(when)), "6AM-2PM",
                 qPrintable(QStringLiteral("Note of line %1").arg(10 - QString(when).toInt())), "N0101");
        chart->tabSSTab1->setCurrentIndex(frmFinal::kSendRequests);
        Page* page = enter();
        // The roads use real focus, clicks and keys, so the inner notebook is turned to its second
        // page beforehand.
        page->SSNotebookNotes->setCurrentIndex(1);
        // The focus starts on another control, so that the list taking it is a real change. If it
        // cannot be put there the test stops.
        ASSERT_NO_FATAL_FAILURE(focusOn(page->cmdPrintAll));
        road.choose(page);
        // Counted after the road, because one of the roads deletes a note itself and leaves three.
        const qint64 before = notes();
        const QString shown = page->txtPrevNotes->toPlainText();
        {
            ui::Script boxes{road.deleted ? validation("N0101") : noData};
            // click() does nothing on a disabled button, so the box being shown also proves that
            // Delete was enabled.
            page->cmdDeleteNote->click();
            EXPECT_TRUE(boxes.allShown());
        }
        if (road.deleted == nullptr) {
            EXPECT_EQ(notes(), before);
            EXPECT_TRUE(shown.isEmpty()) << "no note shown to delete";
            continue;
        }
        EXPECT_EQ(notes(), before - 1);
        EXPECT_EQ(hospital.count("STATION..tbNurseNotes", QStringLiteral("Notes = '%1'").arg(road.deleted)),
                  0);
        EXPECT_EQ(hospital.value("STATION..tbStationLogs", "Remarks").toString(),
                  QStringLiteral("DELETED NURSE NOTES: ") + road.deleted);
    }
}

TEST_F(NursesNotesTest, PrintSelectionPrintsTheChosenNoteOnTheNotesSheet) {
    note("2026-12-12 07:00:00", "6AM-2PM", "Slept well, no complaints of pain.", "N0101");
    note("2026-12-12 08:00:00", "6AM-2PM", "Refused breakfast.", "N0202");
    chart::NursesNotesPage* page = enter();
    // Row 2 is the 7:00 note, the older one, which was inserted first and has transaction number
    // 1.
    choose(page, 2);
    ui::Script boxes{viewer()};
    page->cmdNotesPrint_Click();
    EXPECT_TRUE(boxes.allShown());
    ASSERT_EQ(ReportParams.size(), 3);
    EXPECT_EQ(ReportParams[0].toString(), "A0001");
    EXPECT_EQ(ReportParams[1].kind(), db::Kind::Int) << "the transaction number as a number";
    EXPECT_EQ(ReportParams[1].toInt(), 1);
    EXPECT_EQ(ReportParams[2].toString(), "12 Harbour Road, Vornhall");
    EXPECT_EQ(viewerCaption, "Nurses Notes");
    for (const char* seen :
         {"VORNHALL GENERAL HOSPITAL", "NURSES' NOTES", "DELA CRUZ, JUAN PEREZ", "H0001", "A0001",
          "Slept well, no complaints of pain.", "ROSALINDA MACAPAGAL", "12/12/2026 07:00 AM"})
        EXPECT_TRUE(printed.contains(seen)) << seen << "\n" << printed.toStdString();
    // The other listed note must stay off the sheet, which shows that the number passed limits the
    // report to one note.
    EXPECT_FALSE(printed.contains("Refused breakfast."));
}

TEST_F(NursesNotesTest, PrintAllPrintsEveryNoteInOrderWrittenAndWhoPrintedIt) {
    // The later note is inserted first, so neither the order of insertion nor the list's
    // latest-first order would give the printed order, oldest first.
    note("2026-12-12 08:00:00", "6AM-2PM", "Refused breakfast.", "N0202");
    note("2026-12-11 23:00:00", "10PM-6AM", "Admitted from ER.", "N0101");
    chart::NursesNotesPage* page = enter();
    // The viewer is the only box: printing asks for no validation, and so the sheet names the
    // logged-in user.
    ui::Script boxes{viewer()};
    page->cmdPrintAll_Click();
    EXPECT_TRUE(boxes.allShown());
    ASSERT_EQ(ReportParams.size(), 2);
    EXPECT_EQ(ReportParams[1].toString(), "ROSALINDA S. MACAPAGAL") << "the logged-in user";
    EXPECT_LT(printed.indexOf("Admitted from ER."), printed.indexOf("Refused breakfast."));
    EXPECT_TRUE(printed.contains("ROSALINDA S. MACAPAGAL"));
    EXPECT_TRUE(printed.contains("Total notes: 2"));
}

}  // namespace
