/*
 * Checks how a user's rights are read, shown and saved. Rights are stored as one text of numbers,
 * each led by a bar, such as "|1|13". The screen searches the station's employees, ticks the
 * chosen one's rights in a list and writes the ticked numbers back through a stored procedure.
 * Most tests follow that order of search, choose and save, since the list and Save stay disabled
 * until an employee is chosen. They then compare the stored text, or ask Check_UserRight, which
 * reads the same row.
 */
#include "grid_fit.h"
#include "screen_fit.h"
#include "station_fixture.h"

#include "pickers_test_helpers.h"

#include "platform/db/sqlite/sqlite_backend.h"
#include "platform/ui/flex_grid.h"
#include "replaced_procedure.h"
#include "shared/dialogs/frm_user_rights.h"
#include "shared/user_rights.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// What stands before the first bar is not a right: "1|13" holds 13 but not 1. Elements are
// compared whole and as text, so "|1|13" doesn't hold 3 and "|01|11" doesn't hold 1. Blanks round
// an element don't count, and a closing bar does no harm.
TEST(RightsText, MatchesWholeElementsAfterTheFirstBar) {
    struct Case {
        const char* text;
        const char* right;
        bool holds;
    } cases[] = {
        {"|1|13", "1", true},    {"|1|13", "3", false},  {"|1|13", "13", true}, {"1|13", "1", false},
        {"1|13", "13", true},    {"|", "1", false},      {"", "1", false},      {"|01|11", "1", false},
        {"| 1 |13", " 1", true}, {"|1|2|3|", "3", true}, {"|29", "29", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RightsTextHolds(c.text, c.right), c.holds) << c.text << " " << c.right;
}

// Stores a station, four active rights, one retired right and three employees. N0101 is the
// logged-in user, whose rights apply when a check names no employee and whose ID is sent along
// with a save.
class UserRightsTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"StationCode", "TOLM"}});
        // 1 and 3 are both part of the text "13", so a search for a mere substring would tick or
        // grant too much and fail the tests below.
        const std::pair<const char*, const char*> settings[] = {{"1", "Request Exams"},
                                                                {"3", "Post Charges"},
                                                                {"13", "Receivable Entry"},
                                                                {"29", "Supervisory Rights"}};
        for (const auto& [id, description] : settings)
            hospital.insert("STATION..tbNurseUserSettings",
                            {{"ItemID", id}, {"Description", description}, {"Status", "A"}});
        // Status "I" keeps this one out of the list, which must show four rights and not five.
        hospital.insert("STATION..tbNurseUserSettings",
                        {{"ItemID", "7"}, {"Description", "Retired"}, {"Status", "I"}});
        addEmployee("N0101", "MACAPAGAL", "|1|29");
        addEmployee("N0103", "QUIJANO", "|1|13");
        addEmployee("N0104", "QUIMPO", "|3");
    }
    void TearDown() override {
        ui::UnloadAllForms();
        StationTest::TearDown();
    }
    // An employee needs all three rows: the user, the link to the station that the search goes by,
    // and the rights text.
    void addEmployee(const char* id, const char* last, const char* rights) {
        hospital.insert("STATION..tbNurseUsers", {{"EmployeeID", id},
                                                  {"LastName", last},
                                                  {"FirstName", "ANA"},
                                                  {"Position", "STAFF NURSE"},
                                                  {"Status", "A"}});
        hospital.insert("STATION..tbNurseUserStations", {{"EmployeeID", id}, {"StationID", "TLM"}});
        hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", id}, {"EmployeeRights", rights}});
    }
    // Reads the table itself, so a save is checked without relying on the screen or on
    // Check_UserRight.
    QString storedRights(const char* id) {
        return hospital
            .value("STATION..tbNurseUserRights", "EmployeeRights",
                   QStringLiteral("EmployeeID = '%1'").arg(id))
            .toString();
    }
    // An item's text ends with its number after a long run of blanks. The last two characters are
    // therefore "13" or " 1", and trimming gives the number. This holds for numbers of up to two
    // digits.
    QStringList ticked(frmUserRights* w) {
        QStringList numbers;
        for (int i = 0; i < w->lstRights->count(); ++i)
            if (w->lstRights->item(i)->checkState() == Qt::Checked)
                numbers << w->lstRights->item(i)->text().right(2).trimmed();
        return numbers;
    }
    // Searches the code and chooses the one employee found.
    void choose(frmUserRights* w, const QString& employeeID) {
        w->txtEmployeeID->setText(employeeID);
        w->cmdSearch_Click();
        // Row 1 is the first below the heading. The double-click acts on the grid's current row,
        // so the employee wanted has to be the one listed there.
        ASSERT_EQ(w->grdUsers->TextMatrix(1, 1), employeeID);
        w->grdUsers_DblClick();
    }
};

TEST_F(UserRightsTest, CheckReadsTheLoggedInUserWhenNoEmployeeIsGiven) {
    EXPECT_TRUE(Check_UserRight("29"));
    // An employee ID of blanks counts as none given, so the logged-in user is checked; blanks
    // round a real ID are trimmed.
    EXPECT_TRUE(Check_UserRight("29", "   "));
    EXPECT_FALSE(Check_UserRight("29", "N0103"));
    EXPECT_TRUE(Check_UserRight("13", " N0103 "));
    EXPECT_FALSE(Check_UserRight("1", "N9999"));  // no row
}

TEST_F(UserRightsTest, CheckPassesAFailingQueryToTheCaller) {
    connection().execute("DROP TABLE STATION..tbNurseUserRights");
    // An employee without a row simply has no right, but a query that fails must not be taken for
    // "no right": the error reaches the caller.
    EXPECT_ANY_THROW(Check_UserRight("1"));
}

TEST_F(UserRightsTest, OpensWithTheActiveRightsUntickedAndNothingToSave) {
    auto* w = ui::forms().get<frmUserRights>();
    ASSERT_EQ(w->lstRights->count(), 4);
    const QString first = w->lstRights->item(0)->text();
    // The 120 blanks separate the description from the number, which the item carries in its own
    // text.
    EXPECT_EQ(first, "Request Exams" + QString(120, ' ') + "1");
    EXPECT_TRUE(ticked(w).isEmpty());
    EXPECT_FALSE(w->fraUserRights->isEnabled());
    EXPECT_FALSE(w->cmdSave->isEnabled());
    // The window has not been shown here, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the frame would appear along with it.
    EXPECT_FALSE(w->fmeUsers->isVisibleTo(w));
}

TEST_F(UserRightsTest, SearchFillsTheUsersGridWithTheStationsEmployees) {
    auto* w = ui::forms().get<frmUserRights>();
    w->txtEmployeeID->setText("QUI");
    connection().clearStatementLog();
    w->cmdSearch_Click();
    // value(0) gives an empty text when nothing was sent, so the test fails here instead of
    // reading past the end of the list.
    EXPECT_EQ(sent().value(0), "STATION..spNurse_SearchNurseUsers 'TLM','QUI'");
    EXPECT_TRUE(w->fmeUsers->isVisibleTo(w));
    EXPECT_TRUE(w->grdUsers->isEnabled());
    EXPECT_EQ(w->grdUsers->FormatString(), " | Employee Code | Employee Name | Position ");
    EXPECT_EQ(w->grdUsers->TextMatrix(0, 2), " Employee Name ");
    EXPECT_EQ(w->grdUsers->ColWidth(2), 3000);
    // "QUI" begins both QUIJANO and QUIMPO, so two rows come back and MACAPAGAL doesn't.
    EXPECT_EQ(w->grdUsers->TextMatrix(1, 1), "N0103");
    EXPECT_EQ(w->grdUsers->TextMatrix(2, 1), "N0104");
}

TEST_F(UserRightsTest, UsersGridShowsItsHeadingsAndLongestPositionWhole) {
    hospital.connection().execute(
        "UPDATE STATION..tbNurseUsers SET Position = 'NURSING SUPERVISOR' WHERE EmployeeID = 'N0101'");
    auto* w = ui::forms().get<frmUserRights>();
    // With the search box left empty the station's employees are listed without a filter, N0101
    // first.
    w->cmdSearch_Click();
    ASSERT_EQ(w->grdUsers->TextMatrix(1, 1), "N0101");
    EXPECT_EQ(CutCells(*w->grdUsers), QStringList());
}

TEST_F(UserRightsTest, ASearchThatFindsNoOneShowsTheGridDisabled) {
    auto* w = ui::forms().get<frmUserRights>();
    w->txtEmployeeID->setText("ZZZ");
    w->cmdSearch_Click();
    EXPECT_TRUE(w->fmeUsers->isVisibleTo(w));
    // The frame still appears, so the nurse sees that the search ran, but nothing in it can be
    // chosen.
    EXPECT_FALSE(w->fmeUsers->isEnabled());
    EXPECT_FALSE(w->grdUsers->isEnabled());
}

TEST_F(UserRightsTest, ChoosingAnEmployeeTicksOnlyThatEmployeesRights) {
    auto* w = ui::forms().get<frmUserRights>();
    choose(w, "N0103");
    EXPECT_EQ(w->txtEmployee->text(), w->grdUsers->TextMatrix(1, 2));
    EXPECT_EQ(ticked(w), (QStringList{"1", "13"}));
    EXPECT_TRUE(w->fraUserRights->isEnabled());
    EXPECT_TRUE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->fmeUsers->isVisibleTo(w));

    // A second employee in the same visit starts from an unticked list.
    choose(w, "N0104");
    EXPECT_EQ(ticked(w), (QStringList{"3"}));
    {
        ui::Script boxes{{"User rights updated", ui::vbInformation, "Notification"}};
        // Saving without a change must write the same text back. It also shows that the ticks of
        // N0103, chosen before, did not slip into the rights of N0104.
        w->cmdSave_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(storedRights("N0104"), "|3");
    EXPECT_FALSE(ui::isLoaded<frmUserRights>());
}

TEST_F(UserRightsTest, SaveWritesTheTickedRightsAndWhoSavedThem) {
    auto* w = ui::forms().get<frmUserRights>();
    choose(w, "N0104");
    w->lstRights->item(0)->setCheckState(Qt::Checked);
    // Items 0 and 2 are the rights 1 and 13, and 3 is ticked already. The text is put together in
    // the order of the list and not of the ticking, which gives "|1|3|13".
    w->lstRights->item(2)->setCheckState(Qt::Checked);
    connection().clearStatementLog();
    ui::Script boxes{{"User rights updated", ui::vbInformation, "Notification"}};
    w->cmdSave_Click();
    EXPECT_EQ(sent().value(0), "STATION..spNurse_SaveUserRights 'N0104','|1|3|13','N0101'");
    EXPECT_EQ(storedRights("N0104"), "|1|3|13");
    EXPECT_TRUE(Check_UserRight("13", "N0104"));
}

TEST_F(UserRightsTest, SavingNothingTickedTakesEveryRightAway) {
    auto* w = ui::forms().get<frmUserRights>();
    choose(w, "N0103");
    w->chkSelectAll->setChecked(true);
    // In Qt, setChecked() emits no clicked signal, so the handler is called by hand after each
    // change.
    w->chkSelectAll_Click();
    EXPECT_EQ(ticked(w).size(), 4);
    w->chkSelectAll->setChecked(false);
    w->chkSelectAll_Click();
    EXPECT_TRUE(ticked(w).isEmpty());
    ui::Script boxes{{"User rights updated", ui::vbInformation, "Notification"}};
    w->cmdSave_Click();
    // No ticks give an empty text, without even a lone bar.
    EXPECT_EQ(storedRights("N0103"), "");
    EXPECT_FALSE(Check_UserRight("1", "N0103"));
}

TEST_F(UserRightsTest, EnterSearchesAndDownMovesIntoTheGrid) {
    auto* w = ui::forms().get<frmUserRights>();
    w->show();
    w->activateWindow();
    w->txtEmployeeID->setFocus();
    QTest::keyClicks(w->txtEmployeeID, "QU'I");
    EXPECT_EQ(w->txtEmployeeID->text(), "QUI");
    QTest::keyClick(w->txtEmployeeID, Qt::Key_Return);
    EXPECT_EQ(w->grdUsers->TextMatrix(1, 1), "N0103");
    // Puts the focus back in the search box, so that Down is tested from there wherever the search
    // left it.
    w->txtEmployeeID->setFocus();
    QTest::keyClick(w->txtEmployeeID, Qt::Key_Down);
    EXPECT_EQ(w->focusWidget(), w->grdUsers);
    // Enter in the grid chooses the current row, as a double-click does, and the employee's full
    // code replaces the "QUI" typed.
    QTest::keyClick(w->grdUsers, Qt::Key_Return);
    EXPECT_EQ(w->txtEmployeeID->text(), "N0103");
}

TEST_F(UserRightsTest, AFailedSaveShowsTheStandardErrorAndKeepsTheScreen) {
    auto* w = ui::forms().get<frmUserRights>();
    choose(w, "N0103");
    // Dropped only after the employee is chosen, because choosing reads this table; the save is
    // then the step that fails.
    connection().execute("DROP TABLE STATION..tbNurseUserRights");
    ui::Script boxes{standardErrorOf(connection(), "STATION..spNurse_SaveUserRights 'N0103','','N0101'")};
    w->cmdSave_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(ui::isLoaded<frmUserRights>());
}

// The hospital's procedure commits the transaction it was called in (its
// last line "IF @@TRANCOUNT > 0 COMMIT"): the server refuses it as it
// returns, with the rights already stored. The nurse is told which procedure
// did it and to look before saving again, never that nothing was written.
TEST_F(UserRightsTest, ASaveWhoseProcedureCommitsItsTransactionItselfNamesItAndIsNotToldAsNothingWritten) {
    // A copy of the registered procedure, so the changes below leave the registry's own entry
    // alone until the replacement is installed.
    db::Procedure committing = *db::ProcedureRegistry::instance().find(
        QStringLiteral("STATION"), QStringLiteral("spNurse_SaveUserRights"));
    // The capture copies the old body before the new one is assigned, so the wrapper calls the
    // real save and not itself.
    committing.body = [save = committing.body, this](db::ProcContext& context) {
        db::ResultSet result = save(context);
        // Sent straight to the backend, past the connection, which still believes its transaction
        // is open when the procedure returns. The cast throws if the tests run on a backend other
        // than SQLite.
        dynamic_cast<db::SqliteBackend&>(connection().backend()).executeNative(QStringLiteral("COMMIT"));
        return result;
    };
    // A named object, so that the replacement is still there when Save is clicked below.
    const ReplacedProcedure installed(std::move(committing));
    auto* w = ui::forms().get<frmUserRights>();
    choose(w, "N0104");
    w->lstRights->item(2)->setCheckState(Qt::Checked);
    ui::Script boxes{
        {"The hospital's procedure STATION..spNurse_SaveUserRights ended this action's transaction "
         "itself, so what of it was stored cannot be told here. Please look at what was stored "
         "before you save again.\n\nPlease notify your IT department.",
         ui::vbInformation, "Notification"}};
    w->cmdSave_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(ui::isLoaded<frmUserRights>());
    // The connection must notice that its transaction is gone, or later statements would wait for
    // a commit that can't come.
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(storedRights("N0104"), "|3|13");    // stored, as the server would keep it
    EXPECT_TRUE(Check_UserRight("13", "N0104"));  // the connection reads on
}

// A search shows the users under the search box without making the window
// taller: Save and Close stay on the nurse's screen, where they were.
TEST_F(UserRightsTest, ASearchKeepsSaveAndCloseOnTheScreen) {
    auto* w = ui::forms().get<frmUserRights>();
    ShowCentredOnNurseScreen(*w);
    // Measured before the search, so the check below compares the button with its own earlier
    // place and not with a fixed number.
    const int closeBottom = BottomOnScreen(*w->cmdClose);
    // "N01" begins the codes of the three employees, so the grid is filled when the positions are
    // measured.
    QTest::keyClicks(w->txtEmployeeID, "N01");
    QTest::keyClick(w->txtEmployeeID, Qt::Key_Return);
    ASSERT_TRUE(w->fmeUsers->isVisible());
    EXPECT_EQ(BottomOnScreen(*w->cmdClose), closeBottom);
    // The casts give both buttons one common type, which the braced list needs.
    for (const QWidget* button : {static_cast<QWidget*>(w->cmdSave), static_cast<QWidget*>(w->cmdClose)})
        EXPECT_LE(BottomOnScreen(*button), kNurseScreenHeight);
    EXPECT_LE(w->frameGeometry().right(), kNurseScreenWidth);
}
