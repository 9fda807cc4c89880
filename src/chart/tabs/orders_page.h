// Tab 0, "&Send Requests": the common exam lists of the departments and the
// orders grid the nurse fills before saving the requests.
#pragma once

#include "chart_page.h"

class QGroupBox;
class QListWidget;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace chart {

class OrdersPage : public ChartPage {
public:
    explicit OrdersPage(QWidget* parent) : ChartPage(parent) {}

    QGroupBox* frame2 = nullptr;
    QListWidget* lstListLaboratory = nullptr;
    QListWidget* lstListXray = nullptr;
    QListWidget* lstListUltra = nullptr;
    QListWidget* lstListOthers = nullptr;
    QPushButton* cmdLabMore = nullptr;
    QPushButton* cmdXrayMore = nullptr;
    QPushButton* cmdUltraMore = nullptr;
    ui::FlexGrid* mshflexOrders = nullptr;
    ui::FlexGrid* mshflexProfileList = nullptr;  // never shown
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;

    // The orders reset: lays out the orders and profile grids, empties the exam lists.
    void reset(bool showAmount);
    // A department on cash basis gets its list switched off; one that charges
    // the account gets its list and its search button on.
    void enableExamLists(bool laboratory, bool xray, bool ultrasound);

protected:
    void build() override;

private:
    void applyReset();
    void applyExamLists();

    bool showAmount_ = false;
    bool examListsSet_ = false;
    bool laboratory_ = true, xray_ = true, ultrasound_ = true;
};

}  // namespace chart
