// The admission a chart page works on: what the chart's header boxes hold
// now (txtPno, txtId), read at each use, never a copy taken at opening.
#pragma once

#include <QString>
#include <functional>

namespace chart {

struct ChartAdmission {
    std::function<QString()> hospNum;  // txtPno
    std::function<QString()> idNum;    // txtId
};

}  // namespace chart
