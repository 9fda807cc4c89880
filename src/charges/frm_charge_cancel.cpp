// The cancel of a posted charge of frmCharge, from a double-click on the list
// or the Revoke button: checked, confirmed, validated with its reason, under
// the cancel right and, where the hospital asks for it, a supervisor's code.
// Its reversal is posted whole or not at all.
#include "cancel_validation.h"
#include "charge_cancel_queries.h"
#include "charge_rules.h"
#include "frm_charge.h"

#include "platform/db/atomically.h"
#include "platform/inhouse/current_user.h"
#include "platform/inhouse/user_right_numbers.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msgbox.h"
#include "platform/vb/vb.h"
#include "shared/approval_scope.h"
#include "shared/charge_lookups.h"
#include "shared/dialogs/frm_supervisor_access_code.h"
#include "shared/dialogs/transaction_validation.h"
#include "shared/globals.h"
#include "shared/hospital_query.h"
#include "shared/parameters.h"
#include "shared/settings.h"
#include "shared/user_rights.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using charges::ChargeCancelQueries;
using charges::PostedCharge;

const QString& kNothingLeft = charges::kNothingLeftToCancel;
std::optional<db::Decimal> verifiedAmount(const QString& idNum, const PostedCharge& line) {
    return charges::VerifiedChargeAmount(idNum, line);
}

}  // namespace

void frmCharge::mshflexList_DblClick() {
    Trapped([this] { cancelPostedCharge(); });
}

PostedCharge frmCharge::postedChargeOf(int row) const {
    return charges::PostedChargeOf(*mshflexList, row);
}

void frmCharge::cancelPostedCharge() {
    // The reason and the supervisor are this cancel's alone.
    const ApprovalScope approval;
    const int row = mshflexList->Row();
    if (!mshflexList->isEnabled() || row < 1 || row >= mshflexList->Rows()) return;
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(true);
    const PostedCharge line = postedChargeOf(row);
    const QString idNum = txtId->text();
    if (!charges::SomethingLeftToCancel(verifiedAmount(idNum, line))) {
        ui::MsgBox(kNothingLeft, ui::vbCritical, QStringLiteral("Message"));
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure you want to Cancel this Charge?"),
                   ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return;
    if (!validateCancel()) return;

    Get_ServerDate();
    charges::CancelContext context;
    context.hospNum = txtPno->text();
    context.idNum = idNum;
    context.room = txtRoom->text();  // the chart's admission, whoever the patient list points at
    context.stationID = lblDeptCode->text();
    context.userID = ValidatedUserID;
    context.supervisorID = SupervisorID;
    context.remarks = ValidationRemarks;
    context.serverDate = ServerDate;
    context.arCode = Get_ARCode(line.department, QStringLiteral("ICU"), QStringLiteral("2"));
    if (line.fromStock())
        context.source = charges::StockCardSource(Get_InventoryType(line.location.trimmed()));
    const auto& params = clsParameters::instance();
    context.closesTank =
        !line.fromStock() &&
        charges::opensTank(line.department, line.item, params.AllowOpenCloseTank(), params.OXTankItemCode());
    bool nothingLeft = false;
    db::Connection& connection = CurrentUser->sqlConnection();
    db::atomically(connection, [&] {
        // Another station may have cancelled the charge since it was checked.
        if (!charges::SomethingLeftToCancel(verifiedAmount(idNum, line))) {
            nothingLeft = true;
            return;
        }
        for (const QString& statement : ChargeCancelQueries::reversal(context, line))
            connection.execute(statement);
    });
    charges::ListAfterCancel(nothingLeft, *choice_, [this] { Load_EntryList(); });
}

bool frmCharge::validateCancel() {
    return charges::ValidateChargeCancel();
}
