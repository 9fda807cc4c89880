// The statements of the administered-medicines record and the rules that
// decide its dose and order-date limits, free of widgets.
#pragma once

#include "platform/db/recordset.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace medication {

// The patient's medicines in the order the list binds them, from column 1 on;
// the hospital's procedure names its columns as it pleases, so they are read
// by position.
enum MedicineListColumn {
    kMedCode = 1,
    kMedDescription,
    kMedDosage,
    kMedQty,
    kMedAdministered,
    kMedRequestNum,
    kMedFromPatient,
    kMedOrderDate,
};
// The result field behind a list column (the list's column 0 is its selector).
constexpr int MedicineField(MedicineListColumn column) {
    return column - 1;
}

class AdministeredMedsQueries {
public:
    static QString patientMedicines(const QString& idNum);
    static QString transactions(const QString& idNum, const QString& itemCode);
    static QString postedDrugs(const QString& idNum, const QString& drugCode, const QString& requestNum);
    static QString doses(const QString& idNum, const QString& itemCode, const QString& requestNum);
    static QString saveDose(const QString& idNum, const QString& itemCode, double quantity,
                            const QString& requestNum, const QDateTime& given, const QString& userID);
    // No order date sends Null, which clears it. The request number is sent
    // as listed, quoted: the pharmacy's numbers carry letters, which a bare
    // number would lose.
    static QString updateMedicine(const QString& requestNum, double fromPatient,
                                  const std::optional<QDateTime>& orderDate, const QString& userID);
};

// A dose is refused when nothing was typed (0) or it is more than what is
// left of the posted quantity.
bool doseRefused(double posted, double administered, double typed);

// One request's remainder as the patient's medicines list it now: posted
// (less what came back from the patient) and given; none when the list no
// longer holds the request.
struct DoseRemainder {
    double posted = 0;
    double administered = 0;
};
std::optional<DoseRemainder> DoseRemainderOf(db::Recordset medicines, const QString& itemCode,
                                             const QString& requestNum);

// The doctor's order date lies between the admission and the end of the day
// of the medicine's first transaction; without a readable first transaction
// the server's date and time bound it.
struct OrderDateRange {
    QDateTime earliest;
    QDateTime latest;
};
OrderDateRange orderDateRange(const QDateTime& admitted, const QString& firstTransDate,
                              const QDateTime& serverDate);

}  // namespace medication
