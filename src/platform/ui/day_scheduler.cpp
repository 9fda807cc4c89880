/*
 * Draws bookings as blocks on a grid of room columns and time rows, and turns a left press into
 * the index of the booking under it. timeRect maps a booking's minutes to viewport pixels and
 * bookingRect stretches that block for its text; painting, clicks and tooltips share bookingRect,
 * so what is hit is what is drawn. Positions are worked out afresh from the scroll bars, rooms and
 * day settings, whose setters go through updateScrollBars for new ranges and a repaint. current_
 * is an index into bookings_, or -1.
 */
#include "day_scheduler.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>

namespace ui {

namespace {

constexpr int kRowHeight = 24;
constexpr int kMinColumnWidth = 150;
constexpr int kTimeColumnWidth = 72;
constexpr int kHeaderHeight = 30;

const ScheduleBooking& noBooking() {
    // Static, so that currentBooking can hand out a reference even when nothing is picked.
    static const ScheduleBooking none;
    return none;
}

QString clockText(const QTime& time) {
    return time.toString(QStringLiteral("h:mm AP"));
}

}  // namespace

DayScheduler::DayScheduler(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("Schedule1"));
    rooms_ = {QStringLiteral("Room1"), QStringLiteral("Room2")};
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setSingleStep(kRowHeight);
    horizontalScrollBar()->setSingleStep(kMinColumnWidth / 3);
}

void DayScheduler::clearRooms() {
    rooms_.clear();
    updateScrollBars();
}

void DayScheduler::addRoom(const QString& name) {
    rooms_ << name;
    updateScrollBars();
}

void DayScheduler::setDayStart(const QTime& start) {
    // Seconds are dropped so that the rows start on whole minutes; an invalid time leaves the old
    // start in place.
    if (start.isValid()) dayStart_ = QTime(start.hour(), start.minute());
    updateScrollBars();
}

void DayScheduler::setDayLength(int hours) {
    dayLengthHours_ = std::clamp(hours, 1, 24);
    updateScrollBars();
}

void DayScheduler::setScheduleIncrement(int minutes) {
    // The lower bound matters: rowCount and yOfMinutes divide by the increment.
    incrementMinutes_ = std::clamp(minutes, 1, 240);
    updateScrollBars();
}

void DayScheduler::clearBookings() {
    bookings_.clear();
    // The old index would otherwise pick whichever booking is next added at that position.
    current_ = -1;
    viewport()->update();
}

const ScheduleBooking& DayScheduler::addBooking(const ScheduleBooking& booking) {
    bookings_.append(booking);
    viewport()->update();
    // The reference points into bookings_, so it must not be kept past the next addBooking or
    // clearBookings.
    return bookings_.constLast();
}

const ScheduleBooking& DayScheduler::currentBooking() const {
    return current_ >= 0 && current_ < bookings_.size() ? bookings_.at(current_) : noBooking();
}

void DayScheduler::defaultItemEvent(qint16& value) {
    value = 0;
    current_ = -1;
    viewport()->update();
}

int DayScheduler::rowCount() const {
    // Rounds up, so a last part row is still shown: 1 hour by 25 minutes gives (60 + 24) / 25 = 3
    // rows.
    return (dayLengthHours_ * 60 + incrementMinutes_ - 1) / incrementMinutes_;
}

int DayScheduler::columnWidth() const {
    if (rooms_.isEmpty()) return kMinColumnWidth;
    // In a viewport 872 wide, two rooms get (872 - 72) / 2 = 400 each; six would get 133, so they
    // take the minimum of 150 and the schedule scrolls sideways.
    const int room = (viewport()->width() - kTimeColumnWidth) / int(rooms_.size());
    return std::max(kMinColumnWidth, room);
}

int DayScheduler::bodyHeight() const {
    return rowCount() * kRowHeight;
}

int DayScheduler::minutesIntoDay(const QTime& time) const {
    // Part of a minute after the day's start counts as a whole one: 90 seconds give (90 + 59) / 60
    // = 2.
    return (dayStart_.secsTo(time) + 59) / 60;
}

int DayScheduler::yOfMinutes(int minutes) const {
    // Multiplied before dividing, to keep times that fall inside a row: 10 minutes by an increment
    // of 6 is 240 / 6 = 40 pixels down, where 10 / 6 first would give 24.
    return kHeaderHeight - verticalScrollBar()->value() + minutes * kRowHeight / incrementMinutes_;
}

QRect DayScheduler::bookingRect(int index) const {
    QRect block = timeRect(index);
    if (block.isEmpty()) return block;
    const int wanted = heightForText(index, block.width());
    if (wanted <= block.height()) return block;
    // Down to the next booking of the room, or the end of the day.
    int limit = yOfMinutes(dayLengthHours_ * 60) - 1;
    // Only blocks of the same room that begin lower hold the growth back; one with the same top
    // does not. The 2 taken off leaves a free pixel line between the two.
    for (int other = 0; other < bookings_.size(); ++other) {
        if (other == index || bookings_.at(other).room != bookings_.at(index).room) continue;
        const QRect next = timeRect(other);
        if (!next.isEmpty() && next.top() > block.top()) limit = std::min(limit, next.top() - 2);
    }
    // With top 100, bottom 147 and 80 pixels wanted, a next block at 161 sets the limit to 159 and
    // the bottom grows to 159. With the next at 131 the limit is 129, and the outer max keeps 147:
    // a block never gets shorter than its own minutes.
    block.setBottom(std::max(block.bottom(), std::min(block.top() + wanted - 1, limit)));
    return block;
}

int DayScheduler::heightForText(int index, int blockWidth) const {
    QFont bold = font();
    bold.setBold(true);
    // The 12 are the 8 pixels at the left and 4 at the right that paintEvent keeps clear of text;
    // change them together.
    const int textWidth = std::max(1, blockWidth - 12);
    const int text = fontMetrics()
                         .boundingRect(QRect(0, 0, textWidth, 100000), Qt::AlignLeft | Qt::TextWordWrap,
                                       bookings_.at(index).text)
                         .height();
    // The 4 are the 2 pixels kept clear at top and bottom, and the bold line is the one with the
    // times.
    return 4 + QFontMetrics(bold).height() + (bookings_.at(index).text.isEmpty() ? 0 : text);
}

QRect DayScheduler::timeRect(int index) const {
    const ScheduleBooking& b = bookings_.at(index);
    const int column = int(rooms_.indexOf(b.room));
    // A room not among the columns or an invalid start gives an empty rectangle, which painting
    // skips and no click can hit.
    if (column < 0 || !b.start.isValid()) return {};
    const int dayMinutes = dayLengthHours_ * 60;
    const int from = std::max(0, minutesIntoDay(b.start));
    // A booking shorter than one increment is given a full row, so it can still be seen and
    // clicked: length 0 by an increment of 6 is drawn as 6 minutes. The end is cut at the end of
    // the day.
    const int to = std::min(dayMinutes, minutesIntoDay(b.start) + std::max(b.length, incrementMinutes_));
    if (to <= 0 || from >= dayMinutes || to <= from) return {};
    const int x = kTimeColumnWidth - horizontalScrollBar()->value() + column * columnWidth();
    const int top = yOfMinutes(from);
    // The margins keep the grid lines visible around the block: 30 minutes by an increment of 6
    // span 120 pixels and are drawn 118 tall.
    return QRect(x + 3, top + 1, columnWidth() - 6, yOfMinutes(to) - top - 2);
}

QColor DayScheduler::categoryColor(const QString& category) {
    // Case and outer spaces do not matter: " minor " gets the colour of MINOR.
    const QString name = category.trimmed().toUpper();
    if (name.isEmpty()) return QColor(236, 236, 228);
    if (name == QLatin1String("ELECTIVE")) return QColor(198, 220, 246);
    if (name == QLatin1String("EMERGENCY")) return QColor(248, 200, 196);
    if (name == QLatin1String("MINOR")) return QColor(204, 236, 204);
    static const QColor others[] = {QColor(252, 230, 180), QColor(226, 208, 244), QColor(196, 236, 236),
                                    QColor(244, 214, 230)};
    // The hash gives a name the same colour at each paint; two names may share one of the four.
    return others[qHash(name) % std::size(others)];
}

QSize DayScheduler::sizeHint() const {
    // Room for at least two columns and for twelve rows: 72 + 300 + 4 by 30 + 288, so 376 by 318
    // with up to two rooms.
    return {kTimeColumnWidth + int(std::max<qsizetype>(2, rooms_.size())) * kMinColumnWidth + 4,
            kHeaderHeight + 12 * kRowHeight};
}

void DayScheduler::updateScrollBars() {
    const int bodyWidth = int(rooms_.size()) * columnWidth();
    // Five rooms in a viewport 600 wide take 72 + 750 = 822 pixels, so the bar runs from 0 to 222;
    // when everything fits, the range is 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, kTimeColumnWidth + bodyWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, kHeaderHeight + bodyHeight() - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
}

void DayScheduler::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The column width follows the viewport's width, so the ranges have to be worked out again.
    updateScrollBars();
}

void DayScheduler::paintEvent(QPaintEvent* event) {
    (void)event;
    // Painted from back to front: grid, blocks, hours, room names. The later strips cover what has
    // scrolled beneath them, so the order matters.
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    const int dx = horizontalScrollBar()->value();
    const int width = columnWidth();
    const int left = kTimeColumnWidth - dx;
    const int right = left + int(rooms_.size()) * width;
    const QColor gridLine(226, 226, 226), hourLine(190, 190, 190), frame(150, 160, 175);
    p.fillRect(area, palette().base());

    // The rows: a fine line at every increment, a firmer one on the hour.
    p.setClipRect(QRect(kTimeColumnWidth, kHeaderHeight, area.width(), area.height()));
    // Runs to rowCount() inclusive, which draws the line that closes the last row.
    for (int row = 0; row <= rowCount(); ++row) {
        const int minutes = row * incrementMinutes_;
        const int y = yOfMinutes(minutes);
        // Goes by the clock, not by the row number: a day from 7:30 by 30 minutes has its first
        // firm line at row 1, 8:00.
        const bool onHour = dayStart_.addSecs(minutes * 60).minute() == 0;
        p.setPen(onHour ? hourLine : gridLine);
        p.drawLine(left, y, right, y);
    }
    p.setPen(frame);
    for (int column = 0; column <= rooms_.size(); ++column)
        p.drawLine(left + column * width, kHeaderHeight, left + column * width, area.bottom());

    // The bookings, the picked one outlined.
    QFont plain = font();
    QFont bold = plain;
    bold.setBold(true);
    for (int i = 0; i < bookings_.size(); ++i) {
        const QRect block = bookingRect(i);
        if (block.isEmpty()) continue;
        const ScheduleBooking& b = bookings_.at(i);
        const QColor fill = categoryColor(b.category);
        QPainterPath path;
        path.addRoundedRect(QRectF(block), 4, 4);
        p.fillPath(path, fill);
        p.fillRect(QRect(block.left(), block.top() + 1, 4, block.height() - 2), fill.darker(150));
        p.setPen(QPen(i == current_ ? QColor(20, 40, 90) : fill.darker(135), i == current_ ? 2.5 : 1));
        p.drawPath(path);
        const QRect inside = block.adjusted(8, 2, -4, -2);
        // The booking's own length is shown, even where the block was cut to the day or drawn a
        // full row tall.
        const QString times =
            clockText(b.start) + QStringLiteral(" - ") + clockText(b.start.addSecs(b.length * 60));
        p.setPen(QColor(25, 25, 25));
        p.setFont(bold);
        const int line = p.fontMetrics().height();
        // Under two bold lines of height there is no room for the times with text below them.
        if (inside.height() < 2 * line) {
            // A short booking reads on one line: its start, then as much of its text as fits.
            const QString start = clockText(b.start) + QLatin1Char(' ');
            p.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, start);
            // Measured while the bold font is still set, since the start was drawn in it.
            const int indent = p.fontMetrics().horizontalAdvance(start);
            p.setFont(plain);
            p.drawText(inside.adjusted(indent, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       p.fontMetrics().elidedText(b.text, Qt::ElideRight, inside.width() - indent));
            continue;
        }
        p.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, times);
        p.setFont(plain);
        // Only whole lines of the text: a line cut through its middle reads as a smudge.
        const int textLines = (inside.height() - line) / p.fontMetrics().height();
        // With 60 pixels inside and both fonts 16 high, (60 - 16) / 16 gives 2 lines, so the text
        // gets 32 pixels.
        const QRect text(inside.left(), inside.top() + line, inside.width(),
                         textLines * p.fontMetrics().height());
        // A new clip replaces the one in force, so the text's rectangle is cut to the body again
        // here, and the body's clip is put back afterwards for the next block.
        p.setClipRect(text.intersected(area.adjusted(kTimeColumnWidth, kHeaderHeight, 0, 0)));
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, b.text);
        p.setClipRect(QRect(kTimeColumnWidth, kHeaderHeight, area.width(), area.height()));
    }

    // The hours down the left, fixed while the rooms scroll sideways.
    p.setClipRect(QRect(0, kHeaderHeight, kTimeColumnWidth, area.height()));
    p.fillRect(QRect(0, kHeaderHeight, kTimeColumnWidth, area.height()), QColor(244, 245, 247));
    p.setFont(plain);
    // An hour is written where a row begins on it: from 0:00 by 45 minutes that is 0:00, 3:00,
    // 6:00 and so on.
    for (int minutes = 0; minutes < dayLengthHours_ * 60; minutes += incrementMinutes_) {
        const QTime at = dayStart_.addSecs(minutes * 60);
        const int y = yOfMinutes(minutes);
        if (at.minute() == 0) {
            p.setPen(hourLine);
            p.drawLine(0, y, kTimeColumnWidth, y);
            p.setPen(QColor(40, 40, 40));
            p.drawText(QRect(0, y + 2, kTimeColumnWidth - 6, kRowHeight - 4), Qt::AlignRight | Qt::AlignTop,
                       clockText(at));
        }
    }
    p.setClipping(false);
    p.setPen(frame);
    p.drawLine(kTimeColumnWidth - 1, kHeaderHeight, kTimeColumnWidth - 1, area.bottom());

    // The rooms across the top, fixed while the hours scroll.
    p.fillRect(QRect(0, 0, area.width(), kHeaderHeight), QColor(221, 228, 238));
    // Keeps the names of columns scrolled to the left out of the corner above the hours.
    p.setClipRect(QRect(kTimeColumnWidth, 0, area.width(), kHeaderHeight));
    p.setFont(bold);
    for (int column = 0; column < rooms_.size(); ++column) {
        const QRect cell(left + column * width, 0, width, kHeaderHeight);
        p.setPen(frame);
        p.drawLine(cell.left(), 0, cell.left(), kHeaderHeight);
        p.setPen(QColor(20, 30, 60));
        p.drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(rooms_.at(column), Qt::ElideRight, width - 8));
    }
    p.setClipping(false);
    p.setPen(frame);
    p.drawLine(0, kHeaderHeight - 1, area.width(), kHeaderHeight - 1);
}

int DayScheduler::bookingAt(const QPoint& point) const {
    // Blocks scrolled beneath the header or the hours are covered there, so a point on those
    // strips hits none.
    if (point.y() < kHeaderHeight || point.x() < kTimeColumnWidth) return -1;
    // Later bookings are painted over earlier ones, so searching from the end finds the one on
    // top.
    for (int i = int(bookings_.size()) - 1; i >= 0; --i)
        if (bookingRect(i).contains(point)) return i;
    return -1;
}

void DayScheduler::mousePressEvent(QMouseEvent* event) {
    // Other buttons leave the picked booking as it is.
    if (event->button() != Qt::LeftButton) return;
    current_ = bookingAt(event->position().toPoint());
    viewport()->update();
    // Raised after current_ is set, so a handler can read currentBooking() at once.
    Q_EMIT ItemEvent(qint16(current_ >= 0 ? 1 : 0));
}

bool DayScheduler::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int at = bookingAt(help->pos());
        if (at < 0) {
            QToolTip::hideText();
        } else {
            const ScheduleBooking& b = bookings_.at(at);
            // The four values go in through a single arg call, so a "%1" within a booking's text
            // is not itself replaced.
            QToolTip::showText(
                help->globalPos(),
                QStringLiteral("%1\n%2 - %3\n%4")
                    .arg(b.room, clockText(b.start), clockText(b.start.addSecs(b.length * 60)), b.text),
                viewport());
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace ui
