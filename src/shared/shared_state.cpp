/*
 * Puts the shared state back to its starting values in one call, chart reload flags included.
 */
#include "shared_state.h"

#include "charge_entry_answers.h"
#include "exam_order_results.h"
#include "parameters.h"
#include "patient_selection.h"
#include "reload_flags.h"
#include "selected_patient.h"
#include "settings.h"

void ResetSharedState() {
    // Assigned in place, so references such as Company stay bound; readWhole turns false, so
    // Require_GatingSettings reads again.
    HospitalSettings = {};
    clsParameters::instance().resetToDefaults();
    Station = {};
    Validation = {};
    ChartAdmission = {};
    ChargeEntry = {};
    ExamOrder = {};
    SelectedPatient = {};
    PatientSelection::instance().reset();
    // A new reload flag must be added to this list too.
    for (bool* flag : {&ReloadXRay, &ReloadVitalSigns, &ReloadConfinements, &ReloadORSchedule,
                       &ReloadUltrasound, &ReloadCTScan, &ReloadLaboratory, &ReloadHeart, &ReloadPT,
                       &ReloadNuclear, &ReloadPulmonary, &ReloadNeuro})
        *flag = false;
}
