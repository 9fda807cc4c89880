// The buttons of frmCharge: Save posts the typed lines under one charge slip
// number, all of them or none; Ignore, Delete, Refresh and Exit.
#include "cancel_validation.h"
#include "charge_entry_layout.h"
#include "charge_line_entry.h"
#include "charge_rules.h"
#include "charge_slip_numbers.h"
#include "frm_charge.h"

#include "platform/db/atomically.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/drug_objects.h"
#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/entry_grid/entry_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/charge_lookups.h"
#include "shared/dialogs/frm_requesting_doctor.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/parameters.h"
#include "shared/settings.h"
#include "shared/slip_printing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void run(const QString& statement) {
    CurrentUser->sqlConnection().execute(statement);
}

}  // namespace

void frmCharge::Command1_Click(int index) {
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
                Load_EntryList();
                break;
            case 4:
                cmdDelete_Click();
                break;
            default:
                break;
        }
    });
}

bool frmCharge::confirmSave() {
    return charges::ConfirmChargeSave(QStringLiteral(
        "Selected charge(s) will not be saved. \r\nAre you sure you want to save this Charge(s)?"));
}

void frmCharge::cmdSave_Click() {
    // The room, the membership and the slip's patient are the chart's header's.
    if (RefuseUnreadChartHeader(txtId->text())) return;
    if (!entry().commitPendingEntry()) return;
    QVector<int> complete;
    for (int row = 1; row < mshflexEntry->Rows(); ++row)
        if (entry().CompleteRow(row)) complete << row;
    // Nothing complete is nothing to post, and no slip to print.
    if (mshflexEntry->Rows() == 2 || complete.isEmpty()) {
        ui::MsgBox(QStringLiteral("Can't save a blank charge. Enter a charge first."), ui::vbExclamation);
        txtEntry->setFocus();
        return;
    }
    // A line whose cells were filled around the entry's checks (pasted, say) is
    // read here by the same rule, before anything is asked or written.
    if (!charges::QuantitiesReadable(mshflexEntry->grid(), complete)) return;
    // Unread, a tank line would post without opening its tank.
    Require_GatingSettings();
    if (!confirmSave()) return;
    Command1[0]->setEnabled(false);
    struct Reenable {
        QPushButton* button;
        ~Reenable() { button->setEnabled(true); }
    } reenable{Command1[0]};

    if (Check_ICCharge(*mshflexEntry)) {
        ui::showModal(*ui::forms().get<frmRequestingDoctor>());
    } else {
        // A slip without an "IC" line has no requesting doctor of its own.
        RequestingDoctorCode.clear();
        RequestingDoctorName.clear();
    }
    Get_ServerDate();
    QString slipNumber;
    try {
        slipNumber = postLines(complete);
    } catch (...) {
        // Nothing of the slip stayed: the nurse may save the same lines again,
        // and they take a number again.
        Forget_ChargeSlipNumber();
        throw;
    }
    // The charges are posted: what fails from here on leaves them posted and listed once.
    const ui::AfterCommit committed(QStringLiteral("The charges were posted"),
                                    ui::AfterCommit::OneBoxAtEnd{});
    const QString listsUnread = QStringLiteral("the lists could not be read again");
    committed.then(listsUnread, [this] { Form_Load(); });
    txtEntry->setFocus();
    if (IsPrintChargeSlip)
        PrintPostedSlip(
            {committed.whatStands(), QStringLiteral("charge slip ") + slipNumber,
             QStringLiteral("click the charge in the list of charges entered and press Reprint.")},
            [&] { Print_ChargeSlip(slipNumber); });
    committed.then(listsUnread, [this] {
        Load_EntryList();
        Get_NextChargeSlip();
    });
}

charges::PostingLine frmCharge::lineOf(int row) const {
    return charges::PostingLineOf(mshflexEntry->grid(), row);
}

QString frmCharge::postLines(const QVector<int>& rows) {
    charges::PostingContext context;
    context.hospNum = txtPno->text();
    context.idNum = txtId->text();
    context.room = txtRoom->text();
    context.stationID = lblDeptCode->text();
    context.userID = ValidatedUserID;
    context.doctorCode = RequestingDoctorCode;
    context.doctorName = RequestingDoctorName;
    context.serverDate = ServerDate;
    tanksOpened_ = 0;
    db::atomically(CurrentUser->sqlConnection(), [&] {
        for (int row : rows) {
            context.slipNumber = Take_ChargeSlipNumber(context.idNum);
            postLine(context, lineOf(row));
        }
    });
    tellTanksOpened();
    return context.slipNumber;
}

void frmCharge::postLine(charges::PostingContext& context, const charges::PostingLine& line) {
    using charges::ChargeQueries;
    if (!line.location.isEmpty()) {
        const QString source = Get_InventoryType(line.location) == QLatin1String("C") ? QStringLiteral("CS")
                                                                                      : QStringLiteral("PH");
        DrugClass->AppendStockCard(ChargeQueries::stockCardEntry(context, line, source));
        run(ChargeQueries::chargePrintCall(line));
    } else {
        run(ChargeQueries::appendChargingCall(context, line));
        const auto& params = clsParameters::instance();
        if (charges::opensTank(line.department, line.item, params.AllowOpenCloseTank(),
                               params.OXTankItemCode()))
            openTank(context, line);
    }
    if (charges::isPsiLine(line.department, line.approvedBy))
        run(ChargeQueries::oxygenMonitoringCall(context, line));
    // Only a price a supervisor approved is logged, under that supervisor.
    if (ClientName == QLatin1String("HAXEN") && !charges::isOxygenLine(line.department) &&
        !line.approvedBy.trimmed().isEmpty())
        run(ChargeQueries::supervisorLogCall(context, context.idNum, line.approvedBy.trimmed(), line));
}

void frmCharge::cmdIgnore_Click() {
    charges::IgnoreAllLines(entry());
    txtEntry->setFocus();
}

void frmCharge::cmdDelete_Click() {
    charges::DeleteCurrentLine(entry());
}
