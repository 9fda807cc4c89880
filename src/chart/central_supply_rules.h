// Whether a central-supply request may be opened for an admission: the
// account must still be open, and central supply must be allowed to charge it.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace central_supply {

enum class Gate {
    AccountClosed,  // the account has a billing date
    Open,           // central supply charges the account
    CashBasis,      // the patient pays central supply in cash (or nobody said)
};

// billingDate: the admission's, null or VB's zero date when none.
Gate GateOf(const QDateTime& billingDate, std::optional<bool> okeyCS);

extern const QString kAccountClosedMessage;
extern const QString kCashBasisMessage;
extern const QString kByPassOffer;
extern const QString kByPassAgain;

}  // namespace central_supply
