#include "frm_process_notification.h"

#include "box_events.h"
#include "notification_queries.h"

#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/keyed_list.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace discharge;

namespace {

const QString kHeader = QStringLiteral(
    " |<Patient Name               |<Hosp. No. |<Adm. No.  |<Request Date/Time  |<From Room#|<To Room#|<Room "
    "Rate");
const int kWidths[] = {1, 3000, 1000, 1000, 2000, 1000, 1000, 1000, 1, 1, 1, 1};
constexpr int kTransNumCol = 11;

// The detail boxes and the grid column each is filled from.
struct Detail {
    const char* label;
    int col;
};
const Detail kDetails[] = {{"Patient Name", 1}, {"Hosp. No.", 2},    {"Adm. No.", 3},    {"Old Room No.", 5},
                           {"Old Station", 9},  {"New Room No.", 6}, {"New Station", 10}};

}  // namespace

frmProcessNotification::frmProcessNotification(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmProcessNotification"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    mshflexnotification = new ui::FlexGrid(this);
    mshflexnotification->setSelectionByRow(true);
    mshflexnotification->setMinimumSize(ui::twipsToPixels(10300), ui::twipsToPixels(3500));
    connect(mshflexnotification, &ui::FlexGrid::Click, this,
            &frmProcessNotification::mshflexnotification_Click);
    // A notice reached by the arrow keys is chosen as a click chooses it.
    choice_ = &ui::KeyedList::attach(*mshflexnotification, ui::ChosenLine::cellsOf({kTransNumCol}),
                                     [this] { mshflexnotification_Click(); }, {});

    pctDetails = new QFrame(this);
    static_cast<QFrame*>(pctDetails)->setFrameShape(QFrame::Box);
    auto* details = new QGridLayout(pctDetails);
    auto* title = new QLabel(QStringLiteral("Details"), pctDetails);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    details->addWidget(title, 0, 0, 1, 2);
    for (const Detail& detail : kDetails) {
        auto* box = new QLineEdit(pctDetails);
        box->setReadOnly(true);
        const int row = int(txtInfo.size()) + 1;
        details->addWidget(new QLabel(QString::fromLatin1(detail.label), pctDetails), row, 0);
        details->addWidget(box, row, 1);
        txtInfo << box;
    }
    lblTimeTransfered = new QLabel(QStringLiteral("Time Transfered"), pctDetails);
    dtpTime = new QTimeEdit(pctDetails);
    dtpTime->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    lblTimeTransfered->setVisible(false);
    dtpTime->setVisible(false);
    auto* detailButtons = new QHBoxLayout;
    detailButtons->addStretch();
    cmdSave = ButtonArray(pctDetails, {QStringLiteral("Save"), QStringLiteral("Cancel")},
                          [this](int index) { cmdSave_Click(index); });
    for (QPushButton* button : cmdSave) detailButtons->addWidget(button);
    details->addLayout(detailButtons, 9, 0, 1, 2);
    details->setColumnMinimumWidth(1, ui::twipsToPixels(3500));
    // The list keeps its place while the details come and go.
    QSizePolicy keepPlace = pctDetails->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    pctDetails->setSizePolicy(keepPlace);
    pctDetails->setVisible(false);

    cmdConfirm = new QPushButton(QStringLiteral("Confirm the Room Transfer"), this);
    cmdConfirm->setAutoDefault(false);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmProcessNotification::cmdConfirm_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdConfirm);
    buttons->addStretch();
    cmdOption = ButtonArray(this, {QStringLiteral("Revoke Request"), QStringLiteral("Exit")},
                            [this](int index) { cmdOption_Click(index); });
    for (QPushButton* button : cmdOption) buttons->addWidget(button);

    auto* top = new QHBoxLayout;
    top->addWidget(mshflexnotification, 1);
    top->addWidget(pctDetails);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    ui::freeTextBoxes(this);
}

void frmProcessNotification::Form_Load() {
    if (!Trapped([this] { loadList(); })) ui::Unload(this);
}

void frmProcessNotification::loadList() {
    for (QPushButton* button : {cmdOption[0], cmdOption[1], cmdConfirm}) button->setEnabled(false);
    // The notices listed afresh: none is chosen until the nurse picks one.
    choice_->forget();
    clearDetails();
    Get_ServerDate();
    dtpTime->setTime(ServerDate.time());
    ui::FlexGrid& grid = *mshflexnotification;
    grid.Clear();
    grid.setFormatString(kHeader);
    grid.setCols(12);
    grid.setRows(2);
    const bool incoming = ShowType == 1;
    setWindowTitle(
        incoming ? QStringLiteral("List of Pending Request of Notifications for Room Transfer ( From Other "
                                  "Stations )")
                 : QStringLiteral("List of Notifications for Room Transfer to Other Stations"));
    const db::Recordset notices =
        CurrentUser->sqlConnection().execute(PendingNoticesSql(CurrentStationID, incoming ? 1 : 2));
    if (notices.eof()) {
        grid.setEnabled(false);
        cmdOption[1]->setEnabled(true);
    } else {
        grid.bindRecordset(notices);
        // The bound columns keep the header line, not the result's names.
        const QStringList headings = kHeader.split(QLatin1Char('|'));
        for (int col = 0; col < grid.Cols(); ++col)
            grid.setTextMatrix(0, col,
                               col < headings.size() ? headings[col].mid(col == 0 ? 0 : 1) : QString());
        grid.setEnabled(true);
    }
    for (int col = 0; col < 12; ++col) grid.setColWidth(col, kWidths[col]);
}

void frmProcessNotification::clearDetails() {
    for (QLineEdit* box : txtInfo) box->clear();
    detailsTransNum_.clear();
}

QString frmProcessNotification::cell(int col) const {
    return mshflexnotification->TextMatrix(mshflexnotification->Row(), col);
}

void frmProcessNotification::mshflexnotification_Click() {
    Trapped([this] {
        cmdOption[0]->setEnabled(true);
        cmdOption[1]->setEnabled(true);
        if (ShowType != 1) return;
        cmdConfirm->setEnabled(true);
        for (int i = 0; i < txtInfo.size(); ++i) txtInfo[i]->setText(cell(kDetails[i].col));
        detailsTransNum_ = ui::Trim(cell(kTransNumCol));
    });
}

void frmProcessNotification::cmdConfirm_Click() {
    pctDetails->setVisible(true);
    cmdConfirm->setEnabled(false);
    cmdOption[0]->setEnabled(false);
}

void frmProcessNotification::cmdSave_Click(int index) {
    if (index == 0) {
        Trapped([this] { confirm(); });
        return;
    }
    clearDetails();
    pctDetails->setVisible(false);
    cmdConfirm->setEnabled(false);
    cmdOption[0]->setEnabled(false);
}

// The notice confirmed is the one whose boxes the nurse sees: its transfer
// number was kept with them, whatever row is current now.
void frmProcessNotification::confirm() {
    if (!ValidateUserUntilGivenUp(QStringLiteral(
            "Transaction will not be save! \r\nDo you want to save and confirm the room transfer?"))) {
        ui::Unload(this);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure you want to Confirm this transfer?"),
                   ui::vbQuestion + ui::vbYesNo, QStringLiteral("MESSAGE")) != ui::vbYes)
        return;
    db::executeAtomically(
        CurrentUser->sqlConnection(),
        UpdateNotificationSql(txtInfo[1]->text(), txtInfo[2]->text(), ValidatedUserID, txtInfo[3]->text(),
                              txtInfo[5]->text(), detailsTransNum_, kConfirmTransfer));
    const QString transferred = QStringLiteral("Patient Successfully Transfered to ") + txtInfo[5]->text();
    clearDetails();
    pctDetails->setVisible(false);
    cmdConfirm->setEnabled(false);
    cmdOption[0]->setEnabled(false);
    // One box: that it was confirmed, or that it was and what failed after it.
    if (AfterSave(QStringLiteral("The room transfer was confirmed but the list could not be read again"),
                  [this] { loadList(); }))
        ui::MsgBox(transferred, ui::vbOKOnly, QStringLiteral("MESSAGE"));
}

void frmProcessNotification::cmdOption_Click(int index) {
    if (index == 1) {
        ui::Unload(this);
        return;
    }
    Trapped([this] { revoke(); });
}

void frmProcessNotification::revoke() {
    if (!ValidateUserUntilGivenUp(QStringLiteral(
            "Transaction will not be save! \r\nDo you want to revoke/cancel the room transfer?"))) {
        ui::Unload(this);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure you want to Revoke this notification?"),
                   ui::vbQuestion + ui::vbYesNo, QStringLiteral("MESSAGE")) == ui::vbYes) {
        const QString name = ui::Trim(cell(1));
        db::executeAtomically(
            CurrentUser->sqlConnection(),
            UpdateNotificationSql(ui::Trim(cell(2)), ui::Trim(cell(3)), ValidatedUserID, ui::Trim(cell(5)),
                                  ui::Trim(cell(6)), ui::Trim(cell(kTransNumCol)), kRevokeTransfer));
        if (AfterSave(QStringLiteral("The room transfer was revoked but the list could not be read again"),
                      [this] { loadList(); }))
            ui::MsgBox(QStringLiteral("Successfully revoked the room transfer of ") + name, ui::vbInformation,
                       QStringLiteral("Notification"));
    } else {
        loadList();
    }
    if (mshflexnotification->isEnabled()) mshflexnotification->setFocus();
}
