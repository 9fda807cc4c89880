/*
 * Writes the statements behind the administered-medicines form and works out its limits for doses
 * and order dates. The form tests a dose with doseRefused against the figures on screen, then
 * reads patientMedicines again and passes that result through DoseRemainderOf to a second
 * doseRefused before it runs saveDose.
 */
#include "administered_meds_queries.h"

#include "platform/db/sql_text.h"
#include "platform/vb/vb.h"
#include "shared/hospital_query.h"

namespace medication {

namespace {
const QString kWardStamp = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

// Fifteen significant digits keep a quantity such as 1234567.5 whole, where the default of six
// would give 1.23457e+06.
QString plainNumber(double value) {
    return QString::number(value, 'g', 15);
}
}  // namespace

QString AdministeredMedsQueries::patientMedicines(const QString& idNum) {
    return hospital_query::Call(QStringLiteral("Station..sp_Nurse_GetPatientMedicines"), {idNum});
}

QString AdministeredMedsQueries::transactions(const QString& idNum, const QString& itemCode) {
    return hospital_query::Call(
        QStringLiteral("Station..sp_Nurse_Get_Patient_Administered_Medicines_PerItem"), {idNum, itemCode});
}

QString AdministeredMedsQueries::postedDrugs(const QString& idNum, const QString& drugCode,
                                             const QString& requestNum) {
    return hospital_query::Call(QStringLiteral("Inventory.dbo.Drug_ListPostedDrugs"),
                                {idNum, QStringLiteral("3"), drugCode, requestNum});
}

QString AdministeredMedsQueries::doses(const QString& idNum, const QString& itemCode,
                                       const QString& requestNum) {
    return hospital_query::Call(QStringLiteral("Station..sp_Nurse_Get_AdministeredMeds_Details"),
                                {idNum, itemCode, requestNum});
}

QString AdministeredMedsQueries::saveDose(const QString& idNum, const QString& itemCode, double quantity,
                                          const QString& requestNum, const QDateTime& given,
                                          const QString& userID) {
    const auto q = [](const QString& value) { return db::quote(value); };
    // The arguments go by position, and the user fills the last two. The quantity is the one value
    // sent unquoted.
    return QStringLiteral("Station..sp_Nurse_Save_Patient_AdministeredMedicines ") +
           QStringList{
               q(idNum),  q(itemCode), plainNumber(quantity), q(requestNum), q(ui::Format(given, kWardStamp)),
               q(userID), q(userID)}
               .join(QLatin1Char(','));
}

QString AdministeredMedsQueries::updateMedicine(const QString& requestNum, double fromPatient,
                                                const std::optional<QDateTime>& orderDate,
                                                const QString& userID) {
    // A returned quantity below zero goes as 0.
    return QStringLiteral("STATION..sp_Nurse_Update_PatientMedicines ") +
           QStringList{db::quote(requestNum), plainNumber(fromPatient > 0 ? fromPatient : 0),
                       orderDate ? db::quote(ui::Format(*orderDate, kWardStamp)) : QStringLiteral("Null"),
                       db::quote(userID)}
               .join(QLatin1Char(','));
}

// With 10 posted and 7 given, 3 is accepted and 4 refused: a dose may use up the remainder
// exactly.
bool doseRefused(double posted, double administered, double typed) {
    return typed <= 0 || typed > posted - administered;
}

// Reads forward from the recordset's current row and stops at the first one whose request number
// and code both match once trimmed. A row with quantity 10, 2 back from the patient and 5 given
// yields {8, 5}, which leaves 3.
std::optional<DoseRemainder> DoseRemainderOf(db::Recordset medicines, const QString& itemCode,
                                             const QString& requestNum) {
    const auto text = [&medicines](MedicineListColumn column) {
        return ui::Trim(medicines[MedicineField(column)].toString());
    };
    // A null quantity counts as 0, so a medicine with no dose recorded still gives a usable
    // remainder.
    const auto number = [&medicines](MedicineListColumn column) {
        const db::Value& value = medicines[MedicineField(column)];
        return value.isNull() ? 0.0 : value.toDouble();
    };
    for (; !medicines.eof(); medicines.moveNext()) {
        if (text(kMedRequestNum) != ui::Trim(requestNum) || text(kMedCode) != ui::Trim(itemCode)) continue;
        return DoseRemainder{number(kMedQty) - number(kMedFromPatient), number(kMedAdministered)};
    }
    return std::nullopt;
}

OrderDateRange orderDateRange(const QDateTime& admitted, const QString& firstTransDate,
                              const QDateTime& serverDate) {
    // A first transaction at 08:15 allows order times up to 23:59:59 of the same day; its own time
    // of day is dropped.
    QDateTime latest = serverDate;
    if (ui::IsDate(firstTransDate.trimmed()))
        latest = QDateTime(ui::CDate(firstTransDate.trimmed()).date(), QTime(23, 59, 59));
    return {admitted, latest};
}

}  // namespace medication
