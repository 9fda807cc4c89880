// The work behind the entry box of frmCharge: what Enter does on each column
// of a charge line, the item look-up and the line's price.
#include "charge_line_entry.h"
#include "charge_rules.h"
#include "frm_charge.h"

#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/approval_scope.h"
#include "shared/charge_entry_answers.h"
#include "shared/charge_lookups.h"
#include "shared/dialogs/frm_supervisor_access_code.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/parameters.h"
#include "shared/patient_checks.h"
#include "shared/settings.h"

#include <QLineEdit>

using charges::leadingNumber;
using charges::plainNumber;

namespace {

const QString kNotification = QStringLiteral("Notification");
// Both quantity checks in enterQuantity use this refusal, the first one whole and the stock check
// only its message, so the wording stays the same in both.
const charges::Refusal kQuantityNotAboveZero{QStringLiteral("Quantity should be greater than zero(0)."),
                                             ui::vbInformation, kNotification};

using charges::tell;

}  // namespace

bool frmCharge::enterWork(int row, int col) {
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
            // The amount and description are never typed into; the hidden cells hold
            // what the look-up put there.
            return true;
    }
}

// The typed code goes into the cell before it is checked, so a refused code stays visible in the
// grid. For that reason enterItem checks the department again rather than relying on this step.
bool frmCharge::enterDepartment(int row) {
    const QString typed = entry().box().text;
    setCell(row, kDepartment, typed);
    if (!Check_DeptCode(typed)) {
        ui::MsgBox(QStringLiteral("Department code does not exist."), ui::vbInformation, kNotification);
        return false;
    }
    return true;
}

bool frmCharge::enterItem(int row) {
    return charges::ItemOrNothing(entry(), row, [this, row] {
        const QString department = cell(row, kDepartment);
        if (!Check_DeptCode(department)) return true;
        // The order decides the kind of line: a department with a stock location is looked up as
        // stock first, then MD as a doctor's fee, and whatever remains as a service.
        if (const auto location = Get_LocationID(department.trimmed()))
            return lookUpStockItem(row, *location);
        if (department == QLatin1String("MD")) return lookUpDoctorFee(row);
        return lookUpService(row);
    });
}

// Finds the service in the department's list, refuses repeats, then fills the line with a quantity
// of 1 and the price for the patient's room class or international rate. False means the line was
// not taken.
bool frmCharge::lookUpService(int row) {
    const QString department = cell(row, kDepartment).trimmed();
    // Set before the search because the call itself passes only the typed text, not the
    // department.
    CodeSearch->OtherSectionID = department;
    if (!CodeSearch->SearchListing(entry().box().text.trimmed(), 21, inhouse::WhenNothingBegins::OpenWindow))
        return false;
    const inhouse::CodeSearchOtherRevenue record = CodeSearch->OtherRevenueRecord;
    entry().setBoxText(record.ResultCode);
    // This check and the next run before any cell is written, so a refused service leaves the
    // line's cells as they were, although the box already shows the code found.
    if (Check_ItemPostedToday(txtId->text(), record.ResultCode, department)) return false;
    if (entry().Check_Code(record.ResultCode)) {
        ui::MsgBox(QStringLiteral("Can't charge the same service."), ui::vbInformation, kNotification);
        return false;
    }
    setCell(row, kItem, record.ResultCode);
    setCell(row, kDescription, record.OtherRevenue);
    // Only the row is passed, so the item and description have to be in their cells before this
    // call.
    if (refuseSecondTank(row)) return false;
    const QString room = txtRoom->text();
    // The room ER/OPD gets no class look-up; an empty class is handed on with the room instead.
    const QString roomClass =
        charges::serviceRoomClass(room, room == QLatin1String("ER/OPD") ? QString() : Get_RoomClass(room));
    const bool international =
        clsParameters::instance().AllowInternationalRate() && Check_International(txtId->text());
    if (const auto price = charges::servicePrice(record, roomClass, international))
        setCell(row, kUnitPrice, plainNumber(*price));
    setCell(row, kARCode, Get_ARCode(department, QStringLiteral("ICU"), QStringLiteral("1")));
    setCell(row, kQuantity, QStringLiteral("1"));
    // Copied once the unit price is in place. enterUnitPrice later judges a typed price against
    // this value and falls back to it.
    setCell(row, kListPrice, cell(row, kUnitPrice));
    setCell(row, kAmount, plainNumber(charges::lineAmount(1, leadingNumber(cell(row, kUnitPrice)))));
    return acceptPrice(row);
}

bool frmCharge::acceptPrice(int row) {
    return charges::AcceptLinePrice(entry(), row);
}

void frmCharge::clearLine(int row) {
    charges::ClearEntryLine(entry(), row);
}

// The cells are written only after both checks pass, so a refused quantity never reaches the
// amount through this path. Oxygen lines leave early for their own entry.
bool frmCharge::enterQuantity(int row) {
    const QString typed = entry().box().text;
    const QString department = cell(row, kDepartment);
    if (charges::isOxygenLine(department)) return enterOxygenQuantity(row, typed);
    if (const auto refusal =
            charges::lineQuantityRefusal(typed, cell(row, kUnitPrice), kQuantityNotAboveZero)) {
        charges::RefuseLineQuantity(entry(), row, *refusal);
        return false;
    }
    // No value means the line has no stock location, as with a service or a doctor's fee; zero
    // means it has one but the item was not found there.
    std::optional<db::Decimal> stock;
    if (!cell(row, kLocation).isEmpty()) {
        // The row's own item, whatever was looked up last.
        stock = DrugClass->SearchDrug(cell(row, kItem), inhouse::StockLocation{cell(row, kLocation)})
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
    // Must precede askStat, which reads the quantity back from the cell. With 3 typed at a price
    // of 50 the amount is 150; answering No works out 150 again, and Yes replaces it with the stat
    // amount for 3 and 50.
    setCell(row, kQuantity, typed);
    askStat(row);
    return true;
}

void frmCharge::askStat(int row, std::optional<db::Decimal> amount) {
    if (!isStat) return;
    const bool stat =
        ui::MsgBox(QStringLiteral("Is it Stat/Holiday?"), ui::vbYesNo + ui::vbQuestion) == ui::vbYes;
    // The answer is kept outside the form and holds only the latest one; when isStat is off it is
    // left untouched.
    StatHolidayAnswer = stat ? QStringLiteral("Y") : QStringLiteral("N");
    if (amount) {
        // A PSI line is not quantity times price: the surcharge goes on its own amount.
        setCell(row, kAmount, plainNumber(stat ? charges::statAmount(1, *amount) : *amount));
        return;
    }
    // Works from quantity and price, not from the amount shown, so asking again does not put a
    // surcharge on top of an earlier one.
    const db::Decimal quantity = leadingNumber(cell(row, kQuantity));
    const db::Decimal price = leadingNumber(cell(row, kUnitPrice));
    setCell(row, kAmount,
            plainNumber(stat ? charges::statAmount(quantity, price) : charges::lineAmount(quantity, price)));
}

bool frmCharge::enterUnitPrice(int row) {
    const QString typed = entry().box().text;
    const QString department = cell(row, kDepartment);
    const QString listPrice = cell(row, kListPrice);
    // Oxygen is priced by its readings; its price is never typed over.
    if (charges::isOxygenLine(department)) return true;
    if (const auto refusal = charges::unitPriceRefusal(listPrice, typed)) {
        tell(*refusal);
        // Goes through priceLine so that the amount follows the restored price.
        priceLine(row, listPrice);
        entry().setBoxText(listPrice);
        return false;
    }
    // A quantity refusal counts only once the line has a quantity; with that cell empty, the price
    // can still be entered.
    if (const auto refusal = charges::quantityFormRefusal(cell(row, kQuantity), typed);
        refusal && !cell(row, kQuantity).isEmpty()) {
        tell(*refusal);
        return false;
    }
    if (charges::supervisorNeeded(ClientName, department, cell(row, kApprovedBy), listPrice, typed)) {
        // The approval is this price's: the line keeps who gave it.
        const ApprovalScope approval;
        ui::showModal(*ui::forms().get<frmSupervisorAccessCode>());
        // An empty supervisor after the dialog means no approval was given, so the list price
        // returns and the cursor stays.
        if (ui::Trim(SupervisorID).isEmpty()) {
            priceLine(row, listPrice);
            entry().setBoxText(listPrice);
            return false;
        }
        setCell(row, kApprovedBy, SupervisorID);
    }
    priceLine(row, typed);
    return true;
}

void frmCharge::priceLine(int row, const QString& price) {
    // Compared before the cell is overwritten, and as numbers: 100 retyped as 100.00 changes the
    // text but keeps the amount, while 120 leads to a new amount.
    const bool samePrice = leadingNumber(price) == leadingNumber(cell(row, kUnitPrice));
    setCell(row, kUnitPrice, price);
    // Enter on the price as it stands keeps the amount, and with it the
    // surcharge the nurse answered for the line.
    if (samePrice) return;
    setCell(row, kAmount,
            plainNumber(charges::lineAmount(leadingNumber(cell(row, kQuantity)), leadingNumber(price))));
    // Another price is another charge: its surcharge is asked again.
    if (!cell(row, kQuantity).isEmpty()) askStat(row);
}
