#include "keyed_list.h"

#include "flex_grid.h"
#include "key_filters.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

namespace ui {

KeyedList::KeyedList(FlexGrid& list, ChosenLine::Key key, std::function<void()> choose,
                     std::function<void()> open, FirstDown firstDown)
    : QObject(&list),
      list_(list),
      viewport_(list.viewport()),
      choice_(list, std::move(key)),
      choose_(std::move(choose)),
      open_(std::move(open)),
      firstDown_(firstDown) {
    list_.installEventFilter(this);
    viewport_->installEventFilter(this);
    connect(&list_, &FlexGrid::Click, this, [this] { choice_.choose(); });
    // The fill moving the current cell, or the list choosing one as it takes
    // the focus, is no choice of the nurse's.
    connect(&list_, &FlexGrid::RowColChange, this, [this] {
        if (pressed_ == Press::Mouse) choice_.choose();
        if (pressed_ == Press::MovingKey) choseByKey();
    });
}

ChosenLine& KeyedList::attach(FlexGrid& list, ChosenLine::Key key, std::function<void()> choose,
                              std::function<void()> open, FirstDown firstDown) {
    return (new KeyedList(list, std::move(key), std::move(choose), std::move(open), firstDown))->choice();
}

bool KeyedList::movesTheLine(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

bool KeyedList::onALine() const {
    const int row = list_.Row();
    return list_.isEnabled() && row >= 1 && row >= list_.FixedRows() && row < list_.Rows();
}

void KeyedList::onAShownCell() {
    if (!onALine() || !list_.isColumnHidden(list_.Col())) return;
    for (int col = list_.FixedCols(); col < list_.Cols(); ++col)
        if (!list_.isColumnHidden(col)) {
            list_.setCol(col);
            return;
        }
}

void KeyedList::choseByKey() {
    pressed_ = Press::None;
    if (!onALine()) return;
    choice_.choose();
    if (choose_) choose_();
}

bool KeyedList::chooseFirstLine() {
    const int first = std::max(1, list_.FixedRows());
    if (firstDown_ != FirstDown::FirstLine || choice_.chosen() || !list_.isEnabled() || first >= list_.Rows())
        return false;
    list_.setRow(first);
    onAShownCell();
    choseByKey();
    return true;
}

bool KeyedList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &list_ && watched != viewport_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            if (watched != &list_) break;
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Down && chooseFirstLine()) {
                pressed_ = Press::None;
                return true;
            }
            if (movesTheLine(key->key())) onAShownCell();
            pressed_ = movesTheLine(key->key()) ? Press::MovingKey : Press::None;
            if (!isEnterKey(key->key())) break;
            // Kept from the window's default button too: Enter on the list is the list's.
            if (!onALine() || !choice_.chosen()) return true;
            // As a double-click does: the press chooses the line, then it opens.
            if (choose_) choose_();
            if (open_ && onALine()) open_();
            return true;
        }
        case QEvent::KeyRelease:
            // The key moved nothing (Down on the last line): the line stays her choice.
            if (pressed_ == Press::MovingKey) choseByKey();
            pressed_ = Press::None;
            break;
        case QEvent::MouseButtonPress:
            pressed_ = Press::Mouse;
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::FocusOut:
            pressed_ = Press::None;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
