#include "schedule_page.h"

#include "page_widgets.h"

#include <QCalendarWidget>
#include <QGroupBox>
#include <QHBoxLayout>

namespace chart {

void SchedulePage::build() {
    auto* schedule = pageFrame(this, QStringLiteral("Operating Room Schedule"));
    MonthView1 = new QCalendarWidget(schedule);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    auto* s = new QHBoxLayout(schedule);
    s->addWidget(MonthView1, 0, Qt::AlignTop);
    s->addStretch();
    if (startDay_.isValid()) MonthView1->setSelectedDate(startDay_);
}

void SchedulePage::startCalendarOn(const QDate& day) {
    startDay_ = day;
    if (built()) MonthView1->setSelectedDate(day);
}

}  // namespace chart
