#include "administered_meds_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"

namespace medication {

namespace {
const QString kWardStamp = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

QString quotedList(std::initializer_list<QString> values) {
    QStringList quoted;
    for (const QString& value : values) quoted << db::quote(value);
    return quoted.join(QLatin1Char(','));
}

QString plainNumber(double value) {
    return QString::number(value, 'g', 15);
}
}  // namespace

QString AdministeredMedsQueries::insertMedicines(const QString& idNum) {
    return QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines ") +
           db::quote(idNum) + QLatin1Char(';');
}

QString AdministeredMedsQueries::patientMedicines(const QString& idNum) {
    return QStringLiteral("Station..sp_Nurse_GetPatientMedicines ") + db::quote(idNum);
}

QString AdministeredMedsQueries::transactions(const QString& idNum, const QString& itemCode) {
    return QStringLiteral("Station..sp_Nurse_Get_Patient_Administered_Medicines_PerItem ") +
           quotedList({idNum, itemCode});
}

QString AdministeredMedsQueries::postedDrugs(const QString& idNum, const QString& drugCode,
                                             const QString& requestNum) {
    return QStringLiteral("Inventory.dbo.Drug_ListPostedDrugs ") +
           quotedList({idNum, QStringLiteral("3"), drugCode, requestNum});
}

QString AdministeredMedsQueries::doses(const QString& idNum, const QString& itemCode,
                                       const QString& requestNum) {
    return QStringLiteral("Station..sp_Nurse_Get_AdministeredMeds_Details ") +
           quotedList({idNum, itemCode, requestNum});
}

QString AdministeredMedsQueries::saveDose(const QString& idNum, const QString& itemCode, double quantity,
                                          const QString& requestNum, const QDateTime& given,
                                          const QString& userID) {
    return QStringLiteral("Station..sp_Nurse_Save_Patient_AdministeredMedicines ") +
           quotedList({idNum, itemCode}) + QLatin1Char(',') + plainNumber(quantity) + QLatin1Char(',') +
           quotedList({requestNum, ui::Format(given, kWardStamp), userID, userID});
}

QString AdministeredMedsQueries::updateMedicine(const QString& requestNum, double fromPatient,
                                                const std::optional<QDateTime>& orderDate,
                                                const QString& userID) {
    return QStringLiteral("STATION..sp_Nurse_Update_PatientMedicines ") + db::quote(requestNum) +
           QLatin1Char(',') + plainNumber(fromPatient > 0 ? fromPatient : 0) + QLatin1Char(',') +
           (orderDate ? db::quote(ui::Format(*orderDate, kWardStamp)) : QStringLiteral("Null")) +
           QLatin1Char(',') + db::quote(userID);
}

bool doseRefused(double posted, double administered, double typed) {
    return typed <= 0 || typed > posted - administered;
}

OrderDateRange orderDateRange(const QDateTime& admitted, const QString& firstTransDate,
                              const QDateTime& serverDate) {
    QDateTime latest = serverDate;
    if (ui::IsDate(firstTransDate.trimmed()))
        latest = QDateTime(ui::CDate(firstTransDate.trimmed()).date(), QTime(23, 59, 59));
    return {admitted, latest};
}

}  // namespace medication
