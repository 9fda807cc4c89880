// The statements the chart's action buttons, gates and dialogs send.
#pragma once

#include <QString>

namespace chart_actions {

// Remote-control charges of the admission still on its account (column Amount).
QString remoteControlChargesQuery(const QString& idNum);
// The clinical departments an assessment may be written for; `withoutValidation`
// is the hospital's setting, sent as an unquoted 1 or 0.
QString clinicalDepartmentsQuery(const QString& idNum, bool withoutValidation);
// The departments the station charges (RevenueID, ItemName).
QString chargingCodesQuery();
// Height and weight of the admission, as typed.
QString saveHeightWeightCall(const QString& idNum, const QString& height, const QString& weight);
// Diet, admitting diagnosis and chief complaint of the admission's history.
QString updatePatientHistoryCall(const QString& idNum, const QString& dietID, const QString& diagnosis,
                                 const QString& complaint);

}  // namespace chart_actions
