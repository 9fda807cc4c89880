// The diets' search and the ICD 10 look-up.
#include "platform/inhouse/search_objects.h"

#include "grid_fit.h"
#include "hospital/hospital_fixture.h"
#include "platform/ui/flex_grid.h"
#include "ui_script_gtest.h"

#include <QLineEdit>
#include <QTest>

// Seeds three diets and two ICD 10 codes for every test. The row numbers and counts expected below
// rest on exactly these rows, so adding one here shifts them.
class CodeSearchLists : public HospitalTest {
protected:
    void SetUp() override {
        // The base set-up comes first, before its hospital and connection are used.
        HospitalTest::SetUp();
        for (const auto& [id, diet] : {std::pair{"DAT", "DIET AS TOLERATED"},
                                       {"DM1800", "DIABETIC DIET 1800 KCAL"},
                                       {"SOFT", "SOFT DIET"}})
            hospital.insert("BUILD_FILE..tbCoDiet", {{"DietID", id}, {"Diet", diet}});
        for (const auto& [code, text] : {std::pair{"J18.9", "PNEUMONIA, UNSPECIFIED ORGANISM"},
                                         {"A09", "INFECTIOUS GASTROENTERITIS AND COLITIS, UNSPECIFIED"}})
            hospital.insert("BUILD_FILE..tbCoICD10", {{"ICDCode", code}, {"Description", text}});
        search.Connection = &connection();
    }
    // Built anew for each test, so no choice made in one test remains in another's record.
    inhouse::clsCodeSearch search;
};

TEST_F(CodeSearchLists, ADietSettlesOnItsCodeOrOnTheOnlyNameBeginningSoElseThePickList) {
    // "soft" finds its code whatever the case, and "DIET A" is no code but begins a single diet's
    // name.
    for (const auto& [text, code] : {std::pair{"soft", "SOFT"}, {"DM1800", "DM1800"}, {"DIET A", "DAT"}}) {
        ASSERT_TRUE(search.SearchListing(text, inhouse::kDietListing)) << text;
        EXPECT_EQ(search.DietRecord.ResultCode, code);
    }
    EXPECT_FALSE(search.SearchListing("XYZ", inhouse::kDietListing));
    // "D" begins several codes and names, so the pick list opens. It is ordered by name: DIABETIC
    // puts DM1800 in row 1, and DIET AS TOLERATED puts DAT in row 2.
    ui::Script picked{ui::Script::dialog("DietSearchWindow", [](QDialog& d) {
        auto& list = static_cast<inhouse::CodeSearchWindow&>(d);
        EXPECT_EQ(list.grdCodes->TextMatrix(1, 1), "DM1800");
        list.grdCodes->setRow(2);
        // Accepting takes the row set just above, so the record should hold DAT.
        return int(QDialog::Accepted);
    })};
    ASSERT_TRUE(search.SearchListing("D", inhouse::kDietListing));
    EXPECT_EQ(search.DietRecord.ResultCode, "DAT");
    EXPECT_EQ(search.DietRecord.Diet, "DIET AS TOLERATED");
}

TEST_F(CodeSearchLists, DiagnosisCodesAreFoundByCodeOrByTheBeginningOfTheirDescription) {
    inhouse::ICDCodeSearch diagnoses;
    diagnoses.ActiveConnection = &connection();
    ui::Script shown{ui::Script::dialog("ICDCodeSearchWindow", [](QDialog& d) {
        auto& list = static_cast<inhouse::CodeSearchWindow&>(d);
        EXPECT_EQ(list.grdCodes->TextMatrix(2, 1), "J18.9") << "every code, by code";
        // Typed in small letters, though the description is stored in capitals.
        QTest::keyClicks(list.txtSearch, "infect");
        QTest::keyClick(list.txtSearch, Qt::Key_Return);
        EXPECT_EQ(list.grdCodes->TextMatrix(1, 1), "A09");
        // The heading row and the one match.
        EXPECT_EQ(list.grdCodes->Rows(), 2);
        return int(QDialog::Rejected);
    })};
    diagnoses.ValidateICDCode();
    // Without this check, a window that never opened would leave the expectations inside the
    // script unrun and the test passing.
    EXPECT_TRUE(shown.allShown());
}

// A diagnosis of some eighty letters reads whole in its column, and the
// window is wide enough to show that column.
TEST_F(CodeSearchLists, ALongDiagnosisReadsWhole) {
    hospital.insert(
        "BUILD_FILE..tbCoICD10",
        {{"ICDCode", "J44.1"},
         {"Description", "CHRONIC OBSTRUCTIVE PULMONARY DISEASE WITH ACUTE EXACERBATION, UNSPECIFIED"}});
    inhouse::ICDCodeSearch diagnoses;
    diagnoses.ActiveConnection = &connection();
    ui::Script shown{ui::Script::dialog("ICDCodeSearchWindow", [](QDialog& d) {
        auto& list = static_cast<inhouse::CodeSearchWindow&>(d);
        // The heading row, the two codes from the set-up and the one added here.
        EXPECT_EQ(list.grdCodes->Rows(), 4);
        EXPECT_EQ(CutCells(*list.grdCodes), QStringList());
        int columns = 0;
        for (int col = 0; col < list.grdCodes->Cols(); ++col) columns += list.grdCodes->ColWidth(col);
        // Column widths are kept in twips, so their sum is converted to pixels before it is held
        // against the window's width.
        EXPECT_GT(d.width(), ui::twipsToPixels(columns));
        return int(QDialog::Rejected);
    })};
    diagnoses.ValidateICDCode();
    EXPECT_TRUE(shown.allShown());
}
