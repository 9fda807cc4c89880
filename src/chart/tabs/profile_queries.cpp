/*
 * Builds the statement texts of the profile tab without running them. The reads take bare ids; the
 * writes take one ProfileEntry, whose allergy and history lists must already be padded to their
 * slots, because a procedure call gets its arguments as one plain list without names.
 */
#include "profile_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"
#include "shared/hospital_query.h"

namespace chart::profile_queries {

QString allergies(const QString& hospNum) {
    return QStringLiteral("Select * from PATIENT_DATA..tbMasterAllergies Where Hospnum =") +
           db::quote(hospNum);
}

QString nurseProfile(const QString& hospNum, const QString& idNum) {
    return QStringLiteral("Select * from STATION..tbNurseProfile where Hospnum = %1 and IDNum = %2")
        .arg(db::quote(hospNum), db::quote(idNum));
}

QString admissionHistory(const QString& idNum) {
    return QStringLiteral(
               " Select Isnull(BriefHistory,'') As BriefHistory,  Isnull(PhysicalExamination,'') As "
               "PhysicalExamination  From PATIENT_DATA..tbPatientHistory Where IDNum = %1;")
        .arg(db::quote(ui::Trim(idNum)));
}

QString saveAllergies(const ProfileEntry& entry) {
    return hospital_query::Call(
        QStringLiteral("STATION..Nurse_Save_Allergy"),
        QStringList{entry.hospNum} + entry.allergies + QStringList{entry.allergyOthers});
}

QString saveProfile(const ProfileEntry& entry, const QDateTime& stamp, const QString& employee) {
    // With 4, 3 and 4 slots filled, past history takes arguments 13 to 16, social history 17 to 19
    // and family history 20 to 23, so the stamp is number 24. A list one entry short would shift
    // everything after it.
    QStringList arguments{entry.hospNum,   entry.idNum,     entry.briefHistory, entry.skin,
                          entry.headNeck,  entry.thorax,    entry.abdomen,      entry.extremeties,
                          entry.lympNodes, entry.genitalia, entry.rectal,       entry.neurological};
    arguments << entry.pastHistory << entry.socialHistory << entry.familyHistory;
    arguments << ui::Format(stamp, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")) << employee
              << entry.familyOthers << entry.otherFindings;
    return hospital_query::Call(QStringLiteral("STATION..Nurse_Save_Profile"), arguments);
}

QString updateAdmissionHistory(const ProfileEntry& entry) {
    // The five values go in through a single arg call, which replaces the markers in one pass;
    // with chained calls a "%4" typed by the nurse would be taken for a marker.
    return QStringLiteral(
               "Update PATIENT_DATA..tbPatientHistory  Set ADMDiagnosis = %1 , ChiefComplaint= %2 , "
               "BriefHistory= %3 , PhysicalExamination= %4 Where IDNum = %5;")
        .arg(db::quote(ui::Trim(entry.admittingDiagnosis)), db::quote(ui::Trim(entry.chiefComplaints)),
             db::quote(ui::Trim(entry.briefHistory)), db::quote(ui::Trim(entry.otherFindings)),
             db::quote(entry.idNum));
}

}  // namespace chart::profile_queries
