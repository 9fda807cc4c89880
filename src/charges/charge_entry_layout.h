// What the charge entry windows (the station's and the late charges') share:
// the locked patient header of sixteen boxes named as the chart names them,
// the entry grid's column widths and the posted list's widths, a line as the
// posting reads it and the Delete button's work.
#pragma once

#include <QString>

#include <QVector>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

#include "chart_header.h"
#include "charge_queries.h"

namespace ui {
class EntryGrid;
class EntryGridView;
class FlexGrid;
class FlexGridModel;
}  // namespace ui

namespace charges {

// The patient of a charge slip as the header shows it, with the admission's
// membership, company and type of admission.
struct ChargeSlipPatient;
ChargeSlipPatient SlipPatientOf(const ChartHeader& header, const QString& membership,
                                const QString& company, const QString& admType);

// The rest of a charge window around its entry grid: the button column with
// the cell's hint under the buttons, the department codes on the far right
// and the list of posted charges with its "No Charges Entered" over it.
struct ChargeWindowParts {
    QWidget* buttonColumn;
    QGroupBox* fraMessage;
    QLabel* lblMessage;
    QTreeWidget* lvwDepartments;
    QGroupBox* departments;
    QGroupBox* fraList;
    ui::FlexGrid* mshflexList;
    QLabel* txtMessage;
};
// The column takes the buttons in the order given, then the hint, then `below` (when given).
ChargeWindowParts MakeChargeWindowParts(QWidget* window, ui::EntryGridView* entryView,
                                        const QVector<QPushButton*>& columnButtons, QWidget* below = nullptr);
// Header on top, the entry grid beside its buttons, the list, the bottom line;
// the department codes down the right.
void ArrangeChargeWindow(QWidget* window, QGridLayout* header, QWidget* entry, const ChargeWindowParts& parts,
                         QHBoxLayout* bottom);

// The code is one of the department list's codes (both trimmed).
bool DepartmentListed(const QTreeWidget& departments, const QString& code);
// The posted list's own captions over the bound result's columns; the
// columns past the format's have none.
void CaptionPostedList(ui::FlexGrid& list, const QString& format);

// The 19 columns of an entry grid after its load: the number, codes and
// description by the description's width, prices only when amounts are shown,
// the hidden values of a line, and the dosage when the station asks for it.
void SetEntryColumnWidths(ui::FlexGrid& grid);

// The list of posted charges, by the list's width in twips; the date column
// and any columns after it as given.
void SetPostedListWidths(ui::FlexGrid& list, int listWidthTwips, int dateWidth);

// One line of an entry grid as a posting writes it.
PostingLine PostingLineOf(const ui::FlexGridModel& grid, int row);

// The Delete button: the current line goes after the nurse says Yes (the only
// line is blanked), and the lines are numbered again.
// Ignore: every line gone, the box over the first cell of one blank line.
void IgnoreAllLines(ui::EntryGrid& entry);
void DeleteCurrentLine(ui::EntryGrid& entry);

}  // namespace charges
