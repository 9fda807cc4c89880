#include "keyed_list.h"

#include "flex_grid.h"
#include "key_filters.h"

#include <QKeyEvent>
#include <utility>

namespace ui {

namespace {

bool movesTheLine(int key) {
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

}  // namespace

KeyedList::KeyedList(FlexGrid& list, std::function<void()> choose, std::function<void()> open)
    : QObject(&list), list_(list), choose_(std::move(choose)), open_(std::move(open)) {
    list_.installEventFilter(this);
    connect(&list_, &FlexGrid::RowColChange, this, [this] {
        if (!moving_ || !choose_ || !onALine()) return;
        moving_ = false;
        choose_();
    });
}

bool KeyedList::onALine() const {
    const int row = list_.Row();
    return list_.isEnabled() && row >= 1 && row >= list_.FixedRows() && row < list_.Rows();
}

bool KeyedList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &list_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            moving_ = movesTheLine(key->key());
            if (isEnterKey(key->key()) && onALine()) {
                // As a double-click does: the press chooses the line, then it opens.
                if (choose_) choose_();
                if (open_ && onALine()) open_();
                return true;
            }
            break;
        }
        case QEvent::KeyRelease:
        case QEvent::FocusOut:
            moving_ = false;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
