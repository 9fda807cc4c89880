// Tab 4, "&Nurses Notes": the notes entry and the admission's past notes,
// loaded at every visit.
#pragma once

#include "chart_page.h"

namespace chart {

class NursesNotesPage : public ChartPage {
public:
    explicit NursesNotesPage(QWidget* parent) : ChartPage(parent) {}

    // The notes arrive with the notes list; until then the page stays empty.
    void Load_NursesNotes() { ensureBuilt(); }

protected:
    void build() override;
};

}  // namespace chart
