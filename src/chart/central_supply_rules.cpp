/*
 * Decides whether an account may take central supply charges, and holds the message texts for the
 * two refusals and for by-passing the cash basis.
 */
#include "central_supply_rules.h"

#include "platform/vb/vb.h"

namespace central_supply {

Gate GateOf(const QDateTime& billingDate, std::optional<bool> okeyCS) {
    // Tested first, so a closed account stays closed even when okeyCS is true. An invalid date or
    // VB's zero date counts as not billed.
    if (billingDate.isValid() && !ui::IsZeroDate(billingDate)) return Gate::AccountClosed;
    // A missing flag is treated like false and gives CashBasis.
    return okeyCS.value_or(false) ? Gate::Open : Gate::CashBasis;
}

const QString kAccountClosedMessage = QStringLiteral(
    "The patient's account has already been closed. "
    "If you have charges to make, notify the Billing staff immediately for further instructions.");
const QString kCashBasisMessage = QStringLiteral(
    "The patient's account has been placed under cash basis for ( Central Supply Charges ) by the Billing "
    "Officer. "
    "Please advise the patient/watcher to see the Billing staff immediately for further instructions.");
const QString kByPassOffer = QStringLiteral(
    "Note: You can by pass the cash basis condition if the request is really a 'STAT'.\n\r"
    "Provided that you will enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\r"
    "Do you want to proceed?");
const QString kByPassAgain = QStringLiteral(
    "Selected transaction will not continue! \r\n"
    "Are you sure you want to by pass the cash basis condition if the request is really a 'STAT'?");

}  // namespace central_supply
