// Tab 0, "&Send Requests": the common exam lists of the departments and the
// orders grid the nurse fills before saving the requests.
#pragma once

#include "chart_page.h"
#include "orders_queries.h"

#include <QStringList>
#include <functional>

class QGroupBox;
class QPushButton;

namespace ui {
class CheckList;
class FlexGrid;
}  // namespace ui

namespace chart {

// The lines of the chart's four exam lists, as the orders reset read them.
struct ChartExamLines {
    QStringList laboratory, xray, ultrasound, others;
};

class OrdersPage : public ChartPage {
public:
    explicit OrdersPage(QWidget* parent) : ChartPage(parent) {}

    // The orders grid's columns.
    enum Column {
        kDept = 1,
        kCode,
        kDescription,
        kQty,
        kAmount,
        kSection,
        kStat,
        kRemarks,
        kList,
        kString,
        kIndex,
        kSpecimen,
        kTransplant,
        kDialysis,
        kAMPickUp,
        kPortable
    };

    QGroupBox* frame2 = nullptr;
    ui::CheckList* lstListLaboratory = nullptr;
    ui::CheckList* lstListXray = nullptr;
    ui::CheckList* lstListUltra = nullptr;
    ui::CheckList* lstListOthers = nullptr;
    QPushButton* cmdLabMore = nullptr;
    QPushButton* cmdXrayMore = nullptr;
    QPushButton* cmdUltraMore = nullptr;
    ui::FlexGrid* mshflexOrders = nullptr;
    ui::FlexGrid* mshflexProfileList = nullptr;  // never shown
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    // Shown only when the list of posted laboratory exams can be opened.
    QPushButton* cmdReprintLabForm = nullptr;

    // The chart's handlers, wired to the controls when they are built.
    std::function<void()> laboratoryClicked, xrayClicked, ultrasoundClicked, othersClicked;
    std::function<void()> saveClicked, deleteClicked, ordersDoubleClicked, reprintLabFormClicked;
    std::function<void()> labMoreClicked, xrayMoreClicked, ultraMoreClicked;

    // The orders reset: lays out the orders and profile grids and fills the
    // exam lists afresh, unticked.
    void reset(bool showAmount, const ChartExamLines& lines);
    // The same with the lines it already holds, reading nothing: a sent batch
    // is cleared even when the lists cannot be read again.
    void clearOrders();
    // A department on cash basis gets its list switched off; one that charges
    // the account gets its list and its search button on.
    void enableExamLists(bool laboratory, bool xray, bool ultrasound);

    // --- the orders grid
    // Row 1 holds no order: the grid is empty, whatever rows follow.
    bool holdsNoOrders() const;
    // Writes into row 1 while it is empty, else into a row added at the end.
    void appendOrder(const OrderLine& line);
    OrderLine orderAt(int row) const;
    int orderRows() const;  // the grid's Rows, the header included
    // The only data row is emptied instead of removed.
    void removeOrderRow(int row);
    // The first row whose CODE is the code, or 0.
    int rowOfCode(const QString& code) const;

protected:
    void build() override;

private:
    void applyReset();
    void applyExamLists();

    bool showAmount_ = false;
    ChartExamLines lines_;
    bool examListsSet_ = false;
    bool laboratory_ = true, xray_ = true, ultrasound_ = true;
};

}  // namespace chart
