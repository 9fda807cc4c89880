// Tab 1, "Nurses Activity Request": what became of the admission's requests
// (processed, pending, cancelled), the clinical assessments entered for it,
// and the station reports list.
#pragma once

#include "chart_page.h"

#include <QVector>

class QGroupBox;
class QLineEdit;

namespace ui {
class FlexGrid;
}

namespace chart {

class RequestStatusPage : public ChartPage {
public:
    // The station reports print for the admission in the chart's txtId.
    RequestStatusPage(QWidget* parent, QLineEdit* chartIdNum) : ChartPage(parent), chartIdNum_(chartIdNum) {}

    QVector<ui::FlexGrid*> mshflexProcessed;  // 0 processed, 1 pending, 2 cancelled
    ui::FlexGrid* mshflexReports = nullptr;
    QGroupBox* fraList = nullptr;
    ui::FlexGrid* mshflexList = nullptr;  // the clinical assessments entered
    QLineEdit* txtMessage = nullptr;      // shown over an empty assessment list

    // Lays the request grids and the assessment list out empty; a page not
    // built yet is laid out so when it is built.
    void Get_CanPenProc();
    // The reports grid as the orders reset leaves it: the listed reports with their pictures.
    void resetReports();
    // Prints the report of the current row.
    void mshflexReports_DblClick();

protected:
    void build() override;

private:
    void layOutLists();
    void layOutReports();

    QLineEdit* chartIdNum_;
};

}  // namespace chart
