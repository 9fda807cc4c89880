/*
 * Reaches the header boxes of the open chart through pointers to its members. Without a loaded
 * chart a read gives empty text and a write does nothing.
 */
#include "chart_boxes.h"

#include "chart/frm_final.h"
#include "platform/inhouse/patient_search.h"
#include "shared/globals.h"

#include <QLineEdit>

namespace discharge {

QString ChartText(ChartBox box) {
    return ui::isLoaded<frmFinal>() ? (ui::forms().get<frmFinal>()->*box)->text() : QString();
}

void SetChartText(ChartBox box, const QString& text) {
    if (ui::isLoaded<frmFinal>()) (ui::forms().get<frmFinal>()->*box)->setText(text);
}

frmFinal* OpenChart() {
    return ui::isLoaded<frmFinal>() ? ui::forms().get<frmFinal>() : nullptr;
}

void PointPatientObjectAtChart() {
    frmFinal* chart = OpenChart();
    if (chart == nullptr || PatientSearch == nullptr) return;
    // An object already on this admission, letter case aside, is left as it is.
    if (PatientSearch->Admission.IDNumber.compare(chart->txtId->text().trimmed(), Qt::CaseInsensitive) != 0)
        chart->PointPatientSearchAtChart();
}

}  // namespace discharge
