#include "request_windows.h"

#include "frm_reprint_lab_form.h"
#include "frm_request.h"

#include "chart/chart_windows.h"

#include "platform/ui/modal.h"

#include <QLineEdit>

namespace requests {

void registerRequestWindows() {
    chart::setWindowOpener(chart::ChartWindow::Request, [](const chart::WindowHandOver& handOver) {
        // Every opening starts afresh: the load runs as the window is first touched.
        frmRequest* window = ui::forms().get<frmRequest>();
        window->setWindowTitle(handOver.caption);
        window->txtDept->setText(handOver.lblDeptCode);
        window->setDepartment(handOver.lblDeptCode);
        window->ShowModal();
        if (ui::isLoaded<frmRequest>()) ui::Unload(window);
    });
    chart::setWindowOpener(chart::ChartWindow::ReprintLabForm, [](const chart::WindowHandOver&) {
        // Its load lists the exams of the chart's admission, so each opening is fresh.
        frmReprintLabForm* window = ui::forms().get<frmReprintLabForm>();
        ui::showModal(*window);
        if (ui::isLoaded<frmReprintLabForm>()) ui::Unload(window);
    });
}

}  // namespace requests
