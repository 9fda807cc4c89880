#include "keyed_list.h"

#include "chosen_line.h"
#include "flex_grid.h"
#include "key_filters.h"

#include <QKeyEvent>
#include <utility>

namespace ui {

KeyedList::KeyedList(FlexGrid& list, const ChosenLine& choice, std::function<void()> choose,
                     std::function<void()> open)
    : QObject(&list), list_(list), choice_(choice), choose_(std::move(choose)), open_(std::move(open)) {
    list_.installEventFilter(this);
    connect(&list_, &FlexGrid::RowColChange, this, [this] {
        if (moving_) chose();
    });
}

bool KeyedList::onALine() const {
    const int row = list_.Row();
    return list_.isEnabled() && row >= 1 && row >= list_.FixedRows() && row < list_.Rows();
}

void KeyedList::chose() {
    moving_ = false;
    if (choose_ && onALine()) choose_();
}

bool KeyedList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &list_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            moving_ = ChosenLine::movesTheLine(key->key());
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
            if (moving_) chose();
            moving_ = false;
            break;
        case QEvent::FocusOut:
            moving_ = false;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
