#include "return_windows.h"

#include "frm_return.h"

#include "medication/pharmacy_windows.h"
#include "platform/ui/modal.h"

namespace returns {

void registerReturnWindows() {
    medication::setReturnOpener([](const medication::ReturnHandOver& handOver) {
        // The load runs again once the properties are set, as the menu's showing does.
        frmReturn& window = *ui::forms().get<frmReturn>();
        window.isCSRMode = handOver.isCSRMode;
        window.PatientID = handOver.PatientID;
        window.ReturnOrAdjustment = handOver.ReturnOrAdjustment;
        window.Form_Load();
        ui::showModal(window);
    });
}

}  // namespace returns
