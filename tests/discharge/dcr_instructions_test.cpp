// The discharge instructions and medication sheet: the coloured list, opening
// a patient's sheet, the refusals, the save under validation and the sheet
// printed.
#include "after_commit_sweep.h"
#include "back_to_list_keys.h"
#include "discharge_list_fixture.h"
#include "keyboard.h"

#include "discharge/frm_dcr_instruction_medication_sheet.h"
#include "platform/ui/units.h"
#include "renamed_columns.h"
#include "rendered_viewer.h"
#include "report_statements.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <optional>

namespace {

// Ends in a blank, so the arguments follow directly: saves() finds the statements by this prefix,
// and the save test appends its expected arguments to it.
const QString kSaveSql = QStringLiteral("STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet ");

// Two patients serve the tests: A0001, still in the hospital and without a stored sheet, and
// A0002, gone and with one. A test opens one of them through openSheet, types, presses Save &
// Print with lblExit_Click(1), then reads what was sent through saves() or what was stored through
// `hospital`.
class DcrInstructionsTest : public DischargeListTest {
protected:
    void SetUp() override {
        DischargeListTest::SetUp();
        // The second patient left this morning after a final notice.
        hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0002"},
                                                            {"RecordStatus", "P"},
                                                            {"NoticeDate", "2026-12-12 05:00:00"},
                                                            {"StationID", "TLM"}});
        // The discharge time is what sets A0002 apart in the list: column 4 shows it and the row
        // turns orange. A0001 keeps an empty column 4.
        connection().execute(QStringLiteral(
            "UPDATE PATIENT_DATA..tbPatient SET DischDate = '2026-12-12 08:10:00' WHERE IDNum = 'A0002'"));
        // No TransNum is given here, so tests on this row can only expect it not to be 0. The test
        // that needs a known number puts in its own row.
        hospital.insert("STATION..tbNurseDischargeInstructions",
                        {{"IDNum", "A0002"},
                         {"Instructions", "Rest at home."},
                         {"Medications", "PARACETAMOL 500MG every 4 hours"},
                         {"CheckUpTo", "DR. REYES"},
                         {"CheckUpInOn", "1 WEEK"},
                         {"TransDate", "2026-12-12 08:00:00"}});
        Load_HospitalSettings();  // as the main window's start-up does
    }

    // The first call loads the window, which reads the list. Later calls hand back the same window
    // without reading until it is unloaded, so a test that wants a fresh list calls Form_Load
    // itself.
    frmDCRInstructionMedicationSheet& openWindow() {
        return *ui::forms().get<frmDCRInstructionMedicationSheet>();
    }

    // Row 0 holds the headings, so the search starts at 1 and a found patient's row is above 0. A
    // patient not listed gives -1, which openSheet passes on to setRow unchecked.
    int rowOf(frmDCRInstructionMedicationSheet& window, const QString& idNum) {
        for (int row = 1; row < window.mshFlexDcrList->Rows(); ++row)
            if (window.mshFlexDcrList->TextMatrix(row, 1) == idNum) return row;
        return -1;
    }

    // The double-click acts on the grid's current row, so the row is set first. The window comes
    // back whether or not a sheet opened; a test that depends on it checks the current tab or the
    // boxes.
    frmDCRInstructionMedicationSheet& openSheet(const QString& idNum) {
        frmDCRInstructionMedicationSheet& window = openWindow();
        window.mshFlexDcrList->setRow(rowOf(window, idNum));
        window.mshFlexDcrList_DblClick();
        return window;
    }

    // Reads the log as far back as it was last cleared, in the order sent. A test that counts the
    // saves of one step among several clears the log just before that step.
    QStringList saves() {
        QStringList sent;
        for (const QString& statement : connection().statementLog())
            if (statement.startsWith(kSaveSql)) sent << statement;
        return sent;
    }
};

TEST_F(DcrInstructionsTest, ListsPatientsForDischargeInGreenAndThoseGoneInOrange) {
    frmDCRInstructionMedicationSheet& window = openWindow();
    const ui::FlexGrid& grid = *window.mshFlexDcrList;
    // The heading row and the two patients.
    ASSERT_EQ(grid.Rows(), 3);
    const int waiting = rowOf(window, "A0001"), gone = rowOf(window, "A0002");
    ASSERT_GT(waiting, 0);
    ASSERT_GT(gone, 0);
    EXPECT_EQ(grid.TextMatrix(waiting, 4), "");
    EXPECT_EQ(grid.TextMatrix(gone, 4), "12/12/2026 08:10:00 AM");
    EXPECT_EQ(grid.TextMatrix(gone, 6), "12/11/2026 10:15:00 PM");
    // These are Visual Basic colours, with blue in the high byte and red in the low one: 0x8000 is
    // green 80 alone, and 0x40C0 is red C0 with green 40, an orange.
    EXPECT_EQ(grid.CellForeColor(waiting, 3), ui::vbColor(0x8000));
    EXPECT_EQ(grid.CellForeColor(gone, 3), ui::vbColor(0x40C0));
    // The background goes by the row's position, white then light blue, so rows 1 and 2 are named
    // outright, while the text colour above is looked up by patient.
    EXPECT_EQ(grid.CellBackColor(1, 2), ui::vbColor(0xFFFFFF));
    EXPECT_EQ(grid.CellBackColor(2, 2), ui::vbColor(0xFEE2C5));
    // With no patient opened there is nothing to enter, so the entry tab stays disabled.
    EXPECT_FALSE(window.tabDcr->isTabEnabled(1));
}

TEST_F(DcrInstructionsTest, OpeningAPatientFillsTheSheetAndGoingBackClearsIt) {
    frmDCRInstructionMedicationSheet& window = openSheet("A0002");
    EXPECT_EQ(window.tabDcr->currentIndex(), 1);
    EXPECT_EQ(window.txtIDnum->text(), "A0002");
    EXPECT_EQ(window.txtSex->text(), "MALE");
    EXPECT_EQ(window.txtCS->text(), "MARRIED");
    EXPECT_EQ(window.txtAge->text(), "46");
    // Doctors are joined by " / ". The blank after BEN belongs to the expected text.
    EXPECT_EQ(window.txtDoctors->text(), "REYES, ANA LOPEZ / CRUZ, BEN ");
    // The sheet splits the list's date and time: from "12/11/2026 10:15:00 PM" it shows only the
    // date of admission, and from "12/12/2026 08:10:00 AM" only the time of discharge.
    EXPECT_EQ(window.txtADMDate->text(), "12/11/2026");
    EXPECT_EQ(window.txtDcrTime->text(), "08:10:00 AM");
    EXPECT_EQ(window.txtDCRInstructions->toPlainText(), "Rest at home.");
    EXPECT_EQ(window.txtCheckUp->text(), "DR. REYES");
    // A number other than 0 ties the entry to its stored row; it is sent as the last argument of
    // the save. Going back must return it to 0, or the next patient's save would carry this
    // patient's number.
    EXPECT_NE(window.TransNum(), 0);
    // The list is made current before the handler is called, so the handler runs with tab 0
    // already showing.
    window.tabDcr->setCurrentIndex(0);
    window.tabDcr_Click();
    EXPECT_FALSE(window.tabDcr->isTabEnabled(1));
    EXPECT_EQ(window.txtDCRInstructions->toPlainText(), "");
    EXPECT_EQ(window.TransNum(), 0);
}

// Back to the list by the keys gives up the sheet as the tab's click does.
TEST_F(DcrInstructionsTest, TheKeysBackToTheListGiveUpTheSheetAsTheClickDoes) {
    // Each way gives up the sheet, so each pass opens it again and checks that it is filled;
    // otherwise the empty boxes at the end would prove nothing.
    for (const BackToList& way : waysBackToList()) {
        SCOPED_TRACE(way.name);
        frmDCRInstructionMedicationSheet& window = openSheet("A0002");
        ASSERT_EQ(window.tabDcr->currentIndex(), 1);
        ASSERT_EQ(window.txtDCRInstructions->toPlainText(), "Rest at home.");
        // The two Ctrl+Tab ways start with the focus in this box. The click and the Left key work
        // on the tab bar and do not use it.
        way.go(*window.tabDcr, window.txtCheckUp);
        EXPECT_EQ(window.tabDcr->currentIndex(), 0);
        EXPECT_FALSE(window.tabDcr->isTabEnabled(1));
        EXPECT_EQ(window.txtDCRInstructions->toPlainText(), "");
        EXPECT_EQ(window.txtCheckUp->text(), "");
        EXPECT_EQ(window.TransNum(), 0);
        // isHidden tells whether the label itself was hidden, so the check does not depend on the
        // window being on the screen.
        EXPECT_TRUE(window.lblPatient->isHidden());
    }
}

// The hospital's list procedure names its columns as it likes: the window reads their places.
TEST_F(DcrInstructionsTest, ASheetOpensFromTheListsColumnPlacesWhateverTheirNames) {
    // In place before the window is opened, because loading it already reads the list.
    RenamedResultColumns renamed(
        QStringLiteral("STATION"),
        QStringLiteral("sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet"));
    frmDCRInstructionMedicationSheet& window = openSheet("A0002");
    // Shows that the renaming took effect. Without it the checks below could pass on the usual
    // column names.
    EXPECT_EQ(window.mshFlexDcrList->TextMatrix(0, 1), "Column1");
    EXPECT_EQ(window.txtIDnum->text(), "A0002");
    EXPECT_EQ(window.txtADMDate->text(), "12/11/2026");
    EXPECT_EQ(window.txtDcrTime->text(), "08:10:00 AM");
    EXPECT_FALSE(window.lblPatient->text().trimmed().isEmpty());
    EXPECT_EQ(window.txtDCRInstructions->toPlainText(), "Rest at home.");
}

TEST_F(DcrInstructionsTest, AnotherPatientWithoutASheetNeverShowsThePreviousFollowUp) {
    // A0002 is opened first to fill the follow-up boxes, so that anything left behind would show
    // in the next patient's sheet.
    frmDCRInstructionMedicationSheet& window = openSheet("A0002");
    window.tabDcr->setCurrentIndex(0);
    window.tabDcr_Click();
    // The admission's record is gone meanwhile: no row comes back at all.
    connection().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = 'A0001'"));
    // The list was read before the record was deleted, so A0001 still has a row to open. Its
    // number must appear on the sheet while the other boxes stay empty, rather than keep "DR.
    // REYES" and "1 WEEK".
    window.mshFlexDcrList->setRow(rowOf(window, "A0001"));
    window.mshFlexDcrList_DblClick();
    EXPECT_EQ(window.txtIDnum->text(), "A0001");
    EXPECT_EQ(window.txtCheckUp->text(), "");
    EXPECT_EQ(window.txtCheckInOn->text(), "");
    EXPECT_EQ(window.txtFinalDiagnosis->toPlainText(), "");
}

// Each box holds no more than the column of the sheet it is saved to.
TEST_F(DcrInstructionsTest, EveryFreeTextBoxHoldsNoMoreThanItsColumn) {
    frmDCRInstructionMedicationSheet& window = openSheet("A0002");
    // Longer than both limits, so the sizes 4000 and 200 below can only come from cutting the
    // text.
    const QString tooLong(4100, QLatin1Char('X'));
    for (QPlainTextEdit* box : {window.txtDCRInstructions, window.txtDCRMedications}) {
        // QPlainTextEdit has no length limit of its own, unlike QLineEdit, so the window has to
        // cut the text itself, also when it is set by code as here.
        box->setPlainText(tooLong);
        EXPECT_EQ(box->toPlainText().size(), 4000) << box->objectName().toStdString();
    }
    for (QLineEdit* box : {window.txtCheckUp, window.txtCheckInOn}) {
        box->setText(tooLong);
        EXPECT_EQ(box->text().size(), 200) << box->objectName().toStdString();
    }
}

TEST_F(DcrInstructionsTest, InstructionsOrMedicationsMissingAreRefusedBeforeAnyValidation) {
    // Blanks alone count as missing. The cases leave out the medications, the instructions and
    // then both, since one filled box is not enough.
    const struct Case {
        const char* instructions;
        const char* medications;
    } cases[] = {{"Rest.", "   "}, {"", "PARACETAMOL"}, {"  ", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instructions);
        frmDCRInstructionMedicationSheet& window = openSheet("A0001");
        window.txtDCRInstructions->setPlainText(c.instructions);
        window.txtDCRMedications->setPlainText(c.medications);
        // The refusal is the only box listed, with no validation() before it: the nurse is not
        // asked for a user when there is nothing to save.
        ui::Script boxes{
            {"Please Enter discharge instructions and discharge medications.", ui::vbInformation, "Message"}};
        window.lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(saves().isEmpty());
    }
}

TEST_F(DcrInstructionsTest, SavesUnderTheValidatedUserAndPrintsTheSheet) {
    frmDCRInstructionMedicationSheet& window = openSheet("A0001");
    // The apostrophe is followed all the way through: doubled in the statement sent, single again
    // in the stored row and on the printed sheet.
    window.txtDCRInstructions->setPlainText(QStringLiteral("Walk daily. Don't lift heavy things."));
    window.txtDCRMedications->setPlainText(QStringLiteral("CEFUROXIME 500MG TAB twice a day"));
    window.txtCheckUp->setText(QStringLiteral("DR. REYES"));
    window.txtCheckInOn->setText(QStringLiteral("DEC 19"));
    RenderedViewer viewer;
    // The order matters to the nurse: the user is validated, the sheet is shown for printing, and
    // only then comes the message that the data was saved.
    ui::Script boxes{validation(),
                     viewer.entry(QStringLiteral("frmReportMedicationsheet")),
                     {"Data successfully saved.", ui::vbInformation, "Message"}};
    window.lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
    // Comparing the whole list also proves that just one save was sent. The validated user N0101
    // goes in twice; the last two arguments are whether the sheet was changed, here True, and its
    // TransNum, 0 because A0001 had none stored.
    EXPECT_EQ(saves(),
              QStringList{kSaveSql + "'A0001','Walk daily. Don''t lift heavy things.','CEFUROXIME 500MG "
                                     "TAB twice a day','N0101','N0101','DR. REYES','DEC 19',True,0;"});
    EXPECT_EQ(hospital.count("STATION..tbNurseDischargeInstructions",
                             "IDNum = 'A0001' AND Instructions = 'Walk daily. Don''t lift heavy things.' AND "
                             "EncodedBy = 'N0101'"),
              1);
    EXPECT_TRUE(viewer.printed.contains("TEST HOSPITAL"));
    EXPECT_TRUE(viewer.printed.contains("DISCHARGE INSTRUCTIONS AND MEDICATION SHEET"));
    EXPECT_TRUE(viewer.printed.contains("DELA CRUZ, JUAN PEREZ"));
    EXPECT_TRUE(viewer.printed.contains("Walk daily. Don't lift heavy things."));
    EXPECT_TRUE(viewer.printed.contains("CEFUROXIME 500MG TAB twice a day"));
    EXPECT_TRUE(viewer.printed.contains("With: DR. REYES"));
    EXPECT_TRUE(viewer.printed.contains("COMMUNITY ACQUIRED PNEUMONIA"));
    // Given no caption, the viewer shows the sheet's own title.
    EXPECT_EQ(viewer.caption, "Discharge Instructions and Medication Sheet");
    // Back on the list, read again.
    EXPECT_EQ(window.tabDcr->currentIndex(), 0);
    EXPECT_FALSE(window.tabDcr->isTabEnabled(1));
}

TEST_F(DcrInstructionsTest, AnUnchangedSheetIsSavedAgainAsUnchangedAndAChangeAnywhereCounts) {
    // The row from SetUp is replaced by one with a known TransNum, so the end of the save
    // statement can be compared exactly.
    connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeInstructions"));
    hospital.insert("STATION..tbNurseDischargeInstructions", {{"TransNum", 40000},
                                                              {"IDNum", "A0002"},
                                                              {"Instructions", "Rest at home."},
                                                              {"Medications", "PARACETAMOL"},
                                                              {"CheckUpTo", "DR. REYES"},
                                                              {"CheckUpInOn", "1 WEEK"}});
    // The unchanged pass comes first, while the row is still as inserted. The second pass opens
    // the same sheet again and alters only the follow-up date.
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change);
        frmDCRInstructionMedicationSheet& window = openSheet("A0002");
        EXPECT_EQ(window.TransNum(), 40000);
        if (change) window.txtCheckInOn->setText(QStringLiteral("2 WEEKS"));
        // Cleared after the sheet is opened, so that saves() holds this pass's statement and not
        // the one of the pass before.
        connection().clearStatementLog();
        ui::Script boxes{
            validation(),
            ui::Script::dialog("frmReportMedicationsheet", [](QDialog&) { return int(QDialog::Rejected); }),
            {"Data successfully saved.", ui::vbInformation, "Message"}};
        window.lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
        ASSERT_EQ(saves().size(), 1);
        // The flag before the number turns on a change in any box: 1 WEEK left alone sends False,
        // 2 WEEKS sends True. The number stays 40000 both times.
        EXPECT_TRUE(saves().front().endsWith(change ? ",True,40000;" : ",False,40000;"));
    }
    // Two saves and still one row: a save that carries a TransNum updates that row instead of
    // adding another.
    EXPECT_EQ(hospital.count("STATION..tbNurseDischargeInstructions"), 1);
    EXPECT_EQ(
        hospital.value("STATION..tbNurseDischargeInstructions", "CheckUpInOn", "TransNum = 40000").toString(),
        "2 WEEKS");
}

TEST_F(DcrInstructionsTest, AValidationGivenUpAsksAndNoLeavesTheEntryAsTyped) {
    frmDCRInstructionMedicationSheet& window = openSheet("A0001");
    window.txtDCRInstructions->setPlainText(QStringLiteral("Walk daily."));
    window.txtDCRMedications->setPlainText(QStringLiteral("NONE"));
    const QString question = QStringLiteral(
        "Selected transaction(s) will not be saved! \r\nAre you sure you want to save this Discharge "
        "Instructions "
        "and Medications?");
    // validation(QString()) closes the validation without a user. Yes to the question brings the
    // validation up again, and No ends the save, so the four boxes come in just this order.
    ui::Script boxes{validation(QString()),
                     {question, ui::vbYesNo + ui::vbInformation, "Message", ui::vbYes},
                     validation(QString()),
                     {question, ui::vbYesNo + ui::vbInformation, "Message", ui::vbNo}};
    window.lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(saves().isEmpty());
    EXPECT_EQ(window.txtDCRInstructions->toPlainText(), "Walk daily.");
    EXPECT_EQ(window.tabDcr->currentIndex(), 1);
}

TEST_F(DcrInstructionsTest, AFailedSaveIsReportedAndTheEntryStays) {
    frmDCRInstructionMedicationSheet& window = openSheet("A0001");
    window.txtDCRInstructions->setPlainText(QStringLiteral("Walk daily."));
    window.txtDCRMedications->setPlainText(QStringLiteral("NONE"));
    // The fault is armed while the validation box is up, so statement 1 is the first one sent
    // after the user is accepted. Armed before the click, it would count from there instead.
    ui::Script boxes{
        validation(QStringLiteral("N0101"),
                   [this] { connection().failStatement(1, db::Error(QStringLiteral("Connection lost"))); }),
        {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, kNotification}};
    window.lblExit_Click(1);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(hospital.count("STATION..tbNurseDischargeInstructions", "IDNum = 'A0001'"), 0);
    EXPECT_EQ(window.tabDcr->currentIndex(), 1);
}

// The nurse at the keyboard: Enter refreshes the list and opens the row the
// arrows reached, the picture buttons are Tab stops in the order they stand
// and Enter presses them, and Escape leaves as Exit does.
TEST_F(DcrInstructionsTest, TheKeysRefreshOpenARowPressTheButtonsAndLeave) {
    frmDCRInstructionMedicationSheet& window = openWindow();
    // A fatal failure inside a helper ends only the helper. The macro ends the test as well, so no
    // key is pressed with the focus in the wrong place.
    ASSERT_NO_FATAL_FAILURE(focusOn(window.cmdRefreshList));
    EXPECT_TRUE(window.cmdRefreshList->focusPolicy() & Qt::TabFocus);
    // Loading the window has already read the list once. Clearing the log leaves only the read
    // that Enter causes, so the count must be exactly 1.
    connection().clearStatementLog();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(connection().statementLog().filter("sp_Nurse_Get_Patient_ForDischargeInstructions").size(), 1);

    ASSERT_NO_FATAL_FAILURE(focusOn(window.mshFlexDcrList));
    window.mshFlexDcrList->setRow(1);
    pressKey(Qt::Key_Down);
    ASSERT_EQ(window.mshFlexDcrList->Row(), 2);
    pressKey(Qt::Key_Return);
    // Compared with the grid's own cell, as the test does not depend on which of the two patients
    // stands in row 2.
    EXPECT_EQ(window.txtIDnum->text(), window.mshFlexDcrList->TextMatrix(2, 1));
    EXPECT_EQ(window.tabDcr->currentIndex(), 1);

    for (QLabel* caption : window.lblExit) EXPECT_TRUE(caption->focusPolicy() & Qt::TabFocus);
    // With the instructions empty, Enter on the save button must end in the refusal. That proves
    // the button was pressed without going through a whole save.
    window.txtDCRInstructions->clear();
    window.lblExit[1]->setFocus();
    {
        ui::Script boxes{
            {"Please Enter discharge instructions and discharge medications.", ui::vbInformation, "Message"}};
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
    }
    // From Save & Print, index 1, Tab must go to Exit, index 0: the order on the screen, not that
    // of the array.
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.lblExit[0]);
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(ui::isLoaded<frmDCRInstructionMedicationSheet>());

    // Exit has unloaded the first window, so `window` must not be used from here on; openSheet
    // loads a new one.
    frmDCRInstructionMedicationSheet& again = openSheet("A0001");
    // Escape is pressed from inside a text box, where the nurse is typing, and must still reach
    // the window.
    ASSERT_NO_FATAL_FAILURE(focusOn(again.txtDCRInstructions));
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(ui::isLoaded<frmDCRInstructionMedicationSheet>());
}

// The sheet's print, then the list read again, failing statement by statement
// after the save: the sheet stays saved, and the nurse reads that it was saved,
// never that the save failed.
TEST_F(DcrInstructionsTest, APrintOrListFailingAfterTheSaveSaysTheSheetWasSaved) {
    const QString viewerName = QStringLiteral("frmReportMedicationsheet");
    const ui::Script::Entry saved{"Data successfully saved.", ui::vbInformation, "Message"};
    // Reads the list again and opens A0001 afresh, so each save starts from the same state. The
    // statements this sends come before the counting or the fault, and so do not shift the
    // numbers.
    const auto typeSheet = [this](const QString& instructions) {
        openWindow().Form_Load();
        frmDCRInstructionMedicationSheet& window = openSheet("A0001");
        window.txtDCRInstructions->setPlainText(instructions);
        window.txtDCRMedications->setPlainText(QStringLiteral("NONE"));
        return &window;
    };
    // The number of statements the printed report sends, filled in by ViewerCountingReport while
    // the first save runs.
    int report = 0;
    {
        frmDCRInstructionMedicationSheet* window = typeSheet(QStringLiteral("Walk daily."));
        ui::Script boxes{validation(), ViewerCountingReport(report, viewerName), saved};
        window->lblExit_Click(1);
        ASSERT_TRUE(boxes.allShown());
    }
    ASSERT_GT(report, 0);
    // The number of statements in one complete Save & Print, from the click to the list read
    // again.
    int whole = 0;
    {
        frmDCRInstructionMedicationSheet* window = typeSheet(QStringLiteral("Walk daily."));
        ui::Script boxes{validation(), ViewerClosed(viewerName), saved};
        whole = StatementsOf(connection(), [&] { window->lblExit_Click(1); });
        ASSERT_TRUE(boxes.allShown());
    }
    const int reload = StatementsOf(connection(), [this] { openWindow().Form_Load(); });
    ASSERT_GT(reload, 0);
    // Walks the tail of the save, where the report's statements are followed by those of the list.
    // If whole were 10, report 3 and reload 1, k would run from 7 to 10: 7, 8 and 9 break the
    // print, and 10 breaks the list.
    for (int k = whole - reload - report + 1; k <= whole; ++k) {
        SCOPED_TRACE(k);
        const bool listing = k > whole - reload;
        // The text differs in each pass, so finding it stored proves that this pass saved, not an
        // earlier one.
        const QString instructions = QStringLiteral("Walk daily, %1 times.").arg(k);
        frmDCRInstructionMedicationSheet* window = typeSheet(instructions);
        // One box, saying the sheet was saved (and how to print it when it did not print).
        ui::Script boxes{validation()};
        // The viewer opens only when the report could be read, so it is expected only when the
        // failure falls on the list.
        if (listing) boxes.expect(ViewerClosed(viewerName));
        boxes.expect({listing
                          ? QStringLiteral("The discharge instructions were saved but the list could not be "
                                           "read again: Connection lost")
                          : QStringLiteral("The discharge instructions were saved but the sheet could not be "
                                           "printed: Connection lost\n\nTo print it, double-click the "
                                           "patient in the list and press Save & Print."),
                      ui::vbInformation, "Notification"});
        // Armed last, because k counts the statements from here on and opening the sheet sends
        // some of its own.
        connection().failStatement(k, db::Error(QStringLiteral("Connection lost")));
        window->lblExit_Click(1);
        EXPECT_TRUE(boxes.allShown());
        // A fault left armed would strike a statement of the next pass, so none may remain after
        // this one.
        EXPECT_FALSE(SpendArmedFault(connection(), whole));
        EXPECT_EQ(hospital.value("STATION..tbNurseDischargeInstructions", "Instructions", "IDNum = 'A0001'")
                      .toString(),
                  instructions);
    }
}

// The list read again after the save, failing or held by another station:
// the nurse reads one box, and the window stays whole: the list as it was,
// painted, its patients opening their own sheets, read again by Refresh List
// once the lock is gone.
TEST_F(DcrInstructionsTest, AListThatCannotBeReadAgainAfterTheSaveLeavesTheWindowWhole) {
    const QString viewerName = QStringLiteral("frmReportMedicationsheet");
    const auto typeSheet = [this] {
        openWindow().Form_Load();
        frmDCRInstructionMedicationSheet& window = openSheet("A0001");
        window.txtDCRInstructions->setPlainText(QStringLiteral("Walk daily."));
        window.txtDCRMedications->setPlainText(QStringLiteral("NONE"));
        return &window;
    };
    // The numbers in the order listed, leaving out blank rows, so that a grid emptied or half
    // filled by a failed read differs from the one before.
    const auto listed = [](const frmDCRInstructionMedicationSheet& window) {
        QStringList ids;
        for (int row = 1; row < window.mshFlexDcrList->Rows(); ++row)
            if (!window.mshFlexDcrList->TextMatrix(row, 1).trimmed().isEmpty())
                ids << window.mshFlexDcrList->TextMatrix(row, 1).trimmed();
        return ids;
    };
    int whole = 0;
    {
        frmDCRInstructionMedicationSheet* window = typeSheet();
        ui::Script boxes(ui::Script::AnyOrder{}, {validation(), ViewerClosed(viewerName)});
        // The count of a full save is also the position of its last statement, the read of the
        // list, where both failures below strike.
        whole = StatementsOf(connection(), [&] { window->lblExit_Click(1); });
    }
    // Another station's real lock, held from the list's read until the save has ended.
    MoveHospitalToFiles(connection());
    // Declared outside the loop because the lock is taken in a callback during the save and must
    // outlive it, until the reset lets it go.
    std::optional<OtherStationLock> lock;
    const struct Failure {
        std::function<void()> arm;
        QString told;
    } failures[] = {{[&] { connection().failStatement(whole, db::Error(QStringLiteral("Connection lost"))); },
                     QStringLiteral("Connection lost")},
                    {[&] {
                         // Taken just before the last statement, when the save and the print have
                         // already gone through, so only the list meets the lock.
                         connection().beforeStatement(
                             whole, [&] { lock.emplace(connection(), OtherStationLock::Hold::Throughout); });
                     },
                     db::LockHeldElsewhere(db::ActionStage::AfterCommit)}};
    const QStringList everyone = listed(openWindow());
    // Makes sure there is a full list to lose; two empty lists would also compare equal.
    ASSERT_EQ(everyone.size(), 2);
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.told.toStdString());
        frmDCRInstructionMedicationSheet* window = typeSheet();
        ASSERT_EQ(listed(*window), everyone);
        // The list is the last statement the save sends.
        failure.arm();
        {
            ui::Script boxes{
                validation(),
                ViewerClosed(viewerName),
                {QStringLiteral(
                     "The discharge instructions were saved but the list could not be read again: ") +
                     failure.told,
                 ui::vbInformation, "Notification"}};
            window->lblExit_Click(1);
            EXPECT_TRUE(boxes.allShown());
        }
        // Let go before the checks, since opening A0002's sheet and refreshing the list both read
        // the database again.
        lock.reset();
        EXPECT_EQ(window->tabDcr->currentIndex(), 0);
        EXPECT_FALSE(window->tabDcr->isTabEnabled(1));
        EXPECT_EQ(listed(*window), everyone);
        EXPECT_TRUE(window->mshFlexDcrList->isEnabled());
        // A grid whose updates stay switched off after a failed fill would keep its rows but no
        // longer paint them, which comparing the cells cannot show.
        EXPECT_TRUE(window->mshFlexDcrList->updatesEnabled());
        // Its patients open their own sheets.
        window->mshFlexDcrList->setRow(rowOf(*window, "A0002"));
        window->mshFlexDcrList_DblClick();
        EXPECT_EQ(window->txtIDnum->text(), "A0002");
        EXPECT_EQ(window->txtDCRInstructions->toPlainText(), "Rest at home.");
        EXPECT_EQ(window->tabDcr->currentIndex(), 1);
        // Refresh List reads the list again, saying nothing.
        ui::Script none;
        // Pressed while A0002's sheet is open, so it must also bring the window back to the list
        // tab.
        window->cmdRefreshList_Click();
        EXPECT_TRUE(none.shown().empty());
        EXPECT_EQ(listed(*window), everyone);
        EXPECT_TRUE(window->mshFlexDcrList->updatesEnabled());
        EXPECT_EQ(window->tabDcr->currentIndex(), 0);
    }
}

// A list that was never read offers no line to open: no empty sheet.
TEST_F(DcrInstructionsTest, AListNeverReadOpensNoEmptySheet) {
    // Armed before the window exists, so it strikes the first statement sent on loading, the read
    // of the list.
    connection().failStatement(1, db::Error(QStringLiteral("Connection lost")));
    {
        ui::Script boxes{
            {"Connection lost\n\nPlease notify your IT department.", ui::vbInformation, kNotification}};
        openWindow();
        EXPECT_TRUE(boxes.allShown());
    }
    // The same window again, already loaded, so nothing is read here and the grid still holds no
    // patient when row 1 is double-clicked.
    frmDCRInstructionMedicationSheet& window = openWindow();
    window.mshFlexDcrList->setRow(1);
    window.mshFlexDcrList_DblClick();
    EXPECT_FALSE(window.tabDcr->isTabEnabled(1));
    EXPECT_EQ(window.txtIDnum->text(), "");
    // The fault was spent on the first read, so this one succeeds and the window can be used
    // without closing it.
    window.cmdRefreshList_Click();
    EXPECT_GT(rowOf(window, "A0002"), 0);
}

// The same print and list failing at each statement, or meeting another
// station's lock: told once as saved, and the sheet stored once (each save
// starts from none, so a second row shows).
TEST_F(DcrInstructionsTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsSaved) {
    SweepAfterCommit(
        connection(),
        {"discharge instructions",
         [this] {
             // Deleted before the sheet is opened, so that it opens with no TransNum and the save
             // adds a row. Deleted afterwards, the entry could still carry the number of the round
             // before.
             connection().execute(
                 QStringLiteral("DELETE FROM STATION..tbNurseDischargeInstructions WHERE IDNum = 'A0001'"));
             openWindow().Form_Load();
             frmDCRInstructionMedicationSheet& window = openSheet("A0001");
             window.txtDCRInstructions->setPlainText(QStringLiteral("Walk daily."));
             window.txtDCRMedications->setPlainText(QStringLiteral("NONE"));
         },
         [this] { openWindow().lblExit_Click(1); },
         [this] { return hospital.count("STATION..tbNurseDischargeInstructions", "IDNum = 'A0001'"); },
         {validation()},
         QStringLiteral("The discharge instructions were saved")});
}

// The picture over a caption is the button as much as its caption is.
TEST_F(DcrInstructionsTest, AClickOnAButtonsPictureIsItsClick) {
    frmDCRInstructionMedicationSheet& window = openSheet("A0001");
    // Shown first, as the simulated mouse clicks are meant for widgets that are on the screen.
    window.show();
    {
        // A0001 has no stored sheet, so its boxes are empty and the refusal is the sign that the
        // click on the picture reached Save & Print.
        ui::Script boxes{
            {"Please Enter discharge instructions and discharge medications.", ui::vbInformation, "Message"}};
        QTest::mouseClick(window.imgOption[1], Qt::LeftButton);
        EXPECT_TRUE(boxes.allShown());
    }
    QTest::mouseClick(window.imgOption[0], Qt::LeftButton);
    EXPECT_FALSE(ui::isLoaded<frmDCRInstructionMedicationSheet>());
}

}  // namespace
