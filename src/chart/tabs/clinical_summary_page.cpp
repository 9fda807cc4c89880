#include "clinical_summary_page.h"

#include "page_widgets.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace chart {

void ClinicalSummaryPage::build() {
    (new QVBoxLayout(pageFrame(this, QStringLiteral("Previous Confinements"))))->addStretch();
}

}  // namespace chart
