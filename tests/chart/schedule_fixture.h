// The chart on its "Schedule Operation" tab over a hospital with operating
// rooms, their day and bookings, the operating room's procedures and the code
// search the pickers use.
#pragma once

#include "chart_fixture.h"

#include "chart/tabs/schedule_page.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/day_scheduler.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>

// Adds to the chart fixture what the schedule tab needs: operating rooms, the settings of their
// day, two procedures and a code search object. A test may add bookings with book(), opens the tab
// with openSchedule(), fills a request with fillRequest() and compares what sentSince() returns
// with kSavedCall. Bookings have to be in place before the tab is opened if its first load is to
// show them.
class ScheduleTest : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        for (const auto& [room, order] : {std::pair{"OR 1", 1}, std::pair{"OR 2", 2}})
            hospital.insert("SCHEDULE..tbORRoom", {{"RoomName", room}, {"DisplayOrder", order}});
        hospital.insert("SCHEDULE..tbORApplication",
                        {{"StartTime", "07:00"}, {"DayLength", 12}, {"ScheduleIncrement", 30}});
        hospital.insert("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "OR001"},
                                                         {"RevenueID", "OR"},
                                                         {"OtherRevenue", "APPENDECTOMY"},
                                                         {"Status", "A"}});
        // Its name begins with that of OR001, so a search for APPENDECTOMY has two candidates
        // while the full name tells them apart.
        hospital.insert("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "OR002"},
                                                         {"RevenueID", "OR"},
                                                         {"OtherRevenue", "APPENDECTOMY, LAPAROSCOPIC"},
                                                         {"Status", "A"}});
        // Made anew for each test and lent the fixture's connection, so it can be set only after
        // the base SetUp.
        CodeSearch = new inhouse::clsCodeSearch;
        CodeSearch->Connection = &connection();
    }

    void TearDown() override {
        // Released before the base is torn down, in reverse of SetUp, because it still points at
        // the base's connection.
        ReleaseObject(CodeSearch);
        ChartTest::TearDown();
    }

    // A null category is stored as a database NULL, not as an empty string, which gives a booking
    // without a category.
    void book(const char* room, const char* start, int length, const char* text, const char* category) {
        hospital.insert("SCHEDULE..tbORSchedule",
                        {{"RoomName", room},
                         {"StartTime", start},
                         {"Length", length},
                         {"Description", text},
                         {"CategoryName", category ? db::Value(category) : db::Value()}});
    }

    // The chart opened on the schedule tab, its first load done.
    chart::SchedulePage& openSchedule(const QString& idNum = QStringLiteral("A0001")) {
        // An admission other than A0001 is paired with H0002, so A0002 is the one other value that
        // fits.
        frmFinal* chart =
            open(idNum, idNum == QLatin1String("A0001") ? "H0001" : "H0002", frmFinal::kSchedule);
        return *chart->schedulePage;
    }

    // A request ready to save: tomorrow at 8 in the morning, procedure and surgeon chosen.
    static void fillRequest(chart::SchedulePage& page) {
        // Counted from the fixture's fixed server time, not the machine's clock; kSavedCall
        // expects it to give 12/13/2026.
        page.dtpSchedule[0]->setDate(kServerNow.date().addDays(1));
        page.cboStartTime->setEditText(QStringLiteral("8:00:00 AM"));
        // In these pairs index 0 is the code and index 1 the name. Both are set directly, without
        // the pickers, so they have to be kept matching by hand.
        page.txtOperation[0]->setText(QStringLiteral("OR001"));
        page.txtOperation[1]->setText(QStringLiteral("APPENDECTOMY"));
        page.txtSurgeon[0]->setText(QStringLiteral("D01"));
        page.txtSurgeon[1]->setText(QStringLiteral("REYES ,ANA"));
        page.txtAnesthesiologist[0]->setText(QStringLiteral("D03"));
        page.txtAnesthesiologist[1]->setText(QStringLiteral("SY ,CARL"));
        page.txtScheduleRemarks->setPlainText(QStringLiteral("NPO after midnight"));
    }

    // Take the mark from the log's size before the action; the result is what was sent from then
    // on.
    QStringList sentSince(qsizetype mark) { return connection().statementLog().mid(mark); }

    // The exact call for fillRequest() on A0001's chart, so the two must be changed together. The
    // names go into the description, while the codes OR001, D01 and D03 are arguments of their
    // own, and the start time is sent twice.
    static inline const QString kSavedCall = QStringLiteral(
        "SCHEDULE..sp_Save_RequestORSchedule '12/13/2026 8:00:00 AM','Patient Name :DELA CRUZ ,JUAN PEREZ "
        "Procedure :APPENDECTOMY Surgeon:REYES ,ANA Anesthesiologist :SY ,CARL ','12/13/2026 8:00:00 AM',"
        "'A0001','N0101','OR001','D01','D03','H0001','TLM','NPO after midnight'");
};
