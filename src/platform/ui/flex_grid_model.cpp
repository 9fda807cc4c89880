/*
 * Holds a grid's cells, styles, column settings and current cell, and presents them to Qt as a
 * table. Row numbers in the VB-style calls count the fixed rows, while Qt's rows start after them,
 * so fixedRows_ is subtracted or added wherever the two meet; the fixed rows themselves reach the
 * view as header text. Values and style indexes are kept row by row and must change shape together
 * with rows_ and cols_. Large changes run between beginChange and endChange, which nest and end in
 * one model reset; small ones signal just the cells they touch, and stay silent inside a batch.
 */
#include "flex_grid_model.h"

#include "platform/db/recordset.h"
#include "platform/vb/vb.h"
#include "units.h"

#include <QFont>
#include <QHashFunctions>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ui {

FlexGridModel::FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {
    // VB's new grid: two rows and two columns, one of each fixed.
    values_.resize(std::size_t(rows_), std::size_t(cols_));
    // A width of -1 marks a column that has not been given one.
    colWidths_.assign(std::size_t(cols_), -1);
    colAlignments_.assign(std::size_t(cols_), flexAlignGeneral);
}

// ---- Batches ----------------------------------------------------------------

FlexGridModel::Batch::Batch(FlexGridModel& model) : model_(model) {
    // The batch lasts as long as this object, so an exception thrown while filling still closes
    // the reset. The model must outlive it.
    model_.beginChange();
}

FlexGridModel::Batch::~Batch() {
    model_.endChange();
}

// Only the outermost call starts the reset. setCols inside a Batch takes the depth from 1 to 2 and
// back to 1, and the view hears nothing until the Batch ends.
void FlexGridModel::beginChange() {
    if (batchDepth_++ == 0) beginResetModel();
}

void FlexGridModel::endChange() {
    if (--batchDepth_ > 0) return;
    endResetModel();
    // Sent after the reset has ended, so listeners already see the new columns. The flag is
    // cleared before the signal, so a batch begun by a listener starts with it unset.
    if (std::exchange(reshapedInBatch_, false)) Q_EMIT columnsReshaped();
}

void FlexGridModel::reshaped() {
    if (batchDepth_ > 0)
        reshapedInBatch_ = true;
    else
        Q_EMIT columnsReshaped();
}

// ---- Shape ----------------------------------------------------------------

void FlexGridModel::resizeRows(int rows) {
    // A negative count becomes 0. Styles lie row by row, so cutting or extending the end leaves
    // the remaining rows' styles in place: going from 2 to 5 rows of 4 columns takes 8 entries to
    // 20. No signal is sent here and the current cell isn't clamped; callers do both.
    rows = qMax(0, rows);
    values_.resize(std::size_t(rows), std::size_t(cols_));
    if (!styles_.empty()) styles_.resize(at(rows, 0));
    rows_ = rows;
    fixedRows_ = qMin(fixedRows_, rows);
}

void FlexGridModel::setRows(int rows) {
    beginChange();
    resizeRows(rows);
    clampCurrent();
    endChange();
}

// Changing the width moves every cell's place, so values and styles are rebuilt rather than
// resized. From 3 to 5 columns, the style of row 1, column 2 goes from entry 5 to entry 7.
void FlexGridModel::setCols(int cols) {
    beginChange();
    cols = qMax(0, cols);
    if (cols != cols_) {
        // Each row keeps the cells that still fit, at their place in the new width.
        db::Rows values;
        values.reserve(std::size_t(rows_), std::size_t(cols));
        std::vector<StyleIndex> styles(styles_.empty() ? 0 : std::size_t(rows_) * std::size_t(cols));
        for (int row = 0; row < rows_; ++row) {
            // cell() still reads the old layout here, so values_ and cols_ may be replaced only
            // after the loop. The values are moved out, which leaves the old rows hollow.
            values.appendRow(std::size_t(cols), [&](std::size_t col) {
                return int(col) < cols_ ? std::move(cell(row, int(col))) : db::Value();
            });
            for (int col = 0; col < qMin(cols, cols_) && !styles.empty(); ++col)
                styles[std::size_t(row) * std::size_t(cols) + std::size_t(col)] = styles_[at(row, col)];
        }
        values_ = std::move(values);
        styles_.swap(styles);
        cols_ = cols;
    }
    colWidths_.resize(std::size_t(cols_), -1);
    colAlignments_.resize(std::size_t(cols_), flexAlignGeneral);
    fixedCols_ = qMin(fixedCols_, cols_);
    clampCurrent();
    endChange();
    // Comes after endChange so that, outside a batch, the reset is finished before the columns are
    // announced.
    reshaped();
}

void FlexGridModel::setFixedRows(int rows) {
    // Unlike setRows, a bad count is refused, not clamped, and before the change begins. A count
    // equal to Rows() is allowed and leaves no data rows.
    if (rows < 0 || rows > Rows()) throw VbError(30009, QStringLiteral("Invalid Row value"));
    beginChange();
    fixedRows_ = rows;
    clampCurrent();
    endChange();
}

void FlexGridModel::setFixedCols(int cols) {
    if (cols < 0 || cols > cols_) throw VbError(30010, QStringLiteral("Invalid Col value"));
    beginChange();
    fixedCols_ = cols;
    clampCurrent();
    endChange();
    reshaped();
}

void FlexGridModel::clampCurrent() {
    const int lastRow = qMax(0, Rows() - 1), lastCol = qMax(0, cols_ - 1);
    // When all rows are fixed the lower bound passes the upper: 2 rows, both fixed, give 2 and 1.
    // Taking the smaller as the low end puts the row at 1. An empty grid gives 0, though no such
    // cell exists, so the current cell still has to be checked before use.
    const auto clampTo = [](int value, int low, int high) { return qBound(qMin(low, high), value, high); };
    row_ = clampTo(row_, fixedRows_, lastRow);
    col_ = clampTo(col_, fixedCols_, lastCol);
    rowSel_ = clampTo(rowSel_, fixedRows_, lastRow);
    colSel_ = clampTo(colSel_, fixedCols_, lastCol);
}

// ---- Cells ------------------------------------------------------------------

void FlexGridModel::checkCell(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        throw VbError(381, QStringLiteral("Subscript out of range"));
}

QString FlexGridModel::TextMatrix(int row, int col) const {
    checkCell(row, col);
    return textOf(row, col);
}

void FlexGridModel::setTextMatrix(int row, int col, const QString& text) {
    setCellValue(row, col, db::Value(text));
}

// Bounds are checked before the write, so a bad position changes nothing. TextMatrix and TextArray
// writes end up here too.
void FlexGridModel::setCellValue(int row, int col, db::Value value) {
    checkCell(row, col);
    cell(row, col) = std::move(value);
    cellChanged(row, col);
}

QString FlexGridModel::TextArray(int index) const {
    // Guards the division below. The index runs along the rows: with 4 columns, 6 is row 1, column
    // 2. A negative index yields a negative row or column, which checkCell refuses.
    if (cols_ == 0) throw VbError(381, QStringLiteral("Subscript out of range"));
    return TextMatrix(index / cols_, index % cols_);
}

void FlexGridModel::setTextArray(int index, const QString& text) {
    if (cols_ == 0) throw VbError(381, QStringLiteral("Subscript out of range"));
    setTextMatrix(index / cols_, index % cols_, text);
}

void FlexGridModel::cellChanged(int row, int col) {
    // The reset that ends the batch makes the view read everything again.
    if (batchDepth_ > 0) return;
    if (row < fixedRows_) {
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
    } else {
        // Row 3 of a grid with one fixed row is the view's row 2.
        const QModelIndex at = index(row - fixedRows_, col);
        Q_EMIT dataChanged(at, at);
    }
}

void FlexGridModel::clearCells(int row, int from, int to) {
    // An end past the last column is cut off and a reversed range does nothing, but a bad row or a
    // negative start throws from setTextMatrix.
    for (int col = from; col <= to && col < cols_; ++col) setTextMatrix(row, col, QString());
}

// Returns null while no cell has been styled, so a plain grid carries no style entries. The
// pointer leads into palette_ and may dangle once a new style is added, so it must be used at
// once.
const FlexGridModel::CellStyle* FlexGridModel::styleOf(int row, int col) const {
    checkCell(row, col);
    return styles_.empty() ? nullptr : &palette_[styles_[at(row, col)]];
}

template <class Change>
void FlexGridModel::restyle(int row, int col, Change change) {
    checkCell(row, col);
    // The first style given allocates an entry for every cell, each 0, the plain style.
    if (styles_.empty()) styles_.resize(at(rows_, 0));
    StyleIndex& index = styles_[at(row, col)];
    // Works on a copy: the palette entry may be shared by other cells, and changing it in place
    // would restyle them too.
    CellStyle style = palette_[index];
    change(style);
    index = styleIndexOf(style);
}

std::size_t FlexGridModel::CellStyleHash::operator()(const CellStyle& style) const {
    return qHashMulti(0, style.back, style.fore, style.hasBack, style.hasFore, style.bold, style.picture);
}

// Finds or adds a style, trying the last one used first, since neighbouring cells are often styled
// alike. Entry 0 is compared by itself because it isn't in paletteIndex_.
FlexGridModel::StyleIndex FlexGridModel::styleIndexOf(const CellStyle& style) {
    if (palette_[lastStyle_] == style) return lastStyle_;
    if (style == palette_[0]) return lastStyle_ = 0;
    // The new entry's index is the palette's size before the append: with 3 styles held, the next
    // gets 3. The append must follow directly or the map and the palette disagree.
    const auto [found, added] = paletteIndex_.try_emplace(style, StyleIndex(palette_.size()));
    if (added) palette_.push_back(style);
    return lastStyle_ = found->second;
}

void FlexGridModel::unstyleAll() {
    styles_.clear();
    // Entry 0 stays, as it stands for the plain style. lastStyle_ goes back to 0 because it could
    // otherwise point past the shortened palette. pictures_ isn't touched here.
    palette_.resize(1);
    paletteIndex_.clear();
    lastStyle_ = 0;
}

QColor FlexGridModel::CellBackColor(int row, int col) const {
    const CellStyle* style = styleOf(row, col);
    return style && style->hasBack ? QColor::fromRgba(style->back) : QColor();
}

void FlexGridModel::setCellBackColor(int row, int col, const QColor& color) {
    restyle(row, col, [&](CellStyle& style) {
        // An invalid colour takes the cell's own colour away, and CellBackColor then returns an
        // invalid QColor.
        style.hasBack = color.isValid();
        style.back = color.rgba();
    });
    cellChanged(row, col);
}

QColor FlexGridModel::CellForeColor(int row, int col) const {
    const CellStyle* style = styleOf(row, col);
    return style && style->hasFore ? QColor::fromRgba(style->fore) : QColor();
}

void FlexGridModel::setCellForeColor(int row, int col, const QColor& color) {
    restyle(row, col, [&](CellStyle& style) {
        style.hasFore = color.isValid();
        style.fore = color.rgba();
    });
    cellChanged(row, col);
}

void FlexGridModel::setCellColors(int row, int fromCol, int toCol, const QColor& back, const QColor& fore) {
    setCellColors(row, row, fromCol, toCol, back, fore);
}

void FlexGridModel::setCellColors(int fromRow, int toRow, int fromCol, int toCol, const QColor& back,
                                  const QColor& fore) {
    // Both corners are checked before the reversed-range test, so a range outside the grid throws
    // even if it is also reversed.
    checkCell(fromRow, fromCol);
    checkCell(toRow, toCol);
    if (fromRow > toRow || fromCol > toCol) return;
    if (styles_.empty()) styles_.resize(at(rows_, 0));
    const QRgb backRgb = back.rgba(), foreRgb = fore.rgba();
    // A range's cells mostly share their style before and so after: each
    // style met is changed once.
    StyleIndex before = 0, after = 0;
    bool known = false;
    for (int row = fromRow; row <= toRow; ++row) {
        for (int col = fromCol; col <= toCol; ++col) {
            StyleIndex& cellStyle = styles_[at(row, col)];
            // Five neighbouring cells with one style cost a single lookup. known is needed for the
            // first cell, because the starting 0 in before is a real style index.
            if (!known || cellStyle != before) {
                before = cellStyle;
                CellStyle style = palette_[cellStyle];
                style.hasBack = back.isValid();
                style.back = backRgb;
                style.hasFore = fore.isValid();
                style.fore = foreRgb;
                after = styleIndexOf(style);
                known = true;
            }
            cellStyle = after;
        }
    }
    if (batchDepth_ > 0) return;
    if (toRow < fixedRows_) {
        Q_EMIT headerDataChanged(Qt::Horizontal, fromCol, toCol);
        return;
    }
    // A range across the header needs both signals. Rows 0 to 3 with one fixed row give a header
    // change and the view's rows 0 to 2.
    if (fromRow < fixedRows_) Q_EMIT headerDataChanged(Qt::Horizontal, fromCol, toCol);
    Q_EMIT dataChanged(index(std::max(fromRow, fixedRows_) - fixedRows_, fromCol),
                       index(toRow - fixedRows_, toCol));
}

bool FlexGridModel::CellFontBold(int row, int col) const {
    const CellStyle* style = styleOf(row, col);
    return style && style->bold;
}

QPixmap FlexGridModel::CellPicture(int row, int col) const {
    const CellStyle* style = styleOf(row, col);
    // Styles hold a picture's place in pictures_, with -1 for none.
    return style && style->picture >= 0 ? pictures_[std::size_t(style->picture)] : QPixmap();
}

void FlexGridModel::setCellPicture(int row, int col, const QPixmap& picture) {
    const int place = pictureIndex(picture);
    restyle(row, col, [place](CellStyle& style) { style.picture = place; });
    cellChanged(row, col);
}

int FlexGridModel::pictureIndex(const QPixmap& picture) {
    // The same few icons go in many cells: each is kept once.
    if (picture.isNull()) return -1;
    // Copies of one QPixmap share a cache key, so they are found here; the same image loaded twice
    // counts as two pictures. Places given out must stay valid while a style uses them, so
    // pictures_ may only grow, or be emptied once the styles are gone.
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (pictures_[i].cacheKey() == picture.cacheKey()) return int(i);
    pictures_.push_back(picture);
    return int(pictures_.size() - 1);
}

void FlexGridModel::setCellFontBold(int row, int col, bool bold) {
    restyle(row, col, [bold](CellStyle& style) { style.bold = bold; });
    cellChanged(row, col);
}

// ---- Columns ------------------------------------------------------------------

int FlexGridModel::ColWidth(int col) const {
    if (col < 0 || col >= cols_) throw VbError(381, QStringLiteral("Subscript out of range"));
    return colWidths_[std::size_t(col)];
}

void FlexGridModel::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_) throw VbError(381, QStringLiteral("Subscript out of range"));
    colWidths_[std::size_t(col)] = twips;
    // In a batch, separate width signals are replaced by one columnsReshaped when it ends.
    if (batchDepth_ > 0)
        reshapedInBatch_ = true;
    else
        Q_EMIT columnWidthChanged(col);
}

int FlexGridModel::ColAlignment(int col) const {
    if (col < 0 || col >= cols_) throw VbError(381, QStringLiteral("Subscript out of range"));
    return colAlignments_[std::size_t(col)];
}

void FlexGridModel::setColAlignment(int col, int alignment) {
    if (col < 0 || col >= cols_) throw VbError(381, QStringLiteral("Subscript out of range"));
    colAlignments_[std::size_t(col)] = alignment;
    if (batchDepth_ > 0) return;
    // With no data rows there is no last index to name, so only the header is told.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, col), index(rowCount() - 1, col));
    Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
}

// Reads the part before the first semicolon, one column per bar: "<Name|>Amount" makes two
// columns, the first left and the second right aligned. An empty format still makes one column.
// Widths are reset, while the data cells in the columns that remain keep their values.
void FlexGridModel::setFormatString(const QString& format) {
    formatString_ = format;
    const QStringList parts = format.section(QLatin1Char(';'), 0, 0).split(QLatin1Char('|'));
    setCols(int(parts.size()));
    for (int col = 0; col < parts.size(); ++col) {
        QString text = parts[col];
        int alignment = flexAlignLeftCenter;
        if (text.startsWith(QLatin1Char('<')) || text.startsWith(QLatin1Char('^')) ||
            text.startsWith(QLatin1Char('>'))) {
            alignment = text[0] == QLatin1Char('<')   ? flexAlignLeftCenter
                        : text[0] == QLatin1Char('^') ? flexAlignCenterCenter
                                                      : flexAlignRightCenter;
            // Only the first mark is taken off; a second one stays in the heading.
            text.remove(0, 1);
        }
        colAlignments_[std::size_t(col)] = alignment;
        colWidths_[std::size_t(col)] = -1;
        if (fixedRows_ > 0) cell(0, col) = db::Value(text);
    }
    // Outside a batch, the reset in setCols is over before the headings are written, so they need
    // their own signal, and the widths reset above need the reshaped call below.
    if (batchDepth_ == 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, qMax(0, cols_ - 1));
    reshaped();
}

// ---- Current cell -------------------------------------------------------------

void FlexGridModel::setRow(int row) {
    if (row < 0 || row >= Rows()) throw VbError(30009, QStringLiteral("Invalid Row value"));
    // Moving the row also collapses the selected rows to it; the column end of the selection
    // stays. Fixed rows are accepted.
    row_ = rowSel_ = row;
    if (batchDepth_ == 0) Q_EMIT currentCellChanged(row_, col_);
}

void FlexGridModel::setCol(int col) {
    if (col < 0 || col >= cols_) throw VbError(30010, QStringLiteral("Invalid Col value"));
    col_ = colSel_ = col;
    if (batchDepth_ == 0) Q_EMIT currentCellChanged(row_, col_);
}

void FlexGridModel::setRowSel(int row) {
    if (row < 0 || row >= Rows()) throw VbError(30009, QStringLiteral("Invalid Row value"));
    // Only the far end moves: with Row at 2, a RowSel of 5 spans rows 2 to 5.
    rowSel_ = row;
    if (batchDepth_ == 0) Q_EMIT selectionRangeChanged();
}

void FlexGridModel::setColSel(int col) {
    if (col < 0 || col >= cols_) throw VbError(30010, QStringLiteral("Invalid Col value"));
    colSel_ = col;
    if (batchDepth_ == 0) Q_EMIT selectionRangeChanged();
}

// ---- Rows ----------------------------------------------------------------------

void FlexGridModel::insertBlankRows(int first, int count) {
    // Keeps values, styles and rows_ in step but sends no signal, so callers must have a reset or
    // a row insertion open.
    values_.insertRows(std::size_t(first), std::size_t(count), std::size_t(cols_));
    if (!styles_.empty())
        styles_.insert(styles_.begin() + std::ptrdiff_t(at(first, 0)),
                       std::size_t(count) * std::size_t(cols_), StyleIndex(0));
    rows_ += count;
}

void FlexGridModel::AddItem(const QString& tabbedText, int index) {
    if (index > Rows()) throw VbError(381, QStringLiteral("Subscript out of range"));
    // A negative index appends, as does one equal to Rows().
    const int row = index < 0 ? Rows() : index;
    const QStringList texts = tabbedText.split(QLatin1Char('\t'));
    // An insertion above the data can't be announced as a new data row: fixedRows_ stays the same,
    // so the last fixed row slides into the data. That case takes a full reset, as does a call
    // inside a batch, where it joins the open one.
    const bool intoData = row >= fixedRows_ && batchDepth_ == 0;
    if (intoData)
        beginInsertRows({}, row - fixedRows_, row - fixedRows_);
    else
        beginChange();
    insertBlankRows(row, 1);
    // Texts beyond the last column are dropped, and columns without a text stay blank.
    for (int col = 0; col < qMin(int(texts.size()), cols_); ++col) cell(row, col) = db::Value(texts[col]);
    if (intoData)
        endInsertRows();
    else
        endChange();
}

void FlexGridModel::RemoveItem(int row) {
    if (row < 0 || row >= Rows()) throw VbError(381, QStringLiteral("Subscript out of range"));
    if (row < fixedRows_) throw VbError(30015, QStringLiteral("Cannot remove a fixed row"));
    // The style range of the row, counted in cells: row 2 of a 4-column grid is 8 up to, but not
    // including, 12.
    const auto first = std::ptrdiff_t(at(row, 0)), last = std::ptrdiff_t(at(row + 1, 0));
    // The last data row is blanked and unstyled instead of removed, so one data row remains after
    // the call.
    if (Rows() - fixedRows_ == 1) {
        for (db::Value& value : values_[std::size_t(row)]) value = db::Value();
        if (!styles_.empty()) std::fill(styles_.begin() + first, styles_.begin() + last, StyleIndex(0));
        if (cols_ > 0 && batchDepth_ == 0) Q_EMIT dataChanged(index(0, 0), index(0, cols_ - 1));
        return;
    }
    // Runs between beginRemoveRows and endRemoveRows, as Qt requires, or within the open reset.
    // The current cell is clamped here, before the view hears that the row is gone.
    const auto erase = [&] {
        values_.eraseRows(std::size_t(row), 1);
        if (!styles_.empty()) styles_.erase(styles_.begin() + first, styles_.begin() + last);
        --rows_;
        clampCurrent();
    };
    if (batchDepth_ > 0) {
        erase();
        return;
    }
    beginRemoveRows({}, row - fixedRows_, row - fixedRows_);
    erase();
    endRemoveRows();
}

// Empties the fixed rows too, but keeps the shape, widths and alignments.
void FlexGridModel::Clear() {
    beginChange();
    for (const db::Row& row : values_)
        for (db::Value& value : row) value = db::Value();
    unstyleAll();
    // Safe for the stored places only after unstyleAll, when no style refers to a picture any
    // more.
    pictures_.clear();
    endChange();
}

// Keeps the fixed rows' texts but not their styles, and leaves one blank data row: with one fixed
// row the grid ends with 2 rows.
void FlexGridModel::clearData() {
    beginChange();
    resizeRows(fixedRows_);
    insertBlankRows(rows_, 1);
    unstyleAll();
    pictures_.clear();
    row_ = rowSel_ = fixedRows_;
    clampCurrent();
    endChange();
}

// Contents and shape stay the same, so no signal is sent. The const cast below forces a copy; a
// move would just hand the old block on.
void FlexGridModel::releaseRoom() {
    // The rows left move to a block of their size: the old block goes back
    // whole, where one cut down in its place would keep its start and split
    // the free heap there.
    values_ = db::Rows(std::as_const(values_));
    styles_.shrink_to_fit();
}

// Takes over the rows without copying their cells. In a grid of 5 columns with 2 blank columns
// before, the rows must be 3 wide; an empty set passes at any width. The check comes before
// beginChange, so a throw leaves no reset open. With an empty set only the fixed rows remain,
// without the blank row clearData adds.
void FlexGridModel::takeDataRows(db::Rows&& rows, int blankColumnsBefore) {
    if (blankColumnsBefore < 0 ||
        (!rows.empty() && rows.width() + std::size_t(blankColumnsBefore) != std::size_t(cols_)))
        throw std::invalid_argument("rows not as wide as the grid");
    beginChange();
    // The fixed rows move to the front of the rows taken, in the pass that
    // gives each row its blank columns.
    if (rows.empty())
        rows.insertRows(0, std::size_t(fixedRows_), std::size_t(cols_));
    else
        rows.insertBefore(std::size_t(fixedRows_), std::size_t(blankColumnsBefore));
    for (int row = 0; row < fixedRows_; ++row)
        for (int col = 0; col < cols_; ++col)
            rows[std::size_t(row)][std::size_t(col)] = std::move(cell(row, col));
    // The header cells must have been moved across by now, since this drops the old rows.
    values_ = std::move(rows);
    rows_ = int(values_.size());
    // The fixed rows keep their styles; the data rows come unstyled.
    if (!styles_.empty()) {
        // Two steps on purpose: the cut drops the old data rows' styles and the growth adds plain
        // ones. A single resize would leave old styles on new rows.
        styles_.resize(at(fixedRows_, 0));
        styles_.resize(at(rows_, 0));
    }
    clampCurrent();
    endChange();
}

void FlexGridModel::bindRecordset(const db::Recordset& records) {
    if (!records.isOpen()) {
        clearData();
        return;
    }
    bindResult(records.result());
}

void FlexGridModel::bindRecordset(db::Recordset&& records) {
    if (!records.isOpen()) {
        clearData();
        return;
    }
    // Takes the result out of the recordset, so its rows can become the grid's where their layout
    // allows.
    bindResult(records.release());
}

// Sets the counts only. Until the caller has filled values_ to match, cells must not be read, so
// this belongs inside an open change. One fixed column, 3 fields and no records give 4 columns
// and, with one fixed row, 2 rows: the names and a blank line.
int FlexGridModel::shapeFor(const db::ResultSet& result) {
    cols_ = fixedCols_ + int(result.columns.size());
    colWidths_.resize(std::size_t(cols_), -1);
    colAlignments_.resize(std::size_t(cols_), flexAlignGeneral);
    fixedRows_ = qMax(fixedRows_, 1);
    rows_ = fixedRows_ + int(qMax<std::size_t>(result.rows.size(), 1));
    return fixedRows_;
}

void FlexGridModel::nameColumns(const db::ResultSet& result, int fixedRows) {
    // The names go in the last fixed row, which must already exist in values_; fixed columns get
    // none.
    for (std::size_t f = 0; f < result.columns.size(); ++f)
        cell(fixedRows - 1, fixedCols_ + int(f)) = db::Value(result.columns[f].name);
}

// Shared end of both bindResult versions: it closes the change they opened, with the current cell
// on the first data cell.
void FlexGridModel::bound() {
    row_ = rowSel_ = fixedRows_;
    col_ = colSel_ = fixedCols_;
    clampCurrent();
    endChange();
    reshaped();
}

void FlexGridModel::bindResult(const db::ResultSet& result) {
    beginChange();
    const int fixedRows = shapeFor(result);
    const int fields = int(result.columns.size());
    // The old list's cells go, and the block they were in takes the new ones.
    values_.clearKeepingRoom();
    unstyleAll();
    values_.reserve(std::size_t(rows_), std::size_t(cols_));
    values_.resize(std::size_t(fixedRows), std::size_t(cols_));
    nameColumns(result, fixedRows);
    for (const db::ConstRow& values : result.rows) {
        // A record shorter than the column list leaves its last cells blank, and surplus values
        // are ignored.
        const int given = qMin(fields, int(values.size()));
        values_.appendRow(std::size_t(cols_), [&](std::size_t col) {
            // With one fixed column, column 0 gives -1 and stays blank, and column 1 takes field
            // 0.
            const int f = int(col) - fixedCols_;
            return f >= 0 && f < given ? values[std::size_t(f)] : db::Value();
        });
    }
    // Adds the blank data row when the result had no records.
    values_.resize(std::size_t(rows_), std::size_t(cols_));
    bound();
}

void FlexGridModel::bindResult(db::ResultSet&& result) {
    // The rows can be taken as they are only if their width is already the grid's: no fixed
    // columns, and one value per field.
    const bool asStored =
        fixedCols_ == 0 && (result.rows.empty() || result.rows.width() == result.columns.size());
    if (!asStored) {
        // The const cast picks the copying version; without it the call could choose this one
        // again.
        bindResult(std::as_const(result));
        return;
    }
    beginChange();
    // Must come before the rows are moved away, as it counts them. The columns stay in result for
    // nameColumns.
    const int fixedRows = shapeFor(result);
    // The result's rows become the data rows, the header rows go before them.
    values_ = std::move(result.rows);
    unstyleAll();
    values_.insertRows(0, std::size_t(fixedRows), std::size_t(cols_));
    values_.resize(std::size_t(rows_), std::size_t(cols_));
    nameColumns(result, fixedRows);
    bound();
}

// ---- Qt model ----------------------------------------------------------------------

int FlexGridModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, hence 0 for a valid parent. Fixed rows aren't counted.
    return parent.isValid() ? 0 : Rows() - fixedRows_;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

Qt::Alignment FlexGridModel::alignmentOf(int row, int col) const {
    int alignment = colAlignments_[std::size_t(col)];
    // General alignment depends on the content: numbers go right, other texts left.
    if (alignment == flexAlignGeneral)
        alignment = IsNumeric(textOf(row, col)) ? flexAlignRightCenter : flexAlignLeftCenter;
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // The code packs both directions: 7 is 7 / 3 = 2, right, and 7 % 3 = 1, centred vertically.
    return horizontal[qBound(0, alignment / 3, 2)] | vertical[alignment % 3];
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + fixedRows_, col = index.column();
    if (row >= Rows() || col >= cols_) return {};
    switch (role) {
        case Qt::DisplayRole:
            return textOf(row, col);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(alignmentOf(row, col));
        default:
            break;
    }
    const CellStyle* style = styleOf(row, col);
    if (role == Qt::BackgroundRole && style && style->hasBack) return QColor::fromRgba(style->back);
    // Reached only if the cell has no back colour of its own, so a set colour wins over the fixed
    // columns' button face.
    if (role == Qt::BackgroundRole && col < fixedCols_) return vbColor(vbButtonFace);
    if (role == Qt::ForegroundRole && style && style->hasFore) return QColor::fromRgba(style->fore);
    if (role == Qt::DecorationRole && style && style->picture >= 0)
        return pictures_[std::size_t(style->picture)];
    if (role == Qt::FontRole && style && style->bold) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= cols_ || fixedRows_ == 0) return {};
    if (role == Qt::DisplayRole) {
        QStringList lines;
        // Several fixed rows become one header section, a line for each row.
        for (int row = 0; row < fixedRows_; ++row) lines << textOf(row, section);
        return lines.join(QLatin1Char('\n'));
    }
    // The last fixed row decides the alignment for the whole section.
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignmentOf(fixedRows_ - 1, section));
    return {};
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Fixed columns can't be selected but stay enabled, so they aren't drawn greyed.
    if (index.column() < fixedCols_) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace ui
