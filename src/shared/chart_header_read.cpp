#include "chart_header_read.h"

#include "shared_state.h"

#include "platform/ui/msgbox.h"

namespace {

bool sameAdmission(const QString& a, const QString& b) {
    const QString wanted = a.trimmed();
    return !wanted.isEmpty() && b.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool ChartHeaderReadFor(const QString& idNum) {
    return sameAdmission(idNum, ChartAdmission.HeaderReadFor);
}

bool RefuseUnreadChartHeader(const QString& idNum) {
    if (ChartHeaderReadFor(idNum)) return false;
    // F5 reads only the admission the chart holds: once it holds another
    // one, or none, only the patient's own chart can be read again.
    const QString words =
        sameAdmission(idNum, ChartAdmission.ChartOpenOn)
            ? QStringLiteral(
                  "The patient's details could not be read now. Press F5 on the patient's chart "
                  "and try again.")
            : QStringLiteral(
                  "The patient's chart is no longer open on this patient. Open this patient's "
                  "chart from the patient list and try again.");
    ui::MsgBox(words, ui::vbInformation, QStringLiteral("Message"));
    return true;
}
