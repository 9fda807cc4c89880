/*
 * Builds the SQL text of five stored procedure calls for the chart and returns it; nothing here
 * runs a statement. Arguments are passed by position, so the order in each list has to follow the
 * procedure's own parameters.
 */
#include "chart_action_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"
#include "shared/hospital_query.h"

namespace chart_actions {

QString remoteControlChargesQuery(const QString& idNum) {
    return hospital_query::Call(QStringLiteral("Station..sp_Check_RemoteControl_Charges"), {ui::Trim(idNum)});
}

QString clinicalDepartmentsQuery(const QString& idNum, bool withoutValidation) {
    // The id goes through db::quote while the flag is fixed text, so true ends the call in ,1 and
    // false in ,0.
    return QStringLiteral("STATION..sp_Nurse_Get_Assess_ClinicalDeparment ") + db::quote(ui::Trim(idNum)) +
           (withoutValidation ? QStringLiteral(",1") : QStringLiteral(",0"));
}

QString chargingCodesQuery() {
    return QStringLiteral("STATION..sp_NIRA_ChargingCodes");
}

QString saveHeightWeightCall(const QString& idNum, const QString& height, const QString& weight) {
    return hospital_query::Call(QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT"),
                                {idNum, height, weight});
}

QString updatePatientHistoryCall(const QString& idNum, const QString& dietID, const QString& diagnosis,
                                 const QString& complaint) {
    return hospital_query::Call(QStringLiteral("STATION..Nurse_UpdatePatientHistory"),
                                {idNum, dietID, diagnosis, complaint});
}

}  // namespace chart_actions
