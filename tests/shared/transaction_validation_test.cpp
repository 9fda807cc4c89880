/*
 * Exercises the dialog that validates a user before a transaction, and the picker that supplies
 * remarks for its reason box. The fixture stores one station and one user with an enciphered
 * access code. Tests then drive the forms by calling their handlers or sending keys, and read the
 * outcome from the shared ValidatedUserID, ValidatedUserName and ValidationRemarks. Message boxes
 * and modal pickers are answered by a ui::Script, which has to exist before the action that opens
 * them.
 */
#include "grid_fit.h"
#include "held_length.h"
#include "keyboard.h"
#include "station_fixture.h"

#include "platform/db/error.h"
#include "platform/inhouse/encryption.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/units.h"
#include "shared/dialogs/transaction_validation.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Base of both suites here. The forms come from the ui::forms() registry and unload themselves
// when finished, so a test asks isOpen() how an attempt ended and does not go back to the dialog
// pointer.
class ValidationTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"StationCode", "TOLM"}});
        hospital.insert("STATION..tbNurseUsers", {{"EmployeeID", "N0103"},
                                                  {"LastName", "QUIJANO"},
                                                  {"FirstName", "MICHAEL"},
                                                  {"MiddleName", "DE LEON"},
                                                  {"EnciphCode", Crypt("E", AccessCodeKey, "1234")},
                                                  {"Status", "A"}});
        hospital.insert("STATION..tbNurseUserStations", {{"EmployeeID", "N0103"}, {"StationID", "TLM"}});
        // Leftovers of an earlier validation. They make the later checks for an empty text
        // meaningful: the dialog has to clear them, not just leave them unset.
        ValidatedUserID = QStringLiteral("EARLIER");
        ValidationRemarks = QStringLiteral("EARLIER REASON");
    }
    void TearDown() override {
        // The forms go before the station fixture is torn down, so none is carried over into the
        // next test.
        ui::UnloadAllForms();
        StationTest::TearDown();
    }

    // 0 gives the ordinary validation with the short layout; 1 gives the cancellation, which shows
    // the reason box and OK.
    frmTransaction_UserValidation* open(qint16 postOrCancel = 0) {
        auto* dialog = ui::forms().get<frmTransaction_UserValidation>();
        dialog->setPostOrCancel(postOrCancel);
        return dialog;
    }
    // Calls the handler directly, so it also works in the short layout, where the OK button is
    // hidden.
    void signIn(frmTransaction_UserValidation* dialog, const QString& userID, const QString& code) {
        dialog->txtUserID->setText(userID);
        dialog->txtAccessCode->setText(code);
        dialog->cmdOK_Click();
    }
    static bool isOpen() { return ui::isLoaded<frmTransaction_UserValidation>(); }

    const ui::Script::Entry refusal{"Unauthorized user for this department(TLM-Zerith Pelmar -  VORNHALL)",
                                    ui::vbInformation, "Notification"};
};

TEST_F(ValidationTest, AcceptsTheUserWithTheEncipheredCodeForTheStationCode) {
    auto* dialog = open();
    EXPECT_EQ(ValidatedUserID, "");  // cleared at loading
    // Drops what loading the dialog sent, so the count of one below covers the sign-in alone.
    connection().clearStatementLog();
    // Blanks round both entries are trimmed, but the case of the ID is kept: "n0103" is sent and
    // handed back as typed, although the stored ID is "N0103".
    signIn(dialog, QStringLiteral(" n0103 "), QStringLiteral(" 1234 "));
    ASSERT_EQ(sent().size(), 1);
    // The access code travels enciphered, and the station goes as its StationCode "TOLM", not as
    // its StationID "TLM".
    EXPECT_TRUE(
        sent().front().contains("sp_Check_User_Department_Access") &&
        sent().front().contains(QStringLiteral("'n0103','%1','TOLM'").arg(Crypt("E", AccessCodeKey, "1234"))))
        << sent().front().toStdString();
    EXPECT_EQ(ValidatedUserID, "n0103");
    EXPECT_EQ(ValidatedUserName, "QUIJANO, MICHAEL DE LEON");
    EXPECT_FALSE(isOpen());
}

TEST_F(ValidationTest, AWrongCodeAndAnUnknownUserAreRefusedAlike) {
    // A wrong code for a known user, a known user's code under an unknown ID, and nothing entered.
    // The same box must answer each, so the nurse is not told which part was wrong.
    const std::pair<const char*, const char*> attempts[] = {{"N0103", "9999"}, {"N9999", "1234"}, {"", ""}};
    for (const auto& [userID, code] : attempts) {
        ui::Script boxes{refusal};
        // Opened anew on each pass, because a refusal unloads the dialog.
        signIn(open(), userID, code);
        EXPECT_TRUE(boxes.allShown()) << userID;
        EXPECT_EQ(ValidatedUserID, "") << userID;
        EXPECT_EQ(ValidatedUserName, "") << userID;
        EXPECT_FALSE(isOpen()) << userID;
    }
}

TEST_F(ValidationTest, EscapeGivesUp) {
    auto* dialog = open();
    dialog->show();
    // The key goes to the text box and not to the dialog, so this also covers Escape being passed
    // on from the field that has the focus.
    QTest::keyClick(dialog->txtUserID, Qt::Key_Escape);
    EXPECT_EQ(ValidatedUserID, "");
    EXPECT_FALSE(isOpen());
}

TEST_F(ValidationTest, KeysMoveOnValidateAndNeverTypeAnApostrophe) {
    auto* dialog = open();
    dialog->show();
    dialog->activateWindow();
    dialog->txtUserID->setFocus();
    // Typed key by key, because the apostrophe is dropped as it is typed; setText() would not go
    // through the key handling.
    QTest::keyClicks(dialog->txtUserID, "N0'103");
    EXPECT_EQ(dialog->txtUserID->text(), "N0103");
    QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->txtAccessCode);
    QTest::keyClicks(dialog->txtAccessCode, "12'34");
    // Enter moves on from the user ID but validates from the access code. The match also shows
    // that "12'34" arrived as "1234".
    QTest::keyClick(dialog->txtAccessCode, Qt::Key_Return);
    EXPECT_EQ(ValidatedUserID, "N0103");
}

TEST_F(ValidationTest, TabFromTheReasonReachesTheRemarksButtonThenOKAndEnterThereSignsIn) {
    IsAllowEntryOfReasonForCancellation = true;
    auto* dialog = open(1);
    dialog->show();
    // QApplication::focusWidget() is null unless a window of the application is active, and the
    // keys below are sent to whatever it returns.
    QApplication::setActiveWindow(dialog);
    dialog->txtUserID->setText(QStringLiteral("N0103"));
    dialog->txtAccessCode->setText(QStringLiteral("1234"));
    dialog->txtRemarks->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "WRONG ITEM");
    // Tab has to leave the multi-line box instead of being typed into it; the remarks checked at
    // the end hold no tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // An ASSERT, since the next key goes to the focused widget and would act on the wrong one if
    // the order differed.
    ASSERT_EQ(QApplication::focusWidget(), dialog->Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dialog->cmdOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(ValidatedUserID, "N0103");
    EXPECT_EQ(ValidationRemarks, "WRONG ITEM");
    EXPECT_FALSE(isOpen());
}

TEST_F(ValidationTest, TheShortLayoutHidesTheReasonAndOK) {
    auto* dialog = open(0);
    dialog->show();
    // There are 1440 twips to the inch, so at 96 dots per inch 2505 twips are 167 pixels and 4155
    // twips are 277.
    EXPECT_EQ(dialog->height(), ui::twipsToPixels(2505));
    EXPECT_FALSE(dialog->fraRemarks->isVisible());
    EXPECT_FALSE(dialog->cmdOK->isVisible());
    // Switches the mode on a dialog that is already shown; the layout has to follow at once.
    dialog->setPostOrCancel(1);
    EXPECT_EQ(dialog->height(), ui::twipsToPixels(4155));
    EXPECT_TRUE(dialog->fraRemarks->isVisible());
    EXPECT_TRUE(dialog->cmdOK->isVisible());
}

TEST_F(ValidationTest, ACancellationNeedsAReasonWhenTheHospitalAsksForOne) {
    IsAllowEntryOfReasonForCancellation = true;
    auto* dialog = open(1);
    // Only blanks and a line break, which must count as no reason at all.
    dialog->txtRemarks->setPlainText(QStringLiteral("  \n  "));
    {
        ui::Script boxes{{"Please enter reason of cancellation.", ui::vbCritical, "Notification"}};
        signIn(dialog, "N0103", "1234");
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(isOpen());
    // The user is accepted before the reason is looked at, so the ID is already set while the
    // dialog still waits. A caller can't take a filled ValidatedUserID as the sign that the dialog
    // has finished.
    EXPECT_EQ(ValidatedUserID, "N0103");
    EXPECT_EQ(ValidationRemarks, "");

    // The ID and code are still in their boxes, so adding the reason and pressing OK again is
    // enough.
    dialog->txtRemarks->setPlainText(QStringLiteral(" WRONG ITEM\nRETURNED "));
    dialog->cmdOK_Click();
    EXPECT_EQ(ValidationRemarks, "WRONG ITEM  RETURNED");  // the line break's CR and LF each become a blank
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(open()->PostOrCancel(), 0);  // back to an ordinary validation after the unload
}

TEST_F(ValidationTest, AnEarlierReasonIsNotHandedBackWhenNoneIsTaken) {
    IsAllowEntryOfReasonForCancellation = false;
    auto* dialog = open(1);
    // With the setting off, what the box holds is not taken, and the "EARLIER REASON" left by
    // SetUp must not reach the caller either.
    dialog->txtRemarks->setPlainText(QStringLiteral("IGNORED"));
    signIn(dialog, "N0103", "1234");
    EXPECT_EQ(ValidatedUserID, "N0103");
    EXPECT_EQ(ValidationRemarks, "");
}

TEST_F(ValidationTest, ALostConnectionShowsTheErrorAndValidatesNobody) {
    auto* dialog = open();
    // Armed after the dialog has loaded, so that the statement which fails is the one the sign-in
    // sends.
    connection().failStatement(1, db::Error(QStringLiteral("Communication link failure")));
    ui::Script boxes{{"Communication link failure\n\nPlease notify your IT department.", ui::vbInformation,
                      "Notification"}};
    signIn(dialog, "N0103", "1234");
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(ValidatedUserID, "");
    EXPECT_TRUE(isOpen());  // the nurse may try again or give up
}

// Adds two remarks of kind 11, which the picker lists, and one of kind 12, which it must leave
// out. The helpers choose() and leave() build script entries that act inside the modal picker
// while the dialog's button handler is still waiting for it.
class RemarksPickerTest : public ValidationTest {
protected:
    void SetUp() override {
        ValidationTest::SetUp();
        hospital.insert("STATION..tbNurseCMRemarks",
                        {{"RemarkID", "01"}, {"Remarks", "WRONG ITEM ISSUED"}, {"Kind", 11}});
        hospital.insert("STATION..tbNurseCMRemarks",
                        {{"RemarkID", "02"}, {"Remarks", "PATIENT DISCHARGED"}, {"Kind", 11}});
        hospital.insert("STATION..tbNurseCMRemarks",
                        {{"RemarkID", "09"}, {"Remarks", "OTHER KIND"}, {"Kind", 12}});
    }
    // The nurse double-clicks the remark on the grid's row.
    static ui::Script::Entry choose(int row) {
        // The cast relies on the name given here: the entry is meant for the dialog called
        // "frmCMRemarks" and no other.
        return ui::Script::dialog("frmCMRemarks", [row](QDialog& d) {
            auto& picker = static_cast<frmCMRemarks&>(d);
            picker.mshFlexCMRemarks->setRow(row);
            picker.mshFlexCMRemarks_DblClick();
            return 0;
        });
    }
    static ui::Script::Entry leave() {
        return ui::Script::dialog("frmCMRemarks", [](QDialog& d) {
            static_cast<frmCMRemarks&>(d).imgLegend_Click(1);
            return 0;
        });
    }
};

TEST_F(RemarksPickerTest, ListsTheCreditMemoRemarks) {
    auto* picker = ui::forms().get<frmCMRemarks>();
    EXPECT_EQ(picker->lblDoctor->text(), "List of CM Remarks");
    // The heading row and the two remarks of kind 11.
    ASSERT_EQ(picker->mshFlexCMRemarks->Rows(), 3);
    EXPECT_EQ(picker->mshFlexCMRemarks->TextMatrix(1, 1), "01");
    EXPECT_EQ(picker->mshFlexCMRemarks->TextMatrix(2, 2), "PATIENT DISCHARGED");
    EXPECT_EQ(picker->mshFlexCMRemarks->ColWidth(2), 2500);
    EXPECT_TRUE(picker->mshFlexCMRemarks->isEnabled());
}

TEST_F(RemarksPickerTest, ALongRemarkWidensItsColumnAndTheList) {
    // Stored before the picker is fetched, because the grid is filled as the form loads.
    hospital.insert("STATION..tbNurseCMRemarks",
                    {{"RemarkID", "03"}, {"Remarks", "DISCONTINUED BY ATTENDING PHYSICIAN"}, {"Kind", 11}});
    auto* picker = ui::forms().get<frmCMRemarks>();
    picker->show();
    ui::FlexGrid& grid = *picker->mshFlexCMRemarks;
    EXPECT_EQ(CutCells(grid), QStringList());
    // Widening the column is not enough: the visible part of the grid has to grow with it, or the
    // long remark would run out of sight.
    EXPECT_GE(grid.viewport()->width(), grid.columnWidth(1) + grid.columnWidth(2));
}

TEST_F(RemarksPickerTest, WithoutRemarksTheGridIsDisabledAndExitStillCloses) {
    connection().execute("DELETE FROM STATION..tbNurseCMRemarks");
    auto* picker = ui::forms().get<frmCMRemarks>();
    // An empty list still has two rows, the heading and a blank one, so the row count can't tell
    // that there is nothing to choose. The disabled grid does.
    EXPECT_EQ(picker->mshFlexCMRemarks->Rows(), 2);
    EXPECT_FALSE(picker->mshFlexCMRemarks->isEnabled());
    picker->imgLegend_Click(1);
    EXPECT_FALSE(ui::isLoaded<frmCMRemarks>());
}

TEST_F(RemarksPickerTest, ChosenRemarksAreAppendedOnce) {
    auto* dialog = open(1);
    // One entry for each press of the button below, used in this order. The second picks the same
    // remark again, which must add nothing; the third adds another after a comma and a blank.
    ui::Script pickers{choose(1), choose(1), choose(2), leave()};
    dialog->Command1_Click();
    EXPECT_EQ(dialog->txtRemarks->toPlainText(), "WRONG ITEM ISSUED");
    dialog->Command1_Click();
    EXPECT_EQ(dialog->txtRemarks->toPlainText(), "WRONG ITEM ISSUED");
    dialog->Command1_Click();
    EXPECT_EQ(dialog->txtRemarks->toPlainText(), "WRONG ITEM ISSUED, PATIENT DISCHARGED");
    // Emptied so that a choice remembered from the picker's previous showing would be noticed if
    // it came back.
    dialog->txtRemarks->clear();
    dialog->Command1_Click();  // left by Exit: nothing chosen at this showing
    EXPECT_EQ(dialog->txtRemarks->toPlainText(), "");
    EXPECT_TRUE(pickers.allShown());
}

// At the keyboard alone: Tab reaches the "..." button from the reason, Enter
// on it opens the picker, whose remark comes back into the reason; Escape
// leaves the picker, choosing nothing, as it leaves the dialog.
TEST_F(RemarksPickerTest, TheKeysReachThePickerAndEscapeLeavesIt) {
    auto* dialog = open(1);
    // An ASSERT that fails inside a helper only returns from the helper. This wrapper ends the
    // test as well, so no keys go to the wrong widget.
    ASSERT_NO_FATAL_FAILURE(focusOn(dialog->txtRemarks));
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dialog->Command1);
    {
        // In place before Enter is pressed, because the picker opens within that key press and has
        // to be answered there.
        ui::Script picker{choose(2)};
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(picker.allShown());
    }
    EXPECT_EQ(dialog->txtRemarks->toPlainText(), "PATIENT DISCHARGED");
    EXPECT_EQ(QApplication::focusWidget(), dialog->Command1);

    // Loaded directly and not through the button, so Escape can be sent from the test itself
    // instead of from a script.
    auto* picker = ui::forms().get<frmCMRemarks>();
    ASSERT_NO_FATAL_FAILURE(focusOn(picker->mshFlexCMRemarks));
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(ui::isLoaded<frmCMRemarks>());
    EXPECT_TRUE(isOpen()) << "the dialog stays, only the picker is left";
}

// The caller gives the width of the column its reason goes to: the box holds
// no more, and the line breaks' blanks that lengthen a full box are cut there.
TEST_F(ValidationTest, TheReasonHoldsWhatTheCallersColumnHolds) {
    IsAllowEntryOfReasonForCancellation = true;
    auto* dialog = ui::forms().get<frmTransaction_UserValidation>();
    // The second argument is the width of the caller's column, which open() doesn't pass.
    dialog->setPostOrCancel(1, 30);
    EXPECT_EQ(HeldLength(dialog->txtRemarks), 30);
    // 14 + 1 + 20 = 35 characters, of which the box keeps 30: the As, the line break and 15 Bs. On
    // OK the break becomes two blanks, which makes 31, so the last B is cut and 14 remain.
    dialog->txtRemarks->setPlainText(QString(14, QLatin1Char('A')) + QLatin1Char('\n') +
                                     QString(20, QLatin1Char('B')));
    EXPECT_EQ(dialog->txtRemarks->toPlainText().size(), 30);
    signIn(dialog, "N0103", "1234");
    EXPECT_EQ(ValidationRemarks,
              QString(14, QLatin1Char('A')) + QStringLiteral("  ") + QString(14, QLatin1Char('B')));
    EXPECT_FALSE(isOpen());
}
