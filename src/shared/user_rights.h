// The numbered rights an employee holds at the station (STATION..tbNurseUserRights),
// read afresh at every check so rights saved elsewhere apply at once.
#pragma once

#include "platform/inhouse/user_right_numbers.h"

#include <QString>

// True when the employee (the logged-in user when the id is blank) holds the
// right. Errors of the query reach the caller's trap.
bool Check_UserRight(const QString& right, const QString& employeeID = QString());

// The rule on a stored rights text ("|1|2|13"): whole elements after the
// first bar, each trimmed; anything before the first bar never counts.
bool RightsTextHolds(const QString& rightsText, const QString& right);
