#include "medication_windows.h"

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
}
