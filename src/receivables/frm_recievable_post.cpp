// The buttons of frmRecievable: Search Patient chooses the patient and loads
// the header; Save posts every complete line under one charge slip, all of
// them or none, then prints the slip; Ignore, Delete, List and Exit.
#include "frm_recievable.h"
#include "frm_search_recievable.h"
#include "receivable_rules.h"

#include "charges/cancel_validation.h"
#include "charges/charge_entry_layout.h"
#include "charges/charge_line_entry.h"
#include "charges/charge_rules.h"
#include "charges/charge_slip_numbers.h"
#include "charges/charge_slip_queries.h"
#include "platform/db/atomically.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/approval_scope.h"
#include "shared/charge_lookups.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/parameters.h"
#include "shared/settings.h"
#include "shared/slip_printing.h"

#include <QLineEdit>
#include <QPushButton>

using namespace receivables;

namespace {

void run(const QString& statement) {
    CurrentUser->sqlConnection().execute(statement);
}

}  // namespace

void frmRecievable::Command1_Click(int index) {
    Trapped([&] {
        switch (index) {
            case 0:
                cmdSave_Click();
                break;
            case 1:
                cmdIgnore_Click();
                break;
            case 2:
                ui::Unload(this);
                break;
            case 3:
                cmdSearchPatient_Click();
                break;
            case 4:
                cmdDelete_Click();
                break;
            case 5:
                Load_EntryList();
                break;
            default:
                break;
        }
    });
}

void frmRecievable::cmdSearchPatient_Click() {
    ui::showModal(*ui::forms().get<frmSearchRecievable>());
    if (!ReceivableHospNum.isEmpty() && !ReceivableIdNum.isEmpty()) {
        Load_ReceivableHeader();
        // Only an admission whose header loaded can take late charges.
        Command1[0]->setEnabled(headerLoaded_);
    }
    txtEntry->setFocus();
}

bool frmRecievable::confirmSave() {
    return charges::ConfirmChargeSave(QStringLiteral(
        "Selected charge(s) will not be saved! \r\nAre you sure you want to save this Charge(s)?"));
}

void frmRecievable::cmdSave_Click() {
    if (!entry().commitPendingEntry()) return;
    QVector<int> complete;
    QVector<LineToCheck> lines;
    // Medicines carry a dosage only where the station takes one.
    const bool dosages = clsParameters::instance().ShowDosagePostMedicines();
    for (int row = 1; row < mshflexEntry->Rows(); ++row) {
        if (entry().CompleteRow(row)) complete << row;
        const QString department = cell(row, kDepartment);
        lines << LineToCheck{department, cell(row, kDescription), cell(row, kDosage),
                             dosages && !department.trimmed().isEmpty() && Check_PHRevenue(department)};
    }
    // No complete line is nothing to post and no slip to print; one complete line is a charge.
    if (complete.isEmpty()) {
        ui::MsgBox(QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first....."),
                   ui::vbExclamation);
        mshflexEntry->setFocus();
        return;
    }
    // Every line is checked before any is posted: a quantity filled around the
    // entry's checks is read here by the same rule.
    if (!charges::QuantitiesReadable(mshflexEntry->grid(), complete)) return;
    if (const auto refusal = DosageRefusal(lines)) {
        ui::MsgBox(*refusal, ui::vbCritical, QStringLiteral("Notification"));
        return;
    }
    if (!ChargeSlipQueries::chargeSlip()) {
        ui::MsgBox(QString::fromLatin1(NoChargeSlipCounterMessage), ui::vbExclamation,
                   QStringLiteral("Notification"));
        return;
    }
    // A reason or a supervisor left by an earlier cancel is not this posting's.
    const ApprovalScope approval;
    if (!confirmSave()) return;
    QString slipNumber;
    try {
        slipNumber = postLines(complete);
    } catch (...) {
        // Nothing of the slip stayed: saving again posts the lines once, under a new number.
        Forget_ChargeSlipNumber();
        throw;
    }
    const ui::AfterCommit committed(QStringLiteral("The charges were posted"),
                                    ui::AfterCommit::OneBoxAtEnd{});
    committed.then(QStringLiteral("the entry could not be made ready again"), [this] {
        initialiseEntry();
        txtEntry->setFocus();
    });
    const SlipPrinting printing = Load_SlipPrintingAfterPosting();
    // The charges are posted: a slip that fails to print leaves them listed.
    const PostedSlip slip{committed.whatStands(), QStringLiteral("charge slip ") + slipNumber,
                          QStringLiteral("click the charge in the List of Charges Entered and press "
                                         "Re-print ChargeSlip.")};
    if (printing.print) PrintPostedSlip(slip, [&] { printSlip(slipNumber); });
    TellSlipNotPrinted(printing, slip);
    committed.then(QStringLiteral("the list could not be read again"), [this] { Load_EntryList(); });
}

QString frmRecievable::postLines(const QVector<int>& rows) {
    LateChargeContext context;
    charges::PostingContext& posting = context.posting;
    posting.hospNum = txtPno->text();
    posting.idNum = txtId->text();
    posting.room = txtRoom->text();
    posting.stationID = CurrentStationID;
    posting.userID = ValidatedUserID;
    context.patientType = PatientTypeOf(posting.idNum);
    const ChargeSlipSeries series = LateChargeSeries(clsParameters::instance().NewCSlipFormat());
    db::atomically(CurrentUser->sqlConnection(), [&] {
        for (int row : rows) {
            const charges::PostingLine line = charges::PostingLineOf(mshflexEntry->grid(), row);
            Get_ServerDate();
            posting.serverDate = ServerDate;
            posting.slipNumber = Take_ChargeSlipNumber(series);
            if (!line.location.trimmed().isEmpty()) {
                DrugClass->AppendStockCard(ReceivableQueries::stockCardEntry(
                    context, line, charges::StockCardSource(Get_InventoryType(line.location))));
                run(charges::ChargeQueries::chargePrintCall(line));
            } else {
                run(ReceivableQueries::appendChargingCall(context, line));
            }
            run(ReceivableQueries::lateChargesUpdate(posting.idNum));
            if (charges::isPsiLine(line.department, line.approvedBy.trimmed()))
                run(charges::ChargeQueries::oxygenMonitoringCall(posting, line));
        }
    });
    return posting.slipNumber;
}

void frmRecievable::cmdIgnore_Click() {
    charges::IgnoreAllLines(entry());
    txtEntry->setFocus();
}

void frmRecievable::cmdDelete_Click() {
    charges::DeleteCurrentLine(entry());
}
