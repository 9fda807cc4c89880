/*
 * Lists the schedule requests of the current station and lets the user revoke one. loadRequests
 * fills the grid when the form loads and again after a revocation, each time dropping the choice
 * and disabling Revoke. A click, or a row reached by the arrow keys, enables Revoke, and
 * revokeCurrent then works on the grid's current row. It reads the status and the two key values
 * from the grid cells, so the column constants must match the order of the columns in the request
 * query.
 */
#include "frm_schedule_request_status.h"

#include "tabs/schedule_queries.h"
#include "tabs/schedule_rules.h"

#include "platform/db/atomically.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "shared/globals.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

using chart::schedule::RevokeStatus;
using chart::schedule::ScheduleQueries;

// The first two columns together identify a request for the revoke call, and the third holds the
// status text that decides whether revoking is allowed.
constexpr int kFirstKeyCol = 6;
constexpr int kSecondKeyCol = 7;
constexpr int kStatusCol = 8;

}  // namespace

frmScheduleRequestStatus::frmScheduleRequestStatus(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmScheduleRequestStatus"));
    setWindowTitle(QStringLiteral("List of Request Entered"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    fraPendingRequest = new QGroupBox(this);
    fraPendingRequest->setObjectName(QStringLiteral("fraPendingRequest"));
    mshflexPending = new ui::FlexGrid(fraPendingRequest);
    mshflexPending->setObjectName(QStringLiteral("mshflexPending"));
    mshflexPending->setSelectionByRow(true);
    lbl1 = new QLabel(QStringLiteral("Rec. No."), fraPendingRequest);
    lblRecNum = new QLabel(fraPendingRequest);
    lblRecNum->setObjectName(QStringLiteral("lblRecNum"));
    lblRecNum->setMinimumWidth(ui::twipsToPixels(1500));
    auto* mouse = new QLabel(fraPendingRequest);
    mouse->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16));
    // Position 0 is a null filler in this list and the two after it, so that the controls keep the
    // numbers 1 and 2. Code that loops over them must start at 1.
    imgMaouse = {nullptr, mouse};
    lblInstructions = {
        nullptr, new QLabel(QStringLiteral("Click on the List to Select a Patient."), fraPendingRequest)};
    cmdPending = {nullptr, new QPushButton(QStringLiteral("Revoke"), fraPendingRequest),
                  new QPushButton(QStringLiteral("Exit"), fraPendingRequest)};
    for (int index : {1, 2}) {
        cmdPending[index]->setObjectName(QStringLiteral("cmdPending%1").arg(index));
        cmdPending[index]->setAutoDefault(false);
        cmdPending[index]->setMinimumWidth(ui::twipsToPixels(1300));
        connect(cmdPending[index], &QPushButton::clicked, this, [this, index] { cmdPending_Click(index); });
    }
    // Nothing is chosen yet. mshflexPending_Click enables the button.
    cmdPending[1]->setEnabled(false);
    connect(mshflexPending, &ui::FlexGrid::Click, this, [this] { mshflexPending_Click(); });
    // A request reached by the arrow keys is chosen as a click chooses it; a
    // line is the request Revoke reads of it.
    choice_ = &ui::KeyedList::attach(*mshflexPending, ui::ChosenLine::cellsOf({kFirstKeyCol, kSecondKeyCol}),
                                     [this] { mshflexPending_Click(); }, {});
    connect(mshflexPending, &ui::FlexGrid::EnterCell, this, [this] { mshflexPending_EnterCell(); });

    auto* foot = new QHBoxLayout;
    foot->addWidget(lbl1);
    foot->addWidget(lblRecNum);
    foot->addSpacing(24);
    foot->addWidget(imgMaouse[1]);
    foot->addWidget(lblInstructions[1]);
    foot->addStretch();
    foot->addWidget(cmdPending[1]);
    foot->addWidget(cmdPending[2]);
    auto* inside = new QVBoxLayout(fraPendingRequest);
    inside->addWidget(mshflexPending, 1);
    inside->addLayout(foot);
    (new QVBoxLayout(this))->addWidget(fraPendingRequest);
    // The frame holds every control of the form, and loadRequests shows it once the query returns
    // a row.
    fraPendingRequest->hide();
    setFixedSize(ui::twipsToPixels(15600), ui::twipsToPixels(6600));
}

void frmScheduleRequestStatus::Form_Load() {
    Trapped([this] { loadRequests(); });
}

void frmScheduleRequestStatus::loadRequests() {
    ui::FlexGrid* grid = mshflexPending;
    // The same method serves the first load and the reload, so rows of the previous list must go
    // before the query runs.
    grid->Clear();
    grid->setCols(10);
    grid->setRows(2);
    const int widths[10] = {1, 2500, 2500, 2500, 2500, 1800, 1000, 1000, 1000, 5000};
    for (int col = 0; col < 10; ++col) grid->setColWidth(col, widths[col]);
    // The requests listed afresh: none is chosen until the nurse picks one.
    choice_->forget();
    cmdPending[1]->setEnabled(false);

    db::Recordset requests =
        CurrentUser->sqlConnection().execute(ScheduleQueries::requestList(CurrentStationID));
    // An empty result is not bound, so the cleared grid keeps its heading row and one blank row.
    if (!requests.eof()) {
        grid->bindRecordset(requests);
        fraPendingRequest->show();
    }
    // Row 1 is the first line under the heading, and a blank cell there is the sign that no
    // request was listed. The grid is then disabled, so the blank line cannot be picked.
    const bool listed = !grid->TextMatrix(1, 1).isEmpty();
    if (!listed && grid->Rows() <= 2) {
        grid->setRows(2);
        grid->setEnabled(false);
    } else {
        grid->setEnabled(true);
    }
    // Sets the record counter at once, without waiting for the user to move to another cell.
    if (listed && grid->Rows() >= 2) mshflexPending_EnterCell();
}

void frmScheduleRequestStatus::mshflexPending_Click() {
    cmdPending[1]->setEnabled(true);
}

void frmScheduleRequestStatus::mshflexPending_EnterCell() {
    // The heading row is left out of the total: with 5 requests the grid has 6 rows, and standing
    // on row 2 gives "2  out of  5".
    lblRecNum->setText(QString::number(mshflexPending->Row()) + QStringLiteral("  out of  ") +
                       QString::number(mshflexPending->Rows() - 1));
}

void frmScheduleRequestStatus::cmdPending_Click(int index) {
    if (index == 2) {
        ui::Unload(this);
        return;
    }
    // Trapped also covers the database call inside, so an error raised while revoking is handled
    // there.
    if (index == 1) Trapped([this] { revokeCurrent(); });
}

void frmScheduleRequestStatus::revokeCurrent() {
    // The row is fixed once, so the status check and both keys come from the same line.
    const int row = mshflexPending->Row();
    // The status is the one the grid shows from its last load, not a fresh read from the database.
    switch (chart::schedule::RevokeStatusOf(mshflexPending->TextMatrix(row, kStatusCol))) {
        case RevokeStatus::AlreadyRevoked:
            ui::MsgBox(QStringLiteral("Can't revoke this request. It is already been REVOKED."),
                       ui::vbExclamation, QStringLiteral("Notification"));
            return;
        case RevokeStatus::AlreadyConfirmed:
            ui::MsgBox(QStringLiteral("Can't revoke this request. It is already been CONFIRMED."),
                       ui::vbExclamation, QStringLiteral("Notification"));
            return;
        case RevokeStatus::Allowed:
            break;
    }
    // Any answer but Yes leaves the request and the list untouched.
    if (ui::MsgBox(QStringLiteral("Are you sure you to revoke  this request?"), ui::vbYesNo + ui::vbQuestion,
                   QStringLiteral("Message")) != ui::vbYes)
        return;
    // If this throws, the steps below are skipped: the list is not read again and no success
    // message appears. The employee code of the current user goes along with the two keys.
    db::executeAtomically(CurrentUser->sqlConnection(),
                          ScheduleQueries::revokeRequest(mshflexPending->TextMatrix(row, kFirstKeyCol),
                                                         mshflexPending->TextMatrix(row, kSecondKeyCol),
                                                         CurrentUser->EmployeeCode));
    // One box: that it was revoked, or that it was and what failed after it.
    if (AfterSave(QStringLiteral("The request was revoked but the list could not be read again"),
                  [this] { loadRequests(); }))
        ui::MsgBox(QStringLiteral("Data Successfully Revoked."), ui::vbExclamation,
                   QStringLiteral("Message"));
}
