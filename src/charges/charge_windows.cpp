/*
 * Registers the opener through which the chart hands its patient to the charges window.
 */
#include "charge_windows.h"

#include "frm_charge.h"

#include "chart/chart_windows.h"
#include "platform/ui/form.h"

void registerChargeWindows() {
    chart::setWindowOpener(chart::ChartWindow::Charge, [](const chart::WindowHandOver& handOver) {
        ui::forms().get<frmCharge>()->openFromChart(handOver);
    });
}
