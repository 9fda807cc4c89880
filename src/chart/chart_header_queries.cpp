/*
 * Builds the queries for the chart header's diet and membership, and turns the membership value
 * into the caption shown. The id's last letter tells out-patients from in-patients.
 */
#include "chart_header_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"

namespace chart_header {

QString dietQuery(const QString& idNum) {
    // The outer join keeps the admission's row even when its DietID matches no diet; Diet is then
    // Null.
    return QStringLiteral(
               "SELECT tbCoDiet.Diet,tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 "
               "LEFT OUTER JOIN BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = tbCoDiet.DietID "
               "where tbpatient2.Idnum = ") +
           db::quote(idNum);
}

QString membershipQuery(const QString& idNum) {
    return QStringLiteral("Station..sp_Get_Patient_ADMTypeMembership ") + db::quote(ui::Trim(idNum));
}

QString philhealthQuery(const QString& hospNum) {
    return QStringLiteral(
               "Select Isnull(Philhealth,'0') As Philhealth From PATIENT_DATA..tbMaster2 Where Hospnum = ") +
           db::quote(ui::Trim(hospNum));
}

QString phicCaption(bool outPatient, const QString& phicStatus) {
    const QString status = ui::Trim(phicStatus);
    // For an out-patient only "0" means no membership, the value philhealthQuery also gives for
    // Null. An in-patient's text is shown itself, after a blank.
    if (outPatient)
        return status == QLatin1String("0") ? QStringLiteral(" NON-PHIC") : QStringLiteral(" WITH-PHIC");
    return status.isEmpty() ? QStringLiteral(" NON-PHIC") : QLatin1Char(' ') + status;
}

bool isOutPatientId(const QString& idNum) {
    return ui::UCase(ui::Right(ui::Trim(idNum), 1)) == QLatin1String("B");
}

}  // namespace chart_header
