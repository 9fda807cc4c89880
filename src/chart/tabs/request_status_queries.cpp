/*
 * Builds two stored procedure calls as text for the caller to send; only the request number is
 * trimmed, since it is read from a grid cell.
 */
#include "request_status_queries.h"

#include "platform/vb/vb.h"
#include "shared/hospital_query.h"

namespace request_status {

QString assessmentStatusQuery(const QString& idNum) {
    return hospital_query::Call(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), {idNum});
}

QString revokeCall(const QString& requestNum, const QString& validatedUserID) {
    return hospital_query::Call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"),
                                {ui::Trim(requestNum), validatedUserID});
}

}  // namespace request_status
