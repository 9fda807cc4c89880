// The chart's header: loaded one timer tick after the admission is handed
// over, then the per-department enabling of lists and buttons.
#include "chart_header_queries.h"
#include "chart_header_values.h"
#include "frm_final.h"
#include "tabs/orders_page.h"
#include "tabs/profile_page.h"

#include "platform/db/lock_wait.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/unasked.h"
#include "platform/vb/vb.h"
#include "shared/chart_header_read.h"
#include "shared/dialogs/frm_requesting_doctor.h"
#include "shared/errors.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/patient_status.h"
#include "shared/selected_patient.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

const QString kDateTime = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

QString dateTimeText(const QDateTime& when) {
    return when.isValid() ? ui::Format(when, kDateTime) : QString();
}

}  // namespace

void frmFinal::Timer1_Timer() {
    Timer1->stop();
    if (!std::exchange(openingMetLock_, false)) {
        // Only the opening of an admission and F5 switch the tick on: the nurse's
        // own reads, which wait for another station's lock as hers do and tell her
        // when it outlasts the wait, for until then the chart has no patient to work on.
        const ui::OwnAction ownAction;
        const db::AtStage reading(db::ActionStage::Reading);
        Trapped([this] { Load_PatientHeader(); });
    } else {
        // An opening told of a lock has said all there is to say: held
        // elsewhere, the header keeps what it read until F5.
        ui::Unasked(CurrentUser->sqlConnection(), [this] { Load_PatientHeader(); });
    }
    resultsPage->selectXray();
}

bool frmFinal::refuseUnreadHeader() const {
    return RefuseUnreadChartHeader(txtId->text());
}

QVector<QLineEdit*> frmFinal::patientBoxes() const {
    return {txtPatient,        txtDoctor1, txtDoctor2, txtDoctor3, txtDateAdmitted,
            txtDateDischarged, txtDob,     txtRoom,    txtAge,     txtSex,
            txtBloodType,      txtStatus,  txtAdiet,   txtHt,      txtWt};
}

void frmFinal::clearHeader() {
    for (QLineEdit* box : patientBoxes()) box->clear();
    txtDiagnosis->clear();
    lblPhilhealth[1]->setText(QStringLiteral(" "));
    profilePage->showAdmitting({});
    DaysAdmitted = 0;
    HeaderAddress.clear();
    AttendingDoctor1Code.clear();
    AttendingDoctor2Code.clear();
    AdmittingDoctorCode.clear();
    Membership.clear();
    ADMType.clear();
    // Without a status row of its own the admission must not show (or write back) the last patient's.
    TransplantDescription.clear();
    DialysisDescription.clear();
    TransplantID = DialysisID = QStringLiteral("0");
}

void frmFinal::forgetHeaderUnlessOf(const QString& idNum) {
    if (ChartHeaderReadFor(idNum)) return;
    ChartAdmission.HeaderReadFor.clear();
    clearHeader();
    // The list may have pointed the object at this admission already.
    if (PatientSearch == nullptr) return;
    if (ui::Trim(PatientSearch->Admission.IDNumber).compare(ui::Trim(idNum), Qt::CaseInsensitive) != 0)
        PatientSearch->Admission.Forget();
    PatientSearch->PatientMaster.Forget();
}

bool frmFinal::PointPatientSearchAtChart() {
    return PatientSearch->ValidateAdmission(txtId->text());
}

void frmFinal::Load_PatientHeader() {
    // Pointing the object at the chart's admission reads it afresh; a refresh
    // before that only matters while the object holds another admission.
    if (ui::Trim(PatientSearch->Admission.IDNumber).compare(ui::Trim(txtId->text()), Qt::CaseInsensitive) !=
        0)
        PatientSearch->Admission.Refresh();
    // Cleared only once the admission could be read: a read stopped by a lock
    // leaves the header and the values it gave the other screens as they were.
    const bool valid = PointPatientSearchAtChart();
    // From here the values change: the windows that copy them wait for the
    // whole load, and nothing of what stood before outlives it.
    ChartAdmission.HeaderReadFor.clear();
    clearHeader();
    if (!valid) return;
    QString phicStatus;
    const inhouse::clsAdmission& admission = PatientSearch->Admission;

    const inhouse::PatientRecord& patient = admission.Patient;
    txtPatient->setText(ui::RTrim(patient.Lastname) + QStringLiteral(" ,") + ui::RTrim(patient.FirstName) +
                        QLatin1Char(' ') + ui::RTrim(patient.MiddleName));
    txtSex->setText(patient.Sex);
    txtStatus->setText(patient.CivilStatus.Description);
    txtDob->setText(patient.BirthDate.isValid() ? ui::Format(patient.BirthDate, QStringLiteral("mm/dd/yyyy"))
                                                : QString());

    txtDiagnosis->setPlainText(admission.History.AdmittingDiagnosis);
    txtHt->setText(admission.History.Height);
    txtWt->setText(admission.History.Weight);

    const QString admitted = dateTimeText(admission.AdmissionDate);
    const QString discharged = dateTimeText(admission.DischargeDate);
    txtAge->setText(admission.Age);
    txtRoom->setText(admission.Room.RoomID);
    txtDateAdmitted->setText(admitted);
    txtDateDischarged->setText(discharged);
    if (admission.AdmissionDate.isValid())
        DaysAdmitted = qint16(admission.AdmissionDate.date().daysTo(ServerDate.date()));
    profilePage->showAdmitting({admission.History.AdmittingDiagnosis, admission.History.ChiefComplaint,
                                admission.History.AdmittingImpression, admission.HowAdmitted.Description});

    AttendingDoctor1Code = admission.AttendingDoctor1.Code;
    AttendingDoctor2Code = admission.AttendingDoctor2.Code;
    AdmittingDoctorCode = admission.AdmittingDoctor.Code;
    txtDoctor2->setText(admission.AttendingDoctor1.CompleteName);
    txtDoctor3->setText(admission.AttendingDoctor2.CompleteName);
    txtDoctor1->setText(admission.AdmittingDoctor.CompleteName);
    updateSelectedPatient(txtId->text());

    if (PatientSearch->PatientMaster.LoadPatient(txtPno->text())) {
        HeaderAddress = PatientSearch->PatientMaster.Address.CompleteAddress;
        txtBloodType->setText(PatientSearch->PatientMaster.BloodType);
        if (SelectedPatient.PatientIdNum.compare(ui::Trim(txtId->text()), Qt::CaseInsensitive) == 0)
            SelectedPatient.AccountNumber = PatientSearch->PatientMaster.Account.AccountNumber;
    }

    db::Recordset diet = hospital_query::Ask(chart_header::dietQuery(txtId->text()));
    txtAdiet->setText(diet.eof() ? QString() : ui::Nz(diet[QStringLiteral("Diet")]));

    db::Recordset membership = hospital_query::Ask(chart_header::membershipQuery(txtId->text()));
    if (!membership.eof()) {
        Membership = ui::Nz(membership[QStringLiteral("Membership")]);
        ADMType = ui::Nz(membership[QStringLiteral("ADMType")]);
        phicStatus = Membership;
    }
    const bool outPatient = chart_header::isOutPatientId(txtId->text());
    if (outPatient) {
        db::Recordset philhealth = hospital_query::Ask(chart_header::philhealthQuery(txtPno->text()));
        if (!philhealth.eof())
            phicStatus = ui::Nz(philhealth[QStringLiteral("Philhealth")], QStringLiteral("0"));
    }
    lblPhilhealth[1]->setText(chart_header::phicCaption(outPatient, phicStatus));

    pctMeter->move((width() - pctMeter->width()) / 2, (height() - pctMeter->height()) / 2);
    pctMeter->show();
    pctMeter->raise();
    lblMeter->setEnabled(true);
    lblMeter->show();
    Get_CanPenProc();
    pctMeter->hide();

    QString title = windowTitle();
    Show_PatientStatus(txtId->text(), title);
    setWindowTitle(title);
    setDepartmentAccess(false);  // the patient object already answers for this admission
    ChartAdmission.HeaderReadFor = ui::Trim(txtId->text());
}

// The list wrote SelectedPatient for the row it chose; the header rewrites
// the admission's own fields only while both still mean the same admission,
// so the record never mixes two patients.
void frmFinal::updateSelectedPatient(const QString& idNum) {
    if (SelectedPatient.PatientIdNum.compare(ui::Trim(idNum), Qt::CaseInsensitive) != 0) return;
    const inhouse::clsAdmission& admission = PatientSearch->Admission;
    SelectedPatient.setAdmissionDates(admission.AdmissionDate, admission.DischargeDate);
    SelectedPatient.RoomClassID = admission.Room.RoomClassID;
    SelectedPatient.RoomRate = admission.Room.RoomRate.toString();
}

void frmFinal::Set_DepartmentAccess() {
    setDepartmentAccess(true);
}

void frmFinal::setDepartmentAccess(bool pointAtChart) {
    QPushButton* clinicalAssessment = cmdNextPatient[11];
    if (IsAllowClinicalAssessmentWithoutValidation) {
        clinicalAssessment->setEnabled(true);
        return;
    }
    clinicalAssessment->setEnabled(false);
    if (pointAtChart && !PointPatientSearchAtChart()) return;
    const inhouse::clsAdmission& admission = PatientSearch->Admission;
    // A flag the admission leaves Null lets the department charge.
    const auto charges = [](const std::optional<bool>& flag) { return flag.value_or(true); };
    const bool laboratory = charges(admission.OkeyLab);
    const bool xray = charges(admission.OkeyXray);
    const bool ultrasound = charges(admission.OkeyUltra);
    const bool pharmacy = charges(admission.OkeyPH);
    const bool centralSupply = charges(admission.OkeyCS);
    ordersPage->enableExamLists(laboratory, xray, ultrasound);
    if (pharmacy) cmdNextPatient[1]->setEnabled(true);
    if (centralSupply) cmdNextPatient[2]->setEnabled(true);
    // A department on cash basis is charged through the clinical assessment instead.
    bool anyOnCashBasis = !laboratory || !xray || !ultrasound || !pharmacy || !centralSupply;
    for (const std::optional<bool>* flag :
         {&admission.OkeyCT, &admission.OkeyPT, &admission.OkeyHS, &admission.OkeyRTS, &admission.OkeyNU})
        anyOnCashBasis = anyOnCashBasis || !charges(*flag);
    if (anyOnCashBasis) clinicalAssessment->setEnabled(true);
}
