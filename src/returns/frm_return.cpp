// frmReturn's layout, load, grid and entry box moves, line tests, delete and close.
#include "frm_return.h"
#include "patient_header.h"

#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/patient_lists.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/parameters.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace returns;

namespace {

const QString kConfirmation = QStringLiteral("Confirmation");
const QString kEntryFormat = QStringLiteral(
    "<Charge Slip |<Code |<Product Description |<Qty. Issued |<Qty. Returned|<Stock |<Amount "
    "|<Remarks/Reason");
const QString kStagingFormat = QStringLiteral(
    "<Charge Slip |<Code |<Product Description |<Qty. Issued |<Qty. Returned|<Stock#|<Amount ");

QLabel* valueLabel(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral(" "), parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background: white;"));
    return label;
}

}  // namespace

frmReturn::frmReturn(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmReturn"));
    setWindowTitle(QStringLiteral("Post Returned Medicines"));
    setFixedSize(ui::twipsToPixels(12225), ui::twipsToPixels(5940));

    fraPatInfo = new QGroupBox(QStringLiteral("Patient Information"), this);
    auto* header = new QGridLayout(fraPatInfo);
    header->setVerticalSpacing(2);
    for (int i = 0; i < 10; ++i) lblPatInfo << valueLabel(fraPatInfo);
    lblPatInfo[1]->setText(QString());
    header->setColumnStretch(1, 2);
    header->setColumnStretch(3, 4);
    header->setColumnStretch(5, 1);

    Frame1 = new QGroupBox(QStringLiteral("Items to be Returned"), this);
    flexMSEntry = new ui::FlexGrid(Frame1);
    PlaceHeader(header, lblPatInfo,
                {{"&Admission No.", 9, 0, 0},
                 {"Hospital No.", 0, 1, 0},
                 {"Credit Memo", 5, 2, 0},
                 {"Total Charges", 6, 3, 0},
                 {"Name", 2, 0, 2},
                 {"Doctor", 3, 1, 2},
                 {"Room No.", 4, 2, 2},
                 {"Station", 1, 3, 2},
                 {"Age", 7, 0, 4},
                 {"Sex", 8, 1, 4}},
                flexMSEntry);
    txtEntry = new QLineEdit(flexMSEntry->viewport());
    cmdEntry = new QPushButton(QStringLiteral("..."), flexMSEntry->viewport());
    cmdEntry->setFixedWidth(ui::twipsToPixels(300));
    UpDown = new QWidget(flexMSEntry->viewport());
    UpDown->setFixedWidth(ui::twipsToPixels(255));
    UpDownUp = new QToolButton(UpDown);
    UpDownUp->setArrowType(Qt::UpArrow);
    UpDownDown = new QToolButton(UpDown);
    UpDownDown->setArrowType(Qt::DownArrow);
    auto* arrows = new QVBoxLayout(UpDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(UpDownUp);
    arrows->addWidget(UpDownDown);
    for (QWidget* w : {static_cast<QWidget*>(txtEntry), static_cast<QWidget*>(cmdEntry), UpDown}) w->hide();
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(flexMSEntry);
    mshflexReturnDrugs = new ui::FlexGrid(this);
    mshflexReturnDrugs->hide();

    cmdPrintSave = new QPushButton(QStringLiteral("&Post"), this);
    cmdClearRow = new QPushButton(QStringLiteral("&Delete Row"), this);
    cmdPosted = new QPushButton(QStringLiteral("&List of Posted Medicines"), this);
    cmdPosted->setToolTip(QStringLiteral("Posted Mediciines"));
    // Its letter is not Post's.
    cmdRevoke = new QPushButton(QStringLiteral("P&ending Requests"), this);
    cmdRevoke->setToolTip(QStringLiteral("Posted Mediciines"));
    cmdRevoke->hide();
    cmdReturnER = new QPushButton(QStringLiteral("&Return Medicine (from ER)"), this);
    cmdReturnER->setToolTip(QStringLiteral("Posted Mediciines"));
    cmdReturnER->hide();
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setToolTip(QStringLiteral("Save Entry"));
    cmdSave->hide();
    cmdSave->setEnabled(false);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdPosted, cmdRevoke, cmdReturnER}) buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {cmdPrintSave, cmdSave, cmdClearRow, cmdClose}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraPatInfo);
    layout->addWidget(Frame1, 1);
    layout->addLayout(buttons);
    setTabOrder(txtEntry, cmdEntry);
    setTabOrder(cmdEntry, flexMSEntry);

    connect(cmdPrintSave, &QPushButton::clicked, this, [this] { Trapped([&] { cmdPrintSave_Click(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { Trapped([&] { cmdSave_Click(); }); });
    connect(cmdClearRow, &QPushButton::clicked, this, [this] { Trapped([&] { cmdClearRow_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Trapped([&] { cmdClose_Click(); }); });
    connect(cmdPosted, &QPushButton::clicked, this, [this] { Trapped([&] { cmdPosted_Click(); }); });
    connect(cmdRevoke, &QPushButton::clicked, this, [this] { Trapped([&] { cmdRevoke_Click(); }); });
    connect(cmdEntry, &QPushButton::clicked, this, [this] { Trapped([&] { cmdEntry_Click(); }); });
    connect(UpDownUp, &QToolButton::clicked, this, [this] { Trapped([&] { UpDown_UpClick(); }); });
    connect(UpDownDown, &QToolButton::clicked, this, [this] { Trapped([&] { UpDown_DownClick(); }); });
    connect(flexMSEntry, &ui::FlexGrid::Click, this, [this] { Trapped([&] { flexMSEntry_Click(); }); });
    connect(flexMSEntry, &ui::FlexGrid::EnterCell, this,
            [this] { Trapped([&] { flexMSEntry_EnterCell(); }); });
    connect(flexMSEntry, &ui::FlexGrid::KeyDown, this,
            [this](int key, Qt::KeyboardModifiers) { Trapped([&] { flexMSEntry_KeyDown(key); }); });
    connect(flexMSEntry, &ui::FlexGrid::Scroll, this, [this] { Trapped([&] { flexMSEntry_Scroll(); }); });
    txtEntry->installEventFilter(this);
    flexMSEntry->installEventFilter(this);
    // A click opens the box on the clicked cell and leaves it there: the box,
    // hidden while it has the focus, hands the focus on, which must not move
    // the current cell as a Tab in the grid would; and a drag must not carry
    // the current cell away from the one clicked.
    flexMSEntry->setTabKeyNavigation(false);
    flexMSEntry->viewport()->installEventFilter(this);
    ui::freeTextBoxes(this);
}

QString frmReturn::cell(int line, int column) const {
    return flexMSEntry->TextMatrix(line, column);
}

void frmReturn::setCell(int line, int column, const QString& text) {
    flexMSEntry->setTextMatrix(line, column, text);
}

ReturnLine frmReturn::lineOf(int line) const {
    ReturnLine cells;
    for (int column = 0; column < kReturnColumns; ++column) cells << cell(line, column);
    return cells;
}

QString frmReturn::label(int index) const {
    return ui::Trim(lblPatInfo[index]->text());
}

void frmReturn::Form_Load() {
    posting_ = false;
    saved_ = false;
    if (ReturnOrAdjustment == 1)
        setWindowTitle(QStringLiteral("Post Returned ") + kindWord());
    else if (ReturnOrAdjustment == 2)
        setWindowTitle(QStringLiteral("Adjust Posted ") + kindWord());
    // Its letter, L, is no other control's here: the nurse reaches the list from the keys too.
    cmdPosted->setText(QStringLiteral("&List of Posted ") + kindWord());
    cmdReturnER->setText(QStringLiteral("Return ") + kindWord() + QStringLiteral("(from ER)"));
    exempt_ = {2, 3, 5, 6, 8, 9, 10, 11, 0};
    maxLength_ = QVector<qint16>(kReturnColumns, 0);
    maxLength_[kQtyReturned] = 5;
    companion_ = QVector<int>(kReturnColumns, 0);
    companion_[kCode] = 1;
    companion_[kQtyReturned] = 2;

    flexMSEntry->Clear();
    flexMSEntry->setFixedCols(0);
    flexMSEntry->setCols(kReturnColumns);
    flexMSEntry->setRows(kReturnLines + 1);
    flexMSEntry->setFormatString(kEntryFormat);
    // The format names eight columns; the four hidden ones come after it.
    flexMSEntry->setCols(kReturnColumns);
    flexMSEntry->setRows(kReturnLines + 1);
    const int u = qRound(ui::pixelsToTwips(qMax(flexMSEntry->width(), ui::twipsToPixels(10155))) / 16.0);
    const int widths[] = {2 * u - 150, u + 400,     5 * u, 2 * u - 150,
                          2 * u + 100, 2 * u - 500, 2 * u, 4 * u + 1700};
    for (int column = 0; column < kReturnColumns; ++column)
        flexMSEntry->setColWidth(column, column < 8 ? widths[column] : 0);
    flexMSEntry->setEnabled(false);

    mshflexReturnDrugs->Clear();
    mshflexReturnDrugs->setFixedCols(0);
    mshflexReturnDrugs->setCols(7);
    mshflexReturnDrugs->setRows(2);
    mshflexReturnDrugs->setFormatString(kStagingFormat);
    const int stagingWidths[] = {1000, 600, 2000, 1000, 1000, 1000, 1000};
    for (int column = 0; column < 7; ++column) mshflexReturnDrugs->setColWidth(column, stagingWidths[column]);

    FirstFocus = true;
    GoNextField = GoPrevField = GoUp = GoDown = GoPageUp = GoPageDown = WentUp = WentDown = false;
    // A patient not found leaves nothing of the one before.
    for (int i = 0; i < 10; ++i) lblPatInfo[i]->setText(i == 1 ? QString() : QStringLiteral(" "));

    if (!ui::Trim(PatientID).isEmpty() && PatientInfo != nullptr && PatientInfo->LoadInfo(PatientID)) {
        lblPatInfo[0]->setText(QStringLiteral(" ") + PatientInfo->HospitalNumber);
        lblPatInfo[1]->setText(QStringLiteral(" ") + PatientInfo->StationID + QStringLiteral(" - ") +
                               PatientInfo->Station);
        lblPatInfo[2]->setText(QStringLiteral(" ") + PatientInfo->PatientName);
        lblPatInfo[3]->setText(QStringLiteral(" ") + PatientInfo->Doctor);
        lblPatInfo[4]->setText(QStringLiteral(" ") + PatientInfo->RoomNumber);
        lblPatInfo[7]->setText(QStringLiteral(" ") + PatientInfo->Age);
        lblPatInfo[8]->setText(QStringLiteral(" ") + ui::Left(PatientInfo->Sex, 1));
        lblPatInfo[9]->setText(QStringLiteral(" ") + PatientInfo->AdmissionNumber);
        setCreditMemoLabel(QStringLiteral(" ") + (ReturnOrAdjustment == 1
                                                      ? DrugClass->ChargeSlip.CurrentCreditMemo()
                                                      : DrugClass->ChargeSlip.CurrentAdjustmentSlip()));
        flexMSEntry->setEnabled(true);
        flexMSEntry->setRow(1);
        flexMSEntry->setCol(kCode);
        for (int line = 1; line <= kReturnLines; ++line)
            for (int column = 0; column < kReturnColumns; ++column) setCell(line, column, QString());
        txtEntry->clear();
    }
    cmdPrintSave->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdClearRow->setEnabled(false);
    cmdRevoke->setVisible(clsParameters::instance().AllowRevokeCM());
}

void frmReturn::setCreditMemoLabel(const QString& caption) {
    if (lblPatInfo[5]->text() == caption) return;
    lblPatInfo[5]->setText(caption);
    for (int line = 1; line <= kReturnLines; ++line)
        for (int column = 1; column < kReturnColumns; ++column) setCell(line, column, QString());
    txtEntry->clear();
    cmdPrintSave->setEnabled(false);
    cmdSave->setEnabled(false);
    hideEntry();
}

void frmReturn::hideEntry() {
    // The focus falls from the box to the grid, next in the tab order, before
    // the box goes; the caller runs the grid's got-focus handler when it wants
    // the pending move made.
    const QWidget* focused = QApplication::focusWidget();
    hidingEntry_ = true;
    if (focused == txtEntry || focused == cmdEntry || UpDown->isAncestorOf(focused)) flexMSEntry->setFocus();
    txtEntry->hide();
    cmdEntry->hide();
    UpDown->hide();
    hidingEntry_ = false;
}

bool frmReturn::ExemptColumn(int column) const {
    return exempt_.contains(column);
}

void frmReturn::PutEntryBox(int line, int column, int kind, int maxLength) {
    if (ExemptColumn(column)) return;
    const int companionWidth = kind == 1 ? cmdEntry->width() : kind == 2 ? UpDown->width() : 0;
    ui::limitLength(txtEntry, maxLength);
    // The header line is the view's own, not a row of its model.
    const QRect rect =
        flexMSEntry->visualRect(flexMSEntry->model()->index(line - flexMSEntry->FixedRows(), column));
    txtEntry->setGeometry(rect.left(), rect.top(), qMax(rect.width() - companionWidth, 10), rect.height());
    txtEntry->show();
    QWidget* companion = kind == 1 ? static_cast<QWidget*>(cmdEntry) : kind == 2 ? UpDown : nullptr;
    if (companion != nullptr) {
        companion->setGeometry(txtEntry->geometry().right() + 1, rect.top(), companionWidth, rect.height());
        companion->show();
    }
    if (txtEntry->isVisible() && txtEntry->isEnabled()) txtEntry->setFocus();
    // The box offers the cell's text whole, as every entry grid's box does on
    // entering a cell: a quantity typed over a line's replaces it rather than
    // joining it. Selected after the focus, which drops a selection as it leaves.
    txtEntry->selectAll();
}

void frmReturn::flexMSEntry_Click() {
    const int line = flexMSEntry->Row();
    const int column = flexMSEntry->Col();
    // The whole cell in view first: the box is drawn inside the grid, and the
    // view would scroll to a clicked cell only after the box is placed.
    if (line >= flexMSEntry->FixedRows())
        flexMSEntry->scrollTo(flexMSEntry->model()->index(line - flexMSEntry->FixedRows(), column));
    hideEntry();
    WentUp = WentDown = false;
    if (!ExemptColumn(column)) PutEntryBox(line, column, companion_[column], maxLength_[column]);
}

void frmReturn::setPostButtons() {
    const bool any = AnyCompleteLine();
    cmdPrintSave->setEnabled(any);
    cmdSave->setEnabled(any);
    cmdClearRow->setEnabled(!EmptyLine(flexMSEntry->Row()));
}

// The box takes the cell's rule before its text: a reason brought under the
// quantity's five characters would come back cut.
void frmReturn::offerCell(int line, int column) {
    ui::limitLength(txtEntry, column >= 0 && column < maxLength_.size() ? maxLength_[column] : 0);
    txtEntry->setText(cell(line, column));
}

void frmReturn::flexMSEntry_EnterCell() {
    offerCell(flexMSEntry->Row(), flexMSEntry->Col());
    flexMSEntry_Click();
    setPostButtons();
}

void frmReturn::goToCell(int line, int column) {
    flexMSEntry->setRow(line);
    flexMSEntry->setCol(column);
    offerCell(line, column);
    flexMSEntry_Click();
}

void frmReturn::flexMSEntry_GotFocus() {
    const int line = flexMSEntry->Row();
    const int column = flexMSEntry->Col();
    if (FirstFocus) {
        FirstFocus = false;
        goToCell(line, column);
    }
    if (GoNextField) {
        GoNextField = false;
        // The reason is a field of the line as the quantity is: End reaches
        // it too, for a nurse at the keyboard has no other way there.
        if (column >= kRemarks) {
            goToCell(qMin(line + 1, kReturnLines), kCode);
        } else {
            int next = column + 1;
            while (next < kRemarks && ExemptColumn(next)) ++next;
            goToCell(line, next);
        }
    }
    if (GoPrevField) {
        GoPrevField = false;
        int previous = column - 1;
        while (previous > 0 && ExemptColumn(previous)) --previous;
        goToCell(line, ExemptColumn(previous) ? column : previous);
    }
    if (GoUp) {
        GoUp = false;
        if (line > 1) goToCell(line - 1, column);
    }
    if (GoDown) {
        GoDown = false;
        if (line < kReturnLines) goToCell(line + 1, column);
    }
    if (GoPageUp || GoPageDown) {
        const int page = qMax(1, flexMSEntry->viewport()->height() / qMax(1, flexMSEntry->rowHeight(1)) - 1);
        goToCell(GoPageUp ? qMax(1, line - page) : qMin(kReturnLines, line + page), column);
        GoPageUp = GoPageDown = false;
    }
    setPostButtons();
}

void frmReturn::flexMSEntry_KeyDown(int key) {
    if (key == Qt::Key_Escape) {
        cmdClose->setFocus();
        return;
    }
    flexMSEntry_Click();
}

void frmReturn::flexMSEntry_Scroll() {
    const bool typedQuantity = flexMSEntry->Col() == kQtyReturned && txtEntry->isVisible();
    hideEntry();
    if (typedQuantity) takeQuantity();
}

void frmReturn::txtEntry_KeyDown(int key) {
    switch (key) {
        case Qt::Key_Escape:
            cmdClose->setFocus();
            return;
        case Qt::Key_Home:
            GoPrevField = true;
            break;
        case Qt::Key_End:
            // A quantity typed is taken, or refused, as Enter would.
            if (flexMSEntry->Col() == kQtyReturned && !takeQuantity()) {
                txtEntry->setFocus();
                return;
            }
            GoNextField = true;
            break;
        case Qt::Key_Up:
            GoUp = WentUp = true;
            break;
        case Qt::Key_Down:
            GoDown = WentDown = true;
            break;
        case Qt::Key_PageUp:
            GoPageUp = true;
            break;
        case Qt::Key_PageDown:
            GoPageDown = true;
            break;
        default:
            return;
    }
    // The reason typed goes with the line whichever way the nurse leaves it, as Enter takes it.
    if (flexMSEntry->Col() == kRemarks) setCell(flexMSEntry->Row(), kRemarks, txtEntry->text());
    hideEntry();
    flexMSEntry->setFocus();
    flexMSEntry_GotFocus();
}

bool frmReturn::CompleteLine(int line) const {
    return returns::CompleteLine(lineOf(line));
}

bool frmReturn::AnyCompleteLine() const {
    for (int line = 1; line <= kReturnLines; ++line)
        if (CompleteLine(line)) return true;
    return false;
}

bool frmReturn::EmptyLine(int line) const {
    return returns::EmptyLine(lineOf(line));
}

QString frmReturn::TotalAmount() const {
    QList<ReturnLine> lines;
    for (int line = 1; line <= kReturnLines; ++line) lines << lineOf(line);
    return returns::TotalAmount(lines);
}

void frmReturn::ClearLines() {
    for (int line = 1; line <= kReturnLines; ++line)
        for (int column = 0; column < kReturnColumns; ++column) setCell(line, column, QString());
    txtEntry->clear();
    cmdPrintSave->setEnabled(false);
    cmdSave->setEnabled(false);
    hideEntry();
}

void frmReturn::Load_ReturnDrugs() {
    mshflexReturnDrugs->Clear();
    mshflexReturnDrugs->setCols(7);
    mshflexReturnDrugs->setRows(2);
    mshflexReturnDrugs->setFormatString(kStagingFormat);
    for (int line = 1; line <= kReturnLines; ++line) {
        if (!CompleteLine(line)) continue;
        int target = 1;
        if (!ui::Trim(mshflexReturnDrugs->TextMatrix(1, 0)).isEmpty()) {
            mshflexReturnDrugs->setRows(mshflexReturnDrugs->Rows() + 1);
            target = mshflexReturnDrugs->Rows() - 1;
        }
        for (int column = 0; column < 7; ++column)
            mshflexReturnDrugs->setTextMatrix(target, column, cell(line, column));
    }
}

void frmReturn::cmdClearRow_Click() {
    const int line = flexMSEntry->Row();
    if (EmptyLine(line)) return;
    if (ui::MsgBox(QStringLiteral("Are you sure to delete the item?"), ui::vbQuestion + ui::vbYesNo,
                   kConfirmation) != ui::vbYes)
        return;
    for (int column = 0; column < kReturnColumns; ++column) setCell(line, column, QString());
    lblPatInfo[6]->setText(QStringLiteral(" ") + TotalAmount());
    cmdClearRow->setEnabled(false);
    txtEntry->clear();
    hideEntry();
    if (flexMSEntry->isEnabled()) flexMSEntry->setFocus();
    Load_ReturnDrugs();
}

void frmReturn::cmdClose_Click() {
    if (ui::MsgBox(QStringLiteral("Are you sure to leave this window?"), ui::vbQuestion + ui::vbYesNo,
                   kConfirmation) == ui::vbYes)
        ui::Unload(this);
}

void frmReturn::Form_Unload(int& cancel) {
    if (AnyCompleteLine() && ui::MsgBox(QStringLiteral("You have unsaved entry.  Do you wish to exit?"),
                                        ui::vbQuestion + ui::vbYesNo, kConfirmation) != ui::vbYes)
        cancel = 1;
}

void frmReturn::reject() {
    Trapped([&] { cmdClose_Click(); });
}

void frmReturn::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    ui::DialogForm::keyPressEvent(event);
}

bool frmReturn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == flexMSEntry->viewport() && event->type() == QEvent::MouseMove)
        return static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
    if (event->type() == QEvent::FocusIn && watched == flexMSEntry) {
        if (!hidingEntry_) Trapped([&] { flexMSEntry_GotFocus(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress || watched != txtEntry)
        return ui::DialogForm::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Escape:
            // The window sees Escape first: the close question.
            reject();
            return true;
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            Trapped([&] { txtEntry_KeyDown(key->key()); });
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Trapped([&] { txtEntry_KeyPress(13); });
            return true;
        case Qt::Key_Delete:
        case Qt::Key_Tab:  // a move to the next control, never a character typed
        case Qt::Key_Backtab:
            return false;
        default:
            break;
    }
    if (key->text().isEmpty()) return false;
    const int typed = key->text().at(0).unicode();
    const int kept = FilterKey(flexMSEntry->Col(), typed == 127 ? 8 : typed);
    if (kept == 0) return true;
    if (kept == typed) return false;
    txtEntry->insert(QString(QChar(kept)));
    return true;
}
