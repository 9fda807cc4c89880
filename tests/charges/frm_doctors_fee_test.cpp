// The doctor's-fee picker: the active fees in order, the pick by Enter or
// double-click, the way out of an emptied list.
#include "charges_fixture.h"

#include "charges/frm_doctors_fee.h"
#include "platform/ui/flex_grid.h"

#include <QLabel>

// The rows are chosen so that each filter has something to drop. D01 has three fees to show and
// one active fee of 0; D02 has an inactive fee of 900 and an active one of 0, so its list comes
// out empty.
class DoctorsFeeTest : public ChargesTest {
protected:
    void SetUp() override {
        ChargesTest::SetUp();
        fee("D01", "A", "ROUND", 1500.5, 1);
        fee("D01", "B", "ADMISSION", 2000, 1);
        fee("D01", "C", "CONSULTATION", 800, 1);
        fee("D01", "D", "OLD FEE", 0, 1);
        fee("D02", "A", "INACTIVE", 900, 0);
        fee("D02", "B", "FREE", 0, 1);
        // The code and name are static and are read while the form loads, so they must be set
        // before the first get(). The blanks around D01 must be gone by the time the query is
        // built.
        frmDoctorsFee::DoctorCode = QStringLiteral(" D01 ");
        frmDoctorsFee::DoctorName = QStringLiteral("REYES, ANA");
    }
    void TearDown() override {
        if (ui::isLoaded<frmDoctorsFee>()) ui::Unload(ui::forms().get<frmDoctorsFee>());
        ChargesTest::TearDown();
    }
    void fee(const char* doctor, const char* roomClass, const char* description, double amount, int status) {
        hospital.insert("BUILD_FILE..tbCoDoctorBill", {{"DoctorID", doctor},
                                                       {"RoomClassID", roomClass},
                                                       {"Description", description},
                                                       {"Amount", amount},
                                                       {"Status", status}});
    }
};

// SearchRecord lets an opener ask whether there is anything to pick before it opens the dialog. It
// fetches a constant from at most one row and loads no form.
TEST_F(DoctorsFeeTest, SearchRecordFindsOnlyActiveFeesOfTheTrimmedCode) {
    connection().clearStatementLog();
    EXPECT_TRUE(frmDoctorsFee::SearchRecord());
    EXPECT_EQ(
        connection().statementLog().last(),
        "Select TOP 1 1 from BUILD_FILE..tbCoDoctorBill Where DoctorID ='D01' and Status = 1 and Amount >0");
    frmDoctorsFee::DoctorCode = QStringLiteral("D02");
    EXPECT_FALSE(frmDoctorsFee::SearchRecord());
    EXPECT_FALSE(ui::isLoaded<frmDoctorsFee>());
}

TEST_F(DoctorsFeeTest, TheListHoldsTheActiveFeesByDescription) {
    connection().clearStatementLog();
    frmDoctorsFee& dialog = *ui::forms().get<frmDoctorsFee>();
    EXPECT_EQ(
        connection().statementLog().last(),
        "Select Description,Amount from BUILD_FILE..tbCoDoctorBill Where DoctorID ='D01' and Status = 1 "
        "and Amount >0 Order By Description");
    EXPECT_EQ(dialog.lblDoctor->text(), "List of Professional Fees of REYES, ANA");
    ui::FlexGrid& grid = *dialog.mshFlexDoctorsFee;
    // Row 0 is the heading, so three fees make four rows. They were inserted with ROUND first, so
    // the order seen below comes from the query.
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(1, 1), "ADMISSION");
    EXPECT_EQ(grid.TextMatrix(2, 1), "CONSULTATION");
    EXPECT_EQ(grid.TextMatrix(3, 1), "ROUND");
    EXPECT_EQ(grid.ColWidth(0), 0);
    EXPECT_TRUE(grid.isEnabled());
}

TEST_F(DoctorsFeeTest, EnterAndDoubleClickPickTheCurrentRowsAmount) {
    for (bool byEnter : {true, false}) {
        frmDoctorsFee& dialog = *ui::forms().get<frmDoctorsFee>();
        // Row 3 is ROUND at 1500.5 and row 2 is CONSULTATION at 800. The two ways of picking use
        // different rows, so the second cannot pass on the amount left by the first.
        dialog.mshFlexDoctorsFee->setRow(byEnter ? 3 : 2);
        if (byEnter)
            dialog.mshFlexDoctorsFee_KeyPress(13);
        else
            dialog.mshFlexDoctorsFee_DblClick();
        EXPECT_FALSE(ui::isLoaded<frmDoctorsFee>());
        EXPECT_TRUE(frmDoctorsFee::FeePicked);
        EXPECT_EQ(frmDoctorsFee::SelectedDoctorFeeText(), byEnter ? "1500.5" : "800");
        // The picked dialog is deleted here, before the next round loads its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DoctorsFeeTest, AnEmptiedListIsLeftWithEscapeAndKeepsTheLastPick) {
    // The 700 stands for an earlier pick. The static amount outlives the dialog and is not cleared
    // when nothing is picked, so an opener has to look at FeePicked before it uses the amount.
    frmDoctorsFee::SelectedDoctorFee = db::Decimal(700);
    frmDoctorsFee::DoctorCode = QStringLiteral("D02");
    frmDoctorsFee& dialog = *ui::forms().get<frmDoctorsFee>();
    EXPECT_FALSE(dialog.mshFlexDoctorsFee->isEnabled());
    // Enter on the empty list must neither pick nor close; reject(), which is what Escape calls in
    // a QDialog, is the way out.
    dialog.mshFlexDoctorsFee_KeyPress(13);
    EXPECT_TRUE(ui::isLoaded<frmDoctorsFee>());
    dialog.reject();
    EXPECT_FALSE(ui::isLoaded<frmDoctorsFee>());
    EXPECT_FALSE(frmDoctorsFee::FeePicked);
    EXPECT_EQ(frmDoctorsFee::SelectedDoctorFee, db::Decimal(700));
}
