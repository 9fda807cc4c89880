/*
 * Shows five CDF amounts in a small read-only window. The amounts are static members that must be
 * set before the window loads; Form_Load formats them into the boxes, and they outlive the window
 * when it is closed.
 */
#include "frm_cdf_viewing.h"

#include "platform/ui/free_text.h"

#include "platform/vb/vb.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Shared by all instances of the window, so setting them again replaces the figures the next load
// shows.
db::Decimal frmCdfViewing::HospBill;
db::Decimal frmCdfViewing::TotalCDF;
db::Decimal frmCdfViewing::PaidCDF;
db::Decimal frmCdfViewing::CDFBalance;
db::Decimal frmCdfViewing::NetHospBill;

frmCdfViewing::frmCdfViewing(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmCdfViewing"));
    setWindowTitle(QStringLiteral("CDF"));
    // A tool window stays above its parent, and the fixed-size hint drops the resizing border on
    // Windows.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    auto* heading = new QLabel(QStringLiteral("CDF Details"), this);
    heading->setStyleSheet(QStringLiteral(
        "background: #000080; color: white; font-weight: bold; font-size: 12pt; padding: 6px"));
    layout->addWidget(heading);
    auto* frame = new QGroupBox(this);
    auto* fields = new QFormLayout(frame);
    fields->setLabelAlignment(Qt::AlignRight);
    const auto box = [this, fields](const char* caption) {
        auto* text = new QLineEdit(this);
        text->setReadOnly(true);
        text->setAlignment(Qt::AlignRight);
        fields->addRow(QString::fromLatin1(caption), text);
        return text;
    };
    txtHospBill = box("Hospital Bill :");
    txtTotalCDF = box("Total CDF :");
    txtPaidCDF = box("Utilized CDF :");
    txtCDFBalance = box("CDF Balance :");
    txtNetHospBill = box("Net Hosp. Bill After CDF :");
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    connect(cmdClose, &QPushButton::clicked, this, &frmCdfViewing::cmdClose_Click);
    buttons->addWidget(cmdClose);
    body->addLayout(buttons);
    layout->addLayout(body);
    // Ties the window's size to what the layout needs, so it cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ui::freeTextBoxes(this);
}

QString frmCdfViewing::amountText(db::Decimal amount) {
    const bool negative = amount < db::Decimal();
    // The sign is removed before formatting, so the picture only ever sees a positive amount:
    // -1234.5 is formatted as "1,234.50" and then wrapped to "(1,234.50)". Zero is not negative
    // and stays "0.00".
    const QString text = ui::Format(negative ? -amount : amount, QStringLiteral("#,##0.00"));
    return negative ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

void frmCdfViewing::Form_Load() {
    // The texts are copies made at load time; changing the static amounts afterwards does not
    // alter boxes already filled.
    txtHospBill->setText(amountText(HospBill));
    txtTotalCDF->setText(amountText(TotalCDF));
    txtPaidCDF->setText(amountText(PaidCDF));
    txtCDFBalance->setText(amountText(CDFBalance));
    txtNetHospBill->setText(amountText(NetHospBill));
}

void frmCdfViewing::cmdClose_Click() {
    ui::Unload(this);
}
