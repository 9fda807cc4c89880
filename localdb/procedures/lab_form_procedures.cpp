// The laboratory exams a ward has posted for an admission, for the printing
// of their request form again: the laboratory lines of the log-book that the
// charging put on a charge slip and that were not revoked since.
#include "procedure_helpers.h"
#include "procedures.h"

#include "platform/db/sql_text.h"

namespace localdb {

namespace {

// The grid of posted exams shows these in this order; the re-print reads
// them by name. The charge date is the slip's, else the request's.
const QString kPostedColumns = QStringLiteral(
    "SELECT L.ItemID AS Code, L.Description, L.ReferenceNum AS ChargeSlip, "
    "isnull((SELECT min(B.TransDate) FROM BILLING..tbBillDailyBill B WHERE B.Refnum = L.ReferenceNum), "
    "L.RequestDate) AS [CHARGE DATE], L.SectionID AS Section, isnull(L.Stat, 'N') AS Type, "
    "isnull(L.SpecimenID, '0') AS Specimen, isnull(L.DialysisID, '0') AS DIALYSIS, "
    "isnull(L.TransplantID, '0') AS TRANSPLANT, L.RequestNum, L.RequestBy AS NURSE, "
    "isnull(U.LastName + ', ' + U.FirstName, '') AS CNURSE "
    "FROM STATION..tbNurseLogBook L LEFT OUTER JOIN STATION..tbNurseUsers U ON U.EmployeeID = L.RequestBy "
    "WHERE L.IdNum = %1 AND L.StationID = %2 AND L.RevenueID = 'LB' AND isnull(L.ReferenceNum, '') <> '' "
    "AND isnull(L.RecordStatus, '') <> 'R'");

db::ResultSet postedLaboratoryExams(db::ProcContext& context) {
    const auto arg = [&](const char* name) { return context.text(QString::fromLatin1(name)).trimmed(); };
    QString query = kPostedColumns.arg(db::quote(arg("@IdNum")), db::quote(arg("@StationID")));
    // Mode "1": the exams of one slip only; any other mode lists them all.
    if (arg("@Mode") == QLatin1String("1"))
        query += QStringLiteral(" AND L.ReferenceNum = ") + db::quote(arg("@ReferenceNum"));
    return context.query(query + QStringLiteral(" ORDER BY [CHARGE DATE], L.TransNum"));
}

}  // namespace

void registerLabFormProcedures() {
    db::ProcedureRegistry::instance().add({QStringLiteral("STATION"),
                                           QStringLiteral("sp_Nurse_Get_LaboratoryExamPosted"),
                                           {textParam("@IdNum", 15), textParam("@StationID", 10),
                                            textParam("@ReferenceNum", 15), textParam("@Mode", 1)},
                                           postedLaboratoryExams});
}

}  // namespace localdb
