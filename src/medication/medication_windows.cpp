#include "medication_windows.h"

#include "frm_administered_meds.h"
#include "frm_csr_entry.h"

#include "chart/chart_windows.h"
#include "platform/ui/modal.h"

void registerMedicationWindows() {
    chart::setWindowOpener(chart::ChartWindow::CSREntry, [](const chart::WindowHandOver&) {
        frmCSREntry* entry = ui::forms().get<frmCSREntry>();
        ui::showModal(*entry);
        // The next opening starts with an empty grid, however this one ended.
        if (ui::isLoaded<frmCSREntry>()) ui::Unload(entry);
    });
    chart::setWindowOpener(chart::ChartWindow::AdministeredMeds, [](const chart::WindowHandOver&) {
        frmAdministeredMeds* record = ui::forms().get<frmAdministeredMeds>();
        ui::showModal(*record);
        // Each opening reads the chart's admission afresh.
        if (ui::isLoaded<frmAdministeredMeds>()) ui::Unload(record);
    });
}
