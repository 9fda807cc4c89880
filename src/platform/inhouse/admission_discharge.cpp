// The discharge of an admission through the patient object: the admission
// desk's own rows (the discharge date, result, disposition and who
// discharged), which take the patient off the station's list of patients in.
#include "patient_search.h"

#include "platform/db/connection.h"
#include "platform/db/sql_text.h"

namespace inhouse {

// Returns false, with nothing written, when the patient has no row or already has a discharge
// date. A missing connection or an unreadable date throws before any SQL runs.
bool clsAdmission::DischargePatient(const QString& idNum, const QString& dischargeDate, QString& result,
                                    QString& disposition, const QString& user, const QString& room,
                                    QString& doctorCode) {
    (void)room;
    (void)doctorCode;
    if (connection_ == nullptr) throw db::Error(QStringLiteral("The patient object has no connection."));
    // The date must be in the 12-hour form with its AM or PM, such as 12/01/2026 03:04:05 PM.
    const QDateTime discharged =
        QDateTime::fromString(dischargeDate.trimmed(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    if (!discharged.isValid())
        throw db::Error(
            QStringLiteral("Conversion failed when converting date and/or time from character string."));
    // The id is quoted once here and goes into all three statements as it is, so it must not be
    // quoted again.
    const QString id = db::quote(idNum.trimmed());
    db::Recordset admission = connection_->execute(
        QStringLiteral("SELECT DischDate FROM PATIENT_DATA..tbPatient WHERE IDNum = %1").arg(id));
    // The eof test comes first because without a row there is no DischDate to read.
    const bool inHouse = !admission.eof() && admission[QStringLiteral("DischDate")].isNull();
    admission.close();
    if (!inHouse) return false;
    const QString when = db::sqlDateTime(discharged);
    connection_->execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischDate = %1, ResultID = %2, "
                                        "DispositionID = %3, DischargedBy = %4 WHERE IDNum = %5")
                             .arg(when, db::quote(result.trimmed()), db::quote(disposition.trimmed()),
                                  db::quote(user.trimmed()), id));
    connection_->execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DischDate = %1 WHERE IDNum = %2").arg(when, id));
    // The object's own date changes only if it holds this same patient, and only after both
    // updates have returned.
    if (IDNumber.compare(idNum.trimmed(), Qt::CaseInsensitive) == 0) DischargeDate = discharged;
    return true;
}

}  // namespace inhouse
