/*
 * Builds and arranges the parts of a charge window, sets up the columns of its two grids and turns
 * entry rows into posting lines. MakeChargeWindowParts creates the widgets and ArrangeChargeWindow
 * then places them in the window, so they run in that order. The grid functions go by fixed column
 * numbers: a column moved in the entry grid has to be changed in SetEntryColumnWidths and
 * PostingLineOf alike. Row 0 is the heading, so lines start at row 1.
 */
#include "charge_entry_layout.h"

#include "charge_slip_print.h"

#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/flex_grid_model.h"
#include "platform/ui/msgbox.h"
#include "shared/parameters.h"
#include "shared/settings.h"

#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QVector>

#include <cmath>
#include <iterator>

namespace charges {

// Takes the texts as they stand in the chart header at the call, so the header must be filled
// before; membership, company and admission type come from the caller.
ChargeSlipPatient SlipPatientOf(const ChartHeader& header, const QString& membership, const QString& company,
                                const QString& admType) {
    ChargeSlipPatient patient;
    patient.name = header.txtPatient->text();
    patient.hospNum = header.txtPno->text();
    patient.age = header.txtAge->text();
    patient.sex = header.txtSex->text();
    patient.membership = membership;
    patient.company = company;
    patient.room = header.txtRoom->text();
    patient.idNum = header.txtId->text();
    patient.doctor = header.txtDoctor2->text();
    patient.admType = admType;
    return patient;
}

// The widgets made here have the window or a box inside it as Qt parent, which deletes them, so a
// user of the returned parts must not. The buttons and `below` (which may be null) become children
// of the button column once its layout takes them.
ChargeWindowParts MakeChargeWindowParts(QWidget* window, ui::EntryGridView* entryView,
                                        const QVector<QPushButton*>& columnButtons, QWidget* below) {
    ChargeWindowParts p;
    p.fraMessage = new QGroupBox(QStringLiteral("Message"), window);
    p.lblMessage = new QLabel(p.fraMessage);
    p.lblMessage->setWordWrap(true);
    p.lblMessage->setFrameShape(QFrame::Box);
    p.lblMessage->setFont(QFont(QStringLiteral("Arial"), 8));
    (new QVBoxLayout(p.fraMessage))->addWidget(p.lblMessage);
    entryView->setMessageLabel(p.lblMessage);
    // The column keeps its width whatever the hint says, so the grid beside it never jumps.
    p.buttonColumn = new QWidget(window);
    p.buttonColumn->setFixedWidth(ui::twipsToPixels(2055));
    auto* buttons = new QVBoxLayout(p.buttonColumn);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : columnButtons) buttons->addWidget(button);
    buttons->addWidget(p.fraMessage);
    if (below != nullptr) buttons->addWidget(below);
    buttons->addStretch();

    p.fraList = new QGroupBox(QStringLiteral("List of Charges Entered"), window);
    p.mshflexList = new ui::FlexGrid(p.fraList);
    p.mshflexList->setObjectName(QStringLiteral("mshflexList"));
    p.mshflexList->setSelectionByRow(true);
    p.txtMessage = new QLabel(QStringLiteral("No Charges Entered"), p.fraList);
    p.txtMessage->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    p.txtMessage->setAlignment(Qt::AlignCenter);
    p.txtMessage->hide();
    auto* listBox = new QGridLayout(p.fraList);
    listBox->addWidget(p.mshflexList, 0, 0);
    // Both widgets share one cell, so the label lies over the grid when shown and takes no room
    // from it while hidden.
    listBox->addWidget(p.txtMessage, 0, 0);

    p.lvwDepartments = new QTreeWidget(window);
    p.lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    p.lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    p.lvwDepartments->setRootIsDecorated(false);
    // The codes are two or three letters: the department's name gets the room.
    p.lvwDepartments->setColumnWidth(0, ui::twipsToPixels(600));
    p.departments = new QGroupBox(QStringLiteral("Department Codes"), window);
    (new QVBoxLayout(p.departments))->addWidget(p.lvwDepartments);
    p.departments->setFixedWidth(ui::twipsToPixels(3255));
    return p;
}

// Meant for one call per window, since a widget holds a single top-level layout. The entry row and
// the posted list share the spare height equally (3 to 3), and the spare width goes to the entry
// grid, as the button column and the department box are fixed.
void ArrangeChargeWindow(QWidget* window, QGridLayout* header, QWidget* entry, const ChargeWindowParts& parts,
                         QHBoxLayout* bottom) {
    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(entry, 1);
    entryRow->addWidget(parts.buttonColumn);
    auto* left = new QVBoxLayout;
    left->addLayout(header);
    left->addLayout(entryRow, 3);
    left->addWidget(parts.fraList, 3);
    left->addLayout(bottom);
    auto* whole = new QHBoxLayout(window);
    whole->addLayout(left, 1);
    whole->addWidget(parts.departments);
}

// Both codes are trimmed but compared with their case, so " LB " finds "LB" and "lb" does not. A
// blank code is never listed, even if the tree has a blank row.
bool DepartmentListed(const QTreeWidget& departments, const QString& code) {
    const QString wanted = code.trimmed();
    if (wanted.isEmpty()) return false;
    for (int i = 0; i < departments.topLevelItemCount(); ++i)
        if (departments.topLevelItem(i)->text(0).trimmed() == wanted) return true;
    return false;
}

void CaptionPostedList(ui::FlexGrid& list, const QString& format) {
    // Captions are parted by "|": "<Item|Qty" heads the columns "Item" and "Qty". One leading "<"
    // is dropped and no other mark. Columns past the last caption get an empty heading, because
    // value() returns "" there.
    const QStringList captions = format.split(QLatin1Char('|'));
    for (int col = 0; col < list.Cols(); ++col) {
        const QString caption = captions.value(col);
        list.setTextMatrix(0, col, caption.startsWith(QLatin1Char('<')) ? caption.mid(1) : caption);
    }
}

void SetEntryColumnWidths(ui::FlexGrid& grid) {
    enum { kLabel, kDepartment, kItem, kDescription, kQuantity, kUnitPrice, kAmount, kLocation };
    const int quantityWidth = 1000;
    // Read before the description's own width is set below. A description 3000 wide gives the
    // label 1050 and the department and item 1800 each; a second call would start from the width
    // the first one set.
    const int labelWidth = grid.ColWidth(kDescription) / 3 + 50;
    grid.setColWidth(kQuantity, quantityWidth);
    grid.setColWidth(kLabel, labelWidth);
    grid.setColWidth(kDepartment, labelWidth * 2 - 300);
    grid.setColWidth(kItem, labelWidth * 2 - 300);
    grid.setColWidth(kDescription, quantityWidth * 4);
    grid.setColWidth(kUnitPrice, IsShowAmount ? 1000 : 0);
    grid.setColWidth(kAmount, IsShowAmount ? 1000 : 0);
    // These columns stay in the grid because PostingLineOf reads values from them; they are just
    // narrowed, to 1 up to column 10 and to 0 from column 11.
    for (int col = kLocation; col <= 10; ++col) grid.setColWidth(col, 1);
    for (int col = 11; col < grid.Cols(); ++col) grid.setColWidth(col, 0);
    if (clsParameters::instance().ShowDosagePostMedicines()) {
        // Has to follow the loop above, which sets column 18 to 0. The 1000 comes off the
        // description (4000 to 3000), so the grid's total width is unchanged.
        grid.setColWidth(18, 1000);
        grid.setColWidth(kDescription, grid.ColWidth(kDescription) - 1000);
    }
}

void SetPostedListWidths(ui::FlexGrid& list, int listWidthTwips, int dateWidth) {
    // For a list 15000 wide the unit is 1000 and columns 2 to 6 get 1153, 7500, 750, 2060 (0 with
    // amounts hidden) and 2160; the whole-number divisions drop the remainder. Columns after 7
    // keep the width they had.
    const int unit = listWidthTwips / 15;
    list.setColWidth(0, 1);
    list.setColWidth(1, unit);
    list.setColWidth(2, listWidthTwips / 13);
    list.setColWidth(3, int(std::lrint(unit * 7.5)));
    list.setColWidth(4, listWidthTwips / 20);
    list.setColWidth(5, IsShowAmount ? unit * 2 + 60 : 0);
    list.setColWidth(6, unit * 2 + 160);
    list.setColWidth(7, dateWidth);
}

// Cells go over as text, neither trimmed nor checked here. Hidden columns are read too: with
// amounts not shown, 5 and 6 still supply the price and amount. Columns 10 and 15 to 17 are not
// carried over.
PostingLine PostingLineOf(const ui::FlexGridModel& grid, int row) {
    const auto at = [&](int col) { return grid.TextMatrix(row, col); };
    PostingLine line;
    line.department = at(1);
    line.item = at(2);
    line.description = at(3);
    line.quantity = at(4);
    line.unitPrice = at(5);
    line.amount = at(6);
    line.location = at(7);
    line.arCode = at(8);
    line.listPrice = at(9);
    line.approvedBy = at(11);
    line.initialPsi = at(12);
    line.lastPsi = at(13);
    line.tankNumber = at(14);
    line.dosageID = at(18);
    return line;
}

void IgnoreAllLines(ui::EntryGrid& entry) {
    // The rows are counted afresh after each deletion: the box's move to the
    // last row may leave that row behind, and Ignore must end on one blank line.
    const ui::FlexGridModel& grid = entry.grid();
    // The guard ends the loop even if a deletion leaves the row count as it was. With a heading
    // and four lines, rows 4, 3 and 2 go here and the last line is left to DeleteRow(1).
    for (int guard = grid.Rows(); grid.Rows() > 2 && guard > 0; --guard) entry.DeleteRow(grid.Rows() - 1);
    entry.DeleteRow(1);
}

void DeleteCurrentLine(ui::EntryGrid& entry) {
    ui::FlexGridModel& grid = entry.grid();
    const int row = grid.Row();
    if (!entry.QualifiedRow(row)) {
        ui::MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                   ui::vbInformation, QStringLiteral("MESSAGE"));
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure to delete the request?"), ui::vbYesNo + ui::vbQuestion,
                   QStringLiteral("MESSAGE")) != ui::vbYes)
        return;
    // Two rows are the heading and a single line. That line is emptied instead of removed, so
    // there is still one to type in, and RowCounter stays as it is.
    if (grid.Rows() > 2) {
        grid.RemoveItem(row);
        entry.RowCounter = qint16(entry.RowCounter - 1);
        // The removal can bring another line under the current cell, so the box takes its text
        // from there; otherwise the deleted line's text would stand over it.
        entry.setBoxText(grid.TextMatrix(grid.Row(), grid.Col()));
    } else {
        for (int col = 1; col < grid.Cols(); ++col) grid.setTextMatrix(row, col, QString());
        entry.setBoxText(QString());
    }
    for (int r = 1; r < grid.Rows(); ++r) grid.setTextMatrix(r, 0, QString::number(r));
}

}  // namespace charges
