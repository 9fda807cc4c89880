// The probes the patient and account checks ask: a row (or its one column)
// answers the question about one admission.
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {
const QStringList kIdNum{QStringLiteral("@IdNum")};
const QString kStation = QStringLiteral("STATION");
}  // namespace

void registerPatientCheckProcedures() {
    // sp_Nurse_Check_Maintained_Room is the maintained room's own: discharge_procedures.cpp.

    addQueryProcedure(kStation, QStringLiteral("sp_Nurse_Check_Patient_IsSeniorCitizen"), kIdNum,
                      QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient2 "
                                     "WHERE IDNum = %1 AND isnull(SeniorCitizen, 0) = 1"));

    // An out-patient registration has no admission row: its membership is the patient's.
    addQueryProcedure(kStation, QStringLiteral("CheckIfValidPHICPatient"), kIdNum,
                      QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient2 "
                                     "WHERE IDNum = %1 AND isnull(PHICMember, 0) = 1 "
                                     "UNION ALL SELECT O.IDNum FROM PATIENT_DATA..tbOutPatient O "
                                     "INNER JOIN PATIENT_DATA..tbMaster2 M ON M.Hospnum = O.HospNum "
                                     "WHERE O.IDNum = %1 AND M.Philhealth = 'Y'"));

    addQueryProcedure(
        kStation, QStringLiteral("CheckIfInternational"), kIdNum,
        QStringLiteral("SELECT IDNum, isInternational FROM PATIENT_DATA..tbPatient2 WHERE IDNum = %1"));

    addQueryProcedure(kStation, QStringLiteral("CheckIfStayedOneDay"), kIdNum,
                      QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient "
                                     "WHERE IDNum = %1 AND datediff(minute, AdmDate, getdate()) >= 1440 "
                                     "UNION ALL SELECT IDNum FROM PATIENT_DATA..tbOutPatient "
                                     "WHERE IDNum = %1 AND datediff(minute, AdmDate, getdate()) >= 1440"));

    // A billed account is the one that takes late charges.
    addQueryProcedure(
        QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Check_Patient_For_ReceivableUpdate"), kIdNum,
        // Billed and not yet invoiced: the station may still post late charges.
        QStringLiteral("SELECT P.IDNum, CASE WHEN P.BillingDate IS NULL OR EXISTS (SELECT 1 FROM "
                       "BILLING..tbBillInvoice I WHERE I.IDNum = P.IDNum) THEN 0 ELSE 1 END "
                       "AS IsReceivableUpdate FROM PATIENT_DATA..tbPatient P WHERE P.IDNum = %1"));

    // Always one row, so an unknown admission is simply "not an HMO account".
    addQueryProcedure(QStringLiteral("RADIOLOGY"), QStringLiteral("Radiology_CheckIfHMO"), kIdNum,
                      QStringLiteral("SELECT isnull((SELECT TOP 1 AccountClass FROM PATIENT_DATA..tbPatient "
                                     "WHERE IDNum = %1), '') AS Class"));
}

}  // namespace localdb
