// The chart's sixteen patient header boxes, by the chart's names, as the
// windows the chart opens for its admission carry them (post charges, the
// cash and the clinical assessment): locked but the status, five to a row
// beside their labels, the diagnosis on a row of its own.
//
// What such a window prints or saves for its patient comes from the copy it
// took when the chart opened it for that admission, never from the chart's
// present values: the chart may read another patient meanwhile.
#pragma once

#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace chart {
struct WindowHandOver;
}

namespace charges {

struct ChartHeader {
    QLineEdit *txtPatient, *txtDoctor1, *txtDoctor2, *txtDoctor3, *txtId, *txtPno, *txtDateAdmitted, *txtDob,
        *txtRoom, *txtDateDischarged, *txtAge, *txtSex, *txtBloodType, *txtStatus, *txtAdiet, *txtDiagnosis;
    // What the header's load gave the admission besides its boxes, as taken.
    QString membership;
    QString admType;

    // Makes the boxes on the window and returns their grid.
    QGridLayout* layOutHeader(QWidget* window);
    // Copies the chart's header as it is handed over (a second opening copies it anew).
    void takeHeader(const chart::WindowHandOver& handOver);
    // Whether the copy was read whole for the admission the boxes show.
    bool headerReadForItsAdmission() const;

private:
    QString readFor_;
};

}  // namespace charges
