#include "flex_grid.h"

#include "flex_grid_delegate.h"

#include "platform/vb/vb_error.h"
#include "units.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QInputMethod>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace ui {

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent) {
    setModel(&model_);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(twipsToPixels(240));
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    setItemDelegate(new FlexGridDelegate(this));

    connect(&model_, &FlexGridModel::modelReset, this, [this] {
        applyAllColumns();
        showCurrentCell(model_.Row(), model_.Col());
    });
    connect(&model_, &FlexGridModel::columnsReshaped, this, &FlexGrid::applyAllColumns);
    connect(&model_, &FlexGridModel::columnWidthChanged, this, &FlexGrid::applyColumnWidth);
    connect(&model_, &FlexGridModel::currentCellChanged, this, &FlexGrid::showCurrentCell);
    connect(&model_, &FlexGridModel::selectionRangeChanged, this, [this] {
        const int fixed = model_.FixedRows();
        if (model_.Row() < fixed || model_.RowSel() < fixed) return;
        const QItemSelection range(model_.index(model_.Row() - fixed, model_.Col()),
                                   model_.index(model_.RowSel() - fixed, model_.ColSel()));
        selectionModel()->select(range, QItemSelectionModel::ClearAndSelect);
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { takeCurrentFromView(current); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (syncing_) return;
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        if (selected.isEmpty()) return;
        // RowSel/ColSel are the corner of the selection away from the current cell.
        const QModelIndex current = currentIndex();
        int rowSel = current.row(), colSel = current.column();
        for (const QModelIndex& index : selected) {
            if (std::abs(index.row() - current.row()) > std::abs(rowSel - current.row()))
                rowSel = index.row();
            if (std::abs(index.column() - current.column()) > std::abs(colSel - current.column()))
                colSel = index.column();
        }
        syncing_ = true;
        model_.setRowSel(rowSel + model_.FixedRows());
        model_.setColSel(colSel);
        syncing_ = false;
    });
    // A heading is no line: its click leaves the current line where it was,
    // and the windows' Click handlers act on the current line.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        mouseRow_ = 0;
        mouseCol_ = section;
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::Scroll);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::Scroll);
    applyAllColumns();
}

void FlexGrid::applyColumnWidth(int col) {
    const int twips = model_.ColWidth(col);
    const int pixels = twips < 0 ? -1 : twipsToPixels(twips);
    setColumnHidden(col, pixels == 0);
    if (pixels > 0) {
        setColumnWidth(col, pixels);
    } else if (pixels < 0) {
        // Never sized: as wide as its heading, as VB sizes a FormatString column.
        const int heading = horizontalHeader()->sectionSizeHint(col);
        setColumnWidth(col, qMax(heading, horizontalHeader()->defaultSectionSize()));
    }
}

void FlexGrid::applyAllColumns() {
    horizontalHeader()->setVisible(model_.FixedRows() > 0);
    for (int col = 0; col < model_.Cols(); ++col) applyColumnWidth(col);
}

int FlexGrid::ColWidth(int col) const {
    const int twips = model_.ColWidth(col);
    if (twips >= 0) return twips;
    return pixelsToTwips(columnWidth(col));
}

void FlexGrid::widenColumnToItsTexts(int col) {
    constexpr int kHiddenBelow = 4;  // pixels: a column this narrow is kept out of sight on purpose
    constexpr int kPadding = 10;     // the cell's margins on either side of its text
    if (col < 0 || col >= model_.Cols() || isColumnHidden(col)) return;
    const int shown = ColWidth(col);
    if (twipsToPixels(shown) < kHiddenBelow) return;
    const QFontMetrics cells = fontMetrics();
    const QFontMetrics headings = horizontalHeader()->fontMetrics();
    int widest = 0;
    for (int row = 0; row < model_.Rows(); ++row) {
        const QString text = model_.TextMatrix(row, col);
        widest = std::max(widest, cellTextWidth(cells, text));
        if (row < model_.FixedRows()) widest = std::max(widest, headings.horizontalAdvance(text));
    }
    const int needed = pixelsToTwips(widest + kPadding);
    if (needed > shown) setColWidth(col, needed);
}

int FlexGrid::cellTextWidth(const QFontMetrics& cells, const QString& text) {
    constexpr qsizetype kMostKept = 4096;  // texts; the typed lines of an entry grid keep far fewer
    if (cellMetrics_ != cells || cellWidths_.size() >= kMostKept) {
        cellWidths_.clear();
        cellMetrics_ = cells;
    }
    const auto kept = cellWidths_.constFind(text);
    if (kept != cellWidths_.constEnd()) return *kept;
    return *cellWidths_.insert(text, cells.horizontalAdvance(text));
}

void FlexGrid::widenColumnsToTheirTexts() {
    for (int col = 0; col < model_.Cols(); ++col) widenColumnToItsTexts(col);
}

int FlexGrid::RowHeight(int row) const {
    const int dataRow = row - model_.FixedRows();
    if (row < 0 || row >= model_.Rows()) throw VbError(381, QStringLiteral("Subscript out of range"));
    return pixelsToTwips(dataRow < 0 ? horizontalHeader()->height() : rowHeight(dataRow));
}

void FlexGrid::setRowHeight(int row, int twips) {
    const int dataRow = row - model_.FixedRows();
    if (row < 0 || row >= model_.Rows()) throw VbError(381, QStringLiteral("Subscript out of range"));
    if (dataRow >= 0) verticalHeader()->resizeSection(dataRow, twipsToPixels(twips));
}

void FlexGrid::showCurrentCell(int row, int col) {
    if (syncing_) return;
    const int dataRow = row - model_.FixedRows();
    if (dataRow < 0 || dataRow >= model_.rowCount() || col < 0 || col >= model_.Cols()) return;
    syncing_ = true;
    selectionModel()->setCurrentIndex(model_.index(dataRow, col), QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
}

void FlexGrid::takeCurrentFromView(const QModelIndex& current) {
    if (syncing_ || !current.isValid()) return;
    Q_EMIT LeaveCell();
    syncing_ = true;
    model_.setRow(current.row() + model_.FixedRows());
    model_.setCol(current.column());
    syncing_ = false;
    Q_EMIT EnterCell();
    Q_EMIT RowColChange();
}

int FlexGrid::TopRow() const {
    const int dataRow = rowAt(0);
    return (dataRow < 0 ? 0 : dataRow) + model_.FixedRows();
}

void FlexGrid::setTopRow(int row) {
    const int dataRow = row - model_.FixedRows();
    if (dataRow < 0 || dataRow >= model_.rowCount())
        throw VbError(30009, QStringLiteral("Invalid Row value"));
    verticalScrollBar()->setValue(dataRow);  // per-item scrolling: the value is the top row
}

void FlexGrid::setSelectionByRow(bool byRow) {
    setSelectionBehavior(byRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode(byRow ? QAbstractItemView::SingleSelection : QAbstractItemView::ContiguousSelection);
}

QRect FlexGrid::currentCellRect() const {
    const int dataRow = model_.Row() - model_.FixedRows();
    if (dataRow < 0) return {};
    const QRect inViewport = visualRect(model_.index(dataRow, model_.Col()));
    return inViewport.translated(viewport()->geometry().topLeft());
}

int FlexGrid::CellLeft() const {
    return pixelsToTwips(currentCellRect().left());
}
int FlexGrid::CellTop() const {
    return pixelsToTwips(currentCellRect().top());
}
int FlexGrid::CellWidth() const {
    return pixelsToTwips(currentCellRect().width());
}
int FlexGrid::CellHeight() const {
    return pixelsToTwips(currentCellRect().height());
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    // A key the box floating over a cell left unused (Shift alone, a function
    // key) comes up to the grid; it was typed into the box, never into the
    // grid, whose own key events would move or reopen that box.
    if (const QWidget* focused = QApplication::focusWidget();
        focused != nullptr && focused != this && isAncestorOf(focused)) {
        event->ignore();
        return;
    }
    Q_EMIT KeyDown(event->key(), event->modifiers());
    QTableView::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Q_EMIT KeyPress(13);
    else if (event->key() == Qt::Key_Escape)
        Q_EMIT KeyPress(27);
    else if (event->key() == Qt::Key_Backspace)
        Q_EMIT KeyPress(8);
    else if (!event->text().isEmpty() && event->text().at(0).isPrint())
        Q_EMIT KeyPress(event->text().at(0).unicode());
}

bool FlexGrid::mouseOnALine(const QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    mouseRow_ = at.isValid() ? at.row() + model_.FixedRows() : -1;
    mouseCol_ = at.isValid() ? at.column() : -1;
    return at.isValid();
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    pressedOnALine_ = mouseOnALine(event);
    QTableView::mousePressEvent(event);
}

// Click and DblClick only for a press on a line: on the blank space under
// the last line the current line stays where it was, and the windows'
// handlers would act on it though the nurse never pointed at it.
void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && pressedOnALine_) Q_EMIT Click();
    if (event->button() == Qt::RightButton) Q_EMIT RightClick(event->globalPosition().toPoint());
    pressedOnALine_ = false;
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    pressedOnALine_ = mouseOnALine(event);
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && pressedOnALine_) Q_EMIT DblClick();
}

// Focus changes only the frame and the current cell's focus mark, where the
// palette gives the cells the same colours with focus as without; the item
// view would repaint the whole grid, every cell of a long list, at the press
// of a click that lands on another control, and at each Enter of an entry
// grid, whose box passes the focus to the grid as it moves.
bool FlexGrid::focusLeavesCellColours() const {
    const QPalette& colours = palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase, QPalette::Text,
                                           QPalette::Highlight, QPalette::HighlightedText})
        if (colours.brush(QPalette::Active, role) != colours.brush(QPalette::Inactive, role)) return false;
    return true;
}

void FlexGrid::repaintFocusMarks() {
    update(QRegion(rect()).subtracted(contentsRect()));
    if (const QModelIndex current = currentIndex(); current.isValid())
        viewport()->update(visualRect(current));
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    // Without a current cell the item view's handler would make the first one
    // current: a list that takes the focus chooses no line, so that a window
    // acting on "the current line" never acts on one nobody pointed at.
    if (!currentIndex().isValid()) {
        QAbstractScrollArea::focusInEvent(event);
        setAttribute(Qt::WA_InputMethodEnabled, false);
        viewport()->update();
        return;
    }
    if (!focusLeavesCellColours()) {
        QTableView::focusInEvent(event);
        return;
    }
    // What the item view's handler does besides its repaints.
    setAttribute(Qt::WA_InputMethodEnabled, currentIndex().flags() == Qt::ItemIsEditable);
    repaintFocusMarks();
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
    if (!focusLeavesCellColours()) {
        QTableView::focusOutEvent(event);
        return;
    }
    // What the widget's own handler does besides its repaint.
    if (qApp->autoSipEnabled() && testAttribute(Qt::WA_InputMethodEnabled))
        QGuiApplication::inputMethod()->hide();
    repaintFocusMarks();
}

}  // namespace ui
