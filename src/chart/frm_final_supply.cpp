// The central-supply gate: every central-supply request of the chart's
// patient opens through it, for an account that is open and may be charged,
// or as a STAT request a supervisor allows against cash basis.
#include "frm_final.h"

#include "central_supply_rules.h"
#include "chart_windows.h"
#include "platform/inhouse/patient_search.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"
#include "stat_by_pass.h"

void frmFinal::CSR() {
    Trapped([this] {
        if (refuseUnreadHeader()) return;
        // The list may have pointed the shared object at another patient meanwhile:
        // the account asked about is the chart's own.
        if (!PointPatientSearchAtChart()) PatientSearch->Admission.Refresh();
        const inhouse::clsAdmission& admission = PatientSearch->Admission;
        switch (central_supply::GateOf(admission.BillingDate, admission.OkeyCS)) {
            case central_supply::Gate::AccountClosed:
                ui::MsgBox(central_supply::kAccountClosedMessage, ui::vbExclamation);
                return;
            case central_supply::Gate::Open:
                openCentralSupplyEntry();
                return;
            case central_supply::Gate::CashBasis:
                break;
        }
        ui::MsgBox(central_supply::kCashBasisMessage, ui::vbExclamation, QStringLiteral("Message"));
        IsStatByPass = false;
        Load_HospitalSettings();
        if (!IsAllowByPassClinicalDepartmentCashBasis) return;
        // The entry writes its own by-pass notes as it saves; the by-pass is
        // spent when it returns.
        chart::OfferStatByPass(central_supply::kByPassOffer,
                               [this](const Approval&) { openCentralSupplyEntry(); });
    });
}

// The entry reads the chart's header itself; the lists show what it sent,
// whether or not it saved anything. Without a central-supply entry in this
// build the gate stops after its checks.
void frmFinal::openCentralSupplyEntry() {
    chart::openWindow(chart::ChartWindow::CSREntry);
    Get_CanPenProc();
}
