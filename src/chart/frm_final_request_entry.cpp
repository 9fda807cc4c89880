// The search buttons under the laboratory, x-ray and ultrasound lists: the
// typed request entry opens after the lists' own gates, and for a patient on
// cash basis it stays the way to a STAT request under a supervisor's sign-in.
#include "frm_final.h"

#include "chart_windows.h"
#include "stat_by_pass.h"
#include "tabs/order_rules.h"

#include "platform/ui/msgbox.h"
#include "shared/errors.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"

#include <QLineEdit>

void frmFinal::cmdLabMore_Click() {
    openRequestEntry(chart::LaboratoryPick());
}

void frmFinal::cmdXrayMore_Click() {
    openRequestEntry(chart::XrayPick());
}

void frmFinal::cmdUltraMore_Click() {
    openRequestEntry(chart::UltrasoundPick());
}

void frmFinal::openRequestEntry(const chart::PickDepartment& list) {
    Trapped([&] {
        // The buttons all say "....." where the laboratory list says ".".
        chart::PickDepartment department = list;
        department.clearedTail = QStringLiteral(" immediately for further instructions.....");
        const std::optional<chart::PickRefusal> refusal =
            chart::FirstGateRefusal(department, pickGates(department));
        if (!refusal) {
            showRequestEntry(department);
            return;
        }
        ui::MsgBox(refusal->text, refusal->icon, QStringLiteral("Message"));
        if (!refusal->cashBasis) return;
        IsStatByPass = false;
        // Only the laboratory button asks the hospital again; the others go by
        // the setting as some screen last read it.
        if (department.laboratory) Load_HospitalSettings();
        if (!IsAllowByPassClinicalDepartmentCashBasis) return;
        chart::OfferStatByPass(chart::kRequestEntryByPassOffer, [&](const Approval& byPass) {
            ordersByPass = byPass;
            showRequestEntry(department);
        });
    });
}

void frmFinal::showRequestEntry(const chart::PickDepartment& department) {
    chart::WindowHandOver handOver;
    handOver.caption = department.entryCaption;
    handOver.lblDeptCode = department.code;
    chart::openWindow(chart::ChartWindow::Request, handOver);
}
