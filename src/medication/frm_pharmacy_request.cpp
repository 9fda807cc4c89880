#include "frm_pharmacy_request.h"

#include "frm_ph_entry.h"
#include "frm_transcription.h"
#include "pharmacy_windows.h"

#include "chart/chart_action_rules.h"
#include "chart/frm_final.h"
#include "chart/stat_by_pass.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"
#include "shared/settings.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMessage = QStringLiteral("Message");

}  // namespace

frmPharmacyRequest::frmPharmacyRequest(QWidget* parent) : ui::DialogForm(parent) {
    setObjectName(QStringLiteral("frmPharmacyRequest"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lblPharmacy = new QLabel(QStringLiteral("Pharmacy Request Entry"), this);
    lblPharmacy->setAlignment(Qt::AlignCenter);
    lblPharmacy->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cmdRequest = {new QPushButton(QStringLiteral("Transcription Request Entry"), this),
                  new QPushButton(QStringLiteral("Charge &Request Entry"), this),
                  new QPushButton(QStringLiteral("&Close"), this),
                  new QPushButton(QStringLiteral("&Post Returned Medicines"), this)};
    cmdRequest[0]->setVisible(false);
    cmdRequest[0]->setEnabled(false);
    setMinimumWidth(ui::twipsToPixels(3900));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPharmacy);
    for (QPushButton* button : {cmdRequest[0], cmdRequest[1], cmdRequest[3], cmdRequest[2]})
        layout->addWidget(button);
    for (int index = 0; index < cmdRequest.size(); ++index)
        connect(cmdRequest[index], &QPushButton::clicked, this, [this, index] { cmdRequest_Click(index); });
}

void frmPharmacyRequest::Form_Show() {
    if (pharmacyMode()) {
        lblPharmacy->setText(QStringLiteral("Pharmacy Menu"));
    } else {
        lblPharmacy->setText(QStringLiteral("Supplies Menu"));
        cmdRequest[3]->setText(QStringLiteral("&Post Returned Supplies"));
    }
    // The title bar names the menu, whole, rather than the program.
    setWindowTitle(lblPharmacy->text());
    Form_Activate();
}

void frmPharmacyRequest::Form_Activate() {
    cmdRequest[3]->setEnabled(IsAllowPostReturnTOLM);
}

void frmPharmacyRequest::reject() {
    cmdRequest_Click(2);
}

void frmPharmacyRequest::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    ui::DialogForm::changeEvent(event);
}

void frmPharmacyRequest::cmdRequest_Click(int index) {
    Trapped([&] {
        switch (index) {
            case 1:
                if (pharmacyMode())
                    requestMedicines();
                else
                    ui::forms().get<frmFinal>()->CSR();
                break;
            case 0:
                // Hidden and disabled from the start: nothing on screen reaches it.
                ui::showModal(*ui::forms().get<frmTranscription>());
                // The next opening starts with an empty grid, however this one ended.
                if (ui::isLoaded<frmTranscription>()) ui::Unload(ui::forms().get<frmTranscription>());
                break;
            case 2:
                ui::Unload(this);
                break;
            case 3:
                medication::openReturnWindow({!pharmacyMode(), IdNum, 1});
                break;
            default:
                break;
        }
    });
}

void frmPharmacyRequest::requestMedicines() {
    PatientSearch->Admission.Refresh();
    const QDateTime& billed = PatientSearch->Admission.BillingDate;
    if (billed.isValid() && !ui::IsZeroDate(billed)) {
        ui::MsgBox(chart_rules::AccountClosedMessage(QStringLiteral("charges")), ui::vbExclamation);
        return;
    }
    if (PatientSearch->Admission.OkeyPH.value_or(false)) {
        openMedicineEntry();
        return;
    }
    ui::MsgBox(chart_rules::CashBasisMessage(QStringLiteral("Pharmacy")), ui::vbExclamation, kMessage);
    IsStatByPass = false;
    if (!IsAllowByPassClinicalDepartmentCashBasis) return;
    // The entry writes its own by-pass notes as it saves; the by-pass is spent
    // when it returns.
    chart::OfferStatByPass(
        QStringLiteral("Note: You can by-pass the cash basis condition if the request is really a "
                       "'STAT'.\n\rProvided that you will enter the reason for the STAT request and a "
                       "Supervisor Log-in.\n\r\n\rDo you want to proceed?"),
        [this](const Approval&) { openMedicineEntry(); });
}

void frmPharmacyRequest::openMedicineEntry() {
    frmPHEntry& entry = *ui::forms().get<frmPHEntry>();
    entry.IdNum = IdNum;
    entry.HospNum = HospNum;
    entry.Form_Show();
    ui::showModal(entry);
}
