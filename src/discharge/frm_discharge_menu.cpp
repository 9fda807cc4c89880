/*
 * Builds the two-tab window for the chart's patient and carries out a discharge from its first
 * tab. Form_Load reads the server date, points PatientSearch at the chart and fills the boxes from
 * both, so it has to run before a date check or a save, which rely on the same two globals. It
 * leaves the room transfer tab open and the discharge tab disabled. The option handlers tie the
 * Died result to the Autopsied disposition. saveDischarge asks for the billing notice, a valid
 * date and no pending requests, then discharges the patient and releases a maintained room in one
 * transaction.
 */
#include "frm_discharge_menu.h"

#include "box_events.h"
#include "chart_boxes.h"
#include "discharge_menu_queries.h"
#include "discharge_menu_rules.h"
#include "maintained_room_queries.h"

#include "chart/frm_final.h"
#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/free_text.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace discharge;

namespace {

const QString kStamp = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

QLineEdit* lockedBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    return box;
}

// The list keeps the order of the captions, and an option's index is what the click handlers and
// OptionCode work with, so inserting a caption shifts the meaning of those after it. Index 3 is
// Died in one group and Autopsied in the other.
QVector<QRadioButton*> options(QGroupBox* frame, const QStringList& captions) {
    QVector<QRadioButton*> list;
    auto* layout = new QVBoxLayout(frame);
    for (const QString& caption : captions) {
        auto* option = new QRadioButton(caption, frame);
        // A group may stand with no option chosen, as when the window opens.
        option->setAutoExclusive(false);
        layout->addWidget(option);
        list << option;
    }
    return list;
}

int chosen(const QVector<QRadioButton*>& group) {
    for (int i = 0; i < group.size(); ++i)
        if (group[i]->isChecked()) return i;
    return -1;
}

// This does the work of the switched-off exclusiveness: one option on, the others off; an index of
// -1 would clear the group. setChecked emits toggled but not clicked, so choose can be called from
// the clicked handlers without setting them off again.
void choose(const QVector<QRadioButton*>& group, int index) {
    for (int i = 0; i < group.size(); ++i) group[i]->setChecked(i == index);
}

}  // namespace

frmDischargeMenu::frmDischargeMenu(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmDischargeMenu"));
    setWindowTitle(QStringLiteral("Discharges /Room Transfer"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SSTab1 = new QTabWidget(this);
    SSTab1->addTab(buildDischargeTab(), QStringLiteral("Discharge Patient"));
    SSTab1->addTab(buildTransferTab(), QStringLiteral("Room Transfer"));
    // Qt reports the tab now current, but SSTab1_Click takes the one left; with two tabs that is
    // the other one, so a move to 1 passes 0. The connection is made after both tabs are added
    // because the first addTab already emits currentChanged, before the transfer tab is built.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) {
        SSTab1_Click(SSTab1->currentIndex() == kDischargeTab ? kRoomTransferTab : kDischargeTab);
    });
    (new QVBoxLayout(this))->addWidget(SSTab1);
    resize(ui::twipsToPixels(7800), ui::twipsToPixels(5200));
    ui::dropApostropheKeys(this);
    ui::freeTextBoxes(this);
}

QWidget* frmDischargeMenu::buildDischargeTab() {
    auto* page = new QWidget(this);
    auto* information = new QGroupBox(QStringLiteral("Discharge Information"), page);
    txtADMDate = lockedBox(information);
    txtADMTime = lockedBox(information);
    for (int i = 0; i < 2; ++i) {
        auto* picker = new QDateTimeEdit(information);
        picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
        picker->setCalendarPopup(true);
        dtpDCR << picker;
    }
    dtpDCR[1]->setVisible(false);
    auto* grid = new QGridLayout(information);
    grid->addWidget(new QLabel(QStringLiteral("Admission Date"), information), 0, 0);
    grid->addWidget(txtADMDate, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Admission Time"), information), 1, 0);
    grid->addWidget(txtADMTime, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Discharge Date"), information), 2, 0);
    grid->addWidget(dtpDCR[0], 2, 1);
    grid->addWidget(dtpDCR[1], 3, 1);

    auto* result = new QGroupBox(QStringLiteral("Result"), page);
    optResults = options(
        result, {QStringLiteral("Recovered"), QStringLiteral("Improved"), QStringLiteral("Unimproved"),
                 QStringLiteral("Died"), QStringLiteral("Diagnosis Only")});
    auto* disposition = new QGroupBox(QStringLiteral("Disposition"), page);
    optDisposition = options(disposition, {QStringLiteral("Discharged"), QStringLiteral("Transferred"),
                                           QStringLiteral("Absconded"), QStringLiteral("Autopsied"),
                                           QStringLiteral("DAMA/HAMA"), QStringLiteral("HPR")});
    for (int i = 0; i < optResults.size(); ++i)
        connect(optResults[i], &QRadioButton::clicked, this, [this, i] { optResults_Click(i); });
    for (int i = 0; i < optDisposition.size(); ++i)
        connect(optDisposition[i], &QRadioButton::clicked, this, [this, i] { optDisposition_Click(i); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOptions = ButtonArray(page, {QStringLiteral("Save Discharge"), QStringLiteral("Cancel")},
                             [this](int index) { cmdOptions_Click(index); });
    for (QPushButton* button : cmdOptions) buttons->addWidget(button);
    auto* codes = new QHBoxLayout;
    codes->addWidget(result);
    codes->addWidget(disposition);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(information);
    layout->addLayout(codes);
    layout->addLayout(buttons);
    return page;
}

// Read from the chart at each call and not kept, so the checks and the discharge go by the ID the
// chart shows at that moment.
QString frmDischargeMenu::idNum() const {
    return ChartText(&frmFinal::txtId);
}

void frmDischargeMenu::Form_Load() {
    Trapped([this] {
        // These two calls come first: the lines below take the time and the picker's upper limit
        // from ServerDate, and the admission and station from PatientSearch.
        Get_ServerDate();
        PointPatientObjectAtChart();
        const QDateTime admitted = PatientSearch->Admission.AdmissionDate;
        dtpTimeTransfer->setTime(ServerDate.time());
        txtOldRoom->setText(ChartText(&frmFinal::txtRoom));
        txtOldStation->setText(PatientSearch->Admission.Room.Station.Description);
        txtADMDate->setText(ui::Format(admitted, QStringLiteral("MM/DD/YYYY")));
        txtADMTime->setText(ui::Format(admitted, QStringLiteral("hh:mm:ss AM/PM")));
        // The range is set before the value because Qt holds a picker's value within its range.
        // With no valid admission date both ends are ServerDate, which leaves that one moment to
        // choose.
        dtpDCR[0]->setDateTimeRange(admitted.isValid() ? admitted : ServerDate, ServerDate);
        dtpDCR[0]->setDateTime(ServerDate);
        // Patients leave through the discharge list, whatever the user's rights.
        SSTab1->setCurrentIndex(kRoomTransferTab);
        SSTab1->setTabEnabled(kRoomTransferTab, true);
        SSTab1->setTabEnabled(kDischargeTab, false);
        // Asked for here as well as in SSTab1_Click, since currentChanged is not emitted when the
        // transfer tab was already the current one.
        txtNewRoom->setFocus();
    });
}

void frmDischargeMenu::SSTab1_Click(int previousTab) {
    (void)previousTab;
    if (SSTab1->currentIndex() == kRoomTransferTab) txtNewRoom->setFocus();
}

// ---- the Discharge Patient tab ----------------------------------------------

bool frmDischargeMenu::Check_Dcr(const QDateTime& dcr) const {
    return WithinToTheSecond(PatientSearch->Admission.AdmissionDate, dcr, ServerDate);
}

void frmDischargeMenu::optDisposition_Click(int index) {
    // With exclusiveness off, a click on an option already chosen would switch it off; choose puts
    // it back on.
    choose(optDisposition, index);
    // Autopsied brings Died with it. Another disposition takes Died away but leaves the other
    // results alone: Died then Transferred ends with no result chosen, while Improved then
    // Transferred keeps Improved.
    if (index == 3)
        choose(optResults, 3);
    else
        optResults[3]->setChecked(false);
}

// "Died" goes with Autopsied or with no disposition at all.
void frmDischargeMenu::optResults_Click(int index) {
    choose(optResults, index);
    const int disposition = chosen(optDisposition);
    if (disposition == -1 || disposition == 3)
        choose(optResults, 3);
    else
        optResults[3]->setChecked(false);
}

void frmDischargeMenu::cmdOptions_Click(int index) {
    if (index == 1) {
        ui::Unload(this);
        return;
    }
    saveDischarge();
}

// A check that fails returns with nothing written and the window still open for another try. The
// checks read outside the transaction, which begins after the nurse's Yes, so it is not held open
// while a question waits.
void frmDischargeMenu::saveDischarge() {
    if (RefuseUnreadChartHeader(idNum())) return;
    db::Connection& connection = CurrentUser->sqlConnection();
    try {
        const db::Recordset notice = connection.execute(DischargeNoticeSql(idNum()));
        if (notice.eof()) {
            ui::MsgBox(
                QStringLiteral("You are not allowed to discharge this patient. Please process/send first "
                               "the Discharge Order to Billing Dept."),
                ui::vbExclamation, QStringLiteral("Message"));
            return;
        }
        // A notice alone is not enough: its RecordStatus must be P. Nz turns a null status into a
        // plain value, so a null is refused like another status.
        if (ui::Nz(notice[QStringLiteral("RecordStatus")]) != QLatin1String("P")) {
            ui::MsgBox(
                QStringLiteral("You are not allowed to discharge this patient. Wait for the Billing to print "
                               "the Processing Sheet."),
                ui::vbExclamation, QStringLiteral("Message"));
            return;
        }
        if (!Check_Dcr(dtpDCR[0]->dateTime())) {
            ui::MsgBox(QStringLiteral("Invalid Discharge Date."), ui::vbExclamation,
                       QStringLiteral("Message"));
            return;
        }
        if (!connection.execute(PendingRequestSql(idNum())).eof()) {
            ui::MsgBox(QStringLiteral("Patient Has Pending Request(s)! Can't Discharge this Patient..."),
                       ui::vbExclamation, QStringLiteral("Message"));
            return;
        }
        // OptionCode gets an index counted from 0 and is not called with the -1 of an empty group;
        // with no option chosen the field keeps the value it had.
        if (chosen(optResults) >= 0) ResultCode = OptionCode(chosen(optResults));
        if (chosen(optDisposition) >= 0) DispositionCode = OptionCode(chosen(optDisposition));
        const QString dischargeDate = ui::Format(dtpDCR[0]->dateTime(), kStamp);
        if (ui::MsgBox(QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"),
                       ui::vbCritical + ui::vbYesNo, QStringLiteral("WARNING")) != ui::vbYes)
            return;
        // The discharge and the release of the maintained room stand or fall
        // together: a room left held for a discharged patient, or a patient
        // half discharged, would each need Billing to mend by hand. The nurse
        // hears of the discharge only once both are committed.
        bool discharged = false;
        db::atomically(connection, [&] {
            QString result = ResultCode, disposition = DispositionCode, doctor = AttendingDoctor1Code;
            discharged = PatientSearch->Admission.DischargePatient(idNum(), dischargeDate, result,
                                                                   disposition, CurrentUser->EmployeeCode,
                                                                   ChartText(&frmFinal::txtRoom), doctor);
            // The maintained room is looked up only after a discharge that succeeded, and a
            // patient without one is no error: the release is simply left out. An exception from
            // either statement undoes the discharge too.
            if (discharged && !connection.execute(MaintainedRoomSql(idNum())).eof())
                connection.execute(
                    ReleaseMaintainedRoomSql(idNum(), CurrentUser->EmployeeCode, QStringLiteral("D")));
        });
        if (discharged) ui::MsgBox(QStringLiteral("Patient Successfully Discharged ."));
        ui::Unload(this);
    } catch (const std::exception& error) {
        // Rolled back before the box (atomically): the pollers run while it waits, on this connection.
        ui::MsgBox(QStringLiteral("Error While Discharging Patient  ") + ErrorDescription(error));
    }
}
