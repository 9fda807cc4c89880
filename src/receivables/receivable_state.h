// The receivable screens' own copies of their patient, kept beside the
// patient list's selection (SelectedPatient), whose numbers they never write.
#pragma once

#include "shared/selected_patient.h"

#include <QString>

namespace receivables {

struct ReceivableValues {
    QString ReceivableHospNum;
    QString ReceivableIdNum;
    QString ReceivableCompany;  // "PERSONAL" when the patient pays
    QString ReceivableMembership;
    QString ReceivableADMType;
    QString RoomStation;  // the header room's station, "ER/OP Department" for out-patients
    QString LocationID;   // stock location of the department last looked up
};

inline ReceivableValues Receivable;

inline QString& ReceivableHospNum = Receivable.ReceivableHospNum;
inline QString& ReceivableIdNum = Receivable.ReceivableIdNum;
inline QString& ReceivableCompany = Receivable.ReceivableCompany;
inline QString& ReceivableMembership = Receivable.ReceivableMembership;
inline QString& ReceivableADMType = Receivable.ReceivableADMType;
inline QString& RoomStation = Receivable.RoomStation;
inline QString& LocationID = Receivable.LocationID;

// The five receivable variables emptied (a new choice, the window's load).
inline void ClearReceivableChoice() {
    ReceivableHospNum.clear();
    ReceivableIdNum.clear();
    ReceivableCompany.clear();
    ReceivableMembership.clear();
    ReceivableADMType.clear();
}

inline void ResetReceivableState() {
    Receivable = ReceivableValues{};
}

// The fields of the shared selection a receivable choice rewrites (the
// ledger and request status print from them), kept to be put back when the
// receivable window closes, so other screens read the main list's patient again.
class SharedPatientKeeper {
public:
    void keep() { kept_ = SelectedPatient; }
    // Back as they were, unless the patient list chose another patient
    // meanwhile, whose values the list has written itself.
    void restore() const;

private:
    SelectedPatientRecord kept_;
};

}  // namespace receivables
