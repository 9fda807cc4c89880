// One day of several rooms at a glance: the rooms as columns, the day's hours
// as rows, each booking a block in its room from its start for its length.
// The schedule is read-only; a click on it picks the booking under the mouse
// (or none) and raises ItemEvent for the window to show the booking's details.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

namespace ui {

struct ScheduleBooking {
    QString key;
    QDate date;
    QString room;
    QTime start;
    int length = 0;  // minutes
    QString text;
    QString category;
};

class DayScheduler : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit DayScheduler(QWidget* parent = nullptr);

    // The rooms, one column each in the order added.
    void clearRooms();
    void addRoom(const QString& name);
    const QStringList& rooms() const { return rooms_; }

    // The day's first hour, its length in hours and the rows' increment in minutes.
    QTime dayStart() const { return dayStart_; }
    void setDayStart(const QTime& start);
    int dayLength() const { return dayLengthHours_; }
    void setDayLength(int hours);
    int scheduleIncrement() const { return incrementMinutes_; }
    void setScheduleIncrement(int minutes);

    void clearBookings();
    const ScheduleBooking& addBooking(const ScheduleBooking& booking);
    const QVector<ScheduleBooking>& bookings() const { return bookings_; }

    // The booking the last click picked; an empty one when it picked none.
    const ScheduleBooking& currentBooking() const;
    // What the schedule does itself with a click the window did not take:
    // nothing is picked any longer.
    void defaultItemEvent(qint16& value);

    // Where a booking is drawn, in the viewport's coordinates (empty when out of
    // the day): its time, grown down over the free time below it where its
    // times and its text need more room than its minutes give.
    QRect bookingRect(int index) const;
    // The colour of a category's blocks.
    static QColor categoryColor(const QString& category);

    QSize sizeHint() const override;

Q_SIGNALS:
    // 1 when a booking was clicked, 0 when the click hit none.
    void ItemEvent(qint16 value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int rowCount() const;
    int columnWidth() const;
    int bodyHeight() const;
    int minutesIntoDay(const QTime& time) const;
    int yOfMinutes(int minutes) const;
    void updateScrollBars();
    int bookingAt(const QPoint& point) const;
    // The block of the booking's own minutes.
    QRect timeRect(int index) const;
    // The height its times and its wrapped text take in a block this wide.
    int heightForText(int index, int blockWidth) const;

    QStringList rooms_;
    QTime dayStart_{0, 0};
    int dayLengthHours_ = 24;
    int incrementMinutes_ = 6;
    QVector<ScheduleBooking> bookings_;
    int current_ = -1;
};

}  // namespace ui
