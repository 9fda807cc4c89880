// The procedures of the late charges on billed accounts: the receivable
// patients and the cash-basis check of the receivable list. The posting and
// the cancel go through the station's charging procedures, which take the
// late charges' marker "SU" in place of a station.
#include "platform/db/sql_text.h"
#include "procedure_helpers.h"
#include "procedures.h"

#include <QStringList>

namespace localdb {

namespace {

const QString kStation = QStringLiteral("STATION");

// Rows of the numbers, the last name, the dates, then the first and middle
// names become rows of the numbers, "LAST, FIRST MIDDLE" (a missing part
// empty) and the dates. Joined here: the server's + in the statement is a
// function call per part and row. The name takes the last name's place and
// the two parts after the dates go, so a long list makes no second copy of
// its rows and moves no date.
db::ResultSet withPatientNames(db::ResultSet parts) {
    constexpr std::size_t kName = 2, kFirst = 6, kMiddle = 7;
    std::vector<db::Column> columns(parts.columns.begin(), parts.columns.begin() + kFirst);
    columns[kName] = {QStringLiteral("Patient Name"), db::Kind::Text};
    for (const db::Row& row : parts.rows)
        row[kName] = patientNameValue(row[kName], row[kFirst], row[kMiddle], NameParts::AsStored);
    parts.rows.narrowTo(columns.size());
    parts.columns = std::move(columns);
    return parts;
}

// In-patient admissions whose account has a billing date, narrowed by the one
// criterion the nurse typed (a last name's beginning, a hospital number, an
// admission number); the list asks by each on its own, so each uses its index.
// The billed stays kept with their names in the list's order (tbBilledStay)
// give every billed stay, or a last name's, by reading one index from its
// first row to the list's last: no sort, no look-up of a patient per stay.
// A hospital number asks the admissions by patient, which that copy has no
// index for.
db::ResultSet receivablePatients(db::ProcContext& c) {
    if (c.text(QStringLiteral("@Kind")).trimmed() != QLatin1String("A")) return {};
    const QString hospNum = c.text(QStringLiteral("@HospNum"));
    const bool byPatient = !hospNum.isEmpty();
    const QString name = byPatient ? QStringLiteral("M.") : QStringLiteral("P.");
    QStringList where{QStringLiteral("P.BillingDate IS NOT NULL")};
    // The name's range first, so the names' index finds the few that begin so.
    if (const QString last = c.text(QStringLiteral("@LastName")); !last.isEmpty())
        where << name + QStringLiteral("LastName >= ") + db::quote(last) + QLatin1String(" AND ") + name +
                     QStringLiteral("LastName < ") + db::quote(last + QChar(0xFFFF)) +
                     QLatin1String(" AND ") + name + QStringLiteral("LastName LIKE ") +
                     db::quote(last + QLatin1Char('%'));
    if (byPatient) where << QStringLiteral("P.HospNum = ") + db::quote(hospNum);
    if (const QString idNum = c.text(QStringLiteral("@IdNum")); !idNum.isEmpty())
        where << QStringLiteral("P.IDNum = ") + db::quote(idNum);
    const QString from = byPatient ? QStringLiteral(
                                         "PATIENT_DATA..tbPatient P INNER JOIN PATIENT_DATA..tbMaster M "
                                         "ON M.HospNum = P.HospNum")
                                   : QStringLiteral("PATIENT_DATA..tbBilledStay P");
    return withPatientNames(c.query(
        QStringLiteral("SELECT TOP 32767 P.HospNum AS [Hospital #], P.IDNum AS [Admission #], %1LastName, "
                       "P.AdmDate AS [Admission Date], P.DischDate AS [Discharged Date], P.BillingDate AS "
                       "[Billing Date], %1FirstName, %1MiddleName FROM %2 WHERE %3 ORDER BY %1LastName, "
                       "%1FirstName, P.AdmDate, P.IDNum")
            .arg(name, from, where.join(QStringLiteral(" AND ")))));
}

}  // namespace

void registerReceivableProcedures() {
    db::ProcedureRegistry::instance().add({kStation,
                                           QStringLiteral("sp_Get_Recievable_NIRAPatient"),
                                           {textParam("@Kind", 1), textParam("@LastName", 50),
                                            textParam("@HospNum", 10), textParam("@IdNum", 15)},
                                           receivablePatients});
    // Any row: a department of the admission is on cash basis.
    addQueryProcedure(
        kStation, QStringLiteral("sp_Nurse_Check_Patient_If_CashBasis"),
        {QStringLiteral("@IdNum"), QStringLiteral("@PatientType")},
        QStringLiteral("SELECT TOP 1 1 AS CashBasis FROM PATIENT_DATA..tbPatient2 WHERE IDNum = %1 "
                       "AND (OkeyPH = 0 OR OkeyLab = 0 OR OkeyXray = 0 OR OkeyUltra = 0 OR "
                       "OkeyCS = 0 OR OkeyCT = 0 OR OkeyPT = 0 OR OkeyHS = 0)"));
}

}  // namespace localdb
