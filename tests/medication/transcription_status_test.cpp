// The list of the admission's transcription items: what may be revoked by its
// status, the revoke's call and the list read again.
#include "after_commit_sweep.h"
#include "transcription_fixture.h"

#include "medication/frm_transcription_status.h"
#include "medication/transcription_queries.h"

#include <QPushButton>

using medication::TranscriptionState;

// The cases fix three rules: surrounding blanks are ignored, case counts, and "OR" is already
// enough for processed while "O" is not. A status that matches neither word, the empty one
// included, stays revocable, so a lower-case "ordered" or "revoked" does not block a revoke.
TEST(TranscriptionStatus, ProcessedAndRevokedAreToldByTheStatusAsWritten) {
    const std::pair<const char*, TranscriptionState> cases[] = {
        {"PENDING", TranscriptionState::Revocable},  {"REVOKED", TranscriptionState::Revoked},
        {"  REVOKED ", TranscriptionState::Revoked}, {"revoked", TranscriptionState::Revocable},
        {"ORDERED", TranscriptionState::Processed},  {"OR", TranscriptionState::Processed},
        {"ordered", TranscriptionState::Revocable},  {" ORDERED", TranscriptionState::Processed},
        {"", TranscriptionState::Revocable},         {"O", TranscriptionState::Revocable},
    };
    for (const auto& [status, state] : cases)
        EXPECT_EQ(medication::TranscriptionStateOf(status), state) << status;
}

// Adds to the transcription fixture a way to put items straight into the table, without going
// through the notes window, and access to the list window.
class TranscriptionStatusTest : public TranscriptionTest {
protected:
    // Each item gets the same note number, AS77, so rows differ only by code, description, status
    // and admission. The default admission is the one whose chart the fixture opens.
    void item(const char* code, const char* description, const char* status, const char* idNum = "A0001") {
        hospital.insert("STATION..tbNurseTranscriptionNotes", {{"HospNum", "H0001"},
                                                               {"IDNum", idNum},
                                                               {"ItemID", code},
                                                               {"Description", description},
                                                               {"AssessNum", "AS77"},
                                                               {"Amount", 15},
                                                               {"Status", status}});
    }
    // The grid shows what was in the table when the window read it. Insert items before the first
    // call, or run Form_Load again afterwards.
    frmTranscriptionStatus& list() { return *ui::forms().get<frmTranscriptionStatus>(); }
};

TEST_F(TranscriptionStatusTest, AnItemIsRevokedOnlyBeforeThePharmacyProcessedIt) {
    item("1001", "PARACETAMOL 500MG TAB", "PENDING");
    item("1002", "INSULIN REGULAR 100IU/ML", "ORDERED");
    item("1003", "CEFUROXIME 750MG VIAL", " REVOKED ");
    item("1001", "PARACETAMOL 500MG TAB", "PENDING", "A0002");
    frmTranscriptionStatus& status = list();
    ui::FlexGrid& grid = *status.MSHFlexAssess;
    // Four rows are the heading and the three items of A0001.
    ASSERT_EQ(grid.Rows(), 4) << "the other admission's item is not listed";
    EXPECT_EQ(grid.TextMatrix(0, 1), "TRANSNUM");
    EXPECT_EQ(grid.TextMatrix(0, 7), "STATUS");
    EXPECT_EQ(grid.TextMatrix(1, 3), "1001");
    EXPECT_EQ(grid.TextMatrix(1, 5), "AS77");
    EXPECT_TRUE(grid.isEnabled());

    // Row 2 holds ORDERED and row 3 holds REVOKED with blanks around it, so the trimming is tried
    // through the window as well. Neither row gets as far as the confirmation question.
    const std::pair<int, const char*> refused[] = {
        {2, "Can't revoke this transcription. It is already been PROCESSED BY the PHARMACY."},
        {3, "Can't revoke this transcription. It is already been REVOKED."}};
    for (const auto& [row, message] : refused) {
        grid.setRow(row);
        ui::Script boxes{{message, ui::vbExclamation, "Notification"}};
        status.cmdOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    // Answered No at first, and the row must then still read PENDING; the copy made further down
    // answers Yes. The double-click takes the same road as button 0 does for the refused rows.
    const ui::Script::Entry ask{"Are you sure to revoke this transcription?", ui::vbYesNo | ui::vbQuestion,
                                "Confirmation", ui::vbNo};
    grid.setRow(1);
    {
        ui::Script boxes{ask};
        status.MSHFlexAssess_DblClick();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(grid.TextMatrix(1, 7), "PENDING");
    // Emptied so that index 0 is the revoke itself and index 1 the list being read again.
    connection().clearStatementLog();
    ui::Script::Entry yes = ask;
    yes.answer = ui::vbYes;
    ui::Script boxes{yes};
    status.MSHFlexAssess_DblClick();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(connection().statementLog().value(0),
              "STATION..sp_Nurse_RevokeTranscriptionNotes 'A0001','1001','AS77'");
    EXPECT_EQ(connection().statementLog().value(1), "STATION..sp_Nurse_TranscriptionStatus 'A0001'");
    // The new status comes from the second statement, so the open window shows it without being
    // closed.
    EXPECT_EQ(grid.TextMatrix(1, 7), "REVOKED");
    // This item has the same code and note number as the revoked one. Only the admission number in
    // the call tells them apart, so it must stay pending.
    EXPECT_EQ(hospital.count("STATION..tbNurseTranscriptionNotes", "IDNum = 'A0002' AND Status = 'PENDING'"),
              1);
}

// Every statement after the revoke's commit failing in turn, or meeting
// another station's lock: told as revoked, each item revoked once.
TEST_F(TranscriptionStatusTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsRevoked) {
    frmTranscriptionStatus& status = list();
    // Lives outside the lambda so that it keeps counting over the sweep's rounds. It is raised
    // before use and padded to three digits after a 9, so the codes run 9001, 9002 and so on.
    int typed = 0;
    // The first lambda prepares a round, the second performs the revoke and the third counts
    // revoked items in the whole table, those of earlier rounds included.
    SweepAfterCommit(
        connection(),
        {"transcription revoke",
         [this, &status, &typed] {
             // A pending item of its own to revoke each time.
             const QString code = QStringLiteral("9%1").arg(++typed, 3, 10, QLatin1Char('0'));
             item(code.toLatin1().constData(), "PARACETAMOL 500MG TAB", "PENDING");
             // The window stays loaded between rounds, so its list must be read again to show the
             // item just inserted.
             status.Form_Load();
             ui::FlexGrid& grid = *status.MSHFlexAssess;
             // The row is looked up by its code because items of earlier rounds are still listed.
             // Row 0 is the heading and is skipped.
             for (int row = 1; row < grid.Rows(); ++row)
                 if (grid.TextMatrix(row, 3) == code) grid.setRow(row);
         },
         [&status] { status.MSHFlexAssess_DblClick(); },
         [this] { return hospital.count("STATION..tbNurseTranscriptionNotes", "Status = 'REVOKED'"); },
         {{"Are you sure to revoke this transcription?", ui::vbYesNo | ui::vbQuestion, "Confirmation",
           ui::vbYes}},
         QStringLiteral("The transcription was revoked")});
}

TEST_F(TranscriptionStatusTest, AnAdmissionWithoutItemsShowsAnEmptyDisabledList) {
    frmTranscriptionStatus& status = list();
    EXPECT_FALSE(status.MSHFlexAssess->isEnabled());
    // With no item there is no row to revoke, so button 0 is disabled together with the grid;
    // button 1 still closes and unloads the window.
    EXPECT_FALSE(status.cmdOption[0]->isEnabled());
    status.cmdOption_Click(1);
    EXPECT_FALSE(ui::isLoaded<frmTranscriptionStatus>());
}

// The notes' list button, after a save: the note's items are there to revoke.
TEST_F(TranscriptionStatusTest, ASavedNoteIsListedFromTheNotesWindow) {
    frmTranscription& notes = window();
    fill(notes, {{"1001", "PARACETAMOL 500MG TAB", "TID", "3", "15", "", "0", "5"}});
    {
        ui::Script boxes{{"Transcription successfully saved.", ui::vbInformation, "Notification"}};
        notes.cmdMedOption_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    // The save unloaded the first window, so the old reference must not be used any more and a new
    // one is fetched.
    frmTranscription& again = window();
    // The lambda runs while the list is open as a dialog and its return value becomes the dialog's
    // result. The cast relies on the form name given beside it.
    ui::Script boxes{ui::Script::dialog("frmTranscriptionStatus", [](QDialog& dialog) {
        auto& status = static_cast<frmTranscriptionStatus&>(dialog);
        EXPECT_EQ(status.windowTitle(), "Transcription Status");
        EXPECT_EQ(status.MSHFlexAssess->TextMatrix(1, 2), "DELA CRUZ, JUAN PEREZ");
        // The fixture starts the counter at 500, and the note number is that value after "AS".
        EXPECT_EQ(status.MSHFlexAssess->TextMatrix(1, 5), "AS500");
        EXPECT_EQ(status.MSHFlexAssess->TextMatrix(1, 7), "PENDING");
        return int(QDialog::Accepted);
    })};
    again.cmdListTranscription_Click();
    EXPECT_TRUE(boxes.allShown());
}
