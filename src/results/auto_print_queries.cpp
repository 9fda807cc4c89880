/*
 * Builds the statements that read, mark and check the station's lists of results to print, and
 * formats the dates those lists show. The ids and codes are quoted before they enter a statement,
 * and running it is left to the caller.
 */
#include "results/auto_print_queries.h"

#include "platform/db/sql_text.h"
#include "platform/db/value.h"
#include "platform/vb/vb.h"

namespace results {

namespace {
// The first mm is the month; the one that follows hh is read as minutes.
const QString kDateFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");
}

QString AutoPrintQueries::list(AutoPrintList department, const QString& stationID) {
    const QString station = db::quote(stationID);
    switch (department) {
        case AutoPrintList::Laboratory:
            return QStringLiteral("Station..sp_Nurse_Get_LabAutoPrint ") + station;
        case AutoPrintList::Xray:
            // The radiology lists share one procedure, and its second argument, 1 to 3, picks the
            // department.
            return QStringLiteral("Station..sp_Nurse_Get_RadiologyAutoPrint %1,1").arg(station);
        case AutoPrintList::CTScan:
            return QStringLiteral("Station..sp_Nurse_Get_RadiologyAutoPrint %1,2").arg(station);
        case AutoPrintList::Ultrasound:
            return QStringLiteral("Station..sp_Nurse_Get_RadiologyAutoPrint %1,3").arg(station);
    }
    return {};
}

QString AutoPrintQueries::markPrinted(const QString& requestNumber, const QString& departmentCode) {
    // Both values go in with a single arg call, so a "%2" inside the request number would not be
    // taken for a placeholder.
    return QStringLiteral("STATION..sp_Comm_UpdateMasterFile %1,%2")
        .arg(db::quote(requestNumber.trimmed()), db::quote(departmentCode));
}

QString AutoPrintQueries::anyWaiting(const QString& stationID) {
    return QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint ") + db::quote(stationID);
}

QString ListDateText(const db::Value& value) {
    if (value.isNull()) return {};
    if (value.kind() == db::Kind::DateTime) return ui::Format(value.toDateTime(), kDateFormat);
    // A text ending in 14:07:09.123 loses its fraction in the cut and is shown ending in 02:07:09
    // PM.
    return ui::Format(value.toString().left(19), kDateFormat);
}

}  // namespace results
