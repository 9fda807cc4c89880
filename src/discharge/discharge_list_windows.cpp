/*
 * Opens the discharge windows modally and unloads them once they close. Two are opened by direct
 * calls that share one template; the hemodialysis notification is registered as an opener with the
 * chart, which hands over the patient when it calls. Registration has to run before the chart can
 * reach that window through this opener.
 */
#include "discharge/discharge_list_windows.h"

#include "discharge/frm_dcr_instruction_medication_sheet.h"
#include "discharge/frm_discharge_comm.h"
#include "discharge/frm_notification_for_hemodialysis.h"

#include "chart/chart_windows.h"
#include "platform/ui/modal.h"

namespace discharge {

namespace {

// A window closed by Escape or its close box is unloaded too, so the next
// opening starts afresh.
template <class Window>
void showAndUnload() {
    Window* window = ui::forms().get<Window>();
    // A window still being unloaded is not shown again; the request is dropped.
    if (window->isUnloading()) return;
    ui::showModal(*window);
    // The window may have unloaded itself while it was shown, so it is looked up anew and the
    // earlier pointer is not used.
    if (ui::isLoaded<Window>()) ui::Unload(ui::forms().get<Window>());
}

}  // namespace

void registerDischargeListWindows() {
    chart::setWindowOpener(chart::ChartWindow::NotificationForHemodialysis,
                           [](const chart::WindowHandOver& handOver) {
                               auto* window = ui::forms().get<frmNotificationforHemodialysis>();
                               // The admission and hospital number are set and the patient loaded
                               // before showing, since showModal returns only after the window
                               // closes.
                               window->setIdNum(handOver.IdNum);
                               window->setHospNum(handOver.HospNum);
                               window->Load_HemodialysisPatient(handOver.IdNum);
                               ui::showModal(*window);
                               if (ui::isLoaded<frmNotificationforHemodialysis>())
                                   ui::Unload(ui::forms().get<frmNotificationforHemodialysis>());
                           });
}

void ShowDischargeList() {
    showAndUnload<frmDischargeComm>();
}

void ShowDischargeInstructions() {
    showAndUnload<frmDCRInstructionMedicationSheet>();
}

}  // namespace discharge
