#include "frm_charge_slip_verification.h"

#include "charge_slip_queries.h"

#include "platform/db/atomically.h"
#include "platform/db/error.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/caption_buttons.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/charge_lookups.h"
#include "shared/errors.h"
#include "shared/globals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kClose = 0;
constexpr int kSave = 1;

QLabel* framedLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background: white"));
    return label;
}

// The counter the box's text stands for: VB's Val, whole numbers only.
qint64 typedNumber(const QString& text) {
    return qint64(std::floor(ui::Val(text.trimmed())));
}

}  // namespace

frmChargeSlipVerification::frmChargeSlipVerification(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmChargeSlipVerification"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("frmChargeSlipVerification { background: white }"));
    setFixedSize(ui::twipsToPixels(6225), ui::twipsToPixels(2175));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    auto* banner = new QHBoxLayout;
    lblheading = new QLabel(QStringLiteral("Charge Slip Sequence Number"), this);
    QFont heading = lblheading->font();
    heading.setBold(true);
    heading.setPointSize(12);
    lblheading->setFont(heading);
    lblheading->setStyleSheet(QStringLiteral("color: red; padding: 6px"));
    imgLegend = new QLabel(QStringLiteral("X"), this);
    imgLegend->setToolTip(QStringLiteral("Exit"));
    imgLegend->installEventFilter(this);
    banner->addWidget(lblheading, 1);
    banner->addWidget(imgLegend);
    layout->addLayout(banner);

    auto* fields = new QGridLayout;
    fields->setContentsMargins(10, 0, 10, 0);
    lblInfo = {new QLabel(QStringLiteral("Charge Slip #"), this),
               new QLabel(QStringLiteral("Nurse Station"), this)};
    txtChargeSlip = new QLineEdit(this);
    txtChargeSlip->setObjectName(QStringLiteral("txtChargeSlip"));
    txtChargeSlip->setMaxLength(8);
    txtChargeSlip->installEventFilter(this);
    lblStation = {framedLabel(this), framedLabel(this)};
    imgSearch = new QLabel(QStringLiteral("..."), this);
    imgSearch->setToolTip(QStringLiteral("Station"));
    imgSearch->installEventFilter(this);
    imgSearch->setVisible(false);
    imgSearch->setEnabled(false);
    fields->addWidget(lblInfo[0], 0, 0);
    fields->addWidget(txtChargeSlip, 0, 1);
    fields->addWidget(lblInfo[1], 1, 0);
    fields->addWidget(lblStation[0], 1, 1);
    fields->addWidget(lblStation[1], 1, 2);
    fields->addWidget(imgSearch, 1, 3);
    layout->addLayout(fields);

    auto* options = new ui::CaptionButtons(this, {QStringLiteral("Close"), QStringLiteral("Save")});
    imgOption = options->pictures();
    lblExit = options->captions();
    connect(options, &ui::CaptionButtons::clicked, this, &frmChargeSlipVerification::lblExit_Click);
    connect(options, &ui::CaptionButtons::hovered, this, &frmChargeSlipVerification::lblExit_MouseMove);
    // Save stands left of Close.
    options->addRowBelow(layout, {kSave, kClose}, 10);
    setMouseTracking(true);
    highlightButton(-1);
    // The window takes the apostrophe before any of its controls sees it.
    ui::dropApostropheKeys(this);
    ui::freeTextBoxes(this);
}

void frmChargeSlipVerification::showEvent(QShowEvent* event) {
    ui::DialogForm::showEvent(event);
    Form_Activate();
}

void frmChargeSlipVerification::readCounter() {
    if (const std::optional<qint64> counter = ChargeSlipQueries::chargeSlip())
        txtChargeSlip->setText(QString::number(*counter));
}

void frmChargeSlipVerification::Form_Activate() {
    Trapped([this] {
        readCounter();
        lblStation[0]->setText(CurrentStationID);
        lblStation[1]->setText(StationTitle);
        imgSearch->setEnabled(CurrentUser->Station == QLatin1String("ALL"));
    });
}

bool frmChargeSlipVerification::txtChargeSlip_KeyPress(int keyAscii) {
    return keyAscii == 8 || keyAscii == '.' || keyAscii == '/' || (keyAscii >= '0' && keyAscii <= '9');
}

void frmChargeSlipVerification::Verify_ChargeSlip() {
    Trapped([this] {
        // Every number moved past and the one stored go together, or none.
        db::atomically(CurrentUser->sqlConnection(), [this] {
            while (Check_RefNumUsed(QStringLiteral("C") + txtChargeSlip->text().trimmed() +
                                    QStringLiteral("B"))) {
                const qint64 next = typedNumber(txtChargeSlip->text()) + 1;
                // Without the counter row the number could never move: stop here.
                if (!ChargeSlipQueries::moveChargeSlip(next))
                    throw db::Error(QString::fromLatin1(NoChargeSlipCounterMessage));
                txtChargeSlip->setText(QString::number(next));
            }
            ChargeSlipQueries::storeChargeSlip(typedNumber(txtChargeSlip->text()));
        });
        ui::MsgBox(QStringLiteral("Available Charge Slip Number : ") + txtChargeSlip->text().trimmed(),
                   ui::vbInformation, QStringLiteral("Message"));
    });
}

void frmChargeSlipVerification::lblExit_Click(int index) {
    if (index == kSave) Verify_ChargeSlip();
    ui::Unload(this);
}

void frmChargeSlipVerification::imgLegend_Click() {
    ui::Unload(this);
}

void frmChargeSlipVerification::imgSearch_Click() {
    Trapped([this] {
        if (!CodeSearch->SearchListing(QString(), 10)) return;
        lblStation[0]->setText(CodeSearch->StationRecord.ResultCode);
        lblStation[1]->setText(CodeSearch->StationRecord.Station);
        // The counter row is the station's for every station: only the labels change.
        readCounter();
        Verify_ChargeSlip();
    });
}

void frmChargeSlipVerification::highlightButton(int index) {
    ui::lightPicture(imgOption, index);
}

void frmChargeSlipVerification::lblExit_MouseMove(int index) {
    highlightButton(index);
}

void frmChargeSlipVerification::Form_MouseMove() {
    highlightButton(-1);
}

void frmChargeSlipVerification::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    ui::DialogForm::mouseMoveEvent(event);
}

bool frmChargeSlipVerification::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == imgLegend) imgLegend_Click();
        if (watched == imgSearch && imgSearch->isEnabled()) imgSearch_Click();
    }
    if (event->type() == QEvent::KeyPress && watched == txtChargeSlip) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool typed = text.size() == 1 && (text.at(0).unicode() >= 32 || ui::isEnterKey(key->key()));
        if (typed && !txtChargeSlip_KeyPress(text.at(0).unicode())) {
            // A key the number cannot hold runs the check at once.
            Verify_ChargeSlip();
            return true;
        }
    }
    return ui::DialogForm::eventFilter(watched, event);
}
