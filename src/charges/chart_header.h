// The chart's sixteen patient header boxes, by the chart's names, as the
// windows the chart opens for its admission carry them (post charges, the
// cash and the clinical assessment): locked but the status, five to a row
// beside their labels, the diagnosis on a row of its own.
#pragma once

class QGridLayout;
class QLineEdit;
class QWidget;

namespace charges {

struct ChartHeader {
    QLineEdit *txtPatient, *txtDoctor1, *txtDoctor2, *txtDoctor3, *txtId, *txtPno, *txtDateAdmitted, *txtDob,
        *txtRoom, *txtDateDischarged, *txtAge, *txtSex, *txtBloodType, *txtStatus, *txtAdiet, *txtDiagnosis;

    // Makes the boxes on the window and returns their grid.
    QGridLayout* layOutHeader(QWidget* window);
};

}  // namespace charges
