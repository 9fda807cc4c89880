#include "frm_pending_returned_items.h"
#include "patient_header.h"
#include "return_queries.h"

#include "platform/db/atomically.h"
#include "platform/db/column_widths.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/chosen_line.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/approval_scope.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/errors.h"
#include "shared/globals.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum PendingColumn { kRefNo = 2, kItemCode = 3, kItemDescription = 4, kStatus = 7, kCreditMemo = 8 };
const QString kNotification = QStringLiteral("Notification");

}  // namespace

frmPendingReturnedItems::frmPendingReturnedItems(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmPendingReturnedItems"));
    setWindowTitle(QStringLiteral("Pending Requests for Returned Items"));
    setFixedSize(ui::twipsToPixels(11400), ui::twipsToPixels(6600));
    fraPatInfo = new QGroupBox(QStringLiteral("Patient Information"), this);
    auto* header = new QGridLayout(fraPatInfo);
    // Indexes 5 and 6 of the array have no label: a box made for them would
    // sit unplaced over the frame's caption.
    lblPatInfo.fill(nullptr, 10);
    for (int i : {0, 1, 2, 3, 4, 7, 8, 9}) {
        auto* label = new QLabel(fraPatInfo);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAutoFillBackground(true);
        label->setStyleSheet(QStringLiteral("background: white;"));
        lblPatInfo[i] = label;
    }
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 2);
    auto* listFrame = new QGroupBox(QStringLiteral("List of Pending Requests"), this);
    grdPending = new ui::FlexGrid(listFrame);
    returns::PlaceHeader(header, lblPatInfo,
                         {{"&Admission No.", 9, 0, 0},
                          {"Hospital No.", 0, 1, 0},
                          {"Room No.", 4, 2, 0},
                          {"Station", 1, 3, 0},
                          {"Name", 2, 0, 2},
                          {"Doctor", 3, 1, 2},
                          {"Age", 7, 2, 2},
                          {"Sex", 8, 3, 2}},
                         grdPending);
    grdPending->setSelectionByRow(true);
    (new QVBoxLayout(listFrame))->addWidget(grdPending);
    cmdRevoke = new QPushButton(QStringLiteral("&Revoke"), this);
    // Its letter is not Revoke's.
    cmdRefresh = new QPushButton(QStringLiteral("Re&fresh"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdRevoke, cmdRefresh, cmdClose}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraPatInfo);
    layout->addWidget(listFrame, 1);
    layout->addLayout(buttons);
    connect(cmdRevoke, &QPushButton::clicked, this, [this] { Trapped([&] { cmdRevoke_Click(); }); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { Trapped([&] { cmdRefresh_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Trapped([&] { cmdClose_Click(); }); });
    // A request is what Revoke reads of it: its reference, item and credit memo.
    // Revoke, by the button or by Enter, acts only on the request the nurse
    // chose since the list was read: the last line, current as it opens or
    // kept through a revoke, is no choice of hers.
    const auto chooseRequest = [this] { cmdRevoke->setEnabled(true); };
    connect(grdPending, &ui::FlexGrid::Click, this, chooseRequest);
    choice_ = &ui::KeyedList::attach(*grdPending, ui::ChosenLine::cellsOf({kRefNo, kItemCode, kCreditMemo}),
                                     chooseRequest, [this] { Trapped([&] { cmdRevoke_Click(); }); });
    choice_->whenChoiceEnds([this] { cmdRevoke->setEnabled(false); });
    cmdRevoke->setEnabled(false);
}

void frmPendingReturnedItems::setIdNum(const QString& idNum) {
    idNum_ = idNum;
    idNum_.remove(QLatin1Char(' '));
}

void frmPendingReturnedItems::Form_Show() {
    lblPatInfo[9]->setText(idNum_);
    lblPatInfo[0]->setText(HospNo);
    lblPatInfo[4]->setText(Room);
    lblPatInfo[1]->setText(Station);
    lblPatInfo[2]->setText(PName);
    lblPatInfo[3]->setText(Doctor);
    lblPatInfo[7]->setText(Age);
    lblPatInfo[8]->setText(Sex);
    // Each opening starts from the list's own current line.
    choice_->forget();
    Trapped([&] { Load_PendingList(); });
}

void frmPendingReturnedItems::Clear_PendingList() {
    grdPending->Clear();
    grdPending->setFixedRows(1);
    grdPending->setFixedCols(1);
    grdPending->setCols(9);
    grdPending->setRows(2);
    LayOut_PendingList();
}

// The headings first: a FormatString sizes its columns to their headings,
// so the list's own widths go on after it.
void frmPendingReturnedItems::LayOut_PendingList() {
    grdPending->setFormatString(QStringLiteral(
        "  |<Date/Time Requested|<Ref. No. |<Code |<Description |<Qty |Net Amount|Status|Credit Memo"));
    const int widths[] = {0, 2000, 1000, 700, 3000, 500, 1100, 1000, 1300};
    for (int column = 0; column < 9; ++column) grdPending->setColWidth(column, widths[column]);
}

// Read again after a revoke or a refresh: the request the nurse chose stays
// current, and Revoke waits until she chooses it (or another) again.
void frmPendingReturnedItems::Load_PendingList() {
    choice_->reread(idNum_, [this] {
        Clear_PendingList();
        db::Recordset pending =
            CurrentUser->sqlConnection().execute(returns::ReturnQueries::PendingList(idNum_));
        if (!pending.eof()) {
            grdPending->bindRecordset(pending);
            // The binding brings the result's own column names and sizes.
            LayOut_PendingList();
        }
        Color_PendingList();
    });
}

// Each row is selected across the grid as it is coloured: the last one then
// shows whole, current but not chosen until the nurse picks it.
void frmPendingReturnedItems::Color_PendingList() {
    for (int row = 1; row < grdPending->Rows(); ++row) {
        grdPending->setRow(row);
        grdPending->setCol(0);
        grdPending->setColSel(grdPending->Cols() - 1);
        const bool pending = ui::UCase(grdPending->TextMatrix(row, kStatus)) == QLatin1String("PENDING");
        for (int column = 0; column < grdPending->Cols(); ++column)
            grdPending->setCellForeColor(row, column, pending ? QColor(Qt::black) : QColor(Qt::red));
    }
}

void frmPendingReturnedItems::cmdRefresh_Click() {
    TrappedRead([this] { Load_PendingList(); });
}

void frmPendingReturnedItems::cmdRevoke_Click() {
    const int row = grdPending->Row();
    if (!choice_->chosen() || row < 1 || ui::Trim(grdPending->TextMatrix(row, kRefNo)).isEmpty()) {
        ui::MsgBox(QStringLiteral("Please select item to revoke."), ui::vbInformation, kNotification);
        return;
    }
    if (ui::UCase(grdPending->TextMatrix(row, kStatus)) != QLatin1String("PENDING")) {
        ui::MsgBox(QStringLiteral("Sorry, you can't revoke this item. It's no longer pending."),
                   ui::vbInformation, kNotification);
        return;
    }
    // The reason is this revoke's alone.
    const ApprovalScope approval;
    frmTransaction_UserValidation& dialog = *ui::forms().get<frmTransaction_UserValidation>();
    dialog.setPostOrCancel(1, db::width::kCancelReturnReason);
    ui::showModal(dialog);
    if (ValidatedUserID.isEmpty()) return;
    const QString refNo = grdPending->TextMatrix(row, kRefNo);
    const QString code = grdPending->TextMatrix(row, kItemCode);
    const QString creditMemo = grdPending->TextMatrix(row, kCreditMemo);
    const QString description = grdPending->TextMatrix(row, kItemDescription);
    bool changed = false;
    db::Connection& connection = CurrentUser->sqlConnection();
    db::atomically(connection, [&] {
        db::Recordset count =
            connection.execute(returns::ReturnQueries::Revoke(idNum_, refNo, code, creditMemo));
        changed = !count.eof() && count[0].toInt() > 0;
        if (changed)
            connection.execute(StationLogStatement(idNum_,
                                                   QStringLiteral("REVOKED POST RETURN REQUEST:") + refNo +
                                                       QStringLiteral(":") + code + QStringLiteral(":") +
                                                       creditMemo + QStringLiteral(":") + ValidationRemarks,
                                                   ValidatedUserID, CurrentStationID));
    });
    if (!changed) {
        ui::MsgBox(QStringLiteral("Nothing was revoked: the request was changed at another station."),
                   ui::vbInformation, kNotification);
        Load_PendingList();
        return;
    }
    // One box: that it was revoked, or that it was and what failed after it.
    if (AfterSave(QStringLiteral("The item was revoked but the list could not be read again"),
                  [this] { Load_PendingList(); }))
        ui::MsgBox(QStringLiteral("You have successfully revoked ") + description + QStringLiteral("."),
                   ui::vbInformation, kNotification);
}

void frmPendingReturnedItems::cmdClose_Click() {
    ui::Unload(this);
}

void frmPendingReturnedItems::reject() {
    cmdClose_Click();
}
