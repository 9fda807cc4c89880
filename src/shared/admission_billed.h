// The closed-account test both account checks share; only their wording differs.
#pragma once

#include <QString>

// Refreshes the shared patient object's admission; when it has a billing
// date, shows the warning (exclamation, "Notification") and answers True.
bool WarnWhenAdmissionBilled(const QString& warning);
