// What the chart's header asks of the station beside the patient object.
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

void registerChartHeaderProcedures() {
    // Out-patient registrations have no admission row and so no answer: the
    // chart reads their PhilHealth membership from the patient instead.
    addQueryProcedure(QStringLiteral("STATION"), QStringLiteral("sp_Get_Patient_ADMTypeMembership"),
                      {QStringLiteral("@IdNum")},
                      QStringLiteral("SELECT IDNum, isnull(Membership, '') AS Membership, "
                                     "isnull(AdmType, '') AS ADMType FROM PATIENT_DATA..tbPatient "
                                     "WHERE IDNum = %1"));
}

}  // namespace localdb
