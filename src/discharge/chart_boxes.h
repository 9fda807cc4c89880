// What the discharge windows read from (and write into) the open chart's
// header: the admission, hospital number, patient, room and diet boxes.
#pragma once

#include <QString>

class QLineEdit;
class frmFinal;

namespace discharge {

using ChartBox = QLineEdit* frmFinal::*;

// The box's text as it stands, "" when no chart is open.
QString ChartText(ChartBox box);
void SetChartText(ChartBox box, const QString& text);

// The open chart, or null.
frmFinal* OpenChart();
// Points the shared patient object at the open chart's admission when the
// patient list has pointed it elsewhere since.
void PointPatientObjectAtChart();

}  // namespace discharge
