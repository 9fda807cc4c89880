/*
 * Makes, connects and releases the in-house objects, which are shared through global holders.
 * CreateInhouseObjects and CreatePatientInfo must both have succeeded before HandOverConnection,
 * which uses their objects without testing for null. CurrentUser supplies the connection
 * throughout, so it must exist before any object is connected, and nothing that asks for the
 * connection may run after ReleaseInhouseObjects.
 */
#include "shell/startup_objects.h"

#include "platform/inhouse/inhouse_objects.h"
#include "platform/inhouse/missing_server_object.h"
#include "platform/inhouse/server_requirements.h"
#include "platform/ui/error_trap.h"
#include "shared/globals.h"

namespace shell {

namespace {

// A holder gets a fresh object of the class; an object it held before goes.
template <class T>
bool Create(T*& holder, const QString& className, const QString& serverName = QString()) {
    // The old object goes before the new one is made, so a failed make leaves the holder null, not
    // on its former object.
    ReleaseObject(holder);
    holder = inhouse::CreateComponentAs<T>(className, serverName);
    return holder != nullptr;
}

QString ConnectionString() {
    return CurrentUser->sqlConnection().ConnectionString();
}

// A refusal names what the object lacks when it said so; the objects after it
// in the chain, and the screens that use them, have no connection either.
QString Refused(const inhouse::Component& object) {
    if (!object.connectionRefusal().isEmpty()) return object.connectionRefusal();
    return inhouse::startupRefusalMessage(object.className());
}

}  // namespace

bool CreateInhouseObjects() {
    // Bygeneric changes the class of the drug pick list only; ChargeItemList below is a
    // Sentali.clsListDrugs either way.
    const QString drugList =
        Bygeneric ? QStringLiteral("Gorvena.clsListGeneric") : QStringLiteral("Sentali.clsListDrugs");
    // The && chain runs left to right and stops at the first failure: if DrugClass cannot be made,
    // ChargeItemList and the holders after it are left untouched. The four Tovrin classes are
    // given the server's name, the others an empty one.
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

// CodeSearch and CurrentUser must exist by now. The object is given the address of the user's
// connection, not a connection of its own.
void PrepareCodeSearch() {
    CodeSearch->MTS_Server = MTSServerName;
    CodeSearch->SearchMode = true;
    CodeSearch->Initialize_Classes();
    CodeSearch->Connection = &CurrentUser->sqlConnection();
    CodeSearch->CompanyName = Company;
}

QString HandOverConnection() {
    // The string is read anew for each object, as each asks for it.
    if (!PatientSearch->InitConnection(CurrentUser->sqlConnection(), MTSServerName))
        return Refused(*PatientSearch);
    if (!DrugClass->InitConnect(ConnectionString())) return Refused(*DrugClass);
    if (!DrugList->InitConnection(ConnectionString())) return Refused(*DrugList);
    if (!PatientInfo->InitConnect(ConnectionString())) return Refused(*PatientInfo);
    if (!IssuedMeds->InitConnection(ConnectionString())) return Refused(*IssuedMeds);
    if (!ChargeSlipList->InitConnection(ConnectionString())) return Refused(*ChargeSlipList);
    // With Bygeneric off this object is passed over and the chain still counts as gone through.
    if (Bygeneric && !ChargeItemList->InitConnection(ConnectionString())) return Refused(*ChargeItemList);
    // Reached only when no object refused; after a refusal the flag keeps its earlier value.
    ChargeItemList->DrugsOrCSR = false;
    return {};
}

QString WithWhatTheServerLacks(const QString& refused) {
    const QString missing =
        inhouse::shortfallsMessage(inhouse::serverShortfalls(CurrentUser->sqlConnection()), refused);
    // The blank line goes in only between two texts: "A" and "B" are joined by it, while "" and
    // "B" give just "B".
    if (refused.isEmpty() || missing.isEmpty()) return refused + missing;
    return refused + QStringLiteral("\n\n") + missing;
}

QString StartupFailure(const std::exception& error) {
    const QString words = ui::ErrorDescription(error);
    // The collation check needs a live connection, so a failure before there is one returns the
    // error's words alone. The null test must come first.
    if (CurrentUser == nullptr || !CurrentUser->Connected()) return words;
    // The station's first reads name the databases as its statements spell
    // them: a collation that tells case apart fails them before the check.
    const QString collations = inhouse::collationTroubleBehind(CurrentUser->sqlConnection(), error);
    return collations.isEmpty() ? words : collations + QStringLiteral("\n\n") + words;
}

// Without terminateNursingActivity the four nursing-activity objects are neither terminated nor
// released here.
void ReleaseInhouseObjects(bool terminateNursingActivity, bool releaseClaimForm) {
    if (terminateNursingActivity) {
        // Class_Terminate has to run while the object still exists, so it precedes the release,
        // and an empty holder skips it. The holder is taken by reference so that the release acts
        // on the global itself.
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
    // The user goes after the nursing-activity objects, so their Class_Terminate calls still run
    // while CurrentUser exists.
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
