// The content and state of a flex grid (VB's MSFlexGrid / MSHFlexGrid),
// kept apart from the widget so it can be tested and filled fast. Rows and
// columns are numbered as VB numbers them: the fixed (header) rows and
// columns come first. As a Qt model it shows the fixed rows as the header
// and one model row per data row.
#pragma once

#include "platform/db/rows.h"
#include "platform/db/value.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>
#include <QString>
#include <unordered_map>
#include <vector>

namespace db {
class Recordset;
struct ResultSet;
}  // namespace db

namespace ui {

enum FlexAlignment {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,  // text left, numbers right
};

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FlexGridModel(QObject* parent = nullptr);

    // Every change made while a Batch lives (texts, colours, rows, shape)
    // reaches the views as one model reset when the last Batch ends: filling
    // and colouring thousands of rows costs one repaint, not a signal a cell.
    class Batch {
    public:
        explicit Batch(FlexGridModel& model);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        FlexGridModel& model_;
    };

    // ---- Shape: setting keeps what still fits -------------------------------
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    void setRows(int rows);
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void setFixedRows(int rows);
    void setFixedCols(int cols);

    // ---- Cells (throw VbError "Subscript out of range" outside the grid) ----
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // A field's value as the cell's content, its text as VB shows it when
    // read (as a bound result's): a long list filled so makes no string a cell.
    void setCellValue(int row, int col, db::Value value);
    // Blanks the row's texts from column `from` to `to` (to the last column at most).
    void clearCells(int row, int from, int to);
    QString TextArray(int index) const;  // row * Cols + col
    void setTextArray(int index, const QString& text);

    QColor CellBackColor(int row, int col) const;  // invalid when the grid's own colour is used
    void setCellBackColor(int row, int col, const QColor& color);
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    // Both colours of a row's cells fromCol..toCol, as one range filled at
    // once (VB's FillStyle repeat): a long list colours each row this way.
    void setCellColors(int row, int fromCol, int toCol, const QColor& back, const QColor& fore);
    // The same for the rows fromRow..toRow: a long list's rows of one colour at once.
    void setCellColors(int fromRow, int toRow, int fromCol, int toCol, const QColor& back,
                       const QColor& fore);
    // A picture drawn at the cell's left, before its text; a null pixmap removes it.
    QPixmap CellPicture(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap& picture);
    bool CellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);

    // ---- Columns -------------------------------------------------------------
    // Twips; -1 until set (the widget then sizes the column). 0 hides it.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    // "<Code|^Date|>Amount": one column per '|' part, '<' left, '^' centre,
    // '>' right; the texts go to the header row. The row part after ';' is ignored.
    void setFormatString(const QString& format);
    QString FormatString() const { return formatString_; }

    // ---- Current cell and selection ------------------------------------------
    int Row() const { return row_; }
    int Col() const { return col_; }
    void setRow(int row);  // also moves RowSel, as VB does
    void setCol(int col);
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    void setRowSel(int row);
    void setColSel(int col);

    // ---- Rows ------------------------------------------------------------------
    // Tab-separated texts from column 0; at the end, or before row `index`.
    void AddItem(const QString& tabbedText, int index = -1);
    // The last data row is cleared, not removed (VB refuses to remove it).
    void RemoveItem(int row);
    // Every text (header too) and cell colour; the shape stays.
    void Clear();
    // Data rows go; the header stays, and one blank data row (Rows = FixedRows + 1).
    void clearData();
    // The memory of rows the grid no longer has goes back to the heap; a grid
    // cut from a long list otherwise keeps it for the next one.
    void releaseRoom();
    // The data rows become `rows`, their block taken as it is, each row
    // given `blankColumnsBefore` blank cells before its fields to be as wide
    // as the grid; the fixed rows stay.
    void takeDataRows(db::Rows&& rows, int blankColumnsBefore = 0);

    // Header row from the field names, one row per record from column FixedCols
    // on, values as VB shows them (dates as the caller formats them later).
    void bindRecordset(const db::Recordset& records);
    void bindResult(const db::ResultSet& result);
    // The same from a recordset given up: it is closed, and its rows become
    // the grid's cells where they lie instead of being copied (a long list
    // then takes no new memory), unless the grid has fixed columns.
    void bindRecordset(db::Recordset&& records);
    void bindResult(db::ResultSet&& result);

    // ---- Qt model: model row r is grid row FixedRows + r ---------------------
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void columnWidthChanged(int col);
    void columnsReshaped();  // column count, widths or fixed columns changed
    void currentCellChanged(int row, int col);
    void selectionRangeChanged();

private:
    // A style: colours as RGB values, the picture as a place in pictures_. A
    // long list colours every cell of every row with one of a few styles, so
    // each style is kept once in palette_ and a cell holds its place there.
    struct CellStyle {
        QRgb back = 0, fore = 0;
        bool hasBack = false, hasFore = false, bold = false;
        int picture = -1;  // none
        bool operator==(const CellStyle&) const = default;
    };
    struct CellStyleHash {
        std::size_t operator()(const CellStyle& style) const;
    };
    using StyleIndex = quint32;  // 0: the unstyled cell
    // The cells row by row in one block, each cell's style at the same place
    // in another, so a row's styles travel with it when rows are added or
    // removed. A cell holds a text as set, or a bound field's value, which
    // becomes its text as VB shows it when read: binding a long list copies
    // values (a short text or a date is held in the value itself), or takes a
    // given-up result's block of rows as it is, instead of making a string a
    // cell, and a list is freed as two blocks.
    std::size_t at(int row, int col) const {
        return std::size_t(row) * std::size_t(cols_) + std::size_t(col);
    }
    db::Value& cell(int row, int col) { return values_[std::size_t(row)][std::size_t(col)]; }
    const db::Value& cell(int row, int col) const { return values_[std::size_t(row)][std::size_t(col)]; }
    void checkCell(int row, int col) const;
    const CellStyle* styleOf(int row, int col) const;
    // The cell's style, changed by `change` (a function of a CellStyle&).
    template <class Change>
    void restyle(int row, int col, Change change);
    StyleIndex styleIndexOf(const CellStyle& style);
    void unstyleAll();
    void resizeRows(int rows);
    void cellChanged(int row, int col);
    void clampCurrent();
    void beginChange();  // a model reset, or part of the batch's one
    void endChange();
    void reshaped();
    Qt::Alignment alignmentOf(int row, int col) const;
    QString textOf(int row, int col) const { return cell(row, col).toString(); }
    // Blank rows in place of rows first..first+count (the rows after move down), or at the end.
    void insertBlankRows(int first, int count);

    int pictureIndex(const QPixmap& picture);

    // Header and data rows for the shape and names of a bound result; the fixed rows it starts with.
    int shapeFor(const db::ResultSet& result);
    void nameColumns(const db::ResultSet& result, int fixedRows);
    void bound();

    db::Rows values_;                 // Rows × Cols
    std::vector<StyleIndex> styles_;  // empty until a cell is styled, then Rows × Cols
    std::vector<CellStyle> palette_{CellStyle()};
    std::unordered_map<CellStyle, StyleIndex, CellStyleHash> paletteIndex_;
    StyleIndex lastStyle_ = 0;  // the style last looked up: a row's cells mostly share one
    int rows_ = 2;
    std::vector<QPixmap> pictures_;  // each picture the cells show, kept once
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    std::vector<int> colWidths_;
    std::vector<int> colAlignments_;
    QString formatString_;
    int batchDepth_ = 0;
    bool reshapedInBatch_ = false;
};

}  // namespace ui
