#include "nurses_notes_page.h"

#include "page_widgets.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace chart {

void NursesNotesPage::build() {
    (new QVBoxLayout(pageFrame(this, QStringLiteral("Nurses Notes"))))->addStretch();
}

}  // namespace chart
