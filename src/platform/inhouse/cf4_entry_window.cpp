/*
 * Shows one admission's entries in a grid and adds new ones below it. The constructor copies the
 * ids from the form, builds the controls and fills the grid through LoadEntries. Adding inserts a
 * row and then calls LoadEntries again, so the grid shows what the table holds and not what was
 * typed.
 */
#include "cf4_entry_window.h"

#include "pelmar_classes.h"
#include "platform/db/column_widths.h"
#include "platform/db/connection.h"
#include "platform/db/sql_text.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace inhouse {

// The ids are copied, so later changes to the form do not reach the window. The connection is kept
// by reference and must outlive it.
frmCF4Entry::frmCF4Entry(const clsCF4& form, db::Connection& connection, QWidget* parent)
    : QDialog(parent),
      idNum_(form.IdNum),
      employeeCode_(form.EmployeeCode),
      stationID_(form.StationID),
      connection_(connection) {
    setObjectName(QStringLiteral("frmCF4Entry"));
    setWindowTitle(form.Title);

    grdEntries = new ui::FlexGrid(this);
    grdEntries->setObjectName(QStringLiteral("grdEntries"));
    grdEntries->setMinimumSize(620, 240);

    cboSection = new QComboBox(this);
    cboSection->setObjectName(QStringLiteral("cboSection"));
    cboSection->addItems({QStringLiteral("Chief Complaint"), QStringLiteral("History of Present Illness"),
                          QStringLiteral("Pertinent Findings"), QStringLiteral("Course in the Ward"),
                          QStringLiteral("Outcome of Treatment")});
    txtEntry = new QPlainTextEdit(this);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setMaximumHeight(80);
    // Holds the typed text to the width of the entry column.
    ui::limitLength(txtEntry, db::width::kCF4Entry);
    cmdAdd = new QPushButton(QStringLiteral("&Add Entry"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    connect(cmdAdd, &QPushButton::clicked, this, &frmCF4Entry::cmdAdd_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(cboSection);
    entryRow->addWidget(txtEntry, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdEntries, 1);
    layout->addLayout(entryRow);
    layout->addLayout(buttons);
    // Comes last because it needs the grid to exist.
    LoadEntries();
}

// TransNum settles the order of entries that share a date. The selected columns must stay in step
// with the widths below.
void frmCF4Entry::LoadEntries() {
    grdEntries->Clear();
    grdEntries->bindRecordset(connection_.execute(
        QStringLiteral(
            "SELECT EntryDate AS [Date], Section, Entry, UserID AS [By] FROM STATION..tbNurseCF4Entry "
            "WHERE IDNum = %1 ORDER BY EntryDate, TransNum")
            .arg(db::quote(idNum_))));
    const int widths[] = {1800, 2200, 4800, 900};
    // The double bound keeps the loop inside both the grid and the four widths, whichever is
    // smaller.
    for (int col = 0; col < grdEntries->Cols() && col < 4; ++col) grdEntries->setColWidth(col, widths[col]);
}

// The work runs inside ui::Trapped, so an error from the database is handled there and not thrown
// into Qt's signal code.
void frmCF4Entry::cmdAdd_Click() {
    ui::Trapped([this] {
        const QString text = txtEntry->toPlainText().trimmed();
        // An entry belongs to an admission; without one there is nothing to add to.
        if (text.isEmpty() || idNum_.trimmed().isEmpty()) return;
        // The entry's time comes from getdate() in the statement, not from a value the window
        // supplies.
        connection_.execute(
            QStringLiteral("INSERT INTO STATION..tbNurseCF4Entry (IDNum, EntryDate, Section, Entry, "
                           "UserID, StationID) VALUES (%1, getdate(), %2, %3, %4, %5)")
                .arg(db::quote(idNum_), db::quote(cboSection->currentText()), db::quote(text),
                     db::quote(employeeCode_), db::quote(stationID_)));
        // The entry stays in its box until it is saved, so a failed add can be retried.
        txtEntry->clear();
        LoadEntries();
    });
}

}  // namespace inhouse
