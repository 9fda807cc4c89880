// The "Schedule Operation" tab: its first load, the request's save with its
// checks and failures, the pickers, the calendar's guard and a booking's details.
#include "after_commit_sweep.h"
#include "schedule_fixture.h"

#include "platform/db/error.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QFrame>
#include <QTabWidget>
#include <QTest>

using ScheduleTabTest = ScheduleTest;

namespace {
// Adjacent literals join into one string, so the double blanks and the row of dots at the end
// belong to the text the message box is expected to show.
const char* const kCleared =
    "Patient is already cleared by (Operating Room Department). If you have requests to make, notify the "
    "Billing staff immediately for further instructions.....";
}

// Checks what switching to the tab for the first time does: which statements go out and in what
// order, what the schedule grid then holds, and which defaults the entry gets.
TEST_F(ScheduleTabTest, FirstViewLoadsTheRoomsTheDayAndItsBookingsAndResetsTheEntry) {
    // Inserted out of order on purpose: OR 2 goes in first but OR 1 must come back first, and the
    // booking of 13 December must stay out of the day's two.
    book("OR 2", "2026-12-12 13:00:00", 90, "HERNIORRHAPHY - DR. REYES", "ELECTIVE");
    book("OR 1", "2026-12-12 08:00:00", 60, "CESAREAN SECTION", nullptr);
    book("OR 1", "2026-12-13 08:00:00", 60, "NOT TODAY", "ELECTIVE");
    frmFinal* chart = open("A0001", "H0001");
    // Taken once the chart is open, so the comparison below covers only what the tab switch itself
    // sends.
    const qsizetype mark = connection().statementLog().size();
    chart->tabSSTab1->setCurrentIndex(frmFinal::kSchedule);
    chart::SchedulePage& page = *chart->schedulePage;

    // The whole list is compared, so an extra, missing or reordered statement fails the test. The
    // trailing blanks are part of the statements as sent.
    EXPECT_EQ(sentSince(mark),
              QStringList({"SELECT * FROM STATION..tbNurseUserRights WHERE EmployeeID = 'N0101'",
                           "SCHEDULE..sp_List_ORRooms ", "Select * from SCHEDULE..tbORApplication",
                           "SCHEDULE..sp_Get_ORSCHEDULE '12/12/2026 '"}));
    EXPECT_EQ(page.Schedule1->rooms(), QStringList({"OR 1", "OR 2"}));
    EXPECT_EQ(page.Schedule1->dayStart(), QTime(7, 0));
    EXPECT_EQ(page.Schedule1->dayLength(), 12);
    EXPECT_EQ(page.Schedule1->scheduleIncrement(), 30);
    // ASSERT rather than EXPECT, because the checks below index into the list and must not run on
    // a shorter one.
    ASSERT_EQ(page.Schedule1->bookings().size(), 2);
    const ui::ScheduleBooking& first = page.Schedule1->bookings().at(0);
    EXPECT_EQ(first.room, "OR 1");
    EXPECT_EQ(first.start, QTime(8, 0));
    EXPECT_EQ(first.length, 60);
    EXPECT_EQ(first.category, "") << "a Null category";
    EXPECT_EQ(first.date, kServerNow.date());
    EXPECT_FALSE(page.Schedule1->bookingRect(0).isEmpty());

    // The entry starts at the server's time, which is also the earliest allowed, and reaches six
    // days ahead: from 12 December 2026 to 18 December.
    EXPECT_EQ(page.dtpSchedule[0]->dateTime(), kServerNow);
    EXPECT_EQ(page.dtpSchedule[0]->minimumDateTime(), kServerNow);
    EXPECT_EQ(page.dtpSchedule[0]->maximumDateTime(), kServerNow.addDays(6));
    // The server's time is cut down to its whole hour. That hour has already begun, so saving this
    // default for the same day is refused, as a later test shows.
    EXPECT_EQ(page.cboStartTime->currentText(), "9:00:00 AM");
    EXPECT_FALSE(ReloadORSchedule);
}

TEST_F(ScheduleTabTest, AnOperatingRoomNotSetUpKeepsThePlaceholdersAndTheScheduleStillShows) {
    // Takes away the set-up row, while the injected failure below takes away the rooms, so the
    // grid gets neither.
    connection().execute("DELETE FROM SCHEDULE..tbORApplication");
    frmFinal* chart = open("A0001", "H0001");
    // The right is read first, the rooms second.
    connection().failStatement(2, db::Error(QStringLiteral("Could not find stored procedure")));
    // The failure was armed after the chart opened, so its count starts with the statements this
    // switch sends.
    chart->tabSSTab1->setCurrentIndex(frmFinal::kSchedule);
    chart::SchedulePage& page = *chart->schedulePage;
    // Two placeholder rooms, 24 hours and an increment of 6, against the 12 hours and 30 of a
    // set-up operating room, show that nothing was read into the grid.
    EXPECT_EQ(page.Schedule1->rooms(), QStringList({"Room1", "Room2"}));
    EXPECT_EQ(page.Schedule1->dayLength(), 24);
    EXPECT_EQ(page.Schedule1->scheduleIncrement(), 6);
    EXPECT_TRUE(page.Schedule1->bookings().isEmpty());
    EXPECT_EQ(page.cboStartTime->currentText(), "9:00:00 AM");
}

// Follows one good save from end to end: the order of its statements, the stored row and the
// emptied entry.
TEST_F(ScheduleTabTest, ASavedRequestIsSentWhole_TheNurseToldAndTheEntryEmptied) {
    chart::SchedulePage& page = openSchedule();
    fillRequest(page);
    const qsizetype mark = connection().statementLog().size();
    ui::Script boxes{{"Schedule Data Successfully Saved.", ui::vbOKOnly, ""}};
    page.cmdSaveSchedule_Click(0);
    EXPECT_TRUE(boxes.allShown());
    const QStringList sent = sentSince(mark);
    // At least four, since the checks index up to 3; later statements are allowed and not looked
    // at.
    ASSERT_GE(sent.size(), 4);
    // The order matters: clearance is checked first, then the server's clock is read for the start
    // check, then the request is stored, and last the day is read again for the grid.
    EXPECT_EQ(sent.at(0), "STATION..sp_Nurse_Check_ClearedDepartment 'A0001','OR'");
    EXPECT_EQ(sent.at(1), "SCHEDULE..sp_Get_TransactionDate");
    EXPECT_EQ(sent.at(2), kSavedCall);
    EXPECT_EQ(sent.at(3), "SCHEDULE..sp_Get_ORSCHEDULE '12/12/2026 '");
    // Reads the stored row back, so the test proves the request arrived as Pending with its start,
    // not merely that a call was sent.
    EXPECT_EQ(hospital.count("SCHEDULE..tbORScheduleRequest",
                             "IDNum = 'A0001' AND Status = 'Pending' AND StartTime = '2026-12-13 08:00:00'"),
              1);
    // Index 0 is the code and index 1 the name. Both must be emptied, or a leftover code could go
    // out with the next request.
    for (QLineEdit* box : {page.txtOperation[0], page.txtOperation[1], page.txtSurgeon[0], page.txtSurgeon[1],
                           page.txtAnesthesiologist[0], page.txtAnesthesiologist[1]})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(page.txtScheduleRemarks->toPlainText().isEmpty());
}

// Saving needs a procedure code or a surgeon code. The table tries each alone, then neither.
TEST_F(ScheduleTabTest, EitherCodeIsEnoughButNeitherIsRefused) {
    chart::SchedulePage& page = openSchedule();
    const struct {
        const char* procedure;
        const char* surgeon;
        bool saved;
    } cases[] = {{"OR001", "", true}, {"", "D01", true}, {"", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.procedure) + "/" + c.surgeon);
        // Every pass refills the entry, since a successful save empties it; only then are the two
        // codes overwritten with the case's values.
        fillRequest(page);
        page.txtOperation[0]->setText(QString::fromLatin1(c.procedure));
        page.txtSurgeon[0]->setText(QString::fromLatin1(c.surgeon));
        // Counted anew in each pass because the earlier saves stay stored: the total goes from 0
        // to 1 to 2 and must remain 2 after the refusal.
        const qint64 before = hospital.count("SCHEDULE..tbORScheduleRequest");
        ui::Script boxes{{c.saved ? "Schedule Data Successfully Saved." : "Can't Save Incomplete Data.",
                          ui::vbOKOnly, ""}};
        page.cmdSaveSchedule_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(hospital.count("SCHEDULE..tbORScheduleRequest"), before + (c.saved ? 1 : 0));
        if (!c.saved) EXPECT_EQ(page.txtOperation[1]->text(), "APPENDECTOMY") << "the entry is kept";
    }
}

// A start is judged against the clock read during the save, and text that is no time gets the same
// message as a start already past.
TEST_F(ScheduleTabTest, AStartNotLaterThanTheServersClockOrNotATimeIsRefusedAfterTheClockIsRead) {
    chart::SchedulePage& page = openSchedule();
    // All three cases fall on the server's own day, so the time alone decides: one too early
    // within the current hour, one at its beginning, one unreadable.
    const struct {
        int days;
        const char* start;
    } cases[] = {{0, "9:30:00 AM"}, {0, "9:00:00 AM"}, {0, "half past nine"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        fillRequest(page);
        page.dtpSchedule[0]->setDate(kServerNow.date().addDays(c.days));
        page.cboStartTime->setEditText(QString::fromLatin1(c.start));
        // Makes the remembered clock three days old. Judged against that, 9:00 AM on 12 December
        // would be later than 9 December and would be saved, so the refusal proves that a fresh
        // reading is used.
        ServerDate = kServerNow.addDays(-3);
        ui::Script boxes{{"Invalid Time of Operation", ui::vbCritical, "Message"}};
        page.cmdSaveSchedule_Click(0);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(ServerDate, kServerNow) << "the clock is read before the check";
        EXPECT_EQ(hospital.count("SCHEDULE..tbORScheduleRequest"), 0);
        EXPECT_EQ(page.txtSurgeon[1]->text(), "REYES ,ANA");
    }
    // The counterpart to the refusals: the same day with the next whole hour is accepted, so the
    // rule is about the time and not about the day.
    fillRequest(page);
    page.dtpSchedule[0]->setDate(kServerNow.date());
    page.cboStartTime->setEditText(QStringLiteral("10:00:00 AM"));
    ui::Script boxes{{"Schedule Data Successfully Saved.", ui::vbOKOnly, ""}};
    page.cmdSaveSchedule_Click(0);
    EXPECT_EQ(hospital.count("SCHEDULE..tbORScheduleRequest"), 1) << "a later hour of the same day is taken";
}

TEST_F(ScheduleTabTest, TypedApostrophesReachTheRequestAsTyped) {
    chart::SchedulePage& page = openSchedule();
    fillRequest(page);
    // The text holds an apostrophe inside a word and another that would close a quoted SQL value.
    // Reading the same text back shows that it was carried as data and not as part of the
    // statement.
    page.txtScheduleRemarks->setPlainText(QStringLiteral("Patient's consent signed'); DROP TABLE x; --"));
    ui::Script boxes{{"Schedule Data Successfully Saved.", ui::vbOKOnly, ""}};
    page.cmdSaveSchedule_Click(0);
    EXPECT_EQ(hospital.value("SCHEDULE..tbORScheduleRequest", "Remarks").toString(),
              "Patient's consent signed'); DROP TABLE x; --");
}

TEST_F(ScheduleTabTest, ASaveFailingAtEachStatementSavesNothingTellsTheNurseAndARetryPostsOnce) {
    chart::SchedulePage& page = openSchedule();
    // The clearance check, the clock and the save: each a call and the procedure's own statement.
    for (int k = 1; k <= 6; ++k) {
        // The six rounds pair up: 1 and 2 hit the clearance check, 3 and 4 the clock, 5 and 6 the
        // save. The trace names the failing one.
        SCOPED_TRACE(k);
        fillRequest(page);
        // Armed after the entry is filled and just before the click, so the count k begins with
        // the save's first statement.
        connection().failStatement(k, db::Error(QStringLiteral("Connection lost.")));
        ui::Script boxes{
            {"Connection lost.\n\nPlease notify your IT department.", ui::vbInformation, "Notification"}};
        page.cmdSaveSchedule_Click(0);
        EXPECT_TRUE(boxes.allShown());
        // Holds even for round 6, where the statement inside the save procedure fails: no row may
        // be left behind.
        EXPECT_EQ(hospital.count("SCHEDULE..tbORScheduleRequest"), 0);
        EXPECT_EQ(page.txtOperation[1]->text(), "APPENDECTOMY") << "the entry is kept for the retry";
    }
    // No failure is armed now. After six failed attempts exactly one row must exist, so none of
    // them was stored late or twice.
    ui::Script boxes{{"Schedule Data Successfully Saved.", ui::vbOKOnly, ""}};
    page.cmdSaveSchedule_Click(0);
    EXPECT_EQ(hospital.count("SCHEDULE..tbORScheduleRequest"), 1);
}

// Every statement after the request's commit failing in turn, or meeting
// another station's lock: told as saved and what failed, each request stored
// once.
TEST_F(ScheduleTabTest, EveryStatementAfterTheSaveFailingOrLockedIsToldAsSaved) {
    chart::SchedulePage& page = openSchedule();
    // The sweep is given how to fill an entry, how to save it, how to count the stored rows and
    // what the nurse must be told. The empty braces are where the revoke's sweep passes its
    // confirmation question; a save asks none.
    SweepAfterCommit(connection(), {"operating-room request",
                                    [&page] { fillRequest(page); },
                                    [&page] { page.cmdSaveSchedule_Click(0); },
                                    [this] { return hospital.count("SCHEDULE..tbORScheduleRequest"); },
                                    {},
                                    QStringLiteral("The schedule was saved")});
}

TEST_F(ScheduleTabTest, ACleardPatientIsToldSoByEveryButtonAndNothingElseHappens) {
    // The clearance row carries the patient and the OR department, the same two values the save's
    // first statement sends for its check.
    hospital.insert("STATION..tbNurseDepartmentClearance",
                    {{"IdNum", "A0001"}, {"RevenueID", "OR"}, {"ClearDate", "2026-12-12 08:00:00"}});
    chart::SchedulePage& page = openSchedule();
    fillRequest(page);
    // Shown by hand so that Exit has something to hide; without this the check after the loop
    // would prove nothing.
    page.pictSchedule->show();
    // 0 saves, 2 is Exit and 3 opens the request list. For a cleared patient each one ends at the
    // message, so no list window is scripted for 3.
    for (int index : {0, 2, 3}) {
        SCOPED_TRACE(index);
        ui::Script boxes{{kCleared, ui::vbInformation, "Message"}};
        page.cmdSaveSchedule_Click(index);
        EXPECT_TRUE(boxes.allShown());
    }
    // isHidden reports the widget's own state, whereas isVisible would also depend on whether its
    // parents are on screen.
    EXPECT_FALSE(page.pictSchedule->isHidden()) << "Exit did not hide the details";
    EXPECT_EQ(hospital.count("SCHEDULE..tbORScheduleRequest"), 0);
}

TEST_F(ScheduleTabTest, PickersFillTheCodeAndTheNameOrLeaveBothWhenGivenUp) {
    chart::SchedulePage& page = openSchedule();
    // The search text goes into the name box, and a code is accepted there too. It matches one
    // entry, so both boxes are filled without a list opening.
    page.txtOperation[1]->setText("OR002");
    page.cmdProcedure_Click();
    // The search goes through a shared object, so the section left in it shows that the procedures
    // were looked up for the operating room.
    EXPECT_EQ(CodeSearch->OtherSectionID, "OR");
    EXPECT_EQ(page.txtOperation[0]->text(), "OR002");
    EXPECT_EQ(page.txtOperation[1]->text(), "APPENDECTOMY, LAPAROSCOPIC");

    // Part of a surname is enough when one doctor matches; the full name then replaces what was
    // typed.
    page.txtSurgeon[1]->setText("REY");
    page.Command1_Click();
    EXPECT_EQ(page.txtSurgeon[0]->text(), "D01");
    EXPECT_EQ(page.txtSurgeon[1]->text(), "REYES ,ANA");

    page.txtAnesthesiologist[1]->setText("S");
    page.Command2_Click();
    EXPECT_EQ(page.txtAnesthesiologist[0]->text(), "D03");

    page.txtOperation[1]->setText("APPEND");  // two match: the list opens
    ui::Script cancelled{
        ui::Script::dialog("OtherRevenueSearchWindow", [](QDialog&) { return int(QDialog::Rejected); })};
    page.cmdProcedure_Click();
    EXPECT_TRUE(cancelled.allShown());
    // Giving up changes neither box: the code is still the one from the first pick, and the name
    // box keeps the text just typed.
    EXPECT_EQ(page.txtOperation[0]->text(), "OR002");
    EXPECT_EQ(page.txtOperation[1]->text(), "APPEND");
}

// Sends real key events, since setting the text directly would go past the key handling being
// tested.
TEST_F(ScheduleTabTest, EnterInADoctorsBoxSearchesUpperCasedAndMovesOnOnlyWhenChosen) {
    chart::SchedulePage& page = openSchedule();
    page.txtSurgeon[1]->setFocus();
    QTest::keyClicks(page.txtSurgeon[1], "cruz");
    EXPECT_EQ(page.txtSurgeon[1]->text(), "CRUZ");
    QTest::keyClick(page.txtSurgeon[1], Qt::Key_Return);
    EXPECT_EQ(page.txtSurgeon[0]->text(), "D02");
    EXPECT_EQ(page.txtSurgeon[1]->text(), "CRUZ ,BEN");

    // Emptied first because the typed keys are added to whatever the box already holds.
    page.txtOperation[1]->setText("");
    QTest::keyClicks(page.txtOperation[1], "or001");
    EXPECT_EQ(page.txtOperation[1]->text(), "or001") << "the procedure keeps the case typed";
    QTest::keyClick(page.txtOperation[1], Qt::Key_Return);
    EXPECT_EQ(page.txtOperation[0]->text(), "OR001");
}

// Only days in the server's current month may be viewed; a click elsewhere is refused and the
// selection put back.
TEST_F(ScheduleTabTest, TheCalendarShowsOnlyTheServersMonth) {
    book("OR 1", "2026-12-20 10:00:00", 60, "TONSILLECTOMY", "ELECTIVE");
    chart::SchedulePage& page = openSchedule();
    // The last case is also a December, but of 2025, so comparing month numbers alone would
    // wrongly let it through. It is refused as an earlier month.
    const struct {
        QDate day;
        const char* refusal;
    } cases[] = {{QDate(2026, 11, 30), "Can't view last month's schedule."},
                 {QDate(2027, 1, 2), "Can't view next month's schedule."},
                 {QDate(2025, 12, 20), "Can't view last month's schedule."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        // The selection is moved first, as a real click moves it, so the handler has something to
        // put back to the server's day.
        page.MonthView1->setSelectedDate(c.day);
        ui::Script boxes{{c.refusal, ui::vbInformation, "Notification"}};
        page.MonthView1_DateClick(c.day);
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(page.MonthView1->selectedDate(), kServerNow.date());
    }
    page.MonthView1->setSelectedDate(QDate(2026, 12, 20));
    page.MonthView1_DateClick(QDate(2026, 12, 20));
    ASSERT_EQ(page.Schedule1->bookings().size(), 1);
    EXPECT_EQ(page.Schedule1->bookings().at(0).date, QDate(2026, 12, 20));
}

// Clicks two bookings on the grid itself: one without text, which opens nothing, and one whose
// details must appear.
TEST_F(ScheduleTabTest, AClickedBookingShowsItsDetailsUntilExit) {
    book("OR 2", "2026-12-12 13:00:00", 90, "HERNIORRHAPHY - DR. REYES", "ELECTIVE");
    book("OR 1", "2026-12-12 08:00:00", 60, "", nullptr);
    chart::SchedulePage& page = openSchedule();
    // Gives the grid a fixed size, so that the booking rectangles are laid out large enough to be
    // clicked at their centres.
    page.Schedule1->resize(600, 500);
    // The day comes room by room: OR 1's booking first.
    const QRect empty = page.Schedule1->bookingRect(0);
    QTest::mouseClick(page.Schedule1->viewport(), Qt::LeftButton, {}, empty.center());
    EXPECT_TRUE(page.pictSchedule->isHidden()) << "a booking without text shows nothing";

    // Index 1 is the OR 2 booking, although it was inserted first.
    QTest::mouseClick(page.Schedule1->viewport(), Qt::LeftButton, {},
                      page.Schedule1->bookingRect(1).center());
    EXPECT_FALSE(page.pictSchedule->isHidden());
    EXPECT_EQ(page.txtScheduleRoom[2]->text(), "OR 2");
    EXPECT_EQ(page.txtDuration[5]->toPlainText(), "12/12/2026");
    // The start is stored as 13:00:00 and shown on the 12-hour clock; the length next to it stays
    // in plain minutes.
    EXPECT_EQ(page.txtDuration[2]->toPlainText(), "1:00:00 PM");
    EXPECT_EQ(page.txtDuration[3]->toPlainText(), "90");
    EXPECT_EQ(page.txtDuration[4]->toPlainText(), "HERNIORRHAPHY - DR. REYES");
    // Index 2 is Exit. The patient is not cleared here, so it gets past the clearance check and
    // hides the details.
    page.cmdSaveSchedule_Click(2);
    EXPECT_TRUE(page.pictSchedule->isHidden());
}

// A half-hour booking with a long text grows down over the free time below
// it until the whole text shows, and stops at the room's next booking.
TEST_F(ScheduleTabTest, AShortBookingGrowsToShowItsWholeTextUpToTheNextOne) {
    // The two bookings touch: the first ends at 9:30, where the second begins. The first therefore
    // has no room to grow, while the second has the rest of the day.
    book("OR 1", "2026-12-12 09:00:00", 30, "EXCISION OF LIPOMA, BACK - DR. SANTOS / DR. TIU", "MINOR");
    book("OR 1", "2026-12-12 09:30:00", 30, "INCISION AND DRAINAGE, ABSCESS OF THE LEFT THIGH - DR. REYES",
         "MINOR");
    chart::SchedulePage& page = openSchedule();
    page.Schedule1->resize(600, 500);
    const QRect first = page.Schedule1->bookingRect(0);
    const QRect second = page.Schedule1->bookingRect(1);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    // The starts are 30 minutes apart, so the distance between the two tops is the true height of
    // half an hour, however far either booking has grown.
    const int halfHour = second.top() - first.top();
    // QRect's bottom is the last row inside the rectangle, so strictly less means that the two do
    // not overlap.
    EXPECT_LT(first.bottom(), second.top()) << "stops at the next booking of the room";
    EXPECT_GT(second.height(), halfHour) << "grows over the free time below it";
    const QFontMetrics metrics(page.Schedule1->font());
    // Measures the text wrapped in the booking's width less 12 pixels. The height of 10000 is only
    // a generous limit, so the wrapping is never cut short.
    const int textHeight = metrics
                               .boundingRect(QRect(0, 0, second.width() - 12, 10000), Qt::TextWordWrap,
                                             page.Schedule1->bookings().at(1).text)
                               .height();
    // One line's height is added for the times, which are drawn besides the text.
    EXPECT_GE(second.height(), textHeight + metrics.height()) << "its times and its whole text";
}
