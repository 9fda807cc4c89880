// The statements the chart's request-status tab sends beside the request object.
#pragma once

#include <QString>

namespace request_status {

// The clinical assessments entered for the admission (bound to mshflexList).
QString assessmentStatusQuery(const QString& idNum);
// The revoke of one pending request under the validated user.
QString revokeCall(const QString& requestNum, const QString& validatedUserID);

}  // namespace request_status
