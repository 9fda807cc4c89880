#include "chart_assessment_form.h"

#include "assessment_rules.h"
#include "assessment_slip.h"

#include "charges/cdf_balance.h"
#include "charges/charge_queries.h"
#include "charges/frm_cdf_viewing.h"
#include "chart/chart_windows.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/chosen_line.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/unasked.h"
#include "platform/ui/units.h"
#include "platform/ui/workspace.h"
#include "platform/vb/vb.h"
#include "shared/charge_lookups.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/settings.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace assessment {

ChartAssessmentForm::ChartAssessmentForm(const QString& objectName, int cols,
                                         const std::map<int, QString>& hints, const QString& listCaption,
                                         QWidget* parent)
    : AssessmentForm(objectName, cols, hints, listCaption, parent) {
    layOutChartParts();
    connect(cmdCDF, &QPushButton::clicked, this, [this] { Trapped([this] { cmdCDF_Click(); }); });
}

void ChartAssessmentForm::layOutChartParts() {
    QGridLayout* header = layOutHeader(this);
    leftColumn_->insertLayout(0, header);

    cmdCDF = new QPushButton(QStringLiteral("CDF"), this);
    cmdCDF->setEnabled(false);
    buttonColumn_->insertWidget(buttonColumn_->count() - 1, cmdCDF);

    lvwDepartments = new QTreeWidget(this);
    lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    lvwDepartments->setRootIsDecorated(false);
    lvwDepartments->setColumnWidth(0, ui::twipsToPixels(600));
    auto* departments = new QGroupBox(QStringLiteral("Department Codes"), this);
    (new QVBoxLayout(departments))->addWidget(lvwDepartments);
    departments->setFixedWidth(ui::twipsToPixels(3255));
    whole_->addWidget(departments);
}

bool ChartAssessmentForm::event(QEvent* event) {
    const bool handled = AssessmentForm::event(event);
    if (event->type() == QEvent::WindowDeactivate) listChoice().wentBehind();
    if (event->type() == QEvent::WindowActivate) {
        ui::Unasked(CurrentUser->sqlConnection(), [this] { Form_Activate(); });
        // Read or not (held elsewhere), the nurse chose among the lines before she turned away.
        listChoice().end();
    }
    return handled;
}

void ChartAssessmentForm::Form_Activate() {
    Load_EntryList(OnFailedRead::KeepShown);
}

void ChartAssessmentForm::openFromChart(const chart::WindowHandOver& handOver) {
    // Lines typed for another admission are never saved under this one.
    for (const auto& [name, text] : handOver.headerBoxes)
        if (name == QLatin1String("txtId") && text != txtId->text()) Form_Load();
    // A second opening lists the departments once, not twice.
    lvwDepartments->clear();
    for (const auto& [code, name] : handOver.departments) new QTreeWidgetItem(lvwDepartments, {code, name});
    lblDeptCode->setText(handOver.lblDeptCode);
    if (!handOver.caption.isEmpty()) setWindowTitle(handOver.caption);
    // The chart's admission as the chart holds it now; the chart and the patient list may move on.
    takeHeader(handOver);
    company_ = charges::AdmissionAccountCompany(txtId->text());
    cmdCDF->setEnabled(showsCdf() && Load_CDFBalance(txtId->text(), txtPno->text()));
    ui::showInWorkspace(this, ui::mainWorkspace());
    Load_EntryList();
    if (txtEntry->isVisible()) txtEntry->setFocus();
}

// The window saves and prints from its own copy of the header: only a copy
// not read for its admission stops it, whatever the chart reads meanwhile.
bool ChartAssessmentForm::readyToSave() {
    if (headerReadForItsAdmission()) return true;
    ui::MsgBox(QStringLiteral("The patient's details could not be read when this window was opened. Open it "
                              "again from the patient's chart and try again."),
               ui::vbInformation, QStringLiteral("Message"));
    return false;
}

bool ChartAssessmentForm::Check_DeptCode(const QString& code) const {
    const QString wanted = code.trimmed();
    if (wanted.isEmpty()) return false;
    for (int i = 0; i < lvwDepartments->topLevelItemCount(); ++i)
        if (lvwDepartments->topLevelItem(i)->text(0).trimmed() == wanted) return true;
    return false;
}

void ChartAssessmentForm::cmdCDF_Click() {
    ui::showModal(*ui::forms().get<frmCdfViewing>());
}

QString ChartAssessmentForm::rateClass() const {
    return admissionRateClass(txtId->text(), Get_RoomClass(txtRoom->text()));
}

AssessmentHeader ChartAssessmentForm::header() const {
    AssessmentHeader h;
    h.hospNum = txtPno->text();
    h.idNum = txtId->text();
    h.patientName = txtPatient->text();
    h.userID = ValidatedUserID;
    h.doctorCode = RequestingDoctorCode;
    h.doctorName = RequestingDoctorName;
    h.stationID = CurrentStationID;
    h.serverDate = ServerDate;
    return h;
}

QString ChartAssessmentForm::revokeAdmission() const {
    return txtId->text();
}

charges::ChargeSlipPatient ChartAssessmentForm::slipPatient() const {
    charges::ChargeSlipPatient patient;
    patient.name = txtPatient->text();
    patient.hospNum = txtPno->text();
    patient.age = txtAge->text();
    patient.sex = txtSex->text();
    patient.membership = membership;
    patient.company = company_;
    patient.room = txtRoom->text();
    patient.idNum = txtId->text();
    patient.doctor = txtDoctor2->text();
    patient.admType = admType;
    return patient;
}

SlipPrinting ChartAssessmentForm::printsSlip() {
    return Load_SlipPrinting();
}

void ChartAssessmentForm::printSlip(const QString& number, const AssessmentHeader& saved,
                                    const QString& remarks) {
    charges::ChargeSlipCopy copy;
    copy.slipNumber = number;
    copy.chargeDate = ui::Format(saved.serverDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
    copy.userID = saved.userID;
    copy.userName = ValidatedUserName;
    ShowAssessmentSlip(kAssessmentSlip, kPrintCaption, AssessmentSlipParams(slipPatient(), copy, remarks));
}

void ChartAssessmentForm::reprintWithRemarks(const QString& remarksOfNumber) {
    if (!ValidateUserUntilGivenUp(QStringLiteral(
            "Can't re-print this assessment! \r\nAre you sure you want to re-print this assessment?")))
        return;
    Load_HospitalSettings();
    if (!IsPrintChargeSlip) return;
    const int row = mshflexList->Row();
    if (row < 1 || row >= mshflexList->Rows()) return;
    charges::ChargeSlipCopy copy;
    copy.slipNumber = ui::Trim(mshflexList->TextMatrix(row, kListNumber));
    copy.chargeDate = ui::Format(ui::Trim(mshflexList->TextMatrix(row, kListDate)),
                                 QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
    copy.userID = ValidatedUserID;
    copy.userName = ValidatedUserName;
    copy.reprint = true;
    rewriteSlipPrintRows(copy.slipNumber);
    ShowAssessmentSlip(kAssessmentSlip, kReprintCaption,
                       AssessmentSlipParams(slipPatient(), copy, remarksOfNumber));
}

}  // namespace assessment
