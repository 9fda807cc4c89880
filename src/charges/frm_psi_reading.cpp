/*
 * Takes a tank number and two pressure readings, and hands their difference back through
 * ConsumedPSI and, when Grid is set, the readings through cells of the opener's row. eventFilter
 * turns Enter into the step of the box it was pressed in: the tank lookup unlocks the reading
 * boxes, then each reading is checked by the charges rules before the focus moves on. Save checks
 * both readings again, because a box can also be left without Enter. The statics must be set
 * before the showing: Form_Load copies Code and Description into labels, while Grid and
 * SelectedRow are used only at Save or Exit.
 */
#include "frm_psi_reading.h"

#include "charge_rules.h"
#include "oxygen_queries.h"
#include "oxygen_rules.h"

#include "platform/db/column_widths.h"
#include "platform/ui/caption_buttons.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "shared/errors.h"
#include "shared/hospital_query.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// May stay null: Save and Exit then skip the cells and answer through ConsumedPSI and the dialog's
// result alone.
ui::FlexGrid* frmPSIReading::Grid = nullptr;
qint16 frmPSIReading::SelectedRow = 0;
QString frmPSIReading::Code;
QString frmPSIReading::Description;

namespace {

// These are positions in the caption list given to CaptionButtons, Exit first and Save second;
// reordering that list without them would swap the two actions.
constexpr int kExit = 0;
constexpr int kSave = 1;

QLabel* valueLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(220);
    return label;
}

QLineEdit* readingBox(QWidget* parent, const char* name, Qt::Alignment alignment) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(alignment);
    return box;
}

}  // namespace

frmPSIReading::frmPSIReading(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmPSIReading"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setStyleSheet(QStringLiteral("frmPSIReading { background: white }"));
    setFont(QFont(QStringLiteral("Arial"), 10));

    auto* layout = new QVBoxLayout(this);
    auto* banner = new QHBoxLayout;
    lblPSI = new QLabel(QStringLiteral("PSI READING"), this);
    QFont heading = lblPSI->font();
    heading.setBold(true);
    heading.setPointSize(14);
    lblPSI->setFont(heading);
    lblPSI->setStyleSheet(QStringLiteral("color: #000080"));
    imgLegend = new QLabel(QStringLiteral("X"), this);
    imgLegend->setToolTip(QStringLiteral("Exit"));
    imgLegend->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter watches for the mouse release on the icon.
    imgLegend->installEventFilter(this);
    banner->addWidget(lblPSI, 1);
    banner->addWidget(imgLegend, 0, Qt::AlignTop);
    layout->addLayout(banner);

    auto* fields = new QGridLayout;
    lblCode = valueLabel(this);
    lblDescription = valueLabel(this);
    lblConsumed = valueLabel(this);
    lblConsumed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtTank = readingBox(this, "txtTank", Qt::AlignLeft);
    ui::limitLength(txtTank, db::width::kTankNumber);
    txtInitialReading = readingBox(this, "txtInitialReading", Qt::AlignRight);
    txtLastReading = readingBox(this, "txtLastReading", Qt::AlignRight);
    const std::pair<const char*, QWidget*> rows[] = {{"Code", lblCode},
                                                     {"Description", lblDescription},
                                                     {"Tank #", txtTank},
                                                     {"Initial Reading", txtInitialReading},
                                                     {"Last Reading", txtLastReading},
                                                     {"Qty. Consumed", lblConsumed}};
    for (int row = 0; row < int(std::size(rows)); ++row) {
        fields->addWidget(new QLabel(QLatin1String(rows[row].first), this), row, 0);
        fields->addWidget(rows[row].second, row, 1);
    }
    // The filter gives these boxes their Enter steps and keeps unwanted characters out; a box left
    // out of this list would have neither.
    for (QLineEdit* box : {txtTank, txtInitialReading, txtLastReading}) box->installEventFilter(this);
    // Every value stands in a box as tall as the reading boxes, also while it is empty.
    for (QLabel* label : {lblCode, lblDescription, lblConsumed})
        label->setFixedHeight(txtTank->sizeHint().height());
    layout->addLayout(fields);

    auto* options = new ui::CaptionButtons(this, {QStringLiteral("Exit"), QStringLiteral("Save")});
    imgOption = options->pictures();
    lblExit = options->captions();
    for (QLabel* picture : imgOption) picture->setFixedSize(16, 16);
    connect(options, &ui::CaptionButtons::clicked, this, &frmPSIReading::lblExit_Click);
    connect(options, &ui::CaptionButtons::hovered, this, &frmPSIReading::highlightButton);
    options->addRowBelow(layout, {kSave, kExit}, 8);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
    // not put out the highlight when the pointer leaves a caption.
    setMouseTracking(true);
    highlightButton(-1);
    // The window takes the apostrophe before any of its controls sees it.
    ui::dropApostropheKeys(this);
    setTabOrder(txtTank, txtInitialReading);
    setTabOrder(txtInitialReading, txtLastReading);
    ui::freeTextBoxes(this);
}

// Both reading boxes start read-only and the tank box has the focus, so the readings stay locked
// until Enter in the tank box runs Load_TankReading.
void frmPSIReading::Form_Load() {
    lblCode->setText(QStringLiteral(" ") + Code);
    lblDescription->setText(QStringLiteral(" ") + Description);
    lblConsumed->clear();
    for (QLineEdit* box : {txtInitialReading, txtLastReading}) {
        box->clear();
        box->setReadOnly(true);
    }
    txtTank->clear();
    txtTank->setReadOnly(false);
    txtTank->setFocus();
}

// 8 is backspace. The eventFilter asks this for printable characters in the tank box as well as in
// the reading boxes, so a letter is refused in all three.
bool frmPSIReading::readingKeyAllowed(int keyAscii) {
    return keyAscii == 8 || keyAscii == '.' || keyAscii == '/' || (keyAscii >= '0' && keyAscii <= '9');
}

void frmPSIReading::txtTank_Enter() {
    Trapped([this] { Load_TankReading(); });
}

// Looks up the latest history row of this item and tank, then chooses which reading box the nurse
// fills next. With InitialR 2000 and LastR 1500 the tank counts as used: 1500 becomes the initial
// reading and only the last one is asked for. With no row, or with a tank not counted as used,
// both boxes open.
void frmPSIReading::Load_TankReading() {
    const db::Recordset last =
        hospital_query::Ask(charges::OxygenQueries::tankReadingQuery(Code, txtTank->text()));
    const auto reading = [&](const char* column) {
        return charges::leadingNumber(last[QLatin1String(column)].toString());
    };
    // The eof test must stay first: the short circuit keeps the lambda from reading columns of an
    // empty recordset.
    if (!last.eof() && charges::usedTank(reading("InitialR"), reading("LastR"))) {
        // A used tank goes on from where its last reading left it.
        txtInitialReading->setText(charges::plainNumber(reading("LastR")));
        // The carried-over reading is locked so that it continues the tank's history unchanged.
        txtInitialReading->setReadOnly(true);
        txtInitialReading->setEnabled(false);
        // The typed number gives way to the one stored in the history row, which Save then writes
        // to the grid.
        txtTank->setText(last[QStringLiteral("TankNum")].toString());
        txtLastReading->setReadOnly(false);
        txtLastReading->setEnabled(true);
        txtLastReading->setFocus();
        return;
    }
    // Enabled is set back too, because an earlier lookup of a used tank in the same showing may
    // have disabled the initial box.
    for (QLineEdit* box : {txtInitialReading, txtLastReading}) {
        box->setEnabled(true);
        box->setReadOnly(false);
    }
    txtInitialReading->setFocus();
}

// The focus is set after the message box has closed, so the nurse lands in the box to correct;
// selected text is replaced by the next key.
void frmPSIReading::refuse(const QString& message, QLineEdit* box, bool selectAll) {
    ui::MsgBox(message, ui::vbCritical, QStringLiteral("Notification"));
    if (selectAll) box->selectAll();
    box->setFocus();
}

void frmPSIReading::txtInitialReading_Enter() {
    const QString initial = txtInitialReading->text(), last = txtLastReading->text();
    if (const auto refusal = charges::initialReadingEnterRefusal(initial, last)) {
        // Only the comparison with the last reading selects the text.
        refuse(*refusal, txtInitialReading, charges::leadingNumber(initial) > 0);
        return;
    }
    focusNextChild();
}

void frmPSIReading::txtLastReading_Enter() {
    const QString initial = txtInitialReading->text(), last = txtLastReading->text();
    if (const auto refusal = charges::lastReadingEnterRefusal(initial, last)) {
        // A last reading of 0 or more has passed the first check, so the refusal came from the
        // comparison with the initial reading; only then is the text selected.
        refuse(*refusal, txtLastReading, charges::leadingNumber(last) >= 0);
        return;
    }
    lblConsumed->setText(charges::consumedText(initial, last));
    focusNextChild();
}

// Runs the full set of rules at Save, whatever the Enter steps checked before, and sends the focus
// to the box the refusal names.
bool frmPSIReading::Check_InitialReading() {
    const auto refusal = charges::saveReadingsRefusal(txtInitialReading->text(), txtLastReading->text());
    if (!refusal) return true;
    refuse(refusal->message,
           refusal->box == charges::ReadingBox::Initial ? txtInitialReading : txtLastReading, true);
    return false;
}

void frmPSIReading::lblExit_Click(int index) {
    Trapped([&] {
        if (index == kSave) {
            // This return leaves only the lambda, before done() and Unload, so the dialog stays
            // open for the correction.
            if (!Check_InitialReading()) return;
            // Worked out again because the readings may have changed since Enter last filled the
            // label, and ConsumedPSI is taken from this label below.
            lblConsumed->setText(charges::consumedText(txtInitialReading->text(), txtLastReading->text()));
            if (Grid != nullptr) {
                Grid->setTextMatrix(SelectedRow, kInitialReading, txtInitialReading->text());
                Grid->setTextMatrix(SelectedRow, kLastReading, txtLastReading->text());
                Grid->setTextMatrix(SelectedRow, kTankNumber, txtTank->text());
            }
            // Rounded to a whole number, a half going to the even one: 12.5 is handed back as 12.
            // Check_InitialReading has already refused a consumption too large for the type, so
            // the fallback of 0 is not expected here.
            ConsumedPSI = charges::consumedPsi(lblConsumed->text().trimmed()).value_or(0);
            done(QDialog::Accepted);
        } else {
            // Exit withdraws the PSI charge from the row: the flag in column 11 becomes "0" and
            // columns 12 to 14, the readings and the tank number, are emptied.
            if (Grid != nullptr) {
                Grid->setTextMatrix(SelectedRow, kPsiFlag, QStringLiteral("0"));
                for (int col = kInitialReading; col <= kTankNumber; ++col)
                    Grid->setTextMatrix(SelectedRow, col, QString());
            }
            ConsumedPSI = 0;
            done(QDialog::Rejected);
        }
        ui::Unload(this);
    });
}

// Unlike the Exit button, this touches neither the grid nor ConsumedPSI, so the opener finds both
// as they were before the showing.
void frmPSIReading::imgLegend_Click() {
    done(QDialog::Rejected);
    ui::Unload(this);
}

void frmPSIReading::reject() {
    imgLegend_Click();
}

void frmPSIReading::highlightButton(int index) {
    ui::lightPicture(imgOption, index);
}

void frmPSIReading::mouseMoveEvent(QMouseEvent* event) {
    // The pointer is over the form itself and no longer over a caption, so no button stays lit.
    highlightButton(-1);
    ui::DialogForm::mouseMoveEvent(event);
}

// Returning true swallows the event before the box sees it. Enter is taken first, then printable
// characters that readingKeyAllowed refuses: "A" is dropped, "5" goes on. Keys without text, such
// as the arrows, and control codes below 32, such as backspace, pass to the base class.
bool frmPSIReading::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && watched == imgLegend) {
        imgLegend_Click();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (ui::isEnterKey(key->key())) {
            if (watched == txtTank) txtTank_Enter();
            if (watched == txtInitialReading) txtInitialReading_Enter();
            if (watched == txtLastReading) txtLastReading_Enter();
            if (watched == txtTank || watched == txtInitialReading || watched == txtLastReading) return true;
        }
        const QString text = key->text();
        if (qobject_cast<QLineEdit*>(watched) != nullptr && text.size() == 1 && text.at(0).unicode() >= 32 &&
            !readingKeyAllowed(text.at(0).unicode()))
            return true;
    }
    return ui::DialogForm::eventFilter(watched, event);
}
