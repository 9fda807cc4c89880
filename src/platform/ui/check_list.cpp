/*
 * Keeps lines of text in order, each with a tick, and shows them in a list view that turns the
 * ticks itself. A left press on a line, a double-click and the space bar all end in clickLine,
 * which makes the line current, toggles it in the model and then raises Click, so a handler
 * already reads the new tick. The model announces each change through Qt's begin/end calls or
 * dataChanged, which keeps the view in step with lines_.
 */
#include "check_list.h"

#include "platform/vb/vb_error.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace ui {

namespace {

// A sorted ListBox orders its lines by text without regard to case.
bool before(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

}  // namespace

int CheckListModel::AddItem(const QString& text) {
    // upper_bound lands after lines of equal text, so duplicates stay in the order they were
    // added: with "a", "B", "c" in the list, "b" goes in at row 2.
    const auto at = std::upper_bound(lines_.begin(), lines_.end(), text,
                                     [](const QString& t, const Line& line) { return before(t, line.text); });
    // The row is worked out before the insert, which invalidates the iterator, and beginInsertRows
    // must be told it before the lines change.
    const int row = int(at - lines_.begin());
    beginInsertRows({}, row, row);
    lines_.insert(at, Line{text, false});
    endInsertRows();
    return row;
}

void CheckListModel::checkIndex(int index) const {
    // Once this returns, the callers may index lines_ without a test of their own.
    if (index < 0 || index >= ListCount()) throw VbError(381, QStringLiteral("Invalid property array index"));
}

void CheckListModel::RemoveItem(int index) {
    checkIndex(index);
    beginRemoveRows({}, index, index);
    lines_.erase(lines_.begin() + index);
    endRemoveRows();
}

void CheckListModel::Clear() {
    beginResetModel();
    lines_.clear();
    endResetModel();
}

QString CheckListModel::List(int index) const {
    // Unlike Selected, an index outside the list gives an empty string here and raises no error.
    if (index < 0 || index >= ListCount()) return {};
    return lines_[std::size_t(index)].text;
}

bool CheckListModel::Selected(int index) const {
    checkIndex(index);
    return lines_[std::size_t(index)].ticked;
}

void CheckListModel::toggle(int index) {
    checkIndex(index);
    lines_[std::size_t(index)].ticked = !lines_[std::size_t(index)].ticked;
    // The parameter hides the model's own index() function, hence this->.
    const QModelIndex at = this->index(index);
    Q_EMIT dataChanged(at, at, {Qt::CheckStateRole});
}

int CheckListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is itself a line, and lines have no children.
    return parent.isValid() ? 0 : ListCount();
}

QVariant CheckListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= ListCount()) return {};
    const Line& line = lines_[std::size_t(index.row())];
    if (role == Qt::DisplayRole) return line.text;
    if (role == Qt::CheckStateRole) return line.ticked ? Qt::Checked : Qt::Unchecked;
    return {};
}

Qt::ItemFlags CheckListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Not user-checkable for the view: the list turns the box itself, so every turn is a Click.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

CheckList::CheckList(QWidget* parent) : QListView(parent) {
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

int CheckList::ListIndex() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CheckList::clickLine(int index) {
    // Made current first, so that ListIndex() already names this line when Click runs. An index
    // outside the list throws in toggle, before Click is raised.
    setCurrentIndex(model_.index(index));
    model_.toggle(index);
    Q_EMIT Click();
}

void CheckList::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    // Other buttons, the space beside the lines and a disabled list keep the view's own handling;
    // a left press on a line does not reach the base class.
    if (event->button() != Qt::LeftButton || !at.isValid() || !isEnabled()) {
        QListView::mousePressEvent(event);
        return;
    }
    clickLine(at.row());
}

void CheckList::mouseDoubleClickEvent(QMouseEvent* event) {
    // A second click on the same line turns it back, as a second single click would.
    mousePressEvent(event);
}

void CheckList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && ListIndex() >= 0) {
        clickLine(ListIndex());
        return;
    }
    QListView::keyPressEvent(event);
}

}  // namespace ui
