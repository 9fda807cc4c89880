// The nurse picker: the station's users found by the typed code, a pick by
// double-click, and nothing picked on Close.
#include "../shared/station_fixture.h"

#include "medication/frm_user.h"
#include "platform/ui/flex_grid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

class NursePickerTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        hospital.insert("BUILD_FILE..tbCoStation", {{"StationID", "TLM"}, {"StationCode", "TOLM"}});
        for (const auto& [id, last] : {std::pair{"N0103", "QUIJANO"}, std::pair{"N0104", "QUIMPO"}}) {
            hospital.insert("STATION..tbNurseUsers", {{"EmployeeID", id},
                                                      {"LastName", last},
                                                      {"FirstName", "ANA"},
                                                      {"Position", "STAFF NURSE"},
                                                      {"Status", "A"}});
            hospital.insert("STATION..tbNurseUserStations", {{"EmployeeID", id}, {"StationID", "TLM"}});
        }
    }
    void TearDown() override {
        ui::UnloadAllForms();
        StationTest::TearDown();
    }
    frmUser& picker() { return *ui::forms().get<frmUser>(); }
};

TEST_F(NursePickerTest, ADoubleClickPicksTheUserAndCloseLeavesNothingPicked) {
    frmUser& users = picker();
    EXPECT_TRUE(users.windowTitle().isEmpty());
    users.txtEmployeeID->setText("N0104");
    users.cmdSearch_Click();
    ASSERT_EQ(users.grdUsers->Rows(), 2);
    EXPECT_EQ(users.grdUsers->TextMatrix(0, 1), " Employee Code ");
    EXPECT_TRUE(users.grdUsers->isEnabled());
    users.grdUsers->setRow(1);
    users.grdUsers_DblClick();
    EXPECT_EQ(SelectedNurseCode, "N0104");
    EXPECT_EQ(SelectedNurseName, "QUIMPO, ANA ");
    EXPECT_FALSE(ui::isLoaded<frmUser>());

    frmUser& again = picker();
    EXPECT_TRUE(SelectedNurseCode.isEmpty()) << "each opening starts with no pick";
    EXPECT_TRUE(again.txtEmployeeID->text().isEmpty());
    again.cmdClose_Click();
    EXPECT_TRUE(SelectedNurseCode.isEmpty());
    EXPECT_TRUE(SelectedNurseName.isEmpty());
}

TEST_F(NursePickerTest, ASearchThatFindsNobodyDisablesTheGridAndPicksNothing) {
    frmUser& users = picker();
    users.txtEmployeeID->setText(" N0103");
    connection().clearStatementLog();
    users.cmdSearch_Click();
    EXPECT_EQ(connection().statementLog().value(0), "STATION..spNurse_SearchNurseUsers 'TLM',' N0103'")
        << "the code goes as typed";
    EXPECT_FALSE(users.grdUsers->isEnabled());
    users.grdUsers_DblClick();
    EXPECT_TRUE(SelectedNurseCode.isEmpty());
    EXPECT_TRUE(ui::isLoaded<frmUser>());
}

TEST_F(NursePickerTest, AnApostropheTypedNeverReachesTheQuery) {
    frmUser& users = picker();
    users.show();
    QTest::keyClicks(users.txtEmployeeID, "N0'103");
    EXPECT_EQ(users.txtEmployeeID->text(), "N0103");
    connection().clearStatementLog();
    QTest::keyClick(users.txtEmployeeID, Qt::Key_Return);
    EXPECT_EQ(connection().statementLog().value(0), "STATION..spNurse_SearchNurseUsers 'TLM','N0103'");
    EXPECT_EQ(users.grdUsers->TextMatrix(1, 1), "N0103");
}
