// Tab 1, "Nurses Activity Request": what became of the admission's requests
// (processed, pending, cancelled), the clinical assessments entered for it,
// and the station reports list.
#pragma once

#include "chart_page.h"

#include <QVector>
#include <functional>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {
class ChosenLine;
class FlexGrid;
}  // namespace ui

namespace chart {

class RequestStatusPage : public ChartPage {
public:
    // The lists are of the admission in the chart's txtId; the station reports print for it too.
    RequestStatusPage(QWidget* parent, QLineEdit* chartIdNum) : ChartPage(parent), chartIdNum_(chartIdNum) {}

    QVector<ui::FlexGrid*> mshflexProcessed;  // 0 processed, 1 pending, 2 cancelled
    ui::FlexGrid* mshflexReports = nullptr;
    QGroupBox* fraList = nullptr;
    ui::FlexGrid* mshflexList = nullptr;      // the clinical assessments entered
    QLineEdit* txtMessage = nullptr;          // shown over an empty assessment list
    QVector<QToolButton*> imgPendingRequest;  // 0 this station, 1 all stations
    QVector<QLabel*> lblPendingRequest;
    QPushButton* cmdView = nullptr;  // "Refresh"

    // Rebuilds the three request lists and the assessments from the database.
    // A page not built yet only notes that its lists are out of date: they
    // are read when it is built and reached (reach()). Failures reach the caller.
    void Get_CanPenProc();
    // Builds the page and brings out-of-date lists up to date; what the chart's
    // names of the page's controls go through.
    void reach();
    // The reports grid as the orders reset leaves it: the listed reports with their pictures.
    void resetReports();
    // The same, untrapped: after a send, its failure is told as the send's.
    void readReports();
    // Prints the report of the current row.
    void mshflexReports_DblClick();

    void cmdView_Click();
    // The revoke of the pending request in the current row (index 1); with
    // the right, a double-click on another list only refreshes the lists.
    void mshflexProcessed_DblClick(int index);
    void imgPendingRequest_Click(int index);

    // Told the share of the processed and cancelled records written, 0 to 100.
    std::function<void(int percent)> onProgress;

protected:
    void build() override;

private:
    void buildRequestGrids(QGridLayout* page);
    void buildLinks(QGridLayout* page);
    void buildAssessments(QGridLayout* page);
    void buildReports(QGridLayout* page);
    void readLists();
    void readPending();
    void readClosed(ui::FlexGrid* grid, const QString& kind);
    void readAssessments();
    void layOutAssessments();
    void layOutReports();
    bool revokePending();
    void readListsAgain();

    QLineEdit* chartIdNum_;
    bool outOfDate_ = true;
    // The pending request the nurse chose (or revoked) through the lists'
    // re-reads: the list never makes another request current in its place.
    ui::ChosenLine* pendingChoice_ = nullptr;
};

}  // namespace chart
