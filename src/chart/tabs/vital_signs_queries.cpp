/*
 * Builds the stored-procedure call that saves one set of vital signs, handing back whatever text
 * the call helper makes of it; nothing is executed here.
 */
#include "vital_signs_queries.h"

#include "platform/vb/vb.h"
#include "shared/hospital_query.h"

namespace chart {

QString VitalSignsQueries::saveReading(const QString& idNum, const QDateTime& serverNow,
                                       const VitalSignsReading& reading, const QString& employeeCode,
                                       const QString& frequency, const QString& frequencyCode) {
    // The arguments go by position, so pulse stands before respiration, and "DONE" is fixed as the
    // last.
    return hospital_query::Call(
        QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
        {idNum, ui::Format(serverNow, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")), reading.bloodPressure,
         reading.temperature, reading.pulseRate, reading.respiratoryRate, employeeCode,
         reading.oxygenSaturation, frequency, frequencyCode, QStringLiteral("DONE")});
}

}  // namespace chart
