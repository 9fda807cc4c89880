// Tab 7, "Schedule Operation": the operating-room schedule request with its
// calendar, loaded once per opening.
#pragma once

#include "chart_page.h"

#include <QDate>

class QCalendarWidget;

namespace chart {

class SchedulePage : public ChartPage {
public:
    explicit SchedulePage(QWidget* parent) : ChartPage(parent) {}

    QCalendarWidget* MonthView1 = nullptr;

    // The calendar starts on this day, now or when the page is built.
    void startCalendarOn(const QDate& day);
    // The rooms and the entry arrive with the schedule request; until then the calendar only.
    void Load_ORRooms() { ensureBuilt(); }
    void Reset_ORScheduleEntry() { ensureBuilt(); }

protected:
    void build() override;

private:
    QDate startDay_;
};

}  // namespace chart
