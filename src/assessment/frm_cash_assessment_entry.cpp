// The line entry of frmCashAssessment: Enter in the department, item,
// quantity, unit price and amount columns.
#include "assessment_rules.h"
#include "frm_cash_assessment.h"

#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/charge_entry_answers.h"
#include "shared/charge_lookups.h"
#include "shared/globals.h"
#include "shared/selected_patient.h"
#include "shared/settings.h"

#include <QLineEdit>

using namespace assessment;
using charges::leadingNumber;
using charges::plainNumber;

namespace {

// Has to stay above kQuantityNotAboveZero, which copies it during initialisation.
const QString kNotification = QStringLiteral("Notification");
const charges::Refusal kQuantityNotAboveZero{QStringLiteral("Quantity should be greater than zero."),
                                             ui::vbInformation, kNotification};

}  // namespace

AssessmentForm::LineWords frmCashAssessment::lineWords() const {
    // Matched to the fields of LineWords by position, so two entries of the same wording are still
    // separate fields. Changing the order would show the wrong message without any error from the
    // compiler.
    return {{QStringLiteral("Code does not exist."), ui::vbInformation, kNotification},
            {QStringLiteral("Code does not exist."), ui::vbInformation, kNotification},
            {QStringLiteral("Record is inactive. Please check build file of items."), ui::vbExclamation,
             QStringLiteral("Message")},
            {QStringLiteral("Can't charge the same Medicine/Supply."), ui::vbInformation, kNotification},
            {QStringLiteral("Can't charge the same medicine/supply."), ui::vbInformation, kNotification},
            {QStringLiteral("Can't charge the same service."), ui::vbInformation, kNotification},
            {QStringLiteral("Amount should be greater than zero."), ui::vbInformation, kNotification},
            {QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price."),
             ui::vbInformation, kNotification},
            kQuantityNotAboveZero};
}

bool frmCashAssessment::enterDepartment(int row) {
    const QString typed = entry().box().text;
    setCell(row, kDepartment, typed);
    if (!Check_DeptCode(typed.trimmed())) {
        ui::MsgBox(QStringLiteral("Department code not exist."), ui::vbInformation, kNotification);
        return false;
    }
    // Slots 1 to 3 are assigned in place, so the vector must already hold at least four entries.
    // In edit mode the unit price is skipped and the amount stays open. On a new line the amount
    // is skipped, and the unit price too unless the department is "MD".
    QVector<int>& exempt = entry().ExcemptColumns;
    exempt[1] = kDescription;
    if (EntryEditMode) {
        exempt[2] = kUnitPrice;
    } else {
        exempt[2] = kAmount;
        if (typed.trimmed() != QLatin1String("MD")) exempt[3] = kUnitPrice;
    }
    return true;
}

bool frmCashAssessment::enterItem(int row) {
    // Unread, the line would be priced and posted without the stat question.
    Require_GatingSettings();
    const QString department = cell(row, kDepartment);
    if (!Check_DeptCode(department)) return true;
    // acceptPrice() runs only after a successful lookup, because it judges the unit price that the
    // lookup has put into the row.
    if (const auto location = Get_LocationID(department.trimmed()))
        return lookUpStockItem(row, *location, true) && acceptPrice(row);
    if (department == QLatin1String("MD")) return lookUpDoctor(row) && acceptPrice(row);
    return enterService(row);
}

// A code ending in a capital P is a package, priced by the rate class of the chart. For other
// items, patient type "I" gets the inpatient price, and every other type, an empty one included,
// the outpatient price.
QString frmCashAssessment::stockPrice(const QString& code) const {
    if (code.trimmed().endsWith(QLatin1Char('P'))) return Get_PackageRate(code, rateClass());
    const bool inPatient = SelectedPatient.PatientType == QLatin1String("I");
    return plainNumber(inPatient ? DrugClass->Invent.SellingPriceIn : DrugClass->Invent.SellingPriceOut);
}

QString frmCashAssessment::stockARCode(const QString& department) const {
    return Get_ARCode(department, QStringLiteral("ERM"), QStringLiteral("1"));
}

bool frmCashAssessment::enterService(int row) {
    bool picked = false;
    if (!pickService(row, picked)) return false;
    const QString room = txtRoom->text();
    // "ER/OPD" is not looked up as a room; it goes on with an empty class, and serviceRoomClass()
    // settles which class applies.
    const QString roomClass =
        charges::serviceRoomClass(room, room == QLatin1String("ER/OPD") ? QString() : Get_RoomClass(room));
    // When no price comes back, the cell is left as it is. If it is empty it reads as 0, and
    // acceptPrice() at the end decides whether the line may stay.
    if (const auto price = charges::servicePrice(CodeSearch->OtherRevenueRecord, roomClass, false))
        setCell(row, kUnitPrice, plainNumber(*price));
    setCell(row, kARCode,
            Get_ARCode(cell(row, kDepartment).trimmed(), QStringLiteral("ERM"), QStringLiteral("1")));
    setCell(row, kQuantity, QStringLiteral("1"));
    // The service is priced for a quantity of 1 at once, so the line has an amount even before a
    // quantity is typed.
    setCell(row, kAmount, plainNumber(charges::lineAmount(1, leadingNumber(cell(row, kUnitPrice)))));
    return acceptPrice(row);
}

bool frmCashAssessment::acceptPrice(int row) {
    // A price of 0 passes while amounts are shown. While they are hidden the user could not see
    // it, so the line is removed and false tells the caller that the item was not taken.
    if (leadingNumber(cell(row, kUnitPrice)) > 0 || IsShowAmount) return true;
    ui::MsgBox(
        QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for "
                       "further assistance."),
        ui::vbCritical, QStringLiteral("Message"));
    discardLine(row);
    return false;
}

bool frmCashAssessment::enterQuantity(int row) {
    const QString typed = entry().box().text;
    if (charges::isOxygenLine(cell(row, kDepartment))) {
        const bool psi = ui::MsgBox(QStringLiteral("Is this a PSI Oxygen?"),
                                    ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2,
                                    QStringLiteral("Message")) == ui::vbYes;
        if (psi) {
            // Loaded before the next line, which passes PSIOxygenComputationType on to the
            // readings.
            Load_HospitalSettings();
            // The typed quantity is not written on this path: takePsiReadings() works from the row
            // itself, and the amount it returns becomes the base for the stat question.
            askStat(row, takePsiReadings(row, PSIOxygenComputationType, false));
            return true;
        }
        // Without readings the typed quantity prices and posts the line: any number, 0 too.
        if (!takesQuantity(row, typed, true)) return false;
        setCell(row, kPsiFlag, QStringLiteral("0"));
        // Clears what an earlier PSI answer may have left in the row, so that the line doesn't
        // carry readings that played no part in its price.
        mshflexEntry->clearCells(row, kInitialPsi, kTank);
    } else if (!takesQuantity(row, typed)) {
        return false;
    }
    setCell(row, kAmount,
            plainNumber(charges::lineAmount(leadingNumber(typed), leadingNumber(cell(row, kUnitPrice)))));
    // Written before askStat(), which reads the quantity back from the row. The other way round,
    // changing 2 to 5 would price the line for 2 again.
    setCell(row, kQuantity, typed);
    askStat(row, std::nullopt);
    return true;
}

void frmCashAssessment::askStat(int row, std::optional<db::Decimal> psiAmount) {
    // Without the stat setting nothing is asked, and the amount that the caller has written
    // stands.
    if (!isStat) return;
    const bool stat =
        ui::MsgBox(QStringLiteral("Is it Stat/Holiday?"), ui::vbYesNo + ui::vbQuestion) == ui::vbYes;
    StatHolidayAnswer = stat ? QStringLiteral("Y") : QStringLiteral("N");
    // The base is the amount handed in, not the cell, which may already include a surcharge.
    // Asking again therefore can't add it twice.
    if (psiAmount) {
        setCell(row, kAmount, plainNumber(stat ? psiStatAmount(*psiAmount) : *psiAmount));
        return;
    }
    const db::Decimal quantity = leadingNumber(cell(row, kQuantity));
    const db::Decimal price = leadingNumber(cell(row, kUnitPrice));
    // The amount is worked out afresh for both answers, so a No after an earlier Yes takes the
    // surcharge off again.
    setCell(row, kAmount,
            plainNumber(stat ? charges::statAmount(quantity, price) : charges::lineAmount(quantity, price)));
}
