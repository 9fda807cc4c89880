// The discharge list: the list of patients Billing cleared, loading one with
// its stored codes and reasons, and the result, disposition and reason entry.
#include "discharge_list_fixture.h"

#include "back_to_list_keys.h"
#include "discharge/frm_dcr_instruction_medication_sheet.h"
#include "grid_fit.h"
#include "keyboard.h"
#include "platform/ui/units.h"
#include "renamed_columns.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// Drives the discharge windows through their handlers or through real mouse and key events, then
// checks what the widgets show and which patient is held. The usual path is to open the list,
// double-click a row to fill the entry on tab 1, and go back to tab 0, which empties it again.
// Scripted boxes name the messages a step must bring up. Option arrays count from 0 and stored
// codes from 1, so code 2 is option 1. Tests that send mouse clicks show the window first.
TEST_F(DischargeListTest, ListsTheOrderBillingPrintedWithItsDatesWrittenOut) {
    frmDischargeComm& window = openList();
    const ui::FlexGrid& grid = *window.mshFlexDcrList;
    // One heading row and one patient. This is an assertion that ends the test, since the cells
    // read below need row 1 to exist.
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "A0001");
    EXPECT_EQ(grid.TextMatrix(1, 3).trimmed(), "DELA CRUZ, JUAN PEREZ");
    // Stored times come out in twelve-hour form: the notice's 06:00:00 as 06:00:00 AM, and in
    // column 6 an admission at 22:15 as 10:15:00 PM.
    EXPECT_EQ(grid.TextMatrix(1, 4), "12/12/2026 06:00:00 AM");
    EXPECT_EQ(grid.TextMatrix(1, 6), "12/11/2026 10:15:00 PM");
    EXPECT_EQ(grid.TextMatrix(1, 9), "12/12/2026 08:45:00 AM");
    // A column of width zero is hidden but still holds its text: columns 1 and 6 were read above
    // and are not among those shown.
    QStringList shown;
    for (int col = 0; col < grid.Cols(); ++col)
        if (grid.ColWidth(col) > 0) shown << QString::number(col);
    EXPECT_EQ(shown, (QStringList{"3", "4", "5", "9"}));
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_EQ(window.tabDcr->currentIndex(), 0);
    EXPECT_FALSE(window.tabDcr->isTabEnabled(1));
    EXPECT_EQ(window.lblExit[1]->text(), "Discharge");
    EXPECT_EQ(window.tabDcr->tabText(1), "Discharge Patient");
}

TEST_F(DischargeListTest, AnEmptyListLeavesOneBlankRowInADisabledGrid) {
    connection().execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeNotice"));
    frmDischargeComm& window = openList();
    // The row count is 2 here as well as with one patient, so it cannot tell an empty list. The
    // blank cell and the disabled grid do.
    EXPECT_EQ(window.mshFlexDcrList->Rows(), 2);
    EXPECT_EQ(window.mshFlexDcrList->TextMatrix(1, 1), "");
    EXPECT_FALSE(window.mshFlexDcrList->isEnabled());
}

TEST_F(DischargeListTest, LoadingAPatientFillsTheEntryAndPointsThePatientObjectThere) {
    // Points the shared patient objects at the other admission first, so that finding A0001 in
    // PatientSearch below can only come from the loading.
    SelectedPatient.PatientIdNum = QStringLiteral("A0002");
    PatientSearch->ValidateAdmission(QStringLiteral("A0002"));
    frmDischargeComm& window = loadPatient();
    EXPECT_EQ(window.DcrIdNum, "A0001");
    EXPECT_EQ(window.DcrRoom, "301");
    EXPECT_EQ(window.DcrDoctorCode, "D01");
    EXPECT_EQ(window.DcrDiagnosis, "COMMUNITY ACQUIRED PNEUMONIA");
    EXPECT_EQ(window.txtFinalDiagnosis->toPlainText(), "COMMUNITY ACQUIRED PNEUMONIA");
    EXPECT_EQ(window.txtADMDate->text(), "12/11/2026");
    EXPECT_EQ(window.txtADMTime->text(), "10:15:00 PM");
    EXPECT_EQ(window.lblPatient->text(), "DELA CRUZ, JUAN PEREZ");
    EXPECT_FALSE(window.lblPatient->isHidden());
    EXPECT_EQ(window.dtpDCR[0]->dateTime(), kServerNow);
    // The discharge time may be neither before the admission, 22:15 on the 11th, nor after the
    // server's present time, which is also the value first offered.
    EXPECT_EQ(window.dtpDCR[0]->minimumDateTime(), QDateTime(QDate(2026, 12, 11), QTime(22, 15)));
    EXPECT_EQ(window.dtpDCR[0]->maximumDateTime(), kServerNow);
    EXPECT_EQ(PatientSearch->Admission.IDNumber, "A0001");
    EXPECT_TRUE(window.tabDcr->isTabEnabled(1));
    EXPECT_EQ(window.tabDcr->currentIndex(), 1);
}

// The hospital's procedure names its columns as it likes: the list is read by their places.
TEST_F(DischargeListTest, ThePatientLoadsFromTheListsColumnPlacesWhateverTheirNames) {
    RenamedResultColumns renamed(QStringLiteral("STATION"),
                                 QStringLiteral("sp_Nurse_Get_Patient_ForDischarge"));
    frmDischargeComm& window = loadPatient();
    // Shows that the renaming took hold. Without it the checks below would pass on the ordinary
    // names too and prove nothing about places.
    EXPECT_EQ(window.mshFlexDcrList->TextMatrix(0, 1), "Column1");
    EXPECT_EQ(window.DcrIdNum, "A0001");
    EXPECT_EQ(window.DcrRoom, "301");
    EXPECT_EQ(window.DcrDoctorCode, "D01");
    EXPECT_EQ(window.lblPatient->text(), "DELA CRUZ, JUAN PEREZ");
    EXPECT_EQ(window.txtADMDate->text(), "12/11/2026");
    EXPECT_EQ(window.mshFlexDcrList->TextMatrix(1, 9), "12/12/2026 08:45:00 AM");
}

TEST_F(DischargeListTest, WithoutTheNursesRightToDischargeTheEntryTabStaysClosed) {
    connection().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowNurseToDischarge = 0"));
    frmDischargeComm& window = loadPatient();
    // The patient is still loaded; only the way to the entry tab is withheld.
    EXPECT_EQ(window.DcrIdNum, "A0001");
    EXPECT_FALSE(window.tabDcr->isTabEnabled(1));
    EXPECT_EQ(window.tabDcr->currentIndex(), 0);
}

TEST_F(DischargeListTest, AStoredTransferFillsBothReasonBoxesWithoutPoppingTheFrame) {
    // HospID and ReferredTo disagree on purpose: the box must show the full name of H02, not the
    // shorter stored text. The doubled apostrophe is SQL's way of writing one inside a string.
    connection().execute(QStringLiteral(
        "UPDATE PATIENT_DATA..tbPatient SET ResultID = '2', DispositionID = '2', ReasonReferredTo = "
        "'NEEDS DIALYSIS UNIT', ReferredTo = 'ST. LUKE''S', HospID = 'H02' WHERE IDNum = 'A0001'"));
    frmDischargeComm& window = loadPatient();
    EXPECT_TRUE(window.optResults[1]->isChecked());
    EXPECT_TRUE(window.optDisposition[1]->isChecked());
    EXPECT_EQ(window.txtReason->toPlainText(), "NEEDS DIALYSIS UNIT");
    EXPECT_EQ(window.txtTransferTo->text(), "ST. LUKE'S MEDICAL CENTER");
    // isHidden reads a widget's own flag, so it tells the two apart although the window was never
    // shown; isVisible would be false for both.
    EXPECT_TRUE(window.frReason->isHidden());
    EXPECT_FALSE(window.pctTransferred->isHidden());
    EXPECT_FALSE(window.LoadingDisposition);
}

// Back to the list by the keys drops the patient and reads the list again, as the tab's click does.
TEST_F(DischargeListTest, TheKeysBackToTheListDropThePatientAsTheClickDoes) {
    for (const BackToList& way : waysBackToList()) {
        SCOPED_TRACE(way.name);
        frmDischargeComm& window = loadPatient();
        ASSERT_EQ(window.tabDcr->currentIndex(), 1);
        ASSERT_EQ(window.DcrIdNum, "A0001");
        // Loading the patient has read the list already. Clearing the log leaves only what the way
        // back sends.
        connection().clearStatementLog();
        way.go(*window.tabDcr, window.txtFinalDiagnosis);
        EXPECT_EQ(window.tabDcr->currentIndex(), 0);
        EXPECT_FALSE(window.tabDcr->isTabEnabled(1));
        EXPECT_EQ(window.DcrIdNum, "");
        EXPECT_TRUE(window.lblPatient->isHidden());
        // filter matches any part of a statement, so the blank after the name keeps out procedures
        // whose longer names begin the same. Exactly one match means the return reads the list
        // once, not twice.
        EXPECT_EQ(connection().statementLog().filter("sp_Nurse_Get_Patient_ForDischarge ").size(), 1);
    }
}

TEST_F(DischargeListTest, ReturningToTheListDropsTheLoadedPatient) {
    frmDischargeComm& window = loadPatient();
    window.tabDcr->setCurrentIndex(0);
    // No mouse event is sent, so the click's handler is called by hand, after the tab has been
    // moved to the list.
    window.tabDcr_Click();
    EXPECT_EQ(window.DcrIdNum, "");
    EXPECT_EQ(window.DcrRoom, "");
    EXPECT_EQ(window.txtADMDate->text(), "");
    EXPECT_TRUE(window.lblPatient->isHidden());
    EXPECT_FALSE(window.tabDcr->isTabEnabled(1));
    for (QRadioButton* option : window.optResults) EXPECT_FALSE(option->isChecked());
}

TEST_F(DischargeListTest, SaveOnlyModeHidesTheDischargeDateAndSaysSave) {
    // Set before the window opens, because the captions and hidden fields checked below are those
    // it has straight after opening.
    setStationSetting(QStringLiteral("NurseResultDispositionOnly"), true);
    frmDischargeComm& window = openList();
    EXPECT_EQ(window.lblExit[1]->text(), "Save");
    EXPECT_EQ(window.tabDcr->tabText(1), "Discharge Information");
    EXPECT_EQ(window.Frame2->title(), "Admission Information");
    EXPECT_TRUE(window.dtpDCR[0]->isHidden());
    EXPECT_TRUE(window.lblDischargeDate->isHidden());
}

TEST_F(DischargeListTest, AutopsiedTakesDiedAlongAndAnotherResultLetsItGo) {
    frmDischargeComm& window = loadPatient();
    // Index 3 is AUTOPSIED among the dispositions and DIED among the results, so choosing the
    // first must check the second.
    window.optDisposition[3]->click();
    EXPECT_TRUE(window.optResults[3]->isChecked());
    // IMPROVED contradicts an autopsy, so the disposition is let go and the newer choice stands.
    window.optResults[1]->click();
    EXPECT_FALSE(window.optDisposition[3]->isChecked());
    EXPECT_TRUE(window.optResults[1]->isChecked());
    // DISCHARGED fits a living patient, so the result already chosen stays.
    window.optDisposition[0]->click();
    EXPECT_TRUE(window.optResults[1]->isChecked());
    // The rule works the other way too: with DIED chosen, TRANSFERRED clears the result.
    window.optResults[3]->click();
    window.optDisposition[1]->click();
    EXPECT_FALSE(window.optResults[3]->isChecked());
}

TEST_F(DischargeListTest, TheReasonFrameIsRedWhereTheStationRequiresAReason) {
    // No HospID is stored with this transfer, so the hospital box shows the ReferredTo text
    // itself.
    connection().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET ReasonReferredTo = 'NO ICU BED', "
                       "ReferredTo = 'CEBU DOCTORS' WHERE IDNum = 'A0001'"));
    frmDischargeComm& window = loadPatient();
    EXPECT_FALSE(window.LoadingDisposition);  // the loading is over, though it chose no disposition
    // The nurse's first click, after a patient with no stored disposition, opens the frame.
    window.show();
    QTest::mouseClick(window.optDisposition[1], Qt::LeftButton);
    EXPECT_TRUE(window.optDisposition[1]->isChecked());
    EXPECT_FALSE(window.frReason->isHidden());
    EXPECT_FALSE(window.pctTransferred->isHidden());
    EXPECT_EQ(window.frReason->title(), "Reason for Transfer");
    EXPECT_EQ(window.reasonCaptionColour(), QColor(0xFF, 0, 0));
    EXPECT_EQ(window.txtReason->toPlainText(), "NO ICU BED");
    EXPECT_EQ(window.txtTransferTo->text(), "CEBU DOCTORS");
    EXPECT_FALSE(window.txtTransferTo->isHidden());

    // Changed while the window is open: the next click already shows the caption in blue instead
    // of red, so the parameter counts at the click, not only at the opening.
    setParameter("AskForHAMADetails", false);
    window.optDisposition[4]->click();
    EXPECT_FALSE(window.frReason->isHidden());
    EXPECT_EQ(window.frReason->title(), "Reason for DAMA/HAMA");
    EXPECT_EQ(window.reasonCaptionColour(), QColor(0, 0, 0xC0));
    // Leaving against advice has no receiving hospital, so that box goes while the frame stays.
    EXPECT_TRUE(window.txtTransferTo->isHidden());
    window.cmdCloseHama_Click();
    EXPECT_TRUE(window.frReason->isHidden());
}

TEST_F(DischargeListTest, ListModeOpensTheReasonFrameForTransferAndDamaCodes) {
    // This setting replaces the option buttons with drop-down lists, so Frame5 must be hidden and
    // the new frame shown.
    connection().execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET isAllowShowNewResult = 1"));
    frmDischargeComm& window = loadPatient();
    EXPECT_TRUE(window.Frame5->isHidden());
    EXPECT_FALSE(window.frmNewDisposition->isHidden());
    // Six entries for the six seeded dispositions, with no blank one added.
    ASSERT_EQ(window.cboDisposition->count(), 6);
    window.cboDisposition->setCurrentIndex(window.cboDisposition->findText("DAMA/HAMA"));
    // Qt does not send a combo box's activated signal when code sets the index, so the handler is
    // called directly after each change.
    window.cboDisposition_Click();
    EXPECT_FALSE(window.frReason->isHidden());
    EXPECT_TRUE(window.txtTransferTo->isHidden());
    // The reason box takes the height the hospital box leaves free: 1485 twips alone and 825 when
    // they share the frame, which is 99 and 55 pixels at 96 dots per inch.
    EXPECT_EQ(window.txtReason->height(), ui::twipsToPixels(1485));
    window.cboDisposition->setCurrentIndex(window.cboDisposition->findText("TRANSFERRED"));
    window.cboDisposition_Click();
    EXPECT_FALSE(window.txtTransferTo->isHidden());
    EXPECT_EQ(window.txtReason->height(), ui::twipsToPixels(825));
    window.cboDisposition->setCurrentIndex(window.cboDisposition->findText("DISCHARGED"));
    window.cboDisposition_Click();
    EXPECT_TRUE(window.frReason->isHidden());
    EXPECT_TRUE(window.pctNewReason->isHidden());
}

TEST_F(DischargeListTest, EnterInTheTransferBoxTakesTheOneHospitalOfThatBeginning) {
    frmDischargeComm& window = loadPatient();
    window.optDisposition[1]->click();
    window.txtTransferTo->setText(QStringLiteral("ST. LU"));
    // An empty script: a beginning that fits one hospital must be completed without any box coming
    // up.
    ui::Script none;
    window.txtTransferTo_KeyDown(13);
    EXPECT_EQ(window.txtTransferTo->text(), "ST. LUKE'S MEDICAL CENTER");
    EXPECT_TRUE(none.allShown());
}

TEST_F(DischargeListTest, AnApostropheTypedAnywhereNeverReachesABox) {
    frmDischargeComm& window = loadPatient();
    window.show();
    window.txtReason->setFocus();
    // Of the fourteen characters typed, the apostrophe alone is dropped and the other thirteen
    // arrive in order.
    QTest::keyClicks(window.txtReason, QStringLiteral("PATIENT'S WISH"));
    EXPECT_EQ(window.txtReason->toPlainText(), "PATIENTS WISH");
    // The second box already holds text, so this also shows that a refused key leaves the contents
    // as they were.
    QTest::keyClicks(window.txtFinalDiagnosis, QStringLiteral("'"));
    EXPECT_EQ(window.txtFinalDiagnosis->toPlainText(), "COMMUNITY ACQUIRED PNEUMONIA");
}

// The picture over a caption is the button as much as its caption is.
TEST_F(DischargeListTest, AClickOnAButtonsPictureIsItsClick) {
    frmDischargeComm& window = loadPatient();
    window.show();
    {
        // No result has been chosen for this patient, so the click must end in this message. That
        // proves the picture reaches the same action as the caption, without saving anything.
        ui::Script boxes{
            {"Please choose discharge result for the patient.", ui::vbInformation, kNotification}};
        QTest::mouseClick(window.imgOption[1], Qt::LeftButton);
        EXPECT_TRUE(boxes.allShown());
    }
    // After this click the window is unloaded and the reference must not be used, so the check
    // asks for the form by type.
    QTest::mouseClick(window.imgOption[0], Qt::LeftButton);
    EXPECT_FALSE(ui::isLoaded<frmDischargeComm>());
}

// The nurse at the keyboard: Enter on a row she chose opens it as a
// double-click does (on a row only current as the list took the focus it does
// nothing), the picture buttons are Tab stops in the order they stand and a
// key presses them, and Escape leaves as Close does.
TEST_F(DischargeListTest, TheKeysOpenARowPressTheButtonsAndLeave) {
    frmDischargeComm& window = openList();
    // An assertion inside a helper only leaves the helper. This wrapper ends the test as well, so
    // no keys are sent to the wrong widget.
    ASSERT_NO_FATAL_FAILURE(tabInto(window.mshFlexDcrList));
    ASSERT_EQ(window.mshFlexDcrList->Row(), 1);
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(window.DcrIdNum.isEmpty());
    EXPECT_EQ(window.tabDcr->currentIndex(), 0);
    // Row 1 is current already, but pressing Home makes it the nurse's choice, and the same Enter
    // now opens it.
    pressKey(Qt::Key_Home);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(window.DcrIdNum, "A0001");
    EXPECT_EQ(window.tabDcr->currentIndex(), 1);

    for (QLabel* caption : window.lblExit) EXPECT_TRUE(caption->focusPolicy() & Qt::TabFocus);
    window.lblExit[1]->setFocus();
    {
        ui::Script boxes{
            {"Please choose discharge result for the patient.", ui::vbInformation, kNotification}};
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
    }
    // The array runs against the order on the screen: Tab goes from the discharge button, index 1,
    // to the close button, index 0.
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.lblExit[0]);
    pressKey(Qt::Key_Space);
    EXPECT_FALSE(ui::isLoaded<frmDischargeComm>());

    // The first window is gone, so Escape is tried on a newly opened one, under its own reference.
    frmDischargeComm& again = openList();
    ASSERT_NO_FATAL_FAILURE(focusOn(again.mshFlexDcrList));
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(ui::isLoaded<frmDischargeComm>());
}

// The list opens with no patient chosen: the first Down chooses the first
// line, never skipping it, the next Down the one after, and Enter opens the
// one chosen. Read again, the list starts from its top once more.
TEST_F(DischargeListTest, DownAsTheListOpensChoosesItsFirstPatient) {
    hospital.insert("STATION..tbNurseDischargeNotice", {{"IDNum", "A0002"},
                                                        {"RecordStatus", "P"},
                                                        {"NoticeDate", "2026-12-12 07:00:00"},
                                                        {"StationID", "TLM"},
                                                        {"GoodUpTo", "2026-12-12 09:45:00"}});
    frmDischargeComm& window = openList();
    ui::FlexGrid& list = *window.mshFlexDcrList;
    ASSERT_EQ(list.Rows(), 3);
    ASSERT_NO_FATAL_FAILURE(tabInto(&list));
    pressKey(Qt::Key_Down);
    ASSERT_EQ(list.Row(), 1);
    pressKey(Qt::Key_Return);
    // Compared with the row's own cell and not with a fixed number, so the test does not depend on
    // which admission is listed first.
    EXPECT_EQ(window.DcrIdNum, list.TextMatrix(1, 1));
    EXPECT_EQ(window.tabDcr->currentIndex(), 1);

    window.tabDcr->setCurrentIndex(0);
    ASSERT_NO_FATAL_FAILURE(focusOn(&list));
    list.setRow(2);  // the list's own current line, not her choice
    // A plain step down from row 2 could not land on row 1. Landing there shows that the choice
    // starts afresh after the list is read again.
    pressKey(Qt::Key_Down);
    ASSERT_EQ(list.Row(), 1);
    pressKey(Qt::Key_Down);
    ASSERT_EQ(list.Row(), 2);
    const QString next = list.TextMatrix(2, 1);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(window.DcrIdNum, next);
}

// Every box of the entry is wide enough for what it holds, the receiving
// hospital's full name included.
TEST_F(DischargeListTest, EveryBoxShowsAllItHolds) {
    frmDischargeComm& window = loadPatient();
    window.show();
    // Choosing a transfer brings up the hospital box; the loop below skips boxes that are not
    // visible, so without this the longest name would go unmeasured.
    QTest::mouseClick(window.optDisposition[1], Qt::LeftButton);
    window.txtTransferTo->setText(QStringLiteral("EASTERN SAMAR PROVINCIAL HOSPITAL"));
    // Lets pending layout and paint events run, so the widths measured are the final ones.
    QCoreApplication::processEvents();
    constexpr int kFrameAndMargins = 8;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (!box->isVisible() || box->text().isEmpty()) continue;
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text()) + kFrameAndMargins)
            << box->objectName().toStdString() << ": " << box->text().toStdString();
    }
    EXPECT_GE(window.dtpDCR[0]->width(), window.dtpDCR[0]->sizeHint().width());
    // The grid stands on the first tab, so that tab is brought forward before its cells are
    // measured.
    window.tabDcr->setCurrentIndex(0);
    EXPECT_EQ(CutCells(*window.mshFlexDcrList), QStringList());
}

// Each free-text box holds no more than the column it is saved to, whichever
// reason it stands for.
TEST_F(DischargeListTest, EveryFreeTextBoxHoldsNoMoreThanItsColumn) {
    frmDischargeComm& window = loadPatient();
    window.show();
    // Longer than the largest limit here, 500, so each of the three boxes has to cut it.
    const QString tooLong(600, QLatin1Char('X'));
    // QPlainTextEdit has no maximum length of its own, so the window must do the cutting, and for
    // text set by code as well as typed.
    window.txtFinalDiagnosis->setPlainText(tooLong);
    EXPECT_EQ(window.txtFinalDiagnosis->toPlainText().size(), 500);
    QTest::mouseClick(window.optDisposition[1], Qt::LeftButton);  // transferred
    window.txtTransferTo->setText(tooLong);
    EXPECT_EQ(window.txtTransferTo->text().size(), 100);
    window.txtReason->setPlainText(tooLong);
    EXPECT_EQ(window.txtReason->toPlainText().size(), 200);
}

// Both discharge lists open with the focus in the list, where the arrows
// choose a patient, not on the tab bar above it.
TEST_F(DischargeListTest, BothDischargeListsOpenWithTheFocusInTheList) {
    // Functions rather than pointers, so the second window is not created until the first has been
    // checked and unloaded.
    const std::function<ui::FlexGrid*()> opened[] = {
        [] { return ui::forms().get<frmDischargeComm>()->mshFlexDcrList; },
        [] { return ui::forms().get<frmDCRInstructionMedicationSheet>()->mshFlexDcrList; }};
    for (const auto& open : opened) {
        ui::FlexGrid* list = open();
        QWidget* window = list->window();
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        window->activateWindow();
        // Qt reports a focus widget only while one of the program's windows is active, so the
        // check has to wait for the activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(QApplication::focusWidget(), list);
        // Unloads the window before the next one opens, so the two cannot compete for the focus.
        // The list pointer is not used after this.
        ui::UnloadAllForms();
    }
}

}  // namespace
