#include "chart_page.h"

namespace chart {

void ChartPage::ensureBuilt() {
    if (built_) return;
    built_ = true;
    build();
    if (!isVisible()) return;
    // Children created under a page already on screen stay hidden until shown.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
}

void ChartPage::showEvent(QShowEvent* event) {
    ensureBuilt();
    QWidget::showEvent(event);
}

}  // namespace chart
