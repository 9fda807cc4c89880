// Tab 3, "Vita&L Signs": the admission's vital signs, loaded once per opening.
#pragma once

#include "chart_page.h"

namespace ui {
class FlexGrid;
}

namespace chart {

class VitalSignsPage : public ChartPage {
public:
    explicit VitalSignsPage(QWidget* parent) : ChartPage(parent) {}

    ui::FlexGrid* mshflexProcessed3 = nullptr;  // member 3 of the chart's mshflexProcessed

    void Get_VitalSigns();

protected:
    void build() override;
};

}  // namespace chart
