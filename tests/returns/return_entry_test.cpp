// The return window's load and the entry of its lines from the issued items.
#include "returns_fixture.h"

#include "medication/frm_pharmacy_request.h"
#include "medication/pharmacy_windows.h"
#include "returns/frm_list_posted.h"
#include "returns/frm_pending_returned_items.h"
#include "returns/return_windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The tests drive the return window through its own handlers in the order a nurse would cause
// them: a row and column are set, EnterCell brings the entry box to that cell, and Enter (13) in
// the box commits it. Enter in the code column opens the list of issued items and fills the line
// from the choice; Enter in the quantity column works out the amount and the total. Each
// ui::Script names the boxes expected, in order, before the action that raises them, and allShown
// confirms that they came.
const char* const kNotification = "Notification";

}  // namespace

TEST_F(ReturnsTest, ThePharmacyMenuOpensTheWindowOnItsPatient) {
    // The menu opens the return window through an opener set by this registration, so it has to
    // come before the request is clicked.
    returns::registerReturnWindows();
    frmPharmacyRequest& menu = *ui::forms().get<frmPharmacyRequest>();
    menu.IdNum = "A0001";
    // Revenue CS is what makes the window open for supplies: the handler below finds isCSRMode
    // true and the supplies captions.
    menu.SetRevenue = "CS";
    menu.Form_Show();
    ui::Script shown{ui::Script::dialog("frmReturn", [](QDialog& dialog) {
        auto& returns = static_cast<frmReturn&>(dialog);
        EXPECT_TRUE(returns.isCSRMode);
        EXPECT_EQ(returns.PatientID, "A0001");
        EXPECT_EQ(returns.windowTitle(), "Post Returned Supplies");
        EXPECT_EQ(returns.cmdPosted->text(), "&List of Posted Supplies");
        EXPECT_EQ(returns.lblPatInfo[5]->text(), " 500");
        EXPECT_EQ(returns.lblPatInfo[2]->text(), " DELA CRUZ, JUAN");
        EXPECT_EQ(returns.lblPatInfo[1]->text(), " TLM - THIRD FLOOR");
        return int(QDialog::Rejected);
    })};
    menu.cmdRequest_Click(3);
    EXPECT_TRUE(shown.allShown());
    // The opener is shared by the whole program, so it is emptied here and does not carry over
    // into later tests.
    medication::setReturnOpener({});
}

TEST_F(ReturnsTest, AnAdmissionNotFoundOpensABlankDisabledWindowAndClearsTheOneBefore) {
    // A found admission is opened first so that the labels hold something for the second opening
    // to clear. A cleared label is a single space, not an empty text.
    open(false);
    ASSERT_EQ(window->lblPatInfo[9]->text(), " A0001");
    open(false, "NOSUCH");
    EXPECT_EQ(window->lblPatInfo[9]->text(), " ");
    EXPECT_EQ(window->lblPatInfo[5]->text(), " ");
    EXPECT_FALSE(window->flexMSEntry->isEnabled());
    EXPECT_FALSE(window->cmdPrintSave->isEnabled());
}

TEST_F(ReturnsTest, PickingAnIssueFillsTheLineAndTheQuantityMakesItComplete) {
    open(false);
    // Setting the row and column does not by itself bring the entry box to the cell here;
    // EnterCell is called for that before the key is sent.
    window->flexMSEntry->setRow(1);
    window->flexMSEntry->setCol(1);
    window->flexMSEntry_EnterCell();
    {
        ui::Script lists{pickIssued("1001", "List of Issued Medicines")};
        window->txtEntry_KeyPress(13);
        EXPECT_TRUE(lists.allShown());
    }
    EXPECT_EQ(cell(1, 0), "PS0001");
    EXPECT_EQ(cell(1, 1), "1001");
    EXPECT_EQ(cell(1, 2), "PARACETAMOL 500MG TAB");
    EXPECT_EQ(cell(1, 3), "6");
    EXPECT_EQ(cell(1, 5), "100");
    // Column 10 holds the price of one unit, which the amount is worked out from; until a quantity
    // is entered the amount in column 6 is only a point.
    EXPECT_EQ(cell(1, 10), "5.");
    EXPECT_EQ(cell(1, 6), ".");
    EXPECT_EQ(window->flexMSEntry->Col(), 4);
    EXPECT_TRUE(window->UpDown->isVisibleTo(window));
    window->UpDown_UpClick();
    window->UpDown_UpClick();
    EXPECT_EQ(window->txtEntry->text(), "2");
    window->txtEntry_KeyPress(13);
    EXPECT_EQ(cell(1, 4), "2");
    // Two units at 5 make 10.00, which is also the total since no other line is filled. The cursor
    // then moves to the code column of the next line.
    EXPECT_EQ(cell(1, 6), "10.00");
    EXPECT_EQ(window->lblPatInfo[6]->text(), " 10.00");
    EXPECT_EQ(window->flexMSEntry->Row(), 2);
    EXPECT_EQ(window->flexMSEntry->Col(), 1);
    EXPECT_TRUE(window->cmdPrintSave->isEnabled());
}

// What the entry refuses, and what the nurse is told.
TEST_F(ReturnsTest, TheEntryRefusals) {
    // This request concerns only the supplies part further down: its slip and item are the ones
    // picked there, while medicine 1001 is unaffected.
    hospital.insert(
        "INVENTORY..TBPHARMACOMMUNICATION",
        {{"IDNum", "A0001"}, {"ChargeSlip", "CS0001"}, {"ItemID", "CS01"}, {"CreditMemo", "499"}});
    open(false);
    pickOn(1, "1001");
    // More than issued: refused, the box keeps the typed quantity.
    {
        // The issue was of 6, so 7 is one too many. The line's own quantity stays empty although
        // the box still shows 7.
        ui::Script boxes{
            {"Quantity returned is greater than quantity issued.", ui::vbExclamation, kNotification}};
        returnQuantity(1, "7");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, 4), "");
        EXPECT_EQ(window->txtEntry->text(), "7");
    }
    // The same issue on another line.
    {
        window->flexMSEntry->setRow(4);
        window->flexMSEntry->setCol(1);
        window->flexMSEntry_EnterCell();
        ui::Script boxes{pickIssued("1001"),
                         {"Drug code is already in line  1.", ui::vbInformation, kNotification}};
        window->txtEntry_KeyPress(13);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(4, 2), "");
        EXPECT_EQ(window->flexMSEntry->Col(), 1);
    }
    // A supply whose return is still pending at the pharmacy.
    open(true);
    {
        window->flexMSEntry->setRow(1);
        window->flexMSEntry->setCol(1);
        window->flexMSEntry_EnterCell();
        // The item is chosen first and refused only afterwards, so the list comes before the
        // message in the script.
        ui::Script boxes{pickIssued("CS01", "List of Issued Supplies"),
                         {"A return of this item on charge slip CS0001 is still pending.", ui::vbInformation,
                          kNotification}};
        window->txtEntry_KeyPress(13);
        EXPECT_TRUE(boxes.allShown());
        // The refused code goes with the refusal: nothing of the issue stays on the line.
        EXPECT_TRUE(window->EmptyLine(1));
        EXPECT_EQ(window->txtEntry->text(), "");
    }
    // A list closed without a choice: nothing said, nothing filled.
    {
        ui::Script boxes{
            ui::Script::dialog("IssuedItemsWindow", [](QDialog&) { return int(QDialog::Rejected); })};
        window->flexMSEntry->setRow(2);
        window->flexMSEntry->setCol(1);
        window->flexMSEntry_EnterCell();
        window->txtEntry_KeyPress(13);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(window->EmptyLine(2));
    }
}

TEST_F(ReturnsTest, DeleteRowAsksAndBlanksTheLineInPlace) {
    open(false);
    pickOn(1, "1001");
    returnQuantity(1, "2");
    window->flexMSEntry->setRow(1);
    {
        // Answered No first, to show that the line survives; the same question answered Yes
        // follows.
        ui::Script boxes{
            {"Are you sure to delete the item?", ui::vbQuestion + ui::vbYesNo, "Confirmation", ui::vbNo}};
        window->cmdClearRow_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, 1), "1001");
    }
    {
        ui::Script boxes{
            {"Are you sure to delete the item?", ui::vbQuestion + ui::vbYesNo, "Confirmation", ui::vbYes}};
        window->cmdClearRow_Click();
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(window->EmptyLine(1));
    EXPECT_EQ(cell(1, 0), "");
    EXPECT_EQ(window->lblPatInfo[6]->text(), " 0.00");
    // An empty line asks nothing.
    ui::Script none;
    window->cmdClearRow_Click();
}

TEST_F(ReturnsTest, ClosingWithACompleteLineAsksTwice) {
    open(false);
    pickOn(1, "1001");
    returnQuantity(1, "2");
    ui::Script boxes{
        {"Are you sure to leave this window?", ui::vbQuestion + ui::vbYesNo, "Confirmation", ui::vbYes},
        {"You have unsaved entry.  Do you wish to exit?", ui::vbQuestion + ui::vbYesNo, "Confirmation",
         ui::vbNo}};
    window->cmdClose_Click();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(ui::isLoaded<frmReturn>());
}

TEST_F(ReturnsTest, TheQuantityTypedAndEnterStandInTheLine) {
    open(false);
    pickOn(1, "1001");
    ASSERT_EQ(window->flexMSEntry->Col(), 4);
    // These are real key events sent to the box, not calls to its handler, so the test also covers
    // the way from the keyboard to the line. sendEvent returns once the key is handled, so the
    // cells can be read straight after.
    QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QCoreApplication::sendEvent(window->txtEntry, &two);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(window->txtEntry, &enter);
    EXPECT_EQ(cell(1, 4), "2");
    EXPECT_EQ(cell(1, 6), "10.00");
}

// "&Admission No." is a caption with an access key in each return window: the
// key underlined, never an ampersand shown.
TEST_F(ReturnsTest, TheAdmissionCaptionCarriesItsAccessKey) {
    open(false);
    frmListPosted* posted = ui::forms().get<frmListPosted>();
    frmPendingReturnedItems* pending = ui::forms().get<frmPendingReturnedItems>();
    for (QWidget* shown :
         {static_cast<QWidget*>(window), static_cast<QWidget*>(posted), static_cast<QWidget*>(pending)}) {
        int captions = 0;
        for (QLabel* label : shown->findChildren<QLabel*>()) {
            // Labels without an ampersand, such as those showing patient data, have no access key
            // to check.
            if (!label->text().contains(QLatin1Char('&'))) continue;
            ++captions;
            EXPECT_EQ(label->text(), "&Admission No.") << shown->objectName().toStdString();
            // Qt treats the ampersand in a label as an access key only when the label has a buddy;
            // without one it would be shown as a character.
            EXPECT_NE(label->buddy(), nullptr) << shown->objectName().toStdString();
        }
        // Without this count a window that had lost its caption would pass, since the loop would
        // check nothing.
        EXPECT_EQ(captions, 1) << shown->objectName().toStdString();
    }
}
