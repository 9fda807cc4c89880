// The print of one radiology reading on the department's RadioResult form:
// the chart's View and the station's printing of verified results share it.
#pragma once

#include "radiology_results_queries.h"

#include <QString>

namespace chart {

struct RadiologyReport {
    int printKind;         // of the print road: 1 x-ray, 2 CT, 3 ultrasound
    QString sectionTitle;  // the form's heading
    QString caption;       // the viewer's
    bool directPrint;      // to the printer without a viewer
    // The station's printing of verified results trims the reading's numbers,
    // names and remarks; the chart's View passes them as the department wrote them.
    bool trimsReading = false;
};

// Looks the reading of the request up and, when the department has one,
// stores the user's print row for the patient's admission (in place of the
// earlier one, in one transaction) and prints it. False when there is no
// reading: nothing is stored or printed. Throws what the database or the
// printer raises.
bool PrintRadiologyResult(const QString& requestNumber, const RadiologyPrintPatient& patient,
                          const RadiologyReport& report);

}  // namespace chart
