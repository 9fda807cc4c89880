/*
 * Runs the window where charge lines are typed into a grid next to the list of charges already
 * posted for the same admission. The constructor builds and connects the widgets; the chart then
 * calls openFromChart, which fills the departments and the patient header before the posted list
 * is read, since that query takes its patient from the header boxes. Coming back to the front
 * reads the list again and ends the choice of a line. Choosing a line is what enables the buttons
 * that act on it.
 */
#include "frm_charge.h"

#include "charge_entry_layout.h"
#include "charge_rules.h"
#include "charge_slip_numbers.h"

#include "chart/chart_windows.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/chosen_line.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/unasked.h"
#include "platform/ui/units.h"
#include "platform/ui/workspace.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/parameters.h"
#include "shared/settings.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Bars separate the columns and "<" aligns a column left. The empty stretches between bars are
// columns without a caption, so removing one would shift "Dosage ID" to another index.
const QString kEntryFormat = QStringLiteral(
    "<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ||||||||||||<Dosage "
    "ID");
const QString kListFormat =
    QStringLiteral("  |<Dept. |<Item. #|< Item   Description    |<QTY|<Amount |<ChargeSlip #");
constexpr int kListWidthTwips = 11715;

}  // namespace

frmCharge::frmCharge(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("frmCharge"));
    setWindowTitle(QStringLiteral("Post Charges"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    // Must come before the connections: it creates the lists and buttons they refer to.
    layOut();
    connect(mshflexList, &ui::FlexGrid::Click, this, [this] { mshflexList_Click(); });
    connect(cmdCloseTank, &QPushButton::clicked, this, [this] { cmdCloseTank_Click(); });
    connect(cmdCDF, &QPushButton::clicked, this, [this] { cmdCDF_Click(); });
    // The index is captured by value, so each button keeps its own number after the loop ends; the
    // click handler tells the buttons apart by it.
    for (int i = 0; i < Command1.size(); ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    for (int i = 0; i < cmdOption.size(); ++i)
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    connect(mshflexList, &ui::FlexGrid::DblClick, this, [this] { mshflexList_DblClick(); });
    // A line is what a cancel reads of it, so its every listed cell is its key.
    choice_ = &ui::KeyedList::attach(
        *mshflexList, ui::ChosenLine::cellsFrom(1), [this] { mshflexList_Click(); },
        [this] { mshflexList_DblClick(); });
    // With no line chosen, the buttons that act on one are switched off, so that a click cannot
    // fall on a line nobody picked.
    choice_->whenChoiceEnds([this] {
        for (QPushButton* actsOnTheLine : cmdOption) actsOnTheLine->setEnabled(false);
        cmdCloseTank->setEnabled(false);
    });
}

ui::EntryGrid& frmCharge::entry() {
    return entryView->engine();
}

// Describes the charge entry to the shared grid engine: which columns take typing, which must be
// filled, and the callbacks that judge a row or do a key's work. The lists such as maxLength,
// numeric and exempt are indexed by column, so a new column in the middle means shifting them
// together.
ui::EntryGridConfig frmCharge::gridConfig() {
    ui::EntryGridConfig config;
    config.formatString = kEntryFormat;
    config.cols = kColumns;
    config.maxLength = {0, 3, 8, 35, 13, 0, 0, 0};  // a quantity: ten digits, a point and two places
    config.numeric = {false, false, false, false, true, false, false, false};
    config.exempt = {0, 3, 6, 0, 0, 0, 0, 0};
    config.hints = {
        {kDepartment, QStringLiteral("Type the Charging Code..(See Department Codes for the list)")},
        {kItem, QStringLiteral("Type the Service Code or First letters of Service Name then Press the "
                               "<Enter> Key")},
        {kQuantity, QStringLiteral("Type how many quantity to charge")},
        {kAmount, QStringLiteral("Type the total amount to charge")}};
    config.hintsOnEveryListedColumn = true;
    config.requiredColumns = {kDepartment, kItem, kQuantity};
    config.lastColumn = kColumns - 1;
    config.leaveLimit = 8;
    config.enterAddRowBelow = 8;
    config.endLimit = kColumns - 1;
    config.codeColumn = kItem;
    config.itemColumn = kDescription;
    config.openWithoutItem = {kDepartment, kItem};
    config.sameAsCurrent = {kDepartment};
    config.departmentColumn = kDepartment;
    config.valueColumns = {kQuantity, kUnitPrice, kAmount};
    config.reloadAfterEveryKey = false;
    config.boxHeightFollowsCell = true;
    config.focusAfterDelete = true;
    // Judges the row by its cell texts through the shared rule, so it needs no state of this
    // window and reads the grid it is handed.
    config.completeRow = [](const ui::EntryGrid& grid, int row) {
        const auto& g = grid.grid();
        return charges::lineComplete(g.TextMatrix(row, kDepartment), g.TextMatrix(row, kItem),
                                     g.TextMatrix(row, kQuantity), g.TextMatrix(row, kUnitPrice),
                                     g.TextMatrix(row, kAmount));
    };
    // A failure inside a key's work ends the key; the cells written so far stay.
    config.enterWork = [this](ui::EntryGrid&, int row, int col) {
        // Starts as refused: if the work fails before it returns, the assignment never happens and
        // the engine is told the key was not accepted.
        bool accepted = false;
        Trapped([&] { accepted = enterWork(row, col); });
        return accepted;
    };
    // Asked afresh on each call because both flags can change while the window is open. The unit
    // price is chosen only when both are set; otherwise it is the quantity.
    config.wrapColumn = [] { return IsShowAmount && EntryEditMode ? int(kUnitPrice) : int(kQuantity); };
    config.beforeKeyDown = [](ui::EntryGrid& grid, int) {
        // Puts the description and the amount back among the exempt columns before a key is
        // handled, whatever those two places held. The size test protects index 2.
        if (grid.ExcemptColumns.size() > 2) {
            grid.ExcemptColumns[1] = kDescription;
            grid.ExcemptColumns[2] = kAmount;
        }
    };
    return config;
}

void frmCharge::layOut() {
    QGridLayout* header = layOutHeader(this);

    entryView = new ui::EntryGridView(gridConfig(), this);
    // Shortcuts to the widgets of entryView, which creates them.
    mshflexEntry = entryView->mshflexEntry;
    txtEntry = entryView->txtEntry;

    // The positions are the numbers Command1_Click receives: 0 Save, 1 Ignore, 2 Exit, 3 Refresh,
    // 4 Delete. Reordering the list would swap what the buttons do.
    Command1 = {
        new QPushButton(QStringLiteral("&Save"), this), new QPushButton(QStringLiteral("&Ignore"), this),
        new QPushButton(QStringLiteral("E&xit"), this), new QPushButton(QStringLiteral("&Refresh"), this),
        new QPushButton(QStringLiteral("&Delete"), this)};
    lblDeptCode = new QLabel(this);
    lblDeptCode->hide();
    cmdCDF = new QPushButton(QStringLiteral("CDF"), this);
    cmdCDF->setEnabled(false);
    // The buttons are passed in display order, Delete first, which differs from their click
    // numbers. Refresh is left out because it goes in the bottom row.
    const charges::ChargeWindowParts parts = charges::MakeChargeWindowParts(
        this, entryView, {Command1[4], Command1[0], Command1[1], Command1[2]}, cmdCDF);
    fraMessage = parts.fraMessage;
    lblMessage = parts.lblMessage;
    fraList = parts.fraList;
    mshflexList = parts.mshflexList;
    txtMessage = parts.txtMessage;
    lvwDepartments = parts.lvwDepartments;

    frOxLegend = new QGroupBox(QStringLiteral("Oxygen Tank  Status"), this);
    auto* legend = new QHBoxLayout(frOxLegend);
    // These are VB colours, stored as blue, green, red from the high byte down, so 0x000000FF is
    // red. vbColor converts them before the style sheet gets the name.
    for (const auto& [text, colour] : {std::pair{"OPEN", 0x0080FF80u}, std::pair{"CLOSED", 0x000000FFu}}) {
        auto* label = new QLabel(QLatin1String(text), frOxLegend);
        label->setAutoFillBackground(true);
        label->setStyleSheet(QStringLiteral("background: %1;").arg(ui::vbColor(colour).name()));
        legend->addWidget(label);
    }
    frOxLegend->hide();
    lblNote = new QLabel(
        QStringLiteral("NOTE:  To cancel charges, click on the list of charges entered. Use the "
                       "arrow keys to choose and then press the Enter key or double-click the item."),
        this);
    lblNote->setWordWrap(true);
    cmdCloseTank = new QPushButton(QStringLiteral("Close Tank"), this);
    // Position 0 is Reprint and 1 is Revoke, the numbers cmdOption_Click receives.
    cmdOption = {new QPushButton(QStringLiteral("Reprint"), this),
                 new QPushButton(QStringLiteral("Revoke"), this)};
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(frOxLegend);
    bottom->addWidget(lblNote, 1);
    bottom->addWidget(cmdCloseTank);
    bottom->addWidget(Command1[3]);
    bottom->addWidget(cmdOption[0]);
    bottom->addWidget(cmdOption[1]);

    charges::ArrangeChargeWindow(this, header, entryView, parts, bottom);
}

QString frmCharge::cell(int row, int col) const {
    return mshflexEntry->TextMatrix(row, col);
}

void frmCharge::setCell(int row, int col, const QString& text) {
    mshflexEntry->setTextMatrix(row, col, text);
}

void frmCharge::Form_Load() {
    // A number still held from an earlier save would otherwise be given to the first lines saved
    // here.
    IsSlipNumberTaken = false;
    entryView->Load();
    mshflexEntry->setTextMatrix(1, 0, QStringLiteral(" 1"));
    Load_HospitalSettings();
    setColumnWidths();
    // The box stands over the department cell as the widths now place it.
    entry().PutTextBox(kDepartment, 1);
    // Nothing is listed or chosen yet; Load_EntryList enables the list once it has lines.
    mshflexList->setEnabled(false);
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(false);
    // Close Tank waits for the nurse to choose a tank line, as Revoke waits for a line.
    cmdCloseTank->setEnabled(false);
    // One parameter switches the whole tank display: with tanks kept, the legend and Close Tank
    // show; without them, the note on cancelling takes their place.
    const bool tanks = clsParameters::instance().AllowOpenCloseTank();
    frOxLegend->setVisible(tanks);
    cmdCloseTank->setVisible(tanks);
    lblNote->setVisible(!tanks);
    refreshCdfButton();
}

void frmCharge::setColumnWidths() {
    charges::SetEntryColumnWidths(*mshflexEntry);
}

bool frmCharge::event(QEvent* event) {
    const bool handled = ui::Form::event(event);
    // The base class has handled the event by now; the choice is told that the window went behind
    // before any later activation rereads the list.
    if (event->type() == QEvent::WindowDeactivate) choice_->wentBehind();
    if (event->type() == QEvent::WindowActivate) {
        ui::Unasked(CurrentUser->sqlConnection(), [this] { Form_Activate(); });
        // Read or not (held elsewhere), the nurse chose among the lines before she turned away.
        choice_->end();
    }
    return handled;
}

void frmCharge::Form_Activate() {
    Load_EntryList();
}

// Also called when the window is already open. The admission check must come before takeHeader,
// which overwrites the txtId it compares with. An empty txtId, as on a first opening, or the same
// admission skips the reset, so lines already typed for that patient stay.
void frmCharge::openFromChart(const chart::WindowHandOver& handOver) {
    // Lines typed and priced for another admission are never saved under this one.
    for (const auto& [name, text] : handOver.headerBoxes)
        if (name == QLatin1String("txtId") && !txtId->text().isEmpty() && text != txtId->text()) Form_Load();
    // A second opening while the window is open lists the codes once, not twice.
    lvwDepartments->clear();
    for (const auto& [code, name] : handOver.departments) new QTreeWidgetItem(lvwDepartments, {code, name});
    lblDeptCode->setText(handOver.lblDeptCode);
    // An empty caption keeps the title the window already has.
    if (!handOver.caption.isEmpty()) setWindowTitle(handOver.caption);
    takeHeader(handOver);
    refreshCdfButton();
    ui::showInWorkspace(this, ui::mainWorkspace());
    // Needs the header copied above: the query is built from txtPno and txtId.
    Load_EntryList();
    // The box comes first in the tab order: the nurse types the department code at once.
    if (txtEntry->isVisible()) txtEntry->setFocus();
}

void frmCharge::Load_EntryList() {
    // Read again each time the window comes to the front, often by the very
    // click that chooses a line: the line chosen stays current, so Revoke
    // never falls on another one.
    const QString query =
        charges::ChargeQueries::postedChargesQuery(txtPno->text(), txtId->text(), CurrentStationID);
    // The query text is passed along with the work that refills the list, so the choice can be
    // carried over the reread.
    choice_->reread(query, [&] {
        // Read before the list is emptied: a read stopped by a lock leaves it as it was.
        const db::Recordset posted = hospital_query::Ask(query);
        // Redrawing stays off while the list is emptied and refilled, so the half-built states are
        // not painted.
        mshflexList->setRedraw(false);
        mshflexList->grid().Clear();
        mshflexList->setRows(2);
        mshflexList->setFormatString(kListFormat);
        mshflexList->setCols(8);
        // With no posted charges the message takes over and the list is disabled, so its blank row
        // cannot be clicked.
        if (posted.eof()) {
            mshflexList->setEnabled(false);
            txtMessage->show();
            mshflexList->setRows(2);
        } else {
            mshflexList->bindRecordset(posted);
            // The bound rows keep every column the list's readers use (the marker,
            // the location, the dosage); only the captions are the list's own.
            charges::CaptionPostedList(*mshflexList, kListFormat);
            txtMessage->hide();
            mshflexList->setEnabled(true);
        }
        // Wide enough for a posting time with its seconds ("12/11/2026 11:14:27 PM").
        charges::SetPostedListWidths(*mshflexList, kListWidthTwips, 2400);
        // Columns from 8 on are narrowed to nothing rather than removed, because mshflexList_Click
        // still reads column 8.
        for (int col = 8; col < mshflexList->Cols(); ++col) mshflexList->setColWidth(col, 0);
        mshflexList->setRedraw(true);
        Paint_NegativeRows();
        // A hidden message means there are lines to paint. isHidden is used because isVisible
        // would also be false whenever the window itself is not on screen.
        if (clsParameters::instance().AllowOpenCloseTank() && txtMessage->isHidden()) Paint_TankRows();
    });
}

bool frmCharge::Check_DeptCode(const QString& code) const {
    // Checks against the departments the chart handed over, so a code is refused until
    // openFromChart has filled that list.
    return charges::DepartmentListed(*lvwDepartments, code);
}

std::optional<QString> frmCharge::Get_LocationID(const QString& chargeCode) const {
    const db::Recordset found = hospital_query::Ask(charges::ChargeQueries::locationQuery(chargeCode));
    if (found.eof()) return std::nullopt;
    const QString location = found[QStringLiteral("LocationID")].toString();
    // An empty location is reported like a missing row, so callers have a single case to test.
    if (location.isEmpty()) return std::nullopt;
    return location;
}

void frmCharge::mshflexList_Click() {
    const int row = mshflexList->Row();
    const auto& params = clsParameters::instance();
    // Close Tank needs all of it: department "OX", tanks kept, the tank's item code, and a column
    // 8 that does not read "AUTO". The column count is tested first because the empty list is set
    // to eight columns, 0 to 7, and has no column 8.
    if (ui::Trim(mshflexList->TextMatrix(row, 1)) == QLatin1String("OX") && params.AllowOpenCloseTank() &&
        ui::Trim(mshflexList->TextMatrix(row, 2)) == params.OXTankItemCode())
        cmdCloseTank->setEnabled(mshflexList->Cols() > 8 &&
                                 mshflexList->TextMatrix(row, 8) != QLatin1String("AUTO"));
    else
        cmdCloseTank->setEnabled(false);
    // Reprint also depends on slip printing being switched on, while Revoke is offered for
    // whichever line was clicked.
    cmdOption[0]->setEnabled(IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
    cmdOption[1]->show();
}
