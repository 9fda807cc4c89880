// The transcription window's Enter in each column: the item lookup in Code,
// the dosage search in Dosage and the quantity with its amount.
#include "frm_transcription.h"

#include "grid_rows.h"
#include "medicine_checks.h"

#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/search_objects.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/globals.h"
#include "shared/settings.h"

namespace {
QString price(const db::Decimal& amount) {
    return ui::Format(amount, QStringLiteral("General Number"));
}
}  // namespace

bool frmTranscription::enterColumn(int row, int col) {
    switch (col) {
        case 1:
            return enterCode(row);
        case 2:
        case 6:
            mshflexEntry->setTextMatrix(row, col, grid().box().text);
            return true;
        case 3:
            return enterDosage(row);
        case 4:
            return enterQuantity(row);
        default:
            return true;
    }
}

bool frmTranscription::enterCode(int row) {
    ui::EntryGrid& engine = grid();
    ui::FlexGrid& cells = *mshflexEntry;
    if (ui::Trim(engine.box().text) == QLatin1String("00")) {
        engine.setBoxText(QString());
        return true;
    }
    // Item Description is typed only until the first item is looked up.
    engine.ExcemptColumns[1] = 2;
    const bool picked = !(ui::Val(engine.box().text) > 0);
    if (picked) {
        engine.showInBox(DrugList->ShowList(engine.box().text, false));
        if (engine.box().text.isEmpty()) return false;
    }
    const QString typed = engine.box().text;
    inhouse::clsDrug& drug = *DrugClass;
    if (Bygeneric && drug.Generic.Search(typed)) {
        cells.setTextMatrix(row, 1, typed);
        cells.setTextMatrix(
            row, 2,
            drug.Generic.GenericName + QLatin1Char('(') + drug.Generic.ClassificationName + QLatin1Char(')'));
        cells.setTextMatrix(row, 5, QStringLiteral("0"));
        cells.setTextMatrix(row, 8, QStringLiteral("0"));
        cells.setTextMatrix(row, 7, QStringLiteral("1"));
        return true;
    }
    if (!drug.SearchDrug(typed)) {
        tell(QStringLiteral("Code does not exist."), ui::vbInformation);
        return false;
    }
    if (drug.Status) {
        tell(picked && Bygeneric ? QStringLiteral("Record is inactive. Please check build file of items.")
                                 : QStringLiteral("Record is inactive. Please check build of items."),
             ui::vbExclamation);
        return false;
    }
    engine.showInBox(drug.DrugCode);
    if (medication::CodeOnAnotherRow(cells, drug.DrugCode)) {
        tell(QStringLiteral("Can't request the same medicine."), ui::vbInformation);
        engine.showInBox(QString());
        return false;
    }
    cells.setTextMatrix(row, 1, drug.DrugCode);
    cells.setTextMatrix(row, 2, drug.DrugName);
    cells.setTextMatrix(row, 5, price(drug.Invent.SellingPriceIn));
    cells.setTextMatrix(row, 8, price(drug.Invent.SellingPriceIn));
    if (Bygeneric) {
        cells.setTextMatrix(row, 3, QStringLiteral("PRN"));
        cells.setTextMatrix(row, 4, QStringLiteral("1"));
    } else {
        cells.setTextMatrix(row, 7, QStringLiteral("0"));
    }
    return true;
}

bool frmTranscription::enterDosage(int row) {
    if (!CodeSearch->SearchListing(grid().box().text, inhouse::kDosageListing)) {
        tell(QStringLiteral("Dosage code does not exist."), ui::vbInformation);
        return false;
    }
    ui::FlexGrid& cells = *mshflexEntry;
    cells.setTextMatrix(row, 3, CodeSearch->DosageRecord.ResultCode);
    cells.setTextMatrix(row, 4, CodeSearch->DosageRecord.Frequency);
    // The dosage's quantity is what the row costs, not one unit.
    cells.setTextMatrix(row, 5, medication::AmountText(cells.TextMatrix(row, 4), cells.TextMatrix(row, 8)));
    return true;
}

bool frmTranscription::enterQuantity(int row) {
    const QString text = grid().box().text;
    if (!(ui::Val(text) > 0)) {
        tell(QStringLiteral("Quantity should be greater than zero(0)."), ui::vbInformation);
        return false;
    }
    mshflexEntry->setTextMatrix(row, 4, text);
    mshflexEntry->setTextMatrix(row, 5, medication::AmountText(text, mshflexEntry->TextMatrix(row, 8)));
    return true;
}
