// The flex grid widget the windows use in place of MSFlexGrid/MSHFlexGrid:
// a table view over FlexGridModel, with VB's members forwarded and VB's
// events as signals for the windows' handlers.
#pragma once

#include "flex_grid_model.h"

#include <QFontMetrics>
#include <QHash>
#include <QTableView>
#include <optional>
#include <utility>

namespace ui {

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    FlexGridModel& grid() { return model_; }
    const FlexGridModel& grid() const { return model_; }

    int Rows() const { return model_.Rows(); }
    void setRows(int rows) { model_.setRows(rows); }
    int Cols() const { return model_.Cols(); }
    void setCols(int cols) { model_.setCols(cols); }
    int FixedRows() const { return model_.FixedRows(); }
    void setFixedRows(int rows) { model_.setFixedRows(rows); }
    int FixedCols() const { return model_.FixedCols(); }
    void setFixedCols(int cols) { model_.setFixedCols(cols); }

    QString TextMatrix(int row, int col) const { return model_.TextMatrix(row, col); }
    void setTextMatrix(int row, int col, const QString& text) { model_.setTextMatrix(row, col, text); }
    void clearCells(int row, int from, int to) { model_.clearCells(row, from, to); }
    QString TextArray(int index) const { return model_.TextArray(index); }
    void setTextArray(int index, const QString& text) { model_.setTextArray(index, text); }
    QColor CellBackColor(int row, int col) const { return model_.CellBackColor(row, col); }
    void setCellBackColor(int row, int col, const QColor& c) { model_.setCellBackColor(row, col, c); }
    QColor CellForeColor(int row, int col) const { return model_.CellForeColor(row, col); }
    void setCellForeColor(int row, int col, const QColor& c) { model_.setCellForeColor(row, col, c); }
    void setCellColors(int row, int fromCol, int toCol, const QColor& back, const QColor& fore) {
        model_.setCellColors(row, fromCol, toCol, back, fore);
    }
    QPixmap CellPicture(int row, int col) const { return model_.CellPicture(row, col); }
    void setCellPicture(int row, int col, const QPixmap& picture) {
        model_.setCellPicture(row, col, picture);
    }
    // Twips; a data row only (the header row keeps the grid's height).
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    bool CellFontBold(int row, int col) const { return model_.CellFontBold(row, col); }
    void setCellFontBold(int row, int col, bool bold) { model_.setCellFontBold(row, col, bold); }

    // Twips. A column never given a width reports the width it is shown at.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips) { model_.setColWidth(col, twips); }
    // A shown column narrower than its heading or a value it holds is
    // widened to it, never narrowed; a column kept out of sight stays so.
    void widenColumnToItsTexts(int col);
    void widenColumnsToTheirTexts();
    int ColAlignment(int col) const { return model_.ColAlignment(col); }
    void setColAlignment(int col, int alignment) { model_.setColAlignment(col, alignment); }
    QString FormatString() const { return model_.FormatString(); }
    void setFormatString(const QString& format) { model_.setFormatString(format); }

    int Row() const { return model_.Row(); }
    void setRow(int row) { model_.setRow(row); }
    int Col() const { return model_.Col(); }
    void setCol(int col) { model_.setCol(col); }
    int RowSel() const { return model_.RowSel(); }
    void setRowSel(int row) { model_.setRowSel(row); }
    int ColSel() const { return model_.ColSel(); }
    void setColSel(int col) { model_.setColSel(col); }
    // The first data row in view.
    int TopRow() const;
    void setTopRow(int row);
    // Where the mouse last went down (-1 outside the cells; the header row is 0).
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    // The current cell's rectangle in twips, relative to the grid (for an editor laid over it).
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    void AddItem(const QString& tabbedText, int index = -1) { model_.AddItem(tabbedText, index); }
    void RemoveItem(int row) { model_.RemoveItem(row); }
    void Clear() { model_.Clear(); }
    void clearData() { model_.clearData(); }
    void bindRecordset(const db::Recordset& records) { model_.bindRecordset(records); }
    void bindRecordset(db::Recordset&& records) { model_.bindRecordset(std::move(records)); }

    // Painting off while a handler fills the grid row by row.
    void setRedraw(bool redraw) { setUpdatesEnabled(redraw); }
    bool Redraw() const { return updatesEnabled(); }
    // Whole rows are selected, as the lists in the windows are.
    void setSelectionByRow(bool byRow);

Q_SIGNALS:
    void Click();
    void DblClick();
    void RightClick(const QPoint& globalPos);
    // VB's KeyPress: the character typed, 13 for Enter, 27 for Escape.
    void KeyPress(int keyAscii);
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void LeaveCell();
    void EnterCell();
    void RowColChange();
    void Scroll();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Where the mouse is, kept as MouseRow/MouseCol: true on a cell of a line.
    bool mouseOnALine(const QMouseEvent* event);
    void applyColumnWidth(int col);
    void applyAllColumns();
    // A cell's text's width, measured once for the font the cells are drawn in.
    int cellTextWidth(const QFontMetrics& cells, const QString& text);
    void showCurrentCell(int row, int col);
    void takeCurrentFromView(const QModelIndex& current);
    QRect currentCellRect() const;
    bool focusLeavesCellColours() const;
    void repaintFocusMarks();

    FlexGridModel model_;
    // The cells' texts as measured by cellMetrics_: an entry grid widens its
    // column on every change of a cell, over every row it holds.
    QHash<QString, int> cellWidths_;
    std::optional<QFontMetrics> cellMetrics_;
    bool syncing_ = false;
    int mouseRow_ = -1, mouseCol_ = -1;
    bool pressedOnALine_ = false;
};

}  // namespace ui
