// The printed clinical summary of one confinement ("Clinical_Summary.RPT"),
// which the summary tab and the profile tab both offer.
#pragma once

#include <QString>

namespace chart {

// Shows the template for the admission in the report viewer; errors reach the caller's trap.
void PrintClinicalSummary(const QString& idNum);

}  // namespace chart
