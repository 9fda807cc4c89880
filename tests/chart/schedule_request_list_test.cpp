// "List of Request Entered": the station's operating-room requests and the
// revoke of one still pending, reached from the schedule tab as the nurse does.
#include "after_commit_sweep.h"
#include "keyboard.h"
#include "schedule_fixture.h"

#include "chart/frm_schedule_request_status.h"
#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Adds to the schedule fixture the three steps these tests share: storing a request directly,
// opening the list from the tab, and choosing a row in it.
class RequestListTest : public ScheduleTest {
protected:
    // Writes the row straight into the table instead of saving through the tab, so a test can
    // start from any status or station. The default station is the one the list is asked for.
    void request(const char* idNum, const char* hospNum, const char* start, const char* status,
                 const char* station = "TLM") {
        hospital.insert("SCHEDULE..tbORScheduleRequest", {{"StartTime", start},
                                                          {"IDNum", idNum},
                                                          {"HospNum", hospNum},
                                                          {"ProcedureCode", "OR001"},
                                                          {"SurgeonID", "D01"},
                                                          {"StationID", station},
                                                          {"Status", status}});
    }

    // Opens the list from the tab's button; `inside` works on it while it is shown.
    void openList(chart::SchedulePage& page, std::function<void(frmScheduleRequestStatus&)> inside) {
        // The window runs inside the button's click, so the script must be in place before it.
        // `inside` is called while the window is open, and returning Rejected closes it.
        ui::Script shown{ui::Script::dialog("frmScheduleRequestStatus", [&](QDialog& d) {
            // The cast is not checked at run time; it relies on the script having matched the
            // window by its name.
            inside(static_cast<frmScheduleRequestStatus&>(d));
            return int(QDialog::Rejected);
        })};
        page.cmdSaveSchedule_Click(3);
        EXPECT_TRUE(shown.allShown());
        EXPECT_FALSE(ui::isLoaded<frmScheduleRequestStatus>()) << "the list keeps nothing between openings";
    }

    // Chooses a row as a click would: the row is set first, since the handlers work on the current
    // row, then the cell is entered and clicked. It is the click that turns Revoke on.
    static void pick(frmScheduleRequestStatus& w, int row) {
        w.mshflexPending->setRow(row);
        w.mshflexPending_EnterCell();
        w.mshflexPending_Click();
    }
};

}  // namespace

TEST_F(RequestListTest, AStationWithoutRequestsShowsAnEmptyWindow) {
    // Pending, but entered by another station, so the window must stay empty. With no row at all,
    // the test could not tell filtering from an empty table.
    request("A0002", "H0002", "2026-12-13 08:00:00", "Pending", "SIC");
    chart::SchedulePage& page = openSchedule();
    openList(page, [&](frmScheduleRequestStatus& w) {
        EXPECT_EQ(w.windowTitle(), "List of Request Entered");
        EXPECT_TRUE(w.fraPendingRequest->isHidden());
        EXPECT_FALSE(w.mshflexPending->isEnabled());
        EXPECT_FALSE(w.cmdPending[1]->isEnabled());
    });
    // Picks the list's own call out of the log and checks that it names the station, which is what
    // keeps other stations' requests out.
    EXPECT_EQ(connection().statementLog().filter("sp_ListORSchedule_Request").last(),
              "SCHEDULE..sp_ListORSchedule_Request 'TLM'");
}

// Moving through the list updates the counter, but Revoke stays off until a row has been clicked,
// even though row 1 is current from the start.
TEST_F(RequestListTest, TheCounterFollowsTheRowAndRevokeWaitsForAClick) {
    request("A0001", "H0001", "2026-12-13 08:00:00", "Pending");
    request("A0002", "H0002", "2026-12-14 09:00:00", "Confirmed");
    request("A0001", "H0001", "2026-12-15 10:00:00", "Revoked");
    chart::SchedulePage& page = openSchedule();
    openList(page, [&](frmScheduleRequestStatus& w) {
        EXPECT_FALSE(w.fraPendingRequest->isHidden());
        // Three requests and the heading row, which is row 0; the requests start at row 1.
        EXPECT_EQ(w.mshflexPending->Rows(), 4);
        EXPECT_EQ(w.mshflexPending->Cols(), 10);
        EXPECT_EQ(w.lblRecNum->text(), "1  out of  3");
        EXPECT_FALSE(w.cmdPending[1]->isEnabled());
        EXPECT_EQ(w.mshflexPending->TextMatrix(0, 6), "Request No.");
        EXPECT_EQ(w.mshflexPending->TextMatrix(0, 8), "Status");
        // The starts are 13, 14 and 15 December, so rows 1 to 3 hold the 15th, 14th and 13th. Row
        // 1 is A0001's revoked request and row 2 is A0002's.
        EXPECT_EQ(w.mshflexPending->TextMatrix(1, 1), "DELA CRUZ, JUAN") << "the latest start first";
        EXPECT_EQ(w.mshflexPending->TextMatrix(2, 1), "SANTOS, JUAN");
        EXPECT_EQ(w.mshflexPending->TextMatrix(1, 3), "REYES, ANA");
        pick(w, 3);
        EXPECT_EQ(w.lblRecNum->text(), "3  out of  3");
        EXPECT_TRUE(w.cmdPending[1]->isEnabled());
        // The first entry only fills index 0, so that each index equals its column; the loop
        // starts at 1 and column 0 is not checked.
        const int widths[10] = {1, 2500, 2500, 2500, 2500, 1800, 1000, 1000, 1000, 5000};
        for (int col = 1; col < 10; ++col) EXPECT_EQ(w.mshflexPending->ColWidth(col), widths[col]) << col;
    });
}

// By the keys alone: the request reached by an arrow key is chosen as a
// click chooses it, and Revoke, on with it, acts on that request.
TEST_F(RequestListTest, ARequestReachedByTheArrowKeysIsChosenForTheRevoke) {
    request("A0001", "H0001", "2026-12-13 08:00:00", "Pending");
    request("A0002", "H0002", "2026-12-14 09:00:00", "Confirmed");
    chart::SchedulePage& page = openSchedule();
    openList(page, [&](frmScheduleRequestStatus& w) {
        // Makes sure of the order the test depends on: the later start, the confirmed request, is
        // in row 1, and the pending one in row 2.
        ASSERT_EQ(w.mshflexPending->TextMatrix(1, 8), "Confirmed");
        // Starts on row 2 and goes up one row by key, with no click on the grid.
        ASSERT_EQ(lineReachedByArrow(*w.mshflexPending, 2, Qt::Key_Up, w.cmdPending[1]), 1);
        ASSERT_TRUE(w.cmdPending[1]->isEnabled());
        // The message tells which row Revoke acted on: still on row 2, the pending request, it
        // would have asked for confirmation instead.
        ui::Script told{
            {"Can't revoke this request. It is already been CONFIRMED.", ui::vbExclamation, "Notification"}};
        w.cmdPending[1]->click();
        EXPECT_TRUE(told.allShown());
    });
}

TEST_F(RequestListTest, ConfirmedAndRevokedRequestsStayAndTheNurseIsToldWhy) {
    // Stored with blanks around the status, which must not keep it from being recognised as
    // revoked.
    request("A0001", "H0001", "2026-12-13 08:00:00", "  Revoked ");
    request("A0001", "H0001", "2026-12-14 08:00:00", "Confirmed");
    chart::SchedulePage& page = openSchedule();
    openList(page, [&](frmScheduleRequestStatus& w) {
        // Row 1 is the request of the 14th and row 2 that of the 13th, since later starts come
        // first.
        const struct {
            int row;
            const char* refusal;
        } cases[] = {{1, "Can't revoke this request. It is already been CONFIRMED."},
                     {2, "Can't revoke this request. It is already been REVOKED."}};
        for (const auto& c : cases) {
            pick(w, c.row);
            // Only the refusal is scripted: the status is judged before the nurse is asked to
            // confirm anything.
            ui::Script boxes{{c.refusal, ui::vbExclamation, "Notification"}};
            w.cmdPending_Click(1);
            EXPECT_TRUE(boxes.allShown());
        }
    });
    EXPECT_EQ(hospital.count("SCHEDULE..tbORScheduleRequest", "RevokeBy IS NULL"), 2);
}

// The full round: a request saved on the tab appears in the list, survives a No, and is revoked
// after a Yes.
TEST_F(RequestListTest, ASavedRequestIsListedAndRevokedWithTheNurseCode) {
    chart::SchedulePage& page = openSchedule();
    fillRequest(page);
    {
        // The braces end this script before openList sets up its own.
        ui::Script saved{{"Schedule Data Successfully Saved.", ui::vbOKOnly, ""}};
        page.cmdSaveSchedule_Click(0);
    }
    // The number is given when the request is stored, so it is read back here to be compared with
    // the grid and with the revoke call.
    const QString requestNum = hospital.value("SCHEDULE..tbORScheduleRequest", "RequestNum").toString();
    openList(page, [&](frmScheduleRequestStatus& w) {
        ASSERT_EQ(w.mshflexPending->Rows(), 2);
        EXPECT_EQ(w.mshflexPending->TextMatrix(1, 2), "APPENDECTOMY");
        EXPECT_EQ(w.mshflexPending->TextMatrix(1, 6), requestNum);
        EXPECT_EQ(w.mshflexPending->TextMatrix(1, 7), "A0001");
        EXPECT_EQ(w.mshflexPending->TextMatrix(1, 8), "Pending");
        EXPECT_EQ(w.mshflexPending->TextMatrix(1, 9), "NPO after midnight");
        pick(w, 1);
        {
            // Answering No must leave the request as it was and the row still chosen, so the next
            // click can ask again.
            ui::Script no{{"Are you sure you to revoke  this request?", ui::vbYesNo + ui::vbQuestion,
                           "Message", ui::vbNo}};
            w.cmdPending_Click(1);
        }
        EXPECT_EQ(w.mshflexPending->TextMatrix(1, 8), "Pending");
        const qsizetype mark = connection().statementLog().size();
        ui::Script yes{
            {"Are you sure you to revoke  this request?", ui::vbYesNo + ui::vbQuestion, "Message", ui::vbYes},
            {"Data Successfully Revoked.", ui::vbExclamation, "Message"}};
        w.cmdPending_Click(1);
        EXPECT_TRUE(yes.allShown());
        // The revoke must be the first statement after the Yes, carrying the request number, the
        // patient and the nurse's code in that order.
        EXPECT_EQ(
            sentSince(mark).first(),
            QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request '%1','A0001','N0101'").arg(requestNum));
        EXPECT_EQ(w.mshflexPending->TextMatrix(1, 8), "Revoked") << "the list is read again";
        // Reading the list again drops the choice, so a second revoke needs a new click on a row.
        EXPECT_FALSE(w.cmdPending[1]->isEnabled());
    });
    EXPECT_EQ(hospital.value("SCHEDULE..tbORScheduleRequest", "RevokeBy").toString(), "N0101");
}

TEST_F(RequestListTest, ARequestConfirmedSinceTheListWasReadIsNotReportedRevoked) {
    request("A0001", "H0001", "2026-12-13 08:00:00", "Pending");
    chart::SchedulePage& page = openSchedule();
    openList(page, [&](frmScheduleRequestStatus& w) {
        pick(w, 1);
        // Changes the row behind the open window. The grid still says Pending, so the question is
        // asked, and the change is noticed only when the revoke is carried out.
        connection().execute("UPDATE SCHEDULE..tbORScheduleRequest SET Status = 'Confirmed'");
        // Built before the click, from the number in the chosen row.
        const QString why = QStringLiteral(
                                "The request %1 is no longer pending: it was confirmed or revoked.\n\nPlease "
                                "notify your IT department.")
                                .arg(w.mshflexPending->TextMatrix(1, 6));
        ui::Script boxes{
            {"Are you sure you to revoke  this request?", ui::vbYesNo + ui::vbQuestion, "Message", ui::vbYes},
            {why, ui::vbInformation, "Notification"}};
        w.cmdPending_Click(1);
        EXPECT_TRUE(boxes.allShown());
    });
    // The confirmation made in between must survive the failed revoke.
    EXPECT_EQ(hospital.value("SCHEDULE..tbORScheduleRequest", "Status").toString(), "Confirmed");
}

// Every statement after the revoke's commit failing in turn, or meeting
// another station's lock: told as revoked, each request revoked once.
TEST_F(RequestListTest, EveryStatementAfterTheCommitFailingOrLockedIsToldAsRevoked) {
    chart::SchedulePage& page = openSchedule();
    openList(page, [&](frmScheduleRequestStatus& w) {
        // Lives outside the lambdas, so it counts across the rounds and gives each request its own
        // start: 08:00:00, then 08:01:00, and so on.
        int sent = 0;
        const QDateTime first(QDate(2026, 12, 13), QTime(8, 0));
        SweepAfterCommit(
            connection(),
            {"operating-room request revoked",
             [&] {
                 // A pending request of its own to revoke each time.
                 const QByteArray start =
                     first.addSecs(60 * sent++).toString("yyyy-MM-dd hh:mm:ss").toLatin1();
                 request("A0001", "H0001", start.constData(), "Pending");
                 // Reads the list again in the window already open, so that the request just
                 // stored gets a row that can be picked.
                 w.Form_Load();
                 // Looks the row up by status, because the requests revoked in earlier rounds stay
                 // in the list.
                 for (int row = 1; row < w.mshflexPending->Rows(); ++row)
                     if (w.mshflexPending->TextMatrix(row, 8) == QLatin1String("Pending")) pick(w, row);
             },
             [&w] { w.cmdPending_Click(1); },
             [this] { return hospital.count("SCHEDULE..tbORScheduleRequest", "RevokeBy IS NOT NULL"); },
             {{"Are you sure you to revoke  this request?", ui::vbYesNo + ui::vbQuestion, "Message",
               ui::vbYes}},
             QStringLiteral("The request was revoked")});
    });
}

TEST_F(RequestListTest, AFailingListShowsTheStandardMessage) {
    chart::SchedulePage& page = openSchedule();
    // The clearance check (its call and its query) runs first, the list's call third.
    connection().failStatement(3, db::Error(QStringLiteral("Timeout expired")));
    // Two things are expected in turn: the message about the failed call, then the window itself,
    // which still opens and has to be closed.
    ui::Script boxes{
        {"Timeout expired\n\nPlease notify your IT department.", ui::vbInformation, "Notification"},
        ui::Script::dialog("frmScheduleRequestStatus", [](QDialog&) { return int(QDialog::Rejected); })};
    page.cmdSaveSchedule_Click(3);
    EXPECT_TRUE(boxes.allShown());
}
