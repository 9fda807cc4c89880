// The statements the chart's header load sends beside the patient object.
#pragma once

#include <QString>

namespace chart_header {

// Diet of the admission (column Diet, Null when none).
QString dietQuery(const QString& idNum);
// Membership and admission type of an in-patient admission.
QString membershipQuery(const QString& idNum);
// PhilHealth membership of the patient, for out-patient registrations.
QString philhealthQuery(const QString& hospNum);

// " NON-PHIC" or the membership, for an in-patient; " NON-PHIC" or " WITH-PHIC"
// from the patient's Philhealth column ("0" none) for an out-patient.
QString phicCaption(bool outPatient, const QString& phicStatus);

// An id ending in "B" (either case) is an out-patient or emergency registration.
bool isOutPatientId(const QString& idNum);

}  // namespace chart_header
