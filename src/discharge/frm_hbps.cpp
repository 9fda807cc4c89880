/*
 * Shows the discharge notice of the chart's admission, lets the nurse fill it in, and writes it as
 * preliminary or final, or revokes it. Form_Load runs loadWindow, which points the shared patient
 * object at the chart's admission before anything is read from it. Check_Notice then fills the
 * window from a stored notice; without one, loadWindow sets defaults from the server's clock and
 * the patient's history. Check_Notice leaves NoticeFound, NoticeStatus and NoticeOrderDate behind,
 * and the order check in send and the closing timer work from them. A send gathers the controls
 * into one NoticeValues and writes it in a transaction.
 */
#include "frm_hbps.h"

#include "box_events.h"
#include "chart_boxes.h"
#include "hbps_queries.h"
#include "hbps_rules.h"

#include "chart/frm_final.h"
#include "platform/db/atomically.h"
#include "platform/db/column_widths.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/inhouse/pelmar_classes.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"
#include "shared/text_utilities.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace discharge;

namespace {

// These two patterns are for ui::Format. The pickers below take Qt's own patterns, where a
// lower-case mm would mean minutes, so the two kinds cannot be exchanged.
const QString kTimeText = QStringLiteral("hh:mm:ss AM/PM");
const QString kDateText = QStringLiteral("mm/dd/yyyy");
// Stands for an open end: setRange falls back on it, and limitBill passes it on purpose.
const QDate kNoLatestDate(9999, 12, 31);

QDateEdit* datePicker(QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

QTimeEdit* timePicker(QWidget* parent) {
    auto* picker = new QTimeEdit(parent);
    picker->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    return picker;
}

QPlainTextEdit* notesBox(QWidget* parent, int heightTwips) {
    auto* box = new QPlainTextEdit(parent);
    // Tab moves to the next control instead of typing a tab character into the notes.
    box->setTabChangesFocus(true);
    box->setMinimumHeight(ui::twipsToPixels(heightTwips));
    return box;
}

// Code sets the pickers without raising their Change handlers, as only the
// nurse's changes do.
void setRange(QDateEdit* picker, const QDate& earliest, const QDate& latest) {
    const QSignalBlocker quiet(picker);
    // A latest day that is invalid or before the earliest one is dropped: from the 10th to the 9th
    // becomes the 10th with an open end. The picker also moves a date outside the new range to its
    // nearest end, and the blocked signals keep that from counting as a change by the nurse.
    picker->setDateRange(earliest, latest.isValid() && latest >= earliest ? latest : kNoLatestDate);
}

void setDate(QDateEdit* picker, const QDate& day) {
    const QSignalBlocker quiet(picker);
    picker->setDate(day);
}

// A column left null shows as empty text.
QString text(const db::Recordset& rs, const char* column) {
    return ui::Nz(rs[QLatin1String(column)]);
}

}  // namespace

frmHBPS::frmHBPS(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmHBPS"));
    setWindowTitle(QStringLiteral("Discharge Order"));
    // These hints leave the title bar without a close button, and reject is empty, so Escape does
    // not close the window either.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Has to come before the lines below, which work on the controls it creates.
    layOut();
    ui::dropApostropheKeys(this);
    // Billing reads the notice in capitals, whatever the station's settings say.
    for (QPlainTextEdit* box : {txtMedDiagnosis, txtMedicalFees, txtOperation, txtRemarks})
        ui::upperCaseKeys(box);
    // The limits are the widths of the notice's columns, so a text that is too long is held back
    // in its box instead of failing when the notice is written.
    ui::limitLength(txtOperation, db::width::kNoticeProcedures);
    ui::limitLength(txtMedDiagnosis, db::width::kNoticeFinalDiagnosis);
    ui::limitLength(txtMedicalFees, db::width::kNoticeMedicalFees);
    ui::limitLength(txtRemarks, db::width::kNoticeRemarks);
    ui::freeTextBoxes(this);
}

void frmHBPS::layOut() {
    auto* discharge = new QGroupBox(QStringLiteral("Discharge Information"), this);
    dtpOrder = datePicker(discharge);
    dtpOrderTime = timePicker(discharge);
    dtpBill = datePicker(discharge);
    auto* dischargeGrid = new QGridLayout(discharge);
    dischargeGrid->addWidget(new QLabel(QStringLiteral("Ordered Date"), discharge), 0, 0);
    dischargeGrid->addWidget(dtpOrder, 0, 1);
    dischargeGrid->addWidget(new QLabel(QStringLiteral("Ordered Time "), discharge), 1, 0);
    dischargeGrid->addWidget(dtpOrderTime, 1, 1);
    dischargeGrid->addWidget(new QLabel(QStringLiteral("Bill Up To"), discharge), 2, 0);
    dischargeGrid->addWidget(dtpBill, 2, 1);

    auto* operation = new QGroupBox(QStringLiteral("Operation Information"), this);
    dtpOperation = datePicker(operation);
    dtpOperTime = timePicker(operation);
    txtOperation = notesBox(operation, 900);
    auto* operationGrid = new QGridLayout(operation);
    operationGrid->addWidget(new QLabel(QStringLiteral("Operation Date"), operation), 0, 0);
    operationGrid->addWidget(dtpOperation, 0, 1);
    operationGrid->addWidget(new QLabel(QStringLiteral("Operation Time"), operation), 1, 0);
    operationGrid->addWidget(dtpOperTime, 1, 1);
    operationGrid->addWidget(new QLabel(QStringLiteral("Operation Procedure "), operation), 2, 0,
                             Qt::AlignTop);
    operationGrid->addWidget(txtOperation, 2, 1);

    auto* withOperation = new QHBoxLayout;
    withOperation->addWidget(new QLabel(QStringLiteral("With Operation ?"), this));
    for (const QString& caption : {QStringLiteral("Yes"), QStringLiteral("No")}) {
        auto* option = new QRadioButton(caption, this);
        withOperation->addWidget(option);
        // Taken before the button is appended, so Yes gets 0 and No gets 1. The lambda keeps its
        // own copy of the number.
        const int index = int(optWithOperation.size());
        connect(option, &QRadioButton::clicked, this, [this, index] { optWithOperation_Click(index); });
        optWithOperation << option;
    }
    withOperation->addStretch();
    // setChecked does not raise clicked, so optWithOperation_Click does not run here. loadWindow
    // disables the operation controls itself.
    optWithOperation[1]->setChecked(true);

    auto* diagnosis = new QGroupBox(QStringLiteral("Medical Diagnosis"), this);
    txtMedDiagnosis = notesBox(diagnosis, 900);
    (new QVBoxLayout(diagnosis))->addWidget(txtMedDiagnosis);
    auto* fees = new QGroupBox(QStringLiteral("Medical Fees"), this);
    lblMed = new QLabel(QStringLiteral("Doctor' Name                                   Amount"), fees);
    txtMedicalFees = notesBox(fees, 900);
    auto* feesLayout = new QVBoxLayout(fees);
    feesLayout->addWidget(lblMed);
    feesLayout->addWidget(txtMedicalFees);
    auto* remarks = new QGroupBox(QStringLiteral("Remarks"), this);
    txtRemarks = notesBox(remarks, 900);
    (new QVBoxLayout(remarks))->addWidget(txtRemarks);

    auto* buttons = new QHBoxLayout;
    // The position in this list is the index Command1_Click receives. The row below places Revoke
    // before Cancel, but the indexes stay 0, 1 and 2.
    Command1 = ButtonArray(
        this,
        {QStringLiteral("Save As Preliminary Data"),
         QStringLiteral("Save && Send Final Discharge Notice to Billing"), QStringLiteral("Cancel")},
        [this](int index) { Command1_Click(index); });
    cmdRevoke = new QPushButton(QStringLiteral("Revoke Discharge Order"), this);
    // Keeps Enter from pressing Revoke as the dialog's default button.
    cmdRevoke->setAutoDefault(false);
    connect(cmdRevoke, &QPushButton::clicked, this, &frmHBPS::cmdRevoke_Click);
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    buttons->addWidget(cmdRevoke);
    buttons->addWidget(Command1[2]);
    // Check_Notice later changes only whether this button is enabled, not whether it is visible.
    Command1[0]->setVisible(false);
    Command1[0]->setEnabled(false);
    // For an admission without a notice Check_Notice returns before it touches the buttons, so the
    // states set here hold: final can be sent, and there is nothing to revoke.
    cmdRevoke->setEnabled(false);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 6; ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // Even panels are captions and keep their own width; odd panels hold the values and share
        // the rest. Panel 1 is the user, 3 the billing date and 5 the notice date.
        StatusBar1->addWidget(panel, i % 2 == 0 ? 0 : 1);
        panels << panel;
    }
    panels[0]->setText(QStringLiteral("USERID"));
    panels[2]->setText(QStringLiteral("BILLING DATE"));
    panels[4]->setText(QStringLiteral("NOTICE DATE"));

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmHBPS::Timer1_Timer);

    // Both signals lead to the same limit: dateChanged as the date moves, editingFinished when the
    // nurse leaves the picker.
    connect(dtpOrder, &QDateEdit::dateChanged, this, &frmHBPS::dtpOrder_Change);
    connect(dtpOrder, &QDateEdit::editingFinished, this, &frmHBPS::dtpOrder_Validate);
    connect(dtpBill, &QDateEdit::dateChanged, this, &frmHBPS::dtpBill_Change);
    connect(dtpBill, &QDateEdit::editingFinished, this, &frmHBPS::dtpBill_Validate);
    connect(dtpOperation, &QDateEdit::dateChanged, this, &frmHBPS::dtpOperation_Change);
    connect(dtpOperation, &QDateEdit::editingFinished, this, &frmHBPS::dtpOperation_Validate);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(discharge);
    left->addLayout(withOperation);
    left->addWidget(operation);
    auto* right = new QVBoxLayout;
    right->addWidget(diagnosis);
    right->addWidget(fees);
    right->addWidget(remarks);
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(StatusBar1);
    resize(ui::twipsToPixels(11000), ui::twipsToPixels(7200));
}

// ---- opening ----------------------------------------------------------------

void frmHBPS::Form_Load() {
    Trapped([this] { loadWindow(); });
}

void frmHBPS::loadWindow() {
    // This also runs again after a preliminary save, so the dates of the earlier reading are
    // cleared first.
    panels[3]->clear();
    panels[5]->clear();
    setOperationControls(false);
    // The patient list may have pointed the shared object at someone else
    // since the chart opened: the order is the chart's admission's.
    PointPatientObjectAtChart();
    if (Check_Notice()) {
        QDateTime billing;
        if (isInPatient()) {
            // Refreshed before it is read, so that a billing date set since the chart was opened
            // is shown.
            PatientSearch->Admission.Refresh();
            billing = PatientSearch->Admission.BillingDate;
        } else {
            PatientSearch->PatientClass.clsOutPatient.Refresh();
            billing = PatientSearch->PatientClass.clsOutPatient.BillingDate;
        }
        panels[3]->setText(billing.isValid() ? NoticeDateTime(billing) : QString());
    } else {
        optWithOperation[1]->setChecked(true);
        setOperationControls(false);
        // today() only reads ServerDate, so the server has to be asked before the day is taken.
        Get_ServerDate();
        const QDate day = today();
        // These ranges hold until the nurse changes a date or clicks an operation option; the
        // limit methods then put ranges that start at the admission day in their place. Ranges go
        // in before dates, because a picker holds a date to the range in force.
        setRange(dtpOrder, day, kNoLatestDate);
        setRange(dtpBill, day, kNoLatestDate);
        setRange(dtpOperation, day, day);
        setDate(dtpOrder, day);
        setDate(dtpBill, day);
        setDate(dtpOperation, day);
        dtpOrderTime->setTime(ServerDate.time());
        dtpOperTime->setTime(ServerDate.time());
        // Only an in-patient's diagnosis and procedures are carried over from the history; an
        // out-patient's boxes start empty.
        if (isInPatient()) {
            txtMedDiagnosis->setPlainText(PatientSearch->Admission.History.FinalDiagnosis);
            txtOperation->setPlainText(PatientSearch->Admission.History.Procedures);
        } else {
            txtMedDiagnosis->clear();
            txtOperation->clear();
        }
    }
    panels[1]->setText(CurrentUser->EmployeeCode);
    // After a reload this restarts the running timer. If the status just read is "Y", the first
    // tick closes the window a second later.
    Timer1->start(1000);
}

bool frmHBPS::Check_Notice() {
    const db::Recordset rs =
        CurrentUser->sqlConnection().execute(NoticeStatusSql(ChartText(&frmFinal::txtId)));
    if (rs.eof()) {
        NoticeFound = false;
        NoticeStatus.clear();
        return false;
    }
    db::Value status = rs[QStringLiteral("RecordStatus")];
    const QString stored = NullToSpace(status);
    // One stored status decides the buttons here, whether the notice date is shown below, and
    // whether Timer1_Timer closes the window.
    const NoticeButtons buttons = ButtonsForNotice(ui::Trim(stored));
    Command1[0]->setEnabled(buttons.preliminary);
    Command1[1]->setEnabled(buttons.final);
    cmdRevoke->setEnabled(buttons.revoke);
    // The limits come before the stored dates. Set under the ranges of an earlier reading, a
    // stored date could be moved to the end of a range.
    limitOrder();
    limitBill();
    limitOperation();
    // A notice Billing keeps without a date leaves its picker as it stands.
    const db::Value billUpTo = rs[QStringLiteral("BillUpTo")];
    if (!billUpTo.isNull()) setDate(dtpBill, billUpTo.toDateTime().date());
    const db::Value operation = rs[QStringLiteral("OperationDate")];
    // The notice has no separate mark read here for an operation: a null date means No, and a
    // stored date means Yes.
    if (operation.isNull()) {
        optWithOperation[1]->setChecked(true);
        setOperationControls(false);
    } else {
        setOperationControls(true);
        optWithOperation[0]->setChecked(true);
        setDate(dtpOperation, operation.toDateTime().date());
        dtpOperTime->setTime(operation.toDateTime().time());
        txtOperation->setPlainText(text(rs, "Procedures"));
    }
    const db::Value ordered = rs[QStringLiteral("OrderedDate")];
    // Without a stored order date the pickers' present values stand in, so send still has a moment
    // to compare a new order with.
    NoticeOrderDate =
        ordered.isNull() ? QDateTime(dtpOrder->date(), dtpOrderTime->time()) : ordered.toDateTime();
    setDate(dtpOrder, NoticeOrderDate.date());
    dtpOrderTime->setTime(NoticeOrderDate.time());
    txtMedicalFees->setPlainText(text(rs, "MedicalFees"));
    txtRemarks->setPlainText(text(rs, "Remarks"));
    txtMedDiagnosis->setPlainText(text(rs, "FinalDiagnosis"));
    const db::Value noticeDate = rs[QStringLiteral("Noticedate")];
    panels[5]->setText(ShowsNoticeDate(ui::Trim(stored)) && !noticeDate.isNull()
                           ? NoticeDateTime(noticeDate.toDateTime())
                           : QString());
    // These two are set after the columns have been read, so an error on the way leaves their
    // earlier values.
    NoticeStatus = stored;
    NoticeFound = true;
    return true;
}

// The patient list's "In Patient" option is always chosen: every admission
// it hands over is an in-patient's.
bool frmHBPS::isInPatient() const {
    // Only "O" makes an out-patient; a blank or other type is read as an in-patient.
    return SelectedPatient.PatientType.trimmed() != QLatin1String("O");
}

QDate frmHBPS::admissionDate() const {
    // Only the day is kept, so the whole day of admission can be picked, whatever the hour of
    // arrival.
    return (isInPatient() ? PatientSearch->Admission.AdmissionDate
                          : PatientSearch->PatientClass.clsOutPatient.AdmissionDate)
        .date();
}

QDate frmHBPS::today() const {
    return ServerDate.date();
}

void frmHBPS::setOperationControls(bool enabled) {
    // The list needs its type spelled out, because the three pointers are of different classes.
    // Disabling a control leaves its contents in place.
    for (QWidget* control : std::initializer_list<QWidget*>{dtpOperation, dtpOperTime, txtOperation})
        control->setEnabled(enabled);
}

// ---- date limits ------------------------------------------------------------

void frmHBPS::limitOrder() {
    // An order lies between the admission day and today. limitOperation sets the same bounds,
    // while a bill may run on into the future.
    setRange(dtpOrder, admissionDate(), today());
}

void frmHBPS::limitBill() {
    setRange(dtpBill, admissionDate(), kNoLatestDate);
}

void frmHBPS::limitOperation() {
    setRange(dtpOperation, admissionDate(), today());
}

void frmHBPS::dtpOrder_Change() {
    // Putting the range back can move the date once more, but setRange blocks the signals, so this
    // handler does not call itself. The bill and operation pickers work the same way.
    dtpOrder_Validate();
}

void frmHBPS::dtpOrder_Validate() {
    Trapped([this] { limitOrder(); });
}

void frmHBPS::dtpBill_Change() {
    dtpBill_Validate();
}

void frmHBPS::dtpBill_Validate() {
    Trapped([this] { limitBill(); });
}

void frmHBPS::dtpOperation_Change() {
    dtpOperation_Validate();
}

void frmHBPS::dtpOperation_Validate() {
    Trapped([this] { limitOperation(); });
}

void frmHBPS::optWithOperation_Click(int index) {
    Trapped([this, index] {
        // Checks the button itself, so that a call from code has the same effect as a click. The
        // two buttons share a parent, so checking one clears the other.
        optWithOperation[index]->setChecked(true);
        limitOperation();
        setOperationControls(index == 0);
    });
}

// ---- sending ----------------------------------------------------------------

QString frmHBPS::orderedText() const {
    // The fixed day only carries the time into ui::Format, and kTimeText prints nothing of it. An
    // order at five past two in the afternoon ends in "02:05:00 PM".
    return ui::Format(dtpOrder->date(), kDateText) + QLatin1Char(' ') +
           ui::Format(QDateTime(QDate(2000, 1, 1), dtpOrderTime->time()), kTimeText);
}

QString frmHBPS::operationText() const {
    return ui::Format(dtpOperation->date(), kDateText) + QLatin1Char(' ') +
           ui::Format(QDateTime(QDate(2000, 1, 1), dtpOperTime->time()), kTimeText);
}

void frmHBPS::Command1_Click(int index) {
    switch (index) {
        case 0:
            send(QStringLiteral("S"));
            break;
        case 1:
            send(QStringLiteral("F"));
            break;
        default:
            ui::Unload(this);
            break;
    }
}

void frmHBPS::send(const QString& status) {
    if (RefuseUnreadChartHeader(ChartText(&frmFinal::txtId))) return;
    // Unread, the claim form and the open tank would not be checked.
    if (!Trapped([] { Require_GatingSettings(); })) return;
    // Only a final notice goes through the claim form, order date and tank checks; a preliminary
    // one is written as it stands. Each refusal returns before the write and leaves the window
    // open with its entries.
    const bool final = status == QLatin1String("F");
    db::Connection& connection = CurrentUser->sqlConnection();
    try {
        // Read once for the whole send, so the order check and the notice's own time stamp use the
        // same moment.
        Get_ServerDate();
        const QString ordered = orderedText();
        const QString operation = operationText();
        if (final) {
            const clsParameters& parameters = clsParameters::instance();
            if (parameters.DcrOrderValidateCF4() && parameters.ShowCF4()) {
                // The claim form the order is checked against is the admission's.
                std::unique_ptr<inhouse::clsCF4> ownForm;
                inhouse::clsCF4* form = CF4Class;
                if (form == nullptr) {
                    ownForm = CurrentUser->PELMARClasses().clsCF4();
                    form = ownForm.get();
                }
                // The form may be a shared one, so it is pointed at the chart's admission and the
                // present user before it is asked.
                form->IdNum = ChartText(&frmFinal::txtId);
                form->EmployeeCode = CurrentUser->EmployeeCode;
                if (!form->ValidateRequirements()) return;
            }
            const QDateTime orderedAt = JoinDateAndTime(dtpOrder->date(), dtpOrderTime->time());
            switch (CheckOrderDate(NoticeFound, orderedAt, NoticeOrderDate, ServerDate)) {
                case OrderDateCheck::EarlierThanKeptOrder:
                    ui::MsgBox(EarlierOrderMessage(NoticeOrderDate, ordered), ui::vbCritical,
                               QStringLiteral("Message"));
                    // Takes the pickers back to the kept order and narrows the range to its one
                    // day, which holds until limitOrder next runs.
                    setRange(dtpOrder, NoticeOrderDate.date(), NoticeOrderDate.date());
                    setDate(dtpOrder, NoticeOrderDate.date());
                    dtpOrderTime->setTime(NoticeOrderDate.time());
                    return;
                case OrderDateCheck::NotAfterServerTime:
                    ui::MsgBox(OrderNotAfterServerMessage(ServerDate), ui::vbInformation,
                               QStringLiteral("Message"));
                    return;
                case OrderDateCheck::Accepted:
                    break;
            }
            if (parameters.AllowOpenCloseTank()) {
                const db::Recordset tank = connection.execute(OpenTankSql(ChartText(&frmFinal::txtId)));
                // Only a status of "1" stops the notice; no row, a null or another value lets it
                // through.
                if (!tank.eof() && ui::Trim(ui::Nz(tank[QStringLiteral("Status")])) == QLatin1String("1")) {
                    ui::MsgBox(
                        QStringLiteral("You can't send Notice right now, please turn- off the tank first."),
                        ui::vbCritical, QStringLiteral("Notification"));
                    return;
                }
            }
        }
        NoticeValues notice;
        notice.idNum = ChartText(&frmFinal::txtId);
        notice.employeeCode = CurrentUser->EmployeeCode;
        notice.serverDateTime = NoticeDateTime(ServerDate);
        notice.ordered = ordered;
        // Only the day is picked, so the bill's limit is sent as midnight at the start of that
        // day.
        notice.billUpTo = NoticeDateTime(QDateTime(dtpBill->date(), QTime(0, 0)));
        notice.operation = operation;
        notice.medicalDiagnosis = txtMedDiagnosis->toPlainText();
        // The disabled box may still hold text from an earlier Yes, so the radio button decides:
        // under No the procedure goes out empty.
        notice.procedure = optWithOperation[0]->isChecked() ? txtOperation->toPlainText() : QString();
        notice.medicalFees = txtMedicalFees->toPlainText();
        notice.remarks = txtRemarks->toPlainText();
        notice.status = status;
        notice.patientName = ui::Trim(ChartText(&frmFinal::txtPatient));
        notice.patientType = SelectedPatient.PatientType;
        db::atomically(connection, [&] { connection.execute(SendNoticeSql(notice)); });
    } catch (const std::exception& error) {
        ui::MsgBox(QStringLiteral("Error While Saving Discharged Notice  ") + ErrorDescription(error));
        return;
    }
    // A preliminary save keeps the window and reads the notice again, so the buttons and
    // NoticeOrderDate match what was stored. This stands outside the try block, and AfterSave has
    // its own message, so a failed reading is not reported as a failed save.
    if (final)
        ui::Unload(this);
    else
        AfterSave(QStringLiteral("The discharge notice was saved but the notice could not be read again"),
                  [this] { loadWindow(); });
}

void frmHBPS::cmdRevoke_Click() {
    Trapped([this] {
        if (ui::MsgBox(QStringLiteral("Are you sure you want to Revoke the Discharge Order?"),
                       ui::vbQuestion + ui::vbYesNo, QStringLiteral("Message")) != ui::vbYes)
            return;
        // An error here leaves the lambda before the success message and the closing, so the
        // window stays open. Answering No also leaves it open.
        db::executeAtomically(CurrentUser->sqlConnection(), RevokeOrderSql(ChartText(&frmFinal::txtId)));
        ui::MsgBox(QStringLiteral("Discharge Order Successfully Revoked."), ui::vbExclamation);
        ui::Unload(this);
    });
}

void frmHBPS::Timer1_Timer() {
    // Looks only at the status Check_Notice last read and does not ask the database, so a tick
    // costs next to nothing.
    if (NoticeStatus != QLatin1String("Y")) return;
    // Stopped before the message, because timers go on firing while a modal box is open and each
    // tick would bring up another one.
    Timer1->stop();
    ui::MsgBox(QStringLiteral("The Patient`s Processing Sheet Has Been Forwarded To Billing..."));
    ui::Unload(this);
}
