// The quantity returned, typed or pasted, read by the one quantity rule:
// refused when it commits with "Invalid Quantity." when it is no number the
// return's columns hold, and posted as the number the line shows.
#include "quantity_cases.h"
#include "rendered_viewer.h"
#include "returns_fixture.h"

#include "platform/vb/vb.h"

#include <QPushButton>

using namespace quantity_cases;
using returns::kAmount;
using returns::kQtyReturned;

namespace {

const char* const kInvalid = "!invalid";

// The same inputs as every quantity window's, in this window's box: five
// characters at most, and only digits and the point pass its keys. Nothing and
// 0 are committed, and such a line never completes.
struct ReturnCase {
    const char* input;
    const char* pastedBox;
    const char* pasted;
    const char* typedBox;
    const char* afterTyping;
};
const ReturnCase kCases[] = {
    {"1e3", "1e3", kInvalid, "13", "13"},
    {"1/2", "1/2", kInvalid, "12", "12"},
    {"3/0", "3/0", kInvalid, "30", "30"},
    {"1..5", "1..5", kInvalid, "1..5", kInvalid},
    {"1,000", "1,000", kInvalid, "1000", "1000"},
    {"2abc", "2abc", kInvalid, "2", "2"},
    {"-2", "-2", kInvalid, "2", "2"},
    {"0x10", "0x10", kInvalid, "010", "10"},
    {" 2 ", " 2 ", "2", "2", "2"},
    {"2.5", "2.5", "2.5", "2.5", "2.5"},
    {"0", "0", "0", "0", "0"},
    {"99999999999", "99999", "99999", "99999", "99999"},
    {"9999999999.99", "99999", "99999", "99999", "99999"},
    {"1.234", "1.234", kInvalid, "1.234", kInvalid},
    {"", "", "0", "", "0"},
};

}  // namespace

class ReturnQuantityTest : public ReturnsTest {
protected:
    void SetUp() override {
        ReturnsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        IsAllowSupervisorCodeForCancellationOfCharges = false;
        // Enough issued at 5 a tablet that every number the box can hold may come back.
        connection().execute(
            QStringLiteral("UPDATE INVENTORY..tbInvStockCard SET Quantity = 100000, Amount = 500000 WHERE "
                           "Refnum = 'PS0001'"));
    }
    void startLine() {
        connection().execute(
            QStringLiteral("DELETE FROM INVENTORY..tbInvStockCard WHERE CreditMemoNum IS NOT NULL"));
        connection().execute(QStringLiteral("DELETE FROM INVENTORY..TBPHARMACOMMUNICATION"));
        connection().execute(QStringLiteral("DELETE FROM BILLING..tbBillAdjustInfo"));
        open(false);
        pickOn(1, "1001");
        ASSERT_EQ(window->flexMSEntry->Col(), kQtyReturned);
    }
    void expectOutcome(const QString& box, const char* outcome) {
        EXPECT_EQ(window->txtEntry->text(), box);
        if (outcome == kInvalid) {
            ui::Script boxes{{"Invalid Quantity.", ui::vbExclamation, "Notification"}};
            QTest::keyClick(window->txtEntry, Qt::Key_Return);
            EXPECT_TRUE(boxes.allShown());
            EXPECT_EQ(window->flexMSEntry->Col(), kQtyReturned);
            EXPECT_EQ(cell(1, kQtyReturned), "");
            EXPECT_FALSE(window->cmdPrintSave->isEnabled());
            return;
        }
        QTest::keyClick(window->txtEntry, Qt::Key_Return);
        EXPECT_EQ(cell(1, kQtyReturned), box);
        const double quantity = QString::fromLatin1(outcome).toDouble();
        EXPECT_EQ(cell(1, kAmount), ui::Format(quantity * 5, QStringLiteral("####.00")));
        if (quantity == 0) {
            EXPECT_FALSE(window->cmdPrintSave->isEnabled()) << "a line returning nothing never completes";
            return;
        }
        ASSERT_TRUE(window->cmdPrintSave->isEnabled());
        ui::Script boxes{validatedAs("N0101"), viewer.entry("frmReportMedicationsheet")};
        window->cmdPrintSave_Click();
        EXPECT_TRUE(boxes.allShown());
        EXPECT_DOUBLE_EQ(
            hospital.value("INVENTORY..tbInvStockCard", "Quantity", "CreditMemoNum IS NOT NULL").toDouble(),
            -quantity);
        EXPECT_DOUBLE_EQ(hospital.value("INVENTORY..TBPHARMACOMMUNICATION", "Quantity").toDouble(), quantity);
        EXPECT_DOUBLE_EQ(hospital.value("BILLING..tbBillAdjustInfo", "Quantity").toDouble(), quantity);
    }

    RenderedViewer viewer;
};

TEST_F(ReturnQuantityTest, EveryQuantityPastedOrTypedIsReadByTheOneRule) {
    ASSERT_EQ(std::size(kCases), GridCases().size());
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const ReturnCase& c = kCases[i];
        ASSERT_STREQ(c.input, GridCases()[i].input);
        SCOPED_TRACE(c.input);
        PasteThenType(
            window->txtEntry, c.input, [&] { startLine(); },
            [&](bool pasted) {
                pasted ? expectOutcome(QString::fromLatin1(c.pastedBox), c.pasted)
                       : expectOutcome(QString::fromLatin1(c.typedBox), c.afterTyping);
            });
    }
}
