// The statement of the vital-signs tab, free of widgets; the readings list
// comes from the nursing-activity request object.
#pragma once

#include <QDateTime>
#include <QString>

namespace chart {

struct VitalSignsReading {
    QString bloodPressure;  // "systolic/diastolic"
    QString temperature;
    QString pulseRate;
    QString respiratoryRate;
    QString oxygenSaturation;
};

struct VitalSignsQueries {
    // One reading, stamped with the server's time and the logged-in user,
    // with the monitoring frequency's text and code ("" when none was chosen).
    static QString saveReading(const QString& idNum, const QDateTime& serverNow,
                               const VitalSignsReading& reading, const QString& employeeCode,
                               const QString& frequency, const QString& frequencyCode);
};

}  // namespace chart
