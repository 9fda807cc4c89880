/*
 * Fills the procedure registry by calling each area's register function in turn, once per process,
 * and then marks the writing procedures.
 */
#include "procedures.h"

#include "localdb/writing_procedures.h"

#include <mutex>

namespace localdb {

void registerProcedures() {
    static std::once_flag once;
    // Callers on other threads wait here until the first run is done, so none returns to a
    // half-filled registry. If a register function throws, the flag stays unset and the next call
    // starts again from the first area.
    std::call_once(once, [] {
        registerStationAccessProcedures();
        registerPatientCheckProcedures();
        registerUserRightsProcedures();
        registerChargeLookupProcedures();
        registerExamCheckProcedures();
        registerPharmacyCheckProcedures();
        registerPollProcedures();
        registerPatientListProcedures();
        registerChartHeaderProcedures();
        registerBedsideProcedures();
        registerExamOrderProcedures();
        registerOrderSendProcedures();
        registerChartActionProcedures();
        registerStationReportProcedures();
        registerOrScheduleProcedures();
        registerProfileProcedures();
        registerDoctorProcedures();
        registerRequestStatusProcedures();
        registerResultProcedures();
        registerMedicineRequestProcedures();
        registerCdfProcedures();
        registerAdministeredMedsProcedures();
        registerChargePostingProcedures();
        registerOxygenProcedures();
        registerTranscriptionProcedures();
        registerResultPrintProcedures();
        registerLabFormProcedures();
        registerOtherDepartmentProcedures();
        registerChargeCancelProcedures();
        registerDischargeProcedures();
        registerDischargeListProcedures();
        registerAssessmentProcedures();
        registerReceivableProcedures();
        registerReturnProcedures();
        // Keep this last and add new areas above it, so that their procedures are registered
        // before the marking runs.
        markWritingProcedures();
    });
}

}  // namespace localdb
