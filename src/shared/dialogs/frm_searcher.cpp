/*
 * Offers a modal pick list: a query template takes the search text, the rows found fill a grid,
 * and the chosen row becomes the answer. The caller sets query, criteria and caption first, calls
 * ShowModal, and reads Valid before Code and Description, because those two keep the values of an
 * earlier pick. LoadList serves both the opening criteria and each Enter in the search box. Moving
 * through the grid writes the current row's name back into that box, so it holds the filter as
 * well as an echo of the selection.
 */
#include "frm_searcher.h"

#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "platform/ui/units.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QFont headingFont(const QFont& base) {
    QFont font = base;
    font.setBold(true);
    font.setPointSize(18);
    return font;
}

}  // namespace

frmSearcher::frmSearcher(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmSearcher"));
    setFixedSize(ui::twipsToPixels(kWidthTwips), ui::twipsToPixels(kHeightTwips));

    // The heading is two labels, one a shade behind the other.
    lblSTitle = new QLabel(QStringLiteral("Products"), this);
    lblTitle = new QLabel(QStringLiteral("Products "), this);
    lblSTitle->setFont(headingFont(font()));
    lblTitle->setFont(headingFont(font()));
    lblSTitle->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    // Both heading labels share one grid cell; this margin shifts the grey text by two pixels, so
    // it shows as a shadow beside the blue text lying on top.
    lblSTitle->setContentsMargins(2, 2, 0, 0);
    lblTitle->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    lblHospital = new QLabel(QStringLiteral("#Hospital#"), this);
    QFont hospitalFont = font();
    hospitalFont.setBold(true);
    hospitalFont.setItalic(true);
    lblHospital->setFont(hospitalFont);
    lblHospital->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0); background-color: rgb(0, 0, 128);"));

    txtSearchStr = new QLineEdit(this);
    fraDispWinFrame = new QGroupBox(QStringLiteral("Records List"), this);
    grdDispWindow = new ui::FlexGrid(fraDispWinFrame);
    grdDispWindow->setSelectionByRow(true);
    auto* frameLayout = new QVBoxLayout(fraDispWinFrame);
    frameLayout->addWidget(grdDispWindow);

    cmdSelect = new QPushButton(QStringLiteral("SELECT"), this);
    QFont selectFont = cmdSelect->font();
    selectFont.setBold(true);
    cmdSelect->setFont(selectFont);
    cmdCancel = new QPushButton(QStringLiteral("CANCEL"), this);
    for (QPushButton* button : {cmdSelect, cmdCancel}) {
        // An auto-default button would answer Enter anywhere in the dialog. Here Enter means
        // "search" in the box and "pick" in the grid, each through its own handler.
        button->setAutoDefault(false);
        button->setMinimumWidth(ui::twipsToPixels(1300));
    }

    auto* heading = new QGridLayout;
    heading->addWidget(lblSTitle, 0, 0);
    heading->addWidget(lblTitle, 0, 0);
    heading->addWidget(lblHospital, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    heading->setColumnStretch(0, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(txtSearchStr);
    layout->addWidget(fraDispWinFrame, 1);
    layout->addLayout(buttons);

    setTabOrder(txtSearchStr, grdDispWindow);
    setTabOrder(grdDispWindow, cmdSelect);
    setTabOrder(cmdSelect, cmdCancel);

    ui::upperCaseKeys(txtSearchStr);
    txtSearchStr->installEventFilter(this);
    // The model tells of every change of the current cell, the window's own included.
    connect(&grdDispWindow->grid(), &ui::FlexGridModel::currentCellChanged, this,
            [this] { grdDispWindow_RowColChange(); });
    connect(grdDispWindow, &ui::FlexGrid::DblClick, this, [this] { grdDispWindow_DblClick(); });
    connect(grdDispWindow, &ui::FlexGrid::KeyPress, this, [this](int key) { grdDispWindow_KeyPress(key); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    ui::freeTextBoxes(this);
}

// The list is loaded before the window appears. An exception from the query leaves through here to
// the caller, and the window is then not shown, since this first load is not wrapped in Trapped as
// the later searches are.
void frmSearcher::ShowModal() {
    loadWindow();
    ui::showModal(*this);
}

void frmSearcher::loadWindow() {
    // Every showing starts without a choice, so leaving by the title bar picks nothing.
    valid_ = false;
    LoadList(criteria_);
    lblHospital->setText(SelectedPatient.PatientHospNum);
    setWindowTitle(searchCaption_);
    lblTitle->setText(searchCaption_);
    lblSTitle->setText(searchCaption_);
    for (int col = 1; col < grdDispWindow->Cols(); ++col) grdDispWindow->setCellFontBold(0, col, true);
    // Row 0 holds the headings, so the first record is row 1. With no records there is no row 1 to
    // move to.
    if (grdDispWindow->Rows() > 1) grdDispWindow->setRow(1);
    grdDispWindow->setCol(1);
    grdDispWindow->setColWidth(0, 200);
    grdDispWindow->setColWidth(1, 4150);
    grdDispWindow->setColWidth(2, 2000);
    // Called directly so that the search box gets the first record's name even when the moves
    // above left the current cell where it was and raised no signal.
    grdDispWindow_RowColChange();
}

// Works on a copy, because QString::replace changes the string in place and the template must keep
// its "##" for the next search. Each "##" is replaced: the template "Name = '##'" with the text
// O'NEIL gives "Name = 'O''NEIL'".
QString frmSearcher::QueryFor(const QString& searchText) const {
    QString query = query_;
    return query.replace(QStringLiteral("##"), db::escape(searchText));
}

void frmSearcher::LoadList(const QString& searchText) {
    grdDispWindow->Clear();
    db::Recordset records = CurrentUser->sqlConnection().execute(QueryFor(searchText));
    grdDispWindow->bindRecordset(records);
    // Nothing found leaves the header row alone.
    if (records.eof()) grdDispWindow->setRows(1);
    // More than one row means at least one record below the headings. Double-click and Enter in
    // the grid consult this button's state too, so it decides for every way of picking.
    cmdSelect->setEnabled(grdDispWindow->Rows() > 1);
    grdDispWindow_RowColChange();
}

void frmSearcher::showEvent(QShowEvent* event) {
    ui::DialogForm::showEvent(event);
    // Gaining the focus also makes eventFilter select the whole text, so the first key typed
    // replaces the name echoed from the grid.
    txtSearchStr->setFocus();
}

bool frmSearcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearchStr) {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the caret.
            QTimer::singleShot(0, txtSearchStr, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (ui::isEnterKey(key)) {
                txtSearchStr_KeyPress(13);
                // Returning true consumes the key, so neither the line edit nor the dialog acts on
                // the same Enter again.
                return true;
            }
            if (key == Qt::Key_Down) {
                txtSearchStr_KeyDown(key);
                return true;
            }
        }
    }
    return ui::DialogForm::eventFilter(watched, event);
}

void frmSearcher::txtSearchStr_KeyPress(int key) {
    if (key != 13) return;
    Trapped([this] { LoadList(txtSearchStr->text()); });
}

// Leads from the box into the list, starting at the row on top of the view. The change of row puts
// that record's name into the box in place of what was typed.
void frmSearcher::txtSearchStr_KeyDown(int key) {
    if (key != Qt::Key_Down) return;
    if (grdDispWindow->Rows() > 1) grdDispWindow->setRow(grdDispWindow->TopRow());
    grdDispWindow->setFocus();
}

// Runs on the grid's signal as well as by direct call, also while a list is being rebuilt, so the
// row and the column are checked before the cell is read. Setting the text starts no search, as
// that takes an Enter.
void frmSearcher::grdDispWindow_RowColChange() {
    const int row = grdDispWindow->Row();
    if (row >= 0 && row < grdDispWindow->Rows() && grdDispWindow->Cols() > 1)
        txtSearchStr->setText(grdDispWindow->TextMatrix(row, 1));
}

void frmSearcher::grdDispWindow_DblClick() {
    if (cmdSelect->isEnabled()) cmdSelect_Click();
}

void frmSearcher::grdDispWindow_KeyPress(int keyAscii) {
    if (keyAscii == 13) grdDispWindow_DblClick();
}

// Column 2 carries the code and column 1 the description, so a query must deliver them in that
// order. The answer is stored before done() ends the modal showing, after which the caller reads
// it.
void frmSearcher::cmdSelect_Click() {
    const int row = grdDispWindow->Row();
    code_ = grdDispWindow->TextMatrix(row, 2);
    description_ = grdDispWindow->TextMatrix(row, 1);
    valid_ = true;
    done(QDialog::Accepted);
}

void frmSearcher::cmdCancel_Click() {
    valid_ = false;
    // Must stay done() and not become reject(): the override below calls this method, so the two
    // would call each other without end.
    done(QDialog::Rejected);
}

// Escape is no choice either.
void frmSearcher::reject() {
    cmdCancel_Click();
}
