/*
 * Tests how a laboratory profile and its member exams are kept from being ordered together.
 * Load_ProfileList copies a profile's members into a hidden grid, which the two check functions
 * compare with the orders, showing a box on a match. RemoveProfileExams then takes the members out
 * of the order grid and unticks their lines in the chart's list, and RemoveProfileRows drops a
 * profile's rows from the hidden grid. The profile has to be loaded before the checks or the
 * removal can find anything. Throughout, a grid keeps one data row, blank when there is nothing to
 * hold.
 */
#include "station_fixture.h"

#include "platform/ui/check_list.h"
#include "platform/ui/flex_grid.h"
#include "shared/profile_grid.h"

#include <QStringList>

namespace {

// A grid as the windows keep them: a fixed header row and first column, and
// one blank data row to start with.
void shape(ui::FlexGrid& grid, int cols) {
    grid.setCols(cols);
    // Going down to the header first drops old data rows, so the row added next comes back blank
    // when a grid is shaped again.
    grid.setRows(1);
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
}

// Starts at row 1 to leave out the header; an untouched grid therefore gives one empty text, not
// an empty list.
QStringList column(const ui::FlexGrid& grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid.Rows(); ++row) texts << grid.TextMatrix(row, col);
    return texts;
}

ui::Script::Entry included(const QString& text) {
    return {text, ui::vbExclamation, QStringLiteral("Message")};
}

}  // namespace

// The demo's lipid profile L008 with its members L003 and L004, and the
// chart's laboratory list, orders grid and hidden profile grid.
class ProfileGridTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        for (const auto& [id, name] : {std::pair{"L001", "COMPLETE BLOOD COUNT"},
                                       {"L003", "FASTING BLOOD SUGAR"},
                                       {"L004", "CREATININE"},
                                       {"L005", "SODIUM / POTASSIUM"},
                                       {"L008", "LIPID PROFILE"},
                                       {"L011", "LIVER PROFILE"},
                                       {"L012", "SGPT"}})
            hospital.insert("BUILD_FILE..tbCoLabExam", {{"LabexamID", id}, {"Description", name}});
        // L008 gets three members and L011 a single one, so tests can tell the two profiles' rows
        // apart by count as well as by code.
        for (const auto& [profile, member] :
             {std::pair{"L008", "L003"}, {"L008", "L004"}, {"L008", "L005"}, {"L011", "L012"}})
            hospital.insert("BUILD_FILE..tbCoLabProfile", {{"ProfileID", profile}, {"ExamID", member}});
        shape(profiles, 5);
        shape(orders, 17);
        for (const char* id : {"L001", "L003", "L004", "L005", "L008"}) addListLine(id);
    }

    void addListLine(const char* id) { lstListLaboratory.AddItem(lineText(id)); }

    // Finds a line by its text because ticking can move lines, so an index noted earlier may point
    // at another exam. Gives -1 when the exam is not on the list.
    int lineOf(const QString& id) const {
        for (int i = 0; i < lstListLaboratory.ListCount(); ++i)
            if (lstListLaboratory.List(i) == lineText(id)) return i;
        return -1;
    }

    static QString lineText(const QString& id) { return QStringLiteral("EXAM %1").arg(id); }

    // Ticks the exam's line and writes its order row as the chart does.
    void order(const QString& id) {
        const int line = lineOf(id);
        // A failed assertion here leaves this helper only; the calling test runs on with the exam
        // not ordered.
        ASSERT_GE(line, 0);
        lstListLaboratory.clickLine(line);
        // The first order fills the blank placeholder row, later ones append. An empty column 1 in
        // row 1 is what marks the placeholder.
        if (!orders.TextMatrix(1, 1).isEmpty()) orders.setRows(orders.Rows() + 1);
        const int row = orders.Rows() - 1;
        orders.setTextMatrix(row, 1, QStringLiteral("LB"));
        orders.setTextMatrix(row, 2, id);
        orders.setTextMatrix(row, 10, lineText(id));
        // This is the index from before the click and is not updated when lines move later, which
        // is the situation EachRemovedMemberUnticksItsOwnLine builds on.
        orders.setTextMatrix(row, 11, QString::number(line));
        // Lies beyond the columns that blanking a lone row clears, so a test can see that it was
        // left alone.
        orders.setTextMatrix(row, 16, QStringLiteral("kept"));
    }

    // Sorted, so that tests compare which lines are ticked and not where the list has put them.
    QStringList tickedLines() const {
        QStringList ticked;
        for (int i = 0; i < lstListLaboratory.ListCount(); ++i)
            if (lstListLaboratory.Selected(i)) ticked << lstListLaboratory.List(i);
        ticked.sort();
        return ticked;
    }

    // Ticked or not, all lines count here, which shows whether unticking lost or doubled one.
    QStringList allLines() const {
        QStringList lines;
        for (int i = 0; i < lstListLaboratory.ListCount(); ++i) lines << lstListLaboratory.List(i);
        lines.sort();
        return lines;
    }

    ui::FlexGrid profiles;
    ui::FlexGrid orders;
    ui::CheckList lstListLaboratory;
};

TEST_F(ProfileGridTest, LoadingAProfileFillsThePlaceholderThenAppends) {
    // L001 has no members, so loading it answers false and must leave the placeholder row as it
    // was.
    EXPECT_FALSE(Load_ProfileList("L001", profiles));
    EXPECT_EQ(profiles.Rows(), 2);
    EXPECT_EQ(profiles.TextMatrix(1, 1), "");

    // The blanks round the code are ignored. Columns 1 and 2 take the member's code and name, 3
    // and 4 the profile's.
    EXPECT_TRUE(Load_ProfileList(" L008 ", profiles));
    EXPECT_EQ(column(profiles, 1), QStringList({"L003", "L004", "L005"}));
    EXPECT_EQ(column(profiles, 2), QStringList({"FASTING BLOOD SUGAR", "CREATININE", "SODIUM / POTASSIUM"}));
    EXPECT_EQ(column(profiles, 3), QStringList({"L008", "L008", "L008"}));
    EXPECT_EQ(column(profiles, 4), QStringList({"LIPID PROFILE", "LIPID PROFILE", "LIPID PROFILE"}));

    // The placeholder is used up by now, so L012 goes below the three rows of L008, in row 4.
    EXPECT_TRUE(Load_ProfileList("L011", profiles));
    EXPECT_EQ(column(profiles, 1), QStringList({"L003", "L004", "L005", "L012"}));
    EXPECT_EQ(profiles.TextMatrix(4, 4), "LIVER PROFILE");
}

TEST_F(ProfileGridTest, ProfileOrderedAfterItsMembersTakesThemOutOfTheOrder) {
    for (const char* id : {"L001", "L003", "L004"}) order(QString::fromLatin1(id));
    ASSERT_TRUE(Load_ProfileList("L008", profiles));
    {
        // L003 and L004 are both in the order, yet one box is scripted: the check stops at the
        // first member it finds.
        ui::Script boxes{included(
            "The Exam FASTING BLOOD SUGAR in the ORDER LIST is included in this Profile(LIPID PROFILE)")};
        EXPECT_TRUE(Check_OrderInProfile(profiles, orders, 2));
        EXPECT_TRUE(boxes.allShown());
    }
    ui::Script noBox;
    // The 2 is the order grid's column holding the exam code. L001 is no member and keeps both its
    // row and its tick.
    RemoveProfileExams(profiles, orders, 2, &lstListLaboratory);
    EXPECT_EQ(column(orders, 2), QStringList({"L001"}));
    EXPECT_EQ(tickedLines(), QStringList({lineText("L001")}));
    EXPECT_EQ(allLines().size(), 5);
}

TEST_F(ProfileGridTest, MemberOrderedAfterItsProfileIsRefused) {
    order(QStringLiteral("L008"));
    ASSERT_TRUE(Load_ProfileList("L008", profiles));
    {
        ui::Script noBox;
        EXPECT_FALSE(Check_OrderInProfile(profiles, orders, 2));  // the profile is not its own member
    }
    // L004 is not a profile, so nothing is loaded and the rows of L008 stay for the check below.
    EXPECT_FALSE(Load_ProfileList("L004", profiles));
    ui::Script boxes{included("This Exam CREATININE is included in this Profile(LIPID PROFILE)")};
    EXPECT_TRUE(Check_ExamInProfile("L004", profiles));
    EXPECT_TRUE(boxes.allShown());
    ui::Script noBox;
    EXPECT_FALSE(Check_ExamInProfile("L004 ", profiles));  // compared as given
    EXPECT_FALSE(Check_ExamInProfile("L001", profiles));
}

TEST_F(ProfileGridTest, PlaceholderOrderGridHoldsNoMember) {
    ASSERT_TRUE(Load_ProfileList("L008", profiles));
    ui::Script noBox;
    // The placeholder's empty code must match no member, and the removal must not take the grid's
    // one data row away.
    EXPECT_FALSE(Check_OrderInProfile(profiles, orders, 2));
    RemoveProfileExams(profiles, orders, 2, &lstListLaboratory);
    EXPECT_EQ(orders.Rows(), 2);
}

TEST_F(ProfileGridTest, LoneMemberRowIsBlankedNotRemoved) {
    order(QStringLiteral("L003"));
    ASSERT_TRUE(Load_ProfileList("L008", profiles));
    // The grid has to keep a data row, so the last member is cleared in columns 1 to 15 while its
    // tick is still taken off.
    RemoveProfileExams(profiles, orders, 2, &lstListLaboratory);
    ASSERT_EQ(orders.Rows(), 2);
    for (int col = 1; col <= 15; ++col) EXPECT_EQ(orders.TextMatrix(1, col), "") << col;
    EXPECT_EQ(orders.TextMatrix(1, 16), "kept");
    EXPECT_TRUE(tickedLines().isEmpty());
    EXPECT_EQ(allLines().size(), 5);
}

// The stored list index of a later row goes stale when the list puts an
// earlier line back; every removed member must still untick its own line.
TEST_F(ProfileGridTest, EachRemovedMemberUnticksItsOwnLine) {
    for (bool sorted : {true}) {
        lstListLaboratory.Clear();
        for (const char* id : {"L001", "L003", "L004", "L005", "L008"}) addListLine(id);
        shape(orders, 17);
        shape(profiles, 5);
        // The kept exam stands between the two members, so removing the first shifts the rows
        // still to be looked at, and unticking its line can shift the list under the second.
        for (const char* id : {"L003", "L001", "L004"}) order(QString::fromLatin1(id));
        ASSERT_TRUE(Load_ProfileList("L008", profiles));

        RemoveProfileExams(profiles, orders, 2, &lstListLaboratory);
        EXPECT_EQ(column(orders, 2), QStringList({"L001"})) << sorted;
        EXPECT_EQ(tickedLines(), QStringList({lineText("L001")})) << sorted;
        EXPECT_EQ(allLines(), QStringList({lineText("L001"), lineText("L003"), lineText("L004"),
                                           lineText("L005"), lineText("L008")}))
            << sorted;
    }
}

TEST_F(ProfileGridTest, TypedEntryGridNeverTouchesTheChartsList) {
    ui::FlexGrid entry;
    shape(entry, 8);
    // Three typed rows with codes in column 1: L004 and L005 belong to the profile and must go,
    // L001 must stay.
    entry.setRows(4);
    for (const auto& [row, id] : {std::pair{1, "L004"}, {2, "L001"}, {3, "L005"}}) {
        entry.setTextMatrix(row, 1, id);
        entry.setTextMatrix(row, 2, QStringLiteral("2"));  // a quantity, not a code
    }
    order(QStringLiteral("L004"));
    ASSERT_TRUE(Load_ProfileList("L008", profiles));
    // The chart's list is passed along all the same, and L004 is ticked there, but rows of a typed
    // entry must not untick it.
    RemoveProfileExams(profiles, entry, 1, &lstListLaboratory);
    EXPECT_EQ(column(entry, 1), QStringList({"L001"}));
    EXPECT_EQ(tickedLines(), QStringList({lineText("L004")}));
}

TEST_F(ProfileGridTest, RemovingAProfileDropsOnlyItsOwnMemberRows) {
    ASSERT_TRUE(Load_ProfileList("L008", profiles));
    ASSERT_TRUE(Load_ProfileList("L011", profiles));
    // Padded codes are accepted here as in Load_ProfileList. Three adjacent rows go, so a removal
    // that skipped the row moving up would leave one behind.
    RemoveProfileRows(" L008 ", profiles);
    EXPECT_EQ(column(profiles, 1), QStringList({"L012"}));
    // L012 is the last data row, so it is blanked, not removed.
    RemoveProfileRows("L011", profiles);
    ASSERT_EQ(profiles.Rows(), 2);
    for (int col = 1; col <= 4; ++col) EXPECT_EQ(profiles.TextMatrix(1, col), "") << col;
    RemoveProfileRows("L011", profiles);  // an empty grid stays as it is
    EXPECT_EQ(profiles.Rows(), 2);

    // The blanked row serves as placeholder again: three members make four rows, and removing them
    // all ends at two.
    ASSERT_TRUE(Load_ProfileList("L008", profiles));
    RemoveProfileRows("L008", profiles);
    EXPECT_EQ(profiles.Rows(), 2);
    EXPECT_EQ(profiles.TextMatrix(1, 1), "");
}
