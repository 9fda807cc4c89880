// The chart's request-status tab: its three request lists and the
// assessments, the revoke of a pending request, and the pending print.
#include "grid_fit.h"
#include "request_status_fixture.h"

#include "chart/tabs/request_status_layout.h"
#include "platform/db/error.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

using ListsTest = RequestStatusTest;

TEST_F(ListsTest, AnAdmissionWithoutRequestsShowsEmptyDisabledLists) {
    frmFinal* chart = open("A0002", "H0002", frmFinal::kRequestStatus);
    // The chart was opened with A0002's one pending request. Deleting it afterwards makes the
    // pending grid go from a filled row to empty on the same chart.
    connection().execute("DELETE FROM STATION..tbNurseLogBook WHERE IdNum = 'A0002'");
    chart->Get_CanPenProc();
    // The processed and cancelled lists shrink to six columns when empty, while the pending grid
    // below keeps all thirteen.
    for (int i : {0, 2}) {
        ui::FlexGrid* closed = chart->mshflexProcessed[i];
        EXPECT_EQ(closed->Cols(), 6) << i;
        // The heading and one blank row; an empty list never drops to the heading alone.
        EXPECT_EQ(closed->Rows(), 2) << i;
        EXPECT_EQ(closed->TextMatrix(0, 1).trimmed(), "ITEM DESCRIPTION") << i;
        EXPECT_EQ(closed->TextMatrix(0, 4).trimmed(), "DATE/TIME") << i;
        EXPECT_FALSE(closed->isEnabled()) << i;
    }
    ui::FlexGrid* pending = chart->mshflexProcessed[1];
    EXPECT_EQ(pending->Cols(), 13);
    EXPECT_EQ(pending->Rows(), 2);
    // Columns 1 to 11 only; the twelfth title, the request number, is checked in the next test.
    EXPECT_EQ(rowOf(pending, 0).mid(0, 11),
              QStringList({"ITEM DESCRIPTION", "QTY", "DEPT", "REQUEST DATE/TIME", "Code", "REQUESTED BY",
                           "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "REMARKS"}));
    EXPECT_EQ(pending->TextMatrix(1, 1), "") << "what the discharge and the room transfer read";
    EXPECT_FALSE(pending->isEnabled());
    EXPECT_TRUE(chart->txtMessage->isVisible()) << "no assessment entered";
}

TEST_F(ListsTest, EachListHoldsOneRowPerRequestInTheLayoutsColumns) {
    frmFinal* chart = open("A0001", "H0001", frmFinal::kRequestStatus);
    // Index 0 holds requests with status X, index 1 those with a null status and index 2 those
    // with status R.
    ui::FlexGrid* processed = chart->mshflexProcessed[0];
    // Stops the test here if rows are missing, since row 2 is read below. Two processed requests
    // and the heading make three.
    ASSERT_EQ(processed->Rows(), 3);
    EXPECT_EQ(processed->Cols(), 12);
    // Row 2 is the older request, sent at 23:00 the evening before; the other was sent at 05:00.
    // Stored 24-hour times come out in the 12-hour form with AM or PM.
    EXPECT_EQ(rowOf(processed, 2), QStringList({"COMPLETE BLOOD COUNT", "1", "LB", "12/11/2026 11:00:00 PM",
                                                "L001", "R. MACAPAGAL", "12/12/2026 1:15:00 AM", "LB07",
                                                "12/12/2026 3:40:00 AM", "MT02", "HEMOLYZED, REPEATED"}));
    EXPECT_EQ(processed->TextMatrix(1, 1), "FASTING BLOOD SUGAR") << "newest first";
    EXPECT_EQ(processed->TextMatrix(1, 11), "") << "null remarks";
    EXPECT_TRUE(processed->isEnabled());

    ui::FlexGrid* pending = chart->mshflexProcessed[1];
    // Sent at 08:30 and 08:00, so the newer comes first. N00000006 is pending too but belongs to
    // the other admission.
    EXPECT_EQ(column(pending, 12), QStringList({"N00000004", "N00000003"}));
    EXPECT_EQ(column(pending, 1), QStringList({"WHOLE ABDOMEN", "CHEST PA"}));
    EXPECT_EQ(pending->TextMatrix(0, 12), "REQUEST #");
    EXPECT_TRUE(pending->isEnabled());

    ui::FlexGrid* cancelled = chart->mshflexProcessed[2];
    EXPECT_EQ(column(cancelled, 1), QStringList({"PELVIS AP"}));
    // Columns 7 and 8 hold the processing time and user in the other lists; for a cancelled
    // request they carry the revoke's.
    EXPECT_EQ(cancelled->TextMatrix(1, 7), "12/11/2026 11:45:00 PM") << "when it was revoked";
    EXPECT_EQ(cancelled->TextMatrix(1, 8), "M. SANTOS") << "who revoked it";
}

// A record without a description still gets a row of its own.
TEST_F(ListsTest, EveryRecordHasItsOwnRowEvenWithoutADescription) {
    // Clears the description of all five of A0001's requests, so each of the three lists is tried.
    connection().execute("UPDATE STATION..tbNurseLogBook SET Description = NULL WHERE IdNum = 'A0001'");
    frmFinal* chart = open("A0001", "H0001", frmFinal::kRequestStatus);
    EXPECT_EQ(column(chart->mshflexProcessed[0], 5), QStringList({"L003", "L001"}));
    EXPECT_EQ(column(chart->mshflexProcessed[1], 12), QStringList({"N00000004", "N00000003"}));
    // The item code stands in for the missing description. Column 1 of row 1 is blank when the
    // list is empty, so a blank there would make a pending request look like none.
    EXPECT_EQ(column(chart->mshflexProcessed[1], 1), QStringList({"U001", "X001"})) << "never blank";
    EXPECT_EQ(column(chart->mshflexProcessed[2], 5), QStringList({"X003"}));
}

// Widths in twips: column 0 one twip wide, the narrow columns shares of the
// grid's width, never below its design width (5955 processed and cancelled,
// 5715 pending).
TEST(RequestStatusLayout, NarrowColumnsAreSharesOfTheGridsWidth) {
    struct Case {
        // Shares are taken from the larger of the two: a grid of 1500 with a design width of 5955
        // gets the widths for 5955.
        int grid, design;
        bool pending;
        QList<int> widths;
    };
    // The expected shares are a thirteenth and a fifth of the width, rounded to the nearest twip:
    // 5715 / 13 = 439.6 gives 440 and 5715 / 5 gives 1143, while 8190 gives 630 and 1638. The 2001
    // and 3001 columns do not scale, and the pending grid adds a fixed 1000 for the request
    // number.
    const Case cases[] = {
        {5955, 5955, false, {1, 3001, 458, 458, 2001, 458, 1191, 2001, 1191, 2001, 1191, 3001}},
        {1500, 5955, false, {1, 3001, 458, 458, 2001, 458, 1191, 2001, 1191, 2001, 1191, 3001}},
        {5715, 5715, true, {1, 3001, 440, 440, 2001, 440, 1143, 2001, 1143, 2001, 1143, 3001, 1000}},
        {8190, 5715, true, {1, 3001, 630, 630, 2001, 630, 1638, 2001, 1638, 2001, 1638, 3001, 1000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(request_status::RequestColumnWidths(c.grid, c.design, c.pending), c.widths) << c.grid;
}

// Opening a chart reads no list the nurse does not look at; the lists are read
// when reached, so a caller deciding on the pending grid reads them fresh.
TEST_F(ListsTest, ListsOfAPageNotYetBuiltAreReadWhenReached) {
    // Opened without naming the tab, so its page is not built yet.
    frmFinal* chart = open("A0001", "H0001");
    EXPECT_FALSE(chart->requestStatusPage->built());
    EXPECT_TRUE(connection().statementLog().filter("tbNurseLogBook").isEmpty());
    // Added after the chart was opened. It can only show up below if the lists are read at the
    // call and not at opening.
    request("N00000007", "A0001", "L004", "LB", "CREATININE", "2026-12-12 09:00:00", "");
    chart->Get_CanPenProc();
    // Sent at 09:00, later than the other two pending requests, so it takes row 1.
    EXPECT_EQ(chart->mshflexProcessed[1]->TextMatrix(1, 12), "N00000007");
    // The trailing L is the alias in the lists' queries, so the filter counts only those. Three
    // means that building the page and reading the lists did not read them twice.
    EXPECT_EQ(connection().statementLog().filter("STATION..tbNurseLogBook L").size(), 3)
        << "each list read once";
}

TEST_F(ListsTest, AListThatGrowsFromEmptyIsLaidOutInFullAndEnabled) {
    frmFinal* chart = open("A0002", "H0002", frmFinal::kRequestStatus);
    EXPECT_EQ(chart->mshflexProcessed[0]->Cols(), 6);
    // Moves A0002's only request from pending to processed, so one refresh has to grow one list
    // and empty another.
    connection().execute("UPDATE STATION..tbNurseLogBook SET RecordStatus = 'X' WHERE IdNum = 'A0002'");
    chart->requestStatusPage->cmdView_Click();
    ui::FlexGrid* processed = chart->mshflexProcessed[0];
    EXPECT_EQ(processed->Cols(), 12);
    EXPECT_EQ(processed->TextMatrix(0, 9), "RESULT DATE/TIME");
    EXPECT_EQ(processed->TextMatrix(1, 1), "CHEST PA");
    // General alignment puts numbers on the right and text on the left. The column must get it
    // back when the grid changes from the six-column layout to the full one.
    EXPECT_EQ(processed->ColAlignment(2), ui::flexAlignGeneral) << "the quantity on the right again";
    EXPECT_TRUE(processed->isEnabled());
    EXPECT_FALSE(chart->mshflexProcessed[1]->isEnabled());
    // The old pending text must be cleared, not just disabled, because this cell is what tells
    // callers that nothing is pending.
    EXPECT_EQ(chart->mshflexProcessed[1]->TextMatrix(1, 1), "");
}

TEST_F(ListsTest, AssessmentsEnteredShowTheirVisibleColumnsAndHideTheNotice) {
    hospital.insert("PATIENT_DATA..tbHospitalInfo", {{"IsShowAmount", true}});  // read at every orders reset
    hospital.insert("BILLING..tbCashAssessment", {{"Refnum", "SU0001"},
                                                  {"IDNum", "A0001"},
                                                  {"RevenueID", "LB"},
                                                  {"Description", "COMPLETE BLOOD COUNT"},
                                                  {"Amount", 350},
                                                  {"TransDate", "2026-12-12 08:00:00"},
                                                  {"UserID", "N0101"}});
    frmFinal* chart = open("A0001", "H0001", frmFinal::kRequestStatus);
    ui::FlexGrid* list = chart->mshflexList;
    EXPECT_EQ(list->Rows(), 2);
    EXPECT_EQ(list->Row(), 1);
    EXPECT_FALSE(chart->txtMessage->isVisible());
    QStringList shown;
    // Columns of zero width are hidden, so only what the nurse can see is collected, as
    // title=value pairs. STATUS has no counterpart in the inserted row; it comes out as Pending.
    for (int col = 1; col < list->Cols(); ++col)
        if (list->grid().ColWidth(col) > 0)
            shown << list->TextMatrix(0, col) + "=" + list->TextMatrix(1, col);
    EXPECT_EQ(shown, QStringList({"DEPT=LB", "AMOUNT=350", "DESCRIPTION=COMPLETE BLOOD COUNT",
                                  "DATE/TIME=12/12/2026 8:00:00 AM", "STATUS=Pending"}));
    // Every title and every value whole in its column.
    EXPECT_EQ(CutCells(*list), QStringList());
}

// A failed read reaches the one who asked; the Refresh button reports it.
TEST_F(ListsTest, RefreshReportsAFailedRead) {
    frmFinal* chart = open("A0001", "H0001", frmFinal::kRequestStatus);
    // Makes the next statement fail, which is the first one the lists send. The failure is used up
    // by that call, so it is armed again before the button is tried.
    connection().failStatement(1, db::Error(QStringLiteral("Server gone")));
    EXPECT_THROW(chart->Get_CanPenProc(), db::Error);
    connection().failStatement(1, db::Error(QStringLiteral("Server gone")));
    ui::Script boxes{{"Server gone\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
    // The same error must not leave the click handler: it is caught there and shown with the
    // request to notify the IT department.
    chart->requestStatusPage->cmdView_Click();
    EXPECT_TRUE(boxes.allShown());
}

}  // namespace
