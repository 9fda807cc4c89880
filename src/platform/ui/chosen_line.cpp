#include "chosen_line.h"

#include "flex_grid.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

// A separator no cell holds, so two lines never join to the same key.
constexpr QChar kBetweenCells(0x1F);

}  // namespace

ChosenLine::ChosenLine(FlexGrid& list, Key key)
    : QObject(&list), list_(list), viewport_(list.viewport()), key_(std::move(key)) {
    list_.installEventFilter(this);
    viewport_->installEventFilter(this);
    connect(&list_, &FlexGrid::Click, this, [this] {
        if (!filling_) chosen_ = true;
    });
    // The fill moving the current cell, or the list choosing one as it takes
    // the focus, is no choice of the nurse's.
    connect(&list_, &FlexGrid::RowColChange, this, [this] {
        if (!filling_ && pressed_) chosen_ = true;
    });
}

bool ChosenLine::movesTheLine(int key) {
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

bool ChosenLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &list_ && watched != viewport_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            pressed_ = true;
            break;
        case QEvent::MouseButtonRelease:
            pressed_ = false;
            break;
        case QEvent::KeyRelease:
            // Down on the last line moves nothing, yet the nurse chose that line.
            if (pressed_ && movesTheLine(static_cast<QKeyEvent*>(event)->key()) && list_.Row() >= 1 &&
                list_.Row() >= list_.FixedRows() && list_.Row() < list_.Rows())
                chosen_ = true;
            pressed_ = false;
            break;
        case QEvent::FocusOut:
            pressed_ = false;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

ChosenLine::Key ChosenLine::cellsOf(QVector<int> columns) {
    return [columns = std::move(columns)](const FlexGrid& list, int row) {
        QStringList cells;
        for (int col : columns) cells << (col < list.Cols() ? list.TextMatrix(row, col) : QString());
        return cells.join(kBetweenCells);
    };
}

ChosenLine::Key ChosenLine::cellsFrom(int firstColumn) {
    return [firstColumn](const FlexGrid& list, int row) {
        QStringList cells;
        for (int col = firstColumn; col < list.Cols(); ++col) cells << list.TextMatrix(row, col);
        return cells.join(kBetweenCells);
    };
}

bool ChosenLine::reread(const QString& listOf, const std::function<void()>& fill) {
    if (listOf != listOf_) chosen_ = false;
    const bool held = chosen_;
    const int current = list_.Row();
    const bool onALine = current >= list_.FixedRows() && current >= 1 && current < list_.Rows();
    const QString wanted = held && onALine ? key_(list_, current) : QString();
    const QScopedValueRollback<bool> filling(filling_, true);
    fill();
    listOf_ = listOf;
    if (!held) return false;
    if (!wanted.isEmpty())
        for (int row = std::max(1, list_.FixedRows()); row < list_.Rows(); ++row)
            if (key_(list_, row) == wanted) {
                list_.setRow(row);
                return true;
            }
    // Gone, or none was current: none is current until she picks one.
    list_.setRow(0);
    list_.selectionModel()->clear();
    return true;
}

}  // namespace ui
