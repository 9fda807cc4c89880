#include "shell/startup_objects.h"

#include "platform/inhouse/inhouse_objects.h"
#include "shared/globals.h"

namespace shell {

namespace {

// A holder gets a fresh object of the class; an object it held before goes.
template <class T>
bool Create(T*& holder, const QString& className, const QString& serverName = QString()) {
    ReleaseObject(holder);
    holder = inhouse::CreateComponentAs<T>(className, serverName);
    return holder != nullptr;
}

QString ConnectionString() {
    return CurrentUser->sqlConnection().ConnectionString();
}

}  // namespace

bool CreateInhouseObjects() {
    const QString drugList =
        Bygeneric ? QStringLiteral("Gorvena.clsListGeneric") : QStringLiteral("Sentali.clsListDrugs");
    return Create(DrugList, drugList) && Create(PatientSearch, QStringLiteral("Quenta.clsPatientSearch")) &&
           Create(DrugClass, QStringLiteral("Mivaro.clsDrug")) &&
           Create(ChargeItemList, QStringLiteral("Sentali.clsListDrugs")) &&
           Create(LabResultViewer, QStringLiteral("Lomerin.Labresultviewer")) &&
           Create(KeyHelper, QStringLiteral("Brevak.KeyPress")) &&
           Create(CodeSearch, QStringLiteral("Codrelis.clsCodeSearch")) &&
           Create(KeyHelper2, QStringLiteral("Brevak.KeyPress")) &&
           Create(DiagnosisSearch, QStringLiteral("Dralmo.ICDCodeSearch")) &&
           Create(NurseRequests, QStringLiteral("Tovrin.clsRequest"), MTSServerName) &&
           Create(NurseResults, QStringLiteral("Tovrin.clsResults"), MTSServerName) &&
           Create(ChargeSlipList, QStringLiteral("Ulvatch.clsChargeSlip")) &&
           Create(IssuedMeds, QStringLiteral("Perdix.clsIssuedMedicines")) &&
           Create(NurseConfinementResults, QStringLiteral("Tovrin.clsConfinementResults"), MTSServerName) &&
           Create(NurseConfinement, QStringLiteral("Tovrin.clsConfinement"), MTSServerName);
}

bool CreatePatientInfo() {
    return Create(PatientInfo, QStringLiteral("Fennor.Patient"));
}

void PrepareCodeSearch() {
    CodeSearch->MTS_Server = MTSServerName;
    CodeSearch->SearchMode = true;
    CodeSearch->Initialize_Classes();
    CodeSearch->Connection = &CurrentUser->sqlConnection();
    CodeSearch->CompanyName = Company;
}

bool HandOverConnection() {
    // The string is read anew for each object, as each asks for it.
    if (!PatientSearch->InitConnection(CurrentUser->sqlConnection(), MTSServerName)) return false;
    if (!DrugClass->InitConnect(ConnectionString())) return false;
    if (!DrugList->InitConnection(ConnectionString())) return false;
    if (!PatientInfo->InitConnect(ConnectionString())) return false;
    if (!IssuedMeds->InitConnection(ConnectionString())) return false;
    if (!ChargeSlipList->InitConnection(ConnectionString())) return false;
    if (Bygeneric && !ChargeItemList->InitConnection(ConnectionString())) return false;
    ChargeItemList->DrugsOrCSR = false;
    return true;
}

void ReleaseInhouseObjects(bool terminateNursingActivity, bool releaseClaimForm) {
    if (terminateNursingActivity) {
        const auto terminate = [](auto*& holder) {
            if (holder) holder->Class_Terminate();
            ReleaseObject(holder);
        };
        terminate(NurseResults);
        terminate(NurseRequests);
        terminate(NurseConfinement);
        terminate(NurseConfinementResults);
    }
    ReleaseObject(PatientSearch);
    ReleaseObject(DrugClass);
    ReleaseObject(DrugList);
    ReleaseObject(ChargeItemList);
    ReleaseObject(KeyHelper2);
    ReleaseObject(KeyHelper);
    ReleaseObject(CurrentUser);
    ReleaseObject(CodeSearch);
    ReleaseObject(LabResultViewer);
    ReleaseObject(DiagnosisSearch);
    // The tabular laboratory results object joins here once the results screens exist.
    if (releaseClaimForm) ReleaseObject(CF4Class);
}

void ReleaseLeftoverObjects() {
    ReleaseObject(ChargeSlipList);
    ReleaseObject(IssuedMeds);
    ReleaseObject(PatientInfo);
}

}  // namespace shell
