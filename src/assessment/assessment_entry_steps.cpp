// The line entry's steps the assessment windows share: a stock item of the
// department's location, a service of the department and the quantity rule.
#include "assessment_form.h"

#include "charges/charge_line_entry.h"
#include "charges/charge_queries.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/quantity_rule.h"

namespace assessment {

using charges::leadingNumber;
using charges::plainNumber;

// A department without a row and one whose LocationID reads empty both come back as nullopt, so a
// caller has one case to test and never receives an empty location.
std::optional<QString> AssessmentForm::Get_LocationID(const QString& department) const {
    const db::Recordset row = hospital_query::Ask(charges::ChargeQueries::locationQuery(department));
    if (row.eof()) return std::nullopt;
    const QString location = ui::Nz(row[QStringLiteral("LocationID")]);
    if (location.isEmpty()) return std::nullopt;
    return location;
}

void AssessmentForm::tell(const charges::Refusal& refusal) const {
    ui::MsgBox(refusal.message, refusal.style, refusal.title);
}

// Judges the text by the shared quantity rule together with the row's unit price. The message
// comes from the fault found, the box's style and title from the window's own words. It only
// tells: unlike takesQuantity, it does not pass the row to RefuseLineQuantity.
bool AssessmentForm::quantityReadable(int row, const QString& typed) const {
    const auto fault = QuantityFaultOf(typed, leadingNumber(cell(row, kUnitPrice)));
    if (!fault) return true;
    const charges::Refusal box = lineWords().quantityNotAboveZero;
    tell({QuantityFaultText(*fault), box.style, box.title});
    return false;
}

// With anyNumber the text is held to quantityFormRefusal, which gets only the style and title of
// the window's zero refusal; otherwise lineQuantityRefusal gets that refusal whole, message
// included.
bool AssessmentForm::takesQuantity(int row, const QString& typed, bool anyNumber) {
    const charges::Refusal zero = lineWords().quantityNotAboveZero;
    const QString price = cell(row, kUnitPrice);
    const auto refusal = anyNumber ? charges::quantityFormRefusal(typed, price, zero.style, zero.title)
                                   : charges::lineQuantityRefusal(typed, price, zero);
    if (!refusal) return true;
    refuseQuantity(row, *refusal);
    return false;
}

void AssessmentForm::refuseQuantity(int row, const charges::Refusal& refusal) {
    charges::RefuseLineQuantity(entry(), row, refusal);
}

bool AssessmentForm::lookUpStockItem(int row, const QString& location, bool checkInactive) {
    const inhouse::StockLocation stock{location};
    const LineWords words = lineWords();
    const QString typed = entry().box().text;
    // Text whose leading number is zero or less is taken as a name to look up and opens the list;
    // a positive number goes straight to the search. The flag also picks the wording of the
    // refusals below.
    const bool listed = leadingNumber(typed) <= 0;
    if (listed) {
        ChargeItemList->InitConnection(CurrentUser->sqlConnection().ConnectionString());
        entry().setBoxText(ChargeItemList->ShowList(typed, false, stock));
    }
    inhouse::clsDrug& drug = *DrugClass;
    if (!drug.SearchDrug(entry().box().text, stock)) {
        tell(listed ? words.notFoundListed : words.notFound);
        return false;
    }
    if (checkInactive && drug.Status) {
        tell(words.inactive);
        return false;
    }
    // The box takes the drug's own code before the duplicate check, so an item found by name and
    // one typed by code are compared under the same code.
    entry().setBoxText(drug.DrugCode);
    if (entry().Check_Code(drug.DrugCode)) {
        tell(listed ? words.sameStockListed : words.sameStockTyped);
        setCell(row, kDescription, QString());
        return false;
    }
    const QString department = cell(row, kDepartment).trimmed();
    // The item is written only after each refusal above has been passed. The order matters: the
    // unit price goes in before the amount, which reads it back from the cell and is worked out
    // for the starting quantity of 1.
    setCell(row, kItem, drug.DrugCode);
    setCell(row, kDescription, drug.DrugName);
    setCell(row, kUnitPrice, stockPrice(drug.DrugCode));
    setCell(row, kQuantity, QStringLiteral("1"));
    setCell(row, kAmount, plainNumber(charges::lineAmount(1, leadingNumber(cell(row, kUnitPrice)))));
    setCell(row, kLocation, location);
    setCell(row, kARCode, stockARCode(department));
    return true;
}

// Two failures return false, and picked tells them apart: it is false when nothing was chosen in
// the search, and true when the chosen service is refused as already on the grid.
bool AssessmentForm::pickService(int row, bool& picked) {
    const QString department = cell(row, kDepartment).trimmed();
    // The department is set before the search opens, as the search object takes it from this field
    // and not as an argument.
    CodeSearch->OtherSectionID = department;
    picked = CodeSearch->SearchListing(entry().box().text.trimmed(), 21);
    if (!picked) return false;
    const inhouse::CodeSearchOtherRevenue record = CodeSearch->OtherRevenueRecord;
    entry().setBoxText(record.ResultCode);
    if (entry().Check_Code(record.ResultCode)) {
        tell(lineWords().sameService);
        return false;
    }
    setCell(row, kItem, record.ResultCode);
    setCell(row, kDescription, record.OtherRevenue);
    return true;
}

}  // namespace assessment
