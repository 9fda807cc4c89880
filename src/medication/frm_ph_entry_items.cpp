// The medicine request window's Enter in each column: the item lookup and its
// check chain in the Code column, the dosage, quantity and STAT entries.
#include "frm_ph_entry.h"

#include "grid_rows.h"

#include "chart/frm_message.h"
#include "platform/db/atomically.h"
#include "platform/db/connection.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/charge_lookups.h"
#include "shared/exam_checks.h"
#include "shared/exam_order_results.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/parameters.h"
#include "shared/patient_checks.h"
#include "shared/pharmacy_checks.h"
#include "shared/settings.h"

#include <QLabel>
#include <QPushButton>

using medication::ItemRoad;

namespace {
const QString kMedicines = QStringLiteral("20");
const QString kPH = QStringLiteral("PH");

QString price(const db::Decimal& amount) {
    return ui::Format(amount, QStringLiteral("General Number"));
}
}  // namespace

// Sends the box's text to the check for its column. A false result keeps the box from moving on,
// and an exception goes up to the Trapped call in layOut.
bool frmPHEntry::enterColumn(int row, int col) {
    ui::FlexGrid& cells = *mshflexEntry;
    switch (col) {
        case 1:
            // A read among the item's checks that fails stops the line as a
            // refusal does: taken out, never left with the item and its price.
            try {
                return enterCode(row);
            } catch (...) {
                removeItemRow(row);
                // Thrown on once the row is clean, so the error is still reported by the caller
                // and the move to the next cell does not happen.
                throw;
            }
        // Description and Remarks are free text and go into the cell as typed.
        case 2:
        case 6:
            cells.setTextMatrix(row, col, grid().box().text);
            return true;
        case 3:
            return enterFrequency(row);
        case 4:
            return enterQuantity(row);
        case 9:
            return enterStat(row);
        default:
            return true;
    }
}

// Settles the code first, then runs the checks that need no row, and only then writes the row. The
// stock test comes after the writing, so a refusal there has to take the row out again.
bool frmPHEntry::enterCode(int row) {
    // Unread, the PNF, unused-medicine and high-alert checks would be skipped.
    Require_GatingSettings();
    ui::EntryGrid& engine = grid();
    // "00" moves on to the next cell without an item: nothing is looked up and nothing is written
    // to the row.
    if (ui::Trim(engine.box().text) == QLatin1String("00")) {
        engine.setBoxText(QString());
        return true;
    }
    // Text that is not a code is handed to the drug list as a search. When the list gives nothing
    // back, the box stays in the Code column and the row is left as it was.
    const bool picked = !medication::IsTypedCode(engine.box().text);
    if (picked) {
        engine.setBoxText(DrugList->ShowList(engine.box().text, false));
        if (ui::Trim(engine.box().text).isEmpty()) return false;
    }
    const QString code = engine.box().text;
    // DrugClass is shared. The searches below leave their record in it, and writeItemRow and the
    // stock test read it from there, so another search on it in between would put a different
    // item's name and price in the row.
    inhouse::clsDrug& drug = *DrugClass;
    // Searched only under Bygeneric; the result decides the road, and a hit leaves the names that
    // writeItemRow puts in the description.
    const bool genericFound = Bygeneric && drug.Generic.Search(code);
    const ItemRoad road = medication::RoadOf(picked, Bygeneric, genericFound);

    medication::FoundItem item;
    item.code = code;
    if (!medication::IsGenericRoad(road)) {
        const clsParameters& parameters = clsParameters::instance();
        if (Bygeneric)
            item.found = drug.SearchDrug(code);
        else if (parameters.InventoryRoomClassRate())
            item.found = drug.SearchDrug(code, kMedicines, IdNum);
        else
            item.found = drug.SearchDrug(code, kMedicines);
        // Status counts only when the search found something. An inactive item keeps the code as
        // entered, while an active one takes the record's own DrugCode.
        item.inactive = item.found && drug.Status;
        if (item.found && !item.inactive) {
            item.code = drug.DrugCode;
            // The box has to carry the settled code as well, because Show_ItemTags looks the item
            // up by the box's text.
            engine.setBoxText(item.code);
        }
    }

    const clsParameters& parameters = clsParameters::instance();
    medication::ItemCheckSettings settings;
    settings.validateUnusedMedClearance = ValidateUnusedMedClearance;
    settings.isZFirstPackage = IsZFirstPackage;
    settings.checkPNF = parameters.CheckPNF();
    settings.noPNFByPass = parameters.NoPNFByPass();
    // The checks are handed over as functions, so CheckItemBeforeWrite decides which of them run
    // and a query is made only when its answer is wanted. They refer to locals of this method and
    // must not be kept after the call.
    medication::ItemProbes probes;
    const QString itemCode = item.code;
    probes.duplicateInGrid = [&] { return duplicateCode(itemCode); };
    probes.examRequested = [&] { return Check_ExamRequested(IdNum, itemCode, kPH); };
    probes.postedTodayRefused = [&] { return Check_ExamPostedToday(IdNum, itemCode, kPH); };
    probes.unusedMedicines = [&] { return Check_UnusedMedicines(itemCode); };
    probes.zPackageItem = [&] { return Check_ZPackageItem(itemCode); };
    probes.showZPackageNote = [&] { Show_ZPackageNote(); };
    probes.pnfItem = [&] { return Check_PNFItem(itemCode); };
    probes.cf4Required = [&] { return Check_CF4Required(IdNum); };
    probes.confirm = [](const QString& question) {
        return ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Confirmation")) ==
               ui::vbYes;
    };
    probes.tell = [this](const medication::ChainMessage& message) { tell(message); };

    // Stopped leaves the row's cells alone, Removed clears the row out, and only Accepted goes on
    // to write.
    switch (medication::CheckItemBeforeWrite(road, item, settings, probes)) {
        case medication::ItemOutcome::Stopped:
            return false;
        case medication::ItemOutcome::Removed:
            removeItemRow(row);
            return false;
        case medication::ItemOutcome::Accepted:
            break;
    }
    writeItemRow(row, road);
    // Must follow writeItemRow: it reads the code from column 1 and replaces the selling price
    // just written. A generic row carries the price 0 and is left out.
    if (!medication::IsGenericRoad(road)) applyCompanyPrice(row);
    if (medication::RunsStockAndTags(road)) {
        if (const auto refusal =
                medication::NoStockRefusal(road, AllowZeroOnHand, drug.Invent.StockOnHand, drug.DrugName)) {
            tell(*refusal);
            removeItemRow(row);
            return false;
        }
        // Shown last, so the nurse sees the tags only for an item that stays in the list.
        if (HighAlert) Show_ItemTags();
    }
    return true;
}

void frmPHEntry::writeItemRow(int row, ItemRoad road) {
    ui::FlexGrid& cells = *mshflexEntry;
    const inhouse::clsDrug& drug = *DrugClass;
    const QString code = grid().box().text;
    cells.setTextMatrix(row, 1, medication::IsGenericRoad(road) ? code : drug.DrugCode);
    if (medication::IsGenericRoad(road)) {
        cells.setTextMatrix(
            row, 2,
            drug.Generic.GenericName + QLatin1Char('(') + drug.Generic.ClassificationName + QLatin1Char(')'));
        cells.setTextMatrix(row, 5, QStringLiteral("0"));
        // "1" marks the row as generic. lookUpRowItem relies on it to leave such a row out of the
        // stock checks, as its code is not that of a single drug.
        cells.setTextMatrix(row, 7, QStringLiteral("1"));
        cells.setTextMatrix(row, 8, QStringLiteral("0"));
    } else {
        cells.setTextMatrix(
            row, 2,
            AppendDrugDescCharge ? drug.DrugName + QLatin1Char(' ') + drug.Description : drug.DrugName);
        cells.setTextMatrix(row, 5, price(drug.Invent.SellingPriceIn));
        // Column 8 keeps the price by itself, while column 5 is worked out again at each change of
        // dosage or quantity. Taking the price from column 5 would build on an amount that already
        // includes a quantity.
        cells.setTextMatrix(row, 8, price(drug.Invent.SellingPriceIn));
        if (road == ItemRoad::B || road == ItemRoad::E)
            cells.setTextMatrix(row, 4, QStringLiteral("1"));
        else
            cells.setTextMatrix(row, 7, QStringLiteral("0"));
    }
    cells.setTextMatrix(row, 3, clsParameters::instance().DefaultDosage());
    // Under the bypass the row is STAT from the start; otherwise it begins as routine and the
    // nurse may change it in column 9.
    cells.setTextMatrix(row, 9, IsStatByPass ? QStringLiteral("Y") : QStringLiteral("N"));
}

void frmPHEntry::applyCompanyPrice(int row) {
    // The account is looked up only where company prices are in use at all.
    if (!IsCompanyPrice || !Check_CompanyAccount(IdNum)) return;
    db::Recordset answer = CurrentUser->sqlConnection().execute(
        medication::PHEntryQueries::companyPrice(mshflexEntry->TextMatrix(row, 1)));
    // Without a company price of its own the item keeps the price just found,
    // never one left over from an earlier item.
    if (answer.eof()) return;
    LastCompanyPrice = answer[QStringLiteral("CompanyPrice")].toDouble();
    // The cell text is made from the decimal value, not from the double above, so it carries no
    // binary rounding.
    const QString text = price(answer[QStringLiteral("CompanyPrice")].toDecimal());
    mshflexEntry->setTextMatrix(row, 5, text);
    // Both cells change together; with only Amount replaced, the next quantity typed would bring
    // the selling price back.
    mshflexEntry->setTextMatrix(row, 8, text);
}

void frmPHEntry::removeItemRow(int row) {
    ui::FlexGrid& cells = *mshflexEntry;
    const int lastRow = cells.Rows() - 1;
    grid().setBoxText(QString());
    // The last row is blanked, not removed, because it is the one being typed in. With three data
    // rows, refusing row 2 removes it, and refusing row 3 empties its cells.
    if (row != lastRow && cells.Rows() - 1 >= 2) {
        cells.RemoveItem(row);
    } else {
        for (int col = 1; col <= 9; ++col) cells.setTextMatrix(row, col, QString());
    }
    cells.setCol(1);
    // The box goes to the Code column of the last row, whichever row was refused, ready for
    // another item.
    cells.setRow(cells.Rows() - 1);
    grid().mshflexEntry_EnterCell();
}

bool frmPHEntry::duplicateCode(const QString& code) const {
    return medication::CodeOnAnotherRow(*mshflexEntry, code);
}

bool frmPHEntry::Check_UnusedMedicines(const QString& itemID) {
    if (!ValidateUnusedMedClearance) return false;
    // Run before the check so that the check can see the rows it adds. It is a transaction of its
    // own and stays in place even when the item is then refused.
    db::executeAtomically(CurrentUser->sqlConnection(),
                          medication::PHEntryQueries::insertPatientMedicines(IdNum));
    // True from this method means the item is refused, and the nurse has then already been told
    // why.
    if (!Check_UnadministeredMeds(IdNum, itemID, 2)) return false;
    ui::MsgBox(
        QStringLiteral("Please administer previously requested medicines before requesting again. \r\nPlease "
                       "check list of medicines for this patient."),
        ui::vbInformation, QStringLiteral("Notification"));
    return true;
}

void frmPHEntry::Show_ItemTags() {
    db::Recordset tags =
        CurrentUser->sqlConnection().execute(medication::PHEntryQueries::itemTags(grid().box().text));
    if (tags.eof()) return;
    const bool highAlert = tags[QStringLiteral("HighAlert")].toBool();
    const bool refrigerated = tags[QStringLiteral("Refrigerated")].toBool();
    QString text;
    if (highAlert && refrigerated)
        text = QStringLiteral("ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED!");
    else if (highAlert)
        text = QStringLiteral("ITEM IS TAGGED AS HIGH ALERT!");
    else if (refrigerated)
        text = QStringLiteral("ITEM IS TAGGED AS REFRIGERATED!");
    // An item that is found but has neither tag opens no window.
    if (text.isEmpty()) return;
    frmMessage& notice = *ui::forms().get<frmMessage>();
    notice.cmdOption[1]->setText(QStringLiteral("OK"));
    notice.cmdOption[0]->setVisible(false);
    notice.lblMessage->setAlignment(Qt::AlignCenter);
    notice.lblMessage->setText(text);
    ui::showModal(notice);
}

void frmPHEntry::Show_ZPackageNote() {
    ui::MsgBox(
        QStringLiteral("This patient is under PD First Package Z-Package and receives 3x bags per day from "
                       "Philhealth.\r\nNote: Patient Last Transaction: ") +
            LastPDTransaction,
        ui::vbInformation, QStringLiteral("Notification"));
}

bool frmPHEntry::lookUpRowItem(int row) {
    if (ui::Trim(mshflexEntry->TextMatrix(row, 7)) == QLatin1String("1")) return false;
    // Loads the row's item into DrugClass again, since the last search may have been for another
    // row. The stock figure there belongs to this row only when the result is true.
    return DrugClass->SearchDrug(ui::Trim(mshflexEntry->TextMatrix(row, 1)), kMedicines);
}

// Used after a refusal: the box is emptied first, then placed over the column to be typed again.
// The callers return false afterwards so that the engine does not move it on.
void frmPHEntry::backTo(int col) {
    grid().setBoxText(QString());
    mshflexEntry->setCol(col);
    grid().mshflexEntry_EnterCell();
}

bool frmPHEntry::enterFrequency(int row) {
    // A hit leaves its record in CodeSearch, from which the code and the quantity are taken below;
    // an unknown code leaves the row unchanged.
    if (!CodeSearch->SearchListing(grid().box().text, inhouse::kDosageListing)) {
        tell({QStringLiteral("Dosage code does not exist."), ui::vbInformation});
        return false;
    }
    ui::FlexGrid& cells = *mshflexEntry;
    cells.setTextMatrix(row, 3, CodeSearch->DosageRecord.ResultCode);
    cells.setTextMatrix(row, 4, CodeSearch->DosageRecord.Frequency);
    // The dosage's quantity changes what the row costs.
    cells.setTextMatrix(row, 5, medication::AmountText(cells.TextMatrix(row, 4), cells.TextMatrix(row, 8)));
    // AllowZeroOnHand being set is what turns the stock check on. The cells are already written
    // here, so a refusal empties dosage and quantity again, and completeLines leaves out a row
    // without them.
    if (AllowZeroOnHand && lookUpRowItem(row)) {
        if (const auto refusal = medication::FrequencyStockRefusal(
                true, cells.TextMatrix(row, 4), DrugClass->Invent.StockOnHand, DrugClass->DrugName)) {
            tell(*refusal);
            cells.setTextMatrix(row, 3, QString());
            cells.setTextMatrix(row, 4, QString());
            backTo(3);
            return false;
        }
    }
    return true;
}

bool frmPHEntry::enterQuantity(int row) {
    const QString text = grid().box().text;
    // False for a generic row, for an item not found, and when the setting is off. The stock is
    // then passed as 0 and not read from DrugClass, which may hold another row's item.
    const bool stockChecked = AllowZeroOnHand && lookUpRowItem(row);
    if (const auto refusal = medication::CheckTypedQuantity(
            text, Check_Quantity(text), stockChecked, stockChecked ? DrugClass->Invent.StockOnHand : 0)) {
        tell(refusal->message);
        // The refusal says whether the earlier quantity goes too; if not, the cell keeps it and
        // only the box is emptied.
        if (refusal->emptiesQuantity) mshflexEntry->setTextMatrix(row, 4, QString());
        backTo(4);
        return false;
    }
    mshflexEntry->setTextMatrix(row, 4, text);
    // Amount follows from the new quantity and the price in column 8, so typing a quantity twice
    // does not compound it.
    mshflexEntry->setTextMatrix(row, 5, medication::AmountText(text, mshflexEntry->TextMatrix(row, 8)));
    return true;
}

bool frmPHEntry::enterStat(int row) {
    if (const auto refusal = medication::StatRefusal(grid().box().text)) {
        tell(*refusal);
        // A refused answer puts the default back in the cell, Y under the bypass and N otherwise,
        // and the box stays in the column.
        mshflexEntry->setTextMatrix(row, 9, IsStatByPass ? QStringLiteral("Y") : QStringLiteral("N"));
        return false;
    }
    mshflexEntry->setTextMatrix(row, 9, grid().box().text);
    return true;
}
