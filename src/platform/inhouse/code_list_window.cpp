/*
 * Settles a typed text on one row of a code list, or lets the user pick from a window.
 * SearchCodeList tries the exact query, then the list's own query, and opens the window only for
 * an empty text or several matches. In the window, Search refills the grid, while SELECT, a double
 * click and Enter in the grid all end in selectCurrent. The caller gets the row's columns, or an
 * empty list when there is no choice.
 */
#include "code_list_window.h"

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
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

namespace inhouse {

namespace {

// Gives the current row's fields in query order, so the code comes first.
QStringList columnsOf(const db::Recordset& row) {
    QStringList columns;
    for (int i = 0; i < row.fieldCount(); ++i) columns << ui::Nz(row[i]);
    return columns;
}

}  // namespace

CodeListWindow::CodeListWindow(db::Connection& connection, CodeList list, const QString& searchText,
                               QWidget* parent)
    : QDialog(parent), connection_(connection), list_(std::move(list)) {
    setObjectName(list_.objectName);
    setWindowTitle(list_.title);
    resize(ui::twipsToPixels(7200), ui::twipsToPixels(5400));

    txtSearch = new QLineEdit(searchText, this);
    ui::upperCaseKeys(txtSearch);
    grdList = new ui::FlexGrid(this);
    grdList->setSelectionByRow(true);
    cmdSelect = new QPushButton(QStringLiteral("SELECT"), this);
    cmdCancel = new QPushButton(QStringLiteral("CANCEL"), this);
    // Qt makes buttons in a dialog auto-default, and Enter in the search box could then press
    // SELECT instead of searching.
    for (QPushButton* button : {cmdSelect, cmdCancel}) button->setAutoDefault(false);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(list_.searchLabel, this));
    search->addWidget(txtSearch, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grdList, 1);
    layout->addLayout(buttons);

    txtSearch->installEventFilter(this);
    connect(grdList, &ui::FlexGrid::DblClick, this, [this] { selectCurrent(); });
    connect(grdList, &ui::FlexGrid::KeyPress, this, [this](int key) {
        // 13 is the carriage return code of the Enter key.
        if (key == 13) selectCurrent();
    });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { selectCurrent(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The first fill uses the constructor's text, so the list is ready before the window is shown.
    Search(searchText);
}

void CodeListWindow::Search(const QString& text) {
    // The query expects trimmed text, so it is trimmed here for both the constructor and the
    // search box.
    db::Recordset rows = connection_.execute(list_.query(ui::Trim(text)));
    grdList->bindRecordset(rows);
    grdList->setFormatString(list_.formatString);
    for (int col = 0; col < list_.widths.size(); ++col) grdList->setColWidth(col, list_.widths[col]);
    if (list_.afterFill) list_.afterFill(*grdList);
    // An empty result disables SELECT. selectCurrent tests the same flag, so a double click or
    // Enter cannot accept an empty list either.
    cmdSelect->setEnabled(!rows.eof());
}

// Reads the cells as the grid holds them, so a cell rewritten by afterFill comes back rewritten.
// columnsOf returns the query's own values instead.
QStringList CodeListWindow::chosen() const {
    QStringList columns;
    for (int col = 1; col < grdList->Cols(); ++col) columns << grdList->TextMatrix(grdList->Row(), col);
    return columns;
}

void CodeListWindow::selectCurrent() {
    if (cmdSelect->isEnabled() && !grdList->TextMatrix(grdList->Row(), 1).isEmpty()) accept();
}

bool CodeListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearch && event->type() == QEvent::KeyPress &&
        ui::isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        Search(txtSearch->text());
        // With the focus in the grid, a second Enter picks the row.
        grdList->setFocus();
        // Reporting the key as handled keeps it from the search box and the dialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QStringList SearchCodeList(db::Connection& connection, const CodeList& list, const QString& exactQuery,
                           const QString& text, const CodeListWindowMaker& makeWindow) {
    const QString key = ui::Trim(text);
    if (!key.isEmpty()) {
        // The exact query comes first, so a code that also begins longer codes is still found
        // without opening the list.
        db::Recordset exact = connection.execute(exactQuery);
        if (!exact.eof()) return columnsOf(exact);
        db::Recordset matches = connection.execute(list.query(key));
        // No match returns at once without showing an empty window.
        if (matches.eof()) return {};
        if (matches.recordCount() == 1) return columnsOf(matches);
    }
    // A window from makeWindow replaces the standard one but gets the same trimmed text. The
    // pointer keeps it alive until chosen() has read its grid.
    const std::unique_ptr<CodeListWindow> window =
        makeWindow ? makeWindow(key) : std::make_unique<CodeListWindow>(connection, list, key);
    if (ui::showModal(*window) != QDialog::Accepted) return {};
    return window->chosen();
}

}  // namespace inhouse
