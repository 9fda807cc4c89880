/*
 * Edits one employee's rights as a list of ticks and stores them as a single text. Form_Load fills
 * the list and locks it together with Save; a search then shows matching users, and picking one
 * loads that employee's stored rights, hides the users and unlocks the rest. Load_EmployeeRights
 * and TickedRightsText are the two halves of one format, a bar before each right's number, and
 * must change together. Each list item carries its number at the end of its own text, which both
 * halves read through rightNumberOf.
 */
#include "frm_user_rights.h"

#include "nurse_users_grid.h"

#include "platform/db/atomically.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The right's number rides at the end of the item text, out of sight.
constexpr int kHiddenGap = 120;

// Takes the last two characters and trims them, which works because a wide gap of spaces stands
// before the number: an item ending in "7" yields " 7" and so "7", one ending in "12" yields "12".
// Numbers must therefore have no more than two characters; 123 would be read as 23.
QString rightNumberOf(const QListWidgetItem* item) {
    return ui::Trim(ui::Right(item->text(), 2));
}

}  // namespace

frmUserRights::frmUserRights(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmUserRights"));
    setWindowTitle(QStringLiteral("User Rights"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);

    lblHeading = new QLabel(QStringLiteral("Add/ Edit User Rights "), this);
    QFont headingFont = lblHeading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    lblHeading->setFont(headingFont);

    fraSearchUser = new QGroupBox(QStringLiteral("1. Search User"), this);
    txtEmployeeID = new QLineEdit(fraSearchUser);
    txtEmployeeID->setFixedWidth(ui::twipsToPixels(1500));
    cmdSearch = new QPushButton(QStringLiteral("Search"), fraSearchUser);
    cmdSearch->setAutoDefault(false);
    txtEmployee = new QLineEdit(fraSearchUser);
    txtEmployee->setReadOnly(true);
    // This box only displays the name of the employee picked in the grid, so the keyboard passes
    // it by.
    txtEmployee->setFocusPolicy(Qt::NoFocus);
    auto* searchLayout = new QGridLayout(fraSearchUser);
    searchLayout->addWidget(new QLabel(QStringLiteral("Employee ID"), fraSearchUser), 0, 0);
    searchLayout->addWidget(txtEmployeeID, 0, 1);
    searchLayout->addWidget(cmdSearch, 0, 2);
    searchLayout->addWidget(new QLabel(QStringLiteral("Name"), fraSearchUser), 1, 0);
    searchLayout->addWidget(txtEmployee, 1, 1, 1, 2);

    fraUserRights = new QGroupBox(QStringLiteral("2. Select User Rights"), this);
    chkSelectAll = new QCheckBox(QStringLiteral("Select &All"), fraUserRights);
    lstRights = new QListWidget(fraUserRights);
    lstRights->setFont(QFont(QStringLiteral("Courier New"), 9));
    // Without a scroll bar the numbers beyond the right edge cannot be scrolled into view, and
    // without eliding no "..." hints at them.
    lstRights->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstRights->setTextElideMode(Qt::ElideNone);
    lstRights->setMinimumSize(ui::twipsToPixels(5400), ui::twipsToPixels(3600));
    auto* rightsLayout = new QVBoxLayout(fraUserRights);
    rightsLayout->addWidget(chkSelectAll);
    rightsLayout->addWidget(lstRights, 1);

    fmeUsers = new QGroupBox(this);
    grdUsers = new ui::FlexGrid(fmeUsers);
    grdUsers->setSelectionByRow(true);
    FitUsersGrid(*grdUsers);
    auto* usersLayout = new QVBoxLayout(fmeUsers);
    usersLayout->addWidget(grdUsers);
    // The window keeps the list's room while the list is hidden, so a search
    // never makes it taller and its buttons stay where the nurse saw them.
    QSizePolicy keepsRoom = fmeUsers->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    fmeUsers->setSizePolicy(keepsRoom);
    fmeUsers->setVisible(false);

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    for (QPushButton* button : {cmdSave, cmdClose}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(ui::twipsToPixels(1200));
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addWidget(fraSearchUser);
    layout->addWidget(fmeUsers);
    layout->addWidget(fraUserRights, 1);
    layout->addLayout(buttons);
    // Ties the window's size to what the layout asks for, so a change in the layout's needs would
    // resize the window at once. That is why the hidden user list has to keep its room.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtEmployeeID, cmdSearch);
    setTabOrder(cmdSearch, grdUsers);
    setTabOrder(grdUsers, chkSelectAll);
    setTabOrder(chkSelectAll, lstRights);
    setTabOrder(lstRights, cmdSave);
    setTabOrder(cmdSave, cmdClose);

    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(grdUsers, &ui::FlexGrid::DblClick, this, [this] { grdUsers_DblClick(); });
    connect(grdUsers, &ui::FlexGrid::KeyPress, this, [this](int key) { grdUsers_KeyPress(key); });
    // Uses clicked, which Qt emits for the user's action but not for setChecked(). Resetting the
    // box in code therefore does not run the handler and leaves the list's ticks alone.
    connect(chkSelectAll, &QCheckBox::clicked, this, [this] { chkSelectAll_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    txtEmployeeID->installEventFilter(this);
    ui::dropApostropheKeys(this);
    ui::freeTextBoxes(this);
}

void frmUserRights::Form_Load() {
    Trapped([this] { Load_RightsList(); });
    // The rights and Save stay locked until an employee has been picked and the stored rights were
    // read, so an empty list cannot be saved at the start.
    fraUserRights->setEnabled(false);
    cmdSave->setEnabled(false);
}

bool frmUserRights::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEmployeeID && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (ui::isEnterKey(key)) {
            txtEmployeeID_KeyPress(13);
            return true;
        }
        if (key == Qt::Key_Down) {
            txtEmployeeID_KeyDown(key);
            return true;
        }
    }
    return ui::DialogForm::eventFilter(watched, event);
}

// Without a close box, Escape is the only other way out: it saves nothing.
void frmUserRights::reject() {
    cmdClose_Click();
}

// Offers the rights with status 'A'. The text to be saved is built from this list alone, so what
// is missing here cannot become part of it.
void frmUserRights::Load_RightsList() {
    lstRights->clear();
    db::Recordset rights = CurrentUser->sqlConnection().execute(
        QStringLiteral("Select Description,ItemID From  STATION..tbNurseUserSettings Where Status = 'A'"));
    for (; !rights.eof(); rights.moveNext()) {
        // Passing the list as parent both appends the item and hands its ownership to the list, so
        // clear() above deletes the items of an earlier load.
        auto* item = new QListWidgetItem(ui::Nz(rights[QStringLiteral("Description")]) +
                                             ui::Space(kHiddenGap) + ui::Nz(rights[QStringLiteral("ItemID")]),
                                         lstRights);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The user-checkable flag alone draws no check box; an item shows one only once it has
        // been given a check state.
        item->setCheckState(Qt::Unchecked);
    }
}

void frmUserRights::cmdSearch_Click() {
    TrappedRead([this] {
        // The frame is hidden at the start and again after each pick, so every search has to bring
        // it back.
        fmeUsers->setVisible(true);
        Search_NurseUsers();
    });
}

void frmUserRights::txtEmployeeID_KeyPress(int key) {
    if (key == 13) cmdSearch_Click();
}

void frmUserRights::txtEmployeeID_KeyDown(int key) {
    if (key != Qt::Key_Down) return;
    // Row 0 holds the headings. A first row with an empty ID column holds no user, so the focus
    // then stays in the box.
    if (grdUsers->Rows() > 1 && !grdUsers->TextMatrix(1, 1).isEmpty()) grdUsers->setFocus();
}

void frmUserRights::Search_NurseUsers() {
    SearchNurseUsers(*grdUsers, *fmeUsers, txtEmployeeID->text());
}

void frmUserRights::Format_UsersGrid() {
    grdUsers->Clear();
    LayOutUsersGrid(*grdUsers);
}

void frmUserRights::grdUsers_DblClick() {
    chooseEmployee();
}

void frmUserRights::grdUsers_KeyPress(int keyAscii) {
    if (keyAscii == 13) chooseEmployee();
}

// Takes the ID from column 1 and the name from column 2, ignoring the heading row and blank rows.
// The ID must be in its box before the rights are loaded, because Load_EmployeeRights reads it
// from there.
void frmUserRights::chooseEmployee() {
    const int row = grdUsers->Row();
    if (row < 1 || grdUsers->TextMatrix(row, 1).isEmpty()) return;
    txtEmployeeID->setText(grdUsers->TextMatrix(row, 1));
    txtEmployee->setText(grdUsers->TextMatrix(row, 2));
    // Each employee starts from an unticked list, so no one inherits the
    // ticks of the employee chosen before.
    setAllTicked(false);
    // The box is not derived from the ticks: it stays clear even when the employee loaded next
    // turns out to hold every right in the list.
    chkSelectAll->setChecked(false);
    try {
        Load_EmployeeRights();
    } catch (const std::exception& error) {
        Show_Error(error);
        // Leaves before the user list is hidden, so the nurse can pick the employee again after a
        // failed read.
        return;
    }
    fmeUsers->setVisible(false);
    fraUserRights->setEnabled(true);
    cmdSave->setEnabled(true);
}

// Turns the stored text into ticks but clears none, so the caller has to untick the list first. An
// employee without a stored row counts as having no rights, and of several rows only the first is
// read.
void frmUserRights::Load_EmployeeRights() {
    db::Recordset rights = CurrentUser->sqlConnection().execute(
        QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ") +
        db::quote(ui::Trim(txtEmployeeID->text())));
    const QString text = rights.eof() ? QString() : ui::Nz(rights[QStringLiteral("EmployeeRights")]);
    // The shortest text that names a right has two characters, a bar and one digit.
    if (text.size() < 2) return;
    const QStringList elements = text.split(QLatin1Char('|'));
    // Starts at 1 because the text opens with a bar: "|3|12" splits into "", "3" and "12", and the
    // empty first element is no right.
    for (qsizetype e = 1; e < elements.size(); ++e) {
        for (int i = 0; i < lstRights->count(); ++i) {
            // Compared as text, so "03" would not match an item numbered "3". A stored number that
            // has no item in the list is passed over without a message.
            if (rightNumberOf(lstRights->item(i)) == elements[e]) {
                lstRights->item(i)->setCheckState(Qt::Checked);
                break;
            }
        }
    }
}

void frmUserRights::chkSelectAll_Click() {
    setAllTicked(chkSelectAll->checkState() == Qt::Checked);
}

void frmUserRights::setAllTicked(bool ticked) {
    for (int i = 0; i < lstRights->count(); ++i)
        lstRights->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Writes a bar before each number, the first one included, in list order: ticks on 3 and 12 give
// "|3|12", and no ticks give an empty text. The reader relies on that leading bar when it skips
// the first element.
QString frmUserRights::TickedRightsText() const {
    QString text;
    for (int i = 0; i < lstRights->count(); ++i)
        if (lstRights->item(i)->checkState() == Qt::Checked)
            text += QLatin1Char('|') + rightNumberOf(lstRights->item(i));
    return text;
}

void frmUserRights::cmdSave_Click() {
    try {
        // Sends the complete set of ticks rather than the changes, so unticking a right means
        // leaving its number out. The last argument is the code of the user who is signed in, not
        // of the employee being edited.
        db::executeAtomically(CurrentUser->sqlConnection(),
                              QStringLiteral("STATION..spNurse_SaveUserRights ") +
                                  db::quote(ui::Trim(txtEmployeeID->text())) + QLatin1Char(',') +
                                  db::quote(TickedRightsText()) + QLatin1Char(',') +
                                  db::quote(CurrentUser->EmployeeCode));
    } catch (const std::exception& error) {
        Show_Error(error);
        // The window stays open with its ticks after a failure, so Save can be pressed again
        // without redoing the selection.
        return;
    }
    ui::MsgBox(QStringLiteral("User rights updated"), ui::vbInformation, QStringLiteral("Notification"));
    ui::Unload(this);
}

void frmUserRights::cmdClose_Click() {
    ui::Unload(this);
}
