/*
 * Exercises the hospital search from its call down to the SQL it sends, against four seeded
 * hospitals. A key that is not empty first runs a query by name prefix: one match answers at once,
 * none gives a message, several open the pick window. An empty key goes straight to the window
 * with the whole list. The outcome is the boolean result, while Code and Description stay in the
 * searcher between calls. The search returns only after its window is answered, so a test that
 * expects one sets up its script of answers first.
 */
#include "station_fixture.h"

#include "pickers_test_helpers.h"
#include "platform/ui/flex_grid.h"
#include "shared/dialogs/frm_searcher.h"
#include "shared/searcher.h"
#include "shared/selected_patient.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class SearcherTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        const std::pair<const char*, const char*> hospitals[] = {{"H01", "EASTERN VISAYAS MEDICAL CENTER"},
                                                                 {"H02", "DIVINE WORD HOSPITAL"},
                                                                 {"H03", "DIVINE MERCY HOSPITAL"},
                                                                 {"H04", "ST. PAUL'S HOSPITAL"}};
        // H02 goes in before H03 but sorts after it by name, so a list in name order can be told
        // from one in insertion order.
        for (const auto& [id, name] : hospitals)
            hospital.insert("BUILD_FILE..tbCoHospital", {{"HospitalID", id}, {"HospitalName", name}});
        SelectedPatient.PatientHospNum = QStringLiteral("H000123");
    }
    void TearDown() override {
        // Windows a test left loaded go first, while the base fixture still stands.
        ui::UnloadAllForms();
        SelectedPatient = {};
        StationTest::TearDown();
    }
    // Answers the pick window with what `act` does to it.
    static ui::Script::Entry window(std::function<int(frmSearcher&)> act) {
        // The cast holds only because this entry answers the dialog named frmSearcher. The number
        // `act` returns goes back to the script as the window's result.
        return ui::Script::dialog("frmSearcher",
                                  [act](QDialog& d) { return act(static_cast<frmSearcher&>(d)); });
    }
    static QStringList listed(const frmSearcher& w) {
        QStringList names;
        // Row 0 holds the headings, so an empty list has one row and adds no names. Column 1 holds
        // the hospital name.
        for (int row = 1; row < w.grdDispWindow->Rows(); ++row) names << w.grdDispWindow->TextMatrix(row, 1);
        return names;
    }

    // New for each test but kept across the searches inside one, which lets a test see that a
    // failed search leaves the earlier Code in place.
    clsSearcher searcher;
};

TEST_F(SearcherTest, OneMatchAnswersWithoutTheWindow) {
    // Emptied so that entry 0 is the first statement of the search itself.
    connection().clearStatementLog();
    EXPECT_TRUE(searcher.SearchHospital("EAST"));
    EXPECT_EQ(
        sent().value(0),
        "SELECT HospitalID,HospitalName FROM BUILD_FILE..tbcoHospital where HospitalName like  'EAST' + '%'");
    EXPECT_EQ(searcher.Code(), "H01");
    EXPECT_EQ(searcher.Description(), "EASTERN VISAYAS MEDICAL CENTER");
}

TEST_F(SearcherTest, AnApostropheInTheKeyIsQuoted) {
    // Left as it is, the apostrophe would end the SQL literal after PAUL and break the query. H04
    // comes back only if it is escaped.
    EXPECT_TRUE(searcher.SearchHospital("ST. PAUL'S"));
    EXPECT_EQ(searcher.Code(), "H04");
}

TEST_F(SearcherTest, NoMatchSaysSoAndKeepsThePreviousAnswer) {
    // Gives the searcher an answer to keep; the H01 checked at the end comes from here.
    ASSERT_TRUE(searcher.SearchHospital("EAST"));
    ui::Script boxes{{"No record found.", ui::vbCritical, "Notification"}};
    EXPECT_FALSE(searcher.SearchHospital("NOWHERE"));
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(searcher.Code(), "H01");
}

TEST_F(SearcherTest, SeveralMatchesOpenTheWindowNarrowedAndSelectGivesTheIDAsCode) {
    ui::Script boxes{window([](frmSearcher& w) {
        EXPECT_EQ(w.windowTitle(), "Hospitals");
        EXPECT_EQ(w.lblTitle->text(), "Hospitals");
        EXPECT_EQ(w.lblSTitle->text(), "Hospitals");
        EXPECT_EQ(w.lblHospital->text(), "H000123");
        EXPECT_EQ(listed(w), (QStringList{"DIVINE MERCY HOSPITAL", "DIVINE WORD HOSPITAL"}));
        EXPECT_EQ(w.txtSearchStr->text(), "DIVINE MERCY HOSPITAL");
        EXPECT_TRUE(w.grdDispWindow->CellFontBold(0, 1));
        EXPECT_EQ(w.grdDispWindow->ColWidth(1), 4150);
        EXPECT_TRUE(w.cmdSelect->isEnabled());
        // The window opens on row 1. Moving to row 2 copies that row's name into the search box,
        // and Select then answers with the ID of the same row, H02.
        w.grdDispWindow->setRow(2);
        EXPECT_EQ(w.txtSearchStr->text(), "DIVINE WORD HOSPITAL");
        w.cmdSelect->click();
        return w.result();
    })};
    EXPECT_TRUE(searcher.SearchHospital("DIVINE"));
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(searcher.Code(), "H02");
    EXPECT_EQ(searcher.Description(), "DIVINE WORD HOSPITAL");
}

TEST_F(SearcherTest, AnEmptyKeyListsEveryHospitalInNameOrderAtOnce) {
    connection().clearStatementLog();
    ui::Script boxes{window([](frmSearcher& w) {
        EXPECT_EQ(listed(w).size(), 4);
        EXPECT_EQ(listed(w).front(), "DIVINE MERCY HOSPITAL");
        w.cmdCancel->click();
        return w.result();
    })};
    EXPECT_FALSE(searcher.SearchHospital(""));
    // The very first statement is already the sorted one with the name in front: an empty key
    // never runs the ID-first query.
    EXPECT_EQ(sent().value(0),
              "SELECT HospitalName,HospitalID FROM BUILD_FILE..tbcoHospital WHERE HospitalName like '' + '%' "
              "ORDER BY HospitalName");
}

TEST_F(SearcherTest, ABlankKeyIsNotEmptyAndRunsTheFirstQuery) {
    connection().clearStatementLog();
    ui::Script boxes{{"No record found.", ui::vbCritical, "Notification"}};
    // The key is not trimmed to an empty one. No seeded name starts with two spaces, so the
    // message appears instead of the full list.
    EXPECT_FALSE(searcher.SearchHospital("  "));
    EXPECT_TRUE(sent().value(0).startsWith("SELECT HospitalID,HospitalName"));
}

TEST_F(SearcherTest, AWindowClosedByItsTitleBarIsNoChoiceEvenAfterAnEarlierSelect) {
    {
        ui::Script boxes{window([](frmSearcher& w) {
            // Select without moving takes row 1, DIVINE MERCY HOSPITAL, hence H03 below.
            w.cmdSelect->click();
            return w.result();
        })};
        ASSERT_TRUE(searcher.SearchHospital("DIVINE"));
    }
    ASSERT_EQ(searcher.Code(), "H03");
    // The first script is out of scope by now, so this one alone answers the second window. A
    // choice remembered from the earlier Select would turn this search true.
    ui::Script boxes{window([](frmSearcher& w) {
        w.close();
        return int(QDialog::Rejected);
    })};
    EXPECT_FALSE(searcher.SearchHospital("DIVINE"));
    EXPECT_EQ(searcher.Code(), "H03");
}

TEST_F(SearcherTest, ASearchInTheWindowThatFindsNothingLeavesTheHeaderAlone) {
    ui::Script boxes{window([](frmSearcher& w) {
        w.txtSearchStr->setText("ZZZ'S");
        // 13 is the Enter key. The apostrophe in the text has to survive the window's own query
        // too, not just the one SearchHospital sends.
        w.txtSearchStr_KeyPress(13);
        EXPECT_EQ(w.grdDispWindow->Rows(), 1);
        EXPECT_EQ(w.txtSearchStr->text(), "HospitalName");
        EXPECT_FALSE(w.cmdSelect->isEnabled());
        w.grdDispWindow_DblClick();  // nothing to select
        EXPECT_FALSE(w.Valid());
        w.cmdCancel->click();
        return w.result();
    })};
    EXPECT_FALSE(searcher.SearchHospital("DIVINE"));
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(SearcherTest, TheWindowUpperCasesTypingAndEnterSearchesAgain) {
    ui::Script boxes{window([](frmSearcher& w) {
        w.show();
        w.activateWindow();
        w.txtSearchStr->clear();
        // Sent as key events so that the upper-casing of typed text takes part.
        QTest::keyClicks(w.txtSearchStr, "eas");
        EXPECT_EQ(w.txtSearchStr->text(), "EAS");
        QTest::keyClick(w.txtSearchStr, Qt::Key_Return);
        EXPECT_EQ(listed(w), QStringList{"EASTERN VISAYAS MEDICAL CENTER"});
        // Down hands the focus to the grid, where Enter chooses the row instead of searching
        // again.
        QTest::keyClick(w.txtSearchStr, Qt::Key_Down);
        EXPECT_EQ(w.focusWidget(), w.grdDispWindow);
        QTest::keyClick(w.grdDispWindow, Qt::Key_Return);
        return w.result();
    })};
    EXPECT_TRUE(searcher.SearchHospital("DIVINE"));
    EXPECT_EQ(searcher.Code(), "H01");
}

TEST_F(SearcherTest, ADatabaseErrorBeforeTheWindowShowsTheStandardError) {
    // Without the table the first query fails, so the search ends with an error box and false, and
    // no window opens.
    connection().execute("DROP TABLE BUILD_FILE..tbCoHospital");
    ui::Script boxes{standardErrorOf(connection(),
                                     "SELECT HospitalID,HospitalName FROM BUILD_FILE..tbcoHospital where "
                                     "HospitalName like  'EAST' + '%'")};
    EXPECT_FALSE(searcher.SearchHospital("EAST"));
    EXPECT_TRUE(boxes.allShown());
}
