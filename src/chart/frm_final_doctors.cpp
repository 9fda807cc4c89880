// The chart's way to the admission's doctors.
#include "frm_doctors.h"
#include "frm_final.h"

#include "platform/ui/modal.h"
#include "shared/errors.h"

#include <QLineEdit>

void frmFinal::showPatientDoctors() {
    auto* doctors = ui::forms().get<frmDoctors>();
    doctors->SMSMode = false;
    doctors->IdNum = txtId->text();
    doctors->PName = txtPatient->text();
    ui::showModal(*doctors);
    if (ui::isLoaded<frmDoctors>()) ui::Unload(ui::forms().get<frmDoctors>());
    // Changed doctors show in the header and in the codes later screens read.
    Load_PatientHeader();
}
