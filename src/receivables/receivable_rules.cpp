/*
 * Makes small decisions from the arguments alone, so they can be called in any order; restore is
 * the exception, as it writes the shared SelectedPatient from the copy that keep took. A row's
 * colour takes two steps, first a RowColour and then its QColor through ColourOf. DosageRefusal
 * returns a text or nullopt and leaves stopping the posting to its caller.
 */
#include "receivable_rules.h"

#include "receivable_state.h"

namespace receivables {

void SharedPatientKeeper::restore() const {
    // The ID number is compared but not copied: past this test both sides hold the same one.
    if (SelectedPatient.PatientIdNum != kept_.PatientIdNum) return;
    SelectedPatient.PatientType = kept_.PatientType;
    SelectedPatient.PatientFullName = kept_.PatientFullName;
    SelectedPatient.PatientAddress = kept_.PatientAddress;
    SelectedPatient.RoomClassID = kept_.RoomClassID;
    SelectedPatient.RoomID = kept_.RoomID;
    SelectedPatient.AdmissionDate = kept_.AdmissionDate;
    SelectedPatient.DischargeDate = kept_.DischargeDate;
    SelectedPatient.AccountNumber = kept_.AccountNumber;
    SelectedPatient.PatientRow = kept_.PatientRow;
    SelectedPatient.InfoRow = kept_.InfoRow;
}

QString ReceivableCompanyOf(const QString& accountNumber, const QString& hospNum, const QString& company) {
    // Both numbers are trimmed first: account "1001 " against hospital number "1001" gives
    // "PERSONAL", while account "2001" gives the company.
    return accountNumber.trimmed() != hospNum.trimmed() ? company : QStringLiteral("PERSONAL");
}

RowColour ReceivableRowColour(const QString& billingDate, bool cashBasis) {
    return ReceivableRowColourOf(!billingDate.trimmed().isEmpty(), cashBasis);
}

RowColour ReceivableRowColourOf(bool billed, bool cashBasis) {
    // Tested first, so a billed row on a cash basis comes out Billed.
    if (billed) return RowColour::Billed;
    return cashBasis ? RowColour::CashBasis : RowColour::WindowText;
}

QColor ColourOf(RowColour colour) {
    switch (colour) {
        case RowColour::Billed:
            return QColor(0, 0, 255);
        case RowColour::CashBasis:
            return QColor(255, 0, 0);
        case RowColour::WindowText:
            break;
    }
    return {};  // invalid: the grid's own text colour
}

ChargeSlipSeries LateChargeSeries(const QString& newCSlipFormat) {
    return {QStringLiteral("ChargeSlip"), QStringLiteral("C"), newCSlipFormat, QStringLiteral("B")};
}

QString PatientTypeOf(const QString& idNum) {
    return idNum.trimmed().endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
}

int LastEditableColumn(bool showAmount, bool entryEditMode) {
    return showAmount && entryEditMode ? 6 : 4;
}

void ExemptForDepartment(QVector<int>& table, const QString& department, bool entryEditMode) {
    // Slot 3 is the highest one written below, so a table of fewer than four entries grows to
    // eight, the new ones zero.
    if (table.size() < 4) table.resize(8);
    table[1] = 3;
    if (entryEditMode) {
        table[2] = 5;
        return;
    }
    table[2] = 6;
    if (department.trimmed() != QLatin1String("MD")) table[3] = 5;
}

std::optional<QString> DosageRefusal(const QVector<LineToCheck>& lines) {
    for (const LineToCheck& line : lines)
        if (line.pharmacy && line.dosageID.isEmpty())
            return QStringLiteral("DOSAGE ID for ") + line.description +
                   QStringLiteral(" is empty. The system can't process the specified item.");
    return std::nullopt;
}

}  // namespace receivables
