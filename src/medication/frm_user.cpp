/*
 * Finds nurses by a typed employee code and hands the chosen one to the caller through two global
 * strings. A search fills the grid; a double-click on a filled row copies its code and name into
 * the text boxes and the globals, then unloads the window. Form_Load empties the globals, so a
 * caller has to read them before the window is loaded again. Close and reject end in the same
 * unload without writing a pick.
 */
#include "frm_user.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/units.h"
#include "shared/dialogs/nurse_users_grid.h"
#include "shared/errors.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

QString SelectedNurseCode;
QString SelectedNurseName;

frmUser::frmUser(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmUser"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lblTitle = new QLabel(QStringLiteral("List Of Users"), this);
    lblTitle->setAutoFillBackground(true);
    lblTitle->setStyleSheet(
        QStringLiteral("background: #000080; color: white; font-weight: bold; padding: 6px;"));

    txtEmployeeID = new QLineEdit(this);
    txtEmployeeID->setFixedWidth(ui::twipsToPixels(1500));
    cmdSearch = new QPushButton(this);
    cmdSearch->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    // A QPushButton in a QDialog is auto-default, so Enter pressed in another control could click
    // it; here and on Close that is switched off.
    cmdSearch->setAutoDefault(false);
    txtEmployee = new QLineEdit(this);
    txtEmployee->setReadOnly(true);
    txtEmployee->setFocusPolicy(Qt::NoFocus);
    auto* search = new QHBoxLayout;
    search->addWidget(txtEmployeeID);
    search->addWidget(cmdSearch);
    search->addWidget(txtEmployee, 1);

    fmeUsers = new QGroupBox(this);
    grdUsers = new ui::FlexGrid(fmeUsers);
    grdUsers->setSelectionByRow(true);
    FitUsersGrid(*grdUsers);
    grdUsers->setMinimumHeight(ui::twipsToPixels(3000));
    (new QVBoxLayout(fmeUsers))->addWidget(grdUsers);
    LayOutUsersGrid(*grdUsers);

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addLayout(search);
    layout->addWidget(fmeUsers, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtEmployeeID, cmdSearch);
    setTabOrder(cmdSearch, grdUsers);
    setTabOrder(grdUsers, cmdClose);
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(grdUsers, &ui::FlexGrid::DblClick, this, [this] { grdUsers_DblClick(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // eventFilter looks for this box as the watched object; without the installation its Enter and
    // Down keys would not get there.
    txtEmployeeID->installEventFilter(this);
    ui::dropApostropheKeys(this);
    ui::freeTextBoxes(this);
}

void frmUser::Form_Load() {
    txtEmployee->clear();
    txtEmployeeID->clear();
    SelectedNurseCode.clear();
    SelectedNurseName.clear();
}

// Returning true swallows the key, so Enter runs the search without also reaching the dialog's own
// key handling. Other keys go on to the base class.
bool frmUser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEmployeeID && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (ui::isEnterKey(key)) {
            cmdSearch_Click();
            return true;
        }
        if (key == Qt::Key_Down) {
            txtEmployeeID_KeyDown(key);
            return true;
        }
    }
    return ui::DialogForm::eventFilter(watched, event);
}

// Escape in a QDialog arrives here; the override turns it into the same unload as the Close
// button.
void frmUser::reject() {
    cmdClose_Click();
}

void frmUser::cmdSearch_Click() {
    TrappedRead([this] { SearchNurseUsers(*grdUsers, *fmeUsers, txtEmployeeID->text()); });
}

void frmUser::txtEmployeeID_KeyDown(int key) {
    if (key != Qt::Key_Down) return;
    // Row 0 is the heading, so focus moves to the grid when row 1 holds a code; a blank grid
    // leaves the nurse in the box.
    if (grdUsers->Rows() > 1 && !grdUsers->TextMatrix(1, 1).isEmpty()) grdUsers->setFocus();
}

void frmUser::grdUsers_DblClick() {
    // A grid without users (before a search, or after one that found nobody) picks nothing.
    const int row = grdUsers->Row();
    // The range test stands before TextMatrix, so the cell is read just for a row from 1 to Rows()
    // - 1.
    if (!grdUsers->isEnabled() || row < 1 || row >= grdUsers->Rows() ||
        grdUsers->TextMatrix(row, 1).isEmpty())
        return;
    // Column 1 is the code and column 2 the name; both globals are filled before Unload ends the
    // window and the caller goes on.
    txtEmployeeID->setText(grdUsers->TextMatrix(row, 1));
    SelectedNurseCode = txtEmployeeID->text();
    txtEmployee->setText(grdUsers->TextMatrix(row, 2));
    SelectedNurseName = txtEmployee->text();
    ui::Unload(this);
}

void frmUser::cmdClose_Click() {
    ui::Unload(this);
}
