/*
 * Registers with the chart how two pharmacy windows are opened, and keeps a replaceable opener for
 * the return window. Both chart openers copy the handed-over ids into the form before Form_Show,
 * and show it modally last.
 */
#include "pharmacy_windows.h"

#include "frm_ph_entry.h"
#include "frm_pharmacy_request.h"

#include "chart/chart_windows.h"
#include "platform/ui/modal.h"

namespace medication {

namespace {

ReturnOpener& returnOpener() {
    // A function-local static is built on first use, so setting the opener does not depend on the
    // initialisation order of other globals.
    static ReturnOpener opener;
    return opener;
}

}  // namespace

void setReturnOpener(ReturnOpener opener) {
    returnOpener() = std::move(opener);
}

void openReturnWindow(const ReturnHandOver& handOver) {
    // Calling an empty std::function would throw, hence the test.
    if (returnOpener()) returnOpener()(handOver);
}

void registerPharmacyWindows() {
    chart::setWindowOpener(chart::ChartWindow::PharmacyRequest, [](const chart::WindowHandOver& handOver) {
        frmPharmacyRequest& menu = *ui::forms().get<frmPharmacyRequest>();
        menu.IdNum = handOver.IdNum;
        menu.HospNum = handOver.HospNum;
        menu.SetRevenue = handOver.SetRevenue;
        menu.Form_Show();
        ui::showModal(menu);
    });
    chart::setWindowOpener(chart::ChartWindow::PHEntry, [](const chart::WindowHandOver& handOver) {
        frmPHEntry& entry = *ui::forms().get<frmPHEntry>();
        entry.IdNum = handOver.IdNum;
        entry.HospNum = handOver.HospNum;
        entry.Form_Show();
        ui::showModal(entry);
    });
}

}  // namespace medication
