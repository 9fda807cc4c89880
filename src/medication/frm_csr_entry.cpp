/*
 * Runs the entry grid in which supplies are typed for the chart's patient, from building the
 * window to deleting rows. The constructor hands the grid engine a set of hooks; the engine calls
 * enterColumn for a typed cell, which passes code, quantity and STAT to their own methods, and a
 * false result means the entry was not accepted. enterCode comes first for a row, because it fills
 * the unit price and code that enterQuantity later works from. The methods share the engine's grid
 * and box, the program-wide DrugClass with the last item looked up, and settings such as
 * IsStatByPass and AllowZeroOnHand.
 */
#include "frm_csr_entry.h"

#include "grid_rows.h"
#include "supply_request_queries.h"

#include "chart/frm_final.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/exam_checks.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"
#include "shared/parameters.h"
#include "shared/pharmacy_checks.h"
#include "shared/quantity_rule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using medication::supply::SupplyRow;

// priceOf changes this only when it finds a company price. That happens before the stock check, so
// the value may come from an item that was then refused.
db::Decimal frmCSREntry::LastCompanyPrice;

namespace {

const QString kNotification = QStringLiteral("Notification");
// The item picker and the SearchDrug calls here all get this same section, so an item picked by
// name is looked up again where it was listed.
const QString kSupplySection = QStringLiteral("21");

// The order is the grid's column order, and the lists in supplyGrid are indexed by it. rows(), in
// the save code, numbers the columns again from kCode = 1, so a column added or moved here must be
// changed there as well.
enum Column { kNumber, kCode, kDescription, kDosage, kQuantity, kAmount, kRemarks, kUnitPrice, kStat };

// maxLength and numeric hold one entry for each of the nine columns, in Column order:
// maxLength[kRemarks] is 30 and maxLength[kStat] is 1. The format string names only the first
// seven columns; Form_Load writes the STAT heading.
ui::EntryGridConfig supplyGrid() {
    ui::EntryGridConfig config;
    config.formatString =
        QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks ");
    config.cols = 9;
    config.maxLength = {0, 10, 35, 8, kQuantityBoxMaxLength, 3, 30, 0, 1};
    config.numeric = {false, false, false, false, true, true, false, false, false};
    // A list of column numbers, not one entry per column. The closing 0 repeats kNumber and so
    // exempts nothing new; it holds the sixth place, which markStatColumn rewrites.
    config.exempt = {kNumber, kDescription, kDosage, kAmount, kUnitPrice, 0};
    config.consultedExempt = 6;
    config.hints = {
        {kCode, QStringLiteral("Type Item Code or first four letters of Item Name then Press <Enter>.")},
        {kQuantity, QStringLiteral("Type Quantity to request then Press <Enter>.")},
        {kRemarks, QStringLiteral("Type Addition Remarks and then Press <Enter>.")},
        {kStat,
         QStringLiteral(
             "Type [Y]-YES if the medicine is STAT and [N]-NO if it is Routine and then Press <Enter>.")}};
    config.requiredColumns = {kCode, kQuantity, kAmount};
    config.itemColumn = kDescription;
    config.openWithoutItem = {kCode};
    config.valueColumns = {kQuantity};
    config.lastColumn = kStat;
    config.leaveLimit = kUnitPrice;
    config.enterAddRowBelow = kStat + 1;
    // End never goes past Remarks, and stays put from Remarks or STAT.
    config.endLimit = kRemarks;
    config.boxTopOffset = 20;
    config.boxWidthTrim = 25;
    return config;
}

// A header box that does not exist counts as an empty one.
QString headerBox(QLineEdit* box) {
    return box ? box->text() : QString();
}

}  // namespace

// The window has a title but no close box, so it is left through its buttons or Escape. The hooks
// have to be set on config before the view is made, because config is moved into it.
frmCSREntry::frmCSREntry(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmCSREntry"));
    setWindowTitle(QStringLiteral("Central Supply Request Entry"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setStyleSheet(QStringLiteral("frmCSREntry { background: white; }"));
    // At 15 twips to the pixel this gives 782 by 441 pixels: 7065 / 15 is 471, and the 30 taken
    // off are already pixels.
    setFixedSize(ui::twipsToPixels(11730), ui::twipsToPixels(7065) - 30);

    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(
        QStringLiteral(
            "Upon hitting the SAVE button, all entered requests will be shown in the list of pending "
            "requests (Nursing Activity) and Central Supplies department will be notified. Once "
            "processed, requests will be transferred to list of processed requests."),
        this);
    Label1->setWordWrap(true);
    layout->addWidget(Label1);

    ui::EntryGridConfig config = supplyGrid();
    config.enterWork = [this](ui::EntryGrid&, int row, int col) { return enterColumn(row, col); };
    config.wrapColumn = [this] { return lastEntryColumn(); };
    config.beforeKeyDown = [this](ui::EntryGrid&, int) { markStatColumn(); };
    // The delete key takes the button's path, so it gets the same confirmation and the same error
    // trap.
    config.deleteKey = [this] { cmdMedOption_Click(kDelete); };
    entryGrid = new ui::EntryGridView(std::move(config), this);
    mshflexEntry = entryGrid->mshflexEntry;
    txtEntry = entryGrid->txtEntry;
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);
    txtEntry->setFont(bold);
    txtEntry->setStyleSheet(QStringLiteral("background: #FFFFC0; border: none;"));
    layout->addWidget(entryGrid, 1);

    lblMessage = new QLabel(this);
    lblMessage->setFont(bold);
    entryGrid->setMessageLabel(lblMessage);
    layout->addWidget(lblMessage);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdMedOption.resize(3);
    // The order on screen differs from the order of the indexes: Close stands third but has index
    // 1. Each button is therefore stored under its index, not its place, and the vector is resized
    // beforehand so that the index exists.
    const std::pair<int, QString> order[] = {{kSave, QStringLiteral("&Save")},
                                             {kDelete, QStringLiteral("&Delete")},
                                             {kClose, QStringLiteral("&Close")}};
    for (const auto& place : order) {
        const int index = place.first;
        auto* button = new QPushButton(place.second, this);
        button->setAutoDefault(false);
        button->setMinimumWidth(ui::twipsToPixels(1300));
        connect(button, &QPushButton::clicked, this, [this, index] { cmdMedOption_Click(index); });
        buttons->addWidget(button);
        cmdMedOption[index] = button;
    }
    layout->addLayout(buttons);
}

ui::EntryGrid& frmCSREntry::engine() {
    return entryGrid->engine();
}

void frmCSREntry::Form_Load() {
    cmdMedOption[kSave]->setText(PrintPHCSRequest ? QStringLiteral("Save/&Print") : QStringLiteral("&Save"));
    startList();
    ui::FlexGridModel& grid = engine().grid();
    for (const auto& [col, twips] :
         {std::pair{kNumber, 0}, {kCode, 800}, {kDescription, 4900}, {kDosage, 0}, {kQuantity, 1000}})
        grid.setColWidth(col, twips);
    Load_HospitalSettings();
    const clsParameters& parameters = clsParameters::instance();
    // At width 0 the amount is only hidden. enterCode and enterQuantity still fill the cell, and
    // rows() still reads it when saving.
    grid.setColWidth(kAmount, IsShowAmount && !parameters.HideCSPHRequestAmt() ? 800 : 0);
    grid.setColWidth(kRemarks, 2200);
    // One twip keeps the unit price practically out of sight while the cell still holds it for
    // enterQuantity.
    grid.setColWidth(kUnitPrice, 1);
    grid.setColWidth(kStat, parameters.HidePHCSSTATCol() ? 1 : 600);
    grid.setTextMatrix(0, kStat, QStringLiteral("STAT"));
}

// An empty list: at load, and once the requests typed are sent, so that Save
// pressed again after a later failure sends nothing twice.
void frmCSREntry::startList() {
    entryGrid->Load();
    // Row 0 holds the headings, so the first row for entry is row 1.
    engine().grid().setTextMatrix(1, kNumber, QStringLiteral("1"));
}

// Column 8 takes entry only outside the by-pass, and only while it is shown.
void frmCSREntry::markStatColumn() {
    if (clsParameters::instance().HidePHCSSTATCol()) return;
    QVector<int>& exempt = engine().ExcemptColumns;
    // With the by-pass on, STAT (8) joins the exempt columns. With it off, the place gets
    // kUnitPrice (7), which is in the list already, so STAT stays open. As this runs before each
    // key is handled, a change of IsStatByPass counts from the next key.
    if (exempt.size() > 5) exempt[5] = IsStatByPass ? kStat : kUnitPrice;
}

// The condition covers both settings joined by "or": a hidden STAT column or an active by-pass
// ends the row at Remarks, and otherwise it ends at STAT.
int frmCSREntry::lastEntryColumn() const {
    return clsParameters::instance().HidePHCSSTATCol() || IsStatByPass ? kRemarks : kStat;
}

// An error while an entry is handled loses the list: the window goes.
bool frmCSREntry::enterColumn(int row, int col) {
    try {
        switch (col) {
            case kCode:
                return enterCode(row);
            case kQuantity:
                return enterQuantity(row);
            case kStat:
                return enterStat(row);
            default:
                // Columns without a rule of their own, such as Remarks, keep the text as typed.
                engine().grid().setTextMatrix(row, col, engine().box().text);
                return true;
        }
    } catch (const std::exception& error) {
        ui::MsgBox(QStringLiteral("Error While Selecting Supply.  ") + ui::ErrorDescription(error),
                   ui::vbInformation, kNotification);
        closeWindow();
        return false;
    }
}

// Turns the typed text into one checked item and fills its row. Text that is not a code goes
// through the item picker first; the code is then looked up, tested for refusal and for earlier
// requests, priced, and last tested for stock. False means the entry was not accepted, and each
// refusal of an item that was found also clears its row.
bool frmCSREntry::enterCode(int row) {
    ui::EntryGrid& entry = engine();
    ui::FlexGridModel& grid = entry.grid();
    const QString typed = entry.box().text;
    const QString idNum = headerBox(ui::forms().get<frmFinal>()->txtId);
    if (grid.TextMatrix(row, kCode).isEmpty()) grid.setTextMatrix(row, kCode, typed);
    const bool codeMode = medication::supply::IsTypedCode(typed);
    QString code = typed;
    if (!codeMode) {
        // The start-up hands the item picker the connection only when medicines
        // go by generic name; the supplies are listed either way.
        ChargeItemList->InitConnection(CurrentUser->sqlConnection().ConnectionString());
        code = ChargeItemList->ShowList(typed, false, kSupplySection);
        entry.setBoxText(code);
        // Nothing was picked, so the entry stops before the lookup and without a message.
        if (ui::Trim(code).isEmpty()) return false;
    }
    const bool found = clsParameters::instance().InventoryRoomClassRate()
                           ? DrugClass->SearchDrug(code, kSupplySection, idNum)
                           : DrugClass->SearchDrug(code, kSupplySection);
    // This refers to the shared object and is not a copy: another SearchDrug before the end of
    // this method would change the values read below.
    const inhouse::clsDrug& item = *DrugClass;
    // The item's fields are read only if the search found it. The scan for a duplicate is also
    // left out when Status already decides the case.
    medication::supply::FoundSupply facts{found, found && item.Status, false};
    if (found && !item.Status) facts.heldByAnotherRow = heldByAnotherRow(item.DrugCode);
    if (const auto refusal = medication::supply::SupplyItemRefusal(facts, codeMode)) {
        ui::MsgBox(refusal->message, refusal->icon, kNotification);
        // An unknown code leaves the row in place for another try; an item that was found but
        // refused is taken out.
        if (found) deleteEnteredRow(row);
        return false;
    }
    entry.setBoxText(item.DrugCode);
    if (Check_ExamRequested(idNum, item.DrugCode, QStringLiteral("CS")) ||
        Check_ExamPostedToday(idNum, item.DrugCode, QStringLiteral("CS"))) {
        deleteEnteredRow(row);
        return false;
    }
    grid.setTextMatrix(row, kCode, item.DrugCode);
    grid.setTextMatrix(
        row, kDescription,
        AppendDrugDescCharge ? item.DrugName + QLatin1Char(' ') + item.Description : item.DrugName);
    // The price goes into both the amount and the unit price, which agree because the quantity
    // starts at 1: a price of 25 gives 25 in each. Later only the amount follows the quantity.
    const QString price = medication::supply::PlainNumber(priceOf(item.DrugCode, item.Invent.SellingPriceIn));
    grid.setTextMatrix(row, kAmount, price);
    grid.setTextMatrix(row, kUnitPrice, price);
    grid.setTextMatrix(row, kQuantity, QStringLiteral("1"));
    grid.setTextMatrix(row, kStat, medication::supply::DefaultStat(IsStatByPass));
    // By now the row is filled, so a refusal has to take it out again and not merely return false.
    if (const auto refusal =
            medication::supply::NoStockRefusal(AllowZeroOnHand, item.Invent.StockOnHand, item.DrugName)) {
        ui::MsgBox(refusal->message, refusal->icon, kNotification);
        deleteEnteredRow(row);
        return false;
    }
    return true;
}

// A company-billed account pays the company price; an item without one keeps
// its own selling price rather than the company price of an earlier item.
db::Decimal frmCSREntry::priceOf(const QString& code, db::Decimal ownPrice) {
    // The account is checked only when IsCompanyPrice is on. Without a company-billed account,
    // ownPrice comes back with no query made.
    if (!IsCompanyPrice || !Check_CompanyAccount(headerBox(ui::forms().get<frmFinal>()->txtId)))
        return ownPrice;
    db::Recordset company =
        CurrentUser->sqlConnection().execute(medication::supply::SupplyRequestQueries::companyPrice(code));
    if (company.eof()) return ownPrice;
    LastCompanyPrice = db::Decimal::fromDouble(company.field("CompanyPrice").toDouble());
    return LastCompanyPrice;
}

// Every row but the one being entered, the grid's last row included.
bool frmCSREntry::heldByAnotherRow(const QString& code) const {
    const ui::FlexGridModel& grid = entryGrid->engine().grid();
    const QString key = ui::Trim(code);
    // Codes are compared without surrounding blanks but with their case: "AB1 " matches "AB1",
    // while "ab1" does not. Row 0 is skipped as the heading.
    for (int row = 1; row < grid.Rows(); ++row)
        if (row != grid.Row() && ui::Trim(grid.TextMatrix(row, kCode)) == key) return true;
    return false;
}

// The refused item goes: its row, or the blank last row's entries.
void frmCSREntry::deleteEnteredRow(int row) {
    // The last row is emptied and not removed, so the grid keeps a row to type in. With Rows() at
    // 4, row 3 is cleared from code to STAT and keeps its number, while row 2 is removed and the
    // cursor goes to the new last row, 2.
    ui::EntryGrid& entry = engine();
    ui::FlexGridModel& grid = entry.grid();
    entry.setBoxText(QString());
    if (row == grid.Rows() - 1) {
        for (int col = kCode; col <= kStat; ++col) grid.setTextMatrix(row, col, QString());
    } else {
        grid.RemoveItem(row);
    }
    grid.setRow(grid.Rows() - 1);
    grid.setCol(kCode);
    entry.mshflexEntry_EnterCell();
}

// Accepts or refuses the typed quantity, and on acceptance works the amount out again. The stock
// handed to RefuseQuantity stays 0 unless AllowZeroOnHand is on and the row's code is found.
bool frmCSREntry::enterQuantity(int row) {
    ui::EntryGrid& entry = engine();
    ui::FlexGridModel& grid = entry.grid();
    const QString typed = entry.box().text;
    // The stock asked about is the row's own item's, whichever item was looked up last.
    double stock = 0;
    if (AllowZeroOnHand && DrugClass->SearchDrug(grid.TextMatrix(row, kCode), kSupplySection))
        stock = DrugClass->Invent.StockOnHand;
    if (const auto refusal =
            medication::supply::RefuseQuantity(typed, Check_Quantity(typed), AllowZeroOnHand, stock)) {
        ui::MsgBox(refusal->refusal.message, refusal->refusal.icon, kNotification);
        if (refusal->emptiesCell) grid.setTextMatrix(row, kQuantity, QString());
        // The cell is left and entered again so that the cursor ends on the quantity, whether or
        // not the refusal emptied it.
        entry.mshflexEntry_LeaveCell();
        grid.setCol(kQuantity);
        entry.mshflexEntry_EnterCell();
        return false;
    }
    grid.setTextMatrix(row, kQuantity, typed);
    // The amount comes from the stored unit price, not from the amount shown, so changing 3 to 2
    // does not build on the earlier result.
    grid.setTextMatrix(row, kAmount, medication::supply::AmountOf(typed, grid.TextMatrix(row, kUnitPrice)));
    return true;
}

// A refused answer puts the default back in the cell; an accepted one is stored just as typed.
bool frmCSREntry::enterStat(int row) {
    const QString typed = engine().box().text;
    if (const auto refusal = medication::supply::StatRefusal(typed)) {
        ui::MsgBox(refusal->message, refusal->icon, kNotification);
        engine().grid().setTextMatrix(row, kStat, medication::supply::DefaultStat(IsStatByPass));
        return false;
    }
    engine().grid().setTextMatrix(row, kStat, typed);
    return true;
}

void frmCSREntry::deleteCurrentRow() {
    ui::EntryGrid& entry = engine();
    ui::FlexGridModel& grid = entry.grid();
    const int row = grid.Row();
    if (!entry.QualifiedRow(row)) {
        ui::MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                   ui::vbInformation, kNotification);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure to delete ") + grid.TextMatrix(row, kDescription) +
                       QStringLiteral("?"),
                   ui::vbQuestion + ui::vbYesNo, QStringLiteral("Confirmation")) != ui::vbYes)
        return;
    // Rows() counts the heading. At 3 there are two entry rows and one can go; at 2 the only entry
    // row is emptied instead, so there is still a row to type in.
    if (grid.Rows() - 1 > 1) {
        grid.RemoveItem(row);
        // Removing the bottom row would leave the cursor below the grid, so it is pulled back to
        // the new last row.
        if (grid.Row() > grid.Rows() - 1) grid.setRow(grid.Rows() - 1);
    } else {
        for (int col = kCode; col <= kStat; ++col) grid.setTextMatrix(row, col, QString());
    }
    entry.mshflexEntry_LeaveCell();
    // The numbers are written again because a removed row leaves a gap, and RowCounter is set to
    // match: with Rows() at 4 the rows read 1 to 3 and the counter is 3.
    for (int r = 1; r < grid.Rows(); ++r) grid.setTextMatrix(r, kNumber, QString::number(r));
    entry.RowCounter = qint16(grid.Rows() - 1);
}

void frmCSREntry::reject() {
    if (!medication::HoldsTypedList(engine())) cmdMedOption_Click(kClose);
}

// The Close button, Escape on an empty list, a finished save and an error during entry all end
// here.
void frmCSREntry::closeWindow() {
    ui::Unload(this);
}
