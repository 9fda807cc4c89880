/*
 * Defines the header's shared values, zero or empty until written.
 */
#include "chart_header_values.h"

qint16 DaysAdmitted = 0;
QString HeaderAddress;
QString AttendingDoctor2Code;
QString AdmittingDoctorCode;
QString Membership;
QString ADMType;
