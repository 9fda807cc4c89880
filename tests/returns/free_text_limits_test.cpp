// The reason of a return holds no more than the columns it is saved to: the
// validation dialog takes what the credit memo's columns hold, and a reason
// whose line breaks lengthen it is cut there, so the stock card's statement
// stores it whole instead of being refused.
#include "returns_fixture.h"

#include "held_length.h"

#include "platform/db/column_widths.h"
#include "platform/inhouse/encryption.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/settings.h"

#include <QLineEdit>
#include <QPlainTextEdit>

class ReturnReasonTest : public ReturnsTest {
protected:
    void SetUp() override {
        ReturnsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The post reads the hospital's settings again before it writes.
        hospital.insert("PATIENT_DATA..tbHospitalInfo",
                        {{"IsAllowSupervisorCodeForCancellationOfCharges", false},
                         {"IsAllowEntryOfReasonForCancellation", true}});
        hospital.insert("STATION..tbNurseUsers", {{"EmployeeID", "N0150"},
                                                  {"LastName", "QUIJANO"},
                                                  {"FirstName", "MICHAEL"},
                                                  {"EnciphCode", Crypt("E", AccessCodeKey, "1234")},
                                                  {"Status", "A"}});
        hospital.insert("STATION..tbNurseUserStations",
                        {{"EmployeeID", "N0150"}, {"StationID", StationCode}});
    }

    RenderedViewer viewer;
};

TEST_F(ReturnReasonTest, ALongReasonIsKeptToItsColumnAndTheStockCardStoresItWhole) {
    open(false);
    pickOn(1, "1001");
    returnQuantity(1, "2");
    int held = 0;
    ui::Script boxes{
        ui::Script::dialog("frmTransaction_UserValidation",
                           [&held](QDialog& dialog) {
                               auto& validation = static_cast<frmTransaction_UserValidation&>(dialog);
                               held = HeldLength(validation.txtRemarks);
                               // A line break is stored as two blanks.
                               validation.txtRemarks->clear();
                               validation.txtRemarks->insertPlainText(QString(300, QLatin1Char('W')) +
                                                                      QLatin1Char('\n') +
                                                                      QString(300, QLatin1Char('X')));
                               validation.txtUserID->setText("N0150");
                               validation.txtAccessCode->setText("1234");
                               validation.cmdOK_Click();
                               return int(QDialog::Accepted);
                           }),
        viewer.entry("frmReportMedicationsheet")};
    window->cmdPrintSave_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(held, db::width::kCancelReturnReason);
    const QString reason =
        QString(300, QLatin1Char('W')) + QStringLiteral("  ") + QString(198, QLatin1Char('X'));
    ASSERT_EQ(reason.size(), 500);
    EXPECT_EQ(ValidationRemarks, "") << "the reason is the post's alone";
    EXPECT_EQ(hospital.value("INVENTORY..tbInvStockCard", "Remarks", "CreditMemoNum = '500'").toString(),
              reason);
    EXPECT_EQ(hospital.value("BILLING..tbBillAdjustInfo", "Remarks", "Refnum = '500'").toString(), reason);
}
