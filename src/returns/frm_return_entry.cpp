// The entry of frmReturn's lines: the item from the lists of what was issued
// to the patient, the quantity returned and the reason.
#include "frm_return.h"
#include "return_queries.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/inhouse/patient_lists.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/errors.h"
#include "shared/globals.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace returns;

namespace {

const QString kNotification = QStringLiteral("Notification");

}  // namespace

// Slip and code together identify a line, compared trimmed, so the same item issued on two slips
// may stand on two lines. Lines count from 1, which leaves 0 free to mean not found.
int frmReturn::Find_ReturnLine(const QString& code, const QString& chargeSlip) const {
    for (int line = 1; line <= kReturnLines; ++line)
        if (ui::Trim(cell(line, kChargeSlip)) == ui::Trim(chargeSlip) &&
            ui::Trim(cell(line, kCode)) == ui::Trim(code))
            return line;
    return 0;
}

// The result starts as "0" and changes only when the query yields a row, so an issue without a
// recorded amount gives a unit amount of "0" rather than a blank.
QString frmReturn::Get_ActualAmount(const QString& chargeSlip, const QString& code) {
    QString result = QStringLiteral("0");
    Trapped([&] {
        db::Recordset amount =
            CurrentUser->sqlConnection().execute(ReturnQueries::ActualAmount(chargeSlip, code));
        if (!amount.eof()) result = UnitAmountText(amount[QStringLiteral("Amount")].toDouble());
    });
    return result;
}

bool frmReturn::Check_PendingReturn(const QString& idNum, const QString& chargeSlip, const QString& itemID) {
    bool pending = false;
    Trapped([&] {
        // One row is enough: the recordset not being at its end straight after the query means a
        // return of this slip and item is waiting.
        pending = !CurrentUser->sqlConnection()
                       .execute(ReturnQueries::PendingReturn(idNum, chargeSlip, itemID))
                       .eof();
    });
    return pending;
}

// Reads what the list and SearchDrug left in DrugClass and IssuedMeds, so it must run after them.
// It doesn't write the Code cell; cmdEntry_Click does that for refused entries as well.
void frmReturn::fillLine(const QString& code, const QString& chargeSlip) {
    const int line = flexMSEntry->Row();
    setCell(line, kDescription, DrugClass->DrugName + QStringLiteral(" ") + DrugClass->Description);
    setCell(line, kStock, ui::Str(DrugClass->Invent.StockOnHand).trimmed());
    setCell(line, kSellingPrice, ui::Str(DrugClass->Invent.SellingPriceIn).trimmed());
    if (IssuedMeds->IssuedQuantity > 0)
        setCell(line, kUnitAmount, Get_ActualAmount(ui::Trim(chargeSlip), ui::Trim(code)));
    setCell(line, kQtyIssued, ui::Str(IssuedMeds->IssuedQuantity).trimmed());
    // A slip already on the line is kept, since the item was looked up against it; only a blank
    // cell takes the slip of the pick.
    if (ui::Trim(cell(line, kChargeSlip)).isEmpty()) setCell(line, kChargeSlip, IssuedMeds->ChargeSlip);
    // Comes last because it reads the unit amount set above, together with any quantity already on
    // the line.
    setCell(line, kAmount, PickedAmount(cell(line, kUnitAmount), cell(line, kQtyReturned)));
}

// Turns the box's text into an issued item. A code with no issued quantity opens a list, the
// choice is checked against the other lines and pending returns, and only then is the line filled.
// A refused entry leaves the box open with the focus.
void frmReturn::cmdEntry_Click() {
    const int line = flexMSEntry->Row();
    if (flexMSEntry->Col() != kCode) {
        // The box never stands on another column that takes a list.
        setCell(line, flexMSEntry->Col(), txtEntry->text());
        return;
    }
    const QString id = ui::Trim(PatientID);
    QString chargeSlip;
    if (DrugClass->QuantityIssued(id, ui::Trim(txtEntry->text())) == 0) {
        // An empty box is a plain request for the list, so only a typed code gets the message.
        if (!ui::Trim(txtEntry->text()).isEmpty())
            ui::MsgBox(QStringLiteral("That medicine was not posted to the patient."), ui::vbInformation,
                       kNotification);
        // Without a slip on the line the pick decides it. The slip stays in a local until fillLine
        // writes it, so a refused pick doesn't tie the line to that slip.
        if (ui::Trim(cell(line, kChargeSlip)).isEmpty()) {
            IssuedMeds->DrugsOrCSR = !isCSRMode;
            txtEntry->setText(
                IssuedMeds->ListIssuedbyDrugs(id, isCSRMode ? QStringLiteral("List of Issued Supplies")
                                                            : QStringLiteral("List of Issued Medicines")));
            chargeSlip = IssuedMeds->ChargeSlip;
        } else {
            IssuedMeds->DrugsOrCSR = !isCSRMode;
            txtEntry->setText(IssuedMeds->ShowList(id, ui::Trim(cell(line, kChargeSlip)), lblPatInfo[2]));
            chargeSlip = cell(line, kChargeSlip);
        }
    } else {
        chargeSlip = cell(line, kChargeSlip);
    }
    // Read only now, because a list may have replaced the text typed in the box.
    const QString code = ui::Trim(txtEntry->text());
    bool accepted = false;
    if (!code.isEmpty()) {
        const int found = Find_ReturnLine(code, chargeSlip);
        if (found == 0) {
            // A second return of an issue waits for the pharmacy to take in the first.
            if (Check_PendingReturn(id, ui::Trim(chargeSlip), code)) {
                ui::MsgBox(QStringLiteral("A return of this item on charge slip ") + ui::Trim(chargeSlip) +
                               QStringLiteral(" is still pending."),
                           ui::vbInformation, kNotification);
                // Refused as a list closed without a choice is: the Code cell blank, the box ready.
                txtEntry->clear();
            } else if (DrugClass->SearchDrug(txtEntry->text(),
                                             isCSRMode ? QStringLiteral("21") : QStringLiteral("20"))) {
                fillLine(code, chargeSlip);
                accepted = true;
            }
        } else if (found == line) {
            // The item is already this line's own: nothing is refilled, so its quantity and amount
            // stay.
            accepted = true;
        } else {
            ui::MsgBox(AlreadyInLineMessage(found), ui::vbInformation, kNotification);
        }
    }
    setCell(line, kCode, txtEntry->text());
    if (!accepted) {
        txtEntry->setFocus();
        return;
    }
    // The box is cleared only after the Code cell has taken its text. Hiding it can already give
    // the grid the focus, in which case setFocus raises no new focus event; the grid's handler is
    // therefore called directly, with GoNextField set beforehand.
    txtEntry->clear();
    hideEntry();
    GoNextField = true;
    flexMSEntry->setFocus();
    flexMSEntry_GotFocus();
}

void frmReturn::commitEntry() {
    // The cell takes the box's text before the box goes: hiding it hands the
    // focus to the grid, which may make another cell current.
    const int line = flexMSEntry->Row();
    setCell(line, flexMSEntry->Col(), txtEntry->text());
    hideEntry();
    WentDown = true;
    goToCell(qMin(line + 1, kReturnLines), kCode);
    setPostButtons();
}

// The quantity returned is deliberately not tested: Post uses this to find lines that have an item
// but are not yet complete.
bool frmReturn::holdsItem(int line) const {
    return !cell(line, kQtyIssued).isEmpty() && !cell(line, kDescription).isEmpty() &&
           !cell(line, kCode).isEmpty() && !cell(line, kChargeSlip).isEmpty();
}

// True also means there was nothing to take, so Post goes on; false stops it before the validation
// dialogs open.
bool frmReturn::takeQuantityLeftInBox() {
    if (txtEntry->isHidden() || flexMSEntry->Col() != kQtyReturned || !holdsItem(flexMSEntry->Row()))
        return true;
    return takeQuantity();
}

bool frmReturn::takeQuantity(bool evenUnchanged) {
    const int line = flexMSEntry->Row();
    const QString typed = txtEntry->text();
    // The comparison is of text: with "3" in the cell, a box holding "3" passes unchecked, while
    // "03" is checked and stored. Enter passes true and so always runs the check.
    if (!evenUnchanged && typed == cell(line, kQtyReturned)) return true;
    // The check precedes every write, so a refusal leaves quantity, amount and total untouched.
    if (const auto refusal =
            ReturnedQuantityRefusal(cell(line, kQtyIssued), typed, cell(line, kUnitAmount))) {
        ui::MsgBox(*refusal, ui::vbExclamation, kNotification);
        // The nurse retypes the quantity: the digit typed next replaces it.
        txtEntry->selectAll();
        return false;
    }
    setCell(line, kQtyReturned, typed);
    setCell(line, kAmount, ReturnedAmount(cell(line, kUnitAmount), typed));
    // The total is taken after the Amount cell is set, so that it includes the new amount.
    lblPatInfo[6]->setText(QStringLiteral(" ") + TotalAmount());
    return true;
}

// Enter arrives here too, through txtEntry_KeyPress. The column decides: a quantity must pass its
// check, Remarks and Amount are stored as typed, and other columns go to the item lookup.
void frmReturn::txtEntry_DblClick() {
    switch (flexMSEntry->Col()) {
        case kQtyReturned:
            if (!takeQuantity(true)) {
                txtEntry->setFocus();
                return;
            }
            commitEntry();
            break;
        case kRemarks:
        case kAmount:
            commitEntry();
            break;
        default:
            cmdEntry_Click();
            break;
    }
}

void frmReturn::txtEntry_KeyPress(int keyAscii) {
    if (keyAscii == 13) {
        txtEntry_DblClick();
        return;
    }
    // FilterKey answers 0 for a key to drop, 8 for a backspace, or the character to insert. Both
    // edits act on a selection first, which is how a digit replaces a refused quantity.
    const int kept = FilterKey(flexMSEntry->Col(), keyAscii);
    if (kept == 8)
        txtEntry->backspace();
    else if (kept != 0)
        txtEntry->insert(QString(QChar(kept)));
}

// The arrows change only the box; the line's quantity, amount and total follow when Enter or Post
// takes it.
void frmReturn::UpDown_UpClick() {
    txtEntry->setText(UpArrow(txtEntry->text()));
}

void frmReturn::UpDown_DownClick() {
    txtEntry->setText(DownArrow(txtEntry->text()));
}
