// The bill claim slip list: its load, and printing with and without a validated nurse.
#include "grid_fit.h"
#include "keyboard.h"
#include "menus_fixture.h"

#include "platform/ui/flex_grid.h"
#include "shell/claim_slip/frm_claim_bill_slip.h"
#include "shell/menus/station_report.h"

#include "platform/db/sqlite/procedures.h"

#include <QLabel>
#include <QTest>

// Opens the claim slip list over rows of the test's own and scripts the dialogs that printing
// brings up. Slips have to be added before the list is opened, and the list is unloaded before the
// base fixture is taken down.
class ClaimSlipTest : public MenusTest {
protected:
    // A skip inside SetUp keeps the test's body from running, but GoogleTest still calls TearDown,
    // which therefore has to cope with a list that was never opened.
    void SetUp() override {
        MenusTest::SetUp();
        // The list's source as the poll's procedure answers it, when that one is not registered yet.
        if (!db::ProcedureRegistry::instance().find("STATION", "sp_Nurse_Get_Patient_ClaimSlip"))
            GTEST_SKIP();
    }
    void TearDown() override {
        // Asked first because get() would load the form just to unload it; a test may have closed
        // the list itself or never opened it.
        if (ui::isLoaded<frmClaimBillSLip>()) ui::Unload(ui::forms().get<frmClaimBillSLip>());
        MenusTest::TearDown();
    }

    // The slip is inserted without a status, so it reads as null until it is printed.
    void addSlip() {
        hospital.insert("PATIENT_DATA..tbMaster",
                        {{"HospNum", "H001"}, {"LastName", "DELA CRUZ"}, {"FirstName", "JUAN"}});
        hospital.insert("PATIENT_DATA..tbPatient",
                        {{"IDNum", "A0001"}, {"HospNum", "H001"}, {"RoomID", "301"}, {"StationID", "TLM"}});
        hospital.insert("BILLING..tbBillClaimSlip", {{"IDNum", "A0001"},
                                                     {"HospNum", "H001"},
                                                     {"StationID", "TLM"},
                                                     {"SlipDate", "2024-03-15T08:00:00"}});
    }

    // Getting the form loads it together with its rows, so a slip added after this call is not in
    // the grid. Row 0 is the heading; row 1 is the first slip, or the empty row when there are
    // none.
    frmClaimBillSLip& openList() {
        frmClaimBillSLip* list = ui::forms().get<frmClaimBillSLip>();
        list->mshflexClaimBillSlip->setRow(1);
        return *list;
    }

    // Plays the validation dialog: it leaves the user in the global ValidatedUserID and answers
    // Accepted, or Rejected for an empty user. The name is captured by value because the entry
    // runs after this function has returned.
    static ui::Script::Entry validation(const QString& user) {
        return ui::Script::dialog("frmTransaction_UserValidation", [user](QDialog&) {
            ValidatedUserID = user;
            return int(user.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        });
    }
    // The text is that of the box itself, with the space before the line break, and the answer is
    // the button the script presses.
    static ui::Script::Entry question(int answer) {
        return {"Invalid User Login. \r\nAre you sure you want to print this bill claim slip?",
                ui::vbQuestion + ui::vbYesNo, "Confirmation", answer};
    }
};

// The picture over "Close" is the button as much as its caption is.
TEST_F(ClaimSlipTest, AClickOnClosesPictureClosesTheList) {
    frmClaimBillSLip& list = openList();
    list.show();
    QTest::mouseClick(list.imgOption[0], Qt::LeftButton);
    EXPECT_FALSE(ui::isLoaded<frmClaimBillSLip>());
}

TEST_F(ClaimSlipTest, NoSlipsLeaveOneEmptyDisabledRow) {
    frmClaimBillSLip& list = openList();
    // Two rows are the heading and one empty row; the grid is disabled so that the empty row
    // cannot be chosen for printing.
    EXPECT_EQ(list.mshflexClaimBillSlip->Rows(), 2);
    EXPECT_FALSE(list.mshflexClaimBillSlip->isEnabled());
}

TEST_F(ClaimSlipTest, ValidatedNurseMarksTheSlipAfterItsReportOpened) {
    addSlip();
    frmClaimBillSLip& list = openList();
    ASSERT_TRUE(list.mshflexClaimBillSlip->isEnabled());
    // The entries stand in the order expected: the nurse is validated first, then the report's
    // viewer opens.
    ui::Script boxes{validation("N0202"), viewer("frmReportMedicationsheet")};
    list.mshflexClaimBillSlip_DblClick();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(viewerCaption, "Print Bill Claim Slip");
    EXPECT_TRUE(printed.contains("DELA CRUZ, JUAN")) << printed.toStdString();
    // The nurse stored on the slip is the one who was validated for this print.
    EXPECT_EQ(hospital.value("BILLING..tbBillClaimSlip", "NurseID", "IDNum = 'A0001'").toString(), "N0202");
    EXPECT_EQ(hospital.value("BILLING..tbBillClaimSlip", "status", "IDNum = 'A0001'").toString(), "P");
}

TEST_F(ClaimSlipTest, CancelledValidationAnsweredNoWritesAndPrintsNothing) {
    addSlip();
    frmClaimBillSLip& list = openList();
    // No viewer is scripted after the question, as "No" must end the attempt before a report is
    // opened.
    ui::Script boxes{validation(""), question(ui::vbNo)};
    list.mshflexClaimBillSlip_DblClick();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(hospital.value("BILLING..tbBillClaimSlip", "status", "IDNum = 'A0001'").isNull());
}

TEST_F(ClaimSlipTest, CancelledValidationAnsweredYesAsksForTheNurseAgain) {
    addSlip();
    frmClaimBillSLip& list = openList();
    // "Yes" does not print without a nurse but leads back to the validation. The slip must then
    // carry N0303, the user of the second round, and not the empty one of the first.
    ui::Script boxes{validation(""), question(ui::vbYes), validation("N0303"),
                     viewer("frmReportMedicationsheet")};
    list.mshflexClaimBillSlip_DblClick();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(hospital.value("BILLING..tbBillClaimSlip", "NurseID", "IDNum = 'A0001'").toString(), "N0303");
}

TEST_F(ClaimSlipTest, AReportThatFailsLeavesTheSlipUnprinted) {
    addSlip();
    frmClaimBillSLip& list = openList();
    // The reports are looked for in the scratch folder, where this template is not found. The
    // nurse is validated all the same, so the failure falls between the validation and the marking
    // of the slip, and a status still null shows that marking comes last.
    report::Report::setReportsFolder(scratch.path());
    ui::Script boxes{validation("N0202"),
                     {"The report template " + shell::StationReportPath("Bill_Claim_Slip.rpt") +
                          " was not found\n\nPlease notify your IT department.",
                      ui::vbInformation, "Notification"}};
    list.mshflexClaimBillSlip_DblClick();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(hospital.value("BILLING..tbBillClaimSlip", "status", "IDNum = 'A0001'").isNull());
}

TEST_F(ClaimSlipTest, EveryColumnShowsItsValuesWhole) {
    hospital.insert("PATIENT_DATA..tbMaster", {{"HospNum", "0045142B"},
                                               {"LastName", "MAGBANUA"},
                                               {"FirstName", "MARIA CRISTINA"},
                                               {"MiddleName", "ANDRADA"}});
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "2612154"}, {"HospNum", "0045142B"}, {"StationID", "TLM"}});
    hospital.insert("BILLING..tbBillClaimSlip", {{"IDNum", "2612154"},
                                                 {"HospNum", "0045142B"},
                                                 {"StationID", "TLM"},
                                                 {"SlipDate", "2026-12-12T10:30:00"}});
    // The long name and the eight-character hospital number put the column widths to the test.
    // openList returns a reference to the loaded form, so the grid outlives this statement.
    const ui::FlexGrid& grid = *openList().mshflexClaimBillSlip;
    ASSERT_EQ(grid.Rows(), 2);
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // cells that were cut.
    EXPECT_EQ(CutCells(grid), QStringList());
}

// By the keys alone: the list opens on no chosen slip (Enter prints nothing),
// Down chooses the next slip as a click would and Enter prints it as the
// double-click does; Escape leaves as Close does.
TEST_F(ClaimSlipTest, TheKeysChooseAndPrintASlipAndEscapeCloses) {
    addSlip();
    hospital.insert("PATIENT_DATA..tbMaster",
                    {{"HospNum", "H002"}, {"LastName", "REYES"}, {"FirstName", "ANA"}});
    hospital.insert("PATIENT_DATA..tbPatient",
                    {{"IDNum", "A0002"}, {"HospNum", "H002"}, {"RoomID", "302"}, {"StationID", "TLM"}});
    hospital.insert(
        "BILLING..tbBillClaimSlip",
        {{"IDNum", "A0002"}, {"HospNum", "H002"}, {"StationID", "TLM"}, {"SlipDate", "2024-03-15T09:00:00"}});
    // Does not go through openList, which sets row 1 and would choose a slip before a key was
    // pressed.
    frmClaimBillSLip& list = *ui::forms().get<frmClaimBillSLip>();
    ui::FlexGrid& grid = *list.mshflexClaimBillSlip;
    ASSERT_EQ(grid.Rows(), 3);
    ASSERT_NO_FATAL_FAILURE(focusOn(&grid));
    // Hides the fixture's printed text within this test and counts the slips marked "P" anew at
    // each call.
    const auto printed = [&] { return hospital.count("BILLING..tbBillClaimSlip", "status = 'P'"); };
    {
        ui::Script none;
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(none.shown().empty());
    }
    EXPECT_EQ(printed(), 0);
    const int from = grid.Row();
    pressKey(Qt::Key_Down);
    ASSERT_EQ(grid.Row(), from + 1);
    // The number is read from the chosen row, so the check holds whichever of the two slips the
    // list puts there.
    const QString idNum = grid.TextMatrix(grid.Row(), 1).trimmed();
    {
        ui::Script boxes{validation("N0202"), viewer("frmReportMedicationsheet")};
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(boxes.allShown());
    }
    // Exactly one of the two slips is marked, and the check after it makes sure that it is the
    // chosen one.
    EXPECT_EQ(printed(), 1);
    EXPECT_EQ(hospital.value("BILLING..tbBillClaimSlip", "status", "IDNum = '" + idNum + "'").toString(),
              "P");
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(ui::isLoaded<frmClaimBillSLip>());
}
