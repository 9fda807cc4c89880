// What the chart's action buttons and small dialogs ask of the station: the
// departments the station charges and those a clinical assessment may be
// written for, remote-control charges still on the account, and the saves of
// height and weight and of the admission's history.
#include "platform/db/sql_text.h"
#include "platform/db/sqlite/procedures.h"
#include "procedure_helpers.h"
#include "procedures.h"

namespace localdb {

namespace {

const QString kStation = QStringLiteral("STATION");

// Each clinical department and the admission's flag that lets it charge the
// account; a flag that is off puts the department on cash basis.
const std::pair<const char*, const char*> kDepartmentFlags[] = {
    {"LB", "OkeyLab"}, {"XR", "OkeyXray"}, {"US", "OkeyUltra"}, {"CT", "OkeyCT"},
    {"PT", "OkeyPT"},  {"HS", "OkeyHS"},   {"PA", "OkeyRTS"},   {"NU", "OkeyNU"},
    {"AU", "OkeyAU"},  {"PH", "OkeyPH"},   {"CS", "OkeyCS"},
};

// With validation waived (1) every clinical department may be assessed;
// otherwise (0) only those on cash basis for the admission, as the chart's
// own enabling of the button reads the flags.
db::ResultSet clinicalDepartments(db::ProcContext& context) {
    const QString idNum = db::quote(context.text(QStringLiteral("@IdNum")).trimmed());
    QStringList ids, cashBasis;
    for (const auto& [revenue, flag] : kDepartmentFlags) {
        ids << db::quote(QLatin1String(revenue));
        cashBasis << QStringLiteral("(R.RevenueID = %1 AND isnull(P2.%2, 1) = 0)")
                         .arg(db::quote(QLatin1String(revenue)), QLatin1String(flag));
    }
    const QString departments = QStringLiteral("(isnull(R.IsClinical, 0) = 1 OR R.RevenueID IN (%1))")
                                    .arg(ids.join(QLatin1Char(',')));
    const QString filter = context.arg(QStringLiteral("@WithoutValidation")).toInt() != 0
                               ? QString()
                               : QStringLiteral(" AND (%1)").arg(cashBasis.join(QStringLiteral(" OR ")));
    return context.query(QStringLiteral("SELECT R.RevenueID, R.ItemName FROM BUILD_FILE..tbCoRevenueCode R "
                                        "LEFT OUTER JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = %1 "
                                        "WHERE %2%3 ORDER BY R.ItemName")
                             .arg(idNum, departments, filter));
}

// The history row may not exist yet for a fresh admission: the one write is
// an update of the row there is, or the row's first insert.
void writeHistory(db::ProcContext& context, const QString& idNum, const QStringList& columns,
                  const QStringList& values) {
    QStringList sets;
    for (int i = 0; i < columns.size(); ++i) sets << columns[i] + QStringLiteral(" = ") + values[i];
    const db::ResultSet updated =
        context.query(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET %1 WHERE IDNum = %2")
                          .arg(sets.join(QStringLiteral(", ")), idNum));
    if (updated.rowsAffected > 0) return;
    context.exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, %1) VALUES (%2, %3)")
                     .arg(columns.join(QStringLiteral(", ")), idNum, values.join(QStringLiteral(", "))));
}

db::ResultSet saveHeightWeight(db::ProcContext& context) {
    writeHistory(context, db::quote(context.text(QStringLiteral("@IdNum"))),
                 {QStringLiteral("Height"), QStringLiteral("Weight")},
                 {db::quote(context.text(QStringLiteral("@Height"))),
                  db::quote(context.text(QStringLiteral("@Weight")))});
    return {};
}

// The diet goes to the admission, the texts to its history. The chart sends
// both in one transaction of its own.
db::ResultSet updatePatientHistory(db::ProcContext& context) {
    const QString idNum = db::quote(context.text(QStringLiteral("@IdNum")));
    const QString dietID = context.text(QStringLiteral("@DietID")).trimmed();
    context.exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = %1 WHERE IDNum = %2")
                     .arg(dietID.isEmpty() ? QStringLiteral("NULL") : db::quote(dietID), idNum));
    writeHistory(context, idNum, {QStringLiteral("ADMDiagnosis"), QStringLiteral("ChiefComplaint")},
                 {db::quote(context.text(QStringLiteral("@ADMDiagnosis"))),
                  db::quote(context.text(QStringLiteral("@ChiefComplaint")))});
    return {};
}

}  // namespace

void registerChartActionProcedures() {
    // Every department whose charges the station posts, and those whose items
    // come from a stock card (pharmacy, central supply).
    addQueryProcedure(
        kStation, QStringLiteral("sp_NIRA_ChargingCodes"), {},
        QStringLiteral("SELECT RevenueID, ItemName FROM BUILD_FILE..tbCoRevenueCode "
                       "WHERE isnull(IsStationCharge, 0) = 1 OR isnull(StockCardRevenueID, '') <> '' "
                       "ORDER BY ItemName"));

    // The remote control lent to a room is charged as item "RMC"; its credit
    // memo posts the same item with a negative amount.
    addQueryProcedure(kStation, QStringLiteral("sp_Check_RemoteControl_Charges"), {QStringLiteral("@IdNum")},
                      QStringLiteral("SELECT isnull(SUM(Amount), 0) AS Amount FROM BILLING..tbBillDailyBill "
                                     "WHERE IDNum = %1 AND ItemID = 'RMC'"));

    auto& registry = db::ProcedureRegistry::instance();
    registry.add({kStation,
                  QStringLiteral("sp_Nurse_Get_Assess_ClinicalDeparment"),
                  {textParam("@IdNum", 15), typedParam("@WithoutValidation", db::ParamType::Int)},
                  clinicalDepartments});
    registry.add({kStation,
                  QStringLiteral("sp_Nurse_Save_Patient_HTWT"),
                  {textParam("@IdNum", 15), textParam("@Height", 10), textParam("@Weight", 10)},
                  saveHeightWeight});
    registry.add({kStation,
                  QStringLiteral("Nurse_UpdatePatientHistory"),
                  {textParam("@IdNum", 15), textParam("@DietID", 10), textParam("@ADMDiagnosis", 500),
                   textParam("@ChiefComplaint", 500)},
                  updatePatientHistory});
}

}  // namespace localdb
