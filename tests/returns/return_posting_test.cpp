// The post of returned items under one credit memo, its printout, and the
// posted and pending lists that show it afterwards.
#include "pending_request_choice.h"
#include "returns_fixture.h"

#include "platform/db/error.h"
#include "returns/frm_list_posted.h"
#include "returns/frm_pending_returned_items.h"
#include "shared/settings.h"
#include "unreadable_settings.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

// Fixture for posting. A post here asks for the user validation and then opens the report viewer,
// so a test scripts those two boxes in that order and reads the database and the captured printout
// afterwards.
class ReturnPostingTest : public ReturnsTest {
protected:
    void SetUp() override {
        ReturnsTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the rest would go on with a half-built hospital.
        ASSERT_FALSE(HasFatalFailure());
        // With this flag on, a supervisor dialog would join the boxes of a post, and the scripts
        // below do not expect one. A test that loads the parameters again replaces the value set
        // here.
        IsAllowSupervisorCodeForCancellationOfCharges = false;
    }
    // Two paracetamol tablets back from line 1.
    void enterMedicine() {
        // Slip PS0001 issued six tablets at 5.00 each, so this line credits 2 x 5 = 10 and leaves
        // four that can still be returned.
        open(false);
        pickOn(1, "1001");
        returnQuantity(1, "2");
    }
    // Counts stock card rows under whatever memo number, so a row a test seeds with a
    // CreditMemoNum of its own is counted too.
    qint64 returnedRows() { return hospital.count("INVENTORY..tbInvStockCard", "CreditMemoNum IS NOT NULL"); }
    // Each table a post writes, read whole around the connection's fault seam.
    std::vector<std::pair<QString, db::Rows>> tablesOfThePost();

    // A member rather than a local of the script's block, so the caption and the printed text can
    // still be read once the script has gone.
    RenderedViewer viewer;
};

TEST_F(ReturnPostingTest, AMedicinePostsUnderOneCreditMemoAndItsMemoShowsTheLine) {
    enterMedicine();
    // Cleared after the entry, so the statements found below come from the post and not from
    // opening the window or picking the item.
    connection().clearStatementLog();
    {
        ui::Script boxes{validatedAs("N0101", "WRONG ITEM"), viewer.entry("frmReportMedicationsheet")};
        window->cmdPrintSave_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    const QStringList& log = connection().statementLog();
    // The list is searched for a whole equal string, so the doubled spaces and the closing
    // semicolon are part of what is checked.
    EXPECT_TRUE(
        log.contains(" Update STATION..tbNurseLogBook  Set StationID = 'TLM'  Where IDNum = 'A0001'  and "
                     "RevenueID = 'PC' and ItemID = '1001'  and ReferenceNum = 'PS0001';"));
    // The three numbers are the quantity issued, the quantity returned and the amount: 6, 2 and 2
    // x 5 = 10.
    EXPECT_TRUE(
        log.contains("STATION..sp_Nurse_Save_CreditMemo_CommunicationFile 'H0001','A0001','PC','1001',6,2,"
                     "10,'PS0001','500','','N0101','TLM','WRONG ITEM'"));
    EXPECT_TRUE(
        log.contains("STATION..sp_Nurse_Append_tbBillAdjustInfo 'A0001','PC','1001',10,'',2,'500',"
                     "'WRONG ITEM'"));
    EXPECT_TRUE(
        log.contains("Update INVENTORY..tbInvStockcard  Set Remarks = 'WRONG ITEM'  Where CreditMemoNum = "
                     "'500';"));
    // Signs differ between the tables. The stock card and the daily bill carry the return as
    // negatives, -2 and -10, while the adjustment call above passes 10 and 2 as positives.
    EXPECT_EQ(hospital.value("INVENTORY..tbInvStockCard", "Quantity", "CreditMemoNum = '500'").toDouble(),
              -2);
    EXPECT_EQ(hospital.value("INVENTORY..tbInvOnHand", "OnHand", "ItemID = '1001'").toDouble(), 102);
    EXPECT_EQ(hospital.value("BILLING..tbBillDailyBill", "Amount", "Refnum = '500'").toDouble(), -10);
    EXPECT_EQ(hospital.count("INVENTORY..TBPHARMACOMMUNICATION", "CreditMemo = '500'"), 1);
    // The memo as printed: its line, its number, the reason.
    EXPECT_EQ(viewer.caption, "Reprint Credit Memo Slip");
    EXPECT_TRUE(viewer.printed.contains("CREDIT MEMO")) << viewer.printed.toStdString();
    EXPECT_TRUE(viewer.printed.contains("No. 500"));
    EXPECT_TRUE(viewer.printed.contains("PARACETAMOL 500MG TAB"));
    EXPECT_TRUE(viewer.printed.contains("10.00"));
    EXPECT_TRUE(viewer.printed.contains("WRONG ITEM"));
    // The window starts over under the next number.
    EXPECT_EQ(window->lblPatInfo[5]->text(), " 501");
    EXPECT_TRUE(window->EmptyLine(1));
    EXPECT_FALSE(window->cmdPrintSave->isEnabled());
    // What is left to return of the issue is less by what came back.
    EXPECT_EQ(drug_.QuantityIssued("A0001", "1001"), 4);
}

// The pharmacy keeps no count of the medicine at the location it was issued
// from any more: the return posts all the same, its stock card line back at
// that location and the bill's credit, and the count stays the hospital
// inventory's (no row is made for it).
TEST_F(ReturnPostingTest, AReturnToALocationThatKeepsNoCountOfTheItemPosts) {
    // Removed before the window opens, so the pick and the quantity check also run without the
    // on-hand row, not just the post.
    connection().execute("DELETE FROM INVENTORY..tbInvOnHand WHERE ItemID = '1001'");
    enterMedicine();
    ui::Script boxes{validatedAs("N0101", "WRONG ITEM"), viewer.entry("frmReportMedicationsheet")};
    window->cmdPrintSave_Click();
    EXPECT_TRUE(boxes.allShown());
    // All the conditions are in one count, so the 1 shows a single row holding the memo, the
    // location, the quantity and the amount together.
    EXPECT_EQ(
        hospital.count("INVENTORY..tbInvStockCard",
                       "CreditMemoNum = '500' AND LocationID = 'PH' AND Quantity = -2 AND Amount = -10"),
        1);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = '500' AND Amount = -10"), 1);
    EXPECT_EQ(hospital.count("INVENTORY..TBPHARMACOMMUNICATION", "CreditMemo = '500'"), 1);
    EXPECT_EQ(hospital.count("INVENTORY..tbInvOnHand", "ItemID = '1001'"), 0);
    EXPECT_EQ(window->lblPatInfo[5]->text(), " 501");
}

// Each setting the post is gated by, on when last read and unreadable now:
// the post stops with the standard error before anything is asked or written.
struct ReturnGate {
    // Also names the test case, so it may hold only letters, digits and underscores, as GoogleTest
    // requires.
    const char* setting;
    // A pointer, so the table's name is read when the test runs and not when the list of cases is
    // built.
    const QString* table;
    // Chooses both the kind of window opened and the item picked: CS01 for supplies, 1001 for
    // medicines.
    bool supplies;
    // Writes the setting as on. It takes effect only through the LoadParameters call that follows
    // it in the test.
    std::function<void(testing_hospital::Hospital&)> arrange;
};

class ReturnGateTest : public ReturnPostingTest, public ::testing::WithParamInterface<ReturnGate> {};

TEST_P(ReturnGateTest, AnUnreadableGateStopsThePostWithTheStandardError) {
    const ReturnGate& gate = GetParam();
    // The order matters: the setting is written, loaded while its table can still be read, and the
    // line is entered. Only then is the table made unreadable, so the failure falls on the post
    // and not on the entry.
    gate.arrange(hospital);
    clsParameters::instance().LoadParameters();
    open(gate.supplies);
    pickOn(1, gate.supplies ? "CS01" : "1001");
    returnQuantity(1, "1");
    const UnreadableSettings unreadable(connection(), *gate.table);
    const ui::Script::Entry standardError = unreadable.standardError();
    // Emptied just before the click, so the check for writes at the end covers the post alone.
    connection().clearStatementLog();
    // The standard error is the one box scripted. A validation box shown before it would not
    // match, which is how the test proves that nothing is asked first.
    ui::Script boxes{standardError};
    // Goes through the button's signal instead of calling the handler directly. Qt ignores click()
    // on a disabled button, so the line entered above must be complete for this to do anything.
    window->cmdPrintSave->click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(returnedRows(), 0);
    EXPECT_EQ(hospital.count("INVENTORY..TBPHARMACOMMUNICATION"), 0);
    EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo"), 0);
    // Catches a write to tables that the three counts above do not look at.
    EXPECT_EQ(WritesIn(connection().statementLog()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ReturnGateTest,
    ::testing::Values(ReturnGate{"IsAllowSupervisorCodeForCancellationOfCharges", &kHospitalInfoTable, false,
                                 [](testing_hospital::Hospital& hospital) {
                                     // This setting is a column of its own in the hospital's row,
                                     // while the other case stores its setting as a Field, value
                                     // and status row.
                                     hospital.insert(
                                         "PATIENT_DATA..tbHospitalInfo",
                                         {{"IsAllowSupervisorCodeForCancellationOfCharges", true}});
                                 }},
                      ReturnGate{"NoDirectReturnSupplies", &kNurseSetupTable, true,
                                 [](testing_hospital::Hospital& hospital) {
                                     hospital.insert("STATION..tbNurseSetup",
                                                     {{"Field", "NoDirectReturnSupplies"},
                                                      {"value", "1"},
                                                      {"status", "1"}});
                                 }}),
    [](const ::testing::TestParamInfo<ReturnGate>& info) { return std::string(info.param.setting); });

TEST_F(ReturnPostingTest, ASupplyPostsAsCentralSupplyAndShowsInThePostedAndPendingLists) {
    // Set before the window opens, since the revoke button is checked as soon as it has.
    setParameter("TOLMAllowRevokeCM", "1");
    open(true);
    // The window itself is not shown here, so isVisible() would be false whatever the setting.
    // isVisibleTo asks whether the button would appear along with its window.
    EXPECT_TRUE(window->cmdRevoke->isVisibleTo(window));
    pickOn(1, "CS01");
    returnQuantity(1, "1");
    {
        // The reason is left empty on purpose: the Remarks count below expects the column to stay
        // null, and an empty string stored there would be counted.
        ui::Script boxes{validatedAs("N0101", ""), viewer.entry("frmReportMedicationsheet")};
        window->cmdPrintSave_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(hospital.value("INVENTORY..tbInvStockCard", "RevenueID", "CreditMemoNum = '500'").toString(),
              "CC");
    EXPECT_EQ(hospital.count("INVENTORY..tbInvStockCard", "Remarks IS NOT NULL"), 0);
    EXPECT_TRUE(viewer.printed.contains("IV CANNULA G18"));
    EXPECT_TRUE(viewer.printed.contains("75.00"));

    // The posted list: the issue and the return, with their totals.
    {
        // The checks run inside the callback, while cmdPosted_Click is still waiting on the
        // dialog.
        ui::Script lists{ui::Script::dialog("frmListPosted", [](QDialog& dialog) {
            auto& list = static_cast<frmListPosted&>(dialog);
            EXPECT_EQ(list.windowTitle(), "List of Posted Supplies");
            // Entries start at row 1, so three rows mean two entries: the issue in row 1 and the
            // return in row 2.
            EXPECT_EQ(list.flexMSHList->Rows(), 3);
            EXPECT_EQ(list.flexMSHList->TextMatrix(2, 5), "Returned");
            EXPECT_EQ(list.flexMSHList->TextMatrix(2, 1), "500");
            // Four cannulas at 75.00 were issued and one came back: 300.00 - 75.00 = 225.00.
            EXPECT_EQ(list.lblTotalPosted->text(), "300.00");
            EXPECT_EQ(list.lblTotalReturn->text(), "75.00");
            EXPECT_EQ(list.lblTotal->text(), "225.00");
            list.flexMSHList->setRow(1);
            list.flexMSHList_Click();
            // Row 1 is the issue, which has no credit memo to print again, so the button stays off
            // until the returned row is clicked.
            EXPECT_FALSE(list.cmdPrint->isEnabled());
            list.flexMSHList->setRow(2);
            list.flexMSHList_Click();
            EXPECT_TRUE(list.cmdPrint->isEnabled());
            // The re-print shows the same line, the encoder's buffer filled anew.
            RenderedViewer again;
            // A script nested in the one that is answering the list. The separate viewer keeps the
            // first printout from satisfying the checks on the second.
            ui::Script print{again.entry("frmReportMedicationsheet")};
            list.cmdPrint_Click();
            EXPECT_TRUE(print.allShown());
            EXPECT_TRUE(again.printed.contains("IV CANNULA G18"));
            EXPECT_TRUE(again.printed.contains("REYES, LIZA"));
            return int(QDialog::Rejected);
        })};
        window->cmdPosted_Click();
        EXPECT_TRUE(lists.allShown());
    }
    // The pending list: the request just sent, revoked under validation.
    ui::Script pending{ui::Script::dialog("frmPendingReturnedItems", [this](QDialog& dialog) {
        auto& list = static_cast<frmPendingReturnedItems&>(dialog);
        EXPECT_EQ(list.lblPatInfo[9]->text(), "A0001");
        EXPECT_EQ(list.grdPending->Rows(), 2);
        EXPECT_EQ(list.grdPending->TextMatrix(1, 7), "PENDING");
        EXPECT_EQ(list.grdPending->TextMatrix(1, 8), "500");
        ui::Script revoke{
            validatedAs("N0101", "WRONG PATIENT"),
            {"You have successfully revoked IV CANNULA G18.", ui::vbInformation, "Notification"}};
        chooseRequest(list, 1);
        list.cmdRevoke_Click();
        EXPECT_TRUE(revoke.allShown());
        EXPECT_EQ(list.grdPending->TextMatrix(1, 7), "REVOKED");
        // After the fixed words come the charge slip, the item, the memo number and the reason
        // given at validation, joined by colons.
        EXPECT_EQ(hospital.value("STATION..tbStationLogs", "Remarks").toString(),
                  "REVOKED POST RETURN REQUEST:CS0001:CS01:500:WRONG PATIENT");
        // No validation is scripted this time: a request that is no longer pending is turned down
        // before the nurse is asked to validate.
        ui::Script again{{"Sorry, you can't revoke this item. It's no longer pending.", ui::vbInformation,
                          "Notification"}};
        chooseRequest(list, 1);
        list.cmdRevoke_Click();
        EXPECT_TRUE(again.allShown());
        return int(QDialog::Rejected);
    })};
    window->cmdRevoke_Click();
    EXPECT_TRUE(pending.allShown());
}

TEST_F(ReturnPostingTest, ARevokeThatChangesNoRowSaysSo) {
    // Seeded directly instead of posted. RecordStatus is left out, and the list shows such a row
    // as PENDING.
    hospital.insert(
        "INVENTORY..TBPHARMACOMMUNICATION",
        {{"IDNum", "A0001"}, {"ChargeSlip", "CS0001"}, {"ItemID", "CS01"}, {"CreditMemo", "499"}});
    frmPendingReturnedItems& list = *ui::forms().get<frmPendingReturnedItems>();
    // The spaces are deliberate: the request stored under A0001 must still be found.
    list.setIdNum(" A00 01");
    list.Form_Show();
    ASSERT_EQ(list.grdPending->TextMatrix(1, 7), "PENDING");
    // Another station took it in meanwhile.
    connection().execute("UPDATE INVENTORY..TBPHARMACOMMUNICATION SET RecordStatus = 'X'");
    // The grid still says PENDING, so the validation is asked, unlike a second revoke from a
    // refreshed list. The change is noticed only when the update touches no row.
    ui::Script boxes{validatedAs("N0101"),
                     {"Nothing was revoked: the request was changed at another station.", ui::vbInformation,
                      "Notification"}};
    chooseRequest(list, 1);
    list.cmdRevoke_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(hospital.count("STATION..tbStationLogs"), 0);
    // The list is read again even though the revoke did nothing, and status X shows as RECEIVED.
    EXPECT_EQ(list.grdPending->TextMatrix(1, 7), "RECEIVED");
}

TEST_F(ReturnPostingTest, AUsedNumberIsSkippedAndNoCounterRowPostsNothing) {
    // Another patient's row already holds 500, the number the counter would give next, so the post
    // must move on to 501 and leave 502 on the window.
    hospital.insert("INVENTORY..tbInvStockCard", {{"CreditMemoNum", "500"}, {"IdNum", "A0009"}});
    enterMedicine();
    {
        ui::Script boxes{validatedAs("N0101"), viewer.entry("frmReportMedicationsheet")};
        window->cmdPrintSave_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(hospital.count("INVENTORY..tbInvStockCard", "CreditMemoNum = '501'"), 1);
    EXPECT_EQ(window->lblPatInfo[5]->text(), " 502");

    connection().execute("DELETE FROM INVENTORY..tbInvCMNumber");
    // The pharmacy took in the first return, so the issue may go back again.
    connection().execute("UPDATE INVENTORY..TBPHARMACOMMUNICATION SET RecordStatus = 'X'");
    pickOn(1, "1001");
    returnQuantity(1, "1");
    // The missing counter is reported after the validation, so both boxes are scripted in that
    // order.
    ui::Script boxes{
        validatedAs("N0101"),
        {"The pharmacy keeps no credit memo number. Nothing was posted.\n\nPlease notify your IT "
         "department.",
         ui::vbInformation, "Notification"}};
    window->cmdPrintSave->click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(returnedRows(), 2);  // the number used elsewhere, and 501
    EXPECT_TRUE(window->CompleteLine(1));
}

std::vector<std::pair<QString, db::Rows>> ReturnPostingTest::tablesOfThePost() {
    std::vector<std::pair<QString, db::Rows>> tables;
    // A table the post starts writing to must be added here, or rows left by a failed post would
    // go unnoticed. The rows are compared in the order the backend returns them, as no ORDER BY is
    // given.
    for (const char* table :
         {"INVENTORY..tbInvStockCard", "INVENTORY..tbInvOnHand", "BILLING..tbBillDailyBill",
          "STATION..tbNurseLogBook", "INVENTORY..TBPHARMACOMMUNICATION", "BILLING..tbBillAdjustInfo",
          "INVENTORY..tbCMWork", "INVENTORY..tbInvCMNumber"})
        tables.emplace_back(table,
                            connection().backend().execute(QStringLiteral("SELECT * FROM ") + table).rows);
    return tables;
}

// Every statement of a two-line post failing in turn, the pharmacy's copy's
// parameter count among them: nothing of the memo stays, nothing prints, the
// nurse is told once, the lines stay, and posting again posts the memo once.
TEST_F(ReturnPostingTest, APostFailingAtAnyStatementLeavesNothingAndARetryPostsOnce) {
    // A second medicine gives the post two lines, so a fault in the second must also undo what the
    // first had written.
    hospital.insert("INVENTORY..tbInvMaster", {{"ItemID", "1002"},
                                               {"ItemName", "AMOXICILLIN"},
                                               {"Description", "500MG CAP"},
                                               {"UnitPrice", 15},
                                               {"SectionID", "20"}});
    hospital.insert("INVENTORY..tbInvOnHand", {{"ItemID", "1002"}, {"LocationID", "PH"}, {"OnHand", 40}});
    issue("PS0002", "1002", 3, 45, "PH");
    // Gives the log book update a row to change, from ER to TLM. A failed post must put ER back,
    // and the final one must leave TLM.
    hospital.insert("STATION..tbNurseLogBook", {{"IdNum", "A0001"},
                                                {"RevenueID", "PC"},
                                                {"ItemID", "1001"},
                                                {"ReferenceNum", "PS0001"},
                                                {"StationID", "ER"}});
    open(false);
    pickOn(1, "1001");
    returnQuantity(1, "2");
    pickOn(2, "1002");
    returnQuantity(2, "1");
    // Taken after the lines are entered and before the first attempt, so each failed attempt is
    // compared with the same starting state.
    const auto before = tablesOfThePost();
    // What appeared is read from the script after each post; the usual
    // handler comes back however the loop ends.
    ui::setScriptFailureHandler([](const QString&) {});
    // A shared_ptr runs its deleter even when it holds null, so this works as a scope guard, also
    // when ASSERT_LT leaves the test early.
    const std::shared_ptr<void> restore(nullptr, [](void*) { ui::testing::installGtestFailureHandler(); });
    int k = 1;
    // The loop has no condition of its own: it ends at the break once a post commits, or at the
    // limit of 300 if none does.
    for (;; ++k) {
        SCOPED_TRACE(k);
        ASSERT_LT(k, 300);
        // The fault is armed inside the validation dialog, so k counts from the first statement
        // after the nurse has validated. With k = 1 that statement fails, with k = 2 the one after
        // it.
        ui::Script boxes{ui::Script::dialog("frmTransaction_UserValidation", [this, k](QDialog&) {
            ValidatedUserID = "N0101";
            ValidatedUserName = "MACAPAGAL, ROSALINDA";
            ValidationRemarks = "WRONG ITEM";
            connection().failStatement(k, db::Error(QStringLiteral("Disk is full.")));
            return int(QDialog::Accepted);
        })};
        window->cmdPrintSave->click();
        QStringList told;
        // Starts at 1 because entry 0 is the validation dialog. The rest are the messages the
        // nurse was shown.
        for (std::size_t i = 1; i < boxes.shown().size(); ++i) told << boxes.shown()[i].prompt;
        // Rows under a memo number mean the commit went through before the fault was reached.
        if (returnedRows() > 0) {
            // The fault fell on the first statement after the commit: the print's.
            EXPECT_EQ(told,
                      QStringList{"The credit memo 500 was posted but could not be printed: Disk is full.\n\n"
                                  "To print it, click its returned line in the List of Posted Medicines "
                                  "and press Reprint CM."});
            break;
        }
        EXPECT_EQ(told, QStringList{"Disk is full.\n\nPlease notify your IT department."});
        const auto after = tablesOfThePost();
        for (std::size_t t = 0; t < before.size(); ++t)
            EXPECT_TRUE(after[t].second == before[t].second) << after[t].first.toStdString();
        // The number is not used up by a failed attempt, so the retry posts under 500 again.
        EXPECT_EQ(window->lblPatInfo[5]->text(), " 500");
        EXPECT_TRUE(window->CompleteLine(1));
        EXPECT_TRUE(window->CompleteLine(2));
        EXPECT_TRUE(window->cmdPrintSave->isEnabled());
    }
    // Guards against a loop that ends too soon: a commit within the first few statements would
    // mean that most of the post was not tried with a fault.
    EXPECT_GT(k, 20);
    // One memo, one set of rows, the reason in each of them.
    EXPECT_EQ(returnedRows(), 2);
    EXPECT_EQ(hospital.count("INVENTORY..tbInvStockCard", "CreditMemoNum = '500' AND Remarks = 'WRONG ITEM'"),
              2);
    // Counted without a filter and then with one. Both giving 2 shows that no request of a failed
    // attempt is left beside those of memo 500.
    EXPECT_EQ(hospital.count("INVENTORY..TBPHARMACOMMUNICATION"), 2);
    EXPECT_EQ(
        hospital.count("INVENTORY..TBPHARMACOMMUNICATION", "CreditMemo = '500' AND Remarks = 'WRONG ITEM'"),
        2);
    EXPECT_EQ(hospital.count("BILLING..tbBillAdjustInfo", "Refnum = '500' AND Remarks = 'WRONG ITEM'"), 2);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = '500'"), 2);
    EXPECT_EQ(hospital.value("STATION..tbNurseLogBook", "StationID").toString(), "TLM");
    // The counter moved once, from 500 to 501, however many attempts failed before.
    EXPECT_EQ(hospital.value("INVENTORY..tbInvCMNumber", "CreditMemo").toInt(), 501);
    EXPECT_EQ(window->lblPatInfo[5]->text(), " 501");
    EXPECT_TRUE(window->EmptyLine(1));
}
