// Whether an admission pays a clinical department outside the chart's own
// pickers in cash: the department's name always, and the cash-basis mark the
// billing officer left for that admission and department (none: charged to
// the account). An unknown admission or department answers no row.
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

void registerOtherDepartmentProcedures() {
    addQueryProcedure(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Check_OtherDept_If_CashBasis"),
                      {QStringLiteral("@IdNum"), QStringLiteral("@RevenueID")},
                      QStringLiteral("SELECT isnull(C.CashBasis, 0) AS CashBasis, R.ItemName AS Department "
                                     "FROM PATIENT_DATA..tbPatient P "
                                     "INNER JOIN BUILD_FILE..tbCoRevenueCode R ON R.RevenueID = %2 "
                                     "LEFT OUTER JOIN BILLING..tbBillDepartmentCashBasis C "
                                     "ON C.IDNum = P.IDNum AND C.RevenueID = R.RevenueID "
                                     "WHERE P.IDNum = %1"));
}

}  // namespace localdb
