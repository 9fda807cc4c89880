/*
 * Shows one doctor's active fees in a grid and hands the chosen one back through static members,
 * so the result outlives the form that pick() and reject() unload. The caller sets DoctorCode and
 * DoctorName first; Form_Load clears FeePicked and fills the grid; a double click or Enter then
 * ends in pick(), Escape in reject(). FeePicked must be read before SelectedDoctorFee, which keeps
 * its former value when nothing was picked.
 */
#include "frm_doctors_fee.h"

#include "doctors_fee_queries.h"

#include "platform/ui/flex_grid.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_decimal.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

QString frmDoctorsFee::DoctorName;
QString frmDoctorsFee::DoctorCode;
db::Decimal frmDoctorsFee::SelectedDoctorFee;
bool frmDoctorsFee::FeePicked = false;

frmDoctorsFee::frmDoctorsFee(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmDoctorsFee"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont(QStringLiteral("Tahoma"), 10));

    auto* layout = new QVBoxLayout(this);
    lblDoctor = new QLabel(this);
    lblDoctor->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold"));
    layout->addWidget(lblDoctor);
    mshFlexDoctorsFee = new ui::FlexGrid(this);
    mshFlexDoctorsFee->setObjectName(QStringLiteral("mshFlexDoctorsFee"));
    mshFlexDoctorsFee->setSelectionByRow(true);
    mshFlexDoctorsFee->setMinimumSize(380, 180);
    layout->addWidget(mshFlexDoctorsFee);
    connect(mshFlexDoctorsFee, &ui::FlexGrid::DblClick, this, &frmDoctorsFee::mshFlexDoctorsFee_DblClick);
    connect(mshFlexDoctorsFee, &ui::FlexGrid::KeyPress, this, &frmDoctorsFee::mshFlexDoctorsFee_KeyPress);

    fraMessage = new QGroupBox(QStringLiteral("Important Message"), this);
    fraMessage->setStyleSheet(QStringLiteral(
        "QGroupBox { color: #004000; font-family: Arial; font-size: 10pt; font-weight: bold }"));
    auto* message = new QVBoxLayout(fraMessage);
    lblMsg =
        new QLabel(QStringLiteral("Double click the list to select the professional fee of the doctor or Use "
                                  "the arrow keys Up/Down to choose then press Enter Key....."),
                   fraMessage);
    lblMsg->setWordWrap(true);
    message->addWidget(lblMsg);
    layout->addWidget(fraMessage);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmDoctorsFee::SearchRecord() {
    return DoctorsFeeQueries::hasActiveFee(DoctorCode);
}

QString frmDoctorsFee::SelectedDoctorFeeText() {
    // VB's Str puts a blank before a number that is not negative, hence the trim.
    return ui::Str(SelectedDoctorFee).trimmed();
}

void frmDoctorsFee::Form_Load() {
    // Cleared before the query, so that a pick from an earlier showing cannot pass for this one if
    // the loading fails.
    FeePicked = false;
    Load_DoctorFees();
}

void frmDoctorsFee::Load_DoctorFees() {
    mshFlexDoctorsFee->Clear();
    mshFlexDoctorsFee->setCols(3);
    // One heading row and one blank row: the shape the grid keeps when the doctor has no fees.
    mshFlexDoctorsFee->setRows(2);
    mshFlexDoctorsFee->setFixedRows(1);
    mshFlexDoctorsFee->setFixedCols(1);
    db::Recordset fees = DoctorsFeeQueries::activeFees(DoctorCode);
    if (fees.eof()) {
        // The disabled state doubles as the empty-list mark that pick() tests.
        mshFlexDoctorsFee->setEnabled(false);
    } else {
        mshFlexDoctorsFee->bindRecordset(fees);
        mshFlexDoctorsFee->setEnabled(true);
        mshFlexDoctorsFee->setRow(1);
    }
    // Column 0 is hidden by its zero width. pick() takes the fee from column 2, so the order of
    // the query's columns matters.
    mshFlexDoctorsFee->setColWidth(0, 0);
    mshFlexDoctorsFee->setColWidth(1, 4000);
    mshFlexDoctorsFee->setColWidth(2, 1000);
    lblDoctor->setText(QStringLiteral("List of Professional Fees of ") + DoctorName);
}

void frmDoctorsFee::pick() {
    // An empty list has no fee to pick.
    if (!mshFlexDoctorsFee->isEnabled()) return;
    // The fee is copied out of the grid and flagged before done() and Unload end the showing,
    // since the caller reads both statics afterwards.
    SelectedDoctorFee = ui::DecimalVal(mshFlexDoctorsFee->TextMatrix(mshFlexDoctorsFee->Row(), 2));
    FeePicked = true;
    done(QDialog::Accepted);
    ui::Unload(this);
}

void frmDoctorsFee::mshFlexDoctorsFee_DblClick() {
    pick();
}

void frmDoctorsFee::mshFlexDoctorsFee_KeyPress(int keyAscii) {
    // 13 is the carriage return that Enter sends.
    if (keyAscii == 13) pick();
}

void frmDoctorsFee::reject() {
    // Escape leaves without a fee, so an emptied list never keeps the nurse in.
    FeePicked = false;
    ui::DialogForm::reject();
    ui::Unload(this);
}
