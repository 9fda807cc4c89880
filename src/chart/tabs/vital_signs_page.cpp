#include "vital_signs_page.h"

#include "page_widgets.h"
#include "platform/ui/flex_grid.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace chart {

void VitalSignsPage::build() {
    auto* box = pageFrame(this, QStringLiteral("Vital Signs"));
    mshflexProcessed3 = grid(box, QStringLiteral("mshflexProcessed3"));
    (new QVBoxLayout(box))->addWidget(mshflexProcessed3);
}

void VitalSignsPage::Get_VitalSigns() {
    ensureBuilt();
    layOut(mshflexProcessed3,
           QStringLiteral("  |<Date / Time         |<Blood Pressure        |<Temperature |<R.R |<P.R  "
                          "|<O.S. |<Encoder |< |< |< |< |<ScheduleTime"));
}

}  // namespace chart
