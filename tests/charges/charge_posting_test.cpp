/*
 * Drives the charge window as a nurse would, typing lines and pressing Save, then checks the
 * statements sent, the rows left in the database and the state of the grid. A slip is typed first;
 * the message boxes the save will raise are then scripted with their answers, and only then is
 * Save pressed, since the click runs through those boxes before it returns. Several tests also
 * inject a database error at a chosen statement, to show that a slip is posted whole under one
 * number or not at all. The slip counter starts at 500, which gives the reference C500B.
 */
#include "charge_fixture.h"
#include "statement_count.h"

#include "shared/charge_lookups.h"

#include "platform/db/error.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Matched against a whole log entry, so a change in spacing, quoting or argument order fails the
// test. The 300 is the quantity 2 at 150 each.
const QString kServiceCall = QStringLiteral(
    "STATION..Nurse_AppendCharging 'H0001','A0001','NU01','300','2','12/12/2026 09:30:00 "
    "AM','NU','X','N0101',"
    "'NEBULIZATION','I','D','301','TLM','','C500B','',''");
// The second line's stock movement: quantity 3, amount 15, under the same C500B as the service
// line.
const QString kStockCall = QStringLiteral(
    "INVENTORY..sp_Nurse_AppendStockCard 'H0001','A0001','1001','12/12/2026 09:30:00 "
    "AM','C500B',3,0,15,'N0101','','','PH1','','301',1,'PH','PH',NULL,NULL,NULL,NULL,'I',NULL,NULL,NULL,0");
const QString kPrintCall =
    QStringLiteral("STATION..sp_RUV_SaveChargePrint '1001','15','3','PH','PARACETAMOL 500MG'");

}  // namespace

class ChargePostingTest : public ChargeTest {
protected:
    // One service line and one stock line, so a save goes down both posting paths. Row 1 is the
    // service, row 2 the stock item.
    void typeSlip() {
        typeLine("NU", "NU01", "2");
        typeLine("PH", "1001", "3");
    }
    // Counts every bill row whatever its slip number, so a second posted slip adds to the first.
    qint64 posted() { return hospital.count("BILLING..tbBillDailyBill"); }
};

TEST_F(ChargePostingTest, ASlipIsPricedPostedUnderOneNumberAndListed) {
    typeSlip();
    EXPECT_EQ(cell(1, frmCharge::kDescription), "NEBULIZATION");
    EXPECT_EQ(cell(1, frmCharge::kUnitPrice), "150");  // room 301 is class B
    EXPECT_EQ(cell(1, frmCharge::kAmount), "300");
    EXPECT_EQ(cell(2, frmCharge::kAmount), "15");
    EXPECT_EQ(cell(2, frmCharge::kLocation), "PH1");
    // The heading, the two typed lines and a blank row for the next one; an empty grid therefore
    // has 2 rows.
    EXPECT_EQ(window->mshflexEntry->Rows(), 4);

    ui::Script boxes{confirmation(), validatedAs("N0101")};
    window->Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());

    const QStringList& log = connection().statementLog();
    EXPECT_TRUE(log.contains(kServiceCall)) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains(kStockCall));
    EXPECT_TRUE(log.contains(kPrintCall));
    EXPECT_EQ(posted(), 2);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = 'C500B'"), 2);
    EXPECT_EQ(hospital.count("INVENTORY..tbInvStockCard", "Refnum = 'C500B'"), 1);
    EXPECT_EQ(hospital.count("STATION..tbRUVChargePrint"), 1);
    // What is left after the slip's 3 are taken out. Going through a double compares the number
    // and not how the column writes its decimals.
    EXPECT_EQ(hospital.value("INVENTORY..tbInvOnHand", "OnHand").toString().toDouble(), 7.0);
    // The slip used 500, and the counter now holds the next number to give out.
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toString(), "501");
    // The grid is empty for the next slip; the list shows what was posted.
    EXPECT_EQ(window->mshflexEntry->Rows(), 2);
    EXPECT_EQ(cell(1, frmCharge::kDepartment), "");
    EXPECT_EQ(window->mshflexList->Rows(), 3);
    EXPECT_EQ(window->mshflexList->TextMatrix(1, 6), "C500B");
    EXPECT_EQ(window->mshflexList->TextMatrix(2, 9), "PH1");  // the stock line's location stays
    EXPECT_TRUE(window->Command1[0]->isEnabled());
}

// From the slip's entry box, Tab walks out of the grids to Save, and Enter there posts.
TEST_F(ChargePostingTest, TabReachesSaveAndEnterThereSavesTheSlip) {
    typeSlip();
    window->show();
    QApplication::setActiveWindow(window);
    window->txtEntry->setFocus();
    // Focus is looked up again for each key because every Tab may move it. The limit of 40 ends
    // the loop if Save can't be reached, and the assertion after it reports that.
    for (int tab = 0; tab < 40 && QApplication::focusWidget() != window->Command1[0]; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->Command1[0]);
    ui::Script boxes{confirmation(), validatedAs("N0101")};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(posted(), 2);
}

TEST_F(ChargePostingTest, RefusalsBeforeAnythingIsWrittenLeaveTheGrid) {
    {
        // Each script lives in its own block, so it is gone before the next attempt sets up its
        // own boxes.
        ui::Script boxes{{"Can't save a blank charge. Enter a charge first.", ui::vbExclamation}};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    typeSlip();
    {
        ui::Script boxes{confirmation(ui::vbNo)};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    {
        // An empty validation leads to one more question, and answering No to it drops the save.
        ui::Script boxes{
            confirmation(),
            validatedAs(""),
            {"Selected charge(s) will not be saved. \r\nAre you sure you want to save this Charge(s)?",
             ui::vbYesNo + ui::vbInformation, "Message", ui::vbNo}};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_EQ(posted(), 0);
    // Still 500: a refused save must not use up a slip number.
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toString(), "500");
    EXPECT_EQ(window->mshflexEntry->Rows(), 4);
}

// Every statement of the save, the slip number's included, failing in turn:
// nothing stays, the nurse is told, the lines stay, and saving again posts once.
TEST_F(ChargePostingTest, ASaveFailingAtAnyStatementLeavesNothingAndARetryPostsOnce) {
    // Must equal the number of statements the save runs up to its commit. If the save gains one,
    // attempt 16 still fails inside it and the wrong box is expected; if it loses one, attempt 15
    // already fails after the commit.
    constexpr int kStatementsOfTheSave = 15;
    typeSlip();
    for (int k = 1; k <= kStatementsOfTheSave + 1; ++k) {
        SCOPED_TRACE(k);
        const bool fails = k <= kStatementsOfTheSave;
        // Set after the slip is typed, so that counting starts with the save's own statements. The
        // slip is typed once only; each attempt reuses the lines the failed one left.
        connection().failStatement(k, db::Error(QStringLiteral("Disk is full.")));
        {
            ui::Script boxes{confirmation(), validatedAs("N0101")};
            if (fails)
                boxes.expect({"Disk is full.\n\nPlease notify your IT department.", ui::vbInformation,
                              "Notification"});
            else  // the settings read again after the commit: told, never passed over in silence
                boxes.expect({"The charges were posted but the lists could not be read again: Disk is full.",
                              ui::vbInformation, "Notification"});
            window->Command1_Click(0);
            EXPECT_TRUE(boxes.allShown());
        }
        // The last attempt has posted, so the checks below, which expect nothing written, don't
        // apply to it.
        if (!fails) break;
        EXPECT_EQ(posted(), 0);
        EXPECT_EQ(hospital.count("INVENTORY..tbInvStockCard"), 0);
        EXPECT_EQ(hospital.count("STATION..tbRUVChargePrint"), 0);
        EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toString(), "500");
        EXPECT_EQ(window->mshflexEntry->Rows(), 4);
        EXPECT_TRUE(window->Command1[0]->isEnabled());
    }
    EXPECT_EQ(posted(), 2);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = 'C500B'"), 2);
}

// Posted, then the lists cannot be read again: the charges stand, the grid is
// empty and the nurse is told so; Save finds nothing to post a second time.
TEST_F(ChargePostingTest, AListThatFailsAfterThePostingSaysTheChargesWerePosted) {
    typeSlip();
    // This first save runs without a failure and is there to be measured, but it does post its two
    // rows.
    int save = 0;
    {
        ui::Script boxes{confirmation(), validatedAs("N0101")};
        save = StatementsOf(connection(), [this] { window->Command1_Click(0); });
    }
    const int list = StatementsOf(connection(), [this] { window->Load_EntryList(); });
    const int number = StatementsOf(connection(), [] { Get_NextChargeSlip(); });
    ASSERT_EQ(posted(), 2);
    {
        // The same items were posted by the measured save, so typing them again asks once for each
        // line whether to repeat it.
        const ui::Script::Entry repeat{
            "This Item has been POSTED TODAY AT 12/12/2026 9:30:00 AM! Do you wish to REPEAT it ?",
            ui::vbYesNo + ui::vbCritical, "Message ", ui::vbYes};
        ui::Script boxes{repeat, repeat};
        typeSlip();
        EXPECT_TRUE(boxes.allShown());
    }
    // Taking the two reads off the full count leaves the statements before them, and adding 1 hits
    // the next. If a save took 20, the list 3 and the number 1, statement 17 would fail. This
    // relies on those reads coming last in the click.
    connection().failStatement(save - list - number + 1, db::Error(QStringLiteral("Disk is full.")));
    {
        ui::Script boxes{confirmation(),
                         validatedAs("N0101"),
                         {"The charges were posted but the lists could not be read again: Disk is full.",
                          ui::vbInformation, "Notification"}};
        window->Command1_Click(0);
        EXPECT_TRUE(boxes.allShown());
    }
    // Two rows from the measured save and two from this one, whose later failure didn't undo them.
    EXPECT_EQ(posted(), 4);
    EXPECT_EQ(window->mshflexEntry->Rows(), 2);
    EXPECT_TRUE(window->Command1[0]->isEnabled());
    ui::Script boxes{{"Can't save a blank charge. Enter a charge first.", ui::vbExclamation}};
    window->Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(posted(), 4);
}

// A quantity filled around the entry's checks (a pasted cell) is read at the
// save by the entry's rule: refused before anything is asked or written.
TEST_F(ChargePostingTest, TheSaveReadsTheQuantityByTheEntrysRule) {
    typeLine("NU", "NU01", "2");
    // Writes straight into the cell. A plain conversion to a number would take 1e3 as 1000. No
    // confirmation is scripted, because the refusal has to come first.
    window->mshflexEntry->setTextMatrix(1, frmCharge::kQuantity, "1e3");
    ui::Script boxes{
        {"Please type the quantity as one number of up to ten digits and two decimal places, "
         "like 2 or 1.5.",
         ui::vbInformation, "Notification"}};
    window->Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(posted(), 0);
}

// C500B is already on a bill while the counter still says 500, so the save has to step past it:
// the slip becomes C501B and the counter ends at 502.
TEST_F(ChargePostingTest, TwoStationsTakingNumbersNeverShareOne) {
    // Another station moved the counter and used a number since it was read.
    hospital.insert("BILLING..tbBillDailyBill", {{"Refnum", "C500B"}, {"IDNum", "A0009"}});
    typeLine("NU", "NU01", "1");
    ui::Script boxes{confirmation(), validatedAs("N0101")};
    window->Command1_Click(0);
    EXPECT_EQ(hospital.count("BILLING..tbBillDailyBill", "Refnum = 'C501B'"), 1);
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toString(), "502");
}

// The missing row is noticed only once a number is needed, so the confirmation and the validation
// still come before the message.
TEST_F(ChargePostingTest, WithoutACounterRowTheSaveStopsAndSaysSo) {
    connection().execute(QStringLiteral("DELETE FROM STATION..tbRUVChargeSlip"));
    typeLine("NU", "NU01", "1");
    ui::Script boxes{
        confirmation(),
        validatedAs("N0101"),
        {"There is no charge slip counter for this station.\n\nPlease notify your IT department.",
         ui::vbInformation, "Notification"}};
    window->Command1_Click(0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(posted(), 0);
}
