#include "chart_header_read.h"

#include "shared_state.h"

#include "platform/ui/msgbox.h"

bool ChartHeaderReadFor(const QString& idNum) {
    const QString wanted = idNum.trimmed();
    return !wanted.isEmpty() && ChartAdmission.HeaderReadFor.compare(wanted, Qt::CaseInsensitive) == 0;
}

bool RefuseUnreadChartHeader(const QString& idNum) {
    if (ChartHeaderReadFor(idNum)) return false;
    ui::MsgBox(QStringLiteral("The patient's details could not be read now. Press F5 on the patient's chart "
                              "and try again."),
               ui::vbInformation, QStringLiteral("Message"));
    return true;
}
