// The code search object: each kind settles on a typed code or lets the
// nurse pick in its window, and leaves the chosen row in the kind's record.
#include "hospital/hospital_fixture.h"
#include "keyboard.h"
#include "platform/db/connection.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/script.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Seeds exams, other revenues and dosages chosen so that each filter has something to leave out,
// and gives the search object its connection. Tests name window rows by number, so the seeded
// names and their order matter.
class CodeSearchTest : public HospitalTest {
protected:
    void SetUp() override {
        HospitalTest::SetUp();
        // Only classes A, C and E are priced, which lets a test ask for a class without a rate.
        // RateC is given in units: 1235000 is 123.5.
        hospital.insert("BUILD_FILE..tbCoLabExam", {{"LabexamID", "L001"},
                                                    {"Description", "COMPLETE BLOOD COUNT"},
                                                    {"SectionCode", "HEM"},
                                                    {"Status", "A"},
                                                    {"RateA", db::Decimal(350)},
                                                    {"RateC", db::Decimal::fromUnits(1235000)},
                                                    {"RateE", db::Decimal(280)}});
        // This name shares the beginning COMPLE with L001's, so only its status keeps the two from
        // both matching.
        hospital.insert("BUILD_FILE..tbCoLabExam",
                        {{"LabexamID", "L002"}, {"Description", "COMPLEMENT C3"}, {"Status", "I"}});
        // MAMMOGRAPHY begins with the same letter as the MRI names but belongs to another
        // department, so a search for "m" shows whether the department limit holds.
        for (const auto& [code, dept, name] : {std::tuple{"M001", "MI", "MRI BRAIN"},
                                               {"M002", "MI", "MRI KNEE"},
                                               {"W001", "WC", "MAMMOGRAPHY"},
                                               {"O001", "OR", "O'BRIEN FEE"}})
            hospital.insert("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", code},
                                                             {"RevenueID", dept},
                                                             {"OtherRevenue", name},
                                                             {"RateA", db::Decimal(9000)},
                                                             {"RateG", db::Decimal(7000)}});
        hospital.insert("BUILD_FILE..tbCoDosage",
                        {{"DosageID", "TID"}, {"Dosage", "THREE TIMES A DAY"}, {"Frequency", 3}});
        hospital.insert("BUILD_FILE..tbCoDosage",
                        {{"DosageID", "BID"}, {"Dosage", "TWICE A DAY"}, {"Frequency", 2}});
        search.Connection = &connection();
    }
    // Picks the given row of the search window that opens.
    static ui::Script picking(const QString& window, int row, QStringList* listed = nullptr) {
        // The script runs later, when the window opens, so row is captured by value and the list
        // behind the pointer must outlive the search.
        return ui::Script{ui::Script::dialog(window, [row, listed](QDialog& d) {
            auto& list = static_cast<inhouse::CodeSearchWindow&>(d);
            // Row 0 is the heading; the codes stand in column 1.
            if (listed != nullptr)
                for (int r = 1; r < list.grdCodes->Rows(); ++r) *listed << list.grdCodes->TextMatrix(r, 1);
            list.grdCodes->setRow(row);
            // Goes through the window's own button, after the row is set, so the choice is made as
            // a user would make it.
            list.cmdSelect->click();
            return list.result();
        })};
    }

    inhouse::clsCodeSearch search;
};

TEST_F(CodeSearchTest, ATypedLaboratoryCodeSettlesWithItsRatesAsText) {
    ASSERT_TRUE(search.SearchListing("L001", inhouse::kLabExamListing));
    // A reference into the search object, so a later successful laboratory search would change
    // what it shows.
    const inhouse::CodeSearchLabExam& exam = search.LabExamRecord;
    EXPECT_EQ(exam.ResultCode, "L001");
    EXPECT_EQ(exam.LabExam, "COMPLETE BLOOD COUNT");
    EXPECT_EQ(exam.LabSectionID, "HEM");
    EXPECT_EQ(exam.rateOf("A"), "350");
    // Spaces around the class are ignored, and 123.5000 reads without its trailing zeros.
    EXPECT_EQ(exam.rateOf(" C "), "123.5");
    EXPECT_EQ(exam.rateOf("B"), "") << "a room class without a rate";
    EXPECT_EQ(exam.rateOf("E"), "280");
    EXPECT_EQ(exam.rateOf("F"), "") << "exams are priced for classes A to E";
}

TEST_F(CodeSearchTest, TheBeginningOfOneNameSettlesAndInactiveCodesAreNotListed) {
    // Both seeded exams begin with "compl"; this settles without a window only because the
    // inactive one is passed over.
    ASSERT_TRUE(search.SearchListing("compl", inhouse::kLabExamListing));
    EXPECT_EQ(search.LabExamRecord.ResultCode, "L001");
    // Even its full code does not bring back an inactive exam.
    EXPECT_FALSE(search.SearchListing("L002", inhouse::kLabExamListing));
    EXPECT_EQ(search.LabExamRecord.ResultCode, "L001") << "nothing chosen leaves the record";
}

TEST_F(CodeSearchTest, OtherRevenuesAreLimitedToTheDepartment) {
    // Must be set before searching, since it is what narrows the revenues to one department.
    search.OtherSectionID = "MI";
    QStringList listed;
    // Two MI entries match "m", so the search cannot settle by itself and opens the window; row 2
    // is M002.
    ui::Script window = picking("OtherRevenueSearchWindow", 2, &listed);
    ASSERT_TRUE(search.SearchListing("m", inhouse::kOtherRevenueListing));
    EXPECT_TRUE(window.allShown());
    EXPECT_EQ(listed, (QStringList{"M001", "M002"}));
    EXPECT_EQ(search.OtherRevenueRecord.ResultCode, "M002");
    EXPECT_EQ(search.OtherRevenueRecord.OtherRevenue, "MRI KNEE");
    EXPECT_EQ(search.OtherRevenueRecord.RateG, "7000");
    EXPECT_EQ(search.OtherRevenueRecord.rateOf("G"), "7000");
}

// A text nothing begins with leaves the nurse where she can type again or
// leave: the empty list takes no focus, and Tab reaches the window's buttons.
TEST_F(CodeSearchTest, AfterNothingFoundTabLeavesForTheButtons) {
    search.OtherSectionID = "MI";
    QString told;
    bool typingAgain = false;
    QString reachedByTab;
    // Captures by reference and only records what it sees; the checks follow once the search has
    // returned and the window is gone.
    ui::Script window{ui::Script::dialog("OtherRevenueSearchWindow", [&](QDialog& d) {
        auto& list = static_cast<inhouse::CodeSearchWindow&>(d);
        focusOn(list.txtSearch);
        // With everything selected, the typed letters replace what the box already holds instead
        // of adding to it.
        list.txtSearch->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ZZZ"));
        pressKey(Qt::Key_Return);
        // A hidden label counts as no message, so text left in it unseen cannot pass.
        told = list.lblNothingFound->isVisible() ? list.lblNothingFound->text() : QString();
        typingAgain = QApplication::focusWidget() == list.txtSearch;
        // The limit of 30 lets the test fail, not hang, if Tab never reaches the cancel button.
        for (int tab = 0; tab < 30 && QApplication::focusWidget() != list.cmdCancel; ++tab)
            pressKey(Qt::Key_Tab);
        if (const auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget()))
            reachedByTab = button->text();
        // Space presses whichever button has the focus, so the window is left by keyboard alone
        // and the search returns false.
        pressKey(Qt::Key_Space);
        return d.result();
    })};
    EXPECT_FALSE(search.SearchListing("m", inhouse::kOtherRevenueListing));
    EXPECT_TRUE(window.allShown());
    EXPECT_EQ(told, "No code or name begins with \"ZZZ\".");
    EXPECT_TRUE(typingAgain) << "the search box, not the empty list";
    EXPECT_EQ(reachedByTab, "CANCEL");
}

TEST_F(CodeSearchTest, TypedApostrophesAreQuoted) {
    search.OtherSectionID = "OR";
    ASSERT_TRUE(search.SearchListing("o'b", inhouse::kOtherRevenueListing));
    EXPECT_EQ(search.OtherRevenueRecord.ResultCode, "O001");
    const QStringList& log = connection().statementLog();
    // The apostrophe is doubled and the wildcard sits inside the quotes: o'b becomes 'o''b%'.
    // Exactly one logged statement may contain it.
    EXPECT_TRUE(log.filter("'o''b%'").size() == 1) << log.join('\n').toStdString();
}

TEST_F(CodeSearchTest, AnEmptyTextListsEveryCodeAndClosingChoosesNothing) {
    QStringList listed;
    {
        // The inner block ends this script before the next one for the same window is set up.
        ui::Script window = picking("DosageSearchWindow", 2, &listed);
        ASSERT_TRUE(search.SearchListing("", inhouse::kDosageListing));
    }
    // THREE TIMES A DAY sorts before TWICE A DAY; ordered by code, BID would come first.
    EXPECT_EQ(listed, (QStringList{"TID", "BID"})) << "by dosage name";
    EXPECT_EQ(search.DosageRecord.ResultCode, "BID");
    // Stored as the number 2, but the record holds it as text.
    EXPECT_EQ(search.DosageRecord.Frequency, "2");

    ui::Script closed{ui::Script::dialog("DosageSearchWindow", [](QDialog& d) {
        static_cast<inhouse::CodeSearchWindow&>(d).cmdCancel->click();
        return d.result();
    })};
    EXPECT_FALSE(search.SearchListing("", inhouse::kDosageListing));
    // Still the choice from the first search: cancelling neither clears nor replaces the record.
    EXPECT_EQ(search.DosageRecord.ResultCode, "BID");
}

TEST_F(CodeSearchTest, UnknownKindsAndAMissingConnection) {
    // An unknown kind is simply not found, whereas a search without a connection throws.
    EXPECT_FALSE(search.SearchListing("L001", 99));
    inhouse::clsCodeSearch unconnected;
    EXPECT_THROW(unconnected.SearchListing("L001", inhouse::kLabExamListing), db::Error);
}

}  // namespace
