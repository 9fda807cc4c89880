// The operating-room request's decisions over plain values.
#include "chart/tabs/schedule_rules.h"

#include <gtest/gtest.h>

using namespace chart::schedule;

// Index i holds the hour i + 1, so index 11 is noon. Midnight is left out, which makes 23 entries
// instead of 24.
TEST(ScheduleRules, StartTimesAreTheWholeHoursAfterMidnight) {
    const QStringList hours = StartTimeList();
    ASSERT_EQ(hours.size(), 23);
    EXPECT_EQ(hours.first(), "1:00:00 AM");
    EXPECT_EQ(hours.at(10), "11:00:00 AM");
    EXPECT_EQ(hours.at(11), "12:00:00 PM");
    EXPECT_EQ(hours.at(12), "1:00:00 PM");
    EXPECT_EQ(hours.last(), "11:00:00 PM");
    EXPECT_FALSE(hours.contains("12:00:00 AM"));
}

// The time is cut down to its hour, never rounded: 9:59:59 gives 9:00:00 AM. Just after midnight
// the result is an hour that the list does not offer.
TEST(ScheduleRules, TheServersHourInTheListsForm) {
    const struct {
        QTime time;
        const char* shown;
    } cases[] = {{QTime(0, 20), "12:00:00 AM"},  // not in the list
                 {QTime(9, 59, 59), "9:00:00 AM"},
                 {QTime(12, 0), "12:00:00 PM"},
                 {QTime(13, 45), "1:00:00 PM"},
                 {QTime(23, 5), "11:00:00 PM"}};
    for (const auto& c : cases) EXPECT_EQ(HourInListForm(c.time), c.shown) << c.shown;
}

// The day's text ends in a blank, and the start's text has a single blank between day and time.
// Month and day are padded to two digits.
TEST(ScheduleRules, TheStartIsSentAsShownAfterTheDayWithItsBlank) {
    EXPECT_EQ(ScheduledStartText(QDate(2024, 3, 15), "8:00:00 AM"), "03/15/2024 8:00:00 AM");
    EXPECT_EQ(ScheduleDayText(QDate(2024, 3, 5)), "03/05/2024 ");
}

// A typed start may be on the 12-hour or 24-hour clock, without minutes or with blanks around it.
// Midnight can be typed although the list lacks it, but 13 with PM is refused.
TEST(ScheduleRules, ATypedStartIsReadAsATimeOrRefused) {
    const QDate day(2024, 3, 15);
    const struct {
        const char* typed;
        QTime time;  // invalid: not a time
    } cases[] = {{"8:00:00 AM", QTime(8, 0)},
                 {"8:30 pm", QTime(20, 30)},
                 {" 12:00:00 AM ", QTime(0, 0)},
                 {"8 AM", QTime(8, 0)},
                 {"20:15", QTime(20, 15)},
                 {"13:00:00 PM", QTime()},
                 {"noon", QTime()},
                 {"", QTime()},
                 {"25:00", QTime()}};
    for (const auto& c : cases) {
        const std::optional<QDateTime> start = RequestedStart(day, QString::fromLatin1(c.typed));
        EXPECT_EQ(start.has_value(), c.time.isValid()) << c.typed;
        // Read only when there is a value; for a refused text the check above is the whole test.
        if (start) EXPECT_EQ(*start, QDateTime(day, c.time)) << c.typed;
    }
}

TEST(ScheduleRules, OnlyAStartLaterThanTheServersSecondIsTaken) {
    // The clock stands 700 ms into its second: 8:00:00 on that day is refused, and 8:00:01, only
    // 300 ms later, is taken.
    const QDateTime server(QDate(2024, 3, 15), QTime(8, 0, 0, 700));
    const struct {
        QDateTime requested;
        bool taken;
    } cases[] = {{QDateTime(QDate(2024, 3, 15), QTime(8, 0)), false},  // the server's own second
                 {QDateTime(QDate(2024, 3, 15), QTime(7, 0)), false},
                 {QDateTime(QDate(2024, 3, 15), QTime(8, 0, 1)), true},
                 {QDateTime(QDate(2024, 3, 16), QTime(1, 0)), true},
                 {QDateTime(QDate(2024, 3, 14), QTime(23, 0)), false}};
    for (const auto& c : cases)
        EXPECT_EQ(StartIsLaterThanServer(c.requested, server), c.taken)
            << c.requested.toString().toStdString();
}

TEST(ScheduleRules, TheCalendarsMonthIsComparedByYearAndMonth) {
    // A January date shows why the year must count: December 2023 has the higher month number yet
    // is earlier, and January 2023 has the same number but is not the same month.
    const QDate server(2024, 1, 10);
    const struct {
        QDate clicked;
        MonthFromServer month;
    } cases[] = {
        {QDate(2023, 12, 31), MonthFromServer::Earlier}, {QDate(2023, 1, 10), MonthFromServer::Earlier},
        {QDate(2024, 1, 1), MonthFromServer::Same},      {QDate(2024, 1, 31), MonthFromServer::Same},
        {QDate(2024, 2, 1), MonthFromServer::Later},     {QDate(2025, 1, 10), MonthFromServer::Later}};
    for (const auto& c : cases)
        EXPECT_EQ(CompareMonth(c.clicked, server), c.month) << c.clicked.toString().toStdString();
}

TEST(ScheduleRules, TheDetailsTextKeepsItsBlanksAsTheOperatingRoomReadsIt) {
    // The blanks around the colons differ from label to label and are compared exactly. An empty
    // anesthesiologist leaves the label with its blank at the end.
    EXPECT_EQ(RequestDetails("DELA CRUZ ,JUAN", "APPENDECTOMY", "REYES ,ANA", ""),
              "Patient Name :DELA CRUZ ,JUAN Procedure :APPENDECTOMY Surgeon:REYES ,ANA Anesthesiologist : ");
    // Each part is trimmed, then joined with a blank before the comma and none after it.
    EXPECT_EQ(DoctorNameInBox("  REYES ", " ANA  "), "REYES ,ANA");
}

// Blanks around the status are ignored but its case is not: "  Revoked  " is refused, while
// "revoked" and "CONFIRMED" count as neither status and are allowed.
TEST(ScheduleRules, OnlyARequestNotRevokedNorConfirmedMayBeRevoked) {
    const struct {
        const char* status;
        RevokeStatus answer;
    } cases[] = {{"Revoked", RevokeStatus::AlreadyRevoked},
                 {"  Revoked  ", RevokeStatus::AlreadyRevoked},
                 {"Confirmed", RevokeStatus::AlreadyConfirmed},
                 {"CONFIRMED", RevokeStatus::Allowed},
                 {"revoked", RevokeStatus::Allowed},
                 {"Pending", RevokeStatus::Allowed},
                 {"", RevokeStatus::Allowed}};
    for (const auto& c : cases)
        EXPECT_EQ(RevokeStatusOf(QString::fromLatin1(c.status)), c.answer) << c.status;
}
