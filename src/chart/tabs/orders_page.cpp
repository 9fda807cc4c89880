#include "orders_page.h"

#include "page_widgets.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace chart {

namespace {

// VB's CLng: to the nearest whole number, halves to the even neighbour.
int roundHalfEven(double value) {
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
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setPointSizeF(9.75);
    for (QListWidget* list : {lstListLaboratory, lstListXray, lstListUltra}) list->setFont(fixed);
    cmdLabMore = new QPushButton(QStringLiteral("Search Laboratory Exams"), frame2);
    cmdXrayMore = new QPushButton(QStringLiteral("Search Xray Exams"), frame2);
    cmdUltraMore = new QPushButton(QStringLiteral("Search Ultrasound Exams"), frame2);

    const auto column = [&](int col, const QString& title, QListWidget* list, QPushButton* more) {
        g->addWidget(new QLabel(title, frame2), 0, col);
        g->addWidget(list, 1, col);
        if (more != nullptr) g->addWidget(more, 2, col);
    };
    column(0, QStringLiteral("Laboratory"), lstListLaboratory, cmdLabMore);
    column(1, QStringLiteral("X-ray"), lstListXray, cmdXrayMore);
    column(2, QStringLiteral("Ultrasound"), lstListUltra, cmdUltraMore);
    column(3, QStringLiteral("Other Departments"), lstListOthers, nullptr);
    for (int c = 0; c < 4; ++c) g->setColumnStretch(c, c == 3 ? 2 : 3);

    mshflexOrders = grid(frame2, QStringLiteral("mshflexOrders"));
    g->addWidget(mshflexOrders, 3, 0, 1, 4);
    g->setRowStretch(1, 3);
    g->setRowStretch(3, 2);
    mshflexProfileList = grid(this, QStringLiteral("mshflexProfileList"));
    mshflexProfileList->hide();

    cmdSave = new QPushButton(QStringLiteral("&Save"), frame2);
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), frame2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdDelete);
    g->addLayout(buttons, 4, 0, 1, 4);

    applyReset();
    if (examListsSet_) applyExamLists();
}

void OrdersPage::reset(bool showAmount) {
    showAmount_ = showAmount;
    if (built()) applyReset();
}

void OrdersPage::applyReset() {
    // Before the chart is first shown the grid has no width of its own yet: take the designed one.
    constexpr int kDesignedOrdersWidth = 11400;
    const int w =
        mshflexOrders->isVisible() ? ui::pixelsToTwips(mshflexOrders->width()) : kDesignedOrdersWidth;
    const int a = roundHalfEven(w / 13.0 + 500);
    layOut(mshflexOrders, QStringLiteral(" |<DEPT|<CODE|<DESCRIPTION") + QString(38, QLatin1Char(' ')) +
                              QStringLiteral("|QTY|<AMOUNT|<SECTION|STAT|<REMARKS|LIST|STRING|INDEX|SPECIMEN|"
                                             "TRANSPLANT|DIALYSIS"));
    mshflexOrders->setCols(17);
    const int widths[17] = {
        1, a, a, 1 + 4000, a, showAmount_ ? a : 0, a, a, roundHalfEven(w / 13.0 + 3000), 0, 0, 0,
        0, 0, 0, 0,        0};
    for (int col = 0; col < 17; ++col) mshflexOrders->setColWidth(col, widths[col]);

    layOut(mshflexProfileList, QStringLiteral(" |<ExamID|<ExamName") + QString(25, QLatin1Char(' ')) +
                                   QStringLiteral("|<ProfileID|<ProfileName") +
                                   QString(22, QLatin1Char(' ')));
    int col = 0;
    for (int width : {1, 700, 2000, 700, 2000}) mshflexProfileList->setColWidth(col++, width);

    for (QListWidget* list : {lstListLaboratory, lstListXray, lstListUltra, lstListOthers}) list->clear();
}

void OrdersPage::enableExamLists(bool laboratory, bool xray, bool ultrasound) {
    examListsSet_ = true;
    laboratory_ = laboratory;
    xray_ = xray;
    ultrasound_ = ultrasound;
    if (built()) applyExamLists();
}

void OrdersPage::applyExamLists() {
    const auto listWithSearch = [](bool ok, QListWidget* list, QPushButton* search) {
        list->setEnabled(ok);
        if (ok) search->setEnabled(true);
    };
    listWithSearch(laboratory_, lstListLaboratory, cmdLabMore);
    listWithSearch(xray_, lstListXray, cmdXrayMore);
    listWithSearch(ultrasound_, lstListUltra, cmdUltraMore);
}

}  // namespace chart
