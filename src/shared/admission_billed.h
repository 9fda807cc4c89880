// The closed-account test both account checks share; only their wording differs.
#pragma once

#include <QString>

// Refreshes the shared patient object's admission and answers whether it has
// a billing date (its account is closed). Shows nothing.
bool AdmissionBilled();
// AdmissionBilled, telling the nurse the warning (exclamation, "Notification") when True.
bool WarnWhenAdmissionBilled(const QString& warning);
