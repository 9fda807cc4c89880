/*
 * Builds the SQL of the discharge list as text and reads simple answers back. The query methods
 * touch no database: a caller runs their text, and FirstValue and AllValues do so for lookups that
 * need one column. Codes and names are looked up in both directions, and the saves are separate
 * statements, so their order and any transaction are the caller's concern. Values passed in are
 * quoted in the text, most of them trimmed first.
 */
#include "discharge/discharge_list_queries.h"

#include "platform/db/connection.h"
#include "platform/db/sql_text.h"

namespace discharge {

using db::quote;

QString DischargeListQueries::patientsForDischarge(const QString& stationID) {
    return QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischarge ") + quote(stationID.trimmed());
}

QString DischargeListQueries::resultNames() {
    // Only results with Status 1 are offered; resultName has no such filter, so a stored code
    // still finds its name after its status changes.
    return QStringLiteral("SELECT Result FROM PATIENT_DATA..tbAdmResult WHERE Status = 1");
}

QString DischargeListQueries::dispositionNames() {
    return QStringLiteral("SELECT Disposition FROM PATIENT_DATA..tbAdmDisposition WHERE Status = 1");
}

QString DischargeListQueries::showNewResult() {
    return QStringLiteral(
        "SELECT isnull(isAllowShowNewResult,0) as isAllowShowNewResult FROM STATION..TBNURSING_SETTINGS");
}

QString DischargeListQueries::resultID(const QString& idNum) {
    // ISNULL covers a patient without a result, but an unknown admission still gives no row.
    // FirstValue returns "" for both, and its found flag tells them apart.
    return QStringLiteral(
               "SELECT ISNULL(ResultID,'') AS ResultID FROM PATIENT_DATA..TBPATIENT WHERE IDNUM = ") +
           quote(idNum.trimmed());
}

QString DischargeListQueries::dispositionID(const QString& idNum) {
    return QStringLiteral(
               "SELECT ISNULL(DispositionID,'') AS DispositionID FROM PATIENT_DATA..TBPATIENT WHERE IDNUM "
               "= ") +
           quote(idNum.trimmed());
}

QString DischargeListQueries::hamaReason(const QString& idNum) {
    return QStringLiteral(
               "SELECT ISNULL(HAMAReason,'') AS HAMAReason FROM PATIENT_DATA..tbPatientHistory WHERE IDNUM "
               "= ") +
           quote(idNum.trimmed());
}

QString DischargeListQueries::reasonReferredTo(const QString& idNum) {
    return QStringLiteral(
               "SELECT ISNULL(ReasonReferredTo,'') AS ReasonReferredTo FROM PATIENT_DATA..tbPatient "
               "WHERE IDNUM = ") +
           quote(idNum.trimmed());
}

QString DischargeListQueries::transferredTo(const QString& idNum) {
    // The hospital's listed name comes first, and the typed ReferredTo stands in when HospID
    // matches no hospital. The outer join keeps the patient's row in that case; an inner join
    // would lose it. HospID comes back as a second column.
    return QStringLiteral(
               "SELECT ISNULL(H.HospitalName,P.ReferredTo) AS TransferredTo, P.HospID FROM "
               "PATIENT_DATA..tbPatient "
               "P LEFT OUTER JOIN Build_File..tbCoHospital H on H.HospitalID = P.HospID WHERE IDNUM = ") +
           quote(idNum.trimmed());
}

QString DischargeListQueries::resultName(const QString& code) {
    return QStringLiteral(
               "SELECT ISNULL(Result,'') AS Result FROM PATIENT_DATA..tbadmresult WHERE resultid = ") +
           quote(code.trimmed());
}

QString DischargeListQueries::dispositionName(const QString& code) {
    return QStringLiteral(
               "SELECT ISNULL(Disposition,'') AS Disposition FROM PATIENT_DATA..tbadmdisposition "
               "WHERE dispositionid = ") +
           quote(code.trimmed());
}

QString DischargeListQueries::findResultID(const QString& name) {
    // The name is matched as given, without trimming, unlike the hospital name in hospitalID.
    return QStringLiteral("SELECT ResultID FROM PATIENT_DATA..tbAdmResult WHERE Result = ") + quote(name);
}

QString DischargeListQueries::findDispositionID(const QString& name) {
    return QStringLiteral("SELECT DispositionID FROM PATIENT_DATA..tbAdmDisposition WHERE Disposition = ") +
           quote(name);
}

QString DischargeListQueries::hospitalID(const QString& name) {
    return QStringLiteral("SELECT HospitalID FROM BUILD_FILE..tbCoHospital WHERE HospitalName = ") +
           quote(name.trimmed());
}

QString DischargeListQueries::saveFinalDiagnosis(const QString& idNum, const QString& finalDiagnosis) {
    // @@ROWCOUNT speaks of the statement just before it, so nothing may be put between the two.
    // Both texts go in with one arg call, which keeps a "%2" inside the diagnosis from being taken
    // for the admission's place.
    return QStringLiteral(
               "Update PATIENT_DATA..tbPatientHistory Set FinalDiagnosis =%1 Where IDNum = %2; "
               "SELECT @@ROWCOUNT AS Changed")
        .arg(quote(finalDiagnosis.trimmed()), quote(idNum.trimmed()));
}

QString DischargeListQueries::saveCodes(const QString& idNum, const QString& disposition,
                                        const QString& result) {
    // The codes are written as passed in, neither trimmed nor checked against their tables.
    return QStringLiteral(
               "Update PATIENT_DATA..tbPatient Set DispositionID =%1, ResultID = %2 Where IDNum = %3;")
        .arg(quote(disposition), quote(result), quote(idNum.trimmed()));
}

QString DischargeListQueries::saveBillingDate(const QString& idNum) {
    // The NULL condition keeps the first billing date: saving the same admission again changes no
    // row. The time is the database server's.
    return QStringLiteral(
               "Update PATIENT_DATA..tbPatient Set BillingDate = getdate() Where IDNum = %1 and BillingDate "
               "is NULL;")
        .arg(quote(idNum.trimmed()));
}

QString DischargeListQueries::saveHAMAReason(const QString& idNum, const QString& reason) {
    // This reason lives in the history table, while the transfer reason of saveTransferInfo goes
    // to tbPatient.
    return QStringLiteral("Update PATIENT_DATA..tbPatientHistory Set HAMAReason =%1 Where IDNum = %2;")
        .arg(quote(reason.trimmed()), quote(idNum.trimmed()));
}

QString DischargeListQueries::saveTransferInfo(const QString& idNum, const QString& reason,
                                               const QString& hospital, const QString& hospitalID) {
    // The hospital's name and its code are stored side by side, which is what lets transferredTo
    // fall back on the name.
    return QStringLiteral(
               "Update PATIENT_DATA..tbPatient Set ReasonReferredTo =%1, ReferredTo = %2, HospID = %3 Where "
               "IDNum = "
               "%4;")
        .arg(quote(reason.trimmed()), quote(hospital), quote(hospitalID.trimmed()), quote(idNum.trimmed()));
}

QString DischargeListQueries::overrideLog(const QString& idNum, bool granted, const QString& userID,
                                          const QString& stationID) {
    // Refusals are logged as well as grants: the remark ends in "ALLOWED" or "DENIED". The server
    // supplies the time, and Host_Name() the workstation name of the connection.
    return QStringLiteral(
               "INSERT INTO STATION..TBSTATIONLOGS (Idnum,Transdate,Remarks,UserID,Hostname,StationID) "
               "VALUES "
               "(%1,GetDate(), 'ALLOW DISCHARGE PHIC PATIENT LESS THAN ONE DAY STAY: ' + %2, "
               "%3,Host_Name(),%4);")
        .arg(quote(idNum), quote(granted ? QStringLiteral("ALLOWED") : QStringLiteral("DENIED")),
             quote(userID), quote(stationID));
}

QString FirstValue(db::Connection& connection, const QString& sql, const QString& column, bool* found) {
    db::Recordset rs = connection.execute(sql);
    const bool any = !rs.eof();
    // The column is read only once a row is known to exist, and copied out before the recordset
    // closes.
    const QString value = any && !rs[column].isNull() ? rs[column].toString() : QString();
    rs.close();
    if (found) *found = any;
    return value;
}

QStringList AllValues(db::Connection& connection, const QString& sql, const QString& column) {
    db::Recordset rs = connection.execute(sql);
    QStringList values;
    // A Null keeps its place as an empty text, so the list has as many entries as the query has
    // rows; no rows give an empty list.
    for (; !rs.eof(); rs.moveNext()) values << (rs[column].isNull() ? QString() : rs[column].toString());
    rs.close();
    return values;
}

}  // namespace discharge
