/*
 * Calls the registration function of each subsystem included here, one after another; main runs it
 * after the embedded hospital is prepared and before it builds the main window, so the openers are
 * registered before the login starts.
 */
#include "app/window_openers.h"

#include "assessment/assessment_windows.h"
#include "charges/charge_windows.h"
#include "discharge/discharge_windows.h"
#include "medication/medication_windows.h"
#include "medication/pharmacy_windows.h"
#include "receivables/receivable_windows.h"
#include "requests/request_windows.h"
#include "returns/return_windows.h"

namespace app {

void RegisterWindowOpeners() {
    medication::registerPharmacyWindows();
    requests::registerRequestWindows();
    registerMedicationWindows();
    registerChargeWindows();
    discharge::registerDischargeWindows();
    assessment::registerAssessmentWindows();
    receivables::registerReceivableWindows();
    returns::registerReturnWindows();
}

}  // namespace app
