/*
 * Drives the supervisor sign-in dialog and checks what it leaves in the globals SupervisorID,
 * ValidationRemarks and ValidatedUserName. Loading the dialog clears the first two. Signing in
 * sends the user ID, the enciphered code and the station to a stored procedure, then looks at the
 * signer's rights. Consent fills all three globals; a refusal leaves SupervisorID empty, so
 * callers can tell the two apart by it. The dialog closes after either answer but stays open when
 * the database call fails.
 */
#include "station_fixture.h"

#include "pickers_test_helpers.h"
#include "platform/inhouse/encryption.h"
#include "platform/ui/units.h"
#include "shared/dialogs/frm_supervisor_access_code.h"
#include "shared/dialogs/transaction_validation.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The logged-in user (N0101) holds no supervisory right, so a consent can
// only come from the person who signs in.
class SupervisorTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"StationCode", "TOLM"}});
        // Rights are one text with bars between the entries. Only N0102's list brings consent in
        // these tests; N0103 can sign in but is refused.
        addUser("N0101", "MACAPAGAL", "|1|2");
        addUser("N0102", "BERNARDO", "|1|29");
        addUser("N0103", "QUIJANO", "|1|2|3");
        // Leftovers from an earlier validation. They make a cleared global differ from one the
        // dialog never touched.
        SupervisorID = QStringLiteral("EARLIER");
        ValidationRemarks = QStringLiteral("EARLIER REASON");
        ValidatedUserName = QStringLiteral("EARLIER NAME");
    }
    void TearDown() override {
        ui::UnloadAllForms();
        StationTest::TearDown();
    }
    // A user needs all three rows: the account, the link to station TLM, and the rights. The
    // access code is stored enciphered and is the same for each user, so only the ID decides who
    // signs in.
    void addUser(const char* id, const char* last, const char* rights) {
        hospital.insert("STATION..tbNurseUsers", {{"EmployeeID", id},
                                                  {"LastName", last},
                                                  {"FirstName", "ANA"},
                                                  {"MiddleName", "CRUZ"},
                                                  {"EnciphCode", Crypt("E", AccessCodeKey, "1234")},
                                                  {"Status", "A"}});
        hospital.insert("STATION..tbNurseUserStations", {{"EmployeeID", id}, {"StationID", "TLM"}});
        hospital.insert("STATION..tbNurseUserRights", {{"EmployeeID", id}, {"EmployeeRights", rights}});
    }
    // Loads the dialog if necessary, which clears two of the globals. To ask whether it is still
    // there, use isOpen instead, which loads nothing.
    frmSupervisorAccessCode* open() { return ui::forms().get<frmSupervisorAccessCode>(); }
    // Puts the texts in directly, without key events, then presses option 0, which validates.
    // Option 1 closes.
    void signIn(const QString& userID, const QString& code) {
        auto* dialog = open();
        dialog->txtUserID->setText(userID);
        dialog->txtAccessCode->setText(code);
        dialog->cmdOption_Click(0);
    }
    static bool isOpen() { return ui::isLoaded<frmSupervisorAccessCode>(); }
};

TEST_F(SupervisorTest, LoadingClearsTheSupervisorAndTheRemarks) {
    auto* dialog = open();
    EXPECT_EQ(SupervisorID, "");
    EXPECT_EQ(ValidationRemarks, "");
    // The expected size is given in twips and converted, as the form's measures are, so it holds
    // at other screen resolutions.
    EXPECT_EQ(dialog->size(), QSize(ui::twipsToPixels(4500), ui::twipsToPixels(2940)));
    EXPECT_EQ(dialog->txtAccessCode->echoMode(), QLineEdit::Password);
}

TEST_F(SupervisorTest, ASignerWithTheSupervisoryRightConsentsWithTheStationID) {
    open();
    // Cleared after the dialog is open, so the first entry is the sign-in call.
    connection().clearStatementLog();
    // The spaces around both texts must be gone from the statement and from SupervisorID.
    signIn(" N0102 ", " 1234 ");
    ASSERT_FALSE(sent().isEmpty());
    EXPECT_EQ(sent().front(), QStringLiteral("STATION..sp_Check_User_Department_Access 'N0102','%1','TLM'")
                                  .arg(Crypt("E", AccessCodeKey, "1234")));
    EXPECT_EQ(SupervisorID, "N0102");
    // The trailing space is part of the stored remark.
    EXPECT_EQ(ValidationRemarks, "Allowed ");
    EXPECT_EQ(ValidatedUserName, "BERNARDO, ANA CRUZ");
    EXPECT_FALSE(isOpen());
}

TEST_F(SupervisorTest, TheSignersRightCountsNotTheLoggedInUsers) {
    ui::Script boxes{{"Sorry, you don't have supervisory rights.", ui::vbInformation, "Notification"}};
    // The code is right and the station matches, so the sign-in itself succeeds. The refusal comes
    // from the rights check after it, when the name is already stored.
    signIn("N0103", "1234");
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(SupervisorID, "");
    EXPECT_EQ(ValidationRemarks, "");
    EXPECT_EQ(ValidatedUserName, "QUIJANO, ANA CRUZ");  // the name stays although refused
    EXPECT_FALSE(isOpen());
}

TEST_F(SupervisorTest, AWrongCodeIsRefusedForTheStation) {
    ui::Script boxes{{"Unauthorized user for this department(TLM-Zerith Pelmar -  VORNHALL)",
                      ui::vbInformation, "Notification"}};
    signIn("N0102", "9999");
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(SupervisorID, "");
    // Unlike a refusal for lack of rights, a failed sign-in empties the name: EARLIER NAME is gone
    // and no new one takes its place.
    EXPECT_EQ(ValidatedUserName, "");
    EXPECT_FALSE(isOpen());
}

TEST_F(SupervisorTest, CloseAndEscapeLeaveNoSupervisorAndKeepTheValidatedName) {
    // Closing without a sign-in leaves ValidatedUserName alone, so the name from the earlier
    // validation is still there.
    open()->cmdOption_Click(1);
    EXPECT_EQ(SupervisorID, "");
    EXPECT_EQ(ValidationRemarks, "");
    EXPECT_EQ(ValidatedUserName, "EARLIER NAME");
    EXPECT_FALSE(isOpen());

    // The first dialog is unloaded, so this loads a new one for the Escape key.
    auto* dialog = open();
    dialog->show();
    QTest::keyClick(dialog->txtAccessCode, Qt::Key_Escape);
    EXPECT_EQ(SupervisorID, "");
    EXPECT_FALSE(isOpen());
}

TEST_F(SupervisorTest, EnterMovesOnFromTheUserIDAndValidatesFromTheCode) {
    auto* dialog = open();
    dialog->show();
    dialog->activateWindow();
    dialog->txtUserID->setFocus();
    // Typed key by key, because the apostrophe is dropped during typing: N01'02 arrives as N0102.
    QTest::keyClicks(dialog->txtUserID, "N01'02");
    EXPECT_EQ(dialog->txtUserID->text(), "N0102");
    QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->txtAccessCode);
    QTest::keyClicks(dialog->txtAccessCode, "1234");
    // Enter in the code box validates by itself, without a click on the button.
    QTest::keyClick(dialog->txtAccessCode, Qt::Key_Return);
    EXPECT_EQ(SupervisorID, "N0102");
}

TEST_F(SupervisorTest, ALostConnectionShowsTheStandardErrorAndKeepsTheDialog) {
    // The procedure call now fails with a database error, which is not a refusal: the standard
    // error appears and the dialog stays for another try.
    connection().execute("DROP TABLE STATION..tbNurseUsers");
    const QString call = QStringLiteral("STATION..sp_Check_User_Department_Access 'N0102','%1','TLM'")
                             .arg(Crypt("E", AccessCodeKey, "1234"));
    ui::Script boxes{standardErrorOf(connection(), call)};
    signIn("N0102", "1234");
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(SupervisorID, "");
    EXPECT_TRUE(isOpen());
}
