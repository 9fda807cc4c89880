// The shared variables and procedures every screen reaches (the program's
// common module). Each group is defined in the file named beside it.
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

namespace inhouse {
class clsCurrentuser;
class clsPatientSearch;
class DrugPickList;
class clsDrug;
class clsListDrugs;
class Labresultviewer;
class KeyPress;
class clsCodeSearch;
class ICDCodeSearch;
class clsRequest;
class clsResults;
class clsChargeSlip;
class clsIssuedMedicines;
class clsConfinementResults;
class clsConfinement;
class Patient;
class clsCF4;
}  // namespace inhouse

// --- in-house objects, created at start-up and released at shut-down (objects.cpp);
// each holder owns its object (src/platform/inhouse/inhouse_objects.h has the classes)
extern inhouse::clsCurrentuser* CurrentUser;
extern inhouse::clsPatientSearch* PatientSearch;
extern inhouse::DrugPickList* DrugList;  // by generic name (Bygeneric) or by name
extern inhouse::clsDrug* DrugClass;
extern inhouse::clsListDrugs* ChargeItemList;
extern inhouse::Labresultviewer* LabResultViewer;
extern inhouse::KeyPress* KeyHelper;
extern inhouse::clsCodeSearch* CodeSearch;
extern inhouse::KeyPress* KeyHelper2;
extern inhouse::ICDCodeSearch* DiagnosisSearch;
extern inhouse::clsRequest* NurseRequests;
extern inhouse::clsResults* NurseResults;
extern inhouse::clsChargeSlip* ChargeSlipList;
extern inhouse::clsIssuedMedicines* IssuedMeds;
extern inhouse::clsConfinementResults* NurseConfinementResults;
extern inhouse::clsConfinement* NurseConfinement;
extern inhouse::Patient* PatientInfo;
extern inhouse::clsCF4* CF4Class;  // taken from CurrentUser's classes when ShowCF4 is on

// Deletes the object a holder owns and empties the holder.
template <class T>
void ReleaseObject(T*& holder) {
    delete holder;
    holder = nullptr;
}

// --- the station (fixed in the build) and the server's clock (server_date.cpp)
extern const QString CurrentStationID;  // "TLM"
extern const QString StationCode;       // "TOLM"
// StationTitle, ServerDate, EntryEditMode and what the validation dialogs
// leave for their callers (ValidatedUserID...) are in shared_state.h.
#include "shared/shared_state.h"

// --- the shared procedures, by area
#include "shared/chart_header_read.h"  // RefuseUnreadChartHeader
#include "shared/errors.h"             // Show_Error, Save_ErrorLog, Save_StationLog, Get_ServerDate
#include "shared/parameters.h"         // clsParameters
#include "shared/patient_checks.h"     // Check_AccountClosed and the other one-query checks
#include "shared/settings.h"           // HospitalSettings, Load_HospitalSettings

#include "shared/report_printing.h"  // Load_Report, Show_Report, CurrentReport, AllowReportPrint
