// The oxygen work of frmCharge: a PSI line's readings and price, the tank a
// posted tank line opens, the tank checks, the Close Tank button, and the
// colours of the posted-charge list.
#include "charge_line_entry.h"
#include "charge_rules.h"
#include "frm_charge.h"
#include "frm_psi_reading.h"
#include "oxygen_queries.h"
#include "oxygen_rules.h"

#include "platform/db/atomically.h"
#include "platform/db/error.h"
#include "platform/inhouse/current_user.h"
#include "platform/ui/chosen_line.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/unasked.h"
#include "platform/ui/units.h"
#include "platform/vb/vb.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/parameters.h"
#include "shared/settings.h"

#include <QLineEdit>
#include <QPushButton>

using charges::OxygenQueries;

namespace {

constexpr quint32 kRed = 0x000000FF;
constexpr quint32 kOpenGreen = 0x0080FF80;
const QString kNotification = QStringLiteral("Notification");
const QString kWarning = QStringLiteral("Warning");

// Another station closed the tank between the check and the closing.
struct ClosedElsewhere {};

db::Connection& connection() {
    return CurrentUser->sqlConnection();
}

}  // namespace

// ---- A PSI line ------------------------------------------------------------------------

bool frmCharge::enterOxygenQuantity(int row, const QString& typed) {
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
    if (!psi) {
        setCell(row, kApprovedBy, QStringLiteral("0"));
        setCell(row, kAmount,
                charges::plainNumber(charges::lineAmount(charges::leadingNumber(typed),
                                                         charges::leadingNumber(cell(row, kUnitPrice)))));
        setCell(row, kQuantity, typed);
        askStat(row);
        return true;
    }
    const charges::PsiLinePrice price = charges::TakePsiReadings(mshflexEntry, row);
    if (!price.readings) {
        // No reading was saved: the line is one unit and posts no readings.
        askStat(row);
        return true;
    }
    askStat(row, charges::leadingNumber(price.amount));
    return true;
}

// ---- The tank of a posted tank line ------------------------------------------------------

bool frmCharge::refuseSecondTank(int row) {
    // Unread, a second tank would be let through.
    Require_GatingSettings();
    const auto& params = clsParameters::instance();
    if (!charges::opensTank(cell(row, kDepartment), cell(row, kItem), params.AllowOpenCloseTank(),
                            params.OXTankItemCode()) ||
        !Check_OpenTank(txtId->text()))
        return false;
    ui::MsgBox(QStringLiteral("Sorry, patient still has an open oxygen tank."), ui::vbCritical, kWarning);
    return true;
}

void frmCharge::openTank(const charges::PostingContext& context, const charges::PostingLine& line) {
    connection().execute(OxygenQueries::openTankCall(CurrentStationID, context.hospNum, context.idNum,
                                                     line.item, context.serverDate, context.userID));
    connection().execute(
        OxygenQueries::stampTankUpdate(context.slipNumber, line.quantity, line.unitPrice, context.idNum));
    if (clsParameters::instance().PipeOXNoInitialCharge()) {
        connection().execute(OxygenQueries::zeroLogBookUpdate(context.idNum, context.slipNumber, line.item));
        connection().execute(
            OxygenQueries::zeroDailyBillUpdate(context.idNum, context.slipNumber, line.item));
    }
    ++tanksOpened_;
}

void frmCharge::tellTanksOpened() {
    // Told after the posting is committed: a rolled-back tank was never opened.
    for (; tanksOpened_ > 0; --tanksOpened_)
        ui::MsgBox(QStringLiteral("Oxygen tank successfully opened."), ui::vbInformation, kNotification);
}

// ---- Tank checks -----------------------------------------------------------------------------

// Unread, a second tank would be let through: the error stops the line instead.
bool frmCharge::Check_OpenTank(const QString& idNum) {
    return hospital_query::HasRow(OxygenQueries::openTankQuery(idNum));
}

bool frmCharge::Check_TankExists(const QString& slip, const QString& idNum) {
    try {
        return hospital_query::HasRow(OxygenQueries::tankOfChargeQuery(slip, idNum));
    } catch (const db::Error& error) {
        // The line is left unpainted; only after a commit is the failure told.
        ui::TellPassedOver(error.description());
        return false;
    }
}

bool frmCharge::Check_TankClosed(const QString& slip, const QString& idNum, bool silent) {
    bool closed = false;
    const auto check = [&] {
        closed = !hospital_query::HasRow(OxygenQueries::openTankOfChargeQuery(slip, idNum));
    };
    if (silent) {
        // Painting the list: held elsewhere, the colour is passed over without a word.
        ui::PassingOverLocks(check);
        return closed;
    }
    // The close the nurse asked for: whatever keeps the check from being read
    // stops it here, before she is asked anything, and nothing is written.
    check();
    if (closed) ui::MsgBox(QStringLiteral("Sorry, this tank is already closed."), ui::vbCritical, kWarning);
    return closed;
}

// ---- Close Tank ---------------------------------------------------------------------------------

void frmCharge::cmdCloseTank_Click() {
    Trapped([this] {
        // Only the tank line the nurse chose among the lines she sees: the
        // line kept current through a re-read is no choice of hers.
        const int row = mshflexList->Row();
        if (!choice_->chosen() ||
            !charges::tankItemLine(mshflexList->TextMatrix(row, 1), mshflexList->TextMatrix(row, 2),
                                   clsParameters::instance().OXTankItemCode())) {
            ui::MsgBox(QStringLiteral("Please select oxygen tank to close."), ui::vbInformation,
                       kNotification);
            return;
        }
        const QString slip = mshflexList->TextMatrix(row, 6);
        const QString idNum = txtId->text();
        if (Check_TankClosed(slip, idNum, false)) return;
        if (ui::MsgBox(QStringLiteral("Are you sure you want to close this tank?"),
                       ui::vbYesNo + ui::vbInformation + ui::vbDefaultButton2,
                       QStringLiteral("Confirmation")) != ui::vbYes)
            return;
        ui::showModal(*ui::forms().get<frmTransaction_UserValidation>());
        if (ValidatedUserID.isEmpty()) return;
        try {
            // The pipe-in oxygen is charged only for a tank this station closes.
            db::atomically(connection(), [&] {
                connection().execute(OxygenQueries::computePipeOxygenCall(idNum));
                Get_ServerDate();
                const db::Recordset closed = connection().execute(
                    OxygenQueries::closeTankUpdate(ValidatedUserID, ServerDate, idNum, slip));
                if (closed.result().rowsAffected < 1) throw ClosedElsewhere{};
            });
        } catch (const ClosedElsewhere&) {
            ui::MsgBox(QStringLiteral("Sorry, this tank is already closed."), ui::vbCritical, kWarning);
            Load_EntryList();
            return;
        }
        cmdCloseTank->setEnabled(false);
        // One box: that it was closed, or that it was and what failed after it.
        if (AfterSave(QStringLiteral("The tank was closed but the list could not be read again"),
                      [this] { Load_EntryList(); }))
            ui::MsgBox(QStringLiteral("Tank successfully closed."), ui::vbInformation, kNotification);
    });
}

// ---- The list's colours ---------------------------------------------------------------------------

void frmCharge::Paint_NegativeRows() {
    for (int row = 0; row < mshflexList->Rows(); ++row) {
        if (!charges::negativeListLine(mshflexList->TextMatrix(row, 4))) continue;
        for (int col = 0; col < mshflexList->Cols(); ++col)
            mshflexList->setCellForeColor(row, col, ui::vbColor(kRed));
    }
}

void frmCharge::Paint_TankRows() {
    const QString tankItem = clsParameters::instance().OXTankItemCode();
    const QString idNum = txtId->text();
    for (int row = 1; row < mshflexList->Rows(); ++row) {
        const auto text = [&](int col) {
            return col < mshflexList->Cols() ? mshflexList->TextMatrix(row, col) : QString();
        };
        if (!charges::paintedTankLine(text(1), text(2), text(8), text(4), tankItem)) continue;
        const QString slip = text(6);
        if (!Check_TankExists(slip, idNum)) continue;
        const QColor colour = ui::vbColor(Check_TankClosed(slip, idNum, true) ? kRed : kOpenGreen);
        for (int col = 0; col < mshflexList->Cols(); ++col) mshflexList->setCellBackColor(row, col, colour);
    }
}
