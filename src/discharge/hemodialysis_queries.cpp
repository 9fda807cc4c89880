/*
 * Builds the SQL text for hemodialysis requests and the caption for a patient class; the caller
 * runs the statements. Values go through db::quote before they join a statement. The lone patient
 * number and the revoke key are trimmed first, while the dialyzer prefix, the station and the
 * fields of a request go as given, blanks included.
 */
#include "discharge/hemodialysis_queries.h"

#include "platform/db/sql_text.h"

#include <QStringList>

namespace discharge {

using db::quote;

QString HemodialysisQueries::dialyzers(const QString& prefix) {
    // The prefix as typed, quoted with its wildcard so an apostrophe stays inside.
    return QStringLiteral(
               "Select DialyzerID AS Code,Description from HEMODIALYSIS..tbHemoDialyzer  where "
               "description like %1  Order by Description")
        .arg(quote(prefix + QLatin1Char('%')));
}

QString HemodialysisQueries::patientClass(const QString& idNum) {
    return QStringLiteral(
               "select isnull(patientclass,'') as PatientClass from PATIENT_DATA..tbPatient2 where idnum =") +
           quote(idNum.trimmed());
}

QString HemodialysisQueries::pending(const QString& idNum) {
    // isnull folds a null status into an empty one, so both count as pending.
    return QStringLiteral(
               "Select * from  HEMODIALYSIS..tbHemo_Communication where idnum =%1 and "
               "isnull(recordstatus,'') =''")
        .arg(quote(idNum.trimmed()));
}

QString HemodialysisQueries::save(const HemodialysisRequest& r) {
    QStringList values;
    // The procedure's arguments are unnamed, so position alone decides where each value lands: a
    // new or moved field must keep this order.
    for (const QString* value :
         {&r.hospNum, &r.idNum, &r.requested, &r.ward, &r.room, &r.patientClass, &r.hemodialysisDate,
          &r.duration, &r.accessType, &r.dialyzer, &r.consultant, &r.resident, &r.diagnosis, &r.dialysate,
          &r.heparin, &r.others, &r.protamineSulfate, &r.transactionType})
        values << quote(*value);
    // The nineteenth value is fixed text, already quoted, and not a field of the struct.
    values << QStringLiteral("'I'");
    return QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request ") + values.join(QLatin1Char(','));
}

QString HemodialysisQueries::requests(const QString& stationID) {
    return QStringLiteral("HEMODIALYSIS..sp_Get_Hemodialysis_Request ") + quote(stationID);
}

QString HemodialysisQueries::revoke(const QString& key) {
    return QStringLiteral("HEMODIALYSIS..sp_Revoke_Hemodialysis_Request ") + quote(key.trimmed());
}

QString ClassificationCaption(const QString& patientClass) {
    return patientClass == QStringLiteral("P") ? QStringLiteral("P-ay Patient")
                                               : QStringLiteral("S-ervice Patient");
}

}  // namespace discharge
