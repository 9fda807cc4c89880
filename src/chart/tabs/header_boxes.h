// The chart header's boxes a page reads its admission from: the patient list
// writes txtId and txtPno, the header load the rest.
#pragma once

class QLineEdit;

namespace chart {

struct HeaderBoxes {
    QLineEdit* txtId = nullptr;
    QLineEdit* txtPno = nullptr;
    QLineEdit* txtPatient = nullptr;
    QLineEdit* txtDateAdmitted = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtAge = nullptr;
};

}  // namespace chart
