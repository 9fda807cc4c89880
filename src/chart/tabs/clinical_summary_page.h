// Tab 6, "&Clinical Summary": the patient's previous confinements, loaded
// once per opening.
#pragma once

#include "chart_page.h"

namespace chart {

class ClinicalSummaryPage : public ChartPage {
public:
    explicit ClinicalSummaryPage(QWidget* parent) : ChartPage(parent) {}

    // The confinements arrive with their list; until then the page stays empty.
    void Load_PreviousConfinements() { ensureBuilt(); }

protected:
    void build() override;
};

}  // namespace chart
