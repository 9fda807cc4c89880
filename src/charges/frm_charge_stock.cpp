// The stock item of a charge line: found through the drug object in the
// department's stock location, refused when it cannot be charged, and priced
// at its selling price.
#include "charge_rules.h"
#include "frm_charge.h"

#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "shared/charge_lookups.h"
#include "shared/globals.h"
#include "shared/parameters.h"
#include "shared/patient_checks.h"
#include "shared/settings.h"

#include <QLineEdit>

using charges::leadingNumber;
using charges::plainNumber;

namespace {

const QString kNotification = QStringLiteral("Notification");

// A typed number is a code; letters open the location's item list. "" when
// the nurse left the list without a choice.
QString itemCodeOf(const QString& typed, const inhouse::StockLocation& location) {
    if (leadingNumber(typed) > 0) return typed;
    // The item list is connected at start-up only for hospitals that list by
    // generic name; the charge screen needs it in every hospital.
    ChargeItemList->InitConnection(CurrentUser->sqlConnection().ConnectionString());
    return ChargeItemList->ShowList(typed, false, location);
}

}  // namespace

bool frmCharge::lookUpStockItem(int row, const QString& location) {
    const inhouse::StockLocation stock{location};
    const QString department = cell(row, kDepartment).trimmed();
    const QString code = itemCodeOf(entry().box().text, stock);
    entry().setBoxText(code);
    if (code.isEmpty()) return false;
    inhouse::clsDrug& drug = *DrugClass;
    if (!drug.SearchDrug(code, stock)) {
        ui::MsgBox(QStringLiteral("Code does not exist."), ui::vbInformation, kNotification);
        return false;
    }
    if (drug.Status) {
        ui::MsgBox(QStringLiteral("Record is inactive. Please check build file of items."), ui::vbExclamation,
                   QStringLiteral("Message"));
        return false;
    }
    if (AllowZeroOnHand && drug.Invent.StockOnHand <= 0) return refuseNoStock(row, drug.DrugName);
    entry().setBoxText(drug.DrugCode);
    if (Check_ItemPostedToday(txtId->text(), drug.DrugCode, department)) return false;
    if (entry().Check_Code(drug.DrugCode)) {
        ui::MsgBox(QStringLiteral("Can't charge the same Medicine/Supply."), ui::vbInformation,
                   kNotification);
        setCell(row, kDescription, QString());
        return false;
    }
    if (!passesFormulary(drug.DrugCode, location)) return false;
    setCell(row, kItem, drug.DrugCode);
    setCell(row, kDescription, drug.DrugName);
    setCell(row, kQuantity, QStringLiteral("1"));
    setCell(row, kUnitPrice, plainNumber(drug.Invent.SellingPriceIn));
    setCell(row, kAmount, plainNumber(charges::lineAmount(1, leadingNumber(cell(row, kUnitPrice)))));
    setCell(row, kLocation, location);
    setCell(row, kARCode, Get_ARCode(department, QStringLiteral("ICU"), QStringLiteral("1")));
    setCell(row, kListPrice, cell(row, kUnitPrice));
    if (!takeDosage(row, drug)) return false;
    return acceptPrice(row);
}

bool frmCharge::refuseNoStock(int row, const QString& itemName) {
    ui::MsgBox(QStringLiteral("There is no stock left for ") + itemName +
                   QStringLiteral(". The system can't process the specified item."),
               ui::vbCritical, kNotification);
    clearCells(row, kItem, kColumns - 1);
    entry().setBoxText(QString());
    entry().setCol(kItem);
    return false;
}

// Medicines outside the formulary are asked about (or refused) for patients
// whose claim needs form 4; central supply's items never are.
bool frmCharge::passesFormulary(const QString& code, const QString& location) {
    const auto& params = clsParameters::instance();
    if (!params.CheckPNF() || code.isEmpty()) return true;
    if (Get_InventoryType(location) == QLatin1String("C") || Check_PNFItem(code) ||
        !Check_CF4Required(txtId->text()))
        return true;
    if (params.NoPNFByPass()) {
        ui::MsgBox(QStringLiteral("Item is not under PNF list."), ui::vbInformation, kNotification);
        return false;
    }
    return ui::MsgBox(QStringLiteral("Item is not under PNF list. Would you like to continue?"),
                      ui::vbYesNo + ui::vbQuestion, QStringLiteral("Confirmation")) == ui::vbYes;
}

// A medicine charged with its dosage takes the dosage's doses a day as its quantity.
bool frmCharge::takeDosage(int row, const inhouse::clsDrug& drug) {
    const QString department = cell(row, kDepartment);
    if (!clsParameters::instance().ShowDosagePostMedicines() || !Check_PHRevenue(department)) return true;
    if (CodeSearch->SearchListing(QString(), 16)) {
        setCell(row, kDosage, CodeSearch->DosageRecord.ResultCode);
        setCell(row, kQuantity, CodeSearch->DosageRecord.Frequency);
        // The line is charged for the doses it now holds, not for one.
        setCell(row, kAmount,
                plainNumber(charges::lineAmount(leadingNumber(cell(row, kQuantity)),
                                                leadingNumber(cell(row, kUnitPrice)))));
        if (AllowZeroOnHand && drug.Invent.StockOnHand < leadingNumber(cell(row, kQuantity)).toDouble())
            return refuseNoStock(row, drug.DrugName);
        return true;
    }
    if (!cell(row, kDosage).isEmpty()) return true;
    ui::MsgBox(QStringLiteral("DOSAGE ID for ") + drug.DrugName +
                   QStringLiteral(" is empty. The system can't process the specified item."),
               ui::vbCritical, kNotification);
    entry().setCol(kItem);
    return false;
}
