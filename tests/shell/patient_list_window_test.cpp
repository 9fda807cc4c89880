/*
 * Drives the patient list window against the in-memory hospital and checks what the nurse sees and
 * what is sent to the server. A test admits patients, opens the list, which loads at once, and
 * then calls the form's handlers or sends real keys and mouse clicks. Results are read from the
 * grid, the statement log, the global SelectedPatient and the main window's menus. Entering a row
 * and clicking it are separate steps: entering sets the patient's number, while the click reads
 * the details, and the menus follow that difference. The last two tests make the reading fail and
 * check the message shown.
 */
#include "access_keys.h"
#include "patient_list_fixture.h"

#include "held_elsewhere.h"
#include "other_station.h"
#include "platform/ui/units.h"
#include "shared/patient_selection.h"
#include "shell/patient_list/patient_list_rows.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

using namespace patient_list;

namespace {

TEST_F(PatientListTest, LoadListsTheStationWithTheExactCall) {
    // Admitted in the reverse of the expected order, so a list that merely kept the order of
    // insertion would fail.
    admit({"A2", "H2", "BRAVO"});
    admit({"A1", "H1", "ALPHA"});
    // Drops what the set-up sent, so that the first logged statement is the list's own call.
    connection().clearStatementLog();
    frmSearch& list = openList();
    // Stops the test here, because first() must not be called on an empty list.
    ASSERT_FALSE(sent().isEmpty());
    EXPECT_EQ(sent().first(), "STATION..sp_Get_NIRA_PatientList 'C','','',''");
    // One heading row plus two patients.
    EXPECT_EQ(list.mshflexList->Rows(), 3);
    EXPECT_EQ(list.mshflexList->TextMatrix(1, kIdNum), "A1");
    EXPECT_EQ(list.mshflexList->TextMatrix(2, kIdNum), "A2");
    EXPECT_TRUE(list.mshflexList->isEnabled());
    EXPECT_EQ(list.mshflexList->ColWidth(kName), 3840);
    EXPECT_EQ(SelectedPatient.PatientType, "I");
    EXPECT_EQ(SelectedPatient.InfoRow, 1);
    // Loading sets the patient type and InfoRow, but the links wait until a patient is clicked.
    for (QLabel* link : list.lblProcedures) EXPECT_FALSE(link->isEnabled());
}

TEST_F(PatientListTest, BilledRowsAreBlueCashBasisRowsRedAndRowsStriped) {
    // Both conditions hold for this row, and billed wins: the text takes the billed colour and the
    // cash basis column reads "0" although the patient was admitted as cash basis.
    admit({"A1", "H1", "ALPHA", "301", {}, kServerNow, true});  // billed and cash basis
    admit({"A2", "H2", "BRAVO", "301", {}, {}, true});
    admit({"A3", "H3", "CHARLIE"});
    frmSearch& list = openList();
    ui::FlexGrid& grid = *list.mshflexList;
    EXPECT_EQ(grid.CellForeColor(1, kName), kBilledText);
    EXPECT_EQ(grid.TextMatrix(1, kCashBasis), "0");
    EXPECT_EQ(grid.CellForeColor(2, kName), kCashBasisText);
    EXPECT_EQ(grid.CellForeColor(3, kName), ui::vbColor(ui::vbWindowText));
    // The stripe depends on the row number alone, not on the text colour: rows 1 and 3 are white
    // and row 2 has the even-row colour.
    EXPECT_EQ(grid.CellBackColor(1, kName), QColor(Qt::white));
    EXPECT_EQ(grid.CellBackColor(2, kName), kEvenRowBack);
    EXPECT_EQ(grid.CellBackColor(3, kHospNum), QColor(Qt::white));

    // The legend follows the row's cash basis column, so the billed row 1 hides and empties it,
    // while row 2 brings it back with its text.
    grid.setRow(1);
    list.mshflexList_EnterCell();
    EXPECT_TRUE(list.lblLegend[1]->isHidden());
    EXPECT_EQ(list.lblLegend[1]->text(), "");
    grid.setRow(2);
    list.mshflexList_EnterCell();
    EXPECT_FALSE(list.lblLegend[1]->isHidden());
    EXPECT_EQ(list.lblLegend[1]->text(), "CASH BASIS: PHARMACY");
    // The heading is not counted: grid row 2 is the second of three patients. The double blanks
    // around "out of" are part of the expected text.
    EXPECT_EQ(list.lblRecNum->text(), "2  out of  3");
}

TEST(PatientListRows, CashBasisIsAFlagThatReadsAsOne) {
    // The flag is compared as a number, so " 1" and "1.0" count as 1. Another number such as "2"
    // is not cash basis, and neither is an empty or unreadable text.
    const std::pair<const char*, bool> cases[] = {{"1", true},   {"0", false}, {"2", false}, {" 1", true},
                                                  {"1.0", true}, {"", false},  {"x", false}};
    for (const auto& [flag, cash] : cases) EXPECT_EQ(IsCashBasis(flag), cash) << flag;
}

TEST_F(PatientListTest, OnePatientGivesTwoRowsAndOneOutOfOne) {
    admit({"A1", "H1", "ALPHA"});
    frmSearch& list = openList();
    list.show();
    list.Command2_Click();
    EXPECT_EQ(list.mshflexList->Rows(), 2);
    EXPECT_EQ(list.mshflexList->Row(), 1);
    EXPECT_EQ(list.lblRecNum->text(), "1  out of  1");
    // No row was clicked here, yet the only patient's number is already in SelectedPatient.
    EXPECT_EQ(SelectedPatient.PatientIdNum, "A1");
}

TEST_F(PatientListTest, NobodyFoundLeavesOneEmptyDisabledRow) {
    frmSearch& list = openList();
    // The same row count as for a list with one patient, so the count cannot tell whether somebody
    // was found. The empty cell, the disabled grid and the empty record label do.
    EXPECT_EQ(list.mshflexList->Rows(), 2);
    EXPECT_EQ(list.mshflexList->TextMatrix(1, kHospNum), "");
    EXPECT_FALSE(list.mshflexList->isEnabled());
    EXPECT_EQ(list.lblRecNum->text(), "");
}

TEST_F(PatientListTest, EachSearchBoxSendsItsTextInItsPlace) {
    // One patient whom all three searches find, so every case can end with the same check on row
    // 1.
    admit({"2612001", "104317", "SANTOS"});
    frmSearch& list = openList();
    const struct {
        int box;
        QString text, call;
    } cases[] = {
        {0, "SAN", "STATION..sp_Get_NIRA_PatientList 'C','SAN','',''"},
        {1, "104317", "STATION..sp_Get_NIRA_PatientList 'C','','104317',''"},
        {2, "2612001 ", "STATION..sp_Get_NIRA_PatientList 'C','','','2612001 '"},
    };
    for (const auto& c : cases) {
        // Empties all boxes first, so that only the box under test fills an argument of the call.
        for (QLineEdit* box : list.txtSearch) box->clear();
        list.txtSearch[c.box]->setText(c.text);
        connection().clearStatementLog();
        // 13 is the character code of Enter, which starts the search.
        list.txtSearch_KeyPress(c.box, 13);
        ASSERT_FALSE(sent().isEmpty());
        EXPECT_EQ(sent().first(), c.call);
        EXPECT_EQ(list.mshflexList->TextMatrix(1, kIdNum), "2612001") << c.call.toStdString();
    }
}

TEST_F(PatientListTest, AllPatientsAsksForKindA) {
    frmSearch& list = openList();
    connection().clearStatementLog();
    // setChecked() does not emit clicked(), so the handler is called by hand afterwards. The
    // button has to be checked first for the state to match a real click.
    list.optSearchType[1]->setChecked(true);
    list.optSearchType_Click(1);
    ASSERT_FALSE(sent().isEmpty());
    EXPECT_EQ(sent().first(), "STATION..sp_Get_NIRA_PatientList 'A','','',''");
}

TEST_F(PatientListTest, LastNameBoxTakesCapitalsOnlyOtherBoxesAsTyped) {
    frmSearch& list = openList();
    // The window must be visible before a box can take the focus.
    list.show();
    // The last name box raises the letters and drops both the apostrophe and the digit. The
    // hospital number box below keeps the case and the digit, but drops the apostrophe too; the
    // call puts these texts between apostrophes.
    QTest::keyClicks(list.txtSearch[0], "ab'c1");
    EXPECT_EQ(list.txtSearch[0]->text(), "ABC");
    list.txtSearch[1]->setFocus();
    QTest::keyClicks(list.txtSearch[1], "ab'c1");
    EXPECT_EQ(list.txtSearch[1]->text(), "abc1");
}

TEST_F(PatientListTest, EnteringABoxEmptiesTheOthersAndTextEnablesSearch) {
    frmSearch& list = openList();
    // Text set by the program also counts as a change and enables the button. Entering box 1 then
    // empties box 0, and with no text left the button goes off again.
    list.txtSearch[0]->setText("SANTOS");
    EXPECT_TRUE(list.Command1->isEnabled());
    list.txtSearch_GotFocus(1);
    EXPECT_EQ(list.txtSearch[0]->text(), "");
    EXPECT_FALSE(list.Command1->isEnabled());
}

TEST_F(PatientListTest, ClickFillsTheSelectedPatientAndItsMenus) {
    admit({"A1", "H1", "ALPHA"});
    admit({"A2", "H2", "BRAVO", "302", "C0042"});
    // Only A2 has a maintained room, so the Maintained menu must stay off for row 1 and come on
    // for row 2.
    hospital.insert("STATION..tbNurseMaintainedRoom", {{"IDNum", "A2"}, {"RoomID", "302"}, {"Status", "A"}});
    mdiOrMenu& main = mainWindow();
    frmSearch& list = openList();

    clickRow(list, 1);
    EXPECT_EQ(SelectedPatient.PatientHospNum, "H1");
    // The blank stands before the comma, not after it, and the text is compared exactly.
    EXPECT_EQ(SelectedPatient.PatientFullName, "ALPHA ,ANA CRUZ");
    EXPECT_EQ(SelectedPatient.PatientAddress, "12 RIZAL ST, TACLOBAN");
    EXPECT_EQ(SelectedPatient.RoomID, "301");
    EXPECT_EQ(SelectedPatient.RoomClassID, "C");
    EXPECT_EQ(SelectedPatient.RoomRate, "2500");
    // admit() sets the admission two days before kServerNow and keeps the time of day.
    EXPECT_EQ(SelectedPatient.AdmissionDate, "12/10/2026 9:30:00 AM");
    EXPECT_EQ(SelectedPatient.DischargeDate, "");
    // This patient was admitted without an account, so the hospital number stands in for the
    // account number and the company reads PERSONAL. Row 2 has account C0042 and shows its own
    // values.
    EXPECT_EQ(SelectedPatient.AccountNumber, "H1");
    EXPECT_EQ(SelectedPatient.AccountCompany, "PERSONAL");
    EXPECT_TRUE(main.mnuInquiry->isEnabled());
    EXPECT_TRUE(main.mnuInfo->isEnabled());
    EXPECT_FALSE(main.mnuMaintained->menuAction()->isEnabled());
    for (QLabel* link : list.lblProcedures) EXPECT_TRUE(link->isEnabled());

    clickRow(list, 2);
    EXPECT_EQ(SelectedPatient.AccountNumber, "C0042");
    EXPECT_EQ(SelectedPatient.AccountCompany, "CITY WATER DISTRICT");
    EXPECT_EQ(SelectedPatient.PatientRow, 2);
    EXPECT_TRUE(main.mnuMaintained->menuAction()->isEnabled());
}

TEST_F(PatientListTest, RefusedAdmissionLeavesNoTraceOfThePatientBefore) {
    admit({"A1", "H1", "ALPHA"});
    admit({"A2", "H2", "BRAVO"});
    mdiOrMenu& main = mainWindow();
    frmSearch& list = openList();
    // Fills SelectedPatient with the first patient's details, so that the empty fields checked
    // below prove they were cleared and not just never set.
    clickRow(list, 1);
    hospital.insert("PATIENT_DATA..tbMaster", {{"HospNum", "H9"}, {"LastName", "GONE"}});
    // Only the admission number changes. The row still carries hospital number H2, so the name is
    // found while admission A9 is not.
    list.mshflexList->setTextMatrix(2, kIdNum, "A9");  // admission withdrawn meanwhile

    ui::Script boxes{{"No records found.", ui::vbInformation, "Notification", ui::vbOK}};
    clickRow(list, 2);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(SelectedPatient.PatientIdNum, "A9");
    // The hospital number was accepted: its name stays; only the refused admission is empty.
    EXPECT_EQ(SelectedPatient.PatientFullName, "BRAVO ,ANA CRUZ");
    EXPECT_EQ(SelectedPatient.RoomID, "");
    EXPECT_EQ(SelectedPatient.AccountNumber, "");
    EXPECT_TRUE(main.mnuInquiry->isEnabled()) << "the row is chosen; Personal Info reads the row";
    EXPECT_TRUE(main.mnuInfo->isEnabled());
    EXPECT_FALSE(main.mnuLedger->isEnabled());
    EXPECT_FALSE(main.mnuMaintained->menuAction()->isEnabled());
}

TEST_F(PatientListTest, MovingToAnotherRowForgetsTheDetailsOfTheLastClick) {
    admit({"A1", "H1", "ALPHA"});
    admit({"A2", "H2", "BRAVO"});
    mdiOrMenu& main = mainWindow();
    frmSearch& list = openList();
    clickRow(list, 1);
    // Enters the row without clicking it: the number moves on to A2 while the name read by the
    // click on A1 is emptied, so the two patients are never mixed.
    list.mshflexList->setRow(2);
    list.mshflexList_EnterCell();
    EXPECT_EQ(SelectedPatient.PatientIdNum, "A2");
    EXPECT_EQ(SelectedPatient.PatientFullName, "");
    // What reads only the current row stays available; what reads the details waits for a click.
    EXPECT_TRUE(main.mnuInquiry->isEnabled());
    EXPECT_TRUE(main.mnuInfo->isEnabled());
    EXPECT_FALSE(main.mnuLedger->isEnabled());
}

TEST_F(PatientListTest, RightClickChoosesTheRowUnderThePointerAndOffersTheInquiryMenu) {
    admit({"A1", "H1", "ALPHA"});
    admit({"A2", "H2", "BRAVO"});
    mdiOrMenu& main = mainWindow();
    frmSearch& list = openList();
    // Large enough for the second patient's row to lie inside the visible part of the grid.
    list.resize(900, 600);
    list.show();
    // Chooses row 1 first, so that ending on row 2 can only come from the right click.
    clickRow(list, 1);
    // The model behind the grid counts patients from 0 without the heading, so its row 1 is the
    // grid's row 2.
    const QRect second = list.mshflexList->visualRect(list.mshflexList->grid().index(1, kHospNum));
    // Item views take mouse events on their viewport, so the click goes there and in its
    // coordinates.
    QTest::mouseClick(list.mshflexList->viewport(), Qt::RightButton, {}, second.center());
    EXPECT_EQ(list.mshflexList->Row(), 2);
    EXPECT_EQ(SelectedPatient.PatientIdNum, "A2");
    EXPECT_EQ(SelectedPatient.PatientFullName, "BRAVO ,ANA CRUZ");
    EXPECT_EQ(SelectedPatient.InfoRow, 2);
    EXPECT_TRUE(main.mnuInquiry->isVisible()) << "the menu pops up at the pointer";
    main.mnuInquiry->hide();
    for (QAction* item : {main.mnuCF4, main.mnuDischargeNoticeStatus, main.mnuInfo, main.mnuRS}) {
        SCOPED_TRACE(item->text().toStdString());
        // An enabled item in a disabled menu cannot be reached, so both are checked.
        EXPECT_TRUE(main.mnuInquiry->isEnabled() && item->isEnabled());
    }
    EXPECT_TRUE(main.mnuLedger->isEnabled());
}

// The Inquiry menu at the keyboard alone: each item has a letter of its own,
// and Alt+I then P opens the chosen patient's Personal Info.
TEST_F(PatientListTest, TheInquiryMenusItemsArePressedByTheirLetters) {
    admit({"A1", "H1", "ALPHA"});
    mdiOrMenu& main = mainWindow();
    frmSearch& list = openList();
    clickRow(list, 1);
    // Collects the letters seen so far, because two items sharing one would make the key
    // ambiguous.
    QSet<QChar> letters;
    for (QAction* item : main.mnuInquiry->actions()) {
        SCOPED_TRACE(item->text().toStdString());
        const QChar letter = accessKeyOf(item->text());
        EXPECT_FALSE(letter.isNull());
        EXPECT_FALSE(letters.contains(letter)) << "a letter of another item";
        letters << letter;
    }
    main.show();
    main.activateWindow();
    // Shortcuts reach only an active window, so the test waits for that before it presses a key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QWidget* focused = QApplication::focusWidget();
    // With no widget focused the key goes to the main window itself.
    QTest::keyClick(focused != nullptr ? focused : &main, Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), main.mnuInquiry);
    // Answers the modal window at once; otherwise the key press below would not return.
    ui::Script info{ui::Script::dialog("frmInfo", [](QDialog&) { return int(QDialog::Rejected); })};
    QTest::keyClick(main.mnuInquiry, Qt::Key_P);
    EXPECT_TRUE(info.allShown());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(PatientListTest, TheMainWindowsPatientMenusFollowTheSelection) {
    using Stage = PatientSelection::Stage;
    mdiOrMenu& main = mainWindow();
    const struct {
        Stage stage;
        bool maintained;
        bool inquiry, info, rs, ledger, maintainedMenu;
    } cases[] = {
        {Stage::Details, true, true, true, true, true, true},
        {Stage::Row, true, true, true, true, false, false},
        {Stage::Listed, false, false, false, false, false, false},
        {Stage::Details, false, true, true, true, true, false},
        {Stage::Closed, false, true, false, false, false, false},  // closing leaves the menu title alone
    };
    // The cases run in order on one window and must keep that order. Closed expects the Inquiry
    // menu still enabled only because the Details case before it switched it on. The maintained
    // flag counts at Details alone: with the stage at Row it is true and the Maintained menu is
    // still off.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.stage));
        PatientSelection::instance().setStage(c.stage, c.maintained);
        EXPECT_EQ(main.mnuInquiry->isEnabled(), c.inquiry);
        EXPECT_EQ(main.mnuInfo->isEnabled(), c.info);
        EXPECT_EQ(main.mnuRS->isEnabled(), c.rs);
        EXPECT_EQ(main.mnuLedger->isEnabled(), c.ledger);
        EXPECT_EQ(main.mnuMaintained->menuAction()->isEnabled(), c.maintainedMenu);
    }
}

TEST_F(PatientListTest, ClosingTheListSwitchesOffThePatientMenus) {
    admit({"A1", "H1", "ALPHA"});
    mdiOrMenu& main = mainWindow();
    frmSearch& list = openList();
    clickRow(list, 1);
    // The click had switched these menus on, so unloading the list is what turns them off.
    ui::Unload(&list);
    EXPECT_FALSE(main.mnuRS->isEnabled());
    EXPECT_FALSE(main.mnuInfo->isEnabled());
    EXPECT_FALSE(main.mnuLedger->isEnabled());
    EXPECT_FALSE(main.mnuMaintained->menuAction()->isEnabled());
}

}  // namespace

// All Patients held by another station's lock: a list writes nothing, so the
// nurse reads that it could not be read now, not that nothing was written,
// and the words are hers to act on, not IT's.
TEST_F(PatientListTest, AListHeldByAnotherStationSaysItCouldNotBeReadNow) {
    frmSearch& list = openList();
    list.optSearchType[1]->setChecked(true);
    // Set up after the list has opened, so the first listing succeeds and the failure strikes the
    // search below.
    connection().failStatement(1, HeldElsewhere());
    ui::Script boxes{HeldForReading()};
    list.Command1_Click();
    EXPECT_TRUE(boxes.allShown());
}

// A patient chosen while another station holds her data: her details are
// read, nothing is written, so the nurse reads that they could not be read
// now, not that nothing was written.
TEST_F(PatientListTest, APatientChosenWhileAnotherStationHoldsHerDataCouldNotBeReadNow) {
    admit({"A1", "H1", "ALPHA"});
    frmSearch& list = openList();
    // The list is opened before the lock exists, so its rows load normally and only the click's
    // reading is held up.
    MoveHospitalToFiles(connection());
    OtherStationLock lock(connection(), OtherStationLock::Hold::Throughout);
    ui::Script boxes{HeldForReading()};
    clickRow(list, 1);
    EXPECT_TRUE(boxes.allShown());
    // Makes sure that the click really ran into the lock.
    EXPECT_GE(lock.met(), 1);
}
