/*
 * Connects the chart and the menus to the discharge windows. Registration only stores openers,
 * which run when the chart asks for a window; the Show functions are called directly. Either way
 * the window comes from ui::forms(), is prepared where needed, and goes through showModalOnce,
 * which shows it and unloads it afterwards.
 */
#include "discharge_windows.h"

#include "discharge_list_windows.h"
#include "frm_discharge_menu.h"
#include "frm_hbps.h"
#include "frm_maintained_room.h"
#include "frm_post_diet.h"
#include "frm_process_notification.h"

#include "chart/chart_windows.h"
#include "platform/ui/modal.h"

#include <QLineEdit>

namespace discharge {

namespace {

// Each opening reads its admission afresh, however the last one ended.
template <class Window>
void showModalOnce(Window* window) {
    if (!ui::isLoaded<Window>()) return;  // its load failed and closed it
    ui::showModal(*window);
    // Closing may already have unloaded the window, so it is unloaded here only if it is still
    // loaded; left loaded, it would bring its old contents to the next opening.
    if (ui::isLoaded<Window>()) ui::Unload(window);
}

template <class Window>
void showModalOnce() {
    showModalOnce(ui::forms().get<Window>());
}

}  // namespace

void registerDischargeWindows() {
    chart::setWindowOpener(chart::ChartWindow::HBPS,
                           [](const chart::WindowHandOver&) { showModalOnce<frmHBPS>(); });
    chart::setWindowOpener(chart::ChartWindow::PostDiet,
                           [](const chart::WindowHandOver&) { showModalOnce<frmPostDiet>(); });
    chart::setWindowOpener(chart::ChartWindow::DischargeMenu, [](const chart::WindowHandOver& handOver) {
        frmDischargeMenu* menu = ui::forms().get<frmDischargeMenu>();
        // An empty value leaves what the window already holds. The boxes are filled before the
        // modal call, which returns only after the window has closed.
        if (!handOver.txtADMDate.isEmpty()) menu->txtADMDate->setText(handOver.txtADMDate);
        if (!handOver.txtADMTime.isEmpty()) menu->txtADMTime->setText(handOver.txtADMTime);
        showModalOnce(menu);
    });
    registerDischargeListWindows();
}

void ShowRoomTransferNotices(int showType) {
    frmProcessNotification* notices = ui::forms().get<frmProcessNotification>();
    // A loaded window that holds another kind gets the requested one and loads again, so its
    // notices match the request; with the same kind the load is not repeated. That second load may
    // close the window too, which showModalOnce checks before showing it.
    if (ui::isLoaded<frmProcessNotification>() && notices->ShowType != showType) {
        notices->ShowType = qint16(showType);
        notices->Form_Load();
    }
    showModalOnce(notices);
}

void ShowChangeMaintainedRoom() {
    showModalOnce<frmMaintainedRoom>();
}

void ShowCancelMaintainedRoom() {
    showModalOnce<frmCancelMaintainedRoom>();
}

}  // namespace discharge
