// The chart admission's values that its header load writes for the screens
// the chart opens (besides the fields it rewrites in SelectedPatient).
#pragma once

#include <QString>

extern qint16 DaysAdmitted;  // day boundaries from admission to the server date
extern QString HeaderAddress;
extern QString AttendingDoctor2Code;
extern QString AdmittingDoctorCode;
extern QString Membership;
extern QString ADMType;
