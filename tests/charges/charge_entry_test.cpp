#include "charge_fixture.h"

#include "charges/charge_windows.h"
#include "platform/inhouse/code_search_window.h"
#include "shared/settings.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

class ChargeEntryTest : public ChargeTest {
protected:
    bool lineIsBlank(int row) {
        for (int col = frmCharge::kDepartment; col < frmCharge::kColumns; ++col)
            if (!cell(row, col).isEmpty()) return false;
        return true;
    }
};

TEST_F(ChargeEntryTest, AFreshWindowWaitsOnTheFirstDepartmentCell) {
    EXPECT_EQ(window->windowTitle(), "POST CHARGES");
    EXPECT_EQ(window->mshflexEntry->Cols(), 19);
    EXPECT_EQ(cell(1, 0), " 1");
    EXPECT_EQ(grid().message(), "Type the Charging Code..(See Department Codes for the list)");
    EXPECT_EQ(window->mshflexEntry->ColWidth(frmCharge::kUnitPrice), 0);  // prices hidden
    EXPECT_FALSE(window->mshflexList->isEnabled());
    EXPECT_TRUE(window->txtMessage->isVisibleTo(window));
}

TEST_F(ChargeEntryTest, RefusalsOfALine) {
    {
        ui::Script boxes{{"Department code does not exist.", ui::vbInformation, "Notification"}};
        enter("ZZ");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, frmCharge::kDepartment), "ZZ");
        EXPECT_EQ(window->mshflexEntry->Col(), frmCharge::kDepartment);
    }
    enter("NU");
    enter("NU01");
    {
        ui::Script boxes{{"Quantity should be greater than zero(0).", ui::vbInformation, "Notification"}};
        enter("0");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, frmCharge::kQuantity), "");
    }
    enter("2");
    {
        // The same service twice under one department is refused.
        ui::Script boxes{{"Can't charge the same service.", ui::vbInformation, "Notification"}};
        enter("NU");
        enter("NU01");
        EXPECT_TRUE(boxes.allShown());
    }
}

// A quantity the bill cannot hold, typed or pasted, is refused where it is
// entered; the line is left without a quantity or an amount until one is taken.
TEST_F(ChargeEntryTest, AQuantityTheBillCannotHoldIsRefusedAtEntry) {
    enter("NU");
    enter("NU01");
    for (const char* typed : {"1e3", "1/2", "3/0", "1..5", "1000000000000", "1.555"}) {
        SCOPED_TRACE(typed);
        ui::Script boxes{
            {"Please type the quantity as one number of up to ten digits and two decimal places, "
             "like 2 or 1.5.",
             ui::vbInformation, "Notification"}};
        enter(typed);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, frmCharge::kQuantity), "");
        EXPECT_EQ(cell(1, frmCharge::kAmount), "");
        EXPECT_EQ(window->mshflexEntry->Col(), frmCharge::kQuantity);
    }
    enter("2.5");
    EXPECT_EQ(cell(1, frmCharge::kQuantity), "2.5");
    EXPECT_EQ(cell(1, frmCharge::kAmount), "375");
}

TEST_F(ChargeEntryTest, TheStockCheckReadsTheRowsOwnItem) {
    AllowZeroOnHand = true;
    hospital.insert("INVENTORY..tbInvMaster",
                    {{"ItemID", "1002"}, {"ItemName", "AMOXICILLIN"}, {"UnitPrice", 8}});
    hospital.insert("INVENTORY..tbInvOnHand", {{"ItemID", "1002"}, {"LocationID", "PH1"}, {"OnHand", 100}});
    typeLine("PH", "1001", "2");
    typeLine("PH", "1002", "50");
    // Back on the first line, the item looked up last (100 in stock) does not count.
    grid().setRow(1);
    grid().setCol(frmCharge::kQuantity);
    ui::Script boxes{{"Stock is not enough for the quantity entered. Remaining stock is: 10",
                      ui::vbInformation, "Notification"}};
    enter("20");
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(cell(1, frmCharge::kQuantity), "");
}

TEST_F(ChargeEntryTest, ATypedUnitPriceIsNeverBelowTheListPrice) {
    IsShowAmount = true;
    EntryEditMode = true;
    enter("NU");
    enter("NU01");
    enter("2");
    ASSERT_EQ(window->mshflexEntry->Col(), frmCharge::kUnitPrice);
    {
        ui::Script boxes{{"Unit Price should be greater >= 150", ui::vbOKOnly}};
        enter("120");
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(cell(1, frmCharge::kUnitPrice), "150");
    }
    enter("200");
    EXPECT_EQ(cell(1, frmCharge::kUnitPrice), "200");
    EXPECT_EQ(cell(1, frmCharge::kAmount), "400");
    EXPECT_EQ(window->mshflexEntry->Row(), 2);
}

TEST_F(ChargeEntryTest, TheChartOpensTheWindowWithItsDepartmentsOnce) {
    registerChargeWindows();
    chart::WindowHandOver handOver;
    handOver.departments = {{"NU", "NURSING SERVICES"}};
    handOver.headerBoxes = {{"txtId", "A0001"}};
    chart::openWindow(chart::ChartWindow::Charge, handOver);
    chart::openWindow(chart::ChartWindow::Charge, handOver);
    EXPECT_EQ(ui::forms().get<frmCharge>(), window);
    EXPECT_EQ(window->lvwDepartments->topLevelItemCount(), 1);
    chart::setWindowOpener(chart::ChartWindow::Charge, {});
}

// After Ignore, and after F3, the box stands over the code cell of the last
// line and so does the grid's current cell: the next code typed is the
// line's department, and End moves on from there.
TEST_F(ChargeEntryTest, AfterIgnoreOrF3TheNextCodeGoesWhereTheBoxStands) {
    IsShowAmount = true;
    EntryEditMode = true;
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    const auto typeCode = [&](const char* text) {
        QTest::keyClicks(window->txtEntry, text);
        QTest::keyClick(window->txtEntry, Qt::Key_Return);
    };
    const auto boxIsOnTheCurrentCell = [&] {
        EXPECT_TRUE(window->txtEntry->isVisible());
        EXPECT_EQ(grid().box().row, window->mshflexEntry->Row());
        EXPECT_EQ(grid().box().col, window->mshflexEntry->Col());
    };
    typeCode("NU");
    typeCode("NU01");
    ASSERT_EQ(window->mshflexEntry->Col(), frmCharge::kQuantity);
    typeCode("2");
    ASSERT_EQ(window->mshflexEntry->Col(), frmCharge::kUnitPrice);
    window->Command1[1]->click();  // Ignore
    EXPECT_EQ(window->mshflexEntry->Row(), 1);
    EXPECT_EQ(window->mshflexEntry->Col(), frmCharge::kDepartment);
    boxIsOnTheCurrentCell();
    typeCode("NU");
    EXPECT_EQ(cell(1, frmCharge::kDepartment), "NU");
    EXPECT_EQ(cell(1, frmCharge::kUnitPrice), "");
    EXPECT_EQ(window->mshflexEntry->Col(), frmCharge::kItem);
    typeCode("NU01");
    ASSERT_EQ(window->mshflexEntry->Col(), frmCharge::kQuantity);

    QTest::keyClick(window->txtEntry, Qt::Key_F3);
    EXPECT_TRUE(lineIsBlank(1));
    EXPECT_EQ(window->mshflexEntry->Col(), frmCharge::kDepartment);
    boxIsOnTheCurrentCell();
    QTest::keyClick(window->txtEntry, Qt::Key_End);
    EXPECT_EQ(window->mshflexEntry->Col(), frmCharge::kItem) << "the item code: the line has none yet";
    QTest::keyClick(window->txtEntry, Qt::Key_End);
    EXPECT_EQ(window->mshflexEntry->Col(), frmCharge::kItem) << "nothing beyond it without an item";
    boxIsOnTheCurrentCell();
}

// A service code that matches nothing opens the department's search on it,
// which says nothing was found; left without a pick the typed code stays.
TEST_F(ChargeEntryTest, AServiceCodeMatchingNothingOpensTheSearchOnIt) {
    enter("NU");
    QString note;
    ui::Script boxes{ui::Script::dialog("OtherRevenueSearchWindow", [&](QDialog& d) {
        auto& search = static_cast<inhouse::CodeSearchWindow&>(d);
        note = search.lblNothingFound->isVisibleTo(&search) ? search.lblNothingFound->text() : QString();
        EXPECT_EQ(search.txtSearch->text(), "ZQ9");
        return int(QDialog::Rejected);
    })};
    enter("ZQ9");
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(note, "No code or name begins with \"ZQ9\".");
    EXPECT_EQ(grid().box().text, "ZQ9");
    EXPECT_EQ(window->mshflexEntry->Col(), frmCharge::kItem);
    EXPECT_EQ(cell(1, frmCharge::kDescription), "");
}

// On a common laptop screen the header's names and the diagnosis read whole.
TEST_F(ChargeEntryTest, TheHeadersNamesAndDiagnosisReadWhole) {
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {window->txtPatient, "DELA CRUZ-SANTOS ,MARIA LUISA"},
        {window->txtDoctor1, "Dr. MARIA TERESA C. VELOSO"},
        {window->txtDoctor2, "Dr. ANTONIO B. DE LOS REYES"},
        {window->txtDiagnosis, "ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION; HYPOKALEMIA"}};
    for (const auto& [box, text] : boxes) box->setText(text);
    window->resize(1366, 700);
    window->layout()->activate();
    for (const auto& [box, text] : boxes) {
        const int room =
            box->contentsRect().width() - box->textMargins().left() - box->textMargins().right() - 4;
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room) << text;
    }
}
