#include "chart_page.h"

#include <QCoreApplication>

namespace chart {

void ChartPage::ensureBuilt() {
    if (built_) return;
    built_ = true;
    build();
    if (!isVisible()) return;
    // Children created under a page already on screen stay hidden and without
    // their size until shown; a grid filled while tiny would scroll its first
    // columns out of view.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void ChartPage::showEvent(QShowEvent* event) {
    ensureBuilt();
    QWidget::showEvent(event);
}

}  // namespace chart
