// The work behind the entry box of frmRecievable: what Enter does in the
// department, quantity (oxygen by its PSI readings), unit price and amount
// columns of a late-charge line.
#include "frm_recievable.h"
#include "receivable_rules.h"

#include "charges/charge_line_entry.h"
#include "charges/charge_rules.h"
#include "charges/oxygen_rules.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "shared/globals.h"
#include "shared/settings.h"

using charges::leadingNumber;
using charges::plainNumber;
using namespace receivables;

namespace {

const QString kNotification = QStringLiteral("Notification");
const charges::Refusal kQuantityNotAboveZero{QStringLiteral("Quantity should be greater than zero."),
                                             ui::vbInformation, kNotification};

}  // namespace

bool frmRecievable::enterWork(int row, int col) {
    // No line is taken before a patient is loaded.
    if (!headerLoaded_) return false;
    switch (col) {
        case kDepartment:
            return enterDepartment(row);
        case kItem:
            return enterItem(row);
        case kQuantity:
            return enterQuantity(row);
        case kUnitPrice:
            return enterUnitPrice(row);
        case kAmount:
            return enterAmount(row);
        default:
            return true;
    }
}

bool frmRecievable::enterDepartment(int row) {
    const QString typed = entry().box().text;
    setCell(row, kDepartment, typed);
    if (!Check_DeptCode(typed)) {
        ui::MsgBox(QStringLiteral("Department code does not exist."), ui::vbInformation, kNotification);
        return false;
    }
    ExemptForDepartment(entry().ExcemptColumns, typed, EntryEditMode);
    return true;
}

bool frmRecievable::enterQuantity(int row) {
    const QString typed = entry().box().text;
    if (charges::isOxygenLine(cell(row, kDepartment))) return enterOxygenQuantity(row, typed);
    if (const auto refusal =
            charges::lineQuantityRefusal(typed, cell(row, kUnitPrice), kQuantityNotAboveZero)) {
        charges::RefuseLineQuantity(entry(), row, *refusal);
        return false;
    }
    std::optional<db::Decimal> stock;
    if (Get_LocationID(cell(row, kDepartment).trimmed()) && AllowZeroOnHand) {
        // The line's own item, whatever was looked up last.
        const QString location = cell(row, kLocation).isEmpty() ? LocationID : cell(row, kLocation);
        stock = DrugClass->SearchDrug(cell(row, kItem), inhouse::StockLocation{location})
                    ? db::Decimal::fromDouble(DrugClass->Invent.StockOnHand)
                    : db::Decimal(0);
    }
    if (const auto refusal =
            charges::quantityRefusal(typed, AllowZeroOnHand, stock, kQuantityNotAboveZero.message)) {
        charges::RefuseLineQuantity(entry(), row, *refusal);
        return false;
    }
    setCell(row, kAmount,
            plainNumber(charges::lineAmount(leadingNumber(typed), leadingNumber(cell(row, kUnitPrice)))));
    setCell(row, kQuantity, typed);
    return true;
}

bool frmRecievable::enterOxygenQuantity(int row, const QString& typed) {
    const bool psi = ui::MsgBox(QStringLiteral("Is this a PSI Oxygen?"),
                                ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2,
                                QStringLiteral("Message")) == ui::vbYes;
    // Without readings the typed quantity prices and posts the line: any number, 0 too, but a number.
    if (!psi) {
        if (const auto refusal = charges::quantityFormRefusal(typed, cell(row, kUnitPrice))) {
            charges::RefuseLineQuantity(entry(), row, *refusal);
            return false;
        }
    }
    mshflexEntry->clearCells(row, kInitialPsi, kTankNumber);
    IsPSIOxygen = psi;
    if (!psi) {
        setCell(row, kPsiFlag, QStringLiteral("0"));
        setCell(row, kAmount,
                plainNumber(charges::lineAmount(leadingNumber(typed), leadingNumber(cell(row, kUnitPrice)))));
        setCell(row, kQuantity, typed);
        return true;
    }
    charges::TakePsiReadings(mshflexEntry, row);
    return true;
}

bool frmRecievable::enterUnitPrice(int row) {
    if (charges::isOxygenLine(cell(row, kDepartment)) || IsPSIOxygen) return true;
    const QString typed = entry().box().text;
    const QString listPrice = cell(row, kListPrice);
    if (const auto refusal = charges::unitPriceRefusal(listPrice, typed)) {
        ui::MsgBox(refusal->message, ui::vbInformation, kNotification);
        setCell(row, kUnitPrice, listPrice);
        entry().setBoxText(listPrice);
        return false;
    }
    setCell(row, kUnitPrice, typed);
    setCell(row, kAmount,
            plainNumber(charges::lineAmount(leadingNumber(cell(row, kQuantity)), leadingNumber(typed))));
    return true;
}

bool frmRecievable::enterAmount(int row) {
    if (charges::isOxygenLine(cell(row, kDepartment)) || IsPSIOxygen) return true;
    return charges::EnterTypedAmount(
        entry(), row, QStringLiteral("Total amount should be greater than or equal to QTY * Unit Price."));
}
