// The pharmacy transcription notes: the entry of a row column by column, the
// save of every complete row under one note number, and the save failing at
// each of its statements.
#include "transcription_fixture.h"

#include "medication/frm_transcription_status.h"
#include "platform/db/error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString kSaved = QStringLiteral("Transcription successfully saved.");
}  // namespace

TEST_F(TranscriptionTest, TheMenusHiddenButtonOpensTheNotesWithTheChartsHeader) {
    frmPharmacyRequest& menu = *ui::forms().get<frmPharmacyRequest>();
    // isVisibleTo asks whether the button would show if the menu were shown. Plain isVisible would
    // be false in any case while the menu itself is not on screen.
    EXPECT_FALSE(menu.cmdRequest[0]->isVisibleTo(&menu));
    EXPECT_FALSE(menu.cmdRequest[0]->isEnabled());
    ui::Script boxes{ui::Script::dialog("frmTranscription", [this](QDialog& dialog) {
        auto& notes = static_cast<frmTranscription&>(dialog);
        EXPECT_EQ(notes.windowTitle(), "PHARMACY TRANSCRIPTION NOTES");
        EXPECT_EQ(notes.txtPatient->text(), chart->txtPatient->text());
        EXPECT_EQ(notes.txtId->text(), "A0001");
        EXPECT_EQ(notes.txtRoom->text(), chart->txtRoom->text());
        // The number is taken at save time, so an opened note has none yet.
        EXPECT_TRUE(notes.txtAssessment->text().isEmpty());
        EXPECT_TRUE(notes.txtId->isReadOnly());
        EXPECT_FALSE(notes.txtStatus->isReadOnly());
        // The first row's number carries a leading blank here; after a delete the rows are
        // numbered without it.
        EXPECT_EQ(cell(notes, 1, 0), " 1");
        EXPECT_EQ(notes.lblMessage->text(),
                  "Type Item Code or first 4 letters of Item Name then Press <Enter>.");
        EXPECT_FALSE(notes.txtOrders->isEnabled());
        return int(QDialog::Rejected);
    })};
    // The handler is called directly, since a disabled button would not react to a click.
    menu.cmdRequest_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(ui::isLoaded<frmTranscription>()) << "closing unloads it: the next opening starts empty";
}

TEST_F(TranscriptionTest, TwoMedicinesAreEnteredAndSavedUnderOneNoteNumber) {
    frmTranscription& notes = window();
    // A known code fills the description, the price of one unit and the generic flag, then moves
    // past Item Description to the dosage.
    enter(notes, "1001");
    EXPECT_EQ(cell(notes, 1, 2), "PARACETAMOL 500MG TAB");
    EXPECT_EQ(cell(notes, 1, 5), "5");
    EXPECT_EQ(cell(notes, 1, 7), "0");
    EXPECT_EQ(notes.mshflexEntry->Col(), 3) << "Item Description is exempt once an item was entered";
    // TID brings a quantity of 3, so the amount becomes 3 x 5 = 15. The quantity is also offered
    // in the edit box, where the next entry can replace it.
    enter(notes, "TID");
    EXPECT_EQ(cell(notes, 1, 4), "3");
    EXPECT_EQ(cell(notes, 1, 5), "15") << "the dosage's quantity is priced, not one unit";
    // Three rows are the heading, the row just completed and a blank one to go on with.
    EXPECT_EQ(notes.mshflexEntry->Rows(), 3) << "a complete row adds one below";
    EXPECT_EQ(notes.grid().box().text, "3");
    // Typing over the offered 3 prices the row again: 6 x 5 = 30.
    enter(notes, "6");
    EXPECT_EQ(cell(notes, 1, 5), "30");
    EXPECT_EQ(notes.mshflexEntry->Col(), 6) << "Quantity leads to Remarks over the hidden Amount";
    enter(notes, "AFTER MEALS");
    EXPECT_EQ(notes.mshflexEntry->Row(), 2);
    EXPECT_EQ(notes.mshflexEntry->Col(), 1);
    EXPECT_EQ(cell(notes, 2, 0), " 2");
    enter(notes, "1003");
    enter(notes, "BID");
    // The amount uses the number before the slash, so it is 1 x 380 = 380, while the text "1/2"
    // itself is what gets saved.
    enter(notes, "1/2");
    EXPECT_EQ(cell(notes, 2, 5), "380") << "1/2 counts as 1";

    connection().clearStatementLog();
    ui::Script boxes{{kSaved, ui::vbInformation, kNotification}};
    notes.cmdMedOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    // From here on the reference to the window must not be used, because a successful save unloads
    // it.
    EXPECT_FALSE(ui::isLoaded<frmTranscription>());
    // The note took 500 and left the next number behind. Both rows share it, so the counter moves
    // by one and not by two.
    EXPECT_EQ(counter(), "501");
    // Index 0 is the reading of the server's clock, which comes before the counter.
    EXPECT_EQ(connection().statementLog().value(1), "Select * from BILLING..tbAssessmentNum");
    // The literal is split inside two of its values, the date and the description; adjacent pieces
    // join into one string. In the call the amount, 30, stands before the quantity, 6.
    EXPECT_TRUE(connection().statementLog().contains(
        "STATION..sp_Nurse_SaveTranscriptionNote 'H0001','A0001','I','1001','30','6','TID',' ','12/12/2026 "
        "09:30:00 AM','PH','D01',' ','N0101','AFTER MEALS','PARACETAMOL 500MG "
        "TAB','TLM','Y','0','AS500','301'"))
        << connection().statementLog().join("\n").toStdString();
    // Sorted by TransNum so that the rows come back in the order they were saved and the second
    // record is 1003. The count is asserted before moving on to it.
    db::Recordset saved = connection().execute(
        "SELECT ItemID, Quantity, Amount, AssessNum, Status FROM STATION..tbNurseTranscriptionNotes ORDER BY "
        "TransNum");
    ASSERT_EQ(saved.recordCount(), 2);
    saved.moveNext();
    EXPECT_EQ(saved["ItemID"].toString(), "1003");
    EXPECT_EQ(saved["Quantity"].toString(), "1/2");
    EXPECT_EQ(saved["AssessNum"].toString(), "AS500");
    EXPECT_EQ(saved["Status"].toString(), "PENDING");
}

// Rows with an entry but no dosage or quantity never take a number: a save of
// nothing is refused instead of reported, and a missing counter fails the save.
TEST_F(TranscriptionTest, ASaveWithoutACompleteRowOrCounterWritesNothingAndKeepsTheWindow) {
    frmTranscription& notes = window();
    // The row has a code, a dosage and even an amount, but no quantity, so it does not count as
    // complete.
    fill(notes, {{"1001", "PARACETAMOL 500MG TAB", "TID", "", "5", "", "0", "5"}});
    {
        ui::Script boxes{{"Please enter the medicines to transcribe: code, dosage and quantity.",
                          ui::vbInformation, kNotification}};
        notes.cmdMedOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    // With the quantity filled in, the same row passes the first check, and the save gets as far
    // as the counter, whose row is removed next.
    notes.mshflexEntry->setTextMatrix(1, 4, "3");
    connection().execute("DELETE FROM BILLING..tbAssessmentNum");
    {
        ui::Script boxes{
            {"The assessment number counter (BILLING..tbAssessmentNum) has no row.\n\nPlease notify "
             "your IT department.",
             ui::vbInformation, kNotification}};
        notes.cmdMedOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    // The failure happens inside the save, so the transaction must have been closed again before
    // the window goes back to the user.
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(savedItems(), 0);
    // Asserted, not just expected: the lines below use the window through its reference, which an
    // unload would leave dangling.
    ASSERT_TRUE(ui::isLoaded<frmTranscription>());
    EXPECT_TRUE(notes.txtAssessment->text().isEmpty());
    EXPECT_EQ(cell(notes, 1, 1), "1001");
}

// The server's clock, the counter's read and update, then each row's call with
// its own insert: every one of them fails in turn. Nothing stays, the counter
// keeps its number, the nurse is told after the rollback and keeps her rows;
// the retry saves both rows once under one number.
TEST_F(TranscriptionTest, ASaveFailingAtEachStatementLeavesNothingAndTheRetryPostsOnce) {
    frmTranscription& notes = window();
    // The apostrophe in the second row's remarks checks that the value is quoted properly on its
    // way into the statement.
    fill(notes, {{"1001", "PARACETAMOL 500MG TAB", "TID", "3", "15", "", "0", "5"},
                 {"1003", "CEFUROXIME 750MG VIAL", "BID", "2", "760", "DON'T MIX", "0", "380"}});
    // The clock, the counter's read and update, and per row its call and the call's insert.
    constexpr int kStatements = 7;
    // With two rows the count is 3 + 2 x 2 = 7. Another row would add two statements, so
    // kStatements must follow the rows filled in above. Positions start at 1.
    for (int k = 1; k <= kStatements; ++k) {
        SCOPED_TRACE(k);
        // Each round arms one failure for the save that follows; the queries made by the checks
        // afterwards run normally.
        connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
        ui::Script boxes{
            {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, kNotification}};
        notes.cmdMedOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_FALSE(connection().inTransaction());
        EXPECT_EQ(savedItems(), 0);
        // From the fourth statement on, the counter had already been raised to 501 when the save
        // failed. Reading 500 shows that the update is rolled back together with the rows.
        EXPECT_EQ(counter(), "500");
        ASSERT_TRUE(ui::isLoaded<frmTranscription>());
        EXPECT_EQ(cell(notes, 2, 1), "1003");
    }
    ui::Script boxes{{kSaved, ui::vbInformation, kNotification}};
    // The retry uses the same window without typing anything again, so it also proves that the
    // rows kept there can still be saved.
    notes.cmdMedOption_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(savedItems(), 2);
    // The failed attempts used up no number, so the retry still gets 500.
    EXPECT_EQ(hospital.count("STATION..tbNurseTranscriptionNotes", "AssessNum = 'AS500'"), 2);
    EXPECT_EQ(counter(), "501");
    // The doubled apostrophe is SQL's way of writing one, so the stored remark is DON'T MIX with a
    // single apostrophe.
    EXPECT_EQ(hospital.count("STATION..tbNurseTranscriptionNotes", "Remarks = 'DON''T MIX'"), 1);
}

TEST_F(TranscriptionTest, ItemEntryRefusalsKeepTheNurseInTheCell) {
    struct Case {
        int col;
        const char* typed;
        const char* message;
        // "ABC" has no leading number and is answered like a zero quantity.
        int icon;
    } cases[] = {
        {1, "9999", "Code does not exist.", ui::vbInformation},
        {3, "XYZ", "Dosage code does not exist.", ui::vbInformation},
        {4, "0", "Quantity should be greater than zero(0).", ui::vbInformation},
        {4, "ABC", "Quantity should be greater than zero(0).", ui::vbInformation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmTranscription& notes = window();
        // fill writes the cells without moving the current cell, so the column under test is
        // chosen separately on the next line.
        fill(notes, {{"1001", "PARACETAMOL 500MG TAB", "", "", "5", "", "0", "5"}});
        notes.grid().setCol(c.col);
        ui::Script boxes{{c.message, c.icon, kNotification}};
        enter(notes, c.typed);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(notes.mshflexEntry->Col(), c.col);
        // The refused text stays in the box to be corrected, unlike the refusal of a repeated
        // medicine, which empties it.
        EXPECT_EQ(notes.grid().box().text, c.typed);
        // Unloaded so that the next case starts from a fresh window and not from the state this
        // one left.
        ui::Unload(&notes);
    }
    // The item is still found but no longer active, so the refusal is the inactive one and not the
    // one for an unknown code.
    connection().execute("UPDATE INVENTORY..tbInvMaster SET Inactive = 1 WHERE ItemID = '1002'");
    frmTranscription& notes = window();
    ui::Script boxes{{"Record is inactive. Please check build of items.", ui::vbExclamation, kNotification}};
    enter(notes, "1002");
    EXPECT_TRUE(boxes.allShown());
}

// A code held by any other row is refused, the grid's last row included.
TEST_F(TranscriptionTest, TheSameMedicineIsRefusedOnEveryOtherRow) {
    frmTranscription& notes = window();
    enter(notes, "1001");
    enter(notes, "TID");
    enter(notes, "3");
    // An empty remark is accepted and leads on to the first column of row 2.
    enter(notes, "");
    enter(notes, "1003");  // the last row, not complete
    ASSERT_EQ(notes.mshflexEntry->Rows(), 3);
    // Going back to row 1 makes the only other holder of 1003 the row below it, which has no
    // dosage or quantity yet.
    notes.grid().setRow(1);
    notes.grid().setCol(1);
    ui::Script boxes{{"Can't request the same medicine.", ui::vbInformation, kNotification}};
    enter(notes, "1003");
    EXPECT_TRUE(boxes.allShown());
    // The refusal comes before the row is touched, so the earlier medicine stays in it.
    EXPECT_EQ(cell(notes, 1, 1), "1001");
    EXPECT_TRUE(notes.grid().box().text.isEmpty());
}

TEST_F(TranscriptionTest, WithGenericNamesADrugCodeFillsItsRowAtOnce) {
    // Set before the window is fetched. It outlives the test's own window, which is why the
    // fixture puts it back to false before and after each test.
    Bygeneric = true;
    frmTranscription& notes = window();
    enter(notes, "1002");
    // The code alone brings the dosage, the quantity of 1 and its amount, where the usual entry
    // waits for the dosage. The row is therefore complete at once and gets a blank one below.
    EXPECT_EQ(cell(notes, 1, 3), "PRN");
    EXPECT_EQ(cell(notes, 1, 4), "1");
    EXPECT_EQ(cell(notes, 1, 5), "650");
    EXPECT_EQ(cell(notes, 1, 7), "") << "the generic flag is left as it was";
    EXPECT_EQ(notes.mshflexEntry->Rows(), 3);
}

TEST_F(TranscriptionTest, KeysMoveOverTheExemptColumnsAndEndStaysInRemarks) {
    frmTranscription& notes = window();
    // This text brings up neither an item nor a message, so Enter simply goes on to the next
    // column.
    enter(notes, "00");
    EXPECT_EQ(notes.mshflexEntry->Col(), 2) << "before any item, Item Description takes typing";
    notes.grid().setCol(1);
    enter(notes, "1001");
    ASSERT_EQ(notes.mshflexEntry->Col(), 3);
    // Home goes from the dosage to the first column, and End from there lands on column 3, passing
    // over Item Description now that an item was entered.
    notes.txtEntry_KeyDown(ui::kKeyHome);
    EXPECT_EQ(notes.mshflexEntry->Col(), 1);
    notes.txtEntry_KeyDown(ui::kKeyEnd);
    EXPECT_EQ(notes.mshflexEntry->Col(), 3);
    // Remarks is the last column open to typing, so End has nowhere further to go.
    notes.grid().setCol(6);
    notes.txtEntry_KeyDown(ui::kKeyEnd);
    EXPECT_EQ(notes.mshflexEntry->Col(), 6);
    notes.typeIntoBox("UNSAVED");
    notes.txtEntry_KeyDown(ui::kKeyLeft);
    EXPECT_EQ(notes.grid().box().text, "") << "Left drops what was typed and not entered";
}

TEST_F(TranscriptionTest, DeleteAsksRemovesOrBlanksAndRenumbers) {
    frmTranscription& notes = window();
    {
        // A fresh window has a row on screen but no entry, so the delete is refused before it asks
        // for confirmation.
        ui::Script boxes{
            {"Row cannot be deleted because there are no entries yet.", ui::vbInformation, kNotification}};
        notes.cmdMedOption_Click(2);
        EXPECT_TRUE(boxes.allShown());
    }
    fill(notes, {{"1001", "PARACETAMOL 500MG TAB", "TID", "3", "15", "", "0", "5"},
                 {"1003", "CEFUROXIME 750MG VIAL", "BID", "2", "760", "", "0", "380"}});
    // fill writes only the cells, so the count of entries that the window keeps has to be set by
    // hand to match.
    notes.grid().RowCounter = 2;
    const ui::Script::Entry ask{"Are you sure to delete the request?", ui::vbYesNo | ui::vbQuestion,
                                "Confirmation", ui::vbNo};
    {
        ui::Script boxes{ask};
        notes.cmdMedOption_Click(2);
        EXPECT_TRUE(boxes.allShown());
    }
    // On No both the grid and the count must stay as they were.
    EXPECT_EQ(notes.mshflexEntry->Rows(), 3);
    EXPECT_EQ(notes.grid().RowCounter, 2);
    EXPECT_EQ(cell(notes, 1, 0), "1") << "renumbered without the blank, even on No";
    ui::Script::Entry yes = ask;
    yes.answer = ui::vbYes;
    {
        ui::Script boxes{yes};
        notes.cmdMedOption_Click(2);
        EXPECT_TRUE(boxes.allShown());
    }
    // Row 1 was the current row, so it is the one removed and 1003 moves up into its place.
    EXPECT_EQ(cell(notes, 1, 1), "1003");
    // The complete row left behind gets its blank row to type in.
    EXPECT_EQ(notes.mshflexEntry->Rows(), 3);
    EXPECT_EQ(cell(notes, 2, 1), "");
    // One row went and one blank row came, so the count ends where it began.
    EXPECT_EQ(notes.grid().RowCounter, 2);

    // The grid is cut down to one data row, and that row has no quantity.
    fill(notes, {{"1001", "PARACETAMOL 500MG TAB", "TID", "", "5", "", "0", "5"}});
    {
        ui::Script boxes{yes};
        notes.cmdMedOption_Click(2);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(notes.mshflexEntry->Rows(), 2) << "the only row is blanked, not removed";
    EXPECT_EQ(cell(notes, 1, 1), "");
    // The unit price is cleared with the rest, so nothing of the old item is left to price a new
    // entry with.
    EXPECT_EQ(cell(notes, 1, 8), "");
}
