// The holders of the in-house objects; the start-up fills them, the shut-down empties them.
#include "globals.h"

#include "platform/inhouse/inhouse_objects.h"

inhouse::clsCurrentuser* CurrentUser = nullptr;
inhouse::clsPatientSearch* PatientSearch = nullptr;
inhouse::DrugPickList* DrugList = nullptr;
inhouse::clsDrug* DrugClass = nullptr;
inhouse::clsListDrugs* ChargeItemList = nullptr;
inhouse::Labresultviewer* LabResultViewer = nullptr;
inhouse::KeyPress* KeyHelper = nullptr;
inhouse::clsCodeSearch* CodeSearch = nullptr;
inhouse::KeyPress* KeyHelper2 = nullptr;
inhouse::ICDCodeSearch* DiagnosisSearch = nullptr;
inhouse::clsRequest* NurseRequests = nullptr;
inhouse::clsResults* NurseResults = nullptr;
inhouse::clsChargeSlip* ChargeSlipList = nullptr;
inhouse::clsIssuedMedicines* IssuedMeds = nullptr;
inhouse::clsConfinementResults* NurseConfinementResults = nullptr;
inhouse::clsConfinement* NurseConfinement = nullptr;
inhouse::Patient* PatientInfo = nullptr;
inhouse::clsCF4* CF4Class = nullptr;
