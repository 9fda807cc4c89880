/*
 * Builds the pharmacy request window around an editable grid and answers its buttons. The
 * constructor lays out the controls and wires them up, Form_Load then fits the columns to the
 * hospital's settings and starts an empty list, and Form_Show asks about the patient, so it needs
 * HospNum set first. A key typed in the grid's box passes through the entry engine, which calls
 * enterColumn on Enter and the Delete button's handler on the delete key. The typed requests live
 * nowhere but in the grid cells: the column checks write them there and the save reads them back.
 */
#include "frm_ph_entry.h"

#include "grid_rows.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"
#include "shared/parameters.h"
#include "shared/pharmacy_checks.h"
#include "shared/quantity_rule.h"
#include "shared/settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

double frmPHEntry::LastCompanyPrice = 0;

namespace {
const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");

// The box's upper-casing, as the key filter object gives it.
int allUppers(int keyAscii) {
    // Maps one UTF-16 unit at a time: 'a' (97) becomes 'A' (65), while digits and control keys
    // such as Enter (13) come back unchanged.
    return QChar(keyAscii).toUpper().unicode();
}
}  // namespace

ui::EntryGridConfig frmPHEntry::gridConfig() {
    ui::EntryGridConfig config;
    // The format string heads columns 0 to 7 only, so its STAT title falls on column 7, a working
    // column that Form_Load narrows to 1. The title over the real STAT column, 9, is written there
    // too.
    config.formatString =
        QStringLiteral("<# |<Code |<Item Description    |<Freq.  |<Quantity|<Amount |<Remarks    |<STAT");
    // Columns 7 and 8 are working cells: 7 holds "1" on a generic row, and 8 keeps the price from
    // which Amount is worked out again. Column 9 holds the STAT answer. The other code uses these
    // numbers directly, so moving a column means changing them everywhere.
    config.cols = 10;
    config.maxLength = {0, 50, 35, 8, kQuantityBoxMaxLength, 3, 30, 0, 0, 1};
    config.numeric = {false, false, false, false, true, true, false, false, false, false};
    config.exempt = {0, 2, 5, 7, 8, 0, 0};
    config.consultedExempt = 7;
    config.hints = {
        {1, QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>.")},
        {3, QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>.")},
        {4, QStringLiteral("Type Quantity to request then Press <Enter>.")},
        {6, QStringLiteral("Type additional remarks and then press <Enter>.")},
        {9, QStringLiteral("Type [Y]-YES if the medicine is STAT and [N]-NO if it is Routine and then Press "
                           "<Enter>.")}};
    config.requiredColumns = {1, 3, 4, 5};
    config.itemColumn = 2;
    config.openWithoutItem = {1, 2};
    config.valueColumns = {4};
    config.lastColumn = 9;
    // Asked each time rather than fixed here, so a change of IsStatByPass takes effect in an open
    // window. The row ends at Remarks (6) when STAT is hidden or already decided by the bypass,
    // otherwise at STAT (9).
    config.wrapColumn = [] { return clsParameters::instance().HidePHCSSTATCol() || IsStatByPass ? 6 : 9; };
    config.leaveLimit = 7;
    // With the STAT column closed the box never stands beyond Remarks, so
    // every column it can stand in may add a row.
    config.enterAddRowBelow = 10;
    // End stays where it is when no editable column lies up to column 7.
    config.endLimit = 7;
    config.freeRowMarker = true;
    config.boxTopOffset = 20;
    config.boxWidthTrim = 25;
    // Slot 5 of the exempt columns follows the bypass before each key is handled: 9 closes the
    // STAT column while IsStatByPass is set, and 8 opens it again. The size test keeps the index
    // inside the list.
    config.beforeKeyDown = [](ui::EntryGrid& grid, int) {
        if (!clsParameters::instance().HidePHCSSTATCol() && grid.ExcemptColumns.size() > 5)
            grid.ExcemptColumns[5] = IsStatByPass ? 9 : 8;
    };
    config.allUppers = allUppers;
    return config;
}

frmPHEntry::frmPHEntry(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmPHEntry"));
    setWindowTitle(QStringLiteral("Pharmacy Request Entry"));
    // With only the title hint given, the frame has no close button, so the window is left through
    // its own buttons or through Escape, which reject handles.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    layOut();
}

void frmPHEntry::layOut() {
    Label1 = new QLabel(
        QStringLiteral(
            "Upon hitting the SAVE button, all entered requests will be shown in the list of pending "
            "requests (Nursing Activity) and Pharmacy department will be notified. Once processed, "
            "requests will be transferred to list of processed requests."),
        this);
    Label1->setWordWrap(true);
    ui::EntryGridConfig config = gridConfig();
    // accepted starts false, so when enterColumn throws, the box stays in its cell instead of
    // moving on.
    config.enterWork = [this](ui::EntryGrid&, int row, int col) {
        bool accepted = false;
        Trapped([&] { accepted = enterColumn(row, col); });
        return accepted;
    };
    // The delete key takes the button's road, and so gets the same question and the same error
    // handling.
    config.deleteKey = [this] { cmdMedOption_Click(2); };
    entry = new ui::EntryGridView(config, this);
    mshflexEntry = entry->mshflexEntry;
    txtEntry = entry->txtEntry;
    txtEntry->setStyleSheet(QStringLiteral("background: #E0FFFF; font: bold 9pt Arial;"));
    lblMessage = new QLabel(this);
    entry->setMessageLabel(lblMessage);
    // The place in this vector is the index cmdMedOption_Click switches on, so reordering it would
    // change what each button does. The layout below picks the buttons by that index and may
    // arrange them freely.
    cmdMedOption = {new QPushButton(QStringLiteral("&Save"), this),
                    new QPushButton(QStringLiteral("&Close"), this),
                    new QPushButton(QStringLiteral("&Delete"), this)};
    cmdZPackage = new QPushButton(QStringLiteral("Z-Package"), this);
    cmdZPackage->setStyleSheet(QStringLiteral("background: #FF8000;"));
    cmdZPackage->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblMessage, 1);
    buttons->addWidget(cmdMedOption[0]);
    buttons->addWidget(cmdMedOption[2]);
    auto* closeColumn = new QVBoxLayout;
    closeColumn->addWidget(cmdZPackage);
    closeColumn->addWidget(cmdMedOption[1]);
    buttons->addLayout(closeColumn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(entry, 1);
    layout->addLayout(buttons);
    setStyleSheet(QStringLiteral("frmPHEntry { background: white; }"));
    resize(ui::twipsToPixels(11745), ui::twipsToPixels(6855));

    for (int index = 0; index < cmdMedOption.size(); ++index)
        connect(cmdMedOption[index], &QPushButton::clicked, this,
                [this, index] { cmdMedOption_Click(index); });
    // This button does not go through cmdMedOption_Click and its catch, so it needs a Trapped of
    // its own.
    connect(cmdZPackage, &QPushButton::clicked, this, [this] { Trapped([this] { cmdZPackage_Click(); }); });
}

void frmPHEntry::Form_Load() {
    const clsParameters& parameters = clsParameters::instance();
    // The doctor is kept outside the window, so one chosen for an earlier request would otherwise
    // carry over to this patient.
    RequestingDoctorCode.clear();
    RequestingDoctorName.clear();
    cmdMedOption[0]->setText(PrintPHCSRequest ? QStringLiteral("Save/&Print") : QStringLiteral("&Save"));
    cmdZPackage->setVisible(parameters.ShowZPackage());
    startList();
    ui::FlexGrid& cells = *mshflexEntry;
    const int widths[] = {0, 800, 4900, 800, 1000};
    for (int col = 0; col < 5; ++col) cells.setColWidth(col, widths[col]);
    Load_HospitalSettings();
    // Width 0 only hides the amount. The cell is still filled, because completeLines drops a row
    // with an empty amount and Get_RequestTotal adds these cells up.
    cells.setColWidth(5, IsShowAmount && !parameters.HideCSPHRequestAmt() ? 800 : 0);
    cells.setColWidth(6, 2200);
    cells.setColWidth(7, 1);
    cells.setColWidth(8, 1);
    // Hiding STAT leaves a column of width 1 without a title; writeItemRow still puts Y or N in
    // it, and that value is saved with the line.
    const bool statShown = !parameters.HidePHCSSTATCol();
    cells.setTextMatrix(0, 9, statShown ? QStringLiteral("STAT") : QString());
    cells.setColWidth(9, statShown ? 600 : 1);
    lblMessage->setText(QStringLiteral("Type Item Code or first 4 letters of Item Name then press <Enter>."));
}

// An empty list: at load, and once the requests typed are sent, so that Save
// pressed again after a later failure sends nothing twice.
void frmPHEntry::startList() {
    entry->Load();
    // Quantity follows the frequency where the hospital says so (as last loaded).
    grid().ExcemptColumns[6] = PHQtyBaseFrequency ? 4 : 0;
    mshflexEntry->setTextMatrix(1, 0, QStringLiteral("1"));
}

void frmPHEntry::Form_Show() {
    // Looked up once per opening and kept, since enterCode hands it to the checks of each item.
    // With the parameter off, the patient is not looked up at all.
    IsZFirstPackage = clsParameters::instance().CheckZPDFirstPackage() && Check_ZFirstPackage(HospNum);
}

void frmPHEntry::typeIntoBox(const QString& text) {
    grid().setBoxText(text);
}

void frmPHEntry::txtEntry_KeyDown(int keyCode) {
    grid().txtEntry_KeyDown(keyCode);
}

// A standard exception from any of the three actions ends here, so it does not travel on into Qt's
// signal handling.
void frmPHEntry::cmdMedOption_Click(int index) {
    try {
        switch (index) {
            case 0:
                saveRequests();
                break;
            case 1:
                ui::Unload(this);
                break;
            case 2:
                deleteCurrentRow();
                break;
            default:
                break;
        }
    } catch (const std::exception& error) {
        // The save's transaction is already rolled back here, so the pollers
        // that run while the box is up never see it open.
        ui::MsgBox(QStringLiteral("Error While Saving Pharmacy Requests  ") + ErrorDescription(error),
                   ui::vbOKOnly);
    }
}

// No control box: Escape is the Close button's while nothing is typed; a
// typed list ends only by Close or a save, never by a stray key.
void frmPHEntry::reject() {
    if (!medication::HoldsTypedList(grid())) cmdMedOption_Click(1);
}

void frmPHEntry::deleteCurrentRow() {
    ui::EntryGrid& engine = grid();
    ui::FlexGrid& cells = *mshflexEntry;
    const int row = cells.Row();
    // A row the engine does not count as filled is refused before the question, which would
    // otherwise have no item to name.
    if (!engine.QualifiedRow(row)) {
        ui::MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                   ui::vbInformation, kNotification);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure to delete ") + cells.TextMatrix(row, 2) + QStringLiteral("?"),
                   ui::vbYesNo | ui::vbQuestion, kConfirmation) != ui::vbYes)
        return;
    // Rows() counts the heading, so this asks for at least two data rows. With Rows() at 3 the row
    // is removed and one remains; at 2 the only row is blanked instead, so that there is still a
    // row to type in.
    if (cells.Rows() - 1 >= 2) {
        cells.RemoveItem(row);
    } else {
        for (int col = 1; col <= 9; ++col) cells.setTextMatrix(row, col, QString());
        engine.setBoxText(QString());
    }
    engine.mshflexEntry_LeaveCell();
    // Removing a row leaves a gap in the numbers: after row 2 of 3 goes, 1 and 3 remain and are
    // rewritten as 1 and 2.
    for (int data = 1; data < cells.Rows(); ++data) cells.setTextMatrix(data, 0, QString::number(data));
}

void frmPHEntry::cmdZPackage_Click() {
    if (ui::MsgBox(
            QStringLiteral("Items under Z-Package will be automatically added to the list.\r\n\r\nDo you "
                           "want to proceed?"),
            ui::vbYesNo | ui::vbQuestion, kConfirmation) != ui::vbYes)
        return;
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        if (!ui::Trim(mshflexEntry->TextMatrix(row, 2)).isEmpty()) {
            ui::MsgBox(QStringLiteral("Please don't mix Z-package items with regular items."),
                       ui::vbInformation, kNotification);
            return;
        }
    }
}

void frmPHEntry::tell(const medication::ChainMessage& message) {
    ui::MsgBox(message.text, message.icon, kNotification);
}
