// The decisions of the late-charge screens over plain values: the account's
// company, the colour of a receivable row, the slip number's series, the
// patient type, the editable columns of a line, and the dosage check of a
// posting, made over every line before any is written.
#pragma once

#include "charges/charge_slip_numbers.h"

#include <QColor>
#include <QString>
#include <QVector>
#include <optional>

namespace receivables {

// The admission account's company; "PERSONAL" when the account is the patient's own.
QString ReceivableCompanyOf(const QString& accountNumber, const QString& hospNum, const QString& company);

// A billed row is blue, a cash-basis one red, any other the window's text colour.
enum class RowColour { WindowText, Billed, CashBasis };
RowColour ReceivableRowColour(const QString& billingDate, bool cashBasis);
// The same where it is known already whether the row has a billing date.
RowColour ReceivableRowColourOf(bool billed, bool cashBasis);
QColor ColourOf(RowColour colour);

// "C", the counter, "B": plain digits, or the counter through the station's format.
ChargeSlipSeries LateChargeSeries(const QString& newCSlipFormat);

// "O" for an out-patient or emergency registration (an id ending in "B"), else "I".
QString PatientTypeOf(const QString& idNum);

// Enter there ends the line: the amount when amounts are shown and editable, else the quantity.
int LastEditableColumn(bool showAmount, bool entryEditMode);

// The exempt-column table after a department is accepted: the description
// and the unit price are skipped; with edit mode off the unit price of a
// doctor's fee is typed and other lines type neither price nor amount.
void ExemptForDepartment(QVector<int>& table, const QString& department, bool entryEditMode);

// One grid line as the posting's checks see it.
struct LineToCheck {
    QString department;
    QString description;
    QString dosageID;
    bool pharmacy = false;  // the department's items come from the pharmacy's stock
};
// The refusal of the first pharmacy line without a dosage, named by its own
// item; nullopt when every line may be posted.
std::optional<QString> DosageRefusal(const QVector<LineToCheck>& lines);

}  // namespace receivables
