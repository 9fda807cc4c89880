/*
 * Searches one kind of code, first without a window and then, if the text does not settle on one
 * row, through a list to pick from. SearchCodes tries the exact code, then the beginnings, and
 * opens the window when neither gives a single answer. In the window, Search fills the grid and
 * remembers the field names, and chosen pairs those names with the cells of the current row.
 * Either way the caller gets a row keyed by field name. The window keeps references to the
 * connection and the kind, so both must outlive it.
 */
#include "code_search_window.h"

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace inhouse {

namespace {

QStringList fieldNames(const db::Recordset& rows) {
    QStringList names;
    for (int i = 0; i < rows.fieldCount(); ++i) names << rows.fieldName(i);
    return names;
}

CodeSearchRow rowOf(const db::Recordset& rows) {
    CodeSearchRow row;
    for (int i = 0; i < rows.fieldCount(); ++i) row.insert(rows.fieldName(i), ui::Nz(rows[i]));
    return row;
}

}  // namespace

CodeSearchWindow::CodeSearchWindow(db::Connection& connection, const CodeSearchKind& kind,
                                   const QString& searchText, const QString& section, QWidget* parent)
    : QDialog(parent), connection_(connection), kind_(kind), section_(section) {
    setObjectName(kind.windowName);
    setWindowTitle(kind.title);
    // Wide enough for the kind's columns, the grid's frame and its scroll bar.
    int columns = 0;
    for (const int width : kind.widths) columns += width;
    // Doctors add up to 6100, and with 900 more that is still under the least width of 9000;
    // diagnoses come to 10200 and so get 11100.
    resize(ui::twipsToPixels(std::max(9000, columns + 900)), ui::twipsToPixels(5400));

    txtSearch = new QLineEdit(searchText, this);
    ui::upperCaseKeys(txtSearch);
    lblNothingFound = new QLabel(this);
    lblNothingFound->setObjectName(QStringLiteral("lblNothingFound"));
    lblNothingFound->setWordWrap(true);
    lblNothingFound->hide();
    grdCodes = new ui::FlexGrid(this);
    grdCodes->setSelectionByRow(true);
    cmdSelect = new QPushButton(QStringLiteral("SELECT"), this);
    cmdCancel = new QPushButton(QStringLiteral("CANCEL"), this);
    // In a dialog, Enter would otherwise press one of these buttons; here it belongs to the search
    // box and the grid.
    for (QPushButton* button : {cmdSelect, cmdCancel}) button->setAutoDefault(false);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Code or name"), this));
    search->addWidget(txtSearch, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(lblNothingFound);
    layout->addWidget(grdCodes, 1);
    layout->addLayout(buttons);

    txtSearch->installEventFilter(this);
    connect(grdCodes, &ui::FlexGrid::DblClick, this, [this] { selectCurrent(); });
    connect(grdCodes, &ui::FlexGrid::KeyPress, this, [this](int key) {
        if (key == 13) selectCurrent();
    });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { selectCurrent(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::freeTextBoxes(this);
    // The first search comes last because it writes to the grid, the button and the label, which
    // must exist by then.
    Search(searchText);
}

void CodeSearchWindow::Search(const QString& text) {
    db::Recordset rows = connection_.execute(beginningWithSql(kind_, ui::Trim(text), section_));
    // Kept in select order, because chosen has to match them to the grid's columns later.
    fields_ = fieldNames(rows);
    grdCodes->bindRecordset(rows);
    grdCodes->setFormatString(kind_.formatString);
    // The second bound stops the loop if the grid has fewer columns than the kind has widths.
    for (int col = 0; col < kind_.widths.size() && col < grdCodes->Cols(); ++col)
        grdCodes->setColWidth(col, kind_.widths[col]);
    if (kind_.dressRows != nullptr) kind_.dressRows(*grdCodes);
    cmdSelect->setEnabled(!rows.eof());
    // An empty list is no place for the focus: nothing to pick, and Tab and
    // the arrows would walk its blank cells.
    grdCodes->setEnabled(!rows.eof());
    const QString key = ui::Trim(text);
    lblNothingFound->setText(QStringLiteral("No code or name begins with \"%1\".").arg(key));
    // The message needs a typed text to quote, so an empty table listed with no text shows none.
    lblNothingFound->setVisible(rows.eof() && !key.isEmpty());
}

CodeSearchRow CodeSearchWindow::chosen() const {
    CodeSearchRow row;
    // Field 0 sits in grid column 1, because column 0 carries no field. The values are the cells
    // as shown, after dressRows has changed them.
    for (int i = 0; i < fields_.size(); ++i)
        row.insert(fields_[i], grdCodes->TextMatrix(grdCodes->Row(), i + 1));
    return row;
}

void CodeSearchWindow::selectCurrent() {
    // A double click or Enter in the grid also arrives here without passing the button, so the
    // button's state and the row's code are checked again.
    if (cmdSelect->isEnabled() && !grdCodes->TextMatrix(grdCodes->Row(), 1).isEmpty()) accept();
}

bool CodeSearchWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the box searches and moves to the grid, where a second Enter picks the row.
    // Returning true keeps the first one from going on to the box and the dialog.
    if (watched == txtSearch && event->type() == QEvent::KeyPress &&
        ui::isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        Search(txtSearch->text());
        if (grdCodes->isEnabled()) {
            grdCodes->setFocus();
        } else {
            // Nothing begins with it: the text stays to be typed again.
            txtSearch->selectAll();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool SearchCodes(db::Connection& connection, const CodeSearchKind& kind, const QString& text,
                 const QString& section, CodeSearchRow& found, const CodeSearchWindowMaker& makeWindow,
                 WhenNothingBegins nothing) {
    const QString key = ui::Trim(text);
    if (!key.isEmpty()) {
        // The exact code goes first: if "10" and "101" both exist, typing "10" would begin two
        // codes and open the window.
        db::Recordset exact = connection.execute(exactCodeSql(kind, key, section));
        if (!exact.eof()) {
            found = rowOf(exact);
            return true;
        }
        db::Recordset matches = connection.execute(beginningWithSql(kind, key, section));
        if (matches.eof() && nothing == WhenNothingBegins::Fail) return false;
        // No rows, when the caller asked for the window, and two or more rows both fall through to
        // it.
        if (matches.recordCount() == 1) {
            found = rowOf(matches);
            return true;
        }
    }
    std::unique_ptr<CodeSearchWindow> window =
        makeWindow ? makeWindow(key) : std::make_unique<CodeSearchWindow>(connection, kind, key, section);
    if (ui::showModal(*window) != QDialog::Accepted) return false;
    // Read while the window still exists, since the row comes from its grid; after a cancel, found
    // is untouched.
    found = window->chosen();
    return true;
}

}  // namespace inhouse
