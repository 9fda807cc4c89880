// Tab 7, "Schedule Operation": the operating rooms' bookings of a day beside
// the calendar, and the request of a slot for the chart's patient with its
// look-ups of the procedure and the two doctors. Loaded once per opening.
#pragma once

#include "chart_page.h"

#include <QDate>
#include <QVector>

class QCalendarWidget;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class DayScheduler;
}

namespace chart {

// The chart's header boxes the request is made for.
struct ChartAdmissionBoxes {
    QLineEdit* txtId = nullptr;
    QLineEdit* txtPno = nullptr;
    QLineEdit* txtPatient = nullptr;
};

class SchedulePage : public ChartPage {
public:
    SchedulePage(QWidget* parent, ChartAdmissionBoxes admission);

    QGroupBox* fraMonth = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QGroupBox* fraSchedule = nullptr;
    QVector<QDateTimeEdit*> dtpSchedule;  // (0)
    QComboBox* cboStartTime = nullptr;
    QVector<QLineEdit*> txtOperation;  // (0) code, hidden; (1) name
    QPushButton* cmdProcedure = nullptr;
    QVector<QLineEdit*> txtSurgeon;  // (0) code; (1) name
    QPushButton* Command1 = nullptr;
    QVector<QLineEdit*> txtAnesthesiologist;  // (0) code; (1) name
    QPushButton* Command2 = nullptr;
    QPlainTextEdit* txtScheduleRemarks = nullptr;
    QVector<QPushButton*> cmdSaveSchedule;  // (0) "Save", (2) "Exit" of the details, (3) the request list
    QGroupBox* Frame12 = nullptr;
    ui::DayScheduler* Schedule1 = nullptr;
    QFrame* pictSchedule = nullptr;        // "Scheduled Details"
    QVector<QLineEdit*> txtScheduleRoom;   // (2)
    QVector<QPlainTextEdit*> txtDuration;  // (2) start, (3) length, (4) details, (5) date

    // The calendar starts on this day, now or when the page is built.
    void startCalendarOn(const QDate& day);

    void Load_ORRooms();
    void Load_ORSchedule();
    void Reset_ORScheduleEntry();

    void cmdSaveSchedule_Click(int index);
    void cmdProcedure_Click();
    void Command1_Click();
    void Command2_Click();
    void MonthView1_DateClick(const QDate& day);
    void Schedule1_ItemEvent(qint16 value);

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRequestForm();
    void buildDetailsPanel();
    void saveRequest();
    // The searches behind the pickers and Enter in the name boxes; true when a record was chosen.
    bool searchProcedure();
    bool searchDoctor(const QVector<QLineEdit*>& boxes);

    ChartAdmissionBoxes admission_;
    QDate startDay_;
};

}  // namespace chart
