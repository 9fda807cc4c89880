/*
 * Runs the vital signs page of a chart: it builds the entry boxes and the list of earlier
 * readings, checks what is typed, saves a reading and prints the list. Keys in five of the boxes
 * pass through eventFilter, which turns them into VB-style character codes for readingKeyPress to
 * accept, swallow or, on Enter, check and move on. Saving checks the boxes again, writes in one
 * transaction, clears them and reads the list anew through Get_VitalSigns. The widgets exist only
 * after the page is built, so the entry points that use them call ensureBuilt() first.
 */
#include "vital_signs_page.h"

#include "page_widgets.h"
#include "platform/db/column_widths.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/nursing_activity.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_error.h"
#include "shared/globals.h"
#include "vital_signs_queries.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace chart {

using vital_signs::Reading;

namespace {

const QString kReadingsFormat = QStringLiteral(
    "  |<Date / Time         |<Blood Pressure        |<Temperature |<R.R |<P.R  "
    "|<O.S. |<Encoder |< |< |< |< |<ScheduleTime");
// Twips each column adds to the first column's width; 8 to 11 stay out of sight.
constexpr int kAddedWidths[] = {0, 1900, 1200, 1050, 1250, 950, 450, 1700, 0, 0, 0, 0, 1900};
// Must agree with the 13 columns of kReadingsFormat and the 13 entries of kAddedWidths.
// Get_VitalSigns also fills columns 1 to 12 from fields 0 to 11, so the query has to return at
// least 12 fields.
constexpr int kReadingColumns = 13;

QLineEdit* readingBox(QWidget* parent, const QString& name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    QFont large = box->font();
    large.setPointSizeF(15.75);
    box->setFont(large);
    // A maxLength of 0 sets no limit here; the oxygen saturation uses it and gets its limit
    // separately. Above 3 characters the box is made wider, which only the temperature needs for
    // entries such as "36.5".
    if (maxLength > 0) box->setMaxLength(maxLength);
    box->setFixedWidth(ui::twipsToPixels(maxLength > 3 ? 900 : 750));
    return box;
}

// A paste or a drop into a reading box passes the keys' rule, or nothing of it goes in.
class ReadingValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return vital_signs::readingTextPasses(input) ? Acceptable : Invalid;
    }
};

QPushButton* button(const QString& text, QWidget* parent, const QString& name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumWidth(ui::twipsToPixels(1500));
    return b;
}

}  // namespace

void VitalSignsPage::build() {
    auto* v = new QVBoxLayout(this);
    v->addWidget(buildEntry());
    auto* readings = framed(QStringLiteral("Vital Signs"), this);
    mshflexProcessed3 = grid(readings, QStringLiteral("mshflexProcessed3"));
    (new QVBoxLayout(readings))->addWidget(mshflexProcessed3);
    // The callback is tested at each double click, so the page's owner may set it after the page
    // is built or leave it unset.
    connect(mshflexProcessed3, &ui::FlexGrid::DblClick, this, [this] {
        if (onReadingsDblClick) onReadingsDblClick();
    });
    v->addWidget(readings, 1);
    layOutReadings();
    ui::freeTextBoxes(this);
}

QWidget* VitalSignsPage::buildEntry() {
    auto* row = new QWidget(this);
    auto* entry = framed(QStringLiteral("Vital Signs Data Entry:"), row);
    txtBloodPressure = {readingBox(entry, QStringLiteral("txtBloodPressure0"), 3),
                        readingBox(entry, QStringLiteral("txtBloodPressure1"), 3)};
    txtTemperature = readingBox(entry, QStringLiteral("txtTemperature"), 4);
    txtRespiratoryrate = readingBox(entry, QStringLiteral("txtRespiratoryrate"), 3);
    txtPulserate = readingBox(entry, QStringLiteral("txtPulserate"), 3);
    txtO2Sat = readingBox(entry, QStringLiteral("txtO2Sat"), 0);
    // The limit comes from the database column's width. This box has neither the key filter nor
    // the validator, so its length is the only rule set on it here.
    ui::limitLength(txtO2Sat, db::width::kOxygenSaturation);

    auto* g = new QGridLayout(entry);
    const auto unit = [entry](const QString& text) { return new QLabel(text, entry); };
    const auto pressure = new QHBoxLayout;
    pressure->addWidget(txtBloodPressure[0]);
    pressure->addWidget(unit(QStringLiteral("/")));
    pressure->addWidget(txtBloodPressure[1]);
    // Each field gives its caption, an optional layout, the box its caption's shortcut leads to
    // and its unit. Only the blood pressure has a layout, since it needs two boxes with a slash
    // between them; there the box serves only as the caption's buddy.
    const std::initializer_list<std::tuple<QString, QLayout*, QWidget*, QString>> fields{
        {QStringLiteral("Blood Pressure"), pressure, txtBloodPressure[0], QString()},
        {QStringLiteral("Temperature"), nullptr, txtTemperature, QStringLiteral("ºC")},
        {QStringLiteral("Respiratory Rate"), nullptr, txtRespiratoryrate, QStringLiteral("/ min.")},
        {QStringLiteral("Pulse Rate"), nullptr, txtPulserate, QStringLiteral("/ min.")},
        {QStringLiteral("Oxygen Saturation"), nullptr, txtO2Sat, QString()}};
    int col = 0;
    for (const auto& [text, layout, box, unitText] : fields) {
        auto* label = new QLabel(text, entry);
        label->setBuddy(box);
        g->addWidget(label, 0, col, 1, 2);
        if (layout != nullptr)
            g->addLayout(layout, 1, col, 1, 2);
        else
            g->addWidget(box, 1, col);
        if (!unitText.isEmpty()) g->addWidget(unit(unitText), 1, col + 1);
        // Each field takes two grid columns, one for the box and one for the unit. Five fields end
        // at column 10, which then takes the spare width and keeps the boxes together on the left.
        col += 2;
    }
    g->setColumnStretch(col, 1);

    auto* profile = framed(QStringLiteral("Change Monitoring Profile"), row);
    cmbProfile = new QComboBox(profile);
    cmbProfile->setObjectName(QStringLiteral("cmbProfile"));
    cmbProfile->addItems(vital_signs::monitoringFrequencies());
    // No profile is chosen at first, so the combo box's text is empty until the nurse picks one.
    // saveReading relies on this to tell a new choice from none.
    cmbProfile->setCurrentIndex(-1);
    auto* p = new QVBoxLayout(profile);
    auto* profileCaption = new QLabel(QStringLiteral("Monitoring Profile"), profile);
    profileCaption->setBuddy(cmbProfile);
    p->addWidget(profileCaption);
    p->addWidget(cmbProfile);
    p->addStretch();

    cmdSaveVitalSign = button(QStringLiteral("S&ave"), row, QStringLiteral("cmdSaveVitalSign"));
    cmdVitalExit = button(QStringLiteral("&Refresh"), row, QStringLiteral("cmdVitalExit"));
    cmdPrintVitalSigns =
        button(QStringLiteral("Print V&ital Signs"), row, QStringLiteral("cmdPrintVitalSigns"));
    // Stays off until Get_VitalSigns has found at least one reading to print.
    cmdPrintVitalSigns->setEnabled(false);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdSaveVitalSign, cmdVitalExit, cmdPrintVitalSigns}) buttons->addWidget(b);
    buttons->addStretch();

    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(entry, 1);
    h->addWidget(profile);
    h->addLayout(buttons);

    // Enter walks the readings in this order and ends on Save; the oxygen
    // saturation lies outside that walk.
    QWidget::setTabOrder(txtBloodPressure[0], txtBloodPressure[1]);
    QWidget::setTabOrder(txtBloodPressure[1], txtTemperature);
    QWidget::setTabOrder(txtTemperature, txtRespiratoryrate);
    QWidget::setTabOrder(txtRespiratoryrate, txtPulserate);
    QWidget::setTabOrder(txtPulserate, cmdSaveVitalSign);
    // Two guards for the same five boxes: the event filter sees single keys, and the validator
    // sees text that arrives another way. The validator is owned by its box and goes with it.
    for (QLineEdit* box : filteredBoxes()) {
        box->installEventFilter(this);
        box->setValidator(new ReadingValidator(box));
    }

    QObject::connect(cmdSaveVitalSign, &QPushButton::clicked, this, [this] { cmdSaveVitalSign_Click(); });
    QObject::connect(cmdVitalExit, &QPushButton::clicked, this, [this] { cmdVitalExit_Click(); });
    QObject::connect(cmdPrintVitalSigns, &QPushButton::clicked, this, [this] { cmdPrintVitalSigns_Click(); });
    return row;
}

void VitalSignsPage::layOutReadings() {
    layOut(mshflexProcessed3, kReadingsFormat);
    // Read after layOut, which applies the format that column 0 gets its width from. If that width
    // were 200 twips, the Date / Time column would become 200 + 1900 = 2100.
    const int first = mshflexProcessed3->ColWidth(0);
    for (int col = 1; col < kReadingColumns; ++col)
        mshflexProcessed3->setColWidth(col, first + kAddedWidths[col]);
}

// Clears the entry boxes and the old list before asking for the new one, so a failed read leaves
// an empty list and a disabled Print button, not another reading's rows. Text typed but not saved
// is lost, except the oxygen saturation, which is not cleared here. Errors are thrown to the
// caller, which has to trap them.
void VitalSignsPage::Get_VitalSigns() {
    ensureBuilt();
    cmdPrintVitalSigns->setEnabled(false);
    for (QLineEdit* box :
         {txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtPulserate, txtRespiratoryrate})
        box->clear();
    txtBloodPressure[0]->setFocus();
    layOutReadings();
    // Released at shut-down or never made: the list cannot be asked for.
    if (NurseRequests == nullptr)
        throw ui::VbError(91, QStringLiteral("Object variable or With block variable not set"));
    db::Recordset readings = NurseRequests->GetRequests(CurrentUser->sqlConnection().ConnectionString(),
                                                        header_.txtId->text(), QStringLiteral("4"));
    if (readings.eof()) return;
    cmdPrintVitalSigns->setEnabled(true);
    // One row per reading, whatever its first cell holds.
    mshflexProcessed3->setRows(1 + readings.recordCount());
    for (int row = 1; !readings.eof(); readings.moveNext(), ++row)
        for (int col = 1; col < kReadingColumns; ++col)
            mshflexProcessed3->setTextMatrix(row, col, gridText(readings[col - 1]));
}

void VitalSignsPage::cmdVitalExit_Click() {
    TrappedRead([this] { Get_VitalSigns(); });
}

void VitalSignsPage::cmdSaveVitalSign_Click() {
    ensureBuilt();
    Trapped([this] { saveReading(); });
}

// Runs inside Trapped. Nothing is written until both checks pass, and each refusal leaves the
// boxes as typed.
void VitalSignsPage::saveReading() {
    const QString chosen = cmbProfile->currentText();
    const std::optional<QString> code = vital_signs::monitoringCode(chosen);
    // Only a choice that has a code replaces the kept frequency, and it does so even when the save
    // is refused below. A later save without such a choice sends the kept frequency together with
    // an empty code.
    if (code) keptFrequency_ = chosen;
    // Only the systolic pressure and the temperature are handed to this test; the other boxes do
    // not count towards completeness.
    if (!vital_signs::isCompleteReading(txtBloodPressure[0]->text(), txtTemperature->text())) {
        ui::MsgBox(QStringLiteral("Can't Save Incomplete Vital Signs"));
        return;
    }
    // What the boxes' keys would refuse is refused here too, however it got in.
    for (QLineEdit* box : filteredBoxes()) {
        if (vital_signs::readingTextPasses(box->text())) continue;
        ui::MsgBox(QStringLiteral("INVALID ENTRY."));
        box->setFocus();
        return;
    }
    // Fetched after the checks and just before the write, so the reading is stamped with the
    // server's time and not with the workstation's.
    Get_ServerDate();
    // The values go in by position, with the pulse before the respiratory rate, the reverse of
    // their order on the page. All are texts, so a swap would compile without complaint.
    const VitalSignsReading reading{
        vital_signs::bloodPressureText(txtBloodPressure[0]->text(), txtBloodPressure[1]->text()),
        txtTemperature->text(), txtPulserate->text(), txtRespiratoryrate->text(), txtO2Sat->text()};
    db::Connection& hospital = CurrentUser->sqlConnection();
    // If the write throws, the clearing below is skipped and the nurse's entries are still in the
    // boxes for another try.
    atomically(hospital, [&] {
        hospital.execute(VitalSignsQueries::saveReading(header_.txtId->text(), ServerDate, reading,
                                                        CurrentUser->EmployeeCode, keptFrequency_,
                                                        code.value_or(QString())));
    });
    for (QLineEdit* box : {txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtPulserate,
                           txtRespiratoryrate, txtO2Sat})
        box->clear();
    txtBloodPressure[0]->setFocus();
    // The reading is already stored here, so a failure to read the list again gets its own
    // message. Reported as a failed save, it could lead the nurse to enter the same reading twice.
    AfterSave(QStringLiteral("The vital signs were saved but the readings could not be read again"),
              [this] { Get_VitalSigns(); });
}

void VitalSignsPage::cmdPrintVitalSigns_Click() {
    ensureBuilt();
    Trapped([this] {
        ReportParams.clear();
        // The report receives these eight values by position; the Id box is passed twice, as the
        // first and the fourth.
        for (QLineEdit* box : {header_.txtId, header_.txtPatient, header_.txtDateAdmitted, header_.txtId,
                               header_.txtPno, header_.txtRoom, header_.txtSex, header_.txtAge})
            ReportParams.append(db::Value(box->text()));
        Load_Report(QCoreApplication::applicationDirPath() + QStringLiteral("/Reports/Vital Signs.rpt"),
                    ReportParams);
        Show_Report(false, QStringLiteral("Vital Signs"), false, false);
    });
}

// Listed in the order of the page, so saveReading puts the focus on the first box that fails. The
// oxygen saturation is left out, which exempts it from the filter, the validator and the check on
// saving.
std::array<QLineEdit*, 5> VitalSignsPage::filteredBoxes() const {
    return {txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtRespiratoryrate, txtPulserate};
}

QLineEdit* VitalSignsPage::boxOf(Reading reading) const {
    switch (reading) {
        case Reading::Systolic:
            return txtBloodPressure[0];
        case Reading::Diastolic:
            return txtBloodPressure[1];
        case Reading::Temperature:
            return txtTemperature;
        case Reading::RespiratoryRate:
            return txtRespiratoryrate;
        case Reading::PulseRate:
            return txtPulserate;
    }
    return nullptr;
}

// keyAscii works as in a VB KeyPress: set to 0, the key is swallowed. Other keys than Enter are
// only passed or refused; Enter (13) checks the whole reading and moves on. When a check sends the
// nurse back, the code stays 13 and the box still receives the Enter.
void VitalSignsPage::readingKeyPress(Reading reading, int& keyAscii) {
    if (keyAscii != 13) {
        if (!vital_signs::readingKeyPasses(keyAscii)) keyAscii = 0;
        return;
    }
    QLineEdit* box = boxOf(reading);
    const double value = vital_signs::readingValue(box->text());
    // The question appears only for an implausible value, and answering Yes keeps it. An unusual
    // but true reading can thus be entered.
    if (!vital_signs::isPlausible(reading, value) &&
        ui::MsgBox(QStringLiteral("Is this Entry Correct ?"), ui::vbYesNo + ui::vbQuestion,
                   QStringLiteral("Message")) == ui::vbNo) {
        // A diastolic pressure is checked against the systolic, so the nurse starts the pair again.
        boxOf(reading == Reading::Diastolic ? Reading::Systolic : reading)->setFocus();
        return;
    }
    // Unlike the question above, this check cannot be overruled: a diastolic value confirmed with
    // Yes must still agree with the systolic one.
    if (reading == Reading::Diastolic &&
        !vital_signs::pressuresAgree(vital_signs::readingValue(txtBloodPressure[0]->text()), value)) {
        ui::MsgBox(QStringLiteral("INVALID ENTRY."));
        txtBloodPressure[0]->setFocus();
        return;
    }
    keyAscii = 0;
    // Moving on is done with a Tab sent to the box, so Enter follows the tab order set in
    // buildEntry. The Tab passes through eventFilter too, but has no text and is let through
    // there, so it does not come back to this method.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(box, &tab);
    if (reading == Reading::PulseRate) cmdSaveVitalSign->setEnabled(true);
}

void VitalSignsPage::txtBloodPressure_KeyPress(int index, int& keyAscii) {
    readingKeyPress(index == 0 ? Reading::Systolic : Reading::Diastolic, keyAscii);
}
void VitalSignsPage::txtTemperature_KeyPress(int& keyAscii) {
    readingKeyPress(Reading::Temperature, keyAscii);
}
void VitalSignsPage::txtRespiratoryrate_KeyPress(int& keyAscii) {
    readingKeyPress(Reading::RespiratoryRate, keyAscii);
}
void VitalSignsPage::txtPulserate_KeyPress(int& keyAscii) {
    readingKeyPress(Reading::PulseRate, keyAscii);
}

// Returning true swallows the key, returning false lets the box handle it. Events other than key
// presses go to the base class.
bool VitalSignsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return ChartPage::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    int keyAscii = 0;
    if (ui::isEnterKey(key->key()))
        keyAscii = 13;
    else if (key->key() == Qt::Key_Backspace)
        keyAscii = 8;
    else if (!key->text().isEmpty() && key->text().at(0).isPrint() &&
             !(key->modifiers() & Qt::ControlModifier))
        keyAscii = key->text().at(0).unicode();
    else
        return false;  // movement, Tab and shortcuts are the box's own
    Trapped([&] {
        if (watched == txtBloodPressure[0])
            txtBloodPressure_KeyPress(0, keyAscii);
        else if (watched == txtBloodPressure[1])
            txtBloodPressure_KeyPress(1, keyAscii);
        else if (watched == txtTemperature)
            txtTemperature_KeyPress(keyAscii);
        else if (watched == txtRespiratoryrate)
            txtRespiratoryrate_KeyPress(keyAscii);
        else if (watched == txtPulserate)
            txtPulserate_KeyPress(keyAscii);
    });
    // An accepted "7" keeps its code 55, so the result is false and the box types it. A refused
    // character, or an Enter that has moved on, was set to 0 and stops here.
    return keyAscii == 0;
}

}  // namespace chart
