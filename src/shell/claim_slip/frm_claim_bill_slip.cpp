/*
 * Lists the station's claim slips in a grid and prints the chosen one. Form_Load fills the grid
 * from a stored procedure. A double-click, or Enter through the keyed list, takes the admission
 * from the current row, asks for a user's validation, opens the report and then marks the slip
 * printed under that user. The validation dialog leaves its answer in the shared ValidatedUserID,
 * which is read right after the dialog closes. Close, the exit picture and Escape all unload the
 * window.
 */
#include "shell/claim_slip/frm_claim_bill_slip.h"

#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/caption_buttons.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shell/menus/station_report.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>
#include <iterator>
#include <numeric>

namespace {

// Twips: the hidden key, then wide enough for an eight-character number, a
// long full name and the slip's date and time.
constexpr int kColumnWidths[] = {0, 1000, 1000, 3600, 2100};

void showPicture(QLabel* label, QStyle::StandardPixmap picture) {
    label->setPixmap(QApplication::style()->standardIcon(picture).pixmap(32, 32));
    label->setAlignment(Qt::AlignCenter);
}

QLabel* pictureLabel(QWidget* parent, QStyle::StandardPixmap picture, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    showPicture(label, picture);
    return label;
}

}  // namespace

// Only builds and connects the controls; no slip is read until Form_Load.
frmClaimBillSLip::frmClaimBillSLip(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmClaimBillSLip"));
    setWindowTitle(QStringLiteral("Print Bill Claim Slip"));
    // With the customize hint only the parts named here appear, so the title bar has no close
    // button and the window is left through its own controls or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* icon = pictureLabel(this, QStyle::SP_FileDialogInfoView, QStringLiteral("imgPatient"));
    lblInfo = new QLabel(QStringLiteral("Print Bill Claim Slip"), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    QFont title = lblInfo->font();
    title.setBold(true);
    title.setPointSize(title.pointSize() + 4);
    lblInfo->setFont(title);
    imgLegend1 = pictureLabel(this, QStyle::SP_DialogCloseButton, QStringLiteral("imgLegend1"));
    imgLegend1->setToolTip(QStringLiteral("Exit"));
    imgLegend1->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the release of the mouse on the picture is caught in
    // eventFilter.
    imgLegend1->installEventFilter(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(icon);
    heading->addWidget(lblInfo, 1);
    heading->addWidget(imgLegend1);

    mshflexClaimBillSlip = new ui::FlexGrid(this);
    mshflexClaimBillSlip->setObjectName(QStringLiteral("mshflexClaimBillSlip"));
    mshflexClaimBillSlip->setSelectionByRow(true);
    // Wide enough for every column: 0 + 1000 + 1000 + 3600 + 2100 = 7700 twips, with 40 pixels to
    // spare.
    mshflexClaimBillSlip->setMinimumSize(
        ui::twipsToPixels(std::accumulate(std::begin(kColumnWidths), std::end(kColumnWidths), 0)) + 40,
        ui::twipsToPixels(3000));
    connect(mshflexClaimBillSlip, &ui::FlexGrid::DblClick, this,
            &frmClaimBillSLip::mshflexClaimBillSlip_DblClick);
    // Enter on a slip chosen by the arrow keys prints it as a double-click does.
    choice_ = &ui::KeyedList::attach(*mshflexClaimBillSlip, ui::ChosenLine::cellsOf({0}), {},
                                     [this] { mshflexClaimBillSlip_DblClick(); });

    lblNote = new QLabel(QStringLiteral("Note :  Double-click the item to print the bill claim slip."), this);
    lblNote->setObjectName(QStringLiteral("lblNote"));

    auto* options = new QHBoxLayout;
    options->addWidget(lblNote, 1);
    auto* buttons = new ui::CaptionButtons(this, {QStringLiteral("Close"), QStringLiteral("Save Discharge")});
    buttons->joinPicturesToCaptions();
    // Both lists follow the order of the captions above, so one index serves the picture, the
    // caption and the two handlers: 0 is Close.
    imgOption = buttons->pictures();
    lblExit = buttons->captions();
    connect(buttons, &ui::CaptionButtons::clicked, this, &frmClaimBillSLip::lblExit_Click);
    connect(buttons, &ui::CaptionButtons::hovered, this, &frmClaimBillSLip::lblExit_MouseMove);
    for (int i = 0; i < lblExit.size(); ++i) {
        showPicture(imgOption[i], i == 0 ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogSaveButton);
        lblExit[i]->setAlignment(Qt::AlignCenter);
        auto* box = new QVBoxLayout;
        box->addWidget(imgOption[i]);
        box->addWidget(lblExit[i]);
        options->addLayout(box);
    }
    // Present in the window but never offered.
    for (QLabel* hidden : {lblExit[1], imgOption[1]}) {
        hidden->hide();
        hidden->setEnabled(false);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(mshflexClaimBillSlip, 1);
    layout->addLayout(options);
}

void frmClaimBillSLip::Form_Load() {
    Load_ClaimSlipList();
}

void frmClaimBillSLip::Load_ClaimSlipList() {
    ui::FlexGrid& grid = *mshflexClaimBillSlip;
    // The slips listed afresh: none is chosen until the nurse picks one.
    choice_->forget();
    // Redrawing stays off while the grid is emptied and refilled, so the half-built list is not
    // shown; it has to be turned on again at the end.
    grid.setRedraw(false);
    grid.Clear();
    grid.setFixedCols(0);  // the first field is the slip's hidden key, the second the admission
    grid.setRows(2);
    grid.setCols(5);
    for (int col = 0; col < 5; ++col) grid.setColWidth(col, kColumnWidths[col]);
    db::Recordset slips =
        CurrentUser->sqlConnection().execute(QStringLiteral("Station..sp_Nurse_Get_Patient_ClaimSlip %1")
                                                 .arg(db::quote(CurrentStationID.trimmed())));
    // Both are true together only when the recordset has no rows at all.
    const bool empty = slips.bof() && slips.eof();
    // The rows have to be bound while the recordset is still open; it is closed right after.
    if (!empty) grid.bindRecordset(slips);
    slips.close();
    if (empty) {
        grid.setRows(2);
        grid.setCols(5);
        for (int col = 0; col < 5; ++col) grid.setColWidth(col, kColumnWidths[col]);
    }
    // Without slips one blank row remains under the header. A disabled grid takes neither mouse
    // nor keys, so that row cannot be printed with an empty admission number.
    grid.setEnabled(!empty);
    grid.setRedraw(true);
}

void frmClaimBillSLip::mshflexClaimBillSlip_DblClick() {
    Trapped([this] {
        // Column 1 is the admission, column 0 the hidden key. It is read before any dialog opens,
        // so the report and the update below work on the same admission.
        const QString idNum = mshflexClaimBillSlip->TextMatrix(mshflexClaimBillSlip->Row(), 1).trimmed();
        // Runs until a user is validated or the nurse gives up. Yes does not print without a user,
        // it only opens the validation again; any other answer leaves with nothing printed or
        // marked.
        for (;;) {
            ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
            if (!ValidatedUserID.isEmpty()) break;
            if (ui::MsgBox(
                    QStringLiteral(
                        "Invalid User Login. \r\nAre you sure you want to print this bill claim slip?"),
                    ui::vbQuestion + ui::vbYesNo, QStringLiteral("Confirmation")) != ui::vbYes)
                return;
        }
        // The report opens first: a slip whose report failed stays unprinted.
        const QString nurseID = ValidatedUserID.trimmed();
        printSlip(idNum);
        // The rows are found by admission number alone, so every slip row of that admission is
        // marked, not just the chosen one. Both values go in through a single arg call, so a "%2"
        // inside the first would not be taken for the second's place. The grid is not read again
        // here and goes on showing the row.
        CurrentUser->sqlConnection().execute(
            QStringLiteral("Update BILLING..tbBillClaimSlip Set NurseID =%1, status = 'P' where IDNum =%2;")
                .arg(db::quote(nurseID), db::quote(idNum)));
    });
}

void frmClaimBillSLip::printSlip(const QString& idNum) {
    shell::PrintStationReport(QStringLiteral("Bill_Claim_Slip.rpt"), {idNum},
                              {false, QStringLiteral("Print Bill Claim Slip"), true});
}

void frmClaimBillSLip::lblExit_Click(int index) {
    // Index 1, the hidden option, falls through and does nothing.
    if (index == 0) ui::Unload(this);
}

void frmClaimBillSLip::lblExit_MouseMove(int index) {
    // The hovered option lights up; the other goes back to plain.
    for (int i = 0; i < lblExit.size(); ++i)
        imgOption[i]->setFrameShape(i == index ? QFrame::Panel : QFrame::NoFrame);
}

bool frmClaimBillSLip::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release, whichever mouse button it was. Returning true ends the event here, so
    // the label does not handle it after the window has been unloaded; all other events go on to
    // the base class.
    if (watched == imgLegend1 && event->type() == QEvent::MouseButtonRelease) {
        ui::Unload(this);
        return true;
    }
    return ui::DialogForm::eventFilter(watched, event);
}
