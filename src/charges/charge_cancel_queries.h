// The cancel of a posted charge over plain values: whether anything of the
// charge is left to cancel, and the statements of its reversal (the stock
// card and bill adjustment of a stock line, the charging update of any other
// line, and the close of the oxygen tank it opened).
#pragma once

#include "platform/db/decimal.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace charges {

// One line of the posted-charge list, its cells as listed.
struct PostedCharge {
    QString department;  // 1
    QString item;        // 2
    QString quantity;    // 4
    QString amount;      // 5
    QString slipNumber;  // 6
    QString location;    // 9: a stock line's location, "" for any other line
    QString dosageID;    // 11, "" when the list has no such column

    bool fromStock() const { return !location.trimmed().isEmpty(); }
};

// Who cancels and what the cancel looked up before writing.
struct CancelContext {
    QString hospNum;
    QString idNum;
    QString room;
    QString stationID;
    QString userID;        // the user validated for the cancel
    QString supervisorID;  // "" when no supervisor was asked
    QString remarks;       // the reason, or "Allowed" after a supervisor
    QString arCode;
    QString source;  // "PH" or "CS": the stock card a stock line goes back to
    QDateTime serverDate;
    bool closesTank = false;  // the line is the oxygen tank item and tanks are kept
};

// Nothing is left when the verification's Amount is 0 or below; a charge the
// verification does not find may still be cancelled.
bool SomethingLeftToCancel(const std::optional<db::Decimal>& verifiedAmount);

// "CS" for a location of the central supply, "PH" for any other.
QString StockCardSource(const QString& inventoryType);

struct ChargeCancelQueries {
    // What is left of the charge: one row with Amount, or none.
    static QString verifyQuery(const QString& idNum, const PostedCharge& line);
    // The statements of the reversal, in the order they are posted.
    static QStringList reversal(const CancelContext& context, const PostedCharge& line);

    static QString stockCardReversalCall(const CancelContext& context, const PostedCharge& line);
    static QString billAdjustmentCall(const CancelContext& context, const PostedCharge& line);
    static QString updateChargingCall(const CancelContext& context, const PostedCharge& line);
};

}  // namespace charges
