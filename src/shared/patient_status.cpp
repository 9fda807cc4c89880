/*
 * Reads one admission's transplant, dialysis, VIP and package values, puts the first two into
 * shared variables with their descriptions, and rebuilds the chart title from the rest. Tags left
 * by an earlier call are stripped first, so repeated refreshes start from the same text.
 * Save_OtherInfo writes back whatever the shared variables hold at that moment, so they must
 * belong to the admission whose id it is given.
 */
#include "patient_status.h"

#include "globals.h"
#include "hospital_query.h"
#include "patient_checks.h"
#include "platform/db/atomically.h"
#include "platform/db/sql_text.h"
#include "platform/inhouse/current_user.h"
#include "platform/vb/vb.h"

#include <QStringList>

namespace {

const QString kPackageTag = QStringLiteral("Executive Package Type : ");
const QString kVipTag = QStringLiteral("( Patient is Tag As VIP PATIENT )");
const QString kSeniorTag = QStringLiteral(" ( Patient is Senior Citizen )");

// The title as the chart set it, before any earlier call appended its tags.
// An executive package that replaced the title starts it; an admission
// package tag is the one further on.
QString withoutStatusTags(QString title) {
    const int packageTag = title.lastIndexOf(kPackageTag);
    // A tag with nothing but blanks before it is the title itself and stays. "Ward 3 Executive
    // Package Type : Gold" is cut back to "Ward 3 ".
    if (packageTag > 0 && !ui::Trim(title.left(packageTag)).isEmpty()) title.truncate(packageTag);
    title.remove(kSeniorTag);
    title.remove(kVipTag);
    return title;
}

// The description of id "0", "1", ... in order; any other id leaves it as it was.
void describe(QString& description, const QString& id, const QStringList& descriptions) {
    // The id is matched as a list position, so "2" picks the third description.
    for (int index = 0; index < descriptions.size(); ++index)
        if (ui::Trim(id) == QString::number(index)) description = descriptions.at(index);
}

}  // namespace

void Show_PatientStatus(const QString& txtId, QString& chartTitle) {
    db::Recordset row = hospital_query::Ask(
        QStringLiteral(
            "select isnull(A.transplantID,'0') as transplantID,isnull(A.dialysisID,'0') as dialysisID, "
            " isnull(B.Description,'') As Package, IsNull(A.VIP,0) As VIP  "
            " from PATIENT_DATA..tbPatient2 A "
            " LEFT OUTER JOIN build_file..tbExecPackageCode B On A.PackageId = B.PackageID "
            " Where A.idnum = ") +
        db::quote(txtId));
    if (row.eof()) return;
    TransplantID = row[QStringLiteral("transplantID")].toString();
    DialysisID = row[QStringLiteral("dialysisID")].toString();

    QString title = withoutStatusTags(chartTitle);
    const QString executivePackage = ui::Trim(row[QStringLiteral("Package")].toString());
    if (!executivePackage.isEmpty()) title = QLatin1Char(' ') + kPackageTag + executivePackage;
    // Trimming first keeps the gap at ten blanks; those left behind when the old tag was removed
    // would otherwise add up with each refresh.
    if (row[QStringLiteral("VIP")].toBool()) title = ui::Trim(title) + ui::Space(10) + kVipTag;
    if (Check_SeniorCitizen(txtId)) title = ui::Trim(title) + kSeniorTag;
    const QString patientType =
        ui::Right(ui::Trim(txtId), 1) == QLatin1String("B") ? QStringLiteral("O") : QStringLiteral("I");
    const QString admissionPackage = Get_PatientPackage(txtId, patientType);
    title = ui::Trim(title);
    if (!ui::Trim(admissionPackage).isEmpty()) title += kPackageTag + admissionPackage;
    // Handed back only after the last lookup has answered, so an error in the senior-citizen or
    // package query leaves the chart's title as it was. TransplantID and DialysisID have already
    // changed by then.
    chartTitle = title;

    describe(TransplantDescription, TransplantID,
             {QStringLiteral("Non_Transplant"), QStringLiteral("Transplant")});
    describe(DialysisDescription, DialysisID,
             {QStringLiteral("None"), QStringLiteral("Pre-Dialysis"), QStringLiteral("Post-Dialysis")});
}

void Save_OtherInfo(const QString& txtId) {
    db::executeAtomically(CurrentUser->sqlConnection(),
                          hospital_query::Call(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"),
                                               {txtId, TransplantID, DialysisID, QStringLiteral("I")}));
}
