/*
 * Builds the exam lists, the orders grid and their buttons, and moves orders between grid rows and
 * OrderLine values. The page can receive its settings before its widgets exist: reset and
 * enableExamLists store what they are given and touch the controls only once the page is built,
 * and build() applies the stored state at its end. Clicks are passed on to std::function members
 * that the owner fills in. The orders live in the grid's cells alone, where an empty DEPT in row 1
 * stands for an empty grid.
 */
#include "orders_page.h"

#include "chart/chart_windows.h"
#include "page_widgets.h"
#include "platform/ui/check_list.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace chart {

namespace {

// VB's CLng: to the nearest whole number, halves to the even neighbour.
int roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, whose default sends halves to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

}  // namespace

void OrdersPage::build() {
    auto* outer = new QVBoxLayout(this);
    frame2 = new QGroupBox(QStringLiteral("Common Diagnostic Exams"), this);
    frame2->setObjectName(QStringLiteral("frame2"));
    outer->addWidget(frame2);
    auto* g = new QGridLayout(frame2);

    lstListLaboratory = examList(frame2, QStringLiteral("lstListLaboratory"));
    lstListXray = examList(frame2, QStringLiteral("lstListXray"));
    lstListUltra = examList(frame2, QStringLiteral("lstListUltra"));
    lstListOthers = examList(frame2, QStringLiteral("lstListOthers"));
    cmdLabMore = new QPushButton(QStringLiteral("Search Laboratory Exams"), frame2);
    cmdXrayMore = new QPushButton(QStringLiteral("Search Xray Exams"), frame2);
    cmdUltraMore = new QPushButton(QStringLiteral("Search Ultrasound Exams"), frame2);

    const auto column = [&](int col, const QString& title, ui::CheckList* list, QPushButton* more) {
        g->addWidget(new QLabel(title, frame2), 0, col);
        g->addWidget(list, 1, col);
        if (more != nullptr) g->addWidget(more, 2, col);
    };
    column(0, QStringLiteral("Laboratory"), lstListLaboratory, cmdLabMore);
    column(1, QStringLiteral("X-ray"), lstListXray, cmdXrayMore);
    column(2, QStringLiteral("Ultrasound"), lstListUltra, cmdUltraMore);
    column(3, QStringLiteral("Other Departments"), lstListOthers, nullptr);
    // The three exam columns that have a search button get 3 parts of the width each, the fourth
    // gets 2.
    for (int c = 0; c < 4; ++c) g->setColumnStretch(c, c == 3 ? 2 : 3);

    mshflexOrders = grid(frame2, QStringLiteral("mshflexOrders"));
    g->addWidget(mshflexOrders, 3, 0, 1, 4);
    g->setRowStretch(1, 3);
    g->setRowStretch(3, 2);
    // A child of the page that is placed in no layout: it serves as a hidden table, not as
    // something to look at.
    mshflexProfileList = grid(this, QStringLiteral("mshflexProfileList"));
    mshflexProfileList->hide();

    cmdSave = new QPushButton(QStringLiteral("S&ave"), frame2);
    cmdDelete = new QPushButton(QStringLiteral("D&elete"), frame2);
    cmdReprintLabForm = new QPushButton(QStringLiteral("Re-print Lab &Request Form"), frame2);
    cmdReprintLabForm->setObjectName(QStringLiteral("cmdReprintLabForm"));
    // Asked once, while building, so the window's opener has to be registered before this page is
    // built for the button to show.
    cmdReprintLabForm->setVisible(chart::hasWindowOpener(chart::ChartWindow::ReprintLabForm));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdReprintLabForm);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdDelete);
    g->addLayout(buttons, 4, 0, 1, 4);

    // Each lambda refers to the page's own std::function member, not to a copy, so a handler
    // assigned after build() still works and an unset one is skipped. Pass only members here: a
    // temporary function would be gone by the time the signal fires.
    const auto wire = [](auto* sender, auto signal, const std::function<void()>& handler) {
        QObject::connect(sender, signal, sender, [&handler] {
            if (handler) handler();
        });
    };
    wire(lstListLaboratory, &ui::CheckList::Click, laboratoryClicked);
    wire(lstListXray, &ui::CheckList::Click, xrayClicked);
    wire(lstListUltra, &ui::CheckList::Click, ultrasoundClicked);
    wire(lstListOthers, &ui::CheckList::Click, othersClicked);
    wire(cmdSave, &QPushButton::clicked, saveClicked);
    wire(cmdLabMore, &QPushButton::clicked, labMoreClicked);
    wire(cmdXrayMore, &QPushButton::clicked, xrayMoreClicked);
    wire(cmdUltraMore, &QPushButton::clicked, ultraMoreClicked);
    wire(cmdDelete, &QPushButton::clicked, deleteClicked);
    wire(cmdReprintLabForm, &QPushButton::clicked, reprintLabFormClicked);
    wire(mshflexOrders, &ui::FlexGrid::DblClick, ordersDoubleClicked);

    // Catches up with calls made before the widgets existed. The exam lists keep their default
    // enabled state unless enableExamLists has been called.
    applyReset();
    if (examListsSet_) applyExamLists();
}

void OrdersPage::reset(bool showAmount, const ChartExamLines& lines) {
    showAmount_ = showAmount;
    lines_ = lines;
    if (built()) applyReset();
}

void OrdersPage::clearOrders() {
    if (built()) applyReset();
}

void OrdersPage::applyReset() {
    // Before the chart is first shown the grid has no width of its own yet: take the designed one.
    constexpr int kDesignedOrdersWidth = 11400;
    const int w =
        mshflexOrders->isVisible() ? ui::pixelsToTwips(mshflexOrders->width()) : kDesignedOrdersWidth;
    // At the designed width, 11400 / 13 + 500 is 1376.9, so an ordinary column is 1377 twips wide,
    // and REMARKS, with 3000 added instead, is 3877.
    const int a = roundHalfEven(w / 13.0 + 500);
    layOut(mshflexOrders, QStringLiteral(" |<DEPT|<CODE|<DESCRIPTION") + QString(38, QLatin1Char(' ')) +
                              QStringLiteral("|QTY|<AMOUNT|<SECTION|STAT|<REMARKS|LIST|STRING|INDEX|SPECIMEN|"
                                             "TRANSPLANT|DIALYSIS"));
    // The heading names columns 0 to 14 only; 17 columns make room for kAMPickUp (15) and
    // kPortable (16), which have no title.
    mshflexOrders->setCols(17);
    // One width for each column, in the order of the Column enum after the narrow column 0.
    // Columns 9 to 16 are zero wide, yet their cells carry data that orderAt reads back. AMOUNT is
    // likewise only hidden, not emptied, when showAmount_ is false.
    const int widths[17] = {
        1, a, a, 1 + 4000, a, showAmount_ ? a : 0, a, a, roundHalfEven(w / 13.0 + 3000), 0, 0, 0,
        0, 0, 0, 0,        0};
    for (int col = 0; col < 17; ++col) mshflexOrders->setColWidth(col, widths[col]);

    layOut(mshflexProfileList, QStringLiteral(" |<ExamID|<ExamName") + QString(25, QLatin1Char(' ')) +
                                   QStringLiteral("|<ProfileID|<ProfileName") +
                                   QString(22, QLatin1Char(' ')));
    int col = 0;
    for (int width : {1, 700, 2000, 700, 2000}) mshflexProfileList->setColWidth(col++, width);

    const auto refill = [](ui::CheckList* list, const QStringList& lines) {
        // Emptied first, because a reset may run many times and AddItem only appends.
        list->Clear();
        for (const QString& line : lines) list->AddItem(line);
    };
    refill(lstListLaboratory, lines_.laboratory);
    refill(lstListXray, lines_.xray);
    refill(lstListUltra, lines_.ultrasound);
    refill(lstListOthers, lines_.others);
}

void OrdersPage::enableExamLists(bool laboratory, bool xray, bool ultrasound) {
    examListsSet_ = true;
    laboratory_ = laboratory;
    xray_ = xray;
    ultrasound_ = ultrasound;
    if (built()) applyExamLists();
}

void OrdersPage::applyExamLists() {
    const auto listWithSearch = [](bool ok, ui::CheckList* list, QPushButton* search) {
        list->setEnabled(ok);
        // The search button is only ever switched on here; when ok is false it keeps the state it
        // had.
        if (ok) search->setEnabled(true);
    };
    listWithSearch(laboratory_, lstListLaboratory, cmdLabMore);
    listWithSearch(xray_, lstListXray, cmdXrayMore);
    listWithSearch(ultrasound_, lstListUltra, cmdUltraMore);
}

bool OrdersPage::holdsNoOrders() const {
    // Row 0 is the header, so row 1 is the first that can hold an order. The grid must already be
    // built.
    return mshflexOrders->TextMatrix(1, kDept).isEmpty();
}

int OrdersPage::orderRows() const {
    return mshflexOrders->Rows();
}

void OrdersPage::appendOrder(const OrderLine& line) {
    // The grid pointer is null until the page is built, and holdsNoOrders below reads through it.
    ensureBuilt();
    ui::FlexGrid& g = *mshflexOrders;
    int row = 1;
    if (!holdsNoOrders()) {
        // With 2 rows and row 1 taken, the grid grows to 3 rows and the order goes into row 2.
        g.setRows(g.Rows() + 1);
        row = g.Rows() - 1;
    }
    // The order must match the Column enum from kDept to kPortable, as the loop picks cells[col -
    // kDept]; a new column needs its place here, in orderAt and in the widths of applyReset.
    const QString* cells[] = {&line.dept,       &line.code,     &line.description, &line.qty,
                              &line.amount,     &line.section,  &line.stat,        &line.remarks,
                              &line.list,       &line.string,   &line.index,       &line.specimen,
                              &line.transplant, &line.dialysis, &line.amPickUp,    &line.portable};
    for (int col = kDept; col <= kPortable; ++col) g.setTextMatrix(row, col, *cells[col - kDept]);
}

OrderLine OrdersPage::orderAt(int row) const {
    const auto at = [&](int col) { return mshflexOrders->TextMatrix(row, col); };
    // Filled by position, in the same order as the cells of appendOrder.
    return {at(kDept),       at(kCode),     at(kDescription), at(kQty),     at(kAmount), at(kSection),
            at(kStat),       at(kRemarks),  at(kList),        at(kString),  at(kIndex),  at(kSpecimen),
            at(kTransplant), at(kDialysis), at(kAMPickUp),    at(kPortable)};
}

void OrdersPage::removeOrderRow(int row) {
    ui::FlexGrid& g = *mshflexOrders;
    // Row 1 has to survive, because holdsNoOrders and appendOrder read it without checking the row
    // count. Removing a row moves those below it up by one, so row numbers read earlier no longer
    // fit.
    if (g.Rows() > 2) {
        g.RemoveItem(row);
        return;
    }
    for (int col = kDept; col <= kPortable; ++col) g.setTextMatrix(1, col, QString());
}

int OrdersPage::rowOfCode(const QString& code) const {
    for (int row = 1; row < mshflexOrders->Rows(); ++row)
        if (ui::Trim(mshflexOrders->TextMatrix(row, kCode)) == ui::Trim(code)) return row;
    // Row 0 is the header and never a match, which frees 0 to mean not found.
    return 0;
}

}  // namespace chart
